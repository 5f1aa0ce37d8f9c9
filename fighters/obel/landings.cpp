// Obel's landings and getting-up as frame-band tables: each band writes its cancels, cell and extras; the
// attack stays off; the landings return to standing with the counter running on, the getting-up asks for
// the rise from the crouch.
#include "fighters/obel/landings.h"

#include "fighters/kit/kit.h"
#include "framework/constants.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::FramesFrom;
using kit::Group;
using kit::Groups;
using kit::N;

// Shown in the first frames of both landings; the tables switch to kCrouchedCell from frame 2 in
// the short landing and from frame 5 in the long one.
constexpr int32_t kLandCell = 159;
constexpr int32_t kCrouchedCell = 86;

// Cancels widen as the landing goes on: groups 5-7 at frame 0, 4-7 through frame 4, and 1-7 from
// frame 5; frames 0 and 5 each ask for a turn.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(2, 4), .Cell = kCrouchedCell, .Cancel = N(Groups(4, 7))},
    {.At = FramesFrom(5), .Cell = kCrouchedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Opens only group 7 at frame 0, then 5-7, then 4-7 from frame 5 and 3-7 from frame 12; the throw
// protection of 2 is written once, at frame 0.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 11), .Cell = kCrouchedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 14), .Cell = kCrouchedCell, .Cancel = N(Groups(3, 7))},
    {.At = FramesFrom(15), .Cell = kCrouchedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// Four cells at five frames apiece, the last one shortened to two frames; cancels stay on the
// def's closed base until frame 17.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 4), .Cell = 235},
    {.At = Frames(5, 9), .Cell = 236},
    {.At = Frames(10, 14), .Cell = 237},
    {.At = Frames(15, 16), .Cell = 238},
    {.At = FramesFrom(17), .Cell = 238, .Cancel = N(Groups(3, 7))},
};

}  // namespace

// The counter runs on into standing, so ObelStand picks its cell from a counter of 6, not 0.
const kit::ActionDef kObelLand{.Name = "land",
                               .Posture = psStand,
                               .AttackOffEveryFrame = true,
                               .Rows = kLandRows,
                               .End = kit::GoesTo(6, actStand)};

const kit::ActionDef kObelLongLanding{.Name = "long landing",
                                      .Posture = psStand,
                                      .AttackOffEveryFrame = true,
                                      .Rows = kLongLandingRows,
                                      .End = kit::GoesTo(16, actStand)};

// Throw protection, invulnerability and HurtOff are rewritten on every frame of the rise; only
// frames 17-19 allow cancels before the stand-up is asked for at 20.
const kit::ActionDef kObelWakeUp{
    .Name = "wake-up",
    .Posture = psStand,
    .AttackOffEveryFrame = true,
    .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
    .Base = kit::kClosed,
    .Rows = kWakeUpRows,
    .End = kit::NextAt(20, actStandUp)};
