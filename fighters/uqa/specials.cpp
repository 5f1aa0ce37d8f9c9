// uqa's special moves as frame-band tables: the rising leaps and the gauge leap's dive, the four dash
// attacks, the lunges (and the super lunge nothing enters), the counter stances with their strikes and
// the air bounce strikes. Hooks do what a constant write cannot: the leaps' growing fall, damage that
// changes inside one hit, the lunges' damage by speed and the super lunge's shrinking hit-stop.
#include <algorithm>
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/uqa/gauge_costs.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// Cancel masks for the rows below: k47 opens the dash attacks' early windows, k57 serves most
// other moves and the defs' Base, and k67 appears only in the wind-up of the gauge lunge and the
// super lunge.
constexpr GroupMask k47 = Groups(4, 7);
constexpr GroupMask k57 = Groups(5, 7);
constexpr GroupMask k67 = Groups(6, 7);

using kit::Same;

// Single field writes reused across many rows. kOverhead sets UnguardableCrouch on the leaps' late
// falling frames and on the dive. kLying sets HitsLying on the late leaps, the dash heavy punch's
// later hits and the bounce strikes.
constexpr FieldSet kOverhead = {F::UnguardableCrouch, 1};
constexpr FieldSet kLying = {F::HitsLying, 1};
// Clears her hurt area on wind-up frames: the gauge leap up to frame 13, the lunges before and
// around their strike, the first frames of the light dashes, and each bounce strike's opening.
constexpr FieldSet kHurtOff = {F::HurtOff, 1};
// Her own sound slot 8: the stances' and bounce strikes' swing.
constexpr int32_t kStrikeSound = 8;

// Damage and strength change inside one hit: written without switching the attack on again.
template <int32_t Damage, int32_t Strength>
void SetDamage(int32_t slot) {
    // Only the two fields are written. The class and the six reactions armed by the last On row
    // stay as they were, so a late hook can change how hard a hit lands without turning it into a
    // different attack.
    TFighterRecord& r = FighterRecords[slot];
    r.Damage = Damage;
    r.HitStrength = Strength;
}
// Pairs a SetDamage instantiation with a label. The label is passed by hand, and each use below
// spells out the same two numbers as its template arguments.
template <int32_t Damage, int32_t Strength>
constexpr Hook DamageHook(const char* name) {
    return Hook{SetDamage<Damage, Strength>, name};
}

// ---- 1320-1323: rising leaps ------------------------------------------------------------------------

// Every call she falls harder.
void FallFaster2(int32_t slot) { FighterRecords[slot].FallAccel += 2.0; }
// The heavy leap uses this as its Fixed hook and the light leap uses FallFaster2. After ten calls
// FallAccel has grown by 30 here against 20 for the light leap. The gauge leap and the dive have
// no Fixed hook; they get their faster fall from kFastFall instead.
void FallFaster3(int32_t slot) { FighterRecords[slot].FallAccel += 3.0; }

// The light leap's one strike is armed on frame 6 as she takes off. Its 6000 damage and strength
// 40 hold until frame 15, when kLeapLKLate raises the damage.
constexpr Attack kLeapStrike = Same(acHigh, hrHeavy, 6000, 40);
// Raises damage from 6000 to 7000 and keeps strength at 40. It runs on the three falling rows from
// frame 15, which also add kOverhead and kLying.
constexpr Hook kLeapLKLate = DamageHook<7000, 40>("SetDamage<7000, 40>");
// Frames 0-5 are the ground wind-up: no attack, throw protection and invulnerability on frames
// 0-2, crouch posture on 3-5, cancels through N(k57). Frame 6 locks her into the air with
// VelocityY 440 and ImpulseX 240, arms the strike and switches the cancel to GH(k57). The last row
// has no end frame, so the fall lasts until she lands and the def's landing handling takes over.
constexpr ActionRow kLeapLKRows[] = {
    {.At = Frames(0, 2),
     .Cell = 23,
     .Off = true,
     .Extras = {{F::ThrowProtection, 5}, {F::InvulnerableTime, 4}},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(k57)},
    {.At = Frames(3, 5), .Cell = 24, .Off = true, .Motion = {{F::Posture, psCrouch}}, .Cancel = N(k57)},
    {.At = Frame(6),
     .Cell = 25,
     .On = kLeapStrike,
     .Extras = {{F::InvulnerableTime, 4}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 440}, {F::ImpulseX, 240}},
     .Cancel = GH(k57)},
    {.At = Frames(7, 8), .Cell = 25, .Cancel = GH(k57)},
    {.At = Frames(9, 11), .Cell = 26, .Cancel = GH(k57)},
    {.At = Frames(12, 14), .Cell = 27, .Cancel = GH(k57)},
    {.At = Frames(15, 17), .Cell = 28, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kLeapLKLate},
    {.At = Frames(18, 20), .Cell = 29, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kLeapLKLate},
    {.At = FramesFrom(21), .Cell = 30, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kLeapLKLate},
};

// The heavy leap's late hook raises damage from the takeoff's 7000 to 8000 at strength 40, from
// frame 28 on.
constexpr Hook kLeapHKLate = DamageHook<8000, 40>("SetDamage<8000, 40>");
// Frames 23 and 27 open nothing and keep the cell before them.
constexpr ActionRow kLeapHKRows[] = {
    {.At = Frames(0, 3),
     .Cell = 23,
     .Off = true,
     .Extras = {{F::ThrowProtection, 5}, {F::InvulnerableTime, 4}},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(k57)},
    {.At = Frames(4, 14),
     .Cell = 24,
     .Off = true,
     .Extras = {{F::InvulnerableTime, 2}},
     .Motion = {{F::Posture, psCrouch}},
     .Cancel = N(k57)},
    {.At = Frame(15),
     .Cell = 25,
     .On = Same(acHigh, hrHeavy, 7000, 40),
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 700}, {F::ImpulseX, 380}},
     .Cancel = GH(k57)},
    {.At = Frames(16, 19), .Cell = 25, .Cancel = GH(k57)},
    {.At = Frames(20, 22), .Cell = 26, .Cancel = GH(k57)},
    {.At = Frame(23)},
    {.At = Frames(24, 26), .Cell = 27, .Cancel = GH(k57)},
    {.At = Frame(27)},
    {.At = Frames(28, 31), .Cell = 28, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kLeapHKLate},
    {.At = Frames(32, 35), .Cell = 29, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kLeapHKLate},
    {.At = FramesFrom(36), .Cell = 30, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kLeapHKLate},
};

