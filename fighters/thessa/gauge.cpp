// Thessa's gauge specials. Each is a table of frame bands run by the kit; hooks do what a constant field
// write cannot: paying the gauge, the super flash, the rush's counter jump, the cut of a backward drift,
// the damage that changes under a live strike and the cleared input histories.
#include "fighters/thessa/gauge.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/thessa/specials.h"
#include "fighters/thessa/thessa.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"

using namespace kit;

namespace {

// Cancel mask used by the rows below through GH or N. The charging strike's opening frames use
// Groups(6, 7) instead.
constexpr GroupMask kSpecials = Groups(5, 7);  // ex, super, max super

using kit::Same;
// Packs a spawn kind and its x, y offsets. It is constexpr so the rows can use it inside their
// constant initializers.
constexpr SpawnRequest Spawn(int32_t kind, int32_t x, int32_t y) { return SpawnRequest{kind, x, y}; }

// The two rise spawns share one offset and alternate. kFirstRise goes with the first strike of
// each pair (rising rush frames 3 and 32). kSecondRise goes with the strikes after it (frames 6,
// 36 and 62).
constexpr SpawnRequest kFirstRise = Spawn(27, 800, 0);
constexpr SpawnRequest kSecondRise = Spawn(28, 800, 0);

// ---- shared hooks -----------------------------------------------------------------------------------

// The gauge is paid on the move's paying frame only, so a move cut short before it costs nothing.
void PayAndFlash(int32_t slot) {
    // The cost is taken before the flash starts. The hook sits on frame 0 of the rising rush, the
    // first rush stage and both dives, on frame 3 of the blast line and on frame 12 of the
    // charging strike. So the last two can be cut on frames 0-2 and 0-11 at no cost.
    kit::PayGauge(slot, kThessaExCost);
    StartSuperFlash(slot);
}
// Only the second rush stage uses this, so across the three stages the cost is paid once, on the
// first.
void FlashOnly(int32_t slot) { StartSuperFlash(slot); }

// A backward drift stops; a forward one is kept.
void CutBackwardDrift(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The product is negative only when the velocity points against the facing. With Direction 1,
    // VelocityX -300 gives -300 and is zeroed, while 300 is kept. A zero velocity leaves the
    // product at zero, and nothing is written. The int64 cast keeps the multiplication out of
    // int32 overflow.
    if (static_cast<int64_t>(r.VelocityX) * r.Direction < 0) r.VelocityX = 0;
}

// ---- 1285: rising rush combo ------------------------------------------------------------------------

// The first part ends on frame 23; the counter then jumps so the second part starts on frame 32.
void SkipToSecondPart(int32_t slot) { FighterRecords[slot].ActionFrame = 31; }

// Shared by the two rising strikes of each long rush: frames 36 and 62 here, and frames 26 and 52
// in the third stage.
constexpr Attack kRushHigh = Same(acHigh, hrKnockdown, 2800, 20);

// No row covers frames 24-31 because the frame 23 hook jumps over them; removing that hook leaves
// those frames without rows. Startup 4 is one past the first strike on frame 3, and Total 83 is
// one past the FramesFrom(82) row. HurtOff is written through frame 14 of the first part and never
// in the second.
constexpr ActionRow kRisingRushRows[] = {
    {.At = Frame(0),
     .Cell = 43,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash)},
    {.At = Frames(1, 2), .Cell = 43, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(3),
     .Cell = 44,
     .On = Same(acMid, hrHeavy, 5800, 80),
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::NoClash, 1}, {F::UnguardableAir, 1}},
     .Motion = {{F::StepX, 640}},
     .Spawn = kFirstRise,
     .Cancel = GH(kSpecials)},
    {.At = Frames(4, 5),
     .Cell = 44,
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::NoClash, 1}, {F::UnguardableAir, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frame(6),
     .Cell = 45,
     .On = Same(acHigh, hrKnockdown, 6400, 50),
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::UnguardableAir, 1}},
     .Motion = {{F::ImpulseX, 620}},
     .Spawn = kSecondRise,
     .Cancel = GH(kSpecials)},
    {.At = Frames(7, 8),
     .Cell = 45,
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::UnguardableAir, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(9, 11),
     .Cell = 46,
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::UnguardableAir, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(12, 14),
     .Cell = 47,
     .Extras = {{F::HurtOff, 1}, {F::HitsLying, 1}, {F::UnguardableAir, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(15, 17), .Cell = 48, .Off = true},
    {.At = Frames(18, 20), .Cell = 49},
    {.At = Frames(21, 22), .Cell = 43},
    {.At = Frame(23), .Cell = 43, .Call = KIT_HOOK(SkipToSecondPart)},
    {.At = Frame(32),
     .Cell = 44,
     .On = Same(acHigh, hrKnockdown, 4800, 30),
     .Extras = {{F::UnguardableAir, 1}, {F::HitsLying, 1}},
     .Spawn = kFirstRise,
     .Cancel = GH(kSpecials),
     .Call = KIT_HOOK(CutBackwardDrift)},
    {.At = Frames(33, 35),
     .Cell = 44,
     .Extras = {{F::HitsLying, 1}, {F::UnguardableAir, 1}},
     .Cancel = GH(kSpecials),
     .Call = KIT_HOOK(CutBackwardDrift)},
    {.At = Frame(36),
     .Cell = 45,
     .On = kRushHigh,
     .Extras = {{F::HitsLying, 1}},
     .Motion = {{F::ImpulseX, 250}, {F::VelocityY, 540}, {F::Posture, psAirLocked}},
     .Spawn = kSecondRise},
    {.At = Frames(37, 39), .Cell = 45, .Extras = {{F::HitsLying, 1}}},
    {.At = Frames(40, 43), .Cell = 46, .Extras = {{F::HitsLying, 1}}},
    {.At = Frames(44, 47), .Cell = 47, .Off = true, .Extras = {{F::PushOff, 1}}},
    {.At = Frames(48, 51), .Cell = 48, .Extras = {{F::PushOff, 1}}},
    {.At = Frame(52), .Cell = 49, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(53, 54), .Cell = 49},
    {.At = Frames(55, 57), .Cell = 50},
    {.At = Frames(58, 61), .Cell = 51},
    {.At = Frame(62),
     .Cell = 52,
     .On = kRushHigh,
     .Extras = {{F::NoPushback, 1}},
     .Motion = {{F::ImpulseX, 220}, {F::VelocityY, 800}, {F::Posture, psAirLocked}},
     .Spawn = kSecondRise},
    // Switched on again on every frame, so each frame can hit once more.
    {.At = Frames(63, 65),
     .Cell = 52,
     .On = Same(acHigh, hrKnockdown, 2800, 30),
     .OnEveryFrame = true,
     .Extras = {HitStop(2), {F::NoPushback, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(66, 69),
     .Cell = 53,
     .On = Same(acHigh, hrKnockdown, 2800, 25),
     .OnEveryFrame = true,
     .Extras = {HitStop(2), {F::NoPushback, 1}}},
    {.At = Frames(70, 73), .Cell = 54},
    {.At = Frames(74, 77), .Cell = 47, .Off = true},
    {.At = Frames(78, 81), .Cell = 48},
    {.At = FramesFrom(82), .Cell = 49},
};

// ---- 1327, 1328, 1329: three-stage rush -------------------------------------------------------------

// The stages write their attack bytes on every frame, live attack or not; a strike of a row switches
// them on with its own damage.
template <uint8_t Code>
void RushBytes(int32_t slot) {
    // Six copies of the stage code followed by acMid. The def's Fixed hook writes these on each
    // frame.
    const uint8_t values[kAttackValueCount] = {Code, Code, Code, Code, Code, Code, acMid};
    SetAttackBytes(slot, values);
}
template <uint8_t Code>
void RushBytesNoPushback(int32_t slot) {
    // Writes the bytes first, then NoPushback, on every frame. The second and third stages use
    // this variant and the first stage uses the plain one.
    RushBytes<Code>(slot);
    FighterRecords[slot].NoPushback = 1;
}

// RushOpening puts these per-stage values into its frame 3 strike (Damage1, StepX Step) and its
// frame 7 strike (Damage2, ImpulseX Impulse).
struct RushStage {
    uint8_t Code;     // the stage's reaction code
    int32_t Damage1;  // first strike
    int32_t Step;     // its step
    int32_t Damage2;  // second strike
    int32_t Impulse;  // its push
};
// Each stage's Code must agree with the template argument of its def's Fixed hook: hrHeavy for the
// first two and hrKnockdown for the third. The two are written separately and must be kept in
// step.
constexpr RushStage kRushFirstStage{hrHeavy, 5000, 900, 2000, 380};
constexpr RushStage kRushSecondStage{hrHeavy, 2000, 800, 2000, 360};
constexpr RushStage kRushThirdStage{hrKnockdown, 6800, 1200, 5600, 240};

// Must equal the number of rows RushOpening lists. std::array value-initializes rows missing from
// the braced list and rejects extra ones at compile time. RushThirdRows also starts its later rows
// at this index.
constexpr size_t kRushOpeningRows = 10;

// Frames 0-17, the same in the three stages but for the stage's values and what frame 0 adds.
constexpr std::array<ActionRow, kRushOpeningRows> RushOpening(const RushStage& s, ActionRow first) {
    // At, Cell and Off are forced here, so the start rows supply only Extras and Call.
    // kRushSecondStart, for example, becomes frame 0, cell 43, attack off, with HurtOff and the
    // FlashOnly hook.
    first.At = Frame(0);
    first.Cell = 43;
    first.Off = true;
    return {{
        first,
        ActionRow{.At = Frames(1, 2), .Cell = 43, .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frame(3),
                  .Cell = 44,
                  .On = Same(acMid, s.Code, s.Damage1, 56),
                  .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
                  .Motion = {{F::StepX, s.Step}},
                  .Spawn = kFirstRise,
                  .Cancel = GH(kSpecials)},
        ActionRow{.At = Frames(4, 6),
                  .Cell = 44,
                  .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::UnguardableAir, 1}, {F::NoClash, 1}},
                  .Cancel = GH(kSpecials)},
        ActionRow{.At = Frame(7),
                  .Cell = 45,
                  .On = Same(acMid, s.Code, s.Damage2, 45),
                  .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::HitsKnockedDown, 1}},
                  .Motion = {{F::ImpulseX, s.Impulse}},
                  .Spawn = kSecondRise},
        ActionRow{.At = Frames(8, 9),
                  .Cell = 45,
                  .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::HitsKnockedDown, 1}}},
        ActionRow{.At = Frames(10, 12),
                  .Cell = 46,
                  .Extras = {{F::HurtOff, 1}, {F::HitTintOn, 1}, {F::HitsKnockedDown, 1}}},
        ActionRow{.At = Frames(13, 15), .Cell = 47, .Off = true},
        ActionRow{.At = Frame(16), .Cell = 48},
        ActionRow{.At = Frame(17), .Cell = 49},
    }};
}

