// The super freeze on bare records: its frames and counter, the burst pictures, circle and particles,
// the freeze and stage colours, the fighter that runs during it with its spawns, objects that run twice
// a frame, the pauses of the opening frame and an exit request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fps_meter.h"
#include "engine/freezes.h"
#include "engine/joykeyex2.h"
#include "engine/palette_saves.h"
#include "engine/pause.h"
#include "framework/sound_banks.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/pump.h"
#include "tests/engine/freeze_fixture.h"
#include "tests/render/fx_fixture.h"

namespace {

using freeze::Frames;

constexpr int32_t kSuperOwnAction = 1281;
constexpr uint8_t kRed[3] = {1, 2, 3};  // freeze colours, stage colours, colours before the freeze
constexpr uint8_t kFreezeColours = 0, kStageColours = 1, kColoursBefore = 2;

struct TSuperCalls {
    int32_t Own[2], Held, Kind[8], Pause1, Pause2, GaugeHook;
    std::vector<int32_t> Counters;  // FrameCounter seen by each gauge hook call
};
TSuperCalls superCalls;

class SuperFreezeTest : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        superCalls = TSuperCalls{};
        // Burst picture n: a solid block of colour 20 + n.
        canvas::TImage senzai = canvas::Blank(320, 960);
        for (int32_t n = 0; n < 12; ++n)
            for (int32_t y = 0; y < 160; ++y)
                for (int32_t x = 0; x < 160; ++x) senzai.At(160 * (n % 2) + x, 160 * (n / 2) + y) = 20 + n;
        canvas::Write(SenzaiSheet, senzai);
        for (int32_t k = 0; k < kPaletteSaveCount; ++k) {
            SenzaiPaletteSave[k] = plat::PaletteEntry{kRed[kFreezeColours], 0, 0, 0};
            StagePaletteSave[k] = plat::PaletteEntry{kRed[kStageColours], 0, 0, 0};
        }
        for (int32_t e = 64; e < 192; ++e) {
            MasterPalette[e] = ReferencePalette[e] = WorkingPalette[e] =
                plat::PaletteEntry{kRed[kColoursBefore], 0, 0, 0};
        }
        for (int32_t s = 0; s < 2; ++s) {
            F(s).ActionHandlers[kSuperOwnAction] = [](int32_t slot) { ++superCalls.Own[slot]; };
            F(s).ActionHandlers[actHeld] = [](int32_t) { ++superCalls.Held; };
        }
        F(0).GaugeHook = [](int32_t) {
            ++superCalls.GaugeHook;
            superCalls.Counters.push_back(FrameCounter);
        };
    }
};

TEST_F(SuperFreezeTest, OpeningFrameAndTwentyFramesAllPresentedWhateverTheFrameSkip) {
    struct Case {
        uint8_t FrameSkip, NoWait;
        int64_t Presents;
    };
    const Case cases[] = {{1, 0, 21}, {2, 0, 21}, {3, 0, 21}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.FrameSkip) + "/" + std::to_string(c.NoWait));
        Frames.clear();
        superCalls.Counters.clear();
        Settings.FrameSkip = c.FrameSkip;
        NoWaitMode = c.NoWait;
        FrameCounter = 777;
        DrawThisFrame = 0;  // a skipped round frame
        const int64_t presents = plat::PresentCount();
        // The meter goes on through the freeze: its frames join the round's unfinished second.
        MeasuredFps = 60;
        FpsFrameCount = 7;
        const uint64_t second = FpsSecondStart = plat::NowMs();
        SuperFreeze(160, 120);
        EXPECT_EQ(MeasuredFps, 60);
        EXPECT_EQ(FpsFrameCount, 7 + 21);
        EXPECT_EQ(FpsSecondStart, second);
        EXPECT_EQ(Frames.size(), 21u);
        EXPECT_EQ(freeze::CountTag(TFrameTag::SuperFreeze), 21);
        EXPECT_EQ(plat::PresentCount() - presents, c.Presents);
        // The opening frame and the twenty freeze frames see the frame index.
        std::vector<int32_t> expected{0};
        for (int32_t i = 0; i < 20; ++i) expected.push_back(i);
        EXPECT_EQ(superCalls.Counters, expected);
        EXPECT_EQ(FrameCounter, 777);
        EXPECT_EQ(DrawThisFrame, 0);
    }
}

