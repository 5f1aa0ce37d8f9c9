// The finishing freezes on bare records, started by the K.O. registration: which freeze a last hit's
// level plays and for how long, the music, the frame counter, nothing else moving, and the pictures and
// colours of each freeze.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fighter_upkeep.h"
#include "engine/fps_meter.h"
#include "engine/joykeyex2.h"
#include "engine/ko_freezes.h"
#include "engine/palette_saves.h"
#include "engine/pause.h"
#include "framework/effect_slots.h"
#include "framework/tunnel_table.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "tests/engine/freeze_fixture.h"

namespace {

using freeze::BoundsOf;
using freeze::Frames;

constexpr plat::PaletteEntry kDawn{100, 200, 250, 0};
constexpr plat::PaletteEntry kStage{1, 2, 3, 0};
constexpr plat::PaletteEntry kBefore{7, 7, 7, 0};

struct TKoCalls {
    int32_t Pause, GaugeHook, Kind;
};
TKoCalls koCalls;

class KoFreeze : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        koCalls = TKoCalls{};
        LoadClip(seSpFinish);
        LoadBgm();
        plat::ClearSoundLog();
        FreeEffectSlots(effGameStart);
        for (int32_t k = 0; k < kPaletteSaveCount; ++k) {
            AkebonoPaletteSave[k] = kDawn;
            StagePaletteSave[k] = kStage;
        }
        for (int32_t e = 64; e < 192; ++e) MasterPalette[e] = ReferencePalette[e] = kBefore;
        // Every tunnel pixel takes the texel at the top-left of its square: the row at the scroll.
        for (auto& row : TunnelTable0)
            for (TTunnelPoint& p : row) p = TTunnelPoint{0, 0};
        for (const plat::Surface sheet : {AkebonoSheet, Akebono2Sheet}) {
            canvas::TImage image = canvas::Blank(320, 960);
            for (int32_t y = 0; y < 960; ++y)
                for (int32_t x = 0; x < 320; ++x) image.At(x, y) = static_cast<uint8_t>(1 + y % 250);
            canvas::Write(sheet, image);
        }
    }

    // Player 2 has just been knocked out by a hit of the given level.
    static void KnockOut(int32_t level) {
        KoRegistered[1] = 0;
        F(1).Life = -1;
        F(1).LastHitLevel = static_cast<uint8_t>(level);
        RegisterKnockOutAndRegenerate(1);
    }
};

