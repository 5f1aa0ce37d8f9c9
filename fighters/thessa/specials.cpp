// Thessa's special moves. Each is a table of frame bands run by the kit; hooks do only what a constant
// field write cannot: real-number gravity, speeds along the facing and the grab's hold.
#include "fighters/thessa/specials.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "fighters/kit/kit.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// This mask is the cancel target for many rows below (rising, dive, air dive, shot, lunge and dash
// kick rows) and is the Base of the air dives and lunges. Changing its range changes where all of
// those can cancel to. The dash strike, the dash slam and the grab use their own masks instead.
constexpr GroupMask kSpecials = Groups(5, 7);  // ex, super, max super

// Reaction codes in the order standing, crouching, airborne, then the same three as counter hits.
constexpr Attack Hit(uint8_t cls, uint8_t s, uint8_t c, uint8_t a, uint8_t cs, uint8_t cc, uint8_t ca,
                     int32_t damage, int32_t strength) {
    // The six codes go into the array in argument order, so the fourth code is the standing
    // counter-hit reaction. For example, the heavy rising hit at frame 8 passes hrLaunch fourth: a
    // standing opponent is launched only on a counter hit, and takes hrHeavy in the other five
    // cases.
    return Attack{cls, {s, c, a, cs, cc, ca}, damage, strength};
}
using kit::Same;

// Being constexpr, this lets spawn requests be table constants and sit in constexpr row
// initialisers.
constexpr SpawnRequest Spawn(int32_t kind, int32_t x, int32_t y) { return SpawnRequest{kind, x, y}; }

// ---- 1284 and 1295: rising specials -----------------------------------------------------------------

constexpr SpawnRequest kFirstRise = Spawn(27, 800, 0);
// Both rising tables share these two requests. The light one spawns them at frames 4 and 8, the
// heavy one at frames 8 and 12. Editing either offset moves the effect for both moves.
constexpr SpawnRequest kSecondRise = Spawn(28, 800, 0);

