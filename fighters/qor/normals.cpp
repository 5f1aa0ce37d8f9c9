// Qor's normals on the ground: the far and near jabs (the far one restarts itself, late presses skipping
// its start-up), the light kick, the heavy punches and kicks by distance, the command normals (the
// shoulder charge, the two-strike punch, the low strike), the crouching normals and two moves nothing
// enters. Each is a table of frame bands; a row's chains run in order and the last that holds decides.
#include <array>
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qor_attacks;

namespace {

// After contact (the attack switched off by it) every mode.
constexpr Cancels kC = NGH(Groups(3, 7));
// The pair handed to Contact for the frames just after a strike: per kC's comment, the second
// argument is the set that applies once contact has switched the attack off, and the first
// argument applies until then.
constexpr CancelChoice kAC = Contact(kA, kC);

using kit::Same;

// The jab picked by distance when a light punch chains into a standing jab.
constexpr int32_t kNearJabReach = 2400;
// The comparison is strict, so a distance of exactly 2400 counts as far. For example, AbsDx 2399
// picks the near jab and 2400 picks the far one.
bool NearJab(int32_t slot) { return AbsDx(slot) < kNearJabReach; }
// Exact complement of NearJab, so for any distance exactly one of JabNear and JabFar can hold.
// Their order in a chain list therefore never matters between the two.
bool FarJab(int32_t slot) { return !NearJab(slot); }
// A light punch pressed within the window goes to qrStandLP only while the opponent is closer than
// kNearJabReach.
constexpr Chain JabNear(int32_t window) { return Press(inpLP, window).If(KIT_TEST(NearJab)).Next(qrStandLP); }
// The same press goes to qrFarLP at 2400 or more, so a single light punch button yields whichever
// jab suits the distance.
constexpr Chain JabFar(int32_t window) { return Press(inpLP, window).If(KIT_TEST(FarJab)).Next(qrFarLP); }

// ---- 1327 and 1280: the jabs ---------------------------------------------------------------------------

// A late press restarts the far jab at frame 3: the counter set so that the advance after this call gives 3.
void JabFromFrame3(int32_t slot) { FighterRecords[slot].ActionFrame = 2; }

// Built with Same, where the heavier attacks spell out their six reaction codes one by one.
constexpr Attack kFarJabHit = Same(acHigh, hrLight, 4200, 42);
// Runs on frames 7-9 with 2-frame windows. If both the plain light punch restart and the down-held
// light punch hold, the later down chain decides and the move becomes the crouching jab.
constexpr Chain kFarJabRecovery[] = {
    Press(inpLP, 2).Restart(),
    Press(inpLP, 2).With(needDown).Next(qrCrouchLP),
    Press(inpHP, 2).Next(qrNearHP),
};
// Runs on frames 10-12 with 4-frame windows. The restart's hook sets the counter to 2, and the
// following advance makes it 3. The next frame, 4, is then the strike, so a late restart hits one
// frame after the press instead of after five start-up frames.
constexpr Chain kFarJabLate[] = {
    Press(inpLP, 4).Restart().AndThen(KIT_HOOK(JabFromFrame3)),
    Press(inpLP, 4).With(needDown).Next(qrCrouchLP),
    Press(inpLK, 4).Next(qrStandLK),
    Press(inpLK, 4).With(needDown).Next(qrCrouchLK),
    Press(inpHP, 4).Next(qrNearHP),
};
// The bands cover frames 0-12 without gaps, and the def's GoesTo(13) is one past the last band.
// The attack is switched on only at frame 4 and off at 7, and frames 5-6 choose their cancels
// through kAC.
constexpr ActionRow kFarJabRows[] = {
    {.At = Frames(0, 3), .Cell = 82, .Off = true, .Cancel = kS},
    {.At = Frame(4), .Cell = 34, .On = kFarJabHit, .Sound = fsSwing1, .Cancel = kA},
    {.At = Frames(5, 6), .Cell = 34, .Cancel = kAC},
    {.At = Frames(7, 9), .Cell = 32, .Off = true, .Chains = kFarJabRecovery},
    {.At = Frames(10, 12), .Cell = 32, .Chains = kFarJabLate},
};

// Same timing slot as kFarJabHit; only the two numbers differ.
constexpr Attack kNearJabHit = Same(acHigh, hrLight, 4400, 35);
// Offered on frames 5-6, while the strike is still live. Here the only choices are a jab by
// distance or a crouching jab.
constexpr Chain kNearJabLive[] = {JabNear(2), JabFar(2), Press(inpLP, 2).With(needDown).Next(qrCrouchLP)};
// One builder, so the recovery and late lists can differ only in their press window. It returns a
// std::array so the result stays constexpr and can be stored as a row's Chains.
constexpr std::array<Chain, 6> NearJabRecovery(int32_t w) {
    return {{
        JabNear(w),
        JabFar(w),
        Press(inpLP, w).With(needDown).Next(qrCrouchLP),
        Press(inpLK, w).Next(qrStandLK),
        Press(inpLK, w).With(needDown).Next(qrCrouchLK),
        Press(inpHP, w).Next(qrNearHP),
    }};
}
// Window 2 for frames 7-9 and window 4 for frames 10-12, mirroring the far jab's two recovery
// bands.
constexpr auto kNearJabRecovery = NearJabRecovery(2);
constexpr auto kNearJabLate = NearJabRecovery(4);
// Same band layout as kFarJabRows. Unlike the far jab, this one already offers chains on its live
// frames 5-6.
constexpr ActionRow kNearJabRows[] = {
    {.At = Frames(0, 3), .Cell = 82, .Off = true, .Cancel = kS},
    {.At = Frame(4), .Cell = 33, .On = kNearJabHit, .Sound = fsSwing1, .Cancel = kA},
    {.At = Frames(5, 6), .Cell = 33, .Cancel = kAC, .Chains = kNearJabLive},
    {.At = Frames(7, 9), .Cell = 94, .Off = true, .Chains = kNearJabRecovery},
    {.At = Frames(10, 12), .Cell = 94, .Chains = kNearJabLate},
};

// ---- 1281: light kick ----------------------------------------------------------------------------------

constexpr Attack kLKHit = Same(acMid, hrLight, 5950, 24);
// On frames 8-10 a repeated light kick re-enters qrStandLP through Next rather than Restart. Heavy
// kick leads to the near heavy kick.
constexpr Chain kLKRecovery[] = {
    Press(inpLK, 2).Next(qrStandLK),
    Press(inpLK, 2).With(needDown).Next(qrCrouchLK),
    Press(inpHK, 2).Next(qrNearHK),
};
// The late band adds the distance-picked jabs, but it keeps 2-frame windows, where the jabs' late
// bands use 4.
constexpr Chain kLKLate[] = {
    Press(inpLK, 2).Next(qrStandLK), JabNear(2), JabFar(2), Press(inpLK, 2).With(needDown).Next(qrCrouchLK),
    Press(inpHK, 2).Next(qrNearHK),
};
// ThrowProtection is set only on start-up frames 0-4. HitsLying is set on frames 5-7, while the
// kick can connect. The bands end at 13, which matches GoesTo(14).
constexpr ActionRow kLKRows[] = {
    {.At = Frames(0, 4), .Cell = 39, .Off = true, .Extras = {{F::ThrowProtection, 1}}, .Cancel = kS},
    {.At = Frame(5),
     .Cell = 40,
     .On = kLKHit,
     .Extras = {{F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = kA},
    {.At = Frames(6, 7), .Cell = 40, .Extras = {{F::HitsLying, 1}}, .Cancel = kAC},
    {.At = Frames(8, 10), .Cell = 41, .Off = true, .Chains = kLKRecovery},
    {.At = Frames(11, 13), .Cell = 42, .Chains = kLKLate},
};

// ---- 1283 and 1286: the heavy punches ------------------------------------------------------------------

constexpr Attack kNearHPHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 9600, 36};
// The +800 StepX at frame 4 and the -800 at frame 20 sum to zero. Cancels are given only through
// frame 11, and the attack goes off at 16. The bands end at 23, matching GoesTo(24).
constexpr ActionRow kNearHPRows[] = {
    {.At = Frames(0, 3), .Cell = 82, .Off = true, .Cancel = kS},
    {.At = Frame(4), .Cell = 197, .Motion = {{F::StepX, 800}}, .Cancel = kS},
    {.At = Frames(5, 7), .Cell = 197},
    {.At = Frame(8), .Cell = 198, .On = kNearHPHit, .Sound = fsSwing3, .Cancel = kA},
    {.At = Frames(9, 11), .Cell = 199, .Cancel = kAC},
    {.At = Frames(12, 15), .Cell = 200},
    {.At = Frames(16, 19), .Cell = 201, .Off = true},
    {.At = Frame(20), .Cell = 202, .Motion = {{F::StepX, -800}}},
    {.At = Frames(21, 23), .Cell = 202},
};

// Switched on at frame 10. Frames 11-13 run Rewrite<kFarHPLate>, so a contact on those frames uses
// 7200 and 70 in place of 8200 and 75.
constexpr Attack kFarHPHit{acMid, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 8200, 75};
// A late contact deals less.
constexpr Attack kFarHPLate{acMid, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 7200, 70};
// The 1400 step comes on the strike frame and, unlike the near heavy punch, is never stepped back.
// The bands end at 36, matching GoesTo(37).
constexpr ActionRow kFarHPRows[] = {
    {.At = Frames(0, 3), .Cell = 143, .Off = true, .Cancel = kS},
    {.At = Frames(4, 7), .Cell = 143},
    {.At = Frames(8, 9), .Cell = 145},
    {.At = Frame(10), .Cell = 126, .On = kFarHPHit, .Motion = {{F::StepX, 1400}}, .Sound = 6},
    {.At = Frames(11, 13), .Cell = 341, .Call = KIT_HOOK(Rewrite<kFarHPLate>)},
    {.At = Frames(14, 17), .Cell = 127, .Off = true},
    {.At = Frames(18, 21), .Cell = 128},
    {.At = Frames(22, 28), .Cell = 129},
    {.At = Frames(29, 32), .Cell = 80},
    {.At = Frames(33, 36), .Cell = 81},
};

// ---- 1328 and 1282: the heavy kicks --------------------------------------------------------------------

constexpr ActionRow kNearHKRows[] = {
    {.At = Frames(0, 4), .Cell = 47, .Off = true, .Cancel = kS},
    {.At = Frame(5),
     .Cell = 48,
     .On = Same(acMid, hrHeavy, 10500, 44),
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(6, 8), .Cell = 48},
    {.At = Frames(9, 13), .Cell = 49},
    {.At = Frames(14, 21), .Cell = 50, .Off = true},
    {.At = Frame(22), .Cell = 47, .Motion = {{F::StepX, -800}}},
    {.At = Frames(23, 27), .Cell = 47},
};

// From its strike on every group stays closed.
constexpr ActionRow kFarHKRows[] = {
    {.At = Frames(0, 3), .Cell = 39, .Off = true, .Cancel = kS},
    {.At = Frames(4, 6), .Cell = 43, .Cancel = kS},
    {.At = Frame(7), .Cell = 44, .On = Same(acHigh, hrHeavy, 12800, 36), .Sound = fsSwing3},
    {.At = Frames(8, 10), .Cell = 44},
    {.At = Frames(11, 16), .Cell = 45},
    {.At = Frames(17, 24), .Cell = 46, .Off = true},
    {.At = Frames(25, 30), .Cell = 39},
};

// ---- 1320: forward light punch, a shoulder charge ------------------------------------------------------

constexpr ActionRow kForwardLPRows[] = {
    {.At = Frames(0, 4),
     .Cell = 35,
     .Off = true,
     .Extras = {{F::ThrowProtection, 3}},
     .Cancel = N(Groups(4, 7))},
    {.At = Frame(5),
     .Cell = 339,
     .On = Same(acMid, hrMedium, 3100, 100),
     .Motion = {{F::StepX, 800}, {F::ImpulseX, 60}},
     .Sound = 4,
     .Cancel = G(Groups(4, 7)) | H(Groups(3, 7))},
    {.At = Frames(6, 8), .Cell = 36, .Cancel = Contact(GH(Groups(4, 7)), N(Groups(3, 7)) | GH(Groups(4, 7)))},
    {.At = Frames(9, 11), .Cell = 37, .Off = true},
    {.At = Frames(12, 13), .Cell = 37},
    {.At = Frames(14, 18), .Cell = 38},
    {.At = Frame(19), .Cell = 38, .Motion = {{F::StepX, -800}}},
};

// ---- 1287: forward heavy punch, two strikes ------------------------------------------------------------

// Every frame writes the second strike's class and codes; the first strike's frames write their own over
// them, without the spark and with the engine's hit-stop.
constexpr Attack kTwoStrikeBytes{
    acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 0, 0};
// Switched on at frame 12. It is rewritten again on frames 13-14 because TwoStrikeFrame rewrites
// the second strike's class and codes every frame; without that Rewrite, those frames would carry
// acMid.
constexpr Attack kFirstStrike{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 2000, 92};
// Switched on at frame 24. Frames 25-26 rewrite it to 4200 and 80 via kSecondStrikeLate.
constexpr Attack kSecondStrike{
    acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 4600, 85};
constexpr Attack kSecondStrikeLate{
    acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 4200, 80};
// The Fixed hook of kQorForwardHP. Per the comment above, row writes land over it, which is why
// each first-strike frame restates its own attack.
void TwoStrikeFrame(int32_t slot) { WriteAttackBytes(slot, kTwoStrikeBytes); }
// Shared by the strike frame 12 and frames 13-14, so all three frames keep one cancel set.
constexpr Cancels kFirstStrikeOpen = GH(Groups(5, 7));
// The first strike is on at 12 and off at 18, and the second is on at 24 and off at 30.
// GuardDamagePercent 300 is set only on frame 12, and HitsKnockedDown only on frames 24-26. The
// bands end at 41, matching GoesTo(42).
constexpr ActionRow kForwardHPRows[] = {
    {.At = Frames(0, 2), .Cell = 143, .Off = true, .Cancel = N(Groups(4, 5))},
    {.At = Frames(3, 5), .Cell = 144},
    {.At = Frames(6, 8), .Cell = 145},
    {.At = Frames(9, 11), .Cell = 146},
    {.At = Frame(12),
     .Cell = 147,
     .On = kFirstStrike,
     .Extras = {Spark(0), ReactionHitStop(), {F::GuardDamagePercent, 300}},
     .Sound = fsSwing3,
     .Cancel = kFirstStrikeOpen},
    {.At = Frames(13, 14),
     .Cell = 147,
     .Extras = {Spark(0), ReactionHitStop()},
     .Cancel = kFirstStrikeOpen,
     .Call = KIT_HOOK(Rewrite<kFirstStrike>)},
    {.At = Frames(15, 17), .Cell = 148, .Extras = {Spark(0), ReactionHitStop()}},
    {.At = Frames(18, 20), .Cell = 149, .Off = true},
    {.At = Frames(21, 23), .Cell = 150},
    {.At = Frame(24),
     .Cell = 151,
     .On = kSecondStrike,
     .Extras = {{F::HitsKnockedDown, 1}},
     .Sound = fsSwing3},
    {.At = Frames(25, 26),
     .Cell = 151,
     .Extras = {{F::HitsKnockedDown, 1}},
     .Call = KIT_HOOK(Rewrite<kSecondStrikeLate>)},
    {.At = Frames(27, 29), .Cell = 152},
    {.At = Frames(30, 32), .Cell = 153, .Off = true},
    {.At = Frames(33, 35), .Cell = 154},
    {.At = Frames(36, 38), .Cell = 155},
    {.At = Frames(39, 41), .Cell = 156},
};

// ---- 1337: down-forward heavy punch, a low strike ------------------------------------------------------

constexpr Attack kLowStrike{
    acMid, {hrHeavy, hrHeavy, hrKnockdown, hrHeavyLong, hrHeavyLong, hrBlowAway}, 8900, 82};
// Used by the Rewrite on frames 19-21: after the frame-18 strike, a contact drops from 8900/82 to
// 8500/80.
constexpr Attack kLowStrikeLate{
    acMid, {hrHeavy, hrHeavy, hrKnockdown, hrHeavyLong, hrHeavyLong, hrBlowAway}, 8500, 80};
// A long 4-13 band precedes the single strike frame 18. The attack goes off at 26, and the bands
// end at 33, matching GoesTo(34, actCrouch).
constexpr ActionRow kDownForwardHPRows[] = {
    {.At = Frames(0, 3), .Cell = 107, .Off = true, .Cancel = kS},
    {.At = Frames(4, 13), .Cell = 108},
    {.At = Frames(14, 17), .Cell = 116},
    {.At = Frame(18), .Cell = 117, .On = kLowStrike, .Sound = 6},
    {.At = Frames(19, 21), .Cell = 117, .Call = KIT_HOOK(Rewrite<kLowStrikeLate>)},
    {.At = Frames(22, 25), .Cell = 118},
    {.At = Frames(26, 29), .Cell = 119, .Off = true},
    {.At = Frames(30, 33), .Cell = 120},
};

// ---- 1296: a looping two-strike attack (nothing enters it) ---------------------------------------------

constexpr Attack kLoopFirst = Same(acMid, hrKnockdownDelayed, 2000, 92);
// Shares acMid and hrKnockdownDelayed with kLoopFirst, so the two strikes differ only in their two
// numbers.
constexpr Attack kLoopSecond = Same(acMid, hrKnockdownDelayed, 2200, 85);
// Every frame: its class and codes, and a rage drain with no floor.
void LoopFrame(int32_t slot) {
    // Because both loop attacks share class and codes, writing kLoopFirst's class and codes each
    // frame suits the second strike's frames as well.
    WriteAttackBytes(slot, kLoopFirst);
    // Taken every frame of the 36-frame move, which is 36 × 250 = 9000 in all, regardless of the
    // current value.
    FighterRecords[slot].Rage -= 250;
}
// Must equal the number of rows LoopCycle returns; the std::array size enforces it at compile
// time.
constexpr int32_t kLoopLength = 12;
// 12 × 3 = 36 bands, which is also the frame GoesTo sends to actStand.
constexpr int32_t kLoopCycles = 3;
// Rows carry no At: a row's frame comes from its position. Strikes sit at cycle positions 4 and 8,
// so across the loop they fall on frames 4, 8, 16, 20, 28 and 32.
constexpr std::array<ActionRow, kLoopLength> LoopCycle() {
    return {{
        ActionRow{.Cell = 143, .Off = true, .Cancel = N(Group(5))},
        ActionRow{.Cell = 144},
        ActionRow{.Cell = 145},
        ActionRow{.Cell = 146},
        ActionRow{.Cell = 147,
                  .On = kLoopFirst,
                  .Extras = {Spark(0)},
                  .Sound = fsSwing3,
                  .Cancel = GH(Groups(5, 7))},
        ActionRow{.Cell = 148, .Extras = {Spark(0)}},
        ActionRow{.Cell = 149, .Off = true},
        ActionRow{.Cell = 150},
        ActionRow{.Cell = 151, .On = kLoopSecond, .Sound = fsSwing3},
        ActionRow{.Cell = 152},
        ActionRow{.Cell = 153, .Off = true},
        ActionRow{.Cell = 154},
    }};
}
// The cycle laid out three times, one band per frame.
constexpr std::array<ActionRow, kLoopLength * kLoopCycles> LoopRows() {
    // Built once, then copied into every cycle.
    const auto cycle = LoopCycle();
    // Value-initialised first, since a constexpr function needs every element set before it is
    // overwritten.
    std::array<ActionRow, kLoopLength * kLoopCycles> rows{};
    // One band per frame instead of ranges, so each copy can keep its own At.
    for (int32_t f = 0; f < kLoopLength * kLoopCycles; ++f) {
        // The frame modulo 12 picks the cycle row: for example, frame 17 takes row 5 (cell 148
        // with Spark(0)), and frame 24 takes row 0 again.
        rows[static_cast<size_t>(f)] = cycle[static_cast<size_t>(f % kLoopLength)];
        // Set after the copy, because the copied row has no At of its own.
        rows[static_cast<size_t>(f)].At = Frame(f);
    }
    return rows;
}
// Computed at compile time; holds the 36 bands used as kQorLoopingStrike's Rows.
constexpr auto kLoopRows = LoopRows();

// ---- 1290, 1292, 1293, 1294 and 1291: crouching ---------------------------------------------------------

constexpr Chain kCrouchLPLive[] = {Press(inpLP, 2).With(needDown).Next(qrCrouchLP)};
// Frames 8-11 offer only the crouching heavy punch, with down held.
constexpr Chain kCrouchLPRecovery[] = {Press(inpHP, 2).With(needDown).Next(qrCrouchHP)};
// Frames 12-14 add the standing jabs by distance and widen the crouching kick and heavy punch
// windows to 4.
constexpr Chain kCrouchLPLate[] = {
    JabNear(2),
    JabFar(2),
    Press(inpLP, 2).With(needDown).Next(qrCrouchLP),
    Press(inpLK, 4).With(needDown).Next(qrCrouchLK),
    Press(inpHP, 4).With(needDown).Next(qrCrouchHP),
};
// Live frames 5-7 already accept another crouching jab. The bands end at 14, matching GoesTo(15,
// actCrouch).
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 55, .Off = true, .Cancel = kS},
    {.At = Frame(4), .Cell = 56, .On = Same(acLow, hrLight, 5400, 22), .Sound = fsSwing1, .Cancel = kA},
    {.At = Frames(5, 7), .Cell = 56, .Cancel = kAC, .Chains = kCrouchLPLive},
    {.At = Frames(8, 11), .Cell = 56, .Off = true, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 14), .Cell = 57, .Chains = kCrouchLPLate},
};

