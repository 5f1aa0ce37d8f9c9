// Caldre's landings and wake-up as frame-band tables: each band writes its cancels (mode none only), cell
// and extras; the attack stays off. The landings return to standing with the counter running on; the
// wake-up asks for the stand, out of reach all along.
#include "fighters/caldre/landings.h"

#include "fighters/kit/kit.h"
#include "framework/constants.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::Group;
using kit::Groups;
using kit::N;

// The same cell CaldreStandUp shows on its frames 3 to 5, so a landing shares its look with the
// end of standing up.
constexpr int32_t kLandCell = 106;
// The first cell CaldreCrouchDown shows (100 + 0 / 4), held here through the long landing's frames
// 0 to 8.
constexpr int32_t kCrouchedCell = 100;

// Four one-frame bands, 0 to 3, whose open groups widen from Groups(5, 7) on frame 0 to Groups(1,
// 7) on frame 3; a turn request comes on the first and last frame.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(2), .Cell = kLandCell, .Cancel = N(Group(2) | Groups(4, 7))},
    {.At = Frame(3), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Sixteen frames: crouched cell on 0 to 8, landing cell on 9 to 15. Groups open in stages, and
// throw protection is written on frame 0 only.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kCrouchedCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kCrouchedCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 8), .Cell = kCrouchedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(9, 11), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 14), .Cell = kLandCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(15), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// Cells 225 to 229 in four-frame bands, then 230 for the three frames 20 to 22; only that last
// band opens any group over the closed base.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 3), .Cell = 225},   {.At = Frames(4, 7), .Cell = 226},
    {.At = Frames(8, 11), .Cell = 227},  {.At = Frames(12, 15), .Cell = 228},
    {.At = Frames(16, 19), .Cell = 229}, {.At = Frames(20, 22), .Cell = 230, .Cancel = N(Groups(3, 7))},
};

}  // namespace

// Ends at 4, one past the last band.
const kit::ActionDef kCaldreLand{.Name = "land",
                                 .Posture = psStand,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kLandRows,
                                 .End = kit::GoesTo(4, actStand)};

// Ends at 16, one past the band at frame 15.
const kit::ActionDef kCaldreLongLanding{.Name = "long landing",
                                        .Posture = psStand,
                                        .AttackOffEveryFrame = true,
                                        .Rows = kLongLandingRows,
                                        .End = kit::GoesTo(16, actStand)};

// Ends by next, not goes to, at 23, one past the band 20 to 22; the Every extras are written on
// each frame.
const kit::ActionDef kCaldreWakeUp{
    .Name = "wake-up",
    .Posture = psStand,
    .AttackOffEveryFrame = true,
    .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
    .Base = kit::kClosed,
    .Rows = kWakeUpRows,
    .End = kit::NextAt(23, actStand)};