// Frames 0 to 6 carry HurtOff. Frame 7 drops it but keeps the first hit's extras and cancel. The
// first hit lands on frame 4 with a 600 step, and the second on frame 8, which also sets VelocityY
// 420 and locks the air posture. HitTintOn comes only from the rows for frames 4 to 15, because
// the light def's Every leaves it out. Frame 16 turns the attack off again.
constexpr ActionRow kRisingLightRows[] = {
    {.At = Frame(0), .Cell = 43, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(1, 3), .Cell = 43, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(4),
     .Cell = 44,
     .On = Same(acMid, hrKnockdown, 6800, 56),
     .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
     .Motion = {{F::StepX, 600}},
     .Spawn = kFirstRise,
     .Cancel = GH(kSpecials)},
    {.At = Frames(5, 6),
     .Cell = 44,
     .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frame(7),
     .Cell = 44,
     .Extras = {{F::HitTintOn, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frame(8),
     .Cell = 45,
     .On = Same(acMid, hrKnockdown, 5600, 45),
     .Extras = {{F::HitTintOn, 1}, {F::HitsKnockedDown, 1}},
     .Motion = {{F::ImpulseX, 80}, {F::VelocityY, 420}, {F::Posture, psAirLocked}},
     .Spawn = kSecondRise},
    {.At = Frames(9, 11), .Cell = 45, .Extras = {{F::HitTintOn, 1}, {F::HitsKnockedDown, 1}}},
    {.At = Frames(12, 15), .Cell = 46, .Extras = {{F::HitTintOn, 1}, {F::HitsKnockedDown, 1}}},
    {.At = Frames(16, 23), .Cell = 47, .Off = true},
    {.At = Frames(24, 27), .Cell = 48},
    {.At = FramesFrom(28), .Cell = 49},
};

// The heavy one keeps the stream up to frame 12, then glitters on every frame from 16 to 22 at the
// stream's last offset.
constexpr auto HeavyRiseSchedule() {
    // The array takes its length from the stream, so the copy keeps matching if the stream grows
    // or shrinks. The stream must hold at least one entry, because back() on a zero-length array
    // is undefined and would stop constant evaluation.
    std::array<ScheduledSpawn, std::size(kThessaGlitterStream)> s{};
    // The loop copies element by element so the whole function stays usable in a constant
    // expression.
    for (size_t i = 0; i < s.size(); ++i) s[i] = kThessaGlitterStream[i];
    // Only the band of the last entry changes. Its kind and offsets stay as the stream has them.
    s.back().At = Frames(16, 22);
    return s;
}
// This is built once at compile time and is used only by the heavy def's Schedule. The light def
// takes kThessaGlitterStream unchanged.
constexpr auto kHeavyRiseSchedule = HeavyRiseSchedule();

// The impulse is split into 50 on frame 0 and 550 on frame 1. There are three hits, at frames 8,
// 12 and 16. HurtOff lasts through frame 12, so the body can be hit again only from frame 13. The
// first hit adds HitsLying, and the later two add HitsKnockedDown. Frame 12 adds a 720 climb, more
// than the light version's 420, along with both an impulse and a step.
constexpr ActionRow kRisingHeavyRows[] = {
    {.At = Frame(0),
     .Cell = 43,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 50}},
     .Cancel = N(kSpecials)},
    {.At = Frame(1), .Cell = 43, .Extras = {{F::HurtOff, 1}}, .Motion = {{F::ImpulseX, 550}}},
    {.At = Frames(2, 7), .Cell = 43, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(8),
     .Cell = 44,
     .On = Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrLaunch, hrHeavy, hrHeavy, 8000, 60),
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
     .Motion = {{F::StepX, 600}},
     .Spawn = kFirstRise,
     .Cancel = GH(kSpecials)},
    {.At = Frames(9, 11),
     .Cell = 44,
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frame(12),
     .Cell = 45,
     .On = Same(acHigh, hrKnockdown, 7400, 45),
     .Extras = {{F::HurtOff, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}, {F::HitsKnockedDown, 1}},
     .Motion = {{F::ImpulseX, 90}, {F::StepX, 200}, {F::VelocityY, 720}, {F::Posture, psAirLocked}},
     .Spawn = kSecondRise},
    {.At = Frames(13, 15),
     .Cell = 45,
     .Extras = {{F::UnguardableAir, 1}, {F::NoClash, 1}, {F::HitsKnockedDown, 1}}},
    {.At = Frame(16),
     .Cell = 46,
     .On = Same(acHigh, hrKnockdown, 6600, 45),
     .Extras = {{F::HitsKnockedDown, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(17, 18), .Cell = 46, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = GH(kSpecials)},
    {.At = Frames(19, 23), .Cell = 47, .Off = true},
    {.At = Frames(24, 31), .Cell = 48},
    {.At = FramesFrom(32), .Cell = 49},
};

// ---- 1302 and 1303: leap and diving kick ------------------------------------------------------------

// The light leap slows its climb and its gravity on every frame of the glide.
void GlideSlowdown(int32_t slot) {
    // This is called from kDiveLightRows for frames 8 to 21, fourteen frames in all, so both
    // changes compound across that band.
    TFighterRecord& r = FighterRecords[slot];
    // The product is formed in long double and then truncated back to int32_t. A small upward
    // speed can therefore reach 0 instead of staying fractional.
    r.VelocityY =
        static_cast<int32_t>(TruncFloat(static_cast<long double>(r.VelocityY) * kThessaAirSlowdown));
    // The decrease adds up: over the fourteen glide frames FallAccel drops by 8.4 in total. Frame
    // 22 then overwrites it with LightDiveStart, so this reduction lasts only until the dive.
    r.FallAccel = r.FallAccel - 0.6;
}
// The dive: heavy gravity from here on and a push downward.
void LightDiveStart(int32_t slot) {
    // This runs on frame 22 of the light dive, the same row that carries the hit and the dust
    // spawn.
    TFighterRecord& r = FighterRecords[slot];
    // Assigning instead of adding makes the dive's gravity independent of how far GlideSlowdown
    // lowered it.
    r.FallAccel = 18.0;
    // The tables use positive VelocityY for leaps (720 at frame 5) and negative for dives (-520 in
    // the air dive). Subtracting 96 therefore turns the current speed downward.
    r.VelocityY -= 96;
}
// This only adds the downward push. The heavy dive's gravity comes from HeavyLeapGravity as the
// def's Fixed hook, not from here.
void HeavyDiveStart(int32_t slot) { FighterRecords[slot].VelocityY -= 80; }
// The heavy leap's gravity climbs by whole steps on every call, on the ground as well.
void HeavyLeapGravity(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Adding one and then truncating drops any fraction on the first call. For example, 2.5
    // becomes 3.0, then 4.0, then 5.0, so from then on the value climbs in whole steps.
    r.FallAccel = std::trunc(r.FallAccel + 1.0);
}

// Both dives spawn this on their dive frame: frame 22 for the light one and frame 37 for the heavy
// one.
constexpr SpawnRequest kDiveDust = Spawn(26, 900, -1000);

// Frame 0 grants 7 frames of ThrowProtection and stands. Frames 1 and 2 crouch. Frames 3 and 4
// stand with HurtOff. Frame 5 launches with a 720 climb and a 290 impulse. Frames 8 to 21 are the
// glide that calls GlideSlowdown. Frame 22 is the dive and the only row with an On. Cancels into
// kSpecials stay open from frame 0 to the end, switching from N to GH at frame 5.
constexpr ActionRow kDiveLightRows[] = {
    {.At = Frame(0),
     .Cell = 96,
     .Off = true,
     .Extras = {{F::ThrowProtection, 7}},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(kSpecials)},
    {.At = Frames(1, 2), .Cell = 96, .Off = true, .Motion = {{F::Posture, psCrouch}}, .Cancel = N(kSpecials)},
    {.At = Frames(3, 4),
     .Cell = 230,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(kSpecials)},
    {.At = Frame(5),
     .Cell = 230,
     .Motion = {{F::VelocityY, 720}, {F::ImpulseX, 290}, {F::Posture, psAirLocked}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(6, 7), .Cell = 230, .Extras = {{F::ClashFirst, 1}}, .Cancel = GH(kSpecials)},
    {.At = Frames(8, 21),
     .Cell = 231,
     .Extras = {{F::ClashFirst, 1}},
     .Cancel = GH(kSpecials),
     .Call = KIT_HOOK(GlideSlowdown)},
    {.At = Frame(22),
     .Cell = 232,
     .On = Hit(acAir, hrHeavy, hrHeavy, hrHeavy, hrHeavyLong, hrHeavyLong, hrSlam, 9000, 40),
     .Extras = {{F::ClashFirst, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Spawn = kDiveDust,
     .Cancel = GH(kSpecials),
     .Call = KIT_HOOK(LightDiveStart)},
    {.At = Frames(23, 25),
     .Cell = 232,
     .Extras = {{F::ClashFirst, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(26, 29),
     .Cell = 233,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
    {.At = FramesFrom(30),
     .Cell = 234,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
};

// Compared with the light dive, this one has 10 frames of ThrowProtection, crouches longer (frames
// 3 to 10) and keeps HurtOff from 9 to 20. It has two hits: a small one on the takeoff frame 21
// and the dive at 37. GuardDamagePercent falls across the dive rows from 140 to 110 to 105, so
// late contact costs the guard less.
constexpr ActionRow kDiveHeavyRows[] = {
    {.At = Frames(0, 2),
     .Cell = 225,
     .Off = true,
     .Extras = {{F::ThrowProtection, 10}},
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(kSpecials)},
    {.At = Frames(3, 8), .Cell = 96, .Off = true, .Motion = {{F::Posture, psCrouch}}, .Cancel = N(kSpecials)},
    {.At = Frames(9, 10),
     .Cell = 96,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psCrouch}}},
    {.At = Frames(11, 14), .Cell = 230, .Extras = {{F::HurtOff, 1}}, .Motion = {{F::Posture, psStand}}},
    {.At = Frames(15, 20), .Cell = 230, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(21),
     .Cell = 231,
     .On = Same(acHigh, hrKnockdown, 3000, 40),
     .Motion = {{F::VelocityY, 560}, {F::ImpulseX, 450}, {F::Posture, psAirLocked}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(22, 36), .Cell = 231, .Cancel = GH(kSpecials)},
    {.At = Frame(37),
     .Cell = 232,
     .On = Hit(acAir, hrKnockdown, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, 11800, 50),
     .Extras =
         {{F::ClashFirst, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::GuardDamagePercent, 140}},
     .Spawn = kDiveDust,
     .Cancel = GH(kSpecials),
     .Call = KIT_HOOK(HeavyDiveStart)},
    {.At = Frames(38, 40),
     .Cell = 232,
     .Extras =
         {{F::ClashFirst, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::GuardDamagePercent, 140}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(41, 44),
     .Cell = 233,
     .Extras =
         {{F::ClashFirst, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::GuardDamagePercent, 110}},
     .Cancel = GH(kSpecials)},
    {.At = FramesFrom(45),
     .Cell = 234,
     .Extras =
         {{F::ClashFirst, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::GuardDamagePercent, 105}},
     .Cancel = GH(kSpecials)},
};

// ---- 1312 and 1313: air hover and dive kick ---------------------------------------------------------

constexpr int32_t kDiveLoop[] = {237, 238};

// Frames 0 to 6 hover with NoGravity and zero both speeds on each row. Frame 7 leaves out
// NoGravity, drops at -520 and carries the hit. From frame 11 the row has no end frame and
// alternates the two kDiveLoop cells, with LoopFrames 3, until landing ends the action.
constexpr ActionRow kAirDiveLightRows[] = {
    {.At = Frames(0, 6),
     .Cell = 235,
     .Off = true,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Cancel = N(kSpecials)},
    {.At = Frame(7),
     .Cell = 236,
     .On = Same(acAir, hrHeavy, 8200, 42),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Motion = {{F::VelocityY, -520}, {F::ImpulseX, 40}, {F::Posture, psAirLocked}}},
    {.At = Frames(8, 10), .Cell = 236, .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}}},
    {.At = FramesFrom(11),
     .CellLoop = kDiveLoop,
     .LoopFrames = 3,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}}},
};

// The hover runs two frames longer than the light one, 0 to 9. HurtOff and Off hold only through
// frame 8, so frame 9 can be hit while still hovering. The drop at frame 10 is faster (-590
// against -520), has a larger impulse (140 against 40) and adds NoClash.
constexpr ActionRow kAirDiveHeavyRows[] = {
    {.At = Frames(0, 8),
     .Cell = 235,
     .Off = true,
     .Extras = {{F::NoGravity, 1}, {F::HurtOff, 1}},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Cancel = N(kSpecials)},
    {.At = Frame(9),
     .Cell = 235,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Cancel = N(kSpecials)},
    {.At = Frame(10),
     .Cell = 236,
     .On = Same(acAir, hrHeavy, 10000, 50),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::NoClash, 1}},
     .Motion = {{F::VelocityY, -590}, {F::ImpulseX, 140}, {F::Posture, psAirLocked}}},
    {.At = Frames(11, 12), .Cell = 236, .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}}},
    {.At = FramesFrom(13),
     .CellLoop = kDiveLoop,
     .LoopFrames = 3,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}}},
};

