// Wyx's landings and wake-up as frame-band tables: each band writes its cancels (mode none only), cell
// and extras; the attack stays off. The landings hand over to standing with the counter running on; the
// wake-up asks for the stand-up.
#include "fighters/wyx/landings.h"

#include "fighters/kit/kit.h"
#include "fighters/wyx/movement_sets.h"
#include "framework/constants.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using namespace wyx_sets;

// Every band of both landings shows this one cell, the same cell number the jump take-off in
// movement.cpp uses.
constexpr int32_t kLandCell = 117;

// Five frames that widen the cancels as they go: groups 5-7 on frame 0, 4-7 on frame 1, 2 and 4-7
// on frames 2-3, then 1-7 on frame 4; a turn is requested on the first and the last frame.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = C6},
    {.At = Frame(1), .Cell = kLandCell, .Cancel = C5},
    {.At = Frames(2, 3), .Cell = kLandCell, .Cancel = C8},
    {.At = Frame(4), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = C2},
};

// Sixteen frames that open only group 7 on entry, then 5-7 on frames 1-4, 4-7 on frames 5-11 and
// 3-7 from frame 12; throw protection 2 is written on frame 0 only.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = C7},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = C6},
    {.At = Frames(5, 11), .Cell = kLandCell, .Cancel = C5},
    {.At = Frames(12, 14), .Cell = kLandCell, .Cancel = C4},
    {.At = Frame(15), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = C4},
};

// Cancels stay closed through frame 11 under the def's base C0; groups 3-7 open only in the last
// four frames.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 7), .Cell = 197},
    {.At = Frames(8, 11), .Cell = 198},
    {.At = Frames(12, 15), .Cell = 199, .Cancel = C4},
};

}  // namespace

const kit::ActionDef kWyxLand{.Name = "land",
                              .Posture = psStand,
                              .AttackOffEveryFrame = true,
                              .Rows = kLandRows,
                              .End = kit::GoesTo(5, actStand)};

const kit::ActionDef kWyxLongLanding{.Name = "long landing",
                                     .Posture = psStand,
                                     .AttackOffEveryFrame = true,
                                     .Rows = kLongLandingRows,
                                     .End = kit::GoesTo(16, actStand)};

const kit::ActionDef kWyxWakeUp{.Name = "wake-up",
                                .Posture = psStand,
                                .AttackOffEveryFrame = true,
                                .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
                                .Base = C0,
                                .Rows = kWakeUpRows,
                                .End = kit::NextAt(16, actStandUp)};
