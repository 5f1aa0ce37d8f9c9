// Fenwyn's landings and wake-up as frame-band tables: each band writes its cancels (mode none only), cell
// and extras; the attack stays off. The landings return to standing with the counter running on; the
// wake-up asks for the stand-up.
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::Group;
using kit::Groups;
using kit::N;

// Every band of both landings shows this one cell; only the cancel sets and the turn and throw
// extras change from band to band.
constexpr int32_t kLandCell = 65;

// Five frames, 0..4, before GoesTo(5) hands her to standing: the open groups widen from 5-7 to
// 4-7, then add group 2 on frames 2-3 while 3 stays closed, and reach all of 1-7 on frame 4.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(2, 3), .Cell = kLandCell, .Cancel = N(Group(2) | Groups(4, 7))},
    {.At = Frame(4), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Sixteen frames, 0..15, for GoesTo(16): frame 0 opens only group 7 and adds throw protection,
// then the set widens to 5-7, to 4-7 and from frame 12 to 3-7.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 11), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 14), .Cell = kLandCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(15), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// 159..166, one frame each, round and round.
constexpr int32_t kWakeUpCells[] = {159, 160, 161, 162, 163, 164, 165, 166};

// Twenty-three frames, with the cell loop showing 159 on frame 0 and 163 on frame 20; only frames
// 20-22 open groups 3-7 over the closed base.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 19), .CellLoop = kWakeUpCells},
    {.At = Frames(20, 22), .CellLoop = kWakeUpCells, .Cancel = N(Groups(3, 7))},
};

}  // namespace

const kit::ActionDef kFenwynLand{.Name = "land",
                                 .Posture = psStand,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kLandRows,
                                 .End = kit::GoesTo(5, actStand)};

const kit::ActionDef kFenwynLongLanding{.Name = "long landing",
                                        .Posture = psStand,
                                        .AttackOffEveryFrame = true,
                                        .Rows = kLongLandingRows,
                                        .End = kit::GoesTo(16, actStand)};

// The Every extras are written on all 23 frames before NextAt(23) asks for the stand-up.
const kit::ActionDef kFenwynWakeUp{
    .Name = "wake-up",
    .Posture = psStand,
    .AttackOffEveryFrame = true,
    .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
    .Base = kit::kClosed,
    .Rows = kWakeUpRows,
    .End = kit::NextAt(23, actStandUp)};
