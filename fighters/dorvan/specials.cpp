// Dorvan's special moves: the shots from the ground and the air, the hop attacks, the dash strikes, the
// air dives with their rebound and landing, and the command attack. Each is a table of frame bands; hooks
// do what a constant write cannot: paying the gauge, the attack written on every frame without switching
// it on, the growing fall, the step that stops at the opponent and the dive's guard height.
#include "fighters/dorvan/specials.h"

#include <array>
#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace dorvan_moves;

// Pays cost for the slot, then starts the super flash. PayEx below calls it with kDorvanExCost on
// the rows that also set SuperFlashLevel 1.
void dorvan_moves::PayAndFlash(int32_t slot, int32_t cost) {
    PayGauge(slot, cost);
    StartSuperFlash(slot);
}

namespace {

// Nothing open.
constexpr Cancels C0 = kClosed;
// The wind-up rows: gauge moves and supers may cut in.
constexpr Cancels C1 = N(Groups(cgEx, cgMaxSuper));
// After a guarded or landed hit: the same three.
constexpr Cancels C2 = GH(Groups(cgEx, cgMaxSuper));
// The command attack's wind-up and the dive landing's tail: specials as well.
constexpr Cancels C3 = N(Groups(cgSpecial, cgMaxSuper));
// The rebound: supers may follow.
constexpr Cancels C4 = N(Group(cgSuper));

// Ids passed in the rows' Sound fields; they are entries 1 and 2 of the sound table in setup.
constexpr int32_t kClip1 = 1;
constexpr int32_t kClip2 = 2;

// A gauge version's cost and its flash, on the row that also sets SuperFlashLevel 1.
void PayEx(int32_t slot) { PayAndFlash(slot, kDorvanExCost); }
// Used by the gauge shots, the gauge hop and the gauge dash strike, each time on a single row, so
// the cost is paid once per move.
constexpr Hook kPayEx = KIT_HOOK(PayEx);

// Hanging in mid-air: the row's motion and its gravity switch.
constexpr FieldSet kHoverMotion[] = {{F::VelocityX, 0}, {F::VelocityY, 0}};

// ---- 1302-1304, 1321-1323: shots ---------------------------------------------------------------------

constexpr Attack ShotAttack(int32_t damage) { return Same(acHigh, hrHeavy, damage, 100); }
// Both use the same height and reaction. The air gauge shot's written attack deals 1600, against
// 400 for every other shot action.
constexpr Attack kShot = ShotAttack(400);
constexpr Attack kAirShotEx = ShotAttack(1600);
// Hooks for the Fixed field of the shot actions. They write the attack data for the slot without
// switching the attack on.
void ShotAttackData(int32_t slot) { WriteAttack(slot, kShot); }
void AirShotExAttackData(int32_t slot) { WriteAttack(slot, kAirShotEx); }

// First frames of the cells after the wind-up (cell 42 starts at 0): 43, the launch, the rest of 44, then
// 45-49, and the end.
struct ShotPace {
    // Eight frames in rising order, with End one past the last row. The launch row covers only
    // frame Starts[1] and the next row begins at Starts[2], so every pace here sets those two one
    // frame apart.
    int32_t Starts[8];
    int32_t End;
    bool Ex;   // the cost on cell 43's first frame, invulnerable up to the launch
    bool Air;  // hanging before the launch, a small hop at it
    bool TurnAtStart;
    // Shot is the kind spawned on the launch frame; Strike is the attack switched on there.
    SpawnRequest Shot;
    Attack Strike;
};

// A plain pace yields nine rows and an Ex pace ten, so 11 leaves one spare. Add does no bounds
// check, so Count must stay at or below this.
constexpr size_t kShotRowsMax = 11;
struct ShotRows {
    std::array<ActionRow, kShotRowsMax> Rows{};
    size_t Count = 0;