// Two heavy reactions, then four knockdowns, at 7500 damage and strength 75. From frame 12,
// kLeapExLate overwrites the damage and strength but keeps these reactions.
constexpr Attack kLeapExStrike{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 7500, 75};
// Unlike the plain leaps' late hooks, this one lowers the hit: 7500/75 becomes 7000/55 on the
// falling rows.
constexpr Hook kLeapExLate = DamageHook<7000, 55>("SetDamage<7000, 55>");
// Replaces the rising VelocityY (400 at the gauge leap's takeoff, 320 at the dive's second
// takeoff) with -600. It is used in the open-ended last row of both moves.
constexpr FieldSet kFastFall = {F::VelocityY, -600};
// Frame 0 pays kUqaExCost and raises the flash. Her hurt area is off from frame 0 through 13, so
// it returns on the two last falling rows. GuardDamagePercent steps down per frame from 300 at
// takeoff through 285, 270 and 260 to 250. Takeoff on frame 6 is lower (400) and farther (440)
// than the light leap's.
constexpr ActionRow kLeapExRows[] = {
    {.At = Frame(0),
     .Cell = 23,
     .Off = true,
     .Extras = {kHurtOff, {F::SuperFlashLevel, 1}},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(k57),
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaExCost>)},
    {.At = Frames(1, 2),
     .Cell = 23,
     .Off = true,
     .Extras = {kHurtOff},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(k57)},
    {.At = Frames(3, 5),
     .Cell = 24,
     .Off = true,
     .Extras = {kHurtOff},
     .Motion = {{F::Posture, psCrouch}},
     .Cancel = N(k57)},
    {.At = Frame(6),
     .Cell = 25,
     .On = kLeapExStrike,
     .Extras = {kHurtOff, {F::GuardDamagePercent, 300}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 400}, {F::ImpulseX, 440}},
     .Cancel = GH(k57)},
    {.At = Frame(7), .Cell = 25, .Extras = {kHurtOff, {F::GuardDamagePercent, 285}}, .Cancel = GH(k57)},
    {.At = Frames(8, 9), .Cell = 26, .Extras = {kHurtOff, {F::GuardDamagePercent, 270}}, .Cancel = GH(k57)},
    {.At = Frames(10, 11), .Cell = 27, .Extras = {kHurtOff, {F::GuardDamagePercent, 270}}, .Cancel = GH(k57)},
    {.At = Frames(12, 13),
     .Cell = 28,
     .Extras = {kHurtOff, {F::GuardDamagePercent, 260}, kOverhead, kLying},
     .Cancel = GH(k57),
     .Call = kLeapExLate},
    {.At = Frames(14, 15),
     .Cell = 29,
     .Extras = {{F::GuardDamagePercent, 250}, kOverhead, kLying},
     .Cancel = GH(k57),
     .Call = kLeapExLate},
    {.At = FramesFrom(16),
     .Cell = 30,
     .Extras = {{F::GuardDamagePercent, 250}, kOverhead, kLying},
     .Motion = {kFastFall},
     .Cancel = GH(k57),
     .Call = kLeapExLate},
};

// The dive's six reactions: heavy for the first two cases, knockdown for the other four. They are
// shared by all four of its strikes.
constexpr uint8_t kDiveCodes[6] = {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown};
// Copies the six shared codes, so the dive's strikes differ only in class, damage and strength.
constexpr Attack DiveAttack(uint8_t cls, int32_t damage, int32_t strength) {
    return Attack{cls,
                  {kDiveCodes[0], kDiveCodes[1], kDiveCodes[2], kDiveCodes[3], kDiveCodes[4], kDiveCodes[5]},
                  damage,
                  strength};
}
// Raises the dive's third strike from 3000/40 to 6000/30 on frames 16-19. Frame 20 then arms a
// fresh mid strike at 2000/30, which the hook no longer overwrites.
constexpr Hook kDiveLate = DamageHook<6000, 30>("SetDamage<6000, 30>");
// Frame 0 strikes mid at 3200/50 and spawns a spark. Frame 2 re-arms at 3200 but strength 10.
// Frames 6-9 carry no attack and crouch her with the hurt area off. Frame 10 throws her up again
// (VelocityY 320, ImpulseX 300) with a high strike at 3000/40, and from frame 21 she falls at
// kFastFall. The guard percent runs 150, 230, 200, 180, then 250 and 240 after the second takeoff.
constexpr ActionRow kLeapExDiveRows[] = {
    {.At = Frame(0),
     .Cell = 31,
     .On = DiveAttack(acMid, 3200, 50),
     .Extras = {kOverhead, kLying, {F::GuardDamagePercent, 150}},
     .Spawn = SpawnRequest{uqkSpark, 4000, 2000}},
    {.At = Frame(1), .Cell = 31, .Extras = {kOverhead, kLying, {F::GuardDamagePercent, 150}}},
    {.At = Frame(2),
     .Cell = 32,
     .On = DiveAttack(acMid, 3200, 10),
     .Extras = {kOverhead, kLying, {F::GuardDamagePercent, 230}}},
    {.At = Frame(3), .Cell = 32, .Extras = {kOverhead, kLying, {F::GuardDamagePercent, 200}}},
    {.At = Frames(4, 5), .Cell = 32},
    {.At = Frames(6, 7), .Cell = 33, .Off = true, .Extras = {{F::GuardDamagePercent, 180}}},
    {.At = Frames(8, 9),
     .Cell = 24,
     .Off = true,
     .Extras = {kHurtOff},
     .Motion = {{F::Posture, psCrouch}},
     .Cancel = N(k57)},
    {.At = Frame(10),
     .Cell = 25,
     .On = DiveAttack(acHigh, 3000, 40),
     .Extras = {kHurtOff, {F::GuardDamagePercent, 250}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}, {F::ImpulseX, 300}},
     .Cancel = GH(k57)},
    {.At = Frame(11), .Cell = 25, .Extras = {{F::GuardDamagePercent, 250}}, .Cancel = GH(k57)},
    {.At = Frames(12, 13), .Cell = 26, .Extras = {{F::GuardDamagePercent, 240}}, .Cancel = GH(k57)},
    {.At = Frames(14, 15), .Cell = 27, .Cancel = GH(k57)},
    {.At = Frames(16, 17), .Cell = 28, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kDiveLate},
    {.At = Frames(18, 19), .Cell = 29, .Extras = {kOverhead, kLying}, .Cancel = GH(k57), .Call = kDiveLate},
    {.At = Frame(20),
     .Cell = 30,
     .On = DiveAttack(acMid, 2000, 30),
     .Extras = {kOverhead, kLying},
     .Cancel = GH(k57)},
    {.At = FramesFrom(21),
     .Cell = 30,
     .Extras = {kOverhead, kLying},
     .Motion = {kFastFall},
     .Cancel = GH(k57)},
};