// ---- 1315 and 1316: shots ---------------------------------------------------------------------------

constexpr ActionRow kShotReturningRows[] = {
    {.At = Frames(0, 3), .Cell = 55, .Off = true, .Cancel = N(kSpecials)},
    {.At = Frames(4, 7), .Cell = 56, .Cancel = N(kSpecials)},
    {.At = Frames(8, 11), .Cell = 57, .Cancel = N(kSpecials)},
    {.At = Frame(12), .Cell = 58, .Spawn = Spawn(thkReturningShot, 2400, 3200), .Cancel = N(kSpecials)},
    {.At = Frames(13, 15), .Cell = 58, .Cancel = N(kSpecials)},
    {.At = Frames(16, 19), .Cell = 59, .Cancel = N(kSpecials)},
    {.At = Frames(20, 33), .Cell = 60},
};

// This uses the same cells as the returning shot, but each band starts later. Frame 0 is held to 7
// instead of 3, and the spawn comes at frame 16 instead of 12, at the same 2400, 3200 offset.
// Cancels into kSpecials stay open through frame 24. In both shots the last row closes them.
constexpr ActionRow kShotDetonatingRows[] = {
    {.At = Frames(0, 7), .Cell = 55, .Off = true, .Cancel = N(kSpecials)},
    {.At = Frames(8, 11), .Cell = 56, .Cancel = N(kSpecials)},
    {.At = Frames(12, 15), .Cell = 57, .Cancel = N(kSpecials)},
    {.At = Frame(16), .Cell = 58, .Spawn = Spawn(thkDetonatingShot, 2400, 3200), .Cancel = N(kSpecials)},
    {.At = Frames(17, 19), .Cell = 58, .Cancel = N(kSpecials)},
    {.At = Frames(20, 24), .Cell = 59, .Cancel = N(kSpecials)},
    {.At = Frames(25, 36), .Cell = 60},
};