// While live, down with light kick restarts the crouching kick itself.
constexpr Chain kCrouchLKLive[] = {Press(inpLK, 2).With(needDown).Restart()};
// On frames 7-9 the restart is kept, and down with light punch leads to the crouching jab.
constexpr Chain kCrouchLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(qrCrouchLP),
};
// Frames 10-12 add the crouching heavy punch and sweep with 4-frame windows.
constexpr Chain kCrouchLKLate[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(qrCrouchLP),
    Press(inpHP, 4).With(needDown).Next(qrCrouchHP),
    Press(inpHK, 4).With(needDown).Next(qrCrouchHK),
};
// Indexed into by the crouching kick and the first sweep rows, so those rows share one pair of
// values.
constexpr FieldSet kLowKickExtras[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};
// The low kick's codes are light except medium in the fourth and fifth slots. The bands end at 12,
// matching GoesTo(13, actCrouch).
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Cancel = kS},
    {.At = Frame(4),
     .Cell = 59,
     .On = Attack{acLow, {hrLight, hrLight, hrLight, hrMedium, hrMedium, hrLight}, 4850, 25},
     .Extras = {kLowKickExtras[0], kLowKickExtras[1]},
     .Sound = fsSwing1,
     .Cancel = kA},
    {.At = Frames(5, 6),
     .Cell = 59,
     .Extras = {kLowKickExtras[0], kLowKickExtras[1]},
     .Cancel = kAC,
     .Chains = kCrouchLKLive},
    {.At = Frames(7, 9), .Cell = 60, .Off = true, .Chains = kCrouchLKRecovery},
    {.At = Frames(10, 12), .Cell = 58, .Chains = kCrouchLKLate},
};