// ---- 1307, 1308, 1318, 1319: dash attacks -----------------------------------------------------------

constexpr FieldSet kDashHPPush[] = {{F::ImpulseX, 60}, {F::StepX, 300}};
// Frames 0-4 push her forward with kDashHPPush. Three hits follow: frame 5 high heavy at 5000/40,
// frame 10 at 3000/70 with PushStrength 0, and frame 15 a knockdown at 3400/70 that a standing
// defender cannot guard. Each hit frame opens GH and its trailing frames open C; the first hit
// uses k47 and the later two use k57. Frames 20-42 are recovery, and GoesTo(43) in the def picks
// up right after them.
constexpr ActionRow kDashHPRows[] = {
    {.At = Frames(0, 4), .Cell = 251, .Off = true, .Motion = {kDashHPPush[0], kDashHPPush[1]}},
    {.At = Frame(5),
     .Cell = 252,
     .On = Same(acHigh, hrHeavy, 5000, 40),
     .Extras = {{F::GuardDamagePercent, 250}},
     .Sound = fsSwing3,
     .Cancel = GH(k47)},
    {.At = Frames(6, 9), .Cell = 252, .Extras = {kLying}, .Cancel = C(k47)},
    {.At = Frame(10),
     .Cell = 253,
     .On = Same(acHigh, hrHeavy, 3000, 70),
     .Extras = {kLying, {F::PushStrength, 0}},
     .Cancel = GH(k57)},
    {.At = Frames(11, 14), .Cell = 253, .Extras = {kLying, {F::PushStrength, 0}}, .Cancel = C(k57)},
    {.At = Frame(15),
     .Cell = 254,
     .On = Same(acHigh, hrKnockdown, 3400, 70),
     .Extras = {kLying, {F::UnguardableStand, 1}},
     .Cancel = GH(k57)},
    {.At = Frames(16, 19), .Cell = 254, .Extras = {kLying, {F::UnguardableStand, 1}}, .Cancel = C(k57)},
    {.At = Frames(20, 27), .Cell = 255, .Off = true},
    {.At = Frames(28, 32), .Cell = 256},
    {.At = Frames(33, 37), .Cell = 257},
    {.At = Frames(38, 42), .Cell = 258},
};

// Both flags hold on the one hit frame and the four frames after it. The guard percent is added
// only on the hit frame itself.
constexpr FieldSet kDashHKLive[] = {{F::UnguardableAir, 1}, {F::NoClash, 1}};
// A nine-frame stand wind-up steps her forward 240. Frame 9 lands one mid hit at 11400/60:
// knockdown for the first three reaction cases, blow-away for the last three. Frames 24-32 go back
// to the wind-up cell 204 before GoesTo(33).
constexpr ActionRow kDashHKRows[] = {
    {.At = Frames(0, 8), .Cell = 204, .Off = true, .Motion = {{F::Posture, psStand}, {F::StepX, 240}}},
    {.At = Frame(9),
     .Cell = 205,
     .On =
         Attack{
             acMid, {hrKnockdown, hrKnockdown, hrKnockdown, hrBlowAway, hrBlowAway, hrBlowAway}, 11400, 60},
     .Extras = {kDashHKLive[0], kDashHKLive[1], {F::GuardDamagePercent, 280}},
     .Motion = {{F::ImpulseX, 240}},
     .Sound = fsSwing3,
     .Cancel = GH(k57)},
    {.At = Frames(10, 13), .Cell = 205, .Extras = {kDashHKLive[0], kDashHKLive[1]}, .Cancel = C(k57)},
    {.At = Frames(14, 23), .Cell = 206, .Cancel = GH(k57)},
    {.At = Frames(24, 32), .Cell = 204},
};

// From the slide's first active frame the push brakes by 4 a frame: 62 on frame 7 down to -22 on 28.
void SlideBrake(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The push is written outright, not reduced, so it depends only on the frame number. At frame
    // 22 it is 90 - 88 = 2, and at frame 23 it is -2, so she drifts back over the last six hooked
    // frames. Frame 0's ImpulseX 400 is replaced the moment the hook first runs on frame 7.
    r.ImpulseX = 90 - 4 * r.ActionFrame;
}
// Frame 0 zeroes VelocityX and sets ImpulseX 400, and her hurt area is off on frames 0-3. The one
// mid hit on frame 7 (7200/42) steps up from medium reactions to long heavy and blow-away. NoClash
// covers only frame 7, while UnguardableAir covers 7-9. Cancels go N, then GH through frame 22,
// then NGH to the end.
constexpr ActionRow kDashLPRows[] = {
    {.At = Frame(0),
     .Cell = 99,
     .Off = true,
     .Extras = {kHurtOff},
     .Motion = {{F::VelocityX, 0}, {F::ImpulseX, 400}},
     .Cancel = N(k47)},
    {.At = Frames(1, 3), .Cell = 99, .Off = true, .Extras = {kHurtOff}, .Cancel = N(k47)},
    {.At = Frames(4, 6), .Cell = 99, .Off = true, .Cancel = N(k47)},
    {.At = Frame(7),
     .Cell = 100,
     .On = Attack{acMid, {hrMedium, hrMedium, hrMedium, hrHeavyLong, hrHeavyLong, hrBlowAway}, 7200, 42},
     .Extras = {{F::NoClash, 1}, {F::UnguardableAir, 1}},
     .Sound = fsSwing2,
     .Cancel = GH(k47),
     .Call = KIT_HOOK(SlideBrake)},
    {.At = Frames(8, 9),
     .Cell = 100,
     .Extras = {{F::UnguardableAir, 1}},
     .Cancel = GH(k47),
     .Call = KIT_HOOK(SlideBrake)},
    {.At = Frames(10, 22), .Cell = 101, .Cancel = GH(k47), .Call = KIT_HOOK(SlideBrake)},
    {.At = Frames(23, 28), .Cell = 102, .Cancel = NGH(k47), .Call = KIT_HOOK(SlideBrake)},
    {.At = Frames(29, 33), .Cell = 102, .Off = true, .Cancel = NGH(k47)},
};

