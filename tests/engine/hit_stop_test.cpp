// The hit-stop on bare records: its length, the screen shake and the struck fighters' shake, the
// striker's reader and the computer players, the objects that keep running, the frame counter, frame
// skip, pauses and an exit request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fps_meter.h"
#include "engine/frame_drawing.h"
#include "engine/freezes.h"
#include "engine/joykeyex2.h"
#include "engine/pause.h"
#include "framework/effect_slots.h"
#include "framework/random.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pump.h"
#include "render/data_files.h"
#include "tests/engine/freeze_fixture.h"
#include "tests/render/fx_fixture.h"

namespace {

using freeze::BoundsOf;
using freeze::Frames;

constexpr int32_t kHitStopOwnAction = 1281;

// Calls of the hooks the tests install, by name.
struct THitStopCalls {
    int32_t Reader[2], OwnAction, CpuThink, Kind[8], Pause1, Pause2, GaugeHook;
    std::vector<int32_t> CpuThinkFrames;  // the stop's frame index of each CpuThink call
    std::vector<int32_t> GaugeCounters;   // FrameCounter seen by each gauge hook call
    std::string PauseOrder;
};
THitStopCalls hitStopCalls;

class HitStopTest : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        hitStopCalls = THitStopCalls{};
        FreeEffectSlots(effGameStart);
        F(0).GroundReader = [](int32_t) { ++hitStopCalls.Reader[0]; };
        F(1).GroundReader = [](int32_t) { ++hitStopCalls.Reader[1]; };
        for (int32_t s = 0; s < 2; ++s) {
            F(s).ActionHandlers[kHitStopOwnAction] = [](int32_t) { ++hitStopCalls.OwnAction; };
            F(s).GaugeHook = [](int32_t slot) {
                if (slot != 0) return;
                ++hitStopCalls.GaugeHook;
                hitStopCalls.GaugeCounters.push_back(FrameCounter);
            };
        }
    }

    // Player s has just been struck (a fresh reaction) or stands.
    static void Struck(int32_t s, bool struck) {
        F(s).Action = struck ? 100 : 0;
        F(s).ActionFrame = 0;
    }
};

TEST_F(HitStopTest, LengthRunsThatManyFramesAndClearsDrawInFrontUnlessZero) {
    struct Case {
        int32_t Frames, Expected;
        bool Settles;  // the entry ran: boxes taken and grounded fighters on the floor
    };
    const Case cases[] = {{0, 0, false}, {-5, 0, true}, {1, 1, true}, {12, 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frames);
        Frames.clear();
        FrameCounter = 500;
        F(0).DrawInFront = F(1).DrawInFront = 1;
        F(0).Y = 20000;
        // The meter goes on through the stop: its frames join the round's unfinished second.
        MeasuredFps = 60;
        FpsFrameCount = 7;
        const uint64_t second = FpsSecondStart = plat::NowMs();
        HitStop(c.Frames);
        EXPECT_EQ(MeasuredFps, 60);
        EXPECT_EQ(FpsFrameCount, 7 + c.Expected);
        EXPECT_EQ(FpsSecondStart, second);
        EXPECT_EQ(static_cast<int32_t>(Frames.size()), c.Expected);
        EXPECT_EQ(freeze::CountTag(TFrameTag::HitStop), c.Expected);
        EXPECT_EQ(F(0).DrawInFront, c.Settles ? 0 : 1);
        EXPECT_EQ(F(1).DrawInFront, c.Settles ? 0 : 1);
        EXPECT_EQ(F(0).Y, c.Settles ? 20400 : 20000);
        EXPECT_EQ(FrameCounter, 500);
    }
}