// ---- 1321 and 1322: lunging strikes -----------------------------------------------------------------

constexpr ActionRow kLungeLightRows[] = {
    {.At = Frames(0, 6), .Cell = 128, .Off = true, .Cancel = N(kSpecials)},
    {.At = Frames(7, 9), .Cell = 129, .Cancel = N(kSpecials)},
    {.At = Frame(10),
     .Cell = 130,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown, 9000, 60),
     .Motion = {{F::StepX, 400}, {F::ImpulseX, 380}}},
    {.At = Frames(11, 13), .Cell = 130},
    {.At = Frames(14, 17), .Cell = 131},
    {.At = Frames(18, 22), .Cell = 132},
    {.At = Frames(23, 24), .Cell = 133, .Off = true},
    {.At = Frame(25), .Cell = 134, .Motion = {{F::StepX, 400}}},
    {.At = Frames(26, 30), .Cell = 134},
};

// Against the light lunge, the hit lands two frames later (12 against 10). It steps 600 with a 640
// impulse, against 400 and 380. On a counter hit it knocks down crouching opponents as well. Both
// lunges take a second 400 step near the end (frame 28 here, 25 there). No row after the hit has a
// Cancel of its own.
constexpr ActionRow kLungeHeavyRows[] = {
    {.At = Frames(0, 8), .Cell = 128, .Off = true, .Cancel = N(kSpecials)},
    {.At = Frames(9, 11), .Cell = 129, .Cancel = N(kSpecials)},
    {.At = Frame(12),
     .Cell = 130,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, 10000, 65),
     .Motion = {{F::StepX, 600}, {F::ImpulseX, 640}}},
    {.At = Frames(13, 15), .Cell = 130},
    {.At = Frames(16, 19), .Cell = 131},
    {.At = Frames(20, 23), .Cell = 132},
    {.At = Frames(24, 27), .Cell = 133, .Off = true},
    {.At = Frame(28), .Cell = 134, .Motion = {{F::StepX, 400}}},
    {.At = Frames(29, 33), .Cell = 134},
};