// Risen out of the crouch on 12-27.
constexpr FieldSet kRisen{F::Posture, psStand};
// Switched on at 12. Frames 13-15 rewrite it to kRisingMid (7000/80), and frames 16-19 rewrite it
// to kRisingLate (6800/65).
constexpr Attack kRisingFirst{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 7400, 85};
constexpr Attack kRisingMid{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 7000, 80};
constexpr Attack kRisingLate{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 6800, 65};
// kRisen is listed on frames 12-27 and omitted from 28 on. HitsKnockedDown is set only on frames
// 16-23. The attack goes off at 24, and the bands end at 35, matching GoesTo(36, actCrouch).
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 3), .Cell = 107, .Off = true, .Cancel = kS},
    {.At = Frames(4, 7), .Cell = 108},
    {.At = Frames(8, 11), .Cell = 109},
    {.At = Frame(12),
     .Cell = 110,
     .On = kRisingFirst,
     .Extras = {kRisen},
     .Sound = 6,
     .Cancel = GH(Groups(4, 7))},
    {.At = Frames(13, 15),
     .Cell = 340,
     .Extras = {kRisen},
     .Cancel = Contact(GH(Groups(4, 7)), NGH(Groups(4, 7))),
     .Call = KIT_HOOK(Rewrite<kRisingMid>)},
    {.At = Frames(16, 19),
     .Cell = 111,
     .Extras = {kRisen, {F::HitsKnockedDown, 1}},
     .Cancel = GH(Groups(5, 7)),
     .Call = KIT_HOOK(Rewrite<kRisingLate>)},
    {.At = Frames(20, 23), .Cell = 112, .Extras = {kRisen, {F::HitsKnockedDown, 1}}, .Cancel = kA},
    {.At = Frames(24, 27), .Cell = 113, .Off = true, .Extras = {kRisen}},
    {.At = Frames(28, 31), .Cell = 114},
    {.At = Frames(32, 35), .Cell = 115},
};