// StepX 320 on each wind-up row, with her hurt area off for frames 0-1. Frame 8 adds ImpulseX 280
// and strikes mid at 7500/37 with a mixed reaction list. Frames 19-26 name no cancel before
// GoesTo(27).
constexpr ActionRow kDashLKRows[] = {
    {.At = Frames(0, 1),
     .Cell = 114,
     .Off = true,
     .Extras = {kHurtOff},
     .Motion = {{F::StepX, 320}},
     .Cancel = N(k47)},
    {.At = Frames(2, 7), .Cell = 114, .Off = true, .Motion = {{F::StepX, 320}}, .Cancel = N(k47)},
    {.At = Frame(8),
     .Cell = 115,
     .On = Attack{acMid, {hrMedium, hrMedium, hrMedium, hrKnockdown, hrHeavy, hrBlowAway}, 7500, 37},
     .Motion = {{F::ImpulseX, 280}},
     .Sound = fsSwing2,
     .Cancel = GH(k47)},
    {.At = Frames(9, 10), .Cell = 115, .Cancel = GH(k47)},
    {.At = Frames(11, 14), .Cell = 116, .Cancel = GH(k47)},
    {.At = Frames(15, 18), .Cell = 117, .Cancel = GH(k47)},
    {.At = Frames(19, 26), .Cell = 118, .Off = true},
};

// ---- 1315-1317, 1376: lunges ------------------------------------------------------------------------

