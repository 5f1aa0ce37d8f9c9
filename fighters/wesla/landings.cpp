// Wesla's landings and her forward dash as frame-band tables: each band writes its cancels, cell and
// extras; the attack stays off.
#include "fighters/kit/kit.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;
using kit::FramesFrom;
using kit::Group;
using kit::Groups;
using kit::N;

constexpr kit::Cancels K1 = N(Groups(1, 7));
constexpr kit::Cancels K2 = N(Groups(4, 7));
constexpr kit::Cancels K3 = N(Groups(5, 7));
constexpr kit::Cancels K5 = N(Groups(3, 7));
constexpr kit::Cancels K7 = N(Group(2) | Groups(4, 7));
constexpr kit::Cancels K8 = N(Groups(1, 2) | Groups(4, 7));

// The cancels widen frame by frame: groups 5 to 7, then 4 to 7, then 2 and 4 to 7, then all of 1
// to 7. With the End at 4, frame 3 is the only frame FramesFrom(3) covers.
constexpr kit::ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = 74, .Extras = {{F::TurnRequest, 1}}, .Cancel = K3},
    {.At = Frame(1), .Cell = 74, .Cancel = K2},
    {.At = Frame(2), .Cell = 74, .Cancel = K7},
    {.At = FramesFrom(3), .Cell = 64, .Extras = {{F::TurnRequest, 1}}, .Cancel = K1},
};

// This landing opens more slowly: groups 5 to 7 through frame 4, 4 to 7 through frame 11, then 3
// to 7, and never groups 1 or 2. Throw protection is set on frame 0 only, and the End at 16 makes
// 15 the last frame.
constexpr kit::ActionRow kLongLandingRows[] = {
    {.At = Frame(0), .Cell = 74, .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}}, .Cancel = K3},
    {.At = Frames(1, 4), .Cell = 74, .Cancel = K3},
    {.At = Frames(5, 11), .Cell = 64, .Cancel = K2},
    {.At = Frames(12, 14), .Cell = 64, .Cancel = K5},
    {.At = FramesFrom(15), .Cell = 64, .Extras = {{F::TurnRequest, 1}}, .Cancel = K5},
};

// Nothing typed before the dash completes during it.
void StartDash(int32_t slot) { ClearInputHistories(slot); }

// Clip 3 is one she never loads: the load cleared the bank, so the lunge is silent.
constexpr int32_t kDashClip = 3;

// Velocity is zeroed and the histories cleared on frame 0. The body lunges 2400 on frame 3 and
// takes a 400 impulse on frame 4, then creeps 80 per frame with cancels open from frame 5 until
// the End sends her to stand at 26.
constexpr kit::ActionRow kDashRows[] = {
    {.At = Frame(0),
     .Cell = 184,
     .Extras = {{F::TurnRequest, 1}},
     .Motion = {{F::VelocityX, 0}},
     .Call = KIT_HOOK(StartDash)},
    {.At = Frame(1), .Cell = 184},
    {.At = Frame(2), .Cell = 184, .Sound = kDashClip},
    {.At = Frame(3), .Cell = 185, .Motion = {{F::StepX, 2400}}},  // a 24-pixel lunge in one frame
    {.At = Frame(4), .Cell = 186, .Motion = {{F::ImpulseX, 400}}},
    {.At = FramesFrom(5), .Cell = 186, .Motion = {{F::StepX, 80}}, .Cancel = K8},
};

}  // namespace

const kit::ActionDef kWeslaLand{.Name = "land",
                                .Posture = psStand,
                                .AttackOffEveryFrame = true,
                                .Rows = kLandRows,
                                .End = kit::GoesTo(4, actStand)};

const kit::ActionDef kWeslaLongLanding{.Name = "long landing",
                                       .Posture = psStand,
                                       .AttackOffEveryFrame = true,
                                       .Rows = kLongLandingRows,
                                       .End = kit::GoesTo(16, actStand)};

const kit::ActionDef kWeslaDash{.Name = "dash",
                                .Posture = psStand,
                                .AttackLevel = 1,
                                .AttackOffEveryFrame = true,
                                .Base = K2,
                                .Rows = kDashRows,
                                .End = kit::GoesToFrame0(26, actStand)};
