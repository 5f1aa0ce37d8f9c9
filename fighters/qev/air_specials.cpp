// Qev's air specials: four spinning attacks, the spiral flight and the dive for gauge with its landing
// bounce, and the tumble most of them end in. Hooks write the per-frame attack with its periodic
// re-arm, cut speeds, place him on the spiral and pay.
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/qev/moves.h"
#include "fighters/qev/normals.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"

using namespace kit;
using namespace qev_normals;
using namespace qev_moves;

namespace {

// Every air special marks his jump as a short one and stops attacks that meet it.
void Airborne(int32_t slot) { FighterRecords[slot].JumpKind = 1; }

// ---- 1337, 1338, 1345, 1346: spinning attacks -------------------------------------------------------

constexpr Attack kSpinHang = Same(acMid, hrHeavy, 2000, 33);
// The hop spin's attack does 1800 damage and is written each frame by HopSpinEvery.
constexpr Attack kSpinHop = Same(acHigh, hrMedium, 1800, 38);
// The dive spin hits hardest of the four spins, at 4400 damage.
constexpr Attack kSpinDive = Same(acHigh, hrMedium, 4400, 45);

// Each frame this marks him airborne, rewrites the whole attack with kSpinHang and re-arms with
// (3, 9). The sinking spin calls it, so it shares all three steps.
void HangSpinEvery(int32_t slot) {
    Airborne(slot);
    kit::WriteAttack(slot, kSpinHang);
    Rearm(slot, 3, 9);
}
// The sinking spin cuts its fall to a third on every frame.
void SinkSpinEvery(int32_t slot) {
    HangSpinEvery(slot);
    // This is integer division truncating toward zero, applied to whatever speed he has on entry:
    // 90 becomes 30, −5 becomes −1 and −2 becomes 0.
    FighterRecords[slot].VelocityY /= 3;
}
// Works like the hang spin but uses kSpinHop and re-arm values (3, 12), with no speed change.
void HopSpinEvery(int32_t slot) {
    Airborne(slot);
    kit::WriteAttack(slot, kSpinHop);
    Rearm(slot, 3, 12);
}
// Uses kSpinDive with re-arm (3, 15), the largest second value of the spins.
void DiveSpinEvery(int32_t slot) {
    Airborne(slot);
    kit::WriteAttack(slot, kSpinDive);
    Rearm(slot, 3, 15);
}
// Halves horizontal speed on f11, the take-off frame, whose row also sets VelocityY 320 and
// ImpulseX 520.
void HopSpinTakeOff(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }
// Called on each wind-up frame f0–12, so the fall speed is halved up to thirteen times. A speed of
// 400 alone reaches 0 by the ninth halving.
void DiveSpinWindUp(int32_t slot) { FighterRecords[slot].VelocityY /= 2; }

// He tucks on f0–6, is unguardable against crouching on f0–9 and spins from f7. From f25
// ActionOnGuard 1332 is set, and the def ends the action at 32 into 1340.
constexpr ActionRow kSpinHangRows[] = {
    {.At = Frames(0, 6),
     .CellLoop = kTuck,
     .LoopFrames = 2,
     .Off = true,
     .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(7, 9), .CellLoop = kSpin, .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(10, 24), .CellLoop = kSpin},
    {.At = FramesFrom(25), .CellLoop = kSpin, .Extras = {{F::ActionOnGuard, 1332}}},
};
// The sinking version stretches the tuck to f0–8, with LoopFrames 3, and the unguardable span to
// f0–12. ActionOnGuard 1332 is also set from f25, and the def ends at 42.
constexpr ActionRow kSpinSinkRows[] = {
    {.At = Frames(0, 8),
     .CellLoop = kTuck,
     .LoopFrames = 3,
     .Off = true,
     .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(9, 12), .CellLoop = kSpin, .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(13, 24), .CellLoop = kSpin},
    {.At = FramesFrom(25), .CellLoop = kSpin, .Extras = {{F::ActionOnGuard, 1332}}},
};
// He tucks on f0–10, takes off at f11 and spins from f12 until a landing or the def's f1000.
constexpr ActionRow kSpinHopRows[] = {
    {.At = Frames(0, 10), .CellLoop = kTuck, .LoopFrames = 3, .Off = true},
    {.At = Frame(11),
     .CellLoop = kSpin,
     .Motion = {{F::VelocityY, 320}, {F::ImpulseX, 520}},
     .Call = KIT_HOOK(HopSpinTakeOff)},
    {.At = FramesFrom(12), .CellLoop = kSpin},
};
// Wind-up f0–12 halves the fall each frame. At f13 comes a turn request with VelocityY −480 and
// ImpulseX 640. Cancels are open f13–91, and from f92 the row lists none, leaving the def's
// kAfterContact base.
constexpr ActionRow kSpinDiveRows[] = {
    {.At = Frames(0, 12), .CellLoop = kTuck, .LoopFrames = 3, .Off = true, .Call = KIT_HOOK(DiveSpinWindUp)},
    {.At = Frame(13),
     .CellLoop = kSpin,
     .Extras = {{F::TurnRequest, 1}},
     .Motion = {{F::VelocityY, -480}, {F::ImpulseX, 640}},
     .Cancel = kOpen},
    {.At = Frames(14, 91), .CellLoop = kSpin, .Cancel = kOpen},
    {.At = FramesFrom(92), .CellLoop = kSpin},
};

// ---- 1339: spiral flight ----------------------------------------------------------------------------

constexpr Attack kSpiral = Hit(acMid, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, hrKnockdown, 3200, 48);

// Runs on every spiral frame: it rewrites the attack, re-arms with (4, 6) and cuts VelocityY to a
// third, even on frames where SpiralFlight sets X and Y directly.
void SpiralEvery(int32_t slot) {
    Airborne(slot);
    kit::WriteAttack(slot, kSpiral);
    FighterRecords[slot].VelocityY /= 3;
    Rearm(slot, 4, 6);
}
// Called once, on f0; PayDive below makes the same call.
void PaySpiral(int32_t slot) { PayAndFlash(slot, 8000, 1); }
// The centre is where he is on the tuck frames; the last one counts.
void SpiralCentre(int32_t slot) {
    // Stores X in WorkVars[1] and Y in WorkVars[2], which SpiralFlight reads. The rows run this on
    // f1–5, before SpiralFlight begins at f6.
    TFighterRecord& r = FighterRecords[slot];
    r.WorkVars[1] = r.X;
    r.WorkVars[2] = r.Y;
}
// A spiral widening by four units per frame round the centre, mirrored when he faces left. The angles
// are 16-bit (1024 steps per turn) and the products are formed in 64 bits before the division.
void SpiralFlight(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int64_t f = r.ActionFrame;
    // The radius is 56 at f6, the first flight frame, and 748 at f179, the last.
    const int64_t radius = 4 * f + 32;
    // At f6 the sine angle is 1024 − 168 = 856 and the cosine angle is 168. The uint16-then-int16
    // casts wrap the result into a signed 16-bit angle.
    const auto sinAngle = static_cast<int16_t>(static_cast<uint16_t>(1024 - 28 * f));
    const auto cosAngle = static_cast<int16_t>(static_cast<uint16_t>(28 * f));
    // Division by 96 truncates toward zero.
    const int64_t dx = FixedSin(sinAngle) * radius / 96;
    const int64_t dy = FixedCos(cosAngle) * radius / 96;
    // Only X is mirrored: facing left puts him at the centre minus dx, while Y always adds dy.
    r.X = static_cast<int32_t>(r.WorkVars[1] + (r.FacingRight != 0 ? dx : -dx));
    r.Y = static_cast<int32_t>(r.WorkVars[2] + dy);
}

// The spiral pays on f0, takes its centre on f1–5 and writes his position from f6 to the end. He
// is invulnerable through f9, and cancels are open f14–121. NextAt(180) leaves for 1340 after the
// last row.
constexpr ActionRow kSpiralRows[] = {
    {.At = Frame(0), .Cell = 303, .Off = true, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(PaySpiral)},
    {.At = Frames(1, 5),
     .CellLoop = kTuck,
     .LoopFrames = 2,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(SpiralCentre)},
    {.At = Frames(6, 9), .CellLoop = kSpin, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(SpiralFlight)},
    {.At = Frames(10, 13), .CellLoop = kSpin, .Call = KIT_HOOK(SpiralFlight)},
    {.At = Frames(14, 121), .CellLoop = kSpin, .Cancel = kOpen, .Call = KIT_HOOK(SpiralFlight)},
    {.At = Frames(122, 178), .CellLoop = kSpin, .Call = KIT_HOOK(SpiralFlight)},
    // Let go at the end: he tumbles down from where the spiral left him.
    {.At = FramesFrom(179),
     .CellLoop = kSpin,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, -100}},
     .Call = KIT_HOOK(SpiralFlight)},
};

