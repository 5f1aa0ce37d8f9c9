// The painting order of a fight's frame on small fixture pictures: stage layers, shadows, afterimages,
// objects, outlines, fighters and the front layer, with frame skip leaving the game state alone.
#include "engine/frame_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/effect_slots.h"
#include "render/data_files.h"
#include "render/effect_slots.h"
#include "tests/engine/freeze_fixture.h"

namespace {

using freeze::BoundsOf;
using freeze::TBounds;

constexpr uint8_t kGround = 70;  // what the back buffer holds before a frame paints
constexpr uint8_t kShadowColour = 77;
constexpr uint8_t kLayerColour[4] = {50, 51, 52, 53};

class FrameDrawing : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        Settings.Translucency = 0;
        FreeEffectSlots(effGameStart);
        canvas::TImage system = canvas::Blank(320, 2480);
        for (int32_t y = 1848; y < 1864; ++y)
            for (int32_t x = 80; x < 120; ++x) system.At(x, y) = kShadowColour;
        canvas::Write(SystemSheet, system);
        // Background sheet: picture i is a 20 x 20 block of kLayerColour[i] at (20 i, 0).
        canvas::TImage background = canvas::Blank(320, 960);
        for (int32_t i = 0; i < 4; ++i)
            for (int32_t y = 0; y < 20; ++y)
                for (int32_t x = 0; x < 20; ++x) background.At(20 * i + x, y) = kLayerColour[i];
        canvas::Write(BackgroundSheet, background);
        StageLayerCount = 0;
        ClearBackBuffer(kGround);
    }

    // Stage entry e shows picture `picture` in pass `layer` with its top-left at screen (x, y) when the
    // camera is at pixel 160 (parallax 1000: the layer follows the camera).
    static void Layer(int32_t e, int32_t picture, int32_t layer, int32_t x, int32_t y) {
        StageLayers[e] = TStageLayer{20 * picture, 0, 20, 20, x - 160, y - 120, layer, 0, 1000};
        StageLayerCount = std::max(StageLayerCount, e + 1);
    }

    static canvas::TImage Picture() { return canvas::Read(BackBuffer); }
};

TEST_F(FrameDrawing, HiddenStageIsColour239WithNoLayerEvenTheFrontOne) {
    struct Case {
        uint8_t Hide1, Hide2;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.Hide1) + std::to_string(c.Hide2));
        ClearBackBuffer(kGround);
        for (int32_t i = 0; i < 4; ++i) Layer(i, i, i, 10 + 30 * i, 20);
        F(0).HideStage = c.Hide1;
        F(1).HideStage = c.Hide2;
        F(0).NoShadow = 0;
        DrawBattleFrame();
        const canvas::TImage image = Picture();
        const bool hidden = c.Hide1 != 0 || c.Hide2 != 0;
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(BoundsOf(image, kLayerColour[i]).Count, hidden ? 0 : 400) << i;
        EXPECT_EQ(image.At(300, 5), hidden ? 239 : kGround);
        // The rest of the frame is drawn either way.
        EXPECT_EQ(BoundsOf(image, freeze::kFighterColour[0]).Count, freeze::kCellWidth * freeze::kCellHeight);
        EXPECT_EQ(BoundsOf(image, freeze::kFighterColour[1]).Count, freeze::kCellWidth * freeze::kCellHeight);
        EXPECT_GT(BoundsOf(image, kShadowColour).Count, 0);
    }
}

TEST_F(FrameDrawing, FighterInFrontCoversTheOtherAndPlayer2WinsATie) {
    struct Case {
        uint8_t Front1, Front2;
        int32_t Top;
    };
    const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Front1) + std::to_string(c.Front2));
        ClearBackBuffer(kGround);
        F(1).X = F(0).X;
        FighterPixelPos[1] = FighterPixelPos[0];
        F(0).DrawInFront = c.Front1;
        F(1).DrawInFront = c.Front2;
        DrawBattleFrame();
        const canvas::TImage image = Picture();
        EXPECT_EQ(BoundsOf(image, freeze::kFighterColour[c.Top]).Count,
                  freeze::kCellWidth * freeze::kCellHeight);
        EXPECT_EQ(BoundsOf(image, freeze::kFighterColour[1 - c.Top]).Count, 0);
    }
}