// What frame 0 adds: the first stage turns, pays and flashes; the second flashes again.
constexpr ActionRow kRushFirstStart{.Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}, {F::SuperFlashLevel, 1}},
                                    .Call = KIT_HOOK(PayAndFlash)};
// Has no TurnRequest or SuperFlashLevel extra, unlike the first stage's start, so this stage keeps
// its facing.
constexpr ActionRow kRushSecondStart{.Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(FlashOnly)};
// The third stage's frame 0 neither pays nor flashes; it only keeps HurtOff.
constexpr ActionRow kRushThirdStart{.Extras = {{F::HurtOff, 1}}};

// The first two stages are the opening alone: ten rows over frames 0-17, which matches their Total
// of 18.
constexpr auto kRushFirstRows = RushOpening(kRushFirstStage, kRushFirstStart);
constexpr auto kRushSecondRows = RushOpening(kRushSecondStage, kRushSecondStart);

// Frames 22-72 repeat the rising rush's second part (frames 32-82) ten frames earlier. Here the
// drift cut starts on frame 23 instead of on the strike frame. NoPushback comes from the Fixed
// hook rather than from row extras.
constexpr ActionRow kRushThirdLater[] = {
    {.At = Frames(18, 21), .Cell = 43},
    {.At = Frame(22),
     .Cell = 44,
     .On = Same(acHigh, hrKnockdown, 4800, 30),
     .Extras = {{F::UnguardableAir, 1}, {F::HitsLying, 1}},
     .Spawn = kFirstRise,
     .Cancel = GH(kSpecials)},
    {.At = Frames(23, 25),
     .Cell = 44,
     .Extras = {{F::HitsLying, 1}, {F::UnguardableAir, 1}},
     .Cancel = GH(kSpecials),
     .Call = KIT_HOOK(CutBackwardDrift)},
    {.At = Frame(26),
     .Cell = 45,
     .On = kRushHigh,
     .Extras = {{F::HitsLying, 1}},
     .Motion = {{F::ImpulseX, 250}, {F::VelocityY, 540}, {F::Posture, psAirLocked}},
     .Spawn = kSecondRise},
    {.At = Frames(27, 29), .Cell = 45, .Extras = {{F::HitsLying, 1}}},
    {.At = Frames(30, 33), .Cell = 46, .Extras = {{F::HitsLying, 1}}},
    {.At = Frames(34, 37), .Cell = 47, .Off = true, .Extras = {{F::PushOff, 1}}},
    {.At = Frames(38, 41), .Cell = 48, .Extras = {{F::PushOff, 1}}},
    {.At = Frame(42), .Cell = 49, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(43, 44), .Cell = 49},
    {.At = Frames(45, 47), .Cell = 50},
    {.At = Frames(48, 51), .Cell = 51},
    {.At = Frame(52),
     .Cell = 52,
     .On = kRushHigh,
     .Motion = {{F::ImpulseX, 220}, {F::VelocityY, 800}, {F::Posture, psAirLocked}},
     .Spawn = kSecondRise},
    {.At = Frames(53, 55),
     .Cell = 52,
     .On = Same(acHigh, hrKnockdown, 2800, 30),
     .OnEveryFrame = true,
     .Extras = {HitStop(2)},
     .Cancel = GH(kSpecials)},
    {.At = Frames(56, 59),
     .Cell = 53,
     .On = Same(acHigh, hrKnockdown, 2800, 25),
     .OnEveryFrame = true,
     .Extras = {HitStop(2)}},
    {.At = Frames(60, 63), .Cell = 54},
    {.At = Frames(64, 67), .Cell = 47, .Off = true},
    {.At = Frames(68, 71), .Cell = 48},
    {.At = FramesFrom(72), .Cell = 49},
};