TEST_F(HitStopTest, ScreenShakeByFramesLeft) {
    struct Case {
        int32_t Frames, ShakeBefore;
        std::vector<int32_t> First;  // ShakeX after each of the first frames
        int32_t Rest;                // ShakeX in every later frame
    };
    const Case cases[] = {
        {35, 3, {-1, 0, 1, -1, 0, 1}, 1},
        // 45 to 40 left by (i mod 5) - 2, then 39 to 30 left by (i mod 3) - 1.
        {45, 3, {-2, -1, 0, 1, 2, -2, -1, 0, 1, -1, 0, 1, -1, 0, 1, -1}, -1},
        {12, 2, {2}, 2},  // shorter than 30: the round's shake stays
        {29, -1, {-1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frames);
        Frames.clear();
        ShakeX = c.ShakeBefore;
        HitStop(c.Frames);
        ASSERT_EQ(static_cast<int32_t>(Frames.size()), c.Frames);
        for (int32_t i = 0; i < c.Frames; ++i) {
            const int32_t expected = i < static_cast<int32_t>(c.First.size()) ? c.First[i] : c.Rest;
            EXPECT_EQ(Frames[i].ShakeX, expected) << "frame " << i;
        }
    }
}

TEST_F(HitStopTest, VeryLongStopKeepsTheShakeUntil9000FramesAreLeft) {
    ShakeX = 3;
    HitStop(9005);
    ASSERT_EQ(Frames.size(), 9005u);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Frames[i].ShakeX, 3) << i;
    EXPECT_EQ(Frames[5].ShakeX, -2);  // 9000 left: (5 mod 5) - 2
    EXPECT_EQ(Frames[6].ShakeX, -1);
}

// The struck fighters shake by ((FrameCounter mod 3) - 1) x amplitude, the amplitude 2 while 12 to 8
// frames are left and 1 after; only the striker's reader runs.
TEST_F(HitStopTest, StruckFightersShakeAndOnlyTheStrikerReads) {
    // FrameCounter 7 .. 18 over the twelve frames.
    const int32_t shake[12] = {0, 2, -2, 0, 2, -1, 0, 1, -1, 0, 1, -1};
    struct Case {
        std::string Name;
        bool Struck1, Struck2;
        int32_t Reads1, Reads2;
    };
    const Case cases[] = {
        {"player 2 struck", false, true, 12, 0},
        {"player 1 struck", true, false, 0, 12},
        {"trade", true, true, 0, 0},
        {"nobody", false, false, 0, 0},
    };
    freeze::KeepPictures = true;
    F(0).HideStage = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Frames.clear();
        hitStopCalls = THitStopCalls{};
        Struck(0, c.Struck1);
        Struck(1, c.Struck2);
        // A reader that starts a move: its handler waits for the round loop.
        F(0).GroundReader = [](int32_t) {
            ++hitStopCalls.Reader[0];
            F(0).Action = kHitStopOwnAction;
        };
        FrameCounter = 7;
        HitStop(12);
        ASSERT_EQ(Frames.size(), 12u);
        for (int32_t i = 0; i < 12; ++i) {
            const int32_t left1 = BoundsOf(Frames[i].Picture, freeze::kFighterColour[0]).Left;
            const int32_t left2 = BoundsOf(Frames[i].Picture, freeze::kFighterColour[1]).Left;
            EXPECT_EQ(left1, 76 + (c.Struck1 ? shake[i] : 0)) << "frame " << i;
            EXPECT_EQ(left2, 236 + (c.Struck2 ? shake[i] : 0)) << "frame " << i;
        }
        EXPECT_EQ(hitStopCalls.Reader[0], c.Reads1);
        EXPECT_EQ(hitStopCalls.Reader[1], c.Reads2);
        EXPECT_EQ(hitStopCalls.OwnAction, 0);
        EXPECT_EQ(FrameCounter, 7);
    }
}

TEST_F(HitStopTest, StruckMeansAReactionInItsFirstTwoFrames) {
    struct Case {
        int32_t Action, ActionFrame;
        bool Struck;
    };
    const Case cases[] = {{90, 0, true}, {441, 1, true}, {89, 0, false}, {442, 0, false}, {100, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Action) + "/" + std::to_string(c.ActionFrame));
        hitStopCalls = THitStopCalls{};
        F(1).Action = c.Action;
        F(1).ActionFrame = c.ActionFrame;
        HitStop(3);
        EXPECT_EQ(hitStopCalls.Reader[0], c.Struck ? 3 : 0);
    }
}

TEST_F(HitStopTest, ComputerThinksFromFifteenLeftAndDrawsOnlyInTheLastThree) {
    F(0).IsComputer = 1;
    // Too far apart for the random action to press anything: it only clears the pad.
    F(0).X = 1000;
    F(1).X = 63000;
    F(0).CpuThink = [](int32_t) {
        ++hitStopCalls.CpuThink;
        hitStopCalls.CpuThinkFrames.push_back(static_cast<int32_t>(Frames.size()));
    };
    RandSeed = 12345;
    uint32_t expectedSeed = RandSeed;
    for (int32_t k = 0; k < 3; ++k) expectedSeed = expectedSeed * 134775813u + 1u;
    HitStop(20);
    EXPECT_EQ(hitStopCalls.CpuThink, 15);
    ASSERT_FALSE(hitStopCalls.CpuThinkFrames.empty());
    EXPECT_EQ(hitStopCalls.CpuThinkFrames.front(), 5);
    EXPECT_EQ(RandSeed, expectedSeed);
}