// Switched on once, at 9; the later rows only change what a still-live sweep does on contact.
constexpr Attack kSweepEarly{acLow, {hrTrip, hrTrip, hrTrip, hrTrip, hrTrip, hrTrip}, 8100, 60};
// On frames 13-16 the codes change from all hrTrip to medium, heavy and knockdown, at 7000 and 50.
constexpr Attack kSweepMid{acLow, {hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrKnockdown}, 7000, 50};
// Frames 17-20 keep the mid codes but return to 8000 and 60.
constexpr Attack kSweepLate{acLow, {hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrKnockdown}, 8000, 60};
// Shared by both rewrite bands, 13-16 and 17-20.
constexpr Cancels kSweepOpen = G(Groups(4, 7)) | H(Groups(3, 7));
// Each of the first three bands is Off, and the attack goes on at 9. UnguardableStand is 1 on
// frames 9-12 and 0 on frames 13-20, while HitsLying stays 1 throughout. The attack goes off at
// 21, and the bands end at 28, matching GoesTo(29, actCrouch).
constexpr ActionRow kCrouchHKRows[] = {
    {.At = Frames(0, 2), .Cell = 99, .Off = true, .Cancel = kS},
    {.At = Frames(3, 5), .Cell = 100, .Off = true, .Cancel = kS},
    {.At = Frames(6, 8), .Cell = 101, .Off = true},
    {.At = Frame(9),
     .Cell = 102,
     .On = kSweepEarly,
     .Extras = {kLowKickExtras[0], kLowKickExtras[1]},
     .Sound = fsSwing3,
     .Cancel = GH(Groups(4, 7))},
    {.At = Frames(10, 12),
     .Cell = 102,
     .Extras = {kLowKickExtras[0], kLowKickExtras[1]},
     .Cancel = Contact(GH(Groups(4, 7)), NGH(Groups(4, 7)))},
    {.At = Frames(13, 16),
     .Cell = 103,
     .Extras = {{F::UnguardableStand, 0}, {F::HitsLying, 1}},
     .Cancel = kSweepOpen,
     .Call = KIT_HOOK(Rewrite<kSweepMid>)},
    {.At = Frames(17, 20),
     .Cell = 104,
     .Extras = {{F::UnguardableStand, 0}, {F::HitsLying, 1}},
     .Cancel = kSweepOpen,
     .Call = KIT_HOOK(Rewrite<kSweepLate>)},
    {.At = Frames(21, 24), .Cell = 105, .Off = true},
    {.At = Frames(25, 28), .Cell = 106},
};