    // Appends in call order; MakeShotRows adds rows in frame order, so the table stays sorted by
    // frame.
    constexpr void Add(ActionRow row) { Rows[Count++] = row; }
};

// Extras of the rows before the launch: invulnerable (gauge versions) and hanging (in the air). Returns
// how many extras it wrote.
constexpr int32_t WindUp(ActionRow& row, const ShotPace& p) {
    // Writes from Extras[0] and into Motion[0] and Motion[1]. The returned count lets the caller
    // place one more extra after these, as the Ex flash row does.
    int32_t n = 0;
    if (p.Ex) row.Extras[n++] = {F::HurtOff, 1};
    if (p.Air) {
        row.Extras[n++] = {F::NoGravity, 1};
        row.Motion[0] = kHoverMotion[0];
        row.Motion[1] = kHoverMotion[1];
    }
    return n;
}

constexpr ShotRows MakeShotRows(const ShotPace& p) {
    const int32_t* s = p.Starts;
    ShotRows out;
    // Covers frames 0 to Starts[0] - 1 with the attack off and the C1 cancels open; for the light
    // pace that is frames 0 to 7 on cell 42.
    ActionRow start{.At = Frames(0, s[0] - 1), .Cell = 42, .Off = true, .Cancel = C1};
    WindUp(start, p);
    out.Add(start);
    int32_t from = s[0];
    // Gauge paces spend their first cell-43 frame on the payment row, so aiming starts one frame
    // later. The ground gauge pace pays at 16 and aims from 17 to 23.
    if (p.Ex) {
        ActionRow flash{.At = Frame(from), .Cell = 43, .Call = kPayEx};
        // The flash flag goes right after the wind-up extras: at index 1 on the ground (after
        // HurtOff) and at index 2 in the air (after HurtOff and NoGravity).
        flash.Extras[WindUp(flash, p)] = {F::SuperFlashLevel, 1};
        out.Add(flash);
        ++from;
    }
    // For the light pace this covers frames 8 to 14 on cell 43, with the attack still off.
    ActionRow aim{.At = Frames(from, s[1] - 1), .Cell = 43, .Off = true};
    WindUp(aim, p);
    out.Add(aim);
    // A single frame, Starts[1], that switches on Strike, spawns the shot kind and plays the
    // swing.
    ActionRow launch{.At = Frame(s[1]), .Cell = 44, .On = p.Strike, .Spawn = p.Shot, .Sound = fsSwing3};
    // Gauge shots stay invulnerable on the launch frame as well; none of the rows after it sets
    // HurtOff.
    if (p.Ex) launch.Extras[0] = {F::HurtOff, 1};
    // In the air the launch frame locks the air posture and sets VelocityY to 240, after the hover
    // rows had held both velocities at 0.
    if (p.Air) {
        launch.Motion[0] = {F::Posture, psAirLocked};
        launch.Motion[1] = {F::VelocityY, 240};
    }
    out.Add(launch);
    out.Add(ActionRow{.At = Frames(s[2], s[3] - 1), .Cell = 44});
    // The attack stays on through the rest of cell 44 and goes off when cell 45 starts.
    out.Add(ActionRow{.At = Frames(s[3], s[4] - 1), .Cell = 45, .Off = true});
    // Cells 46 to 49 follow, each ending one frame before the next start and the last one before
    // End. For the light pace that gives 23-26, 27-30, 31-35 and 36-41, with End at 42.
    for (int32_t i = 4; i < 8; ++i) {
        out.Add(ActionRow{.At = Frames(s[i], (i + 1 < 8 ? s[i + 1] : p.End) - 1), .Cell = 42 + i});
    }
    return out;
}

// Light ground shot: launches at 15 and spawns kind 1. The heavy pace launches at 20 with kind 3
// and the gauge pace at 24 with kind 5.
constexpr ShotPace kShotLKPace{{8, 15, 16, 19, 23, 27, 31, 36}, 42, false, false, false, {1, 4000, 0}, kShot};
constexpr ShotPace kShotHKPace{
    {12, 20, 21, 24, 28, 32, 36, 40}, 45, false, false, false, {3, 4800, 0}, kShot};
constexpr ShotPace kShotExPace{{16, 24, 25, 28, 32, 36, 40, 44}, 48, true, false, false, {5, 4800, 0}, kShot};
// The air paces spawn the air kinds 7, 9 and 11. The air gauge pace launches at 16, eight frames
// before the ground gauge pace, turns at its start and uses the heavier kAirShotEx strike.
constexpr ShotPace kAirShotLKPace{
    {8, 15, 16, 19, 23, 27, 31, 36}, 42, false, true, false, {7, 4000, 0}, kShot};
constexpr ShotPace kAirShotHKPace{
    {12, 20, 21, 24, 28, 32, 36, 40}, 45, false, true, false, {9, 4800, 0}, kShot};
constexpr ShotPace kAirShotExPace{
    {8, 16, 17, 20, 24, 28, 32, 36}, 40, true, true, true, {11, 4800, 0}, kAirShotEx};

// Built at compile time. Each holds its own fixed-size array and the count that RowsOf turns into
// a span.
constexpr ShotRows kShotLKRows = MakeShotRows(kShotLKPace);
constexpr ShotRows kShotHKRows = MakeShotRows(kShotHKPace);
constexpr ShotRows kShotExRows = MakeShotRows(kShotExPace);
constexpr ShotRows kAirShotLKRows = MakeShotRows(kAirShotLKPace);
constexpr ShotRows kAirShotHKRows = MakeShotRows(kAirShotHKPace);
constexpr ShotRows kAirShotExRows = MakeShotRows(kAirShotExPace);

// Exposes only the first Count rows; the default-built rest of the array is never seen.
constexpr std::span<const ActionRow> RowsOf(const ShotRows& r) { return {r.Rows.data(), r.Count}; }

// ---- 1325-1327: hop attacks --------------------------------------------------------------------------

constexpr Attack kHopLK{
    acHigh, {hrHeavyLong, hrHeavyLong, hrSlam, hrHeavyLong, hrHeavyLong, hrSlam}, 5000, 80};
// The light hop's landing strike deals 6000, against the 5000 of the attack its hook writes.
constexpr Attack kHopLKLanding{
    acHigh, {hrHeavyLong, hrHeavyLong, hrSlam, hrHeavyLong, hrHeavyLong, hrSlam}, 6000, 80};
constexpr Attack kHopHK{acHigh, {hrSlam, hrHeavyLong, hrSlam, hrSlam, hrHeavyLong, hrSlam}, 9000, 80};
constexpr Attack kHopEx{
    acHigh, {hrHeavyLong, hrHeavyLong, hrSlam, hrHeavyLong, hrHeavyLong, hrSlam}, 13500, 80};
// The first strike of the light and heavy hops; the gauge hop's first strike uses the 2000
// version.
constexpr Attack kHopStrike = Same(acHigh, hrKnockdown, 3000, 80);
constexpr Attack kHopExStrike = Same(acHigh, hrKnockdown, 2000, 80);

void HopLKData(int32_t slot) { WriteAttack(slot, kHopLK); }
// The heavy and the gauge hops fall harder on every frame they run.
void HopHKData(int32_t slot) {
    WriteAttack(slot, kHopHK);
    // FallAccel grows by 1 on each frame the hook runs, and by 2 for the gauge hop, so the fall
    // gets steeper the longer the hop lasts.
    FighterRecords[slot].FallAccel += 1.0;
}
void HopExData(int32_t slot) {
    WriteAttack(slot, kHopEx);
    FighterRecords[slot].FallAccel += 2.0;
}
// The first strike's codes stay written for its frames after the one that switches it on.
void HopStrikeData(int32_t slot) { WriteAttack(slot, kHopStrike); }
void HopExStrikeData(int32_t slot) { WriteAttack(slot, kHopExStrike); }

// Kind 25, the hop dust, spawned on the landing-strike frame.
constexpr SpawnRequest kHopDust{25, 800, 200};

// Rows of the light and heavy hops; they differ in the jump and the push of the falling strike.
constexpr std::array<ActionRow, 11> HopRows(int32_t impulseX, int32_t velocityY, const Attack& landing,
                                            int32_t push) {
    // Frames 0 to 7 hover with the attack off, frame 8 jumps with impulseX and velocityY, and
    // frame 14 switches on the first strike. Frames 18 to 21 are off, and frame 26 switches on the
    // landing attack with dust. The last row runs from 30 with no end frame.
    return {
        ActionRow{.At = Frames(0, 3),
                  .Cell = 132,
                  .Off = true,
                  .Extras = {{F::NoGravity, 1}},
                  .Motion = {kHoverMotion[0], kHoverMotion[1]},
                  .Cancel = C1},
        ActionRow{.At = Frames(4, 7),
                  .Cell = 133,
                  .Extras = {{F::NoGravity, 1}},
                  .Motion = {kHoverMotion[0], kHoverMotion[1]}},
        ActionRow{.At = Frame(8),
                  .Cell = 134,
                  .Motion = {{F::ImpulseX, impulseX}, {F::VelocityY, velocityY}, {F::Posture, psAirLocked}}},
        ActionRow{.At = Frames(9, 13), .Cell = 134},
        ActionRow{.At = Frame(14), .Cell = 135, .On = kHopStrike, .Sound = kClip1},
        ActionRow{.At = Frames(15, 17), .Cell = 135, .Call = KIT_HOOK(HopStrikeData)},
        ActionRow{.At = Frames(18, 21), .Cell = 136, .Off = true},
        ActionRow{.At = Frames(22, 25), .Cell = 137},
        ActionRow{.At = Frame(26),
                  .Cell = 138,
                  .On = landing,
                  .Extras = {{F::UnguardableCrouch, 1}, {F::PushStrength, push}},
                  .Spawn = kHopDust,
                  .Sound = kClip2},
        ActionRow{.At = Frames(27, 29),
                  .Cell = 138,
                  .Extras = {{F::UnguardableCrouch, 1}, {F::PushStrength, push}}},
        ActionRow{.At = FramesFrom(30),
                  .Cell = 139,
                  .Extras = {{F::UnguardableCrouch, 1}, {F::PushStrength, push}}},
    };
}
// Light hop: a longer (300) and lower (480) jump with push 3. Heavy hop: a short (144) and high
// (880) jump with push 1, whose landing uses kHopHK itself.
constexpr auto kHopLKRows = HopRows(300, 480, kHopLKLanding, 3);
constexpr auto kHopHKRows = HopRows(144, 880, kHopHK, 1);

// Written out rather than built by HopRows. It is invulnerable from 4 to 15, pays at 8 where it
// jumps, strikes at 12 and lands its kHopEx strike at 24, two frames before the other hops land
// theirs. Its landing rows set no PushStrength.
constexpr ActionRow kHopExRows[] = {
    {.At = Frames(0, 3),
     .Cell = 132,
     .Off = true,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {kHoverMotion[0], kHoverMotion[1]},
     .Cancel = C1},
    {.At = Frames(4, 7),
     .Cell = 133,
     .Extras = {{F::HurtOff, 1}, {F::NoGravity, 1}},
     .Motion = {kHoverMotion[0], kHoverMotion[1]}},
    {.At = Frame(8),
     .Cell = 134,
     .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 1}},
     .Motion = {{F::ImpulseX, 320}, {F::VelocityY, 530}, {F::Posture, psAirLocked}},
     .Call = kPayEx},
    {.At = Frames(9, 11), .Cell = 134, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(12), .Cell = 135, .On = kHopExStrike, .Extras = {{F::HurtOff, 1}}, .Sound = kClip1},
    {.At = Frames(13, 15), .Cell = 135, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(HopExStrikeData)},
    {.At = Frames(16, 19), .Cell = 136, .Off = true},
    {.At = Frames(20, 23), .Cell = 137},
    {.At = Frame(24),
     .Cell = 138,
     .On = kHopEx,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Spawn = kHopDust,
     .Sound = kClip2},
    {.At = Frames(25, 27), .Cell = 138, .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = FramesFrom(28), .Cell = 139, .Extras = {{F::UnguardableCrouch, 1}}},
};

