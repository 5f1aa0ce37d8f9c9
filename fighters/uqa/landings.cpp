// uqa's landings, getting-up and run stop as frame-band tables: each band writes its cancels (mode none
// only), cell and extras; the attack stays off; the landings and the stop return to standing with the
// counter running on, the getting-up asks for the rise from the crouch.
#include "fighters/uqa/landings.h"

#include "fighters/kit/kit.h"
#include "framework/constants.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::Group;
using kit::Groups;
using kit::N;

// movement.cpp also writes 74 on the recovery roll's frame 0 and uses 66 as its take-off cell, so
// the landings share those pictures with the roll and the jump.
constexpr int32_t kLandCell = 74;
constexpr int32_t kCrouchedCell = 66;

// The open groups widen by one step each frame: 5..7, then 4..7, then 2 with 4..7, then 1..7. A
// turn is asked for on the first and the last frame, and GoesTo(4) matches the four rows.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(2), .Cell = kLandCell, .Cancel = N(Group(2) | Groups(4, 7))},
    {.At = Frame(3), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Slower than the plain landing: groups 1 and 2 never open, groups 3..7 open only from frame 12,
// and frame 0 sets ThrowProtection 2. The crouched cell shows from frame 9.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Groups(5, 7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 8), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(9, 11), .Cell = kCrouchedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 14), .Cell = kCrouchedCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(15), .Cell = kCrouchedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// The def's base is closed, so nothing opens until frame 12. Every keeps throw protection,
// invulnerability and the hurt box off on all 16 frames.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 7), .Cell = 256},
    {.At = Frames(8, 11), .Cell = 257},
    {.At = Frames(12, 15), .Cell = 257, .Cancel = N(Groups(3, 7))},
};

// Like the long landing, but frame 0 sets ThrowProtection 4 and groups 3..7 open from frame 5
// rather than 12.
constexpr kit::ActionRow kRunStopRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 4}},
     .Cancel = N(Groups(5, 7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 8), .Cell = kLandCell, .Cancel = N(Groups(3, 7))},
    {.At = Frames(9, 14), .Cell = kCrouchedCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(15), .Cell = kCrouchedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

}  // namespace

const kit::ActionDef kUqaLand{.Name = "land",
                              .Posture = psStand,
                              .AttackOffEveryFrame = true,
                              .Rows = kLandRows,
                              .End = kit::GoesTo(4, actStand)};

const kit::ActionDef kUqaLongLanding{.Name = "long landing",
                                     .Posture = psStand,
                                     .AttackOffEveryFrame = true,
                                     .Rows = kLongLandingRows,
                                     .End = kit::GoesTo(16, actStand)};

const kit::ActionDef kUqaWakeUp{.Name = "wake-up",
                                .Posture = psStand,
                                .AttackOffEveryFrame = true,
                                .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
                                .Base = kit::kClosed,
                                .Rows = kWakeUpRows,
                                .End = kit::NextAt(16, actStandUp)};

// The only one of these with AttackLevel 1, yet AttackOffEveryFrame still keeps its attack off on
// every frame.
const kit::ActionDef kUqaRunStop{.Name = "run stop",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kRunStopRows,
                                 .End = kit::GoesTo(16, actStand)};