// Down-forward with light punch restarts this move, and down with heavy kick leads to the sweep.
constexpr Chain kCrouchUnusedLate[] = {
    Press(inpLP, 2).With(needDown | needForward).Restart(),
    Press(inpHK, 2).With(needDown).Next(qrCrouchHK),
};
// The attack is on at 6 and off at 10; chains come only on frames 14-17. The bands end at 17,
// matching GoesTo(18, actCrouch).
constexpr ActionRow kCrouchUnusedRows[] = {
    {.At = Frames(0, 5), .Cell = 135, .Off = true, .Cancel = kS},
    {.At = Frame(6), .Cell = 136, .On = Same(acLow, hrMedium, 5800, 33), .Sound = fsSwing2, .Cancel = kA},
    {.At = Frames(7, 9), .Cell = 136, .Cancel = kAC},
    {.At = Frames(10, 13), .Cell = 137, .Off = true},
    {.At = Frames(14, 17), .Cell = 135, .Chains = kCrouchUnusedLate},
};

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kQorFarLP{.Name = "far jab",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Every = {{F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}, {F::ComboCost, 1}},
                          .Start = {{F::TurnRequest, 1}},
                          .Rows = kFarJabRows,
                          .End = GoesTo(13, actStand)};
// Unlike the far jab, it carries no ClashFirst or ClashStopsAttacks.
const ActionDef kQorNearLP{.Name = "near jab",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::ComboCost, 1}},
                           .Start = {{F::TurnRequest, 1}},
                           .Rows = kNearJabRows,
                           .End = GoesTo(13, actStand)};
