// Lintra's air normals. A landing ends each in the landing; out of frames they go to the air handler with
// the counter running on. From a high jump all but the dive kick keep the faster fall of her airborne
// handler.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace lintra_attacks;

// The high jump's faster fall, as her airborne handler adds it.
void LintraHighJumpFall(int32_t slot) {
    // Nothing here checks the slot; the callers pass the fighter's own slot.
    TFighterRecord& r = FighterRecords[slot];
    // Each call adds 1.2 to FallAccel only while JumpKind is 2, the high jump. Any other jump kind
    // leaves it unchanged.
    if (r.JumpKind == 2) r.FallAccel = r.FallAccel + 1.2;
}

// The heavy punches push harder while she moves fast across.
void LintraAirHeavyPunchPush(int32_t slot) {
    // The high-jump fall is applied first, so both heavy punches keep the same fall as the light
    // punch and the heavy kick.
    LintraHighJumpFall(slot);
    TFighterRecord& r = FighterRecords[slot];
    // The push is 2 when horizontal speed is past 280 either way, otherwise 1. For example,
    // VelocityX of -300 gives 2, and exactly 280 gives 1.
    r.PushStrength = (r.VelocityX > 280 || r.VelocityX < -280) ? 2 : 1;
}

namespace {

// ---- 1297: air light punch --------------------------------------------------------------------------

constexpr int32_t kAirLPLoop[] = {83, 84};
// The attack is switched on only at frame 6. That frame opens groups 2-7 on a guarded or landed
// hit, one group earlier than the D set at frame 7. Frames 10-31 alternate cells 83 and 84, five
// frames each, with the attack off.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 5), .Cell = 80, .Off = true, .Cancel = kSetC},
    {.At = Frame(6),
     .Cell = 81,
     .On = Attack{acAir, {20, 20, 20, 20, 20, 30}, 7200, 33},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(2, 7))},
    {.At = Frame(7), .Cell = 81, .Cancel = kSetD},
    {.At = Frames(8, 9), .Cell = 82, .Extras = {{F::HitsLying, 1}}, .Cancel = kSetC},
    {.At = Frames(10, 31), .CellLoop = kAirLPLoop, .LoopFrames = 5, .Off = true, .Cancel = kSetC},
};

// ---- 1298 and 1302: air heavy punches, rising and falling -------------------------------------------

constexpr int32_t kRisingHPLoop[] = {139, 140};
// A heavy punch press, in the rows that carry this chain, goes on into the falling air heavy
// punch.
constexpr Chain kRisingHPChains[] = {Press(inpHP, 2).Next(lnAirHPFalling)};
// Cells 133-138 play one a frame from 6 to 11, and the attack comes on at 7. Only the last band
// carries the chain, so the falling follow-up can start only in frames 25-31.
constexpr ActionRow kRisingHPRows[] = {
    {.At = Frames(0, 5), .Cell = 132, .Off = true, .Cancel = kSetC},
    {.At = Frame(6), .Cell = 133},
    {.At = Frame(7),
     .Cell = 134,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 40}, 9000, 70},
     .Sound = fsSwing3,
     .Cancel = kSetD},
    {.At = Frame(8), .Cell = 135},
    {.At = Frame(9), .Cell = 136},
    {.At = Frame(10), .Cell = 137},
    {.At = Frame(11), .Cell = 138},
    {.At = Frames(12, 24), .CellLoop = kRisingHPLoop, .LoopFrames = 4, .Off = true},
    {.At = Frames(25, 31),
     .CellLoop = kRisingHPLoop,
     .LoopFrames = 4,
     .Off = true,
     .Chains = kRisingHPChains},
};

// The falling heavy punch loops on its own two cells, distinct from the rising version's loop.
constexpr int32_t kFallingHPLoop[] = {147, 148};
// This has the rising version's shape with different damage values and no chain. It turns its
// attack off at frame 11 and loops through frame 33, two frames longer.
constexpr ActionRow kFallingHPRows[] = {
    {.At = Frames(0, 5), .Cell = 140, .Off = true, .Cancel = kSetC},
    {.At = Frame(6), .Cell = 141},
    {.At = Frame(7),
     .Cell = 142,
     .On = Attack{acAir, {42, 30, 42, 42, 40, 42}, 9000, 70},
     .Sound = fsSwing3,
     .Cancel = kSetD},
    {.At = Frame(8), .Cell = 143},
    {.At = Frame(9), .Cell = 144},
    {.At = Frame(10), .Cell = 145},
    {.At = Frame(11), .Cell = 146, .Off = true},
    {.At = Frames(12, 33), .CellLoop = kFallingHPLoop, .LoopFrames = 4, .Off = true},
};

// ---- 1299: air light kick, a dive kick live until contact or landing --------------------------------