// From the second live frame the lunge hits harder the faster she still travels: base + 2 x |VelocityX|.
template <int32_t Base>
void LungeDamage(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int64_t v = r.VelocityX;
    // The speed is widened to 64 bits before the absolute value and the doubling, so neither can
    // overflow. With the positive bases used here d never falls below Base, so only the upper end
    // needs clamping. Example with Base 6600 and VelocityX -500: 6600 + 2 x 500 = 7600.
    const int64_t d = Base + 2 * (v < 0 ? -v : v);
    r.Damage = d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

// The same spawn request is reused on each lunge's live frames: once for the two plain lunges, and
// on frames 10-13 for the gauge and super lunges.
constexpr SpawnRequest kDust{uqkSpark, 0, 3200};
// The first live frame hits for 9000. From frame 12, LungeDamage<6600> gives the same 9000 only
// while |VelocityX| is 1200; above that speed it hits harder, below it softer.
constexpr Attack kLungeLP{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 9000, 50};
// Frame 0 pulls her back (ImpulseX -700, StepX -1200), and frames 1-10 hold the crouch cell with
// cancels open. Frame 11 throws her forward (ImpulseX 1400, StepX 2400), strikes and spawns dust.
// The hook runs on frames 12-19. Frames 20-37 name no cancel before NextAt(38).
constexpr ActionRow kLungeLPRows[] = {
    {.At = Frame(0),
     .Cell = 143,
     .Off = true,
     .Motion = {{F::ImpulseX, -700}, {F::StepX, -1200}},
     .Cancel = N(k57)},
    {.At = Frames(1, 10), .Cell = 143, .Off = true, .Cancel = N(k57)},
    {.At = Frame(11),
     .Cell = 260,
     .On = kLungeLP,
     .Extras = {{F::GuardDamagePercent, 230}},
     .Motion = {{F::ImpulseX, 1400}, {F::StepX, 2400}},
     .Spawn = kDust,
     .Cancel = GH(k57)},
    {.At = Frames(12, 15),
     .Cell = 260,
     .Extras = {{F::GuardDamagePercent, 160}},
     .Cancel = GH(k57),
     .Call = KIT_HOOK(LungeDamage<6600>)},
    {.At = Frames(16, 19), .Cell = 261, .Cancel = GH(k57), .Call = KIT_HOOK(LungeDamage<6600>)},
    {.At = Frames(20, 32), .Cell = 261, .Off = true},
    {.At = Frames(33, 37), .Cell = 212},
};

// Only frames 0-3 name a cancel. Her hurt area is off from frame 4 through the strike on frame 17.
// The 9600 of that first live frame matches LungeDamage<7200> at |VelocityX| 1200, the same
// break-even speed as the light lunge.
constexpr ActionRow kLungeHPRows[] = {
    {.At = Frames(0, 3), .Cell = 143, .Off = true, .Cancel = N(k57)},
    {.At = Frames(4, 16), .Cell = 143, .Off = true, .Extras = {kHurtOff}},
    {.At = Frame(17),
     .Cell = 260,
     .On = Same(acHigh, hrKnockdown, 9600, 60),
     .Extras = {kHurtOff, {F::GuardDamagePercent, 220}},
     .Motion = {{F::ImpulseX, 1440}},
     .Spawn = kDust},
    {.At = Frames(18, 21),
     .Cell = 260,
     .Extras = {{F::GuardDamagePercent, 160}},
     .Call = KIT_HOOK(LungeDamage<7200>)},
    {.At = Frames(22, 25), .Cell = 261, .Call = KIT_HOOK(LungeDamage<7200>)},
    {.At = Frames(26, 37), .Cell = 261, .Off = true},
    {.At = Frames(38, 41), .Cell = 212},
};

// Starts at 15800/81 with blow-away and launch reactions. From frame 11, LungeDamage<11000>
// matches that 15800 only at |VelocityX| 2400.
constexpr Attack kLungeEx{
    acHigh, {hrBlowAway, hrBlowAway, hrLaunch, hrLaunchHigh, hrLaunchHigh, hrLaunchHigh}, 15800, 81};
// The wind-up opens N(k67) on frames 0-8. Frame 9 pays kUqaExCost, flashes and asks for a turn.
// Frame 10 strikes at ImpulseX 1000, and frame 11 pushes harder at 1400. PushOff holds on frames
// 12-17. Frames 18-39 close cancels with kClosed, and NextAt(40) hands over to actLand.
constexpr ActionRow kLungeExRows[] = {
    {.At = Frames(0, 8), .Cell = 143, .Off = true, .Extras = {kHurtOff}, .Cancel = N(k67)},
    {.At = Frame(9),
     .Cell = 143,
     .Off = true,
     .Extras = {kHurtOff, {F::SuperFlashLevel, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaExCost>)},
    {.At = Frame(10),
     .Cell = 260,
     .On = kLungeEx,
     .Extras = {kHurtOff, {F::UnguardableAir, 1}, {F::NoClash, 1}, {F::GuardDamagePercent, 460}},
     .Motion = {{F::ImpulseX, 1000}},
     .Spawn = kDust},
    {.At = Frame(11),
     .Cell = 260,
     .Extras = {kHurtOff, {F::NoClash, 1}, {F::GuardDamagePercent, 400}},
     .Motion = {{F::ImpulseX, 1400}},
     .Spawn = kDust,
     .Call = KIT_HOOK(LungeDamage<11000>)},
    {.At = Frames(12, 13),
     .Cell = 260,
     .Extras = {kHurtOff, {F::PushOff, 1}, {F::GuardDamagePercent, 350}},
     .Spawn = kDust,
     .Call = KIT_HOOK(LungeDamage<11000>)},
    {.At = Frames(14, 17),
     .Cell = 261,
     .Extras = {{F::PushOff, 1}, {F::GuardDamagePercent, 300}},
     .Call = KIT_HOOK(LungeDamage<11000>)},
    {.At = Frames(18, 23), .Cell = 261, .Cancel = kClosed, .Call = KIT_HOOK(LungeDamage<11000>)},
    {.At = Frames(24, 39), .Cell = 261, .Off = true, .Cancel = kClosed},
};

// The super lunge's hit-stop: 32 on its first live frame, halved (toward zero) on every call after it,
// so 32 >> (frame - 10); the frames before the strike carry its 32.
constexpr int32_t kSuperLungeStrike = 10;
void ShrinkHitStop(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The shift is capped at 6, so from frame 16 on the hit-stop is 32 >> 6 = 0 and stays there,
    // and the shift amount never grows with the frame. Frame 12, for example, gives 32 >> 2 = 8.
    const int32_t halvings = std::clamp(r.ActionFrame - kSuperLungeStrike, 0, 6);
    kit::SetHitStop(r, 32 >> halvings);
}
// A small blow-away hit that re-arms on frame 11 and on each frame of 12-23. Each of those hits
// gets the shorter hit-stop ShrinkHitStop writes for its frame, so by frame 16 the hits no longer
// stop the fight.
constexpr Attack kSuperLungeHit = Same(acHigh, hrBlowAway, 1800, 80);
// Frame 9 pays kUqaSuperCost with flash level 2. Frame 10 opens with a 5800/86 hit at PushStrength
// 3, unguardable in the air. Frames 11-23 hit again and again at 1800/80 while the push falls from
// 3 to 2 and then off, and the forward drive falls from ImpulseX 1100 to StepX 150.
constexpr ActionRow kSuperLungeRows[] = {
    {.At = Frames(0, 8), .Cell = 143, .Off = true, .Extras = {kHurtOff}, .Cancel = N(k67)},
    {.At = Frame(9),
     .Cell = 143,
     .Off = true,
     .Extras = {kHurtOff, {F::SuperFlashLevel, 2}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaSuperCost>)},
    {.At = Frame(10),
     .Cell = 260,
     .On = Same(acHigh, hrBlowAway, 5800, 86),
     .Extras = {kHurtOff,
                {F::UnguardableAir, 1},
                {F::NoClash, 1},
                {F::PushStrength, 3},
                {F::GuardDamagePercent, 460}},
     .Motion = {{F::ImpulseX, 1100}},
     .Spawn = kDust},
    {.At = Frame(11),
     .Cell = 260,
     .On = kSuperLungeHit,
     .Extras = {kHurtOff, {F::PushStrength, 2}, {F::GuardDamagePercent, 400}},
     .Motion = {{F::ImpulseX, 1000}},
     .Spawn = kDust},
    {.At = Frames(12, 13),
     .Cell = 260,
     .On = kSuperLungeHit,
     .OnEveryFrame = true,
     .Extras = {kHurtOff, {F::PushOff, 1}, {F::GuardDamagePercent, 350}},
     .Motion = {{F::ImpulseX, 150}},
     .Spawn = kDust},
    {.At = Frames(14, 17),
     .Cell = 261,
     .On = kSuperLungeHit,
     .OnEveryFrame = true,
     .Extras = {{F::GuardDamagePercent, 300}},
     .Motion = {{F::StepX, 150}}},
    {.At = Frames(18, 23),
     .Cell = 261,
     .On = kSuperLungeHit,
     .OnEveryFrame = true,
     .Motion = {{F::StepX, 150}},
     .Cancel = kClosed},
    {.At = Frames(24, 39), .Cell = 261, .Off = true, .Cancel = kClosed},
};

// ---- 1302-1304, 1364-1366: counter stances and their strikes ----------------------------------------

constexpr Attack kStanceStrike(int32_t damage, int32_t strength) {
    // Knockdown reactions with delayed knockdown in the third and sixth cases. It is armed once in
    // each plain stance's own strike row. The counter strikes use kCounterStrike at the same
    // damage and strength instead.
    return Attack{
        acHigh,
        {hrKnockdown, hrKnockdown, hrKnockdownDelayed, hrKnockdown, hrKnockdown, hrKnockdownDelayed},
        damage,
        strength};
}

// CounterOnStrike names uqaCounterLP on frames 10-17. If nothing changes her action in that
// window, the rows go on to her own strike on frame 18. From that frame the cells and lengths
// match kCounterLPRows shifted by 18, so 46 - 18 = 28 is the counter strike's length.
constexpr ActionRow kStanceLPRows[] = {
    {.At = Frames(0, 9), .Cell = 143, .Off = true, .Cancel = N(k57)},
    {.At = Frames(10, 13), .Cell = 145, .Off = true, .Extras = {{F::CounterOnStrike, uqaCounterLP}}},
    {.At = Frames(14, 17), .Cell = 146, .Off = true, .Extras = {{F::CounterOnStrike, uqaCounterLP}}},
    {.At = Frames(18, 21), .Cell = 147, .On = kStanceStrike(10000, 55), .Sound = kStrikeSound},
    {.At = Frames(22, 25), .Cell = 148},
    {.At = Frames(26, 29), .Cell = 149},
    {.At = Frames(30, 33), .Cell = 150, .Off = true},
    {.At = Frames(34, 37), .Cell = 151, .Off = true},
    {.At = Frames(38, 41), .Cell = 152, .Off = true},
    {.At = Frames(42, 45), .Cell = 153, .Off = true},
};

// Both ground and air counters name uqaCounterHP, unlike the light stance, which sets only
// CounterOnStrike.
constexpr FieldSet kCounterHP[] = {{F::CounterOnStrike, uqaCounterHP}, {F::CounterOnAir, uqaCounterHP}};
// The window runs frames 12-19. The strike on frame 20 is armed once while cells 147-149 play
// twice, and the frames from 20 match kCounterHPRows shifted by 20 (60 - 20 = 40).
constexpr ActionRow kStanceHPRows[] = {
    {.At = Frames(0, 11), .Cell = 143, .Off = true, .Cancel = N(k57)},
    {.At = Frames(12, 15), .Cell = 145, .Off = true, .Extras = {kCounterHP[0], kCounterHP[1]}},
    {.At = Frames(16, 19), .Cell = 146, .Off = true, .Extras = {kCounterHP[0], kCounterHP[1]}},
    {.At = Frames(20, 23), .Cell = 147, .On = kStanceStrike(11200, 60), .Sound = kStrikeSound},
    {.At = Frames(24, 27), .Cell = 148},
    {.At = Frames(28, 31), .Cell = 149},
    {.At = Frames(32, 35), .Cell = 147},
    {.At = Frames(36, 39), .Cell = 148},
    {.At = Frames(40, 43), .Cell = 149},
    {.At = Frames(44, 47), .Cell = 150, .Off = true},
    {.At = Frames(48, 51), .Cell = 151, .Off = true},
    {.At = Frames(52, 55), .Cell = 152, .Off = true},
    {.At = Frames(56, 59), .Cell = 153, .Off = true},
};

// The gauge stance and its strike share three blows: a mid opener that stops the fight long, a fast
// volley re-armed on every frame, and a heavy finisher written into the live attack.
constexpr Attack kExOpener(int32_t damage) { return Same(acMid, hrHeavy, damage, 70); }
constexpr Attack kExVolley(int32_t damage) { return Same(acHigh, hrKnockdownDelayed, damage, 40); }
constexpr Attack kExFinisher = Same(acHigh, hrKnockdownDelayed, 8000, 90);
// The whole kExFinisher attack (class, reactions, 8000/90) is written on each frame of the five
// rows after the volley. That covers frames 17-36 in the stance and 12-31 in the counter strike.
void ExFinisher(int32_t slot) { WriteAttack(slot, kExFinisher); }

// Only frames 0-4 of the gauge stance carry these, so the counter window closes before frame 5
// pays the gauge.
constexpr FieldSet kCounterEx[] = {{F::CounterOnStrike, uqaCounterEx}, {F::CounterOnAir, uqaCounterEx}};
// Frame 5 pays and flashes. Frame 9 opens at 6400 with a spawn and the strike sound, and
// HitStop(16) covers frames 9-12. Frames 13-16 re-arm a 2000 volley each frame at HitStop(1).
// ExFinisher then runs through frame 36, and frames 37-52 wind down before NextAt(53).
constexpr ActionRow kStanceExRows[] = {
    {.At = Frames(0, 4),
     .Cell = 143,
     .Off = true,
     .Extras = {kCounterEx[0], kCounterEx[1]},
     .Cancel = N(k57)},
    {.At = Frame(5),
     .Cell = 145,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaExCost>)},
    {.At = Frames(6, 8), .Cell = 145, .Off = true},
    {.At = Frame(9),
     .Cell = 146,
     .On = kExOpener(6400),
     .Extras = {HitStop(16)},
     .Spawn = SpawnRequest{68, 3000, -1000},
     .Sound = kStrikeSound},
    {.At = Frames(10, 12), .Cell = 146, .Extras = {HitStop(16)}},
    {.At = Frames(13, 16), .Cell = 147, .On = kExVolley(2000), .OnEveryFrame = true, .Extras = {HitStop(1)}},
    {.At = Frames(17, 20), .Cell = 148, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(21, 24), .Cell = 149, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(25, 28), .Cell = 147, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(29, 32), .Cell = 148, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(33, 36), .Cell = 149, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(37, 40), .Cell = 150, .Off = true},
    {.At = Frames(41, 44), .Cell = 151, .Off = true},
    {.At = Frames(45, 48), .Cell = 152, .Off = true},
    {.At = Frames(49, 52), .Cell = 153, .Off = true},
};

constexpr Attack kCounterStrike(int32_t damage, int32_t strength) {
    // Every reaction is a delayed knockdown. The light and heavy counter strikes use it at
    // 10000/55 and 11200/60.
    return Same(acHigh, hrKnockdownDelayed, damage, strength);
}
// The counter strike starts right at its hit with no wind-up: one swing through cells 147-149,
// then the recovery cells.
constexpr ActionRow kCounterLPRows[] = {
    {.At = Frames(0, 3), .Cell = 147, .On = kCounterStrike(10000, 55)},
    {.At = Frames(4, 7), .Cell = 148},
    {.At = Frames(8, 11), .Cell = 149},
    {.At = Frames(12, 15), .Cell = 150, .Off = true},
    {.At = Frames(16, 19), .Cell = 151},
    {.At = Frames(20, 23), .Cell = 152},
    {.At = Frames(24, 27), .Cell = 153},
};
// Two swings through cells 147-149 with the hit armed only on the first frame, then the recovery
// cells, for 40 frames.
constexpr ActionRow kCounterHPRows[] = {
    {.At = Frames(0, 3), .Cell = 147, .On = kCounterStrike(11200, 60)},
    {.At = Frames(4, 7), .Cell = 148},
    {.At = Frames(8, 11), .Cell = 149},
    {.At = Frames(12, 15), .Cell = 147},
    {.At = Frames(16, 19), .Cell = 148},
    {.At = Frames(20, 23), .Cell = 149},
    {.At = Frames(24, 27), .Cell = 150, .Off = true},
    {.At = Frames(28, 31), .Cell = 151},
    {.At = Frames(32, 35), .Cell = 152},
    {.At = Frames(36, 39), .Cell = 153},
};
// Pays the gauge on its first frame, then opens at 8200 and volleys at 3200, both higher than the
// stance's 6400 and 2000. The opener has no spawn or sound. ExFinisher runs on frames 12-31.
constexpr ActionRow kCounterExRows[] = {
    {.At = Frame(0),
     .Cell = 145,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaExCost>)},
    {.At = Frames(1, 3), .Cell = 145, .Off = true},
    {.At = Frames(4, 7), .Cell = 146, .On = kExOpener(8200), .Extras = {HitStop(16)}},
    {.At = Frames(8, 11), .Cell = 147, .On = kExVolley(3200), .OnEveryFrame = true, .Extras = {HitStop(1)}},
    {.At = Frames(12, 15), .Cell = 148, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(16, 19), .Cell = 149, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(20, 23), .Cell = 147, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(24, 27), .Cell = 148, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(28, 31), .Cell = 149, .Call = KIT_HOOK(ExFinisher)},
    {.At = Frames(32, 35), .Cell = 150, .Off = true},
    {.At = Frames(36, 39), .Cell = 151, .Off = true},
    {.At = Frames(40, 43), .Cell = 152, .Off = true},
    {.At = Frames(44, 46), .Cell = 153, .Off = true},
};