// ComboCost 2, where each jab costs 1.
const ActionDef kQorStandLK{.Name = "light kick",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::ComboCost, 2}},
                            .Start = {{F::TurnRequest, 1}},
                            .Rows = kLKRows,
                            .End = GoesTo(14, actStand)};
// Carries no Every fields and no Base.
const ActionDef kQorNearHP{.Name = "near heavy punch",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Rows = kNearHPRows,
                           .End = GoesTo(24, actStand)};
// Base GH(Group(7)) is given alongside the rows' own cancels.
const ActionDef kQorFarHP{.Name = "far heavy punch",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Every = {Spark(1), kStop},
                          .Base = GH(Group(7)),
                          .Rows = kFarHPRows,
                          .End = GoesTo(37, actStand)};
// HitsKnockedDown and ClashFirst hold on every frame; its Base opens group 2 and groups 4-7.
const ActionDef kQorNearHK{.Name = "near heavy kick",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::HitsKnockedDown, 1}, {F::ClashFirst, 1}},
                           .Base = GH(Group(2) | Groups(4, 7)),
                           .Rows = kNearHKRows,
                           .End = GoesTo(28, actStand)};
// No Every fields or Base; per its rows' comment, every group stays closed from the strike on.
const ActionDef kQorFarHK{.Name = "far heavy kick",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Rows = kFarHKRows,
                          .End = GoesTo(31, actStand)};