// ---- 1347, 1348: dive for gauge and its bounce ------------------------------------------------------

constexpr Attack kDive = Same(acHigh, hrMedium, 2400, 40);
// The dive's per-frame hook writes kDive (2400 damage) and re-arms with (3, 8).
void DiveEvery(int32_t slot) {
    Airborne(slot);
    kit::WriteAttack(slot, kDive);
    Rearm(slot, 3, 8);
}
void PayDive(int32_t slot) { PayAndFlash(slot, 8000, 1); }

// For f0–6 he hangs with gravity off and both velocities zeroed, paying on f6. F7 sets VelocityY
// 320, and from f7 through f500 each frame zeroes VelocityX and sets ImpulseX 640, so no
// horizontal speed carries over between frames. Cancels are open f10–121.
constexpr ActionRow kDiveRows[] = {
    {.At = Frames(0, 5),
     .CellLoop = kTuck,
     .LoopFrames = 3,
     .Off = true,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}}},
    {.At = Frame(6),
     .CellLoop = kTuck,
     .LoopFrames = 3,
     .Off = true,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Call = KIT_HOOK(PayDive)},
    {.At = Frame(7),
     .CellLoop = kSpin,
     .Motion = {{F::VelocityY, 320}, {F::VelocityX, 0}, {F::ImpulseX, 640}}},
    {.At = Frames(8, 9), .CellLoop = kSpin, .Motion = {{F::VelocityX, 0}, {F::ImpulseX, 640}}},
    {.At = Frames(10, 121),
     .CellLoop = kSpin,
     .Motion = {{F::VelocityX, 0}, {F::ImpulseX, 640}},
     .Cancel = kOpen},
    {.At = Frames(122, 500), .CellLoop = kSpin, .Motion = {{F::VelocityX, 0}, {F::ImpulseX, 640}}},
    {.At = FramesFrom(501), .CellLoop = kSpin},
};

