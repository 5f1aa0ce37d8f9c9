// Qor's pictures and the scenes of his top super, one handler call at a time as the object pass makes it,
// and stepped frames where the opponent's own handler decides when the hit scene turns into its second
// form.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qor/qor.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/sound.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_scenes_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using object_test::Call;
using object_test::Put;

constexpr int32_t kSceneSlot = 6;
constexpr int32_t kUnset = 99;  // a value no kind writes

// The drawing state of a fighter that a picture may hide.
struct TLook {
    int32_t CellSheet, BackCellSheet, Cell, BackCell, NoShadow, Afterimages;
    bool operator==(const TLook&) const = default;
};
TLook LookOf(const TFighterRecord& r) {
    return {r.CellSheet, r.BackCellSheet, r.Cell, r.BackCell, r.NoShadow, r.Afterimages};
}
constexpr TLook kHidden{1, 1, 0, 0, 1, 0};
constexpr TLook kShown{0, 0, 300, 301, 0, 1};

void Show(TFighterRecord& r) {
    r.CellSheet = kShown.CellSheet;
    r.BackCellSheet = kShown.BackCellSheet;
    r.Cell = kShown.Cell;
    r.BackCell = kShown.BackCell;
    r.NoShadow = static_cast<uint8_t>(kShown.NoShadow);
    r.Afterimages = static_cast<uint8_t>(kShown.Afterimages);
}

class QorScenes : public QorSandbox {
protected:
    void SetUp() override {
        QorSandbox::SetUp();
        InitMathTables();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
        CameraX = 7000;
        CameraY = -3000;
        Opp().AttackOff = 1;
    }
    // Before each call: both fighters shown in their own cells, the stage shown, the camera moved.
    static void ShowBoth(int32_t f) {
        Show(Own());
        Show(Opp());
        Own().HideStage = 0;
        CameraX = 7000 + 100 * f;
        CameraY = -3000 + 50 * f;
    }
    static TFighterObject& PutScene(int32_t kind, int32_t f = 0) {
        TFighterObject& o = Put(kSceneSlot, kind, f);
        o.NextKind = -1;
        return o;
    }
};