// ComboCost 15 is the highest in this file. On guard it names qrSecondStrike.
const ActionDef kQorForwardLP{.Name = "shoulder charge",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::HitsKnockedDown, 1},
                                        {F::NoClash, 1},
                                        Spark(2),
                                        {F::ComboCost, 15},
                                        {F::ActionOnGuard, qrSecondStrike}},
                              .Rows = kForwardLPRows,
                              .End = GoesTo(20, actStand)};
// The Fixed hook TwoStrikeFrame is what makes each first-strike row restate kFirstStrike.
const ActionDef kQorForwardHP{.Name = "two-strike punch",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {Spark(1), kStop},
                              .Fixed = KIT_HOOK(TwoStrikeFrame),
                              .Rows = kForwardHPRows,
                              .End = GoesTo(42, actStand)};
// Crouching posture that ends in actCrouch. GuardDamagePercent 350 holds every frame, where the
// two-strike punch sets 300 only on its first strike. On guard it names qrSecondStrikeHeavy.
const ActionDef kQorDownForwardHP{.Name = "low strike",
                                  .Posture = psCrouch,
                                  .AttackLevel = 0,
                                  .Every = {{F::ActionOnGuard, qrSecondStrikeHeavy},
                                            {F::UnguardableStand, 1},
                                            {F::NoClash, 1},
                                            {F::HitsKnockedDown, 1},
                                            {F::GuardDamagePercent, 350},
                                            kStop,
                                            {F::SpawnRunsInFreeze, 1},
                                            Spark(1)},
                                  .Base = H(Groups(6, 7)),
                                  .Rows = kDownForwardHPRows,
                                  .End = GoesTo(34, actCrouch)};