// ---- 1312-1314: dash strikes -------------------------------------------------------------------------

// StepX := a, or the distance to the opponent itself when that is below b (even above a: the step may
// carry him past the opponent).
template <int32_t A, int32_t B>
void StepToOpponent(int32_t slot) {
    // Example with kStepFar (4800, 4000): d = 3000 gives StepX 3000 and d = 4500 gives 4800.
    // kStepLaunch has A equal to B, so its step is never more than 5600.
    const int32_t d = AbsDx(slot);
    FighterRecords[slot].StepX = d < B ? d : A;
}
// The name strings spell out each hook's template arguments.
constexpr Hook kStepFar{StepToOpponent<4800, 4000>, "StepToOpponent(4800, 4000)"};
constexpr Hook kStepNear{StepToOpponent<3200, 4800>, "StepToOpponent(3200, 4800)"};
constexpr Hook kStepLaunch{StepToOpponent<5600, 5600>, "StepToOpponent(5600, 5600)"};

// The same reaction at every height; only damage and strength vary.
constexpr Attack Knockdown(int32_t damage, int32_t strength) {
    return Same(acHigh, hrKnockdown, damage, strength);
}

// Two strikes, at frame 8 (5000) and frame 14 (7500), with an 800 step on frames 12 and 14 and
// invulnerability through frame 8. The action hands over to standing at 38, the frame after the
// last row.
constexpr ActionRow kDashStrikeLPRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C1},
    {.At = Frames(4, 7), .Cell = 58, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(8),
     .Cell = 59,
     .On = Knockdown(5000, 60),
     .Extras = {{F::PushStrength, 3}, {F::HurtOff, 1}, {F::UnguardableAir, 1}, {F::ThrowProtection, 2}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 60, .Extras = {{F::PushStrength, 3}}},
    {.At = Frame(12), .Cell = 223, .Motion = {{F::StepX, 800}}},
    {.At = Frame(13), .Cell = 223, .Off = true, .Extras = {{F::PushStrength, 1}}},
    {.At = Frame(14),
     .Cell = 61,
     .On = Knockdown(7500, 60),
     .Extras = {{F::NoClash, 1}, {F::ThrowProtection, 2}},
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(15, 17), .Cell = 61},
    {.At = Frames(18, 21), .Cell = 62, .Off = true},
    {.At = Frames(22, 25), .Cell = 63},
    {.At = Frames(26, 29), .Cell = 64},
    {.At = Frames(30, 33), .Cell = 65},
    {.At = Frames(34, 37), .Cell = 66},
};