TEST_F(HitStopTest, FrameCounterRunsOnWrapsAfter64000AndIsRestored) {
    FrameCounter = 63998;
    HitStop(5);
    EXPECT_EQ(hitStopCalls.GaugeCounters, (std::vector<int32_t>{63998, 63999, 64000, 0, 1}));
    EXPECT_EQ(FrameCounter, 63998);
}

TEST_F(HitStopTest, ObjectsMarkedForFreezesRunTheirHandlerOnlyAndTheirChildStandsStill) {
    TFighterRecord& f = F(0);
    f.ObjectKindHandlers[3] = [](int32_t slot, int32_t index) {
        TFighterObject& o = FighterRecords[slot].Objects[index];
        if (hitStopCalls.Kind[3]++ == 0) o.ChildKind = 4;
        o.SpeedX = 500;  // motion is not applied during the stop
    };
    f.ObjectKindHandlers[4] = [](int32_t, int32_t) { ++hitStopCalls.Kind[4]; };
    f.ObjectKindHandlers[5] = [](int32_t, int32_t) { ++hitStopCalls.Kind[5]; };
    TFighterObject& parent = f.Objects[0];
    parent.Live = 1;
    parent.Kind = 3;
    parent.RunsInFreeze = 1;
    parent.Frame = 7;
    parent.X = 30000;
    parent.Y = 15000;
    parent.Facing = 0;
    parent.Direction = 1;  // stale: the child uses the facing
    parent.ChildOffsetX = 1000;
    parent.ChildOffsetY = -200;
    parent.ChildFlip = 1;
    parent.ChildRunsInFreeze = 1;  // does not matter during a stop
    TFighterObject& other = f.Objects[1];
    other.Live = 1;
    other.Kind = 5;
    other.Frame = 3;
    f.Objects[2].ChildKind = 9;
    f.Objects[2].AttackOff = 0;
    HitStop(6);
    EXPECT_EQ(hitStopCalls.Kind[3], 6);
    EXPECT_EQ(hitStopCalls.Kind[4], 0);
    EXPECT_EQ(hitStopCalls.Kind[5], 0);
    EXPECT_EQ(parent.X, 30000);
    EXPECT_EQ(parent.ChildKind, 0);
    EXPECT_EQ(parent.Direction, -1);
    const TFighterObject& child = f.Objects[2];
    EXPECT_EQ(child.Live, 1);
    EXPECT_EQ(child.Kind, 4);
    EXPECT_EQ(child.Frame, 0);
    EXPECT_EQ(child.RunsInFreeze, 0);
    EXPECT_EQ(child.ChildKind, 0);
    EXPECT_EQ(child.X, 29000);
    EXPECT_EQ(child.Y, 14800);
    EXPECT_EQ(child.Facing, 1);
    EXPECT_EQ(child.AttackOff, 1);
    EXPECT_EQ(child.HurtOff, 1);
    EXPECT_EQ(child.PushOff, 1);
    EXPECT_EQ(f.Objects[3].Live, 0);
}

TEST_F(HitStopTest, FrameSkipThinsThePresentsButNotTheEffectsOrTheHud) {
    Settings.FrameSkip = 2;
    SpawnEffect(200, 100, fxHitLight, 1);
    SpawnEffect(220, 100, fxHitLight, 0);
    RoundTime = 100;
    FrameCounter = 10;
    const int64_t presents = plat::PresentCount();
    HitStop(6);
    ASSERT_EQ(Frames.size(), 6u);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Frames[i].Drawn, i % 2 == 0 ? 1 : 0) << i;
    EXPECT_EQ(plat::PresentCount() - presents, 3);
    EXPECT_EQ(EffectSlots[0].Age, 6);
    EXPECT_EQ(EffectSlots[1].Age, 6);
    EXPECT_EQ(RoundTime, 106);
    EXPECT_EQ(hitStopCalls.GaugeHook, 6);
}