TEST_F(FrameDrawing, ShadowStaysOnTheFloorLineAndMovesOnlyWithTheShake) {
    struct Case {
        int32_t Y;  // the fighter's height does not move its shadow
        int32_t ShakeX, ShakeY;
    };
    const Case cases[] = {{20400, 0, 0}, {10400, 0, 0}, {-3000, 0, 0}, {10400, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Y);
        ClearBackBuffer(kGround);
        F(0).NoShadow = 0;
        F(0).Y = c.Y;
        FighterPixelPos[0] = TPoint{F(0).X / 100, c.Y / 100};
        ShakeX = c.ShakeX;
        ShakeY = c.ShakeY;
        DrawBattleFrame();
        const TBounds shadow = BoundsOf(Picture(), kShadowColour);
        EXPECT_EQ(shadow.Left, 240 - 20 - 160 + c.ShakeX);
        EXPECT_EQ(shadow.Top, 196 + c.ShakeY);
        EXPECT_EQ(shadow.Right - shadow.Left + 1, 40);
        EXPECT_EQ(shadow.Bottom - shadow.Top + 1, 16);
    }
}

TEST_F(FrameDrawing, FrontLayerIsPaintedShakenBehindTheFightersAndAgainUnshakenOverThem) {
    // Layer 3 over player 1's block: the unshaken copy covers the fighter; the shaken one lies two
    // pixels to the left (the shaken camera is two pixels farther right).
    Layer(0, 3, 3, 70, 180);
    F(0).DrawInFront = 1;
    ShakeX = 2;
    DrawBattleFrame();
    const canvas::TImage image = Picture();
    const TBounds layer = BoundsOf(image, kLayerColour[3]);
    EXPECT_EQ(layer.Left, 68);
    EXPECT_EQ(layer.Right, 89);
    // The fighter (at x 78..85 with the shake) shows only where neither copy lies.
    const TBounds fighter = BoundsOf(image, freeze::kFighterColour[0]);
    EXPECT_EQ(fighter.Count, freeze::kCellWidth * (188 + 16 - 200));
    EXPECT_EQ(fighter.Top, 200);
}

TEST_F(FrameDrawing, StageFollowsThisFramesCameraAndSpritesLastFrames) {
    Layer(0, 0, 0, 10, 20);
    CameraX = 16500;  // CameraPixelX still 160
    DrawBattleFrame();
    const canvas::TImage image = Picture();
    EXPECT_EQ(BoundsOf(image, kLayerColour[0]).Left, 10 - 5);
    EXPECT_EQ(BoundsOf(image, freeze::kFighterColour[0]).Left, 240 - 160 - 4);
}

// Every item of the frame over one spot: the top colour is that of the last item painted.
TEST_F(FrameDrawing, PaintingOrderOfTheItemsOverOneSpot) {
    enum Item { Back, Shadow, ObjectBehind, Front, Fighter, ObjectInFront };
    struct Case {
        std::vector<Item> Items;
        uint8_t Top;
    };
    const Case cases[] = {
        {{Back}, kLayerColour[0]},
        {{Back, Shadow}, kShadowColour},
        {{Shadow, ObjectBehind}, 111},
        {{ObjectBehind, Front}, kLayerColour[3]},
        {{Front, Fighter}, kLayerColour[3]},  // the unshaken front layer goes over the fighters
        {{ObjectBehind, Fighter}, freeze::kFighterColour[0]},
        {{Fighter, ObjectInFront}, 112},
        {{Back, Shadow, ObjectBehind, Fighter, ObjectInFront}, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Top);
        ClearBackBuffer(kGround);
        StageLayerCount = 0;
        for (TStageLayer& l : StageLayers) l = TStageLayer{};
        F(0).Cell = 0;
        F(0).NoShadow = 1;
        for (int32_t s = 0; s < 2; ++s) F(s).Objects[0].Live = 0;
        for (const Item item : c.Items) {
            switch (item) {
                case Back: Layer(0, 0, 0, 70, 190); break;
                case Front: Layer(1, 3, 3, 70, 190); break;
                case Shadow: F(0).NoShadow = 0; break;
                case Fighter: F(0).Cell = freeze::kCell; break;
                case ObjectBehind:
                case ObjectInFront: {
                    // Player 1's object behind, player 2's in front, both on player 1's spot, effect sheet.
                    const int32_t side = item == ObjectBehind ? 0 : 1;
                    TFighterObject& o = F(side).Objects[0];
                    o.Live = 1;
                    o.X = F(0).X;
                    o.Y = F(0).Y;
                    o.Sheet = 1;
                    o.Cell = freeze::kCell;
                    o.Facing = 1;
                    o.DrawBehind = item == ObjectBehind ? 1 : 0;
                    break;
                }
            }
        }
        DrawBattleFrame();
        EXPECT_EQ(Picture().At(80, 200), c.Top);
    }
}