// ---- 1318, 1307, 1308: dash attacks -----------------------------------------------------------------
// Their first frames leave AttackOff alone: an attack the dash cancelled out of stays live until the
// dash attack writes its own.

constexpr GroupMask kDashOpen = Groups(4, 7);

// Frames 0 to 2 carry HurtOff. Frame 3 drops it, and the hit frame 4 sets it again alongside
// TurnRequest. Frames 5 and 6 use C where the neighbouring rows use GH. All cancels target
// kDashOpen, which starts one group lower than kSpecials. Frames 16 to 21 turn the attack off and
// have no cancel.
constexpr ActionRow kDashStrikeRows[] = {
    {.At = Frames(0, 2), .Cell = 150, .Extras = {{F::HurtOff, 1}}, .Cancel = N(kDashOpen)},
    {.At = Frame(3), .Cell = 150, .Cancel = N(kDashOpen)},
    {.At = Frame(4),
     .Cell = 151,
     .On = Hit(acHigh, hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrHeavy, 6800, 40),
     .Extras = {{F::TurnRequest, 1}, {F::HurtOff, 1}, {F::UnguardableAir, 1}},
     .Motion = {{F::ImpulseX, 200}},
     .Cancel = GH(kDashOpen)},
    {.At = Frames(5, 6), .Cell = 151, .Extras = {{F::UnguardableAir, 1}}, .Cancel = C(kDashOpen)},
    {.At = Frames(7, 9), .Cell = 152, .Cancel = GH(kDashOpen)},
    {.At = Frames(10, 15), .Cell = 153, .Cancel = GH(kDashOpen)},
    {.At = Frames(16, 21), .Cell = 154, .Off = true},
};

// Horizontal speed along the facing, for the leaps off a dash.
void LeapSlamSpeed(int32_t slot) {
    // The speed is assigned rather than added, which replaces whatever horizontal speed the dash
    // carried. Direction 1 gives 480 and -1 gives -480; any other value would scale it.
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = 480 * r.Direction;
}
// This runs on frame 4 of the dash kick, the same row that sets the 400 climb and locks the air
// posture.
void LeapKickSpeed(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = 560 * r.Direction;
}

// Frames 0 to 2 stand and can cancel into kDashOpen. Frame 3 climbs 480 and takes its horizontal
// speed from LeapSlamSpeed. Frames 4 to 6 have no cancel. Frames 7 to 14 reopen kDashOpen with the
// attack off. The hit lands at frame 15 with a swing sound. From the hit onward, cancels target
// Groups(3, 7), a wider mask than kSpecials.
constexpr ActionRow kDashSlamRows[] = {
    {.At = Frames(0, 2), .Cell = 97, .Motion = {{F::Posture, psStand}}, .Cancel = N(kDashOpen)},
    {.At = Frame(3),
     .Cell = 97,
     .Motion = {{F::VelocityY, 480}, {F::Posture, psAirLocked}},
     .Call = KIT_HOOK(LeapSlamSpeed)},
    {.At = Frames(4, 6), .Cell = 97},
    {.At = Frames(7, 14), .Cell = 216, .Off = true, .Cancel = N(kDashOpen)},
    {.At = Frame(15),
     .Cell = 217,
     .On = Same(acAir, hrSlam, 11200, 60),
     .Extras = {{F::GuardDamagePercent, 130}, {F::HitsLying, 1}},
     .Sound = fsSwing3,
     .Cancel = GH(Groups(3, 7))},
    {.At = Frames(16, 18), .Cell = 217, .Extras = {{F::HitsLying, 1}}, .Cancel = GH(Groups(3, 7))},
    {.At = Frames(19, 26), .Cell = 218, .Extras = {{F::HitsLying, 1}}, .Cancel = GH(Groups(3, 7))},
    {.At = FramesFrom(27), .Cell = 219, .Extras = {{F::HitsLying, 1}}, .Cancel = GH(Groups(3, 7))},
};

