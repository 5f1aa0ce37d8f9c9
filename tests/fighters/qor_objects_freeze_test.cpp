// Qor's objects inside the engine's freezes: the hit flashes, the pictures and the top super's hit scenes
// keep running through a hit-stop (the default kind runs as the flash does); his bursts, sparks, items,
// recall trails, shots and the puff wait. The hit scene plays out inside its own stop: qor rising behind
// the opponent on a hidden stage, or, with the opponent's attack live, the second form pulling both to
// the middle of the view; a finishing picture made in the stop ends it at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/freezes.h"
#include "fighters/qor/qor.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace {

class QorObjectsFreeze : public KindsFreezeWorldOf<QorDef> {
protected:
    void SetUp() override {
        KindsFreezeWorldOf<QorDef>::SetUp();
        InitMathTables();
        // The scenes read the finishing picture's limit; the gauge shots the clone's.
        for (const kit::LimitPair& p : QorDef().LimitPairs) F(0).ObjectKindLimits[p.Kind] = p.Limit;
        F(1).AttackOff = 1;
    }
};

// Each kind in a 5-frame hit-stop and in a super freeze (two steps in each of its 20 frames): what runs
// moves on, the rest wait at their first frame. The pictures and scenes end inside the super freeze; a
// flash passes its end there and asks for its burst, which the engine makes once the freeze is over.
TEST_F(QorObjectsFreeze, FlashesPicturesAndScenesRunInHitStopTheRestWait) {
    constexpr int32_t kWaits = 0;
    const struct {
        int32_t kind, life, next;  // life kWaits: waits in a freeze; next: the kind asked for at its end
    } cases[] = {
        {1, 12, 3},       {2, 10, 6},       {3, kWaits, -1},  {4, kWaits, -1},  {6, kWaits, -1},
        {7, kWaits, -1},  {8, kWaits, -1},  {9, kWaits, -1},  {10, kWaits, -1}, {11, kWaits, -1},
        {12, kWaits, -1}, {13, kWaits, -1}, {14, kWaits, -1}, {15, kWaits, -1}, {16, kWaits, -1},
        {17, kWaits, -1}, {18, kWaits, -1}, {19, kWaits, -1}, {20, kWaits, -1}, {21, kWaits, -1},
        {22, 16, -1},     {23, 12, -1},     {24, 30, -1},     {25, 16, -1},     {26, 30, -1},
        {27, 30, -1},     {29, kWaits, -1}, {127, 12, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const bool runs = c.life != kWaits;
        TFighterObject& o = FirstFrameOf(c.kind);
        ASSERT_EQ(o.Frame, 1);
        ASSERT_EQ(o.Live, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, runs ? 6 : 1);
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_EQ(o.Live, 1);

        FirstFrameOf(c.kind);
        SuperFreeze(160, 120);
        const bool ends = runs && c.next < 0;
        EXPECT_EQ(o.Frame, !runs ? 1 : ends ? c.life : 41);
        EXPECT_EQ(o.Live, ends ? 0 : 1);
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_EQ(o.NextKind, c.next);
    }
}

// Made by the hit with its own 30-frame stop, the scene's 30 frames (its first outside, 29 more) run
// inside it: qor in his rising cells behind the opponent, the stage hidden, neither fighter moved aside.
TEST_F(QorObjectsFreeze, TheHitScenePlaysOutInsideItsStop) {
    static std::vector<int32_t> cells;
    static std::vector<int32_t> shown;
    cells.clear();
    shown.clear();
    freeze::AfterFrame = [](int32_t) {
        const TFighterRecord& own = FighterRecords[0];
        const TFighterRecord& opp = FighterRecords[1];
        cells.push_back(own.Cell);
        shown.push_back(own.HideStage == 1 && own.DrawInFront == 0 && opp.DrawInFront == 1 &&
                        own.X == 24000 && opp.X == 40000);
    };
    TFighterObject& scene = FirstFrameOf(24);
    HitStop(30);
    EXPECT_EQ(scene.Live, 0);
    EXPECT_EQ(scene.Kind, 24);
    ASSERT_EQ(cells.size(), 30u);
    std::vector<int32_t> rising;
    for (int32_t f = 1; f < 30; ++f) rising.push_back(272 + (f / 2) % 4);
    EXPECT_EQ(std::vector<int32_t>(cells.begin(), cells.begin() + 29), rising);
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + 29), std::vector<int32_t>(29, 1));
}

// With the opponent's attack live when the stop begins, the scene's first frame turns it into the second
// form; through the stop both fighters stand at the middle of the view, hidden, qor in his three cells.
TEST_F(QorObjectsFreeze, AgainstALiveAttackTheSecondFormPullsBothToTheMiddle) {
    static std::vector<int32_t> cells;
    static int32_t centred = 0;
    cells.clear();
    centred = 0;
    freeze::AfterFrame = [](int32_t) {
        const TFighterRecord& own = FighterRecords[0];
        const TFighterRecord& opp = FighterRecords[1];
        cells.push_back(own.Cell);
        centred +=
            own.X == CameraX + 16000 && opp.X == CameraX + 16000 && opp.Cell == 0 && opp.CellSheet == 1;
    };
    F(1).AttackOff = 0;
    TFighterObject& scene = FirstFrameOf(24);
    EXPECT_EQ(scene.Kind, 27);
    EXPECT_EQ(F(0).X, 24000);  // the first form moved nobody
    HitStop(30);
    EXPECT_EQ(scene.Live, 0);
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(centred, 30);
    EXPECT_EQ(cells[0], 275);
    EXPECT_EQ(cells[8], 275);
    EXPECT_EQ(cells[9], 277);
    EXPECT_EQ(cells[19], 278);
    EXPECT_EQ(cells[27], 278);
    EXPECT_EQ(cells[28], 0);
}

// A finishing picture made inside the stop ends the scene on the stop's next frame and plays on itself.
TEST_F(QorObjectsFreeze, AFinishingPictureMadeInTheStopEndsTheScene) {
    for (bool attacked : {false, true}) {
        SCOPED_TRACE(attacked);
        F(1).AttackOff = attacked ? 0 : 1;
        TFighterObject& scene = FirstFrameOf(24);
        HitStop(3);
        ASSERT_EQ(scene.Live, 1);
        TFighterObject& finish = F(0).Objects[1];
        finish = scene;
        finish.Kind = 25;
        finish.Frame = 0;
        HitStop(2);
        EXPECT_EQ(scene.Live, 0);
        EXPECT_EQ(scene.Frame, 5);
        EXPECT_EQ(finish.Live, 1);
        EXPECT_EQ(finish.Frame, 2);
        EXPECT_EQ(F(0).Cell, 0);
        EXPECT_EQ(F(0).CellSheet, 1);
    }
}

}  // namespace