// The closing leap's cells: 110, 111, 112 three frames each.
constexpr int32_t kLeapCells[] = {110, 111, 112};

// Four strikes, at 12, 18, 41 and 43. Frame 41 calls kStepFar to close on the opponent, and frame
// 43 sends him upward with the air posture locked. From 65 the leap cells loop, and the action
// ends at 75 in the forward air state.
constexpr ActionRow kDashStrikeHPRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C1},
    {.At = Frames(4, 11), .Cell = 58, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(12),
     .Cell = 59,
     .On = Knockdown(6000, 75),
     .Extras = {{F::PushStrength, 2}, {F::HurtOff, 1}, {F::UnguardableAir, 1}, {F::ThrowProtection, -2}},
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(13, 15), .Cell = 60, .Extras = {{F::PushStrength, 2}}},
    {.At = Frame(16), .Cell = 223, .Motion = {{F::StepX, 800}}},
    {.At = Frame(17), .Cell = 223, .Off = true, .Extras = {{F::PushStrength, 1}}},
    {.At = Frame(18),
     .Cell = 61,
     .On = Knockdown(6000, 60),
     .Extras = {{F::HurtOff, 1}, {F::NoClash, 1}, {F::ThrowProtection, 2}},
     .Motion = {{F::StepX, 1600}},
     .Sound = fsSwing3},
    {.At = Frames(19, 21), .Cell = 61},
    {.At = Frames(22, 24), .Cell = 62, .Off = true},
    {.At = Frames(25, 28), .Cell = 63},
    {.At = Frames(29, 32), .Cell = 64},
    {.At = Frames(33, 36), .Cell = 65},
    {.At = Frames(37, 40), .Cell = 66},
    {.At = Frame(41),
     .Cell = 224,
     .On = Knockdown(4000, 100),
     .Extras = {{F::HurtOff, 1}, {F::PushStrength, 0}, HitStop(12), {F::UnguardableAir, 1}},
     .Sound = fsSwing3,
     .Call = kStepFar},
    {.At = Frame(42), .Cell = 224, .Extras = {{F::UnguardableAir, 1}, {F::HurtOff, 1}}},
    {.At = Frame(43),
     .Cell = 106,
     .On = Knockdown(4000, 100),
     .Extras = {{F::HurtOff, 1}, {F::UnguardableAir, 1}, {F::PushStrength, 0}, HitStop(24)},
     .Motion = {{F::VelocityY, 800}, {F::Posture, psAirLocked}}},
    {.At = Frames(44, 52), .Cell = 106},
    {.At = Frames(53, 56), .Cell = 107, .Off = true},
    {.At = Frames(57, 60), .Cell = 108},
    {.At = Frames(61, 64), .Cell = 109},
    {.At = Frames(65, 73), .CellLoop = kLeapCells, .LoopFrames = 3},
    // He goes on in the air facing the other way.
    {.At = Frame(74), .CellLoop = kLeapCells, .LoopFrames = 3, .Extras = {{F::TurnRequest, 2}}},
};