// Unlike the slam, frames 0 to 4 have no cancel, and the climb is lower (400 against 480) while
// the forward speed is higher. Frames 5 to 14 can cancel into Groups(3, 7). The hit at frame 15
// opens only kSpecials. From frame 31 the row goes back to cell 221 with the attack off.
constexpr ActionRow kDashKickRows[] = {
    {.At = Frames(0, 3), .Cell = 97, .Motion = {{F::Posture, psStand}}},
    {.At = Frame(4),
     .Cell = 97,
     .Motion = {{F::VelocityY, 400}, {F::Posture, psAirLocked}},
     .Call = KIT_HOOK(LeapKickSpeed)},
    {.At = Frames(5, 14), .Cell = 221, .Off = true, .Cancel = N(Groups(3, 7))},
    {.At = Frame(15),
     .Cell = 222,
     .On = Same(acMid, hrBlowAway, 10264, 60),
     .Extras = {{F::GuardDamagePercent, 140}},
     .Sound = fsSwing3,
     .Cancel = GH(kSpecials)},
    {.At = Frames(16, 18), .Cell = 222, .Cancel = GH(kSpecials)},
    {.At = Frames(19, 22), .Cell = 223, .Cancel = GH(kSpecials)},
    {.At = Frames(23, 30), .Cell = 224},
    {.At = FramesFrom(31), .Cell = 221, .Off = true},
};

// ---- 1337 and 1338: low lunge grab and its follow-up ------------------------------------------------

constexpr int32_t kGrabRecoveryLoop[] = {342, 343};

// Frames 0 to 3 can cancel only into cgMaxSuper. By the order in Hit, the third and sixth codes
// are airborne, and both are hrNone here. So the frame 4 contact throws only standing or crouching
// opponents, for a damage of 100, with an 800 step. On a whiff the action plays the two-cell
// recovery loop through frame 31.
constexpr ActionRow kLowGrabRows[] = {
    {.At = Frames(0, 3), .Cell = 324, .Off = true, .Cancel = N(Group(cgMaxSuper))},
    {.At = Frame(4),
     .Cell = 325,
     .On = Hit(acHigh, hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone, 100, 50),
     .Motion = {{F::StepX, 800}}},
    {.At = Frames(5, 6), .Cell = 325},
    {.At = Frames(7, 31), .CellLoop = kGrabRecoveryLoop, .LoopFrames = 2, .Off = true},
};

// The held opponent's picture is its own cell for being held, copied as it stands.
void HoldOpponent(int32_t slot) {
    // This is listed for frames 0 to 3 of the follow-up, HoldOpponentClose included, so the cell
    // is copied again on each of those frames from the record at OpponentSlot(slot).
    TFighterRecord& r = FighterRecords[slot];
    r.HeldCell = FighterRecords[OpponentSlot(slot)].CommonCells.Entries[5];
}
void HoldOpponentClose(int32_t slot) {
    // The cell is copied first, then the offsets are written. The same row therefore gets both the
    // picture and its placement.
    HoldOpponent(slot);
    TFighterRecord& r = FighterRecords[slot];
    // Frames 0 to 2 use this. Frame 3 calls HoldOpponent alone, so on that frame the offsets are
    // whatever the other hooks wrote.
    r.HoldOffsetX = 800;
    r.HoldOffsetY = 800;
}
void GrabHold(int32_t slot) {
    // This is the follow-up def's Fixed hook. It writes the same Y offset as HoldOpponentClose,
    // 800, but an X of -2800 against that hook's 800. It also resets HeldPosture to 0.
    TFighterRecord& r = FighterRecords[slot];
    r.HoldOffsetX = -2800;
    r.HoldOffsetY = 800;
    r.HeldPosture = 0;
}

