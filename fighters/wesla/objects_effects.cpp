// Wesla's effects: the spark of her rushes, the blast her shots end as, and the blackout of her grab super
// that draws both fighters as dark figures on a hidden stage.
#include "fighters/wesla/objects.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using namespace kit;

// Both fighters drawn as the first cell of their effect sheets, without shadow or trail, and her stage
// hidden; the blackout sits in the middle of the 320 x 240 view. It runs after the action handlers, so
// these writes are what both fighters show while it lives.
void DarkenTheScreen(int32_t slot, int32_t index) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    for (TFighterRecord* r : {&FighterRecords[slot], &FighterRecords[OpponentSlot(slot)]}) {
        r->CellSheet = 1;
        r->BackCellSheet = 1;
        r->Cell = 0;
        r->BackCell = 0;
        r->NoShadow = 1;
        r->Afterimages = 0;
    }
    FighterRecords[slot].HideStage = 1;
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.X = CameraX + 16000;
    o.Y = CameraY + 12000;
}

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
    .Hook = KIT_KIND_HOOK(DarkenTheScreen),
    .End = LifeOf(13),
};