// Pays at frame 3 and strikes at 8 (11000), at 12 with kStepNear, and at 30. At frame 30,
// kStepLaunch and a VelocityY of 850 carry him up with a launching attack. The last row ends at 59
// and the action at 60.
constexpr ActionRow kDashStrikeExRows[] = {
    {.At = Frames(0, 2), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C1},
    {.At = Frame(3), .Cell = 58, .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 1}}, .Call = kPayEx},
    {.At = Frames(4, 7), .Cell = 58, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(8),
     .Cell = 59,
     .On = Knockdown(11000, 75),
     .Extras = {{F::PushStrength, 2},
                {F::HurtOff, 1},
                {F::ThrowProtection, -2},
                HitStop(24),
                {F::UnguardableAir, 1}},
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 60, .Extras = {{F::UnguardableAir, 1}, {F::PushStrength, 2}, HitStop(24)}},
    {.At = Frame(12),
     .Cell = 61,
     .On = Knockdown(2500, 60),
     .Extras = {{F::ThrowProtection, 2}},
     .Sound = fsSwing3,
     .Call = kStepNear},
    {.At = Frames(13, 14), .Cell = 61, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(15, 17), .Cell = 62, .Off = true},
    {.At = Frames(18, 20), .Cell = 63},
    {.At = Frames(21, 23), .Cell = 64},
    {.At = Frames(24, 26), .Cell = 65},
    {.At = Frames(27, 29), .Cell = 66},
    {.At = Frame(30),
     .Cell = 106,
     .On = Same(acHigh, hrLaunch, 4500, 100),
     .Extras =
         {{F::HurtOff, 1}, {F::PushStrength, 0}, HitStop(24), {F::ComboCost, 16}, {F::UnguardableAir, 1}},
     .Motion = {{F::VelocityY, 850}, {F::Posture, psAirLocked}},
     .Sound = fsSwing3,
     .Call = kStepLaunch},
    {.At = Frames(31, 39), .Cell = 106, .Extras = {{F::ComboCost, 16}, {F::UnguardableAir, 1}}},
    {.At = Frames(40, 43), .Cell = 107, .Off = true},
    {.At = Frames(44, 47), .Cell = 108},
    {.At = Frames(48, 51), .Cell = 109},
    {.At = Frames(52, 59), .CellLoop = kLeapCells, .LoopFrames = 3},
};