// The bounce's attack: 2800 damage with knockdown.
constexpr Attack kBounce = Same(acHigh, hrKnockdown, 2800, 40);
// The two cells the bounce alternates between; no row here gives LoopFrames.
constexpr int32_t kBounceCells[] = {159, 160};
// The even-frame hit comes after the first frame's switch-off, so the bounce strikes at once.
void BounceRearm(int32_t slot) { Rearm(slot, 2, 0); }
// Frame 0 only: halves VelocityX and re-arms with (2, 0) once.
void BounceStart(int32_t slot) {
    FighterRecords[slot].VelocityX /= 2;
    BounceRearm(slot);
}
// Unlike the other per-frame hooks, this one does not re-arm; the rows' BounceRearm does that on
// every frame from f1.
void BounceEvery(int32_t slot) {
    Airborne(slot);
    kit::WriteAttack(slot, kBounce);
}

// F1 launches him with VelocityY 560 and posture psAirLocked. F1–12 zero VelocityX and set
// ImpulseX 560 each frame, and after-contact cancels last through f19. The def gives no Base and
// ends at 1000 into 1340.
constexpr ActionRow kBounceRows[] = {
    {.At = Frame(0),
     .CellLoop = kBounceCells,
     .Off = true,
     .Cancel = kAfterContact,
     .Call = KIT_HOOK(BounceStart)},
    {.At = Frame(1),
     .CellLoop = kBounceCells,
     .Motion = {{F::VelocityY, 560}, {F::VelocityX, 0}, {F::ImpulseX, 560}, {F::Posture, psAirLocked}},
     .Cancel = kAfterContact,
     .Call = KIT_HOOK(BounceRearm)},
    {.At = Frames(2, 12),
     .CellLoop = kBounceCells,
     .Motion = {{F::VelocityX, 0}, {F::ImpulseX, 560}},
     .Cancel = kAfterContact,
     .Call = KIT_HOOK(BounceRearm)},
    {.At = Frames(13, 19), .CellLoop = kBounceCells, .Cancel = kAfterContact, .Call = KIT_HOOK(BounceRearm)},
    {.At = FramesFrom(20), .CellLoop = kBounceCells, .Call = KIT_HOOK(BounceRearm)},
};

// ---- 1340: tumble -----------------------------------------------------------------------------------

constexpr ActionRow kTumbleRows[] = {{.At = FramesFrom(0), .CellLoop = kSpin, .LoopFrames = 2}};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// The four spinning attacks share one shape: their landing, push, re-arming hook, rows, end frame and up
// to three flags of their own differ.
struct SpinShape {
    const char* Name = nullptr;
    int32_t Landing = kKeep;
    int32_t Push = 0;
    // These three slots are appended to the def's Every list after the shared entries; the hanging
    // spin fills all three to hold gravity and speed at zero.
    FieldSet Flags[3] = {};
    Hook Every{};
    std::span<const ActionRow> Rows{};
    // The frame at which NextAt moves to 1340: 32 for hanging, 42 for sinking, 1000 for the hop
    // and dive.
    int32_t EndAt = 0;
};
// Every spin gets AttackLevel 1, ClashStopsAttacks, 80 percent guard damage, HitStop(4), base
// kAfterContact and the end into 1340. The shape's hook goes to Fixed.
constexpr ActionDef SpinDef(const SpinShape& s) {
    return ActionDef{.Name = s.Name,
                     .AttackLevel = 1,
                     .LandingAction = s.Landing,
                     .Every = {{F::ClashStopsAttacks, 1},
                               {F::GuardDamagePercent, 80},
                               {F::PushStrength, s.Push},
                               HitStop(4),
                               s.Flags[0],
                               s.Flags[1],
                               s.Flags[2]},
                     .Fixed = s.Every,
                     .Base = kAfterContact,
                     .Rows = s.Rows,
                     .End = NextAt(s.EndAt, 1340)};
}