// Each picture over its life: its cells and sheet frame by frame, how long it lives, what it writes on
// every frame (over stale values its slot held) and the clip of its first frame.
TEST_F(QorScenes, EachPictureShowsItsCellsForItsLife) {
    const struct {
        int32_t kind;
        std::vector<int32_t> cells;
        int32_t sheet, posture, noGravity, level, runsInFreeze, clip;
    } cases[] = {
        {21, {244, 245, 246, 247, 248, 249}, 0, 0, 0, 0, 0, 12},
        {22, {95, 95, 96, 96, 97, 97, 98, 98, 99, 99, 100, 100, 101, 101, 102, 102}, 1, 2, 1, 3, 1, 11},
        {23, {103, 103, 104, 104, 105, 105, 106, 106, 107, 107, 108, 108}, 1, 2, 1, 3, 1, -1},
        {25,
         {109, 109, 110, 110, 111, 111, 112, 112, 113, 113, 114, 114, 115, 115, 116, 116},
         1,
         2,
         1,
         4,
         1,
         11},
        {26,
         {238, 238, 238, 239, 239, 239, 238, 238, 238, 239, 239, 239, 238, 238, 238,
          239, 239, 239, 238, 238, 238, 239, 239, 239, 238, 238, 238, 239, 239, 239},
         1,
         2,
         1,
         4,
         1,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = PutScene(c.kind);
        std::vector<int32_t> cells;
        for (int32_t f = 0; o.Live != 0 && f < 60; ++f) {
            SCOPED_TRACE(f);
            o.Sheet = static_cast<uint8_t>(1 - c.sheet);
            o.Posture = kUnset;
            o.NoGravity = static_cast<uint8_t>(1 - c.noGravity);
            o.AttackLevel = kUnset;
            o.RunsInFreeze = static_cast<uint8_t>(1 - c.runsInFreeze);
            o.BlendFlags = 4;
            o.AttackOff = o.HurtOff = o.PushOff = 0;
            plat::ClearSoundLog();
            Call(kSceneSlot);
            cells.push_back(o.Cell);
            EXPECT_EQ(o.Sheet, c.sheet);
            EXPECT_EQ(o.Posture, c.posture);
            EXPECT_EQ(o.NoGravity, c.noGravity);
            EXPECT_EQ(o.AttackLevel, c.level);
            EXPECT_EQ(o.RunsInFreeze, c.runsInFreeze);
            EXPECT_EQ(o.BlendFlags, 0);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
            EXPECT_EQ(o.PushOff, 1);
            for (int32_t clip : {11, 12}) {
                EXPECT_EQ(qor_test::ClipPlays(clip), f == 0 && clip == c.clip ? 1 : 0) << "clip " << clip;
            }
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(o.Live, 0);
    }
}

// Where each picture goes: the puff stays on the floor where it was made, the flying one moves 20 pixels a
// frame ahead, the others sit in the middle of the view wherever the camera stands on that frame. Stale
// speeds of the slot never carry over.
TEST_F(QorScenes, PicturesStayFlyOrFollowTheMiddleOfTheView) {
    const struct {
        int32_t kind, velocityY, speedX;
        bool centred;
    } cases[] = {
        {21, 0, 0, false}, {22, 0, 0, true}, {23, 0, 2000, false}, {25, 0, 0, true}, {26, -50, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = PutScene(c.kind);
        for (int32_t f = 0; f < 6; ++f) {
            SCOPED_TRACE(f);
            ShowBoth(f);
            o.X = 31000;
            o.Y = 14000;
            o.MomentumX = kUnset;
            o.VelocityY = kUnset;
            o.SpeedX = kUnset;
            Call(kSceneSlot);
            EXPECT_EQ(o.X, c.centred ? CameraX + 16000 : 31000);
            EXPECT_EQ(o.Y, c.centred ? CameraY + 12000 : 14000);
            EXPECT_EQ(o.VelocityY, c.velocityY);
            EXPECT_EQ(o.SpeedX, c.speedX);
            EXPECT_EQ(o.MomentumX, c.kind == 23 ? kUnset : 0);
        }
    }
}

// The full-screen pictures hide both fighters and the stage on every frame; the centre picture empties
// only qor's cells (his shadow and afterimages stay); the puff and the flying picture hide nothing.
TEST_F(QorScenes, FullScreenPicturesHideBothFightersAndTheStage) {
    constexpr TLook kCellsOnly{1, 1, 0, 0, kShown.NoShadow, kShown.Afterimages};
    const struct {
        int32_t kind;
        TLook own, opp;
        int32_t hideStage;
    } cases[] = {
        {21, kShown, kShown, 0},   {22, kHidden, kHidden, 1},   {23, kShown, kShown, 0},
        {25, kHidden, kHidden, 1}, {26, kCellsOnly, kShown, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = PutScene(c.kind);
        for (int32_t f = 0; o.Live != 0; ++f) {
            SCOPED_TRACE(f);
            ShowBoth(f);
            Call(kSceneSlot);
            EXPECT_EQ(LookOf(Own()), c.own);
            EXPECT_EQ(LookOf(Opp()), c.opp);
            EXPECT_EQ(Own().HideStage, c.hideStage);
        }
    }
}

// The hit scene, the opponent's attack off: it rises 0.2 pixel a frame from the middle of the view, shows
// qor in his four rising cells 0.2 pixel a frame lower, draws him behind the opponent, hides the stage and
// stays kind 24 for its 30 frames without moving either fighter sideways.
TEST_F(QorScenes, TheHitSceneShowsQorRisingBehindTheOpponent) {
    TFighterObject& o = PutScene(24);
    Own().Y = 0;
    const int32_t ownX = Own().X;
    const int32_t oppX = Opp().X;
    std::vector<int32_t> cells;
    int32_t f = 0;
    for (; o.Live != 0 && f < 40; ++f) {
        SCOPED_TRACE(f);
        ShowBoth(f);
        Own().DrawInFront = 1;
        Opp().DrawInFront = 0;
        Call(kSceneSlot);
        cells.push_back(Own().Cell);
        EXPECT_EQ(o.Kind, 24);
        EXPECT_EQ(o.X, CameraX + 16000);
        EXPECT_EQ(o.Y, CameraY + 12000 - 20 * f);
        EXPECT_EQ(o.Cell, 117);
        EXPECT_EQ(o.DrawBehind, 1);
        EXPECT_EQ(o.AttackLevel, 4);
        EXPECT_EQ(o.RunsInFreeze, 1);
        EXPECT_EQ(Own().Y, 20 * (f + 1));
        EXPECT_EQ(Own().DrawInFront, 0);
        EXPECT_EQ(Opp().DrawInFront, 1);
        EXPECT_EQ(Own().HideStage, 1);
        EXPECT_EQ(Own().CellSheet, kShown.CellSheet);
        EXPECT_EQ(LookOf(Opp()), kShown);
        EXPECT_EQ(Own().X, ownX);
        EXPECT_EQ(Opp().X, oppX);
    }
    EXPECT_EQ(f, 30);
    std::vector<int32_t> rising;
    for (int32_t k = 0; k < 30; ++k) rising.push_back(272 + (k / 2) % 4);
    EXPECT_EQ(cells, rising);
}

// The first call that finds the opponent's attack live writes kind 27 straight into the object: its frame
// counts on, nothing is cleared and no kind change is asked for; the next call runs the second form from
// that frame, which pulls both fighters to the middle of the view.
TEST_F(QorScenes, TheHitSceneBecomesTheSecondFormOnTheFirstLiveAttack) {
    for (int32_t liveAt : {0, 7, 29}) {
        SCOPED_TRACE(liveAt);
        TFighterObject& o = PutScene(24);
        Opp().AttackOff = 1;
        for (int32_t f = 0; f < liveAt; ++f) Call(kSceneSlot);
        ASSERT_EQ(o.Kind, 24);
        Opp().AttackOff = 0;
        o.Work1 = 5;
        Call(kSceneSlot);
        EXPECT_EQ(o.Kind, 27);
        EXPECT_EQ(o.Frame, liveAt + 1);
        EXPECT_EQ(o.NextKind, -1);
        EXPECT_EQ(o.Work1, 5);
        EXPECT_EQ(o.Live, liveAt + 1 < 30 ? 1 : 0);
        if (o.Live == 0) continue;
        ShowBoth(liveAt + 1);
        Opp().AttackOff = 1;  // the second form stays, whatever the opponent does next
        Call(kSceneSlot);
        EXPECT_EQ(o.Kind, 27);
        EXPECT_EQ(Own().X, CameraX + 16000);
        EXPECT_EQ(Opp().X, CameraX + 16000);
        EXPECT_EQ(o.Y, CameraY + 12000 - 20 * (liveAt + 1));
    }
}

// The second form hides both fighters and shows qor in three sprite-sheet cells, ten frames each, 0.1
// pixel a frame lower; on its last frame he stays hidden too.
TEST_F(QorScenes, TheSecondFormShowsQorInThreeCellsThenHidesHim) {
    const struct {
        int32_t f, cell, sheet;
    } cases[] = {{0, 275, 0},  {9, 275, 0},  {10, 277, 0}, {19, 277, 0},
                 {20, 278, 0}, {28, 278, 0}, {29, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = PutScene(27, c.f);
        ShowBoth(c.f);
        Own().Y = 1000;
        Own().DrawInFront = 1;
        Opp().DrawInFront = 0;
        Call(kSceneSlot);
        EXPECT_EQ(Own().Cell, c.cell);
        EXPECT_EQ(Own().CellSheet, c.sheet);
        EXPECT_EQ(Own().BackCellSheet, 1);
        EXPECT_EQ(Own().BackCell, 0);
        EXPECT_EQ(Own().NoShadow, 1);
        EXPECT_EQ(LookOf(Opp()), kHidden);
        EXPECT_EQ(Own().Y, 1010);
        EXPECT_EQ(Own().DrawInFront, 0);
        EXPECT_EQ(Opp().DrawInFront, 1);
        EXPECT_EQ(Own().HideStage, 1);
        EXPECT_EQ(o.DrawBehind, 1);
        EXPECT_EQ(o.Live, c.f == 29 ? 0 : 1);
    }
}

// A live finishing picture (kind 25) ends either form on its very next call, leaving qor hidden behind
// it; one that has ended does not. The scene still notes a live attack as it ends.
TEST_F(QorScenes, ALiveFinishingPictureEndsEitherSceneAtOnce) {
    for (int32_t kind : {24, 27}) {
        for (bool finishLive : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (finishLive ? " finish live" : " ended"));
            TFighterObject& o = PutScene(kind, 3);
            TFighterObject& finish = Put(20, 25, 4);
            finish.Live = finishLive ? 1 : 0;
            ShowBoth(3);
            Own().DrawInFront = 1;
            Call(kSceneSlot);
            EXPECT_EQ(o.Live, finishLive ? 0 : 1);
            if (finishLive) {
                EXPECT_EQ(LookOf(Own()), kHidden);
                EXPECT_EQ(Own().DrawInFront, 0);
            } else {
                EXPECT_NE(LookOf(Own()), kHidden);
            }
        }
    }
}

// Stepped in the round loop: the hit scene waits while the opponent stands, and turns into the second form
// on the very frame his own handler first switches his attack on; from the next frame both fighters stand
// in the middle of the view.
TEST_F(QorScenes, SteppedTheSceneTurnsOnTheFrameTheOpponentsAttackComesOn) {
    TFighterObject& o = PutScene(24);
    StepSandboxFrames(3);
    ASSERT_EQ(o.Kind, 24);
    ASSERT_EQ(o.Live, 1);
    Enter(1, qrFarLP);
    int32_t attackOn = -1;
    int32_t turned = -1;
    for (int32_t f = 0; f < 20 && turned < 0; ++f) {
        StepSandboxFrame();
        if (attackOn < 0 && Opp().AttackOff == 0) attackOn = f;
        if (o.Kind == 27) turned = f;
    }
    ASSERT_GE(attackOn, 0);
    EXPECT_EQ(turned, attackOn);
    StepSandboxFrame();
    EXPECT_EQ(o.Kind, 27);
    EXPECT_EQ(Own().X, CameraX + 16000);
    EXPECT_EQ(Opp().X, CameraX + 16000);
}

}  // namespace

}  // namespace qor_scenes_test
