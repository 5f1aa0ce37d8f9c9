// Qor's objects inside the engine's freezes: the hit flashes, the pictures, the top super's hit scenes and
// the appearing figures keep running through a hit-stop (the default kind runs as the flash does); his
// bursts, sparks, items, recall trails, shots and the puff wait. The hit scene plays out inside its own stop:
// qor rising behind the opponent on a hidden stage, or, with the opponent's attack live, the second form
// pulling both to the middle of the view; a finishing picture made in the stop ends it at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/freezes.h"
#include "fighters/qor/qor.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace qor_objects_freeze_test {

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
// flash passes its end there and asks for its burst, which the engine makes once the freeze is over; an
// appearing figure hands over to its next form, which runs once on the flag it was left and then waits.
TEST_F(QorObjectsFreeze, FlashesPicturesAndScenesRunInHitStopTheRestWait) {
    const struct {
        int32_t kind;
        bool runs;                                 // in the hit-stop
        int32_t frame, live, kindAfter, nextKind;  // after the super freeze
    } cases[] = {
        {1, true, 41, 1, 1, 3},    {2, true, 41, 1, 2, 6},    {3, false, 1, 1, 3, -1},
        {4, false, 1, 1, 4, -1},   {6, false, 1, 1, 6, -1},   {7, false, 1, 1, 7, -1},
        {8, false, 1, 1, 8, -1},   {9, false, 1, 1, 9, -1},   {10, false, 1, 1, 10, -1},
        {11, false, 1, 1, 11, -1}, {12, false, 1, 1, 12, -1}, {13, false, 1, 1, 13, -1},
        {14, false, 1, 1, 14, -1}, {15, false, 1, 1, 15, -1}, {16, false, 1, 1, 16, -1},
        {17, false, 1, 1, 17, -1}, {18, false, 1, 1, 18, -1}, {19, false, 1, 1, 19, -1},
        {20, false, 1, 1, 20, -1}, {21, false, 1, 1, 21, -1}, {22, true, 16, 0, 22, -1},
        {23, true, 12, 0, 23, -1}, {24, true, 30, 0, 24, -1}, {25, true, 16, 0, 25, -1},
        {26, true, 30, 0, 26, -1}, {27, true, 30, 0, 27, -1}, {29, false, 1, 1, 29, -1},
        {30, true, 1, 1, 31, -1},  {33, true, 1, 1, 34, -1},  {127, true, 41, 1, 127, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = FirstFrameOf(c.kind);
        ASSERT_EQ(o.Frame, 1);
        ASSERT_EQ(o.Live, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, c.runs ? 6 : 1);
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_EQ(o.Live, 1);

        FirstFrameOf(c.kind);
        SuperFreeze(160, 120);
        EXPECT_EQ(o.Frame, c.frame);
        EXPECT_EQ(o.Live, c.live);
        EXPECT_EQ(o.Kind, c.kindAfter);
        EXPECT_EQ(o.NextKind, c.nextKind);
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

}  // namespace qor_objects_freeze_test