// 1337 hangs in place and leaves the landing to the engine's default.
constexpr ActionDef kQevAirSpinHang =
    SpinDef({.Name = "air spin, hanging",
             .Flags = {{F::NoGravity, 1}, {F::VelocityX, 0}, {F::VelocityY, 0}},
             .Every = KIT_HOOK(HangSpinEvery),
             .Rows = kSpinHangRows,
             .EndAt = 32});
// Lands into actLandLong with push −1 and no flags of its own, and ends at 42.
constexpr ActionDef kQevAirSpinSink = SpinDef({.Name = "air spin, sinking",
                                               .Landing = actLandLong,
                                               .Push = -1,
                                               .Flags = {},
                                               .Every = KIT_HOOK(SinkSpinEvery),
                                               .Rows = kSpinSinkRows,
                                               .EndAt = 42});
// Push 2 and HitsLying; it ends only at 1000.
constexpr ActionDef kQevAirSpinHop = SpinDef({.Name = "air spin, hop",
                                              .Landing = actLandLong,
                                              .Push = 2,
                                              .Flags = {{F::HitsLying, 1}},
                                              .Every = KIT_HOOK(HopSpinEvery),
                                              .Rows = kSpinHopRows,
                                              .EndAt = 1000});
// HitsLying, UnguardableCrouch and NoPushback fill all three flag slots.
constexpr ActionDef kQevAirSpinDive =
    SpinDef({.Name = "air spin, dive",
             .Landing = actLandLong,
             .Push = 2,
             .Flags = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}, {F::NoPushback, 1}},
             .Every = KIT_HOOK(DiveSpinEvery),
             .Rows = kSpinDiveRows,
             .EndAt = 1000});

// The only def here with GuardedDamageBonus 300 and 120 percent guard damage; it ends at 180 into
// 1340.
constexpr ActionDef kQevAirSpiral{.Name = "spiral flight",
                                  .AttackLevel = 2,
                                  .LandingAction = actLandLong,
                                  .Every = {{F::ClashStopsAttacks, 1},
                                            {F::Afterimages, 1},
                                            {F::GuardDamagePercent, 120},
                                            {F::GuardedDamageBonus, 300},
                                            {F::PushStrength, -1},
                                            HitStop(4)},
                                  .Fixed = KIT_HOOK(SpiralEvery),
                                  .Base = kAfterContact,
                                  .Rows = kSpiralRows,
                                  .End = NextAt(180, 1340)};

// A landing goes to action 1348 instead of actLandLong, and HitStop(3) is the shortest here; the
// def ends at 1000 into 1340.
constexpr ActionDef kQevAirDive{.Name = "dive for gauge",
                                .AttackLevel = 2,
                                .LandingAction = 1348,
                                .Every = {{F::ClashStopsAttacks, 1},
                                          {F::Afterimages, 1},
                                          {F::GuardDamagePercent, 75},
                                          {F::HitsLying, 1},
                                          {F::PushStrength, 2},
                                          HitStop(3)},
                                .Fixed = KIT_HOOK(DiveEvery),
                                .Base = kAfterContact,
                                .Rows = kDiveRows,
                                .End = NextAt(1000, 1340)};
// Unlike the other defs here it gives no Base. HitStop(6) is the longest in the file.
constexpr ActionDef kQevAirDiveBounce{.Name = "dive, landing bounce",
                                      .AttackLevel = 2,
                                      .LandingAction = actLandLong,
                                      .Every = {{F::ClashStopsAttacks, 1},
                                                {F::Afterimages, 1},
                                                {F::GuardDamagePercent, 80},
                                                {F::HitsLying, 1},
                                                {F::UnguardableCrouch, 1},
                                                {F::PushStrength, 2},
                                                HitStop(6)},
                                      .Fixed = KIT_HOOK(BounceEvery),
                                      .Rows = kBounceRows,
                                      .End = NextAt(1000, 1340)};

// The attack is off on every frame, and the hook only calls Airborne. After 12 frames the action
// goes to actAirNeutral.
constexpr ActionDef kQevAirTumble{.Name = "air tumble",
                                  .AttackLevel = 1,
                                  .LandingAction = actLandLong,
                                  .AttackOffEveryFrame = true,
                                  .Every = {{F::ClashStopsAttacks, 1}, {F::GuardDamagePercent, 80}},
                                  .Fixed = KIT_HOOK(Airborne),
                                  .Base = kAfterContact,
                                  .Rows = kTumbleRows,
                                  .End = NextAt(12, actAirNeutral)};