TEST_F(HitStopTest, PictureShowsLayer3OnceShakenOverTheFrontObjectsAndNoRecoveryBurst) {
    // Layer 3 at screen (70, 180), following the camera; player 2's object in front on player 1's spot.
    canvas::TImage background = canvas::Blank(320, 960);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) background.At(x, y) = 53;
    canvas::Write(BackgroundSheet, background);
    StageLayers[0] = TStageLayer{0, 0, 20, 20, 70 - 160, 180 - 120, 3, 0, 1000};
    StageLayerCount = 1;
    TFighterObject& o = F(1).Objects[0];
    o.Live = 1;
    o.X = F(0).X;
    o.Y = F(0).Y;
    o.Cell = freeze::kCell;
    o.Facing = 1;
    o.Sheet = 1;
    std::vector<canvas::TImage> rounds, stops;
    freeze::KeepPictures = true;
    // A recovering fighter has its burst in the round's frame, not in the stop's.
    fx::GameTrig();
    for (const int32_t action : {0, 595}) {
        F(0).Action = action;
        ClearBackBuffer(0);
        DrawBattleFrame();
        rounds.push_back(canvas::Read(BackBuffer));
    }
    EXPECT_NE(rounds[0].Pixels, rounds[1].Pixels);
    for (const int32_t action : {0, 595}) {
        SCOPED_TRACE(action);
        Frames.clear();
        ClearBackBuffer(0);
        F(0).Action = action;
        ShakeX = 0;
        HitStop(45);  // frame 0 shakes the screen by -2
        const canvas::TImage& picture = Frames[0].Picture;
        const freeze::TBounds layer = BoundsOf(picture, 53);
        EXPECT_EQ(layer.Left, 72);
        EXPECT_EQ(layer.Right, 91);
        EXPECT_EQ(layer.Count, 400);
        // The object (x 74..81, y 188..203) shows only below the layer.
        const freeze::TBounds object = BoundsOf(picture, 112);
        EXPECT_EQ(object.Top, 200);
        EXPECT_EQ(object.Count, 8 * 4);
        stops.push_back(picture);
    }
}

// Each frame of the stop polls the human sides' pads: a start key held opens its side's pause, every frame
// it stays held. A computer side's pad is not polled; the start it held when it went to the computer
// opens nothing.
TEST_F(HitStopTest, StartButtonsOpenThePausesEveryFrame) {
    SetDefaultPadKeys();
    PauseScreen1P = [] {
        ++hitStopCalls.Pause1;
        hitStopCalls.PauseOrder += "1";
    };
    PauseScreen2P = [] {
        ++hitStopCalls.Pause2;
        hitStopCalls.PauseOrder += "2";
    };
    struct Case {
        bool Start1, Start2;
        uint8_t Computer1, Computer2;
        std::string Order;
    };
    const Case cases[] = {{false, false, 0, 0, ""},    {true, false, 0, 0, "1111"},
                          {false, true, 0, 0, "2222"}, {true, true, 0, 0, "12121212"},
                          {true, true, 1, 0, "2222"},  {true, true, 0, 1, "1111"},
                          {true, true, 1, 1, ""}};
    for (const Case& c : cases) {
        hitStopCalls.PauseOrder.clear();
        plat::SetKeyState(JOY.StartKey, c.Start1);
        plat::SetKeyState(JOY2.StartKey, c.Start2);
        // What each pad held at its last poll, the computer's sides' included.
        JOY.Poll();
        JOY2.Poll();
        F(0).IsComputer = c.Computer1;
        F(1).IsComputer = c.Computer2;
        HitStop(4);
        EXPECT_EQ(hitStopCalls.PauseOrder, c.Order)
            << c.Start1 << c.Start2 << " computer " << int{c.Computer1} << int{c.Computer2};
    }
}

TEST_F(HitStopTest, ExitRequestEndsTheStopAfterItsCurrentFrame) {
    F(0).GaugeHook = [](int32_t) {
        if (++hitStopCalls.GaugeHook == 3) plat::RequestExit();
    };
    F(0).DrawInFront = 1;
    FrameCounter = 40;
    HitStop(10);
    EXPECT_EQ(Frames.size(), 3u);
    EXPECT_EQ(F(0).DrawInFront, 0);
    EXPECT_EQ(FrameCounter, 40);
}

}  // namespace