// ---- 1332-1334: air bounce strikes ------------------------------------------------------------------

constexpr Attack kBounce(int32_t damage, int32_t strength) {
    // All three bounce strikes share the high class and knockdown reactions, differing only in
    // damage and strength.
    return Same(acHigh, hrKnockdown, damage, strength);
}
// The strike on frame 4 locks her into the air and bounces her up (VelocityY 320) and back
// (ImpulseX -160). The guard percent is set on that frame alone, and kLying stays through frame
// 15. NextAt(24) goes to actAirBack right after the last row.
constexpr ActionRow kBounceLPRows[] = {
    {.At = Frames(0, 1), .Cell = 262, .Off = true, .Extras = {kHurtOff}, .Cancel = N(k57)},
    {.At = Frames(2, 3), .Cell = 263, .Off = true},
    {.At = Frame(4),
     .Cell = 264,
     .On = kBounce(9200, 55),
     .Extras = {kLying, {F::GuardDamagePercent, 260}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}, {F::ImpulseX, -160}},
     .Sound = kStrikeSound},
    {.At = Frames(5, 7), .Cell = 264, .Extras = {kLying}},
    {.At = Frames(8, 11), .Cell = 265, .Extras = {kLying}},
    {.At = Frames(12, 15), .Cell = 266, .Extras = {kLying}},
    {.At = Frames(16, 19), .Cell = 272, .Off = true},
    {.At = Frames(20, 23), .Cell = 273, .Off = true},
};
// The strike comes two frames later than the light one, at 11000/55 with a higher, farther bounce
// (360, -200), and the swing cells repeat until frame 37.
constexpr ActionRow kBounceHPRows[] = {
    {.At = Frames(0, 2), .Cell = 262, .Off = true, .Extras = {kHurtOff}, .Cancel = N(k57)},
    {.At = Frames(3, 5), .Cell = 263, .Off = true},
    {.At = Frame(6),
     .Cell = 264,
     .On = kBounce(11000, 55),
     .Extras = {kLying, {F::GuardDamagePercent, 280}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 360}, {F::ImpulseX, -200}},
     .Sound = kStrikeSound},
    {.At = Frames(7, 9), .Cell = 264, .Extras = {kLying}},
    {.At = Frames(10, 13), .Cell = 265, .Extras = {kLying}},
    {.At = Frames(14, 17), .Cell = 266, .Extras = {kLying}},
    {.At = Frames(18, 21), .Cell = 264, .Extras = {kLying}},
    {.At = Frames(22, 25), .Cell = 265, .Extras = {kLying}},
    {.At = Frames(26, 29), .Cell = 266, .Extras = {kLying}},
    {.At = Frames(30, 33), .Cell = 264, .Extras = {kLying}},
    {.At = Frames(34, 37), .Cell = 265, .Extras = {kLying}},
    {.At = Frames(38, 41), .Cell = 272, .Off = true},
    {.At = Frames(42, 45), .Cell = 273, .Off = true},
};
// Frame 5 pays kUqaExCost, and frame 6 strikes at strength 90 with the biggest bounce (480, -400)
// and a spawn. Her hurt area is off through frame 5.
constexpr ActionRow kBounceExRows[] = {
    {.At = Frames(0, 2), .Cell = 262, .Off = true, .Extras = {kHurtOff}, .Cancel = N(k57)},
    {.At = Frames(3, 4), .Cell = 263, .Off = true, .Extras = {kHurtOff}},
    {.At = Frame(5),
     .Cell = 263,
     .Off = true,
     .Extras = {kHurtOff, {F::SuperFlashLevel, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaExCost>)},
    {.At = Frame(6),
     .Cell = 264,
     .On = kBounce(7800, 90),
     .Extras = {kLying, {F::GuardDamagePercent, 220}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 480}, {F::ImpulseX, -400}},
     .Spawn = SpawnRequest{38, 3200, 3200},
     .Sound = kStrikeSound},
    {.At = Frames(7, 9), .Cell = 264, .Extras = {kLying}},
    {.At = Frames(10, 13), .Cell = 265, .Extras = {kLying}},
    {.At = Frames(14, 17), .Cell = 266, .Extras = {kLying}},
    {.At = Frames(18, 21), .Cell = 264, .Extras = {kLying}},
    {.At = Frames(22, 25), .Cell = 265, .Extras = {kLying}},
    {.At = Frames(26, 29), .Cell = 272, .Off = true},
    {.At = Frames(30, 33), .Cell = 273, .Off = true},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// The defender a stance, counter strike or bounce strike hits is tinted red for a while.
#define UQA_HIT_TINT \
    {F::HitTintOn, 1}, {F::HitTintRed, 128}, {F::HitTintGreen, 48}, { F::HitTintBlue, 64 }

// FallFaster2 runs as the Fixed hook, and the rows set no guard percent of their own, so the 200
// here is the light leap's.
const ActionDef kUqaLeapLK{
    .Name = "rising leap, light",
    .AttackLevel = 1,
    .LandingAction = uqaDiveStrikeLanding,
    .Every = {{F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}, {F::GuardDamagePercent, 200}},
    .Fixed = KIT_HOOK(FallFaster2),
    .Rows = kLeapLKRows,
    .End = LandingFallback(10000, actStand)};
// Twice the light leap's guard percent, and the faster-growing fall of FallFaster3.
const ActionDef kUqaLeapHK{
    .Name = "rising leap, heavy",
    .AttackLevel = 1,
    .LandingAction = uqaHeavyDiveStrikeLanding,
    .Every = {{F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}, {F::GuardDamagePercent, 400}},
    .Fixed = KIT_HOOK(FallFaster3),
    .Rows = kLeapHKRows,
    .End = LandingFallback(10000, actStand)};
// No Fixed hook, so there is no growing fall here: the rows set a per-frame guard percent and end
// on kFastFall, while this def adds GuardedDamageBonus 400.
const ActionDef kUqaLeapEx{.Name = "gauge rising leap",
                           .AttackLevel = 1,
                           .LandingAction = uqaQuarterBackKickExDive,
                           .Every = {{F::Afterimages, 1},
                                     {F::GuardedDamageBonus, 400},
                                     {F::ClashFirst, 1},
                                     {F::ClashStopsAttacks, 1}},
                           .Rows = kLeapExRows,
                           .End = LandingFallback(10000, actStand)};
// The dive carries half the gauge leap's GuardedDamageBonus and, like it, no Fixed hook.
const ActionDef kUqaLeapExDive{.Name = "gauge leap, dive",
                               .AttackLevel = 1,
                               .LandingAction = uqaKickExLandingStrike,
                               .Every = {{F::Afterimages, 1}, {F::GuardedDamageBonus, 200}},
                               .Rows = kLeapExDiveRows,
                               .End = LandingFallback(10000, actStand)};

// GoesTo(43) is one past the last row's frame 42. The four dash defs follow this pattern with 43,
// 33, 34 and 27.
const ActionDef kUqaDashHP{.Name = "dash attack, heavy punch",
                           .Posture = psStand,
                           .AttackLevel = 1,
                           .LandingAction = actLandLong,
                           .Every = {{F::PushStrength, 2}},
                           .Rows = kDashHPRows,
                           .End = GoesTo(43, actStand)};
// The def sets no Posture; frames 0-8 write psStand in their own Motion instead.
const ActionDef kUqaDashHK{.Name = "dash attack, heavy kick",
                           .AttackLevel = 1,
                           .LandingAction = actLandLong,
                           .Every = {{F::PushStrength, 2}},
                           .Rows = kDashHKRows,
                           .End = GoesTo(33, actStand)};
// HitsKnockedDown is set for the whole slide, on top of its per-row flags.
const ActionDef kUqaDashLP{
    .Name = "dash attack, light punch",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::GuardDamagePercent, 200}, {F::PushStrength, 2}, {F::HitsKnockedDown, 1}},
    .Rows = kDashLPRows,
    .End = GoesTo(34, actStand)};