// Joins the third stage's opening and later rows at compile time. rows starts value-initialized,
// the ten opening rows fill indices 0-9, and the later rows follow from kRushOpeningRows, so every
// slot is written once.
constexpr auto RushThirdRows() {
    const auto opening = RushOpening(kRushThirdStage, kRushThirdStart);
    std::array<ActionRow, kRushOpeningRows + std::size(kRushThirdLater)> rows{};
    for (size_t i = 0; i < opening.size(); ++i) rows[i] = opening[i];
    for (size_t i = 0; i < std::size(kRushThirdLater); ++i) rows[kRushOpeningRows + i] = kRushThirdLater[i];
    return rows;
}
// Evaluated at compile time. Total 73 in the third stage's def is one past this array's
// FramesFrom(72) row.
constexpr auto kRushThirdRows = RushThirdRows();

// ---- 1304: gauge leap and diving kick ---------------------------------------------------------------

constexpr ActionRow kGaugeDiveRows[] = {
    {.At = Frame(0),
     .Cell = 225,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash)},
    {.At = Frame(1),
     .Cell = 225,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psStand}}},
    {.At = Frames(2, 3),
     .Cell = 96,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psCrouch}}},
    {.At = Frames(4, 5), .Cell = 230, .Off = true, .Motion = {{F::Posture, psStand}}},
    {.At = Frame(6),
     .Cell = 231,
     .On = Same(acHigh, hrHeavy, 4000, 55),
     .Extras = {{F::ThrowProtection, 4}, {F::GuardDamagePercent, 250}},
     .Motion = {{F::VelocityY, 300}, {F::ImpulseX, 160}, {F::Posture, psAirLocked}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(7, 9), .Cell = 231, .Extras = {{F::GuardDamagePercent, 220}}, .Cancel = GH(kSpecials)},
    {.At = Frame(10),
     .Cell = 232,
     .On = Same(acAir, hrHeavy, 3000, 20),
     .Extras = {{F::GuardDamagePercent, 180}, HitStop(2), {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Motion = {{F::ImpulseX, 800}},
     .Spawn = Spawn(26, 900, -1000),
     .Cancel = GH(kSpecials)},
    {.At = Frames(11, 13),
     .Cell = 232,
     .Extras = {HitStop(2), {F::GuardDamagePercent, 160}},
     .Cancel = GH(kSpecials)},
    {.At = Frame(14),
     .Cell = 233,
     .On = Same(acAir, hrKnockdown, 13000, 55),
     .Extras = {HitStop(24), {F::GuardDamagePercent, 140}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(15, 18),
     .Cell = 233,
     .Extras = {HitStop(24), {F::GuardDamagePercent, 120}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
    {.At = FramesFrom(19),
     .Cell = 234,
     .Extras = {HitStop(24), {F::GuardDamagePercent, 110}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
};

// ---- 1317: line of ground blasts --------------------------------------------------------------------

constexpr ActionRow kBlastLineRows[] = {
    {.At = Frames(0, 2), .Cell = 55, .Off = true},
    {.At = Frame(3), .Cell = 56, .Extras = {{F::SuperFlashLevel, 1}}, .Call = KIT_HOOK(PayAndFlash)},
    {.At = Frames(4, 5), .Cell = 56},
    {.At = Frames(6, 8), .Cell = 57},
    {.At = Frame(9), .Cell = 58, .Spawn = Spawn(thkBlastEmitter, 4800, 3200)},
    {.At = Frames(10, 12), .Cell = 58},
    {.At = Frames(13, 15), .Cell = 59},
    {.At = Frames(16, 27), .Cell = 60, .Cancel = N(kSpecials)},
};

// ---- 1323: charging blow-away strike ----------------------------------------------------------------

// Frames 17-21 change the damage of the strike that is still live, without switching it on again.
void StrikeDamageHeld(int32_t slot) {
    // Writes the record's Damage and HitStrength without switching the strike on again. The strike
    // that went live on frame 16 carries on with these values.
    TFighterRecord& r = FighterRecords[slot];
    // 14000 and 80 are the frame 16 strike's own damage and strength, so frames 17-18 keep them.
    // Frames 19-21 then lower them to 13000 and 70.
    r.Damage = 14000;
    r.HitStrength = 80;
}
void StrikeDamageFading(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Damage = 13000;
    r.HitStrength = 70;
}
// No command buffered during the strike survives into the next move.
void ForgetInput(int32_t slot) { ClearInputHistories(slot); }

// Frames 0-11 accept a cancel into Groups(6, 7) before the cost is paid on frame 12. Startup 17 is
// one past the frame 16 strike, and GoesTo at 33 is one past the last row. Input histories are
// cleared on frame 28, the same frame as the final step.
constexpr ActionRow kChargeBlowRows[] = {
    {.At = Frames(0, 11), .Cell = 128, .Off = true, .Cancel = N(Groups(6, 7))},
    {.At = Frame(12),
     .Cell = 129,
     .Extras = {{F::SuperFlashLevel, 1}, {F::HurtOff, 1}},
     .Call = KIT_HOOK(PayAndFlash)},
    {.At = Frames(13, 15), .Cell = 129},
    {.At = Frame(16),
     .Cell = 344,
     .On = Same(acHigh, hrBlowAway, 14000, 80),
     .Extras = {{F::HurtOff, 1}, {F::NoClash, 1}, {F::GuardedDamageBonus, 4220}, HitStop(28)},
     .Motion = {{F::StepX, 600}, {F::ImpulseX, 900}}},
    {.At = Frames(17, 18), .Cell = 130, .Extras = {HitStop(28)}, .Call = KIT_HOOK(StrikeDamageHeld)},
    {.At = Frames(19, 21), .Cell = 131, .Call = KIT_HOOK(StrikeDamageFading)},
    {.At = Frames(22, 24), .Cell = 132},
    {.At = Frames(25, 27), .Cell = 133, .Off = true},
    {.At = Frame(28), .Cell = 134, .Motion = {{F::StepX, 400}}, .Call = KIT_HOOK(ForgetInput)},
    {.At = Frames(29, 32), .Cell = 134},
};

// ---- 1314: air gauge dive kick ----------------------------------------------------------------------

constexpr int32_t kDiveLoop[] = {237, 238};

// Frames 0-3 hold the fighter in place: NoGravity with VelocityY 0, and also VelocityX 0 from
// frame 1. Frame 4 sets VelocityY -760, opposite in sign to the rush rises' 540 and 800. Its
// strike's reaction list has knockdown for the first two entries and slam for the other four. From
// frame 8 the cells alternate between 237 and 238, three frames each.
constexpr ActionRow kAirGaugeDiveRows[] = {
    {.At = Frame(0),
     .Cell = 235,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}, {F::NoGravity, 1}, {F::SuperFlashLevel, 1}},
     .Motion = {{F::VelocityY, 0}},
     .Call = KIT_HOOK(PayAndFlash)},
    {.At = Frames(1, 3),
     .Cell = 235,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::NoGravity, 1}},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}}},
    {.At = Frame(4),
     .Cell = 236,
     .On = Attack{acAir, {hrKnockdown, hrKnockdown, hrSlam, hrSlam, hrSlam, hrSlam}, 14900, 55},
     .Extras = {{F::GuardDamagePercent, 160},
                {F::HurtOff, 1},
                {F::UnguardableCrouch, 1},
                {F::HitsKnockedDown, 1},
                {F::HitsLying, 1}},
     .Motion = {{F::VelocityY, -760}, {F::ImpulseX, 44}, {F::Posture, psAirLocked}},
     .Cancel = GH(kSpecials)},
    {.At = Frames(5, 7),
     .Cell = 236,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
    {.At = FramesFrom(8),
     .CellLoop = kDiveLoop,
     .LoopFrames = 3,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kSpecials)},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// Posture is first written on frame 36: until then it stays as the move was entered.
constexpr ActionDef kThessaRisingRush{.Name = "rising rush combo",
                                      .Action = thsDownDownEx,
                                      .AttackLevel = 2,
                                      .LandingAction = actLand,
                                      .ReportFrameData = true,
                                      .Startup = 4,
                                      .Total = 83,
                                      .Every = {{F::Afterimages, 1},
                                                {F::HitTintOn, 1},
                                                {F::HitTintRed, 128},
                                                {F::HitTintGreen, 64},
                                                {F::HitTintBlue, -16},
                                                {F::SpawnRunsInFreeze, 1},
                                                {F::HitSpawnKind, thkHitSpark},
                                                {F::StepX, 60}},
                                      .Schedule = kThessaGlitterStream,
                                      .ScheduleCycle = kThessaGlitterCycle,
                                      .Rows = kRisingRushRows,
                                      .End = LandingFallback(10000, actStand)};

// The stages keep the posture they were entered with; only the third writes it, on its two rises.
constexpr ActionDef kThessaRushFirst{.Name = "three-stage rush, first",
                                     .AttackLevel = 2,
                                     .LandingAction = thsShortLanding,
                                     .ReportFrameData = true,
                                     .Startup = 4,
                                     .Total = 18,
                                     .Every = {{F::Afterimages, 1},
                                               {F::HitTintRed, 128},
                                               {F::HitTintGreen, 64},
                                               {F::HitTintBlue, -16},
                                               {F::SpawnRunsInFreeze, 1},
                                               {F::HitSpawnKind, thkHitSpark},
                                               HitStop(5)},
                                     .Fixed = KIT_HOOK(RushBytes<hrHeavy>),
                                     .Schedule = kThessaGlitterStream,
                                     .Rows = kRushFirstRows,
                                     .End = NextAt(18, thsChainSecond)};

// Differs from the first stage only in its name, the Fixed hook, the rows and the chain target:
// thsChainThird instead of thsChainSecond.
constexpr ActionDef kThessaRushSecond{.Name = "three-stage rush, second",
                                      .AttackLevel = 2,
                                      .LandingAction = thsShortLanding,
                                      .ReportFrameData = true,
                                      .Startup = 4,
                                      .Total = 18,
                                      .Every = {{F::Afterimages, 1},
                                                {F::HitTintRed, 128},
                                                {F::HitTintGreen, 64},
                                                {F::HitTintBlue, -16},
                                                {F::SpawnRunsInFreeze, 1},
                                                {F::HitSpawnKind, thkHitSpark},
                                                HitStop(5)},
                                      .Fixed = KIT_HOOK(RushBytesNoPushback<hrHeavy>),
                                      .Schedule = kThessaGlitterStream,
                                      .Rows = kRushSecondRows,
                                      .End = NextAt(18, thsChainThird)};

// Ends on landing; the fallback starts the stage over.
constexpr ActionDef kThessaRushThird{.Name = "three-stage rush, third",
                                     .AttackLevel = 2,
                                     .LandingAction = thsShortLanding,
                                     .ReportFrameData = true,
                                     .Startup = 4,
                                     .Total = 73,
                                     .Every = {{F::Afterimages, 1},
                                               {F::HitTintRed, 128},
                                               {F::HitTintGreen, 64},
                                               {F::HitTintBlue, -16},
                                               {F::SpawnRunsInFreeze, 1},
                                               {F::HitSpawnKind, thkHitSpark}},
                                     .Fixed = KIT_HOOK(RushBytesNoPushback<hrKnockdown>),
                                     .Schedule = kThessaGlitterStream,
                                     .Rows = kRushThirdRows,
                                     .End = NextAt(100000, thsChainThird)};

// Posture is first written on frame 1.
constexpr ActionDef kThessaGaugeDive{.Name = "gauge leap and diving kick",
                                     .AttackLevel = 2,
                                     .LandingAction = actLand,
                                     .ReportFrameData = true,
                                     .Startup = 7,
                                     .Total = 20,
                                     .Every = {{F::Afterimages, 1},
                                               {F::GuardDamagePercent, 50},
                                               {F::GuardedDamageBonus, 1400},
                                               {F::ClashFirst, 1}},
                                     .Rows = kGaugeDiveRows,
                                     .End = LandingFallback(10000, actStand)};

// The posture is set by the def itself. No row has an On strike; the only spawn is the blast
// emitter on frame 9, and Startup 10 is one past it. Specials can be cancelled into from frame 16
// to the last frame, 27.
constexpr ActionDef kThessaBlastLine{.Name = "line of ground blasts",
                                     .Posture = psStand,
                                     .AttackLevel = 2,
                                     .ReportFrameData = true,
                                     .Startup = 10,
                                     .Total = 28,
                                     .Rows = kBlastLineRows,
                                     .End = GoesTo(28, actStand)};

// Every applies GuardDamagePercent 250 across the whole move. On top of that, the frame 16 strike
// adds GuardedDamageBonus 4220 and HitStop 28.
constexpr ActionDef kThessaChargeBlow{.Name = "charging blow-away strike",
                                      .Posture = psStand,
                                      .AttackLevel = 2,
                                      .ReportFrameData = true,
                                      .Startup = 17,
                                      .Total = 33,
                                      .Every = {{F::GuardDamagePercent, 250}},
                                      .Base = GH(kSpecials),
                                      .Rows = kChargeBlowRows,
                                      .End = GoesTo(33, actStand)};

// Entered in air posture and switched to psAirLocked by the frame 4 strike. Startup 5 and Total 9
// are each one past the frame 4 strike and the FramesFrom(8) row.
constexpr ActionDef kThessaAirGaugeDive{.Name = "air gauge dive kick",
                                        .Posture = psAir,
                                        .AttackLevel = 2,
                                        .LandingAction = actLand,
                                        .ReportFrameData = true,
                                        .Startup = 5,
                                        .Total = 9,
                                        .Every = {{F::Afterimages, 1}, {F::NoClash, 1}},
                                        .Rows = kAirGaugeDiveRows,
                                        .End = LandingFallback(1000, actAirForward)};
