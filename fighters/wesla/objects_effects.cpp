// Wesla's effects: the spark of her rushes, the blast her shots end as, and the blackout of her grab super
// that draws both fighters as dark figures on a hidden stage.
#include "fighters/kit/view.h"
#include "fighters/wesla/objects.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 1}};
constexpr KindCell kBlastCells[] = {{.At = FramesFrom(0), .Base = 29, .Div = 2}};
constexpr KindCell kBlackoutCells[] = {{.At = FramesFrom(0), .Base = 35, .Div = 1}};

}  // namespace

constexpr KindDef kWeslaSpark{
    .Name = "spark",
    .Every = {{OF::AttackLevel, 0}, {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kSparkCells,
    .End = LifeOf(8),
};

// Stops where the shot ended and only shows: nothing switches its attack on.
constexpr KindDef kWeslaBlast{
    .Name = "shot blast",
    .Every = {{OF::AttackLevel, 1},
              {OF::Posture, 2},
              {OF::StruckKinds, 0},
              {OF::KindOnLanding, 0},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0}},
    .BoxesOff = true,
    .Cells = kBlastCells,
    .End = LifeOf(12),
};

// Both fighters drawn as the first cell of their effect sheets, without shadow or trail, and her stage
// hidden; the blackout sits in the middle of the 320 x 240 view.
constexpr KindDef kWeslaBlackout{
    .Name = "blackout",
    .Every = {{OF::AttackLevel, 4},
              {OF::RunsInFreeze, 1},
              {OF::NoGravity, 1},
              {OF::Posture, 2},
              {OF::VelocityY, 0},
              {OF::MomentumX, 0}},
    .BoxesOff = true,
    .Cells = kBlackoutCells,
    .Hook = KIT_KIND_HOOK(CoverTheScreen),
    .End = LifeOf(13),
};