// The only def here with AttackLevel 1. NoPushback and PushStrength 0 are both set on every frame.
const ActionDef kQorLoopingStrike{.Name = "looping strike",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Every = {Spark(1),
                                            {F::NoPushback, 1},
                                            {F::ClashFirst, 1},
                                            {F::ClashStopsAttacks, 1},
                                            kStop,
                                            {F::PushStrength, 0},
                                            {F::HitsKnockedDown, 1}},
                                  .Fixed = KIT_HOOK(LoopFrame),
                                  .Rows = kLoopRows,
                                  .End = GoesTo(kLoopLength * kLoopCycles, actStand)};
// Ends in actCrouch at 15 and requests a turn at start, like the standing light attacks.
const ActionDef kQorCrouchLP{.Name = "crouching jab",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 2}},
                             .Start = {{F::TurnRequest, 1}},
                             .Rows = kCrouchLPRows,
                             .End = GoesTo(15, actCrouch)};
// ComboCost 4, the highest among the light attacks.
const ActionDef kQorCrouchLK{.Name = "crouching kick",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 4}},
                             .Start = {{F::TurnRequest, 1}},
                             .Rows = kCrouchLKRows,
                             .End = GoesTo(13, actCrouch)};
// SpawnRunsInFreeze, kStop and Spark(1) hold every frame, as in the low strike.
const ActionDef kQorCrouchHP{.Name = "rising punch",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {kStop, {F::SpawnRunsInFreeze, 1}, Spark(1)},
                             .Rows = kCrouchHPRows,
                             .End = GoesTo(36, actCrouch)};
// NoClash is its only every-frame field.
const ActionDef kQorCrouchHK{.Name = "sweep",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::NoClash, 1}},
                             .Rows = kCrouchHKRows,
                             .End = GoesTo(29, actCrouch)};
// Carries no Every fields, no Start fields and no Base.
const ActionDef kQorCrouchUnused{.Name = "crouching strike",
                                 .Posture = psCrouch,
                                 .AttackLevel = 0,
                                 .Rows = kCrouchUnusedRows,
                                 .End = GoesTo(18, actCrouch)};