constexpr int32_t kDiveLoop[] = {72, 73};
// On a guarded hit groups 5-7 open. On a landed hit group 3 opens as well as 5-7, while group 4
// stays shut.
constexpr Cancels kDiveOpen = G(Groups(5, 7)) | H(Group(3) | Groups(5, 7));
// The dive hits lying opponents and cannot be guarded crouching. Both live rows copy these two
// entries.
constexpr FieldSet kDiveReach[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};
// The attack comes on at frame 6 and no later row turns it off. FramesFrom(7) has no upper end, so
// the dive stays live until contact or until the landing action cuts it short of the End frame.
constexpr ActionRow kDiveRows[] = {
    {.At = Frames(0, 2), .Cell = 69, .Off = true, .Cancel = kSetC},
    {.At = Frames(3, 5), .Cell = 70, .Off = true},
    {.At = Frame(6),
     .CellLoop = kDiveLoop,
     .LoopFrames = 4,
     .On = Attack{acAir, {10, 20, 30, 10, 20, 20}, 8500, 45},
     .Extras = {kDiveReach[0], kDiveReach[1]},
     .Sound = fsSwing1,
     .Cancel = kDiveOpen},
    {.At = FramesFrom(7),
     .CellLoop = kDiveLoop,
     .LoopFrames = 4,
     .Extras = {kDiveReach[0], kDiveReach[1]},
     .Cancel = kDiveOpen},
};

// ---- 1300 and 1301: air heavy kick ------------------------------------------------------------------

constexpr Cancels kAirHKOpen = G(Groups(5, 7)) | H(Groups(4, 7));
// The heavy kick starts slower, live at frame 8. It is unguardable crouching only through frame
// 14. Its window narrows from guard 5-7 and hit 4-7 to guard-or-hit 5-7 at frames 12-14. Frames
// 15-31 list no cancels.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 2), .Cell = 69, .Off = true, .Cancel = kSetC},
    {.At = Frames(3, 7), .Cell = 70, .Off = true},
    {.At = Frame(8),
     .Cell = 71,
     .On = Attack{acAir, {30, 30, 30, 31, 31, 41}, 10000, 56},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = kAirHKOpen},
    {.At = Frames(9, 11), .Cell = 72, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = kAirHKOpen},
    {.At = Frames(12, 14), .Cell = 73, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = GH(Groups(5, 7))},
    {.At = Frames(15, 17), .Cell = 74, .Off = true},
    {.At = Frames(18, 31), .Cell = 75, .Off = true},
};

}  // namespace

// Every frame is unguardable crouching. The rows cover frames 0-31, and at 32 the action passes to
// the forward air action.
const ActionDef kLintraAirLP{.Name = "air light punch",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .Every = {{F::UnguardableCrouch, 1}},
                             .Fixed = KIT_HOOK(LintraHighJumpFall),
                             .Rows = kAirLPRows,
                             .End = GoesTo(32, actAirForward)};

// This uses the push hook, which applies the high-jump fall itself before setting the push.
const ActionDef kLintraRisingAirHP{.Name = "rising air heavy punch",
                                   .Posture = psAir,
                                   .AttackLevel = 0,
                                   .LandingAction = actLand,
                                   .Every = {{F::UnguardableCrouch, 1}},
                                   .Fixed = KIT_HOOK(LintraAirHeavyPunchPush),
                                   .Rows = kRisingHPRows,
                                   .End = GoesTo(32, actAirForward)};

// The end frame is 34 here, matching the two extra looped frames of its rows.
const ActionDef kLintraFallingAirHP{.Name = "falling air heavy punch",
                                    .Posture = psAir,
                                    .AttackLevel = 0,
                                    .LandingAction = actLand,
                                    .Every = {{F::UnguardableCrouch, 1}},
                                    .Fixed = KIT_HOOK(LintraAirHeavyPunchPush),
                                    .Rows = kFallingHPRows,
                                    .End = GoesTo(34, actAirForward)};

// There is no Fixed hook, so the dive kick alone skips the high-jump fall. It never clashes on any
// frame.
const ActionDef kLintraDiveKick{.Name = "dive kick",
                                .Posture = psAir,
                                .AttackLevel = 0,
                                .LandingAction = actLand,
                                .Every = {{F::NoClash, 1}},
                                .Rows = kDiveRows,
                                .End = GoesTo(3000, actAirForward)};

// There is no Every set, so crouch-unguardable holds only on the rows that list it, frames 8-14.
const ActionDef kLintraAirHK{.Name = "air heavy kick",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .Fixed = KIT_HOOK(LintraHighJumpFall),
                             .Rows = kAirHKRows,
                             .End = GoesTo(32, actAirForward)};
