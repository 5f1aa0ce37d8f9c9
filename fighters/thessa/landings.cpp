// Thessa's landings, short recoveries and wake-up as frame-band tables: each band writes its cancels
// (mode none only), cell and extras; the attack stays off; the end returns to standing with the counter
// running on, except the wake-up, which asks for the stand-up.
#include "fighters/thessa/landings.h"

#include "fighters/kit/kit.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::Group;
using kit::Groups;
using kit::N;

// Cell 199 shows on each landing's first frames and 200 on the later ones; the wake-up alone uses
// cells of its own.
constexpr int32_t kLandCell = 199;
constexpr int32_t kLandedCell = 200;

// Four frames, 0 to 3, which is why kThessaLand ends with GoesTo(4, ...); the open set widens each
// frame, from Groups(5, 7) on frame 0 to Groups(1, 7) on frame 3. The turn request goes out on the
// first and last frames only, so a row added here means moving the End frame as well.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = kLandCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = kLandedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(2), .Cell = kLandedCell, .Cancel = N(Group(2) | Groups(4, 7))},
    {.At = Frame(3), .Cell = kLandedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(1, 7))},
};

// Frame 0 grants throw protection and opens nothing but group 7; the set then widens band by band
// to Groups(3, 7). Rows cover frames 0 to 17, so the def ends at 18.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 8), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(9, 11), .Cell = kLandedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(12, 16), .Cell = kLandedCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(17), .Cell = kLandedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// A shorter form of the long landing: eight frames, 0 to 7, with cell 200 from frame 5 and no band
// wider than Groups(4, 7).
constexpr kit::ActionRow kDashAttackLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 4), .Cell = kLandCell, .Cancel = N(Groups(5, 7))},
    {.At = Frames(5, 6), .Cell = kLandedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(7), .Cell = kLandedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(4, 7))},
};

// Frame 16 names no Cell, unlike the bands around it. Rows run 0 to 17 to match the end at 18, and
// ThrowOutOfLanding reads for the throw on top of these rows.
constexpr kit::ActionRow kAirSpecialLandingRows[] = {
    {.At = Frame(0),
     .Cell = kLandCell,
     .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
     .Cancel = N(Group(7))},
    {.At = Frames(1, 8), .Cell = kLandCell, .Cancel = N(Groups(4, 7))},
    {.At = Frame(9), .Cell = kLandedCell, .Cancel = N(Groups(4, 7))},
    {.At = Frames(10, 15), .Cell = kLandedCell, .Cancel = N(Groups(3, 7))},
    {.At = Frame(16), .Cancel = N(Groups(3, 7))},
    {.At = Frame(17), .Cell = kLandedCell, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(3, 7))},
};

// These rows write no Cancel; the def's Base of N(Groups(5, 7)) supplies it for all five frames.
constexpr kit::ActionRow kShortLandingRows[] = {
    {.At = Frames(0, 1), .Cell = kLandCell},
    {.At = Frames(2, 4), .Cell = kLandedCell, .Extras = {{F::TurnRequest, 1}}},
};

// Sixteen frames with no cancel before frame 12: the Base of kit::kClosed keeps frames 0 to 11
// shut, and at 16 the stand-up is asked for.
constexpr kit::ActionRow kWakeUpRows[] = {
    {.At = Frames(0, 7), .Cell = 256},
    {.At = Frames(8, 11), .Cell = 257},
    {.At = Frames(12, 15), .Cell = 257, .Cancel = N(Groups(3, 7))},
};

// The throw input of the readers: LP held with LK just pressed, or the other way round.
void ThrowOutOfLanding(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    // A press counts if it lies within the last 2 frames; either half of the test is enough, so
    // both buttons held with one of them freshly pressed also passes.
    if ((r.HoldLP > 0 && kit::Within(slot, inpLK, 2)) || (r.HoldLK > 0 && kit::Within(slot, inpLP, 2))) {
        kit::Next(slot, thsThrow);
    }
}

}  // namespace

// The 4 in GoesTo must stay one past the last row frame; the counter then runs on into the
// standing action.
const kit::ActionDef kThessaLand{.Name = "land",
                                 .Posture = psStand,
                                 .ReportFrameData = true,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kLandRows,
                                 .End = kit::GoesTo(4, actStand)};

const kit::ActionDef kThessaLongLanding{.Name = "long landing",
                                        .Posture = psStand,
                                        .ReportFrameData = true,
                                        .AttackOffEveryFrame = true,
                                        .Rows = kLongLandingRows,
                                        .End = kit::GoesTo(18, actStand)};

const kit::ActionDef kThessaDashAttackLanding{.Name = "dash attack landing",
                                              .Posture = psStand,
                                              .ReportFrameData = true,
                                              .AttackOffEveryFrame = true,
                                              .Rows = kDashAttackLandingRows,
                                              .End = kit::GoesTo(8, actStand)};

// The one landing with a Fixed hook, so a throw can be queued out of these rows alone.
const kit::ActionDef kThessaAirSpecialLanding{.Name = "air special landing",
                                              .Posture = psStand,
                                              .ReportFrameData = true,
                                              .AttackOffEveryFrame = true,
                                              .Fixed = KIT_HOOK(ThrowOutOfLanding),
                                              .Rows = kAirSpecialLandingRows,
                                              .End = kit::GoesTo(18, actStand)};

const kit::ActionDef kThessaShortLanding{.Name = "short landing",
                                         .Posture = psStand,
                                         .ReportFrameData = true,
                                         .AttackOffEveryFrame = true,
                                         .Base = N(Groups(5, 7)),
                                         .Rows = kShortLandingRows,
                                         .End = kit::GoesTo(5, actStand)};

// Throw protection, invulnerability and hurt-off are renewed on every frame, so none of the 16
// frames drops them; only the last four open any cancel.
const kit::ActionDef kThessaWakeUp{
    .Name = "wake-up",
    .Posture = psStand,
    .ReportFrameData = true,
    .AttackOffEveryFrame = true,
    .Every = {{F::ThrowProtection, 6}, {F::InvulnerableTime, 1}, {F::HurtOff, 1}},
    .Base = kit::kClosed,
    .Rows = kWakeUpRows,
    .End = kit::NextAt(16, actStandUp)};