TEST_F(SuperFreezeTest, BurstCircleColoursAndFlashSoundFrameByFrame) {
    LoadClip(seFlashFi);
    plat::ClearSoundLog();
    freeze::KeepPictures = true;
    SuperFreeze(160, 120);
    ASSERT_EQ(Frames.size(), 21u);
    // Frame 0 is the opening frame; freeze frame i is Frames[i + 1].
    EXPECT_EQ(Frames[0].Picture.At(80, 40), 0);
    EXPECT_EQ(Frames[0].Master100.red, kRed[kColoursBefore]);
    const int32_t burst[16] = {20, 20, 21, 22, 22, 23, 24, 24, 25, 26, 26, 27, 28, 28, 29, 30};
    const int32_t radius[20] = {0,  10, 20, 29, 37, 45, 53,  60,  66,  72,
                                78, 83, 87, 91, 95, 98, 100, 102, 104, 105};
    for (int32_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const freeze::TFrame& f = Frames[i + 1];
        EXPECT_EQ(f.Picture.At(80, 40), i < 16 ? burst[i] : 0);
        EXPECT_EQ(f.Picture.At(160 + radius[i], 120), 203);
        if (radius[i] > 0) {
            EXPECT_NE(f.Picture.At(160 + radius[i] + 1, 120), 203);
        }
        EXPECT_EQ(f.Master100.red, kRed[i < 18 ? kFreezeColours : kStageColours]);
        EXPECT_EQ(f.Reference100.red, kRed[i < 18 ? kColoursBefore : kStageColours]);
    }
    EXPECT_EQ(WorkingPalette[191].red, kRed[kStageColours]);
    plat::PaletteEntry shown[128];
    plat::GetEntries(DDPalette, 64, 128, shown);
    for (const plat::PaletteEntry& e : shown) EXPECT_EQ(e.red, kRed[kStageColours]);
    // Played once, in the first freeze frame, with a pan from the point in pixels: 160 div 100 x 10000
    // / 320.
    EXPECT_EQ(CallsOf(SoundBanks[0][seFlashFi], plat::SoundOp::Play).size(), 1u);
    const auto pans = CallsOf(SoundBanks[0][seFlashFi], plat::SoundOp::SetPan);
    ASSERT_FALSE(pans.empty());
    EXPECT_EQ(pans.back().value, 31);
}

TEST_F(SuperFreezeTest, ParticlesTurnAndShrinkAroundThePoint) {
    fx::GameTrig();
    Settings.Translucency = 0;
    // Particle picture v of the system sheet: a 16 x 16 block of colour 150 + v.
    canvas::TImage system = canvas::Blank(320, 2480);
    for (int32_t v = 0; v < 16; ++v)
        for (int32_t y = 40; y < 56; ++y)
            for (int32_t x = 0; x < 16; ++x) system.At(16 * v + x, y) = 150 + v;
    canvas::Write(SystemSheet, system);
    freeze::KeepPictures = true;
    // A point far up left keeps the burst, the circle and the outer ring off the picture.
    SuperFreeze(-100, -100);
    const canvas::TImage& first = Frames[1].Picture;
    const canvas::TImage& second = Frames[2].Picture;
    // Frame 0: particle 0 (angle 0) centred at (105, 105) in picture 0, particle 1 (angle 32) at
    // (141, 101) in picture 4.
    EXPECT_EQ(first.At(97, 97), 150);
    EXPECT_EQ(first.At(112, 112), 150);
    EXPECT_EQ(first.At(96, 97), 0);
    EXPECT_EQ(first.At(133, 93), 154);
    EXPECT_EQ(first.At(148, 108), 154);
    // Frame 1: the ring turned by 12 steps and shrank; particle 0 is now centred at (84, 99).
    EXPECT_EQ(second.At(76, 91), 150);
    EXPECT_EQ(second.At(91, 106), 150);
    EXPECT_EQ(second.At(110, 110), 0);
}

TEST_F(SuperFreezeTest, FighterRunningDuringTheFreezeGetsItsSpawnEveryFrameUntilItClearsIt) {
    TFighterRecord& f = F(0);
    f.RunDuringFreeze = 1;
    f.Action = kSuperOwnAction;
    f.ActionHandlers[kSuperOwnAction] = [](int32_t slot) {
        if (++superCalls.Own[slot] == 5) FighterRecords[slot].SpawnKind = 0;
    };
    f.SpawnKind = 7;
    f.SpawnOffsetX = 500;
    f.SpawnOffsetY = -1000;
    f.FacingRight = 0;
    f.Direction = 1;  // stale: the spawn takes the facing
    f.ObjectKindHandlers[7] = [](int32_t, int32_t) { ++superCalls.Kind[7]; };
    // Player 2 asks for an object too, but does not run during the freeze; nor does a held fighter.
    F(1).SpawnKind = 7;
    F(1).Action = kSuperOwnAction;
    F(0).Objects[0].Live = 0;
    SuperFreeze(160, 120);
    EXPECT_EQ(superCalls.Own[0], 20);
    EXPECT_EQ(superCalls.Own[1], 0);
    EXPECT_EQ(f.Direction, -1);
    for (int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const TFighterObject& o = f.Objects[k];
        EXPECT_EQ(o.Live, 1);
        EXPECT_EQ(o.Kind, 7);
        EXPECT_EQ(o.Frame, 0);
        EXPECT_EQ(o.X, f.X - 500);
        EXPECT_EQ(o.Y, f.Y - 1000);
        EXPECT_EQ(o.Facing, 0);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(o.AttackOff, 1);
    }
    EXPECT_EQ(f.Objects[4].Live, 0);
    EXPECT_EQ(superCalls.Kind[7], 0);
    for (const TFighterObject& o : F(1).Objects) EXPECT_EQ(o.Live, 0);

    superCalls = TSuperCalls{};
    F(1).RunDuringFreeze = 1;
    F(1).Action = actHeld;
    SuperFreeze(160, 120);
    EXPECT_EQ(superCalls.Held, 0);
}

