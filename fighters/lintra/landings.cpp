// Lintra's landings, getting up and the dash endings as frame-band tables: each band writes its cancels,
// cell and extras; the attack stays off.
#include "fighters/kit/kit.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::FramesFrom;
using kit::Group;
using kit::Groups;
using kit::N;

// K1 opens groups 1-7 under N, and K2, K3 and K5 open the narrower tails 4-7, 5-7 and 3-7; they
// are the same sets movement.cpp builds.
constexpr kit::Cancels K1 = N(Groups(1, 7));
constexpr kit::Cancels K2 = N(Groups(4, 7));
constexpr kit::Cancels K3 = N(Groups(5, 7));
constexpr kit::Cancels K5 = N(Groups(3, 7));
// K6 is K1 without group 3, and only frame 2 of the land uses it.
constexpr kit::Cancels K6 = N(Groups(1, 2) | Groups(4, 7));

// Cancels widen frame by frame: groups 5-7 at 0, 4-7 at 1, all but 3 at 2, then 1-7. A turn is
// asked for at frame 0 and again on each frame of the last band.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = 67, .Extras = {{F::TurnRequest, 1}}, .Cancel = K3},
    {.At = Frame(1), .Cell = 67, .Cancel = K2},
    {.At = Frame(2), .Cell = 67, .Cancel = K6},
    {.At = FramesFrom(3), .Cell = 68, .Extras = {{F::TurnRequest, 1}}, .Cancel = K1},
};

// Throw protection is written on frame 0 only. Cancels open in steps, 5-7 through frame 4, 4-7
// through 11 and 3-7 from 12, and the cell moves from 67 to 68 at frame 5.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0), .Cell = 67, .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}}, .Cancel = K3},
    {.At = Frames(1, 4), .Cell = 67, .Cancel = K3},
    {.At = Frames(5, 11), .Cell = 68, .Cancel = K2},
    {.At = Frames(12, 14), .Cell = 68, .Cancel = K5},
    {.At = FramesFrom(15), .Cell = 68, .Extras = {{F::TurnRequest, 1}}, .Cancel = K5},
};

// Frames 0-11 name no cancel set. From 12, K5 opens groups 3-7, four frames before NextAt(16)
// hands over to the stand-up.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 7), .Cell = 256},
    {.At = Frames(8, 11), .Cell = 257},
    {.At = FramesFrom(12), .Cell = 257, .Cancel = K5},
};

// One band covers every frame with cell 79 and names no cancel; the def gives K3 as base.
constexpr kit::ActionRow kBackDashLandingRows[] = {
    {.At = FramesFrom(0), .Cell = 79},
};

// Throw protection 4 is written on frame 0 only; cancels widen from 5-7 to 3-7 at frame 5, and the
// cell turns from 74 to 66 at frame 9.
constexpr kit::ActionRow kDashEndRows[] = {
    {.At = Frame(0), .Cell = 74, .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 4}}, .Cancel = K3},
    {.At = Frames(1, 4), .Cell = 74, .Cancel = K3},
    {.At = Frames(5, 8), .Cell = 74, .Cancel = K5},
    {.At = Frames(9, 14), .Cell = 66, .Cancel = K5},
    {.At = FramesFrom(15), .Cell = 66, .Extras = {{F::TurnRequest, 1}}, .Cancel = K5},
};

}  // namespace

// End's 4 is the frame after the FramesFrom(3) band begins.
const kit::ActionDef kLintraLand{.Name = "land",
                                 .Posture = psStand,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kLandRows,
                                 .End = kit::GoesTo(4, actStand)};

const kit::ActionDef kLintraLongLanding{.Name = "long landing",
                                        .Posture = psStand,
                                        .AttackOffEveryFrame = true,
                                        .Rows = kLongLandingRows,
                                        .End = kit::GoesTo(16, actStand)};

// Invulnerable throughout; it rises through the stand-up.
const kit::ActionDef kLintraWakeUpDef{
    .Name = "wake-up",
    .Posture = psStand,
    .AttackOffEveryFrame = true,
    .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
    .Base = kit::kClosed,
    .Rows = kWakeUpRows,
    .End = kit::NextAt(16, actStandUp)};

// LintraBackDash sets lnBackDashLanding as its LandingAction, so a back dash lands here, keeping
// the AttackLevel 1 and K3 it used in the air; no posture is set.
const kit::ActionDef kLintraBackDashLandingDef{.Name = "back dash landing",
                                               .AttackLevel = 1,
                                               .AttackOffEveryFrame = true,
                                               .Base = K3,
                                               .Rows = kBackDashLandingRows,
                                               .End = kit::GoesToFrame0(4, actStand)};

// Nothing of hers enters it; by number it plays a 16-frame recovery.
const kit::ActionDef kLintraDashEnd{.Name = "dash end",
                                    .Posture = psStand,
                                    .AttackLevel = 1,
                                    .AttackOffEveryFrame = true,
                                    .Rows = kDashEndRows,
                                    .End = kit::GoesTo(16, actStand)};
