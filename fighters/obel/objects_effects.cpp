// Obel's effects: the hit spark and its particles, the puff of his air shots, the glow fixed to the
// middle of the view, the dive flashes, and the top super's picture that hides the stage.
#include "fighters/kit/view.h"
#include "fighters/obel/object_rows.h"
#include "fighters/obel/objects.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using namespace kit;
using namespace obel_rows;

// The direction an object's slot stands for: 32 steps of the circle per slot.
int16_t SlotAngle(int32_t index) { return static_cast<int16_t>(32 * index); }

// On even frames the spark throws a particle onto a circle of radius 2048, in its slot's direction.
void SparkParticle(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame % 2 != 0) return;
    o.ChildRunsInFreeze = 1;
    o.ChildKind = 16;
    o.ChildOffsetX = 2 * FixedSin(SlotAngle(index));
    o.ChildOffsetY = 2 * FixedCos(SlotAngle(index));
}

// A particle flies out in its own slot's direction.
void ParticleFlight(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.SpeedX = 24 * FixedCos(SlotAngle(index)) / 64;
    o.VelocityY = 24 * FixedSin(SlotAngle(index)) / 64;
}

// Fixed to the view: the middle of the 320 x 240 view, or a little below it.
void PinToView(TFighterObject& o, int32_t belowMiddle) {
    kit::PinToViewCentre(o);
    o.Y += belowMiddle;
}
void GlowAtViewMiddle(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.Facing = 1;
    PinToView(o, 0);
}
void BlankTheStage(int32_t slot, int32_t index) {
    TFighterRecord& r = FighterRecords[slot];
    PinToView(r.Objects[index], 800);
    r.HideStage = 1;
}

// Each dive flash shows the cell of its own kind.
void DiveFlashCell(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.Cell = 100 + o.Kind - 24;
}

constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 39, .Div = 2, .Mod = 8}};
constexpr KindRow kSparkRows[] = {DutyRow(1, 1)};

}  // namespace

constexpr KindDef kObelHitSpark{
    .Name = "hit spark",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 0},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 2}},
    .Cells = kSparkCells,
    .Rows = kSparkRows,
    .Hook = KIT_KIND_HOOK(SparkParticle),
    .End = LifeOf(16),
};

namespace {
constexpr KindCell kParticleCells[] = {{.At = FramesFrom(0), .Base = 67, .Div = 1, .Mod = 8}};
constexpr KindRow kPlainRows[] = {DutyRow()};
}  // namespace

constexpr KindDef kObelParticle{
    .Name = "spark particle",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 0},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 2},
              {OF::MomentumX, 0}},
    .Cells = kParticleCells,
    .Rows = kPlainRows,
    .Hook = KIT_KIND_HOOK(ParticleFlight),
    .End = LifeOf(8),
};

namespace {
constexpr KindCell kPuffCells[] = {{.At = FramesFrom(0), .Base = 95, .Div = 3, .Mod = 5}};
}  // namespace

constexpr KindDef kObelPuff{
    .Name = "shot puff",
    .Every = {{OF::AttackLevel, 3}, {OF::AttackOff, 1}, {OF::HurtOff, 1}, {OF::Posture, 2}},
    .Cells = kPuffCells,
    .Rows = kPlainRows,
    .End = LifeOf(15),
};

constexpr KindDef kObelScreenGlow{
    .Name = "screen glow",
    .Every = {{OF::AttackLevel, 3},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 2},
              {OF::DrawBehind, 1},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0}},
    .Rows = kPlainRows,
    .Hook = KIT_KIND_HOOK(GlowAtViewMiddle),
    .End = LifeOf(64),
};

constexpr KindDef kObelDiveFlash{
    .Name = "dive flash",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 2},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0}},
    .Rows = kPlainRows,
    .Hook = KIT_KIND_HOOK(DiveFlashCell),
    .End = LifeOf(2),
};

namespace {
constexpr KindCell kBlankCells[] = {{.At = FramesFrom(0), .Base = 116, .Div = 2}};
constexpr KindRow kBlankRows[] = {DutyRow(1, 1)};
}  // namespace

constexpr KindDef kObelStageBlank{
    .Name = "stage blank",
    .Every = {{OF::BlendFlags, 0},
              {OF::AttackLevel, 4},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 2},
              {OF::DrawBehind, 1},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0}},
    .Cells = kBlankCells,
    .Rows = kBlankRows,
    .Hook = KIT_KIND_HOOK(BlankTheStage),
    .End = LifeOf(20),
};