const ActionDef kUqaDashLK{.Name = "dash attack, light kick",
                           .Posture = psStand,
                           .AttackLevel = 1,
                           .Every = {{F::GuardDamagePercent, 230}, {F::PushStrength, 2}},
                           .Rows = kDashLKRows,
                           .End = GoesTo(27, actStand)};

// The light lunge sets PushStrength 3 for the whole move and no Base. The heavy lunge instead has
// Base GH(k57) and no Every.
const ActionDef kUqaLungeLP{.Name = "lunge, light",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Every = {{F::PushStrength, 3}},
                            .Rows = kLungeLPRows,
                            .End = NextAt(38, actStand)};
const ActionDef kUqaLungeHP{.Name = "lunge, heavy",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Base = GH(k57),
                            .Rows = kLungeHPRows,
                            .End = NextAt(42, actStand)};
// Attack level 2 and ComboCost 2. It ends on actLand, where the plain lunges end on actStand.
const ActionDef kUqaLungeEx{.Name = "gauge lunge",
                            .Posture = psStand,
                            .AttackLevel = 2,
                            .Every = {{F::Afterimages, 1}, {F::ComboCost, 2}},
                            .Base = GH(k57),
                            .Rows = kLungeExRows,
                            .End = NextAt(40, actLand)};