// ---- 1344-1347: air dives, the rebound and the landing -----------------------------------------------

constexpr Attack kDiveLK = Same(acHigh, hrKnockdown, 5000, 70);
// The heavy dive has more damage and strength than the light one.
constexpr Attack kDiveHK = Same(acHigh, hrKnockdown, 8900, 75);

// Floor line in hundredths of a pixel; a guard taken higher above it than the dive's height rebounds.
constexpr int32_t kDiveFloor = 20400;
template <int32_t Height>
void DiveGuardRebound(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Example: with Height 8000 and Y 10000, 20400 - 10000 = 10400 is above 8000, so a guard sets
    // ActionOnGuard to 1346, the rebound. At Y 14000 the gap is 6400 and it stays 0. The
    // subtraction is done in 64 bits.
    r.ActionOnGuard = static_cast<int64_t>(kDiveFloor) - r.Y > Height ? 1346 : 0;
}
// Runs on every frame as the dive's Fixed hook, so the rebound choice follows his height as he
// falls. The light dive allows 8000, the heavy one 16000.
void DiveLKData(int32_t slot) {
    WriteAttack(slot, kDiveLK);
    DiveGuardRebound<8000>(slot);
}
void DiveHKData(int32_t slot) {
    WriteAttack(slot, kDiveHK);
    DiveGuardRebound<16000>(slot);
}

// Cell runs for the wind-up and the fall; the rows loop them at 2 frames per cell.
constexpr int32_t kDiveStartCells[] = {110, 111, 112};
constexpr int32_t kDiveCells[] = {188, 189};
// Kind 26, the dive dust, spawned on the strike frame.
constexpr SpawnRequest kDiveTrail{26, 4000, 5600};

// Light dive: hovers on frames 4 and 5 and strikes at 6. From then on it moves 250 forward and
// -440 vertically every frame and turns at 7. The last row stretches to frame 1000, leaving the
// landing into 1347 to end it.
constexpr ActionRow kDiveLKRows[] = {
    {.At = Frames(0, 3), .CellLoop = kDiveStartCells, .LoopFrames = 2, .Off = true, .Cancel = C1},
    {.At = Frames(4, 5),
     .CellLoop = kDiveStartCells,
     .LoopFrames = 2,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {kHoverMotion[0], kHoverMotion[1]}},
    {.At = Frame(6),
     .Cell = 187,
     .On = kDiveLK,
     .Motion = {{F::StepX, 250}, {F::VelocityY, -440}},
     .Spawn = kDiveTrail,
     .Sound = kClip1},
    {.At = Frame(7),
     .Cell = 187,
     .Extras = {{F::TurnRequest, 1}},
     .Motion = {{F::StepX, 250}, {F::VelocityY, -440}}},
    {.At = Frame(8), .Cell = 187, .Motion = {{F::StepX, 250}, {F::VelocityY, -440}}},
    {.At = Frames(9, 1000),
     .CellLoop = kDiveCells,
     .LoopFrames = 2,
     .Motion = {{F::StepX, 250}, {F::VelocityY, -440}}},
};