TEST_F(KoFreeze, LastHitLevelChoosesTheFreezeItsLengthAndTheMusicBreak) {
    struct Case {
        int32_t Level;
        uint8_t Suppress;
        int32_t Frames;  // the opening frame included
        TFrameTag Tag;
        bool Music;  // stopped in the opening frame and restarted from the start after the last
    };
    const Case cases[] = {
        {0, 0, 0, TFrameTag::Round, false},    {1, 0, 31, TFrameTag::KoWhite, false},
        {2, 0, 61, TFrameTag::KoTunnel, true}, {3, 0, 91, TFrameTag::KoDawn, true},
        {4, 0, 91, TFrameTag::KoDawn, true},   {5, 0, 0, TFrameTag::Round, false},
        {9, 0, 0, TFrameTag::Round, false},    {3, 1, 61, TFrameTag::KoTunnel, true},
        {4, 1, 61, TFrameTag::KoTunnel, true}, {1, 1, 31, TFrameTag::KoWhite, false},
    };
    // Frame skip thins none of the frames; nothing but the picture moves.
    Settings.FrameSkip = 2;
    JOY.StartHeld = JOY2.StartHeld = 1;
    F(0).IsComputer = F(1).IsComputer = 1;
    PauseScreen1P = PauseScreen2P = [] { ++koCalls.Pause; };
    F(0).GaugeHook = [](int32_t) { ++koCalls.GaugeHook; };
    F(0).ObjectKindHandlers[2] = [](int32_t, int32_t) { ++koCalls.Kind; };
    F(0).Objects[0].Live = 1;
    F(0).Objects[0].Kind = 2;
    F(0).Objects[0].RunsInFreeze = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Level) + "/" + std::to_string(c.Suppress));
        Frames.clear();
        plat::ClearSoundLog();
        SuppressPaletteChange = c.Suppress;
        SpawnEffect(100, 100, fxHitLight, 0);
        RoundTime = 50;
        FrameCounter = 1234;
        DrawThisFrame = 0;
        const int64_t presents = plat::PresentCount();
        // The meter goes on through the freeze: its frames join the round's count, and the second started
        // before it (the dawn's 91 frames finish it) is not begun again.
        MeasuredFps = 60;
        FpsFrameCount = 7;
        FpsSecondStart = plat::NowMs();
        KnockOut(c.Level);
        EXPECT_EQ(FpsFrameCount + (MeasuredFps == 60 ? 0 : MeasuredFps), 7 + c.Frames);
        ASSERT_EQ(static_cast<int32_t>(Frames.size()), c.Frames);
        EXPECT_EQ(freeze::CountTag(c.Tag), c.Frames);
        EXPECT_EQ(plat::PresentCount() - presents, c.Frames);
        // The opening frame ends at 0, freeze frame f at f + 1.
        for (int32_t k = 0; k < c.Frames; ++k) EXPECT_EQ(Frames[k].Counter, k) << k;
        EXPECT_EQ(FrameCounter, 1234);
        EXPECT_EQ(DrawThisFrame, 0);
        const auto stops = CallsOf(MusicBuffers[muBgm], plat::SoundOp::Stop);
        const auto plays = CallsOf(MusicBuffers[muBgm], plat::SoundOp::Play);
        const auto rewinds = CallsOf(MusicBuffers[muBgm], plat::SoundOp::SetPosition);
        // The break, then the restart: rewound (stopped again) to the clip's start and played looping.
        EXPECT_EQ(stops.size(), c.Music ? 2u : 0u);
        ASSERT_EQ(plays.size(), c.Music ? 1u : 0u);
        ASSERT_EQ(rewinds.size(), c.Music ? 1u : 0u);
        if (c.Music) {
            EXPECT_EQ(rewinds[0].value, kClipStartByte);
            EXPECT_EQ(plays[0].value, 1);
        }
        EXPECT_EQ(CallsOf(SoundBanks[0][seSpFinish], plat::SoundOp::Play).size(), c.Frames > 0 ? 1u : 0u);
        EXPECT_EQ(EffectSlots[0].Age, 0);
        EXPECT_EQ(RoundTime, 50);
        FreeEffectSlots(effGameStart);
    }
    EXPECT_EQ(koCalls.Pause, 0);
    EXPECT_EQ(koCalls.GaugeHook, 0);
    EXPECT_EQ(koCalls.Kind, 0);
}

TEST_F(KoFreeze, WhiteShowsTheFightersInColourThenAsSilhouettes) {
    freeze::KeepPictures = true;
    // An object behind player 1 and one in front of player 2: silhouettes as well.
    TFighterObject& behind = F(0).Objects[0];
    behind = TFighterObject{};
    behind.Live = 1;
    behind.DrawBehind = 1;
    behind.X = 16000 + 12000;
    behind.Y = 10000;
    behind.Sheet = 1;
    behind.Cell = freeze::kCell;
    behind.Facing = 1;
    KoFreezeWhite(0);
    ASSERT_EQ(Frames.size(), 31u);
    const canvas::TImage& opening = Frames[0].Picture;
    EXPECT_EQ(BoundsOf(opening, freeze::kFighterColour[0]).Count, 128);
    EXPECT_EQ(BoundsOf(opening, freeze::kFighterColour[1]).Count, 128);
    EXPECT_EQ(BoundsOf(opening, 223).Count, 320 * 240 - 256);
    for (const int32_t k : {1, 15, 30}) {
        const canvas::TImage& picture = Frames[k].Picture;
        EXPECT_EQ(BoundsOf(picture, 239).Count, 3 * 128) << k;
        EXPECT_EQ(BoundsOf(picture, 223).Count, 320 * 240 - 3 * 128) << k;
    }
}