TEST_F(FrameDrawing, OutlineCopiesSitOnePixelDownLeftOnlyWithLauncherBox14) {
    for (const uint8_t box : {uint8_t{0}, uint8_t{1}}) {
        ClearBackBuffer(kGround);
        LauncherControls.CheckBox14 = box;
        DrawBattleFrame();
        const canvas::TImage image = Picture();
        // Player 1's block covers x 76..83, y 188..203; its black copy shows at the left and bottom edge.
        EXPECT_EQ(image.At(75, 204), box ? 0 : kGround);
        EXPECT_EQ(image.At(75, 189), box ? 0 : kGround);
        EXPECT_EQ(image.At(75, 188), kGround);
        EXPECT_EQ(image.At(84, 204), kGround);
    }
}

TEST_F(FrameDrawing, AfterimagesAreSilhouettesOfTrailEntries16And8) {
    TFighterRecord& f = F(0);
    f.Trail[16] = TTrailEntry{200, 150, freeze::kCell, 0, 1};
    f.Trail[8] = TTrailEntry{230, 150, freeze::kCell, 0, 1};
    f.Trail[0] = TTrailEntry{260, 150, freeze::kCell, 0, 1};
    for (const uint8_t on : {uint8_t{0}, uint8_t{1}}) {
        ClearBackBuffer(kGround);
        f.Afterimages = on;
        DrawBattleFrame();
        const canvas::TImage image = Picture();
        const TBounds ghosts = BoundsOf(image, 230);
        EXPECT_EQ(ghosts.Count, on ? 2 * freeze::kCellWidth * freeze::kCellHeight : 0);
        if (on) {
            EXPECT_EQ(ghosts.Left, 200 - 160 - 4);
            EXPECT_EQ(ghosts.Right, 230 - 160 + 3);
            EXPECT_EQ(ghosts.Top, 150 - 16);
        }
    }
}

// With frame skip 2 the odd frames paint nothing, yet effects age, the clock runs and the gauge hooks
// run exactly as with frame skip 1.
TEST_F(FrameDrawing, FrameSkipChangesThePicturesOnly) {
    static int32_t hookCalls[2];
    struct TState {
        TEffectSlot Effect;
        int32_t RoundTime, LifeShown, ComboFlashTime, LastComboHits, HookCalls;
        bool operator==(const TState& o) const {
            return std::memcmp(&Effect, &o.Effect, sizeof Effect) == 0 && RoundTime == o.RoundTime &&
                   LifeShown == o.LifeShown && ComboFlashTime == o.ComboFlashTime &&
                   LastComboHits == o.LastComboHits && HookCalls == o.HookCalls;
        }
    };
    std::vector<TState> runs[2];
    const int32_t frames = EffectLastAge(fxDust) + 3;
    for (int32_t run = 0; run < 2; ++run) {
        Settings.FrameSkip = static_cast<uint8_t>(run + 1);
        hookCalls[run] = 0;
        FreeEffectSlots(effGameStart);
        SpawnEffect(250, 180, fxDust, 1);
        RoundTime = 0;
        F(0).Life = 500;
        F(0).LifeShown = 900;
        F(0).ComboFlashTime = 6;
        F(0).LastComboHits = 3;
        if (run == 0) {
            F(0).GaugeHook = [](int32_t) { ++hookCalls[0]; };
        } else {
            F(0).GaugeHook = [](int32_t) { ++hookCalls[1]; };
        }
        for (int32_t k = 0; k < frames; ++k) {
            FrameCounter = k;
            DrawThisFrame = IsDrawFrame() ? 1 : 0;
            ClearBackBuffer(kGround);
            DrawBattleFrame();
            const canvas::TImage image = Picture();
            if (run == 1 && k % 2 == 1) {
                EXPECT_EQ(BoundsOf(image, kGround).Count, 320 * 240) << "frame " << k;
            } else {
                EXPECT_GT(BoundsOf(image, freeze::kFighterColour[0]).Count, 0) << "frame " << k;
            }
            runs[run].push_back(TState{EffectSlots[0], RoundTime, F(0).LifeShown, F(0).ComboFlashTime,
                                       F(0).LastComboHits, hookCalls[run]});
        }
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t k = 0; k < runs[0].size(); ++k) EXPECT_TRUE(runs[0][k] == runs[1][k]) << "frame " << k;
    EXPECT_EQ(runs[1].back().HookCalls, frames);
    EXPECT_EQ(runs[1].back().Effect.State, -1);  // freed on time
    EXPECT_EQ(runs[1].back().RoundTime, frames);
}

}  // namespace
