// Dorvan's short stances as frame-band tables: going down into the crouch and rising from it, the two
// turns, the landings and the wake-up. None of them attacks. The crouch, rise and turns write only the
// no-contact cancel row (the guard and hit rows stay as they were); the others write all three rows.
#include "fighters/dorvan/landings.h"

#include "fighters/dorvan/movement_parts.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::FramesFrom;
using kit::Group;
using kit::Groups;
using kit::N;

// The one cell shown on every frame of both the short and the long landing.
constexpr int32_t kLandCell = 113;

// Down released early in the going-down: back to standing (the end at 8 overrides it).
void StandIfDownReleased(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    // Every frame the going-down runs (0..7) is below 64, so letting go of down at any of them
    // asks for the stand; while down is held nothing is requested here.
    if (r.ActionFrame < 64 && r.HoldDown == 0) kit::Next(slot, actStand);
}
// Used by the rise through StandUpFixed; the two turns use the narrower OpenAllButMovesDirect
// instead.
void OpenAllDirect(int32_t slot) { OpenOnNone(slot, kit::kAllGroups); }
// Opens only the span from cgNormal to cgMaxSuper, so during a turn the groups outside that span
// stay closed on the no-contact row.
void OpenAllButMovesDirect(int32_t slot) { OpenOnNone(slot, Groups(cgNormal, cgMaxSuper)); }
// The rise's Fixed hook: it only opens every group on the no-contact row.
void StandUpFixed(int32_t slot) { OpenAllDirect(slot); }
// The going-down's Fixed hook: the cancels are opened first, then the release check may ask for
// the stand.
void CrouchDownFixed(int32_t slot) {
    OpenAllDirect(slot);
    StandIfDownReleased(slot);
}

// Eight frames, two cells of four each; nothing here touches cancels, which come from the Fixed
// hook.
constexpr kit::ActionRow kCrouchDownRows[] = {
    {.At = Frames(0, 3), .Cell = 69},
    {.At = Frames(4, 7), .Cell = 70},
};

// TurnRequest is set only on frame 0; cells 72 then 73 carry him to frame 8, where GoesTo moves to
// actStand.
constexpr kit::ActionRow kStandUpRows[] = {
    {.At = Frame(0), .Cell = 72, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(1, 3), .Cell = 72},
    {.At = Frames(4, 7), .Cell = 73},
};

// Thirteen frames (0..12); the cell changes at frame 6, the same frame that sets TurnRequest.
constexpr kit::ActionRow kTurnStandRows[] = {
    {.At = Frames(0, 5), .Cell = 123},
    {.At = Frame(6), .Cell = 124, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(7, 12), .Cell = 124},
};

// The crouching twin of the standing turn, with cells 125 and 126 and the same frame split.
constexpr kit::ActionRow kTurnCrouchRows[] = {
    {.At = Frames(0, 5), .Cell = 125},
    {.At = Frame(6), .Cell = 126, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(7, 12), .Cell = 126},
};

constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(2), .Cell = kLandCell, .Cancel = N(Group(2) | Groups(4, 7))},
    {.At = Frame(3), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Frame 0 opens only group 7 and adds throw protection; the span widens to 3..7 from frame 12. The
// last band is open-ended, but with the End at 16 it shows only at frame 15.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 11), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 14), .Cell = kLandCell, .Cancel = N(Groups(3, 7))},
    {.At = FramesFrom(15), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// Twenty-four frames over cells 213..216; only the final band, frames 20..23, names a cancel,
// groups 3..7.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 5), .Cell = 213},
    {.At = Frames(6, 11), .Cell = 214},
    {.At = Frames(12, 17), .Cell = 215},
    {.At = Frames(18, 19), .Cell = 216},
    {.At = Frames(20, 23), .Cell = 216, .Cancel = N(Groups(3, 7))},
};

}  // namespace

// Crouch posture from frame 0; StandIfDownReleased in the Fixed hook can hand over to actStand
// before the End at frame 8 reaches actCrouch.
const kit::ActionDef kDorvanCrouchDown{.Name = "crouch down",
                                       .Posture = psCrouch,
                                       .AttackOffEveryFrame = true,
                                       .Fixed = KIT_HOOK(CrouchDownFixed),
                                       .Base = kit::CancelChoice{},
                                       .Rows = kCrouchDownRows,
                                       .End = kit::NextAt(8, actCrouch)};

// The rise ends at frame 8 in actStand.
const kit::ActionDef kDorvanStandUp{.Name = "stand up",
                                    .Posture = psStand,
                                    .AttackOffEveryFrame = true,
                                    .Fixed = KIT_HOOK(StandUpFixed),
                                    .Base = kit::CancelChoice{},
                                    .Rows = kStandUpRows,
                                    .End = kit::GoesTo(8, actStand)};

// Ends at frame 13 in actStand; its hook opens only the cgNormal..cgMaxSuper span.
const kit::ActionDef kDorvanTurnStand{.Name = "turn standing",
                                      .Posture = psStand,
                                      .AttackOffEveryFrame = true,
                                      .Fixed = KIT_HOOK(OpenAllButMovesDirect),
                                      .Base = kit::CancelChoice{},
                                      .Rows = kTurnStandRows,
                                      .End = kit::NextAt(13, actStand)};

// Same timing as the standing turn, ending in actCrouch.
const kit::ActionDef kDorvanTurnCrouch{.Name = "turn crouching",
                                       .Posture = psCrouch,
                                       .AttackOffEveryFrame = true,
                                       .Fixed = KIT_HOOK(OpenAllButMovesDirect),
                                       .Base = kit::CancelChoice{},
                                       .Rows = kTurnCrouchRows,
                                       .End = kit::NextAt(13, actCrouch)};

// Unlike the crouch, rise and turns, it has no Fixed hook or Base; each of its four rows carries
// its own Cancel. Frame 4 goes to actStand.
const kit::ActionDef kDorvanLand{.Name = "land",
                                 .Posture = psStand,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kLandRows,
                                 .End = kit::GoesTo(4, actStand)};

// Per the header this also serves his own number 1306; sixteen frames, then actStand.
const kit::ActionDef kDorvanLongLanding{.Name = "long landing",
                                        .Posture = psStand,
                                        .AttackOffEveryFrame = true,
                                        .Rows = kLongLandingRows,
                                        .End = kit::GoesTo(16, actStand)};

// Starts from kClosed, so with only the last band naming a cancel he can cancel nothing before
// frame 20. The Every list pairs throw protection with InvulnerableTime and HurtOff.
const kit::ActionDef kDorvanWakeUp{
    .Name = "wake-up",
    .Posture = psStand,
    .AttackOffEveryFrame = true,
    .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
    .Base = kit::kClosed,
    .Rows = kWakeUpRows,
    .End = kit::NextAt(24, actStand)};