TEST_F(KoFreeze, TunnelScrollsItsPictureUnderTheStillSceneFromFrameOne) {
    freeze::KeepPictures = true;
    F(0).CellSheet = 1;  // the opening frame shows sheet 0, the freeze frames the cell's own sheet
    KoFreezeTunnel(0);
    ASSERT_EQ(Frames.size(), 61u);
    EXPECT_EQ(BoundsOf(Frames[0].Picture, freeze::kFighterColour[0]).Count, 128);
    // Freeze frame f is Frames[f + 1]; frame 0 keeps the opening picture under the scene.
    EXPECT_EQ(Frames[1].Picture.At(300, 10), 223);
    for (const int32_t f : {1, 2, 30, 59}) {
        const canvas::TImage& picture = Frames[f + 1].Picture;
        EXPECT_EQ(picture.At(300, 10), 1 + 2 * f) << f;
        EXPECT_EQ(BoundsOf(picture, 111).Count, 128) << f;
        EXPECT_EQ(BoundsOf(picture, freeze::kFighterColour[0]).Count, 0) << f;
        EXPECT_EQ(BoundsOf(picture, freeze::kFighterColour[1]).Count, 128) << f;
    }
}

TEST_F(KoFreeze, DawnFadesToWhiteAndGivesTheStageItsColoursBackInTheLastFrame) {
    for (const uint8_t noWait : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(noWait);
        Frames.clear();
        freeze::KeepPictures = noWait == 0;
        NoWaitMode = noWait;
        for (int32_t e = 64; e < 192; ++e) MasterPalette[e] = kBefore;
        KoFreezeAkebono(0);
        ASSERT_EQ(Frames.size(), 91u);
        const auto master = [&](int32_t f) { return Frames[f + 1].Master100; };
        EXPECT_TRUE(freeze::SameColour(Frames[0].Master100, kBefore));
        EXPECT_TRUE(freeze::SameColour(master(0), kDawn));
        EXPECT_TRUE(freeze::SameColour(master(60), kDawn));
        EXPECT_TRUE(freeze::SameColour(master(61), plat::PaletteEntry{108, 208, 255, 0}));
        EXPECT_TRUE(freeze::SameColour(master(62), plat::PaletteEntry{116, 216, 255, 0}));
        EXPECT_TRUE(freeze::SameColour(master(67), plat::PaletteEntry{156, 255, 255, 0}));
        EXPECT_TRUE(freeze::SameColour(master(88), plat::PaletteEntry{255, 255, 255, 0}));
        EXPECT_TRUE(freeze::SameColour(master(89), kStage));
        for (const freeze::TFrame& f : Frames) EXPECT_TRUE(freeze::SameColour(f.Reference100, kBefore));
        for (int32_t e = 64; e < 192; ++e) EXPECT_TRUE(freeze::SameColour(MasterPalette[e], kStage)) << e;
        if (noWait == 0) {
            plat::PaletteEntry shown[128];
            plat::GetEntries(DDPalette, 64, 128, shown);
            for (const plat::PaletteEntry& e : shown) EXPECT_TRUE(freeze::SameColour(e, kStage));
            // Frame 0 keeps the opening picture; then the dawn scrolls upward; the last two are white.
            EXPECT_EQ(Frames[1].Picture.At(300, 10), 223);
            EXPECT_EQ(Frames[2].Picture.At(300, 10), 1 + (512 - 4) % 250);
            EXPECT_EQ(Frames[88].Picture.At(300, 10), 1 + (512 - 87 * 4) % 250);
            EXPECT_EQ(Frames[89].Picture.At(300, 10), 203);
            EXPECT_EQ(Frames[90].Picture.At(300, 10), 203);
            EXPECT_EQ(BoundsOf(Frames[90].Picture, freeze::kFighterColour[0]).Count, 128);
        }
    }
}

TEST_F(KoFreeze, ExitRequestEndsTheDawnAfterTheCurrentFrameWithStageColoursAndMusicBack) {
    // Asked for after frame 5's messages: frame 6 sees it when it services them.
    freeze::AfterFrame = [](int32_t index) {
        if (index == 5) plat::RequestExit();
    };
    FrameCounter = 99;
    KoFreezeAkebono(0);
    EXPECT_EQ(Frames.size(), 7u);
    EXPECT_TRUE(freeze::SameColour(Frames.back().Master100, kDawn));
    EXPECT_TRUE(freeze::SameColour(MasterPalette[100], kStage));
    EXPECT_EQ(CallsOf(MusicBuffers[muBgm], plat::SoundOp::Play).size(), 1u);
    EXPECT_EQ(FrameCounter, 99);
}

}  // namespace
