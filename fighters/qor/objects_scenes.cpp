// Qor's pictures and the scenes of his top super. The full-screen pictures sit in the middle of the view,
// hide the stage and draw both fighters as the empty cell; the hit scene of the top super rises from the
// middle of the view while both fighters are frozen, shows qor in its own cells and becomes its second
// form, which pulls both fighters to the middle, as soon as the opponent's attack is live. A live
// finishing picture (kind 25) ends either scene at once.
#include "fighters/qor/objects_scenes.h"

#include <cstdint>
#include <span>

#include "fighters/kit/helpers.h"
#include "fighters/kit/view.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using namespace kit;

constexpr int32_t kFinishPictureKind = 25;
constexpr int32_t kAttackedSceneKind = 27;

TFighterRecord& OpponentOf(int32_t slot) { return FighterRecords[OpponentSlot(slot)]; }

// ---- Pictures (21-23, 25, 26) ----

// 26: in the middle of the view; only qor's cells are emptied (his shadow stays), the stage hidden.
void CentreOverQor(int32_t slot, int32_t index) {
    TFighterRecord& own = FighterRecords[slot];
    own.CellSheet = 1;
    own.BackCellSheet = 1;
    own.Cell = 0;
    own.BackCell = 0;
    own.HideStage = 1;
    PinToViewCentre(own.Objects[index]);
}

constexpr KindCell kPuffCells[] = {{.At = FramesFrom(0), .Base = 244, .Div = 1}};
constexpr KindCell kBlackoutCells[] = {{.At = FramesFrom(0), .Base = 95, .Div = 2}};
constexpr KindCell kFlyingCells[] = {{.At = FramesFrom(0), .Base = 103, .Div = 2}};
constexpr KindCell kFinishCells[] = {{.At = FramesFrom(0), .Base = 109, .Div = 2}};
constexpr KindCell kCentreCells[] = {{.At = FramesFrom(0), .Base = 238, .Div = 3, .Mod = 2}};

constexpr KindDef CoverDef(const char* name, std::span<const KindCell> cells, int32_t level) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::AttackLevel, level},
                  {OF::RunsInFreeze, 1},
                  {OF::BlendFlags, 0},
                  {OF::Sheet, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Sound = 11,
        .SoundAt = 0,
        .Hook = KIT_KIND_HOOK(CoverTheScreen),
        .End = LifeOf(16),
    };
}

}  // namespace

// On the floor, drawn from the sprite sheet.
constexpr KindDef kQorPuff{
    .Name = "puff",
    .Every = {{OF::Posture, 0},
              {OF::NoGravity, 0},
              {OF::VelocityY, 0},
              {OF::MomentumX, 0},
              {OF::AttackLevel, 0},
              {OF::RunsInFreeze, 0},
              {OF::BlendFlags, 0},
              {OF::Sheet, 0}},
    .BoxesOff = true,
    .Cells = kPuffCells,
    .Sound = 12,
    .SoundAt = 0,
    .End = LifeOf(6),
};

constexpr KindDef kQorBlackout = CoverDef("blackout", kBlackoutCells, 3);
constexpr KindDef kQorFinishPicture = CoverDef("finish picture", kFinishCells, 4);

// 20 pixels a frame toward its facing.
constexpr KindDef kQorFlyingPicture{
    .Name = "flying picture",
    .Every = {{OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::VelocityY, 0},
              {OF::SpeedX, 2000},
              {OF::AttackLevel, 3},
              {OF::RunsInFreeze, 1},
              {OF::BlendFlags, 0},
              {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kFlyingCells,
    .End = LifeOf(12),
};

// Nothing of qor's makes it; it sinks 0.5 pixel a frame from the middle of the view it is pinned to.
constexpr KindDef kQorCentrePicture{
    .Name = "centre picture",
    .Every = {{OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::VelocityY, -50},
              {OF::MomentumX, 0},
              {OF::AttackLevel, 4},
              {OF::RunsInFreeze, 1},
              {OF::BlendFlags, 0},
              {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kCentreCells,
    .Hook = KIT_KIND_HOOK(CentreOverQor),
    .End = LifeOf(30),
};

namespace {

// ---- The top super's hit scene (24) and its second form (27) ----

// Both forms first: qor drawn behind the opponent, the stage hidden, the scene rising 0.2 pixel a frame
// from the middle of the view.
void SceneOpening(TFighterRecord& own, TFighterRecord& opp, TFighterObject& o) {
    own.DrawInFront = 0;
    opp.DrawInFront = 1;
    own.HideStage = 1;
    PinToViewCentre(o);
    o.Y -= 20 * o.Frame;
}

// A live finishing picture ends the scene; qor stays hidden behind it.
void EndUnderFinishPicture(int32_t slot, TFighterRecord& own, TFighterObject& o) {
    if (BelowLimit(slot, kFinishPictureKind)) return;
    o.Live = 0;
    HideFighter(own);
    own.DrawInFront = 0;
}

// Qor in his rising cells, 0.2 pixel a frame lower; the first frame the opponent's attack is live the
// object becomes the second form by a plain Kind write (no kind change: same Frame, nothing cleared).
void TopScene(int32_t slot, int32_t index) {
    TFighterRecord& own = FighterRecords[slot];
    TFighterRecord& opp = OpponentOf(slot);
    TFighterObject& o = own.Objects[index];
    SceneOpening(own, opp, o);
    own.Cell = 272 + (o.Frame / 2) % 4;
    own.Y += 20;
    EndUnderFinishPicture(slot, own, o);
    if (opp.AttackOff == 0) o.Kind = kAttackedSceneKind;
}

// Both fighters pulled to the middle of the view and hidden; qor shown in three cells of his sprite sheet
// for ten frames each, then hidden for the last frame.
void TopSceneAttacked(int32_t slot, int32_t index) {
    TFighterRecord& own = FighterRecords[slot];
    TFighterRecord& opp = OpponentOf(slot);
    TFighterObject& o = own.Objects[index];
    SceneOpening(own, opp, o);
    own.X = CameraX + kViewHalfWidth;
    opp.X = CameraX + kViewHalfWidth;
    own.Y += 10;
    HideFighter(own);
    HideFighter(opp);
    own.DrawInFront = 0;
    opp.DrawInFront = 1;
    if (o.Frame < 29) {
        own.Cell = o.Frame < 10 ? 275 : o.Frame < 20 ? 277 : 278;
        own.CellSheet = 0;
    }
    EndUnderFinishPicture(slot, own, o);
}

constexpr KindCell kSceneCells[] = {{.At = FramesFrom(0), .Base = 117}};

constexpr KindDef SceneDef(const char* name, KindHook hook) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4},
                  {OF::RunsInFreeze, 1},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, 0},
                  {OF::Sheet, 1},
                  {OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::Posture, 2},
                  {OF::DrawBehind, 1}},
        .BoxesOff = true,
        .Cells = kSceneCells,
        .Hook = hook,
        .End = LifeOf(30),
    };
}

}  // namespace

constexpr KindDef kQorTopScene = SceneDef("top scene", KIT_KIND_HOOK(TopScene));
constexpr KindDef kQorTopSceneAttacked = SceneDef("top scene attacked", KIT_KIND_HOOK(TopSceneAttacked));