// ShrinkHitStop runs as the Fixed hook, including on the wind-up frames, which get 32. This is the
// only move here at attack level 3, with the cgMaxSuper group as its Base.
const ActionDef kUqaSuperLunge{.Name = "super lunge",
                               .Posture = psStand,
                               .AttackLevel = 3,
                               .Every = {{F::Afterimages, 1}, {F::ComboCost, 2}},
                               .Fixed = KIT_HOOK(ShrinkHitStop),
                               .Base = GH(Group(cgMaxSuper)),
                               .Rows = kSuperLungeRows,
                               .End = NextAt(40, actLand)};

namespace {

// The stances and their strikes share everything but the guard damage, their rows and their length; the
// gauge pair also shows after-images and sets its own hit-stop.
constexpr ActionDef CounterMove(const char* name, int32_t guardPercent, std::span<const ActionRow> rows,
                                int32_t total) {
    // Attack level 1 with NoClash, the hit tint and the given guard percent. NextAt(total,
    // actLand) must be one past the last row, as each call below passes.
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 1,
                     .Every = {{F::NoClash, 1}, {F::GuardDamagePercent, guardPercent}, UQA_HIT_TINT},
                     .Base = GH(k57),
                     .Rows = rows,
                     .End = NextAt(total, actLand)};
}
constexpr ActionDef ExCounterMove(const char* name, std::span<const ActionRow> rows, int32_t total) {
    // Fixes the guard percent at 120 for both gauge moves and adds after-images and HitStop(2) at
    // attack level 2.
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 2,
                     .Every = {{F::Afterimages, 1},
                               {F::NoClash, 1},
                               {F::GuardDamagePercent, 120},
                               UQA_HIT_TINT,
                               HitStop(2)},
                     .Base = GH(k57),
                     .Rows = rows,
                     .End = NextAt(total, actLand)};
}
}  // namespace

// Totals are one past each table's last frame: 46, 60 and 53 for the stances, 28, 40 and 47 for
// the strikes. Each counter strike's guard percent is above its stance's: 260 against 250, and 280
// against 260.
const ActionDef kUqaStanceLP = CounterMove("counter stance, light", 250, kStanceLPRows, 46);
const ActionDef kUqaStanceHP = CounterMove("counter stance, heavy", 260, kStanceHPRows, 60);
const ActionDef kUqaStanceEx = ExCounterMove("gauge counter stance", kStanceExRows, 53);
const ActionDef kUqaCounterLP = CounterMove("counter strike, light", 260, kCounterLPRows, 28);
const ActionDef kUqaCounterHP = CounterMove("counter strike, heavy", 280, kCounterHPRows, 40);
const ActionDef kUqaCounterEx = ExCounterMove("gauge counter strike", kCounterExRows, 47);

// The two plain bounce strikes add ComboCost 3, which the gauge bounce strike does not. All three
// end in actAirBack one frame past their last row.
const ActionDef kUqaBounceLP{.Name = "air bounce strike, light",
                             .AttackLevel = 1,
                             .Every = {UQA_HIT_TINT, {F::ComboCost, 3}, {F::NoClash, 1}},
                             .Base = GH(k57),
                             .Rows = kBounceLPRows,
                             .End = NextAt(24, actAirBack)};
const ActionDef kUqaBounceHP{.Name = "air bounce strike, heavy",
                             .AttackLevel = 1,
                             .Every = {UQA_HIT_TINT, {F::ComboCost, 3}, {F::NoClash, 1}},
                             .Base = GH(k57),
                             .Rows = kBounceHPRows,
                             .End = NextAt(46, actAirBack)};
const ActionDef kUqaBounceEx{.Name = "gauge air bounce strike",
                             .AttackLevel = 2,
                             .Every = {{F::Afterimages, 1}, UQA_HIT_TINT, {F::NoClash, 1}},
                             .Base = GH(k57),
                             .Rows = kBounceExRows,
                             .End = NextAt(34, actAirBack)};

#undef UQA_HIT_TINT