TEST_F(SuperFreezeTest, ObjectsMarkedForFreezesRunTwiceAFrameAndTheirChildNotAtAll) {
    TFighterRecord& f = F(1);
    f.ObjectKindHandlers[3] = [](int32_t slot, int32_t index) {
        if (superCalls.Kind[3]++ == 0) FighterRecords[slot].Objects[index].ChildKind = 4;
    };
    f.ObjectKindHandlers[4] = [](int32_t, int32_t) { ++superCalls.Kind[4]; };
    f.ObjectKindHandlers[5] = [](int32_t, int32_t) { ++superCalls.Kind[5]; };
    TFighterObject& parent = f.Objects[0];
    parent.Live = 1;
    parent.Kind = 3;
    parent.RunsInFreeze = 1;
    parent.Facing = 1;
    parent.X = 30000;
    parent.ChildOffsetX = 300;
    TFighterObject& other = f.Objects[1];
    other.Live = 1;
    other.Kind = 5;
    SuperFreeze(160, 120);
    EXPECT_EQ(superCalls.Kind[3], 40);
    EXPECT_EQ(superCalls.Kind[4], 0);
    EXPECT_EQ(superCalls.Kind[5], 0);
    EXPECT_EQ(f.Objects[2].Live, 1);
    EXPECT_EQ(f.Objects[2].Kind, 4);
    EXPECT_EQ(f.Objects[2].X, 30300);
    EXPECT_EQ(f.Objects[3].Live, 0);
}

// A free slot may still hold a child request and the freeze mark of its last life: it spawns nothing.
TEST_F(SuperFreezeTest, AFreeSlotWithAStaleChildRequestSpawnsNothing) {
    TFighterRecord& f = F(1);
    f.ObjectKindHandlers[4] = [](int32_t, int32_t) { ++superCalls.Kind[4]; };
    TFighterObject& stale = f.Objects[0];
    stale.Live = 0;
    stale.Kind = 3;
    stale.RunsInFreeze = 1;
    stale.ChildKind = 4;
    SuperFreeze(160, 120);
    for (const TFighterObject& o : f.Objects) EXPECT_EQ(o.Live, 0);
    EXPECT_EQ(superCalls.Kind[4], 0);
}

// Both start keys held throughout: the human sides' pauses open on the opening frame only; a computer
// side's pad, not polled, opens none.
TEST_F(SuperFreezeTest, OnlyTheOpeningFrameOpensThePauses) {
    SetDefaultPadKeys();
    plat::SetKeyState(JOY.StartKey, true);
    plat::SetKeyState(JOY2.StartKey, true);
    JOY.Poll();
    JOY2.Poll();
    PauseScreen1P = [] { ++superCalls.Pause1; };
    PauseScreen2P = [] { ++superCalls.Pause2; };
    SuperFreeze(160, 120);
    EXPECT_EQ(superCalls.Pause1, 1);
    EXPECT_EQ(superCalls.Pause2, 1);

    superCalls.Pause1 = superCalls.Pause2 = 0;
    F(1).IsComputer = 1;
    SuperFreeze(160, 120);
    EXPECT_EQ(superCalls.Pause1, 1);
    EXPECT_EQ(superCalls.Pause2, 0);
}

TEST_F(SuperFreezeTest, ExitRequestEndsItAfterTheCurrentFrameWithTheStageColoursBack) {
    F(0).GaugeHook = [](int32_t) {
        if (++superCalls.GaugeHook == 6) plat::RequestExit();  // the opening frame and freeze frames 0..4
    };
    FrameCounter = 300;
    SuperFreeze(160, 120);
    EXPECT_EQ(Frames.size(), 6u);
    EXPECT_EQ(Frames.back().Master100.red, kRed[kFreezeColours]);
    EXPECT_EQ(MasterPalette[100].red, kRed[kStageColours]);
    EXPECT_EQ(ReferencePalette[100].red, kRed[kStageColours]);
    EXPECT_EQ(FrameCounter, 300);
}

}  // namespace