// The heavy dive hovers longer, up to frame 11 where it turns. It strikes at 12 and falls twice as
// fast, 500 and -880 per frame.
constexpr ActionRow kDiveHKRows[] = {
    {.At = Frames(0, 3),
     .CellLoop = kDiveStartCells,
     .LoopFrames = 2,
     .Off = true,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {kHoverMotion[0], kHoverMotion[1]},
     .Cancel = C1},
    {.At = Frames(4, 10),
     .CellLoop = kDiveStartCells,
     .LoopFrames = 2,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {kHoverMotion[0], kHoverMotion[1]}},
    {.At = Frame(11),
     .CellLoop = kDiveStartCells,
     .LoopFrames = 2,
     .Extras = {{F::NoGravity, 1}, {F::TurnRequest, 1}},
     .Motion = {kHoverMotion[0], kHoverMotion[1]}},
    {.At = Frame(12),
     .Cell = 187,
     .On = kDiveHK,
     .Motion = {{F::StepX, 500}, {F::VelocityY, -880}},
     .Spawn = kDiveTrail,
     .Sound = kClip1},
    {.At = Frames(13, 14), .Cell = 187, .Motion = {{F::StepX, 500}, {F::VelocityY, -880}}},
    {.At = Frames(15, 1000),
     .CellLoop = kDiveCells,
     .LoopFrames = 2,
     .Motion = {{F::StepX, 500}, {F::VelocityY, -880}}},
};

// The rebound's rows come from DorvanHopBackRows with these numbers and C4, so supers can follow
// the rebound.
constexpr auto kReboundRows = DorvanHopBackRows(-220, 560, C4);

// The first four frames keep the cancel bytes the dive left.
constexpr ActionRow kDiveLandingRows[] = {
    {.At = Frame(0), .Cell = 113, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(1, 3), .Cell = 113},
    {.At = Frame(4), .Cell = 113, .Cancel = C1},
    {.At = Frame(5), .Cell = 113, .Cancel = C3},
    {.At = Frame(6), .Cell = 113, .Extras = {{F::TurnRequest, 1}}, .Cancel = C3},
    {.At = Frames(7, 11), .Cancel = C3},
};

// ---- 1348: command attack ----------------------------------------------------------------------------

constexpr ActionRow kCommandAttackRows[] = {
    {.At = Frames(0, 3), .Cell = 202, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C3},
    {.At = Frames(4, 7), .Cell = 203},
    {.At = Frame(8),
     .Cell = 204,
     .On = Attack{acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrHeavyLong, hrHeavyLong, hrBlowAway}, 12200, 25},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 204},
    {.At = Frames(12, 17), .Cell = 205},
    {.At = Frames(18, 21), .Cell = 206, .Off = true},
    {.At = Frames(22, 25), .Cell = 207},
};

// Every-frame values of the shots: level, guard damage, push, and for the gauge versions the afterimages.
constexpr ActionDef Shot(const char* name, const ShotRows& rows, const ShotPace& pace, int32_t level,
                         int32_t guardPercent, Hook data, int32_t endTo) {
    // Air paces keep the posture they start with. Only gauge paces add afterimages, and only the
    // air gauge pace requests a turn at its start; in every other case those slots hold F::None.
    return ActionDef{.Name = name,
                     .Posture = pace.Air ? kKeep : psStand,
                     .AttackLevel = level,
                     .Every = {{F::PushStrength, 3},
                               {F::GuardDamagePercent, guardPercent},
                               {pace.Ex ? F::Afterimages : F::None, 1}},
                     .Start = {{pace.TurnAtStart ? F::TurnRequest : F::None, 1}},
                     .Fixed = data,
                     .Base = C0,
                     .Rows = RowsOf(rows),
                     .End = GoesTo(pace.End, endTo)};
}

// Shared by every shot action except the air gauge shot.
constexpr Hook kShotData = KIT_HOOK(ShotAttackData);

// The hop attacks end on landing; the counter alone would take them on in the air for ever.
constexpr ActionDef Hop(const char* name, int32_t level, int32_t push, int32_t guardPercent, Hook data,
                        std::span<const ActionRow> rows) {
    // The hops hit lying and knocked-down opponents. The base cancels C2 open gauge moves and
    // supers after a hit or guard.
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .Every = {{F::HitsLying, 1},
                               {F::HitsKnockedDown, 1},
                               {F::PushStrength, push},
                               {F::GuardDamagePercent, guardPercent}},
                     .Fixed = data,
                     .Base = C2,
                     .Rows = rows,
                     .End = GoesTo(10000, actAirForward)};
}

// The gauge version leaves afterimages.
constexpr ActionDef DashStrike(const char* name, int32_t level, std::span<const ActionRow> rows,
                               EndRule end) {
    // Every dash strike hits knocked-down opponents and cannot clash. Level 2, the gauge one, adds
    // afterimages.
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .Every = {{F::HitsKnockedDown, 1},
                               {F::NoClash, 1},
                               {F::ComboCost, 1},
                               {F::PushStrength, 1},
                               {level > 1 ? F::Afterimages : F::None, 1}},
                     .Base = C2,
                     .Rows = rows,
                     .End = end};
}

