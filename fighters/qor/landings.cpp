// Qor's landings, wake-up, the stop from the run and the air specials' landing as frame-band tables: each
// band writes its cancels (mode none only), cell and extras; the attack stays off. The landings and the
// stop return to standing with the counter running on; the wake-up asks for the stand-up, out of reach all
// along.
#include "fighters/kit/kit.h"
#include "fighters/qor/movement.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::Group;
using kit::Groups;
using kit::N;

// The same cells movement.cpp shows as the take-off (157) and launch (158) pictures: upright here
// for the first landing frames, crouched after.
constexpr int32_t kUpCell = 158;
constexpr int32_t kCrouchedCell = 157;

// Three frames whose no-contact cancels widen each frame: groups 5 to 7 on frame 0, 4 to 7 on
// frame 1, all of 1 to 7 on frame 2, turning toward the opponent on frames 0 and 2.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kUpCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kUpCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(2), .Cell = kCrouchedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Opens only group 7 on frame 0, then widens step by step until groups 3 to 7 are open from frame
// 12; the rows cover frames 0 to 17, matching the def's end at 18.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kUpCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kUpCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 8), .Cell = kUpCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(9, 11), .Cell = kCrouchedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 16), .Cell = kCrouchedCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(17), .Cell = kCrouchedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// Four frames per cell, 315 to 319; only the last band, frames 16 to 19, opens groups 3 to 7, all
// earlier frames keep the def's closed base.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 3), .Cell = 315},
    {.At = Frames(4, 7), .Cell = 316},
    {.At = Frames(8, 11), .Cell = 317},
    {.At = Frames(12, 15), .Cell = 318},
    {.At = Frames(16, 19), .Cell = 319, .Cancel = N(Groups(3, 7))},
};

// Forward again early restarts the run from standstill; up takes off from the take-off's first frame.
void RestartFromStop(int32_t slot) {
    // The condition excludes up, so the restart and the jump below never both fire on one frame;
    // with forward and up held the jump forward wins instead.
    TFighterRecord& r = FighterRecords[slot];
    if (r.ActionFrame < 5 && kit::Held(slot, kit::Pad::Forward) && !kit::Held(slot, kit::Pad::Up)) {
        r.Action = qrRun;
        // Counter at -1, matching the frame passed to QorJumpFromRun below, so both restart their
        // new action from its start.
        r.ActionFrame = -1;
        r.VelocityX = 0;
        r.ImpulseX = 0;
    }
    // Runs on every frame the stop lasts, whatever the counter, since every band calls this hook.
    QorJumpFromRun(slot, -1);
}
constexpr kit::Hook kRestart = KIT_HOOK(RestartFromStop);

// Crouched for frames 0 to 11 and upright for 12 to 17; throw protection is written only on frame
// 0.
constexpr kit::ActionRow kRunStopRows[] = {
    {.At = Frame(0),
     .Cell = kCrouchedCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 4}},
     .Cancel = N(Groups(4, 7)),
     .Call = kRestart},
    {.At = Frames(1, 2), .Cell = kCrouchedCell, .Cancel = N(Groups(4, 7)), .Call = kRestart},
    {.At = Frames(3, 11), .Cell = kCrouchedCell, .Cancel = N(Groups(3, 7)), .Call = kRestart},
    {.At = Frames(12, 17), .Cell = kUpCell, .Cancel = N(Groups(3, 7)), .Call = kRestart},
};

// Cells 309 to 312; group 7 alone on frame 0, groups 5 to 7 through frame 11, then 3 to 7 for
// frames 12 to 17.
constexpr kit::ActionRow kAirSpecialLandingRows[] = {
    {.At = Frame(0), .Cell = 309, .Extras = {{F::ThrowProtection, 4}}, .Cancel = N(Group(7))},
    {.At = Frames(1, 3), .Cell = 309, .Cancel = N(Groups(5, 7))},
    {.At = Frames(4, 7), .Cell = 310, .Cancel = N(Groups(5, 7))},
    {.At = Frames(8, 11), .Cell = 311, .Cancel = N(Groups(5, 7))},
    {.At = Frame(12), .Cell = 311, .Cancel = N(Groups(3, 7))},
    {.At = Frames(13, 17), .Cell = 312, .Cancel = N(Groups(3, 7))},
};

}  // namespace

const kit::ActionDef kQorLand{.Name = "land",
                              .Posture = psStand,
                              .AttackOffEveryFrame = true,
                              .Rows = kLandRows,
                              .End = kit::GoesTo(3, actStand)};

const kit::ActionDef kQorLongLanding{.Name = "long landing",
                                     .Posture = psStand,
                                     .AttackOffEveryFrame = true,
                                     .Rows = kLongLandingRows,
                                     .End = kit::GoesTo(18, actStand)};

// The closed base keeps every group shut from frame 0 to 15; out of reach on each frame through
// ThrowProtection, InvulnerableTime and HurtOff.
const kit::ActionDef kQorWakeUp{.Name = "wake-up",
                                .Posture = psStand,
                                .AttackOffEveryFrame = true,
                                .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
                                .Base = kit::kClosed,
                                .Rows = kWakeUpRows,
                                .End = kit::NextAt(20, actStandUp)};

// Attack level 1 is set although the attack is switched off on every frame.
const kit::ActionDef kQorRunStop{.Name = "run stop",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kRunStopRows,
                                 .End = kit::GoesTo(18, actStand)};

const kit::ActionDef kQorAirSpecialLanding{.Name = "air special landing",
                                           .Posture = psStand,
                                           .AttackLevel = 1,
                                           .AttackOffEveryFrame = true,
                                           .Rows = kAirSpecialLandingRows,
                                           .End = kit::GoesTo(18, actStand)};
