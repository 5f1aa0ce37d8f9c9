// Qor's hidden move (1288), offered only while his life ceiling holds the mark his failed top super leaves:
// the gauge dashing strike's wind-up and lunge, paid with two stocks under the super freeze, while a fan of
// shots leaves him on each of its last fifteen frames. It drops his life ceiling to 449 at once. The body
// carries the gauge strike's data through its lunge but never switches it on: the fan does the damage.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/gauge_dash.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace qor_attacks;
using namespace qor_dash;

namespace {

constexpr int32_t kFan = 36;
constexpr int32_t kCeilingAfter = 449;

void LowerCeiling(int32_t slot) { FighterRecords[slot].LifeMax = kCeilingAfter; }

// The gauge dashing strike's rows, passing through attacks from frame 2, its lunge never switched on.
constexpr auto kHiddenRows = GaugeDashRows({.OpenCall = KIT_HOOK(LowerCeiling),
                                            .EarlyBody = kPassesThrough,
                                            .FlashLevel = 3,
                                            .Pay = KIT_HOOK(PayAndFlash<20000>),
                                            .LungeCall = KIT_HOOK(Rewrite<kGaugeDashLunge>)});

// One fan shot after the row on each frame from 15.
constexpr ScheduledSpawn kFans[] = {{FramesFrom(15), {kFan, 0, 0}}};

}  // namespace

const ActionDef kQorHiddenMove{.Name = "hidden move",
                               .AttackLevel = 2,
                               .Every = {{F::Afterimages, 1},
                                         {F::PushOff, 1},
                                         Spark(1),
                                         kSparkRuns,
                                         {F::PushStrength, 2},
                                         {F::HitsLying, 1},
                                         kNoClash,
                                         {F::GuardDamagePercent, 380}},
                               .Schedule = kFans,
                               .Rows = kHiddenRows,
                               .End = GoesTo(30, actStand)};