// The dives land into 1347; like the hops, only the landing ends them.
constexpr ActionDef Dive(const char* name, int32_t guardPercent, Hook data, std::span<const ActionRow> rows) {
    // The dives also hit lying opponents and carry a ComboCost of -8. Landing leads to 1347, and
    // the end rule's 10000 frames lies far beyond the last row's frame 1000.
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .LandingAction = 1347,
                     .Every = {{F::HitsLying, 1},
                               {F::HitsKnockedDown, 1},
                               {F::PushStrength, 1},
                               {F::ComboCost, -8},
                               {F::GuardDamagePercent, guardPercent}},
                     .Fixed = data,
                     .Base = C2,
                     .Rows = rows,
                     .End = GoesTo(10000, actAirForward)};
}

}  // namespace

// At each pace's End, the shot actions return to standing on the ground and to the neutral air
// state in the air.
const ActionDef kDorvanShotLK = Shot("shot, light", kShotLKRows, kShotLKPace, 1, 150, kShotData, actStand);
const ActionDef kDorvanShotHK = Shot("shot, heavy", kShotHKRows, kShotHKPace, 1, 180, kShotData, actStand);
const ActionDef kDorvanShotEx = Shot("shot, gauge", kShotExRows, kShotExPace, 2, 200, kShotData, actStand);
const ActionDef kDorvanAirShotLK =
    Shot("air shot, light", kAirShotLKRows, kAirShotLKPace, 1, 150, kShotData, actAirNeutral);
const ActionDef kDorvanAirShotHK =
    Shot("air shot, heavy", kAirShotHKRows, kAirShotHKPace, 1, 180, kShotData, actAirNeutral);
// Uses the air gauge hook, so its written attack is the 1600 one.
const ActionDef kDorvanAirShotEx = Shot("air shot, gauge", kAirShotExRows, kAirShotExPace, 2, 200,
                                        KIT_HOOK(AirShotExAttackData), actAirNeutral);

// The light and heavy hops push 2 and the gauge hop 1; guard damage percent rises 180, 200, 380.
const ActionDef kDorvanHopLK = Hop("hop attack, light", 1, 2, 180, KIT_HOOK(HopLKData), kHopLKRows);
const ActionDef kDorvanHopHK = Hop("hop attack, heavy", 1, 2, 200, KIT_HOOK(HopHKData), kHopHKRows);
const ActionDef kDorvanHopEx = Hop("hop attack, gauge", 2, 1, 380, KIT_HOOK(HopExData), kHopExRows);

// The light dash strike ends on the ground at 38. The heavy and gauge ones end in the forward air
// state, as both finish with a leap.
const ActionDef kDorvanDashStrikeLP =
    DashStrike("dash strike, light", 1, kDashStrikeLPRows, GoesTo(38, actStand));
const ActionDef kDorvanDashStrikeHP =
    DashStrike("dash strike, heavy", 1, kDashStrikeHPRows, GoesTo(75, actAirForward));
const ActionDef kDorvanDashStrikeEx =
    DashStrike("dash strike, gauge", 2, kDashStrikeExRows, GoesTo(60, actAirForward));

// Guard damage percent is 140 for the light dive and 250 for the heavy one.
const ActionDef kDorvanDiveLK = Dive("air dive, light", 140, KIT_HOOK(DiveLKData), kDiveLKRows);
const ActionDef kDorvanDiveHK = Dive("air dive, heavy", 250, KIT_HOOK(DiveHKData), kDiveHKRows);
// Reached through ActionOnGuard 1346; it ends at 48 in the back air state.
const ActionDef kDorvanDiveRebound{.Name = "dive rebound",
                                   .AttackLevel = 1,
                                   .Base = C0,
                                   .Rows = kReboundRows,
                                   .End = GoesToFrame0(48, actAirBack)};
// CancelChoice{} sets no base cancels, which leaves the dive's cancels in place for the first
// frames. The attack is switched off every frame, and the action goes to standing at 12.
const ActionDef kDorvanDiveLanding{.Name = "dive landing",
                                   .Posture = psStand,
                                   .AttackLevel = 1,
                                   .AttackOffEveryFrame = true,
                                   .Base = CancelChoice{},
                                   .Rows = kDiveLandingRows,
                                   .End = GoesTo(12, actStand)};
// Its wind-up rows open specials and the max super (C3), and C2 applies after a hit or guard. The
// attack is switched on for one frame at 8, and the action ends at 26, one past the last row.
const ActionDef kDorvanCommandAttack{.Name = "command attack",
                                     .Posture = psStand,
                                     .AttackLevel = 0,
                                     .Base = C2,
                                     .Rows = kCommandAttackRows,
                                     .End = GoesTo(26, actStand)};