// Entered from the low grab on hit or on guard. Frames 0 to 3 keep GrabOpponent set and call the
// hold hooks. The strike at frame 4 is AutoHit and unguardable standing, crouching and airborne,
// so it connects on its own. Frame 5 requests a turn. Frame 28 spawns kind 30. The only cancel is
// into cgMaxSuper on frames 49 to 56. The def's Every adds PushOff and a negative ComboCost on
// each frame.
constexpr ActionRow kGrabFollowUpRows[] = {
    {.At = Frames(0, 2), .Cell = 326, .Extras = {{F::GrabOpponent, 1}}, .Call = KIT_HOOK(HoldOpponentClose)},
    {.At = Frame(3), .Cell = 326, .Extras = {{F::GrabOpponent, 1}}, .Call = KIT_HOOK(HoldOpponent)},
    // Six extras fill the row; the push strength rides in the motion list.
    {.At = Frame(4),
     .Cell = 327,
     .On = Same(acHigh, hrHeavyLong, 500, 100),
     .Extras = {{F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1},
                HitStop(2)},
     .Motion = {{F::PushStrength, 2}}},
    {.At = Frame(5), .Cell = 328, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(6, 7), .Cell = 328},
    {.At = Frames(8, 10), .Cell = 329},
    {.At = Frames(11, 13), .Cell = 330},
    {.At = Frames(14, 16), .Cell = 331},
    {.At = Frames(17, 19), .Cell = 332},
    {.At = Frames(20, 25), .Cell = 333},
    {.At = Frames(26, 27), .Cell = 334},
    {.At = Frame(28), .Cell = 335, .Spawn = Spawn(30, 2400, -1600)},
    {.At = Frame(29), .Cell = 335},
    {.At = Frames(30, 34), .Cell = 336},
    {.At = Frames(35, 39), .Cell = 337},
    {.At = Frames(40, 44), .Cell = 338},
    {.At = Frames(45, 48), .Cell = 339},
    {.At = Frames(49, 56), .Cell = 340, .Cancel = N(Group(cgMaxSuper))},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kThessaRisingLight{.Name = "rising special, light",
                                       .AttackLevel = 1,
                                       .LandingAction = thsShortLanding,
                                       .ReportFrameData = true,
                                       .Startup = 5,
                                       .Total = 29,
                                       .Every = {{F::HitTintRed, 128},
                                                 {F::HitTintGreen, 64},
                                                 {F::HitTintBlue, -16},
                                                 {F::SpawnRunsInFreeze, 1},
                                                 {F::HitSpawnKind, thkHitSpark}},
                                       .Schedule = kThessaGlitterStream,
                                       .Rows = kRisingLightRows,
                                       .End = LandingFallback(10000, actStand)};

// Each rising def's Startup is one more than the frame of its first hit (5 for frame 4, 9 for
// frame 8), and each Total is one more than its last row's start. The heavy def puts HitTintOn in
// Every, so it stays on through all 33 frames, while the light move sets it only on frames 4 to
// 15.
constexpr ActionDef kThessaRisingHeavy{.Name = "rising special, heavy",
                                       .AttackLevel = 1,
                                       .LandingAction = thsShortLanding,
                                       .ReportFrameData = true,
                                       .Startup = 9,
                                       .Total = 33,
                                       .Every = {{F::HitTintOn, 1},
                                                 {F::HitTintRed, 128},
                                                 {F::HitTintGreen, 64},
                                                 {F::HitTintBlue, -16},
                                                 {F::SpawnRunsInFreeze, 1},
                                                 {F::HitSpawnKind, thkHitSpark}},
                                       .Schedule = kHeavyRiseSchedule,
                                       .Rows = kRisingHeavyRows,
                                       .End = LandingFallback(10000, actStand)};

// A Startup of 23 matches the dive hit on frame 22. LandingAction is the common actLand rather
// than the rising moves' short landing, and ComboCost 5 is charged on each frame.
constexpr ActionDef kThessaDiveLight{.Name = "leap and diving kick, light",
                                     .AttackLevel = 1,
                                     .LandingAction = actLand,
                                     .ReportFrameData = true,
                                     .Startup = 23,
                                     .Total = 31,
                                     .Every = {{F::ComboCost, 5}},
                                     .Rows = kDiveLightRows,
                                     .End = LandingFallback(10000, actStand)};

// The Startup of 22 is counted from the small takeoff hit on frame 21, not from the dive hit on
// frame 37. The Fixed hook raises gravity throughout, and Every adds GuardedDamageBonus 1100.
constexpr ActionDef kThessaDiveHeavy{.Name = "leap and diving kick, heavy",
                                     .AttackLevel = 1,
                                     .LandingAction = actLand,
                                     .ReportFrameData = true,
                                     .Startup = 22,
                                     .Total = 46,
                                     .Every = {{F::GuardedDamageBonus, 1100}},
                                     .Fixed = KIT_HOOK(HeavyLeapGravity),
                                     .Rows = kDiveHeavyRows,
                                     .End = LandingFallback(10000, actStand)};

// Entered from a jump, the hover dive lands long; entered straight off the ground, short.
constexpr ActionDef kThessaAirDiveLight{.Name = "air hover and dive kick, light",
                                        .Posture = psAir,
                                        .AttackLevel = 1,
                                        .LandingAction = thsAirSpecialLanding,
                                        .LandingAfterHop = actLandLong,
                                        .ReportFrameData = true,
                                        .Startup = 8,
                                        .Total = 14,
                                        .Base = GH(kSpecials),
                                        .Rows = kAirDiveLightRows,
                                        .End = LandingFallback(1000, actAirForward)};

// The Startup values of 8 and 11 are one past the drop frames, 7 and 10. Both air dives take Base
// GH(kSpecials), share thsAirSpecialLanding, and have the same End.
constexpr ActionDef kThessaAirDiveHeavy{.Name = "air hover and dive kick, heavy",
                                        .Posture = psAir,
                                        .AttackLevel = 1,
                                        .LandingAction = thsAirSpecialLanding,
                                        .LandingAfterHop = actLandLong,
                                        .ReportFrameData = true,
                                        .Startup = 11,
                                        .Total = 17,
                                        .Base = GH(kSpecials),
                                        .Rows = kAirDiveHeavyRows,
                                        .End = LandingFallback(1000, actAirForward)};

// This and the detonating shot are the only defs here with AttackLevel 0 and no Every. GoesTo(34)
// matches Total 34, one past the last row's end at frame 33.
constexpr ActionDef kThessaShotReturning{.Name = "returning shot",
                                         .Posture = psStand,
                                         .AttackLevel = 0,
                                         .ReportFrameData = true,
                                         .Startup = 13,
                                         .Total = 34,
                                         .Rows = kShotReturningRows,
                                         .End = GoesTo(34, actStand)};

// GoesTo(37) and Total 37 are one past the final band's end, frame 36. The Startup of 17 is one
// past the spawn frame, 16.
constexpr ActionDef kThessaShotDetonating{.Name = "detonating shot",
                                          .Posture = psStand,
                                          .AttackLevel = 0,
                                          .ReportFrameData = true,
                                          .Startup = 17,
                                          .Total = 37,
                                          .Rows = kShotDetonatingRows,
                                          .End = GoesTo(37, actStand)};

// GuardDamagePercent 200 is applied on each frame. The heavy lunge raises it to 300 and is
// otherwise shaped the same.
constexpr ActionDef kThessaLungeLight{.Name = "lunging strike, light",
                                      .Posture = psStand,
                                      .AttackLevel = 1,
                                      .ReportFrameData = true,
                                      .Startup = 11,
                                      .Total = 31,
                                      .Every = {{F::GuardDamagePercent, 200}},
                                      .Base = GH(kSpecials),
                                      .Rows = kLungeLightRows,
                                      .End = GoesTo(31, actStand)};

constexpr ActionDef kThessaLungeHeavy{.Name = "lunging strike, heavy",
                                      .Posture = psStand,
                                      .AttackLevel = 1,
                                      .ReportFrameData = true,
                                      .Startup = 13,
                                      .Total = 34,
                                      .Every = {{F::GuardDamagePercent, 300}},
                                      .Base = GH(kSpecials),
                                      .Rows = kLungeHeavyRows,
                                      .End = GoesTo(34, actStand)};

// This def has no Base. Cancels come only from the rows, which open kDashOpen. GuardDamagePercent
// 160 applies on each frame.
constexpr ActionDef kThessaDashStrike{.Name = "dashing strike",
                                      .Posture = psStand,
                                      .AttackLevel = 1,
                                      .ReportFrameData = true,
                                      .Startup = 5,
                                      .Total = 22,
                                      .Every = {{F::GuardDamagePercent, 160}},
                                      .Rows = kDashStrikeRows,
                                      .End = GoesTo(22, actStand)};

// The def's Posture is psAir, but frames 0 to 2 set psStand, and only frame 3 locks the air
// posture. Every makes it unguardable crouching on each frame. It shares thsDashAttackLanding with
// the dash kick.
constexpr ActionDef kThessaDashSlam{.Name = "leaping slam",
                                    .Posture = psAir,
                                    .AttackLevel = 1,
                                    .LandingAction = thsDashAttackLanding,
                                    .ReportFrameData = true,
                                    .Startup = 16,
                                    .Total = 28,
                                    .Every = {{F::UnguardableCrouch, 1}},
                                    .Rows = kDashSlamRows,
                                    .End = LandingFallback(100, actAirForward)};

// Unlike the slam, this def gives no Posture. ComboCost 16 is charged on each frame.
constexpr ActionDef kThessaDashKick{.Name = "leaping blow-away kick",
                                    .AttackLevel = 1,
                                    .LandingAction = thsDashAttackLanding,
                                    .ReportFrameData = true,
                                    .Startup = 16,
                                    .Total = 32,
                                    .Every = {{F::ComboCost, 16}},
                                    .Rows = kDashKickRows,
                                    .End = LandingFallback(1000, actAirForward)};

// ActionOnHit and ActionOnGuard both point to thsGrabFollowUp, so any contact on frame 4 leads
// into the follow-up. Only a whiff plays the recovery rows and reaches GoesTo(32).
constexpr ActionDef kThessaLowGrab{
    .Name = "low lunge grab",
    .Posture = psCrouch,
    .AttackLevel = 1,
    .ReportFrameData = true,
    .Startup = 5,
    .Total = 32,
    .Every = {{F::ActionOnHit, thsGrabFollowUp}, {F::ActionOnGuard, thsGrabFollowUp}},
    .Rows = kLowGrabRows,
    .End = GoesTo(32, actStand)};

// AttackOff is first written by the strike: until then it stays as the grab's contact left it.
constexpr ActionDef kThessaGrabFollowUp{.Name = "grab follow-up",
                                        .Posture = psCrouch,
                                        .AttackLevel = 1,
                                        .ReportFrameData = true,
                                        .Startup = 5,
                                        .Total = 57,
                                        .Every = {{F::PushOff, 1}, {F::ComboCost, -8}},
                                        .Fixed = KIT_HOOK(GrabHold),
                                        .Rows = kGrabFollowUpRows,
                                        .End = GoesTo(57, actStand)};
