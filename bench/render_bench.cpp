// Times one battle frame as the round loop paints it (stage layers 0-2, shadows, afterimage silhouettes,
// objects behind, layer 3, both fighters, objects in front, layer 3 again), with translucency off and on,
// the two 640 x 480 enlargers and the tunnel mapping, on synthetic sheets shaped like the game's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/tunnel_table.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/hud.h"
#include "render/present.h"
#include "render/scene.h"

namespace {

// The same linear congruential step, returning a 24-bit value.
uint32_t NextRandom(uint32_t* r) {
    *r = *r * 1664525u + 1013904223u;
    return *r >> 8;
}

// Paints a surface pixel by pixel from a shape function (0 is transparent).
template <typename Shape>
bool Paint(plat::Surface surface, Shape&& shape) {
    // Returns false when the surface cannot be locked or has no pixels. Otherwise `shape` is
    // called in row-major order for every pixel, through the locked pitch.
    plat::LockedSurface l;
    if (!plat::Lock(surface, &l) || l.pixels == nullptr) return false;
    for (int32_t y = 0; y < l.height; ++y)
        for (int32_t x = 0; x < l.width; ++x) l.pixels[y * l.pitch + x] = shape(x, y);
    plat::Unlock(surface);
    return true;
}

// Fighter cells are 80 x 112 and sit four to a row, so the 16 cells use 320 x 448. Sparks are
// 48-pixel squares, six to a row.
constexpr int32_t kFighterCellW = 80;
constexpr int32_t kFighterCellH = 112;
constexpr int32_t kSparkSide = 48;

// A figure about half opaque: an upright ellipse with a few colour bands, in the fighter's block.
uint8_t FigurePixel(int32_t x, int32_t y, uint8_t base) {
    // The offsets from the cell centre run from -40 to 39 across and from -56 to 55 down.
    const int32_t cx = x % kFighterCellW - kFighterCellW / 2;
    const int32_t cy = y % kFighterCellH - kFighterCellH / 2;
    // An upright ellipse whose limit grows by 200 with each cell row, cycling every four rows. In
    // row 0 the half-width is about sqrt(1800 / 4), roughly 21 pixels, and the half-height is
    // about 42 pixels.
    if (cx * cx * 4 + cy * cy > 1800 + (y / kFighterCellH % 4) * 200) return 0;
    // Bands of 8 rows give base + 1 up to base + 14, so an opaque pixel is never 0.
    return static_cast<uint8_t>(base + 1 + (y % kFighterCellH) / 8 % 15);
}

bool SetUpScene() {
    plat::UseHeadlessBackendForTests();
    // The 640 x 480 setting is set before CreateDirectX, and everything painted below comes after
    // that call.
    Settings.Use640x480 = 1;
    if (!CreateDirectX()) return false;

    // A varied palette for the blend tables: picture colours in 64..191, system colours from 192.
    uint32_t r = 7;
    for (int32_t i = 0; i < 256; ++i) {
        const uint32_t v = NextRandom(&r);
        MasterPalette[i] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v >> 16), kPaletteNoCollapse};
    }
    // The blend tables are built from the palette just filled in, and the same palette is then
    // handed to the display.
    BuildBlendTables(bfAllMixes);
    HandPaletteToDisplay(MasterPalette);

    // Stage: sky (opaque, fixed), hills with gaps (half parallax), floor, and a translucent foreground.
    Paint(BackgroundSheet, [](int32_t x, int32_t y) -> uint8_t {
        // The background sheet is painted in four bands. Rows 0-239 are the sky, in colours
        // 64..78. Rows 240-359 are hills, opaque below a line that waves between rows 270 and 330.
        // Rows 360-439 are a floor checker. Rows 440-479 are a strip in which every third
        // 20-column stretch is transparent.
        if (y < 240) return static_cast<uint8_t>(64 + y / 16);
        if (y < 360)
            return (y - 240) > 60 + static_cast<int32_t>(30 * std::sin(x / 25.0)) ? 90 + (x / 7) % 20 : 0;
        if (y < 440) return static_cast<uint8_t>(120 + ((x / 16 + y / 8) % 2) * 10 + (x % 7));
        return (x / 20) % 3 == 0 ? 0 : 160 + (y - 440) / 4;
    });
    // The first four values of each layer match the painted bands: rows 0-239, 240-359, 360-439
    // and 440-479.
    StageLayers[0] = TStageLayer{0, 0, 320, 240, -160, -120, 0, 0, 0};
    StageLayers[1] = TStageLayer{0, 240, 320, 120, -160, -20, 1, 0, 500};
    StageLayers[2] = TStageLayer{0, 360, 320, 80, -160, 40, 2, 0, 1000};
    StageLayers[3] = TStageLayer{0, 440, 320, 40, -200, 80, 3, 1, 1500};
    StageLayerCount = 2;

    // Fighter sheets: a grid of figure cells; effect sheets: round sparks.
    const plat::Surface mains[2] = {FighterSheetP1, FighterSheetP2};
    const plat::Surface effects[2] = {FighterEffSheetP1, FighterEffSheetP2};
    for (int32_t side = 0; side < 2; ++side) {
        // Side 0 gets figure colours 1..14 and spark colours 16..28. Side 1 is shifted by 32,
        // giving 33..46 and 48..60, so the two sides never share a colour.
        const auto base = static_cast<uint8_t>(32 * side);
        Paint(mains[side], [base](int32_t x, int32_t y) { return FigurePixel(x, y, base); });
        Paint(effects[side], [base](int32_t x, int32_t y) -> uint8_t {
            const int32_t cx = x % kSparkSide - kSparkSide / 2;
            const int32_t cy = y % kSparkSide - kSparkSide / 2;
            const int32_t d = cx * cx + cy * cy;
            return d < 500 ? static_cast<uint8_t>(base + 16 + d / 40) : 0;
        });
        TFighterRecord& f = FighterRecords[side];
        // Cell 5 lies at column 1, row 1, which is left 80 and top 112. Its anchor of -40, -112
        // places the figure by its bottom centre. In the spark grid, cell 9 lies at 144, 48.
        for (int32_t cell = 0; cell < 16; ++cell) {
            const int32_t left = cell % 4 * kFighterCellW;
            const int32_t top = cell / 4 * kFighterCellH;
            f.SpriteRects[0][cell] = TSpriteRect{
                left, top, left + kFighterCellW, top + kFighterCellH, -kFighterCellW / 2, -kFighterCellH, 0};
            const int32_t sl = cell % 6 * kSparkSide;
            const int32_t st = cell / 6 * kSparkSide;
            f.SpriteRects[1][cell] =
                TSpriteRect{sl, st, sl + kSparkSide, st + kSparkSide, -kSparkSide / 2, -kSparkSide / 2, 0};
        }
        f.FacingRight = static_cast<uint8_t>(side == 0);
        f.Cell = 5;
        f.BackCell = 9;
        // Each trail entry steps 2 pixels left and 1 up. PaintBattleFrame reads Trail[16], so
        // kTrailLength must be greater than 16.
        for (int32_t k = 0; k < kTrailLength; ++k) {
            f.Trail[k] = TTrailEntry{(side == 0 ? 230 : 330) - 2 * k, 200 - k, 5, 9, f.FacingRight};
        }
    }
    // The shadow sprite of the system sheet.
    Paint(SystemSheet, [](int32_t x, int32_t y) -> uint8_t {
        // Rows 1848-1863 and columns 80-119 are exactly the rectangle that PaintBattleFrame blits
        // as the shadow. The blob inside is about 40 wide and 16 tall.
        if (y < 1848 || y >= 1864 || x < 80 || x >= 120) return 0;
        const int32_t cx = x - 100, cy = y - 1856;
        return cx * cx + cy * cy * 6 < 400 ? 200 : 0;
    });

    // Objects: player 1 has four translucent projectiles (two behind), player 2 a lightning and a dotted
    // rope of eight segments each.
    for (int32_t i = 0; i < 4; ++i) {
        TFighterObject& o = FighterRecords[0].Objects[i];
        o.Live = 1;
        // Object positions are in hundredths of a pixel. Object 0 is drawn at 21000 / 100 - 160 =
        // 50 across and 150 down.
        o.X = 21000 + 2500 * i;
        o.Y = 15000 + 1000 * i;
        o.Sheet = 1;
        o.Cell = i;
        o.Facing = 1;
        o.BlendFlags = bfAdd;
        o.DrawBehind = static_cast<uint8_t>(i < 2);
    }
    for (int32_t i = 0; i < 2; ++i) {
        TFighterObject& o = FighterRecords[1].Objects[i];
        o.Live = 1;
        o.CustomVisual = 1;
        o.LineStyle = i == 0 ? lsLightning2 : lsDotted;
        o.LineCount = 8;
        o.Frame = 3;
        o.BlendFlags = bfLight;
        for (int32_t s = 0; s < 8; ++s) {
            // Each segment ends where the next one begins, so the eight segments form one chained
            // line. The second object lies 3000 lower.
            o.LineFrom[s] = TPoint{30000 - 1200 * s, 9000 + 900 * s + 3000 * i};
            o.LineTo[s] = TPoint{30000 - 1200 * (s + 1), 9000 + 900 * (s + 1) + 3000 * i};
            o.LineColorA[s] = 10;
            o.LineColorB[s] = 14;
        }
        o.DrawAfterimages = 1;
        o.AfterimageCount = 3;
        o.Sheet = 1;
        o.Cell = 4;
        for (int32_t k = 0; k < 3; ++k) o.Afterimages[k] = TPoint{26000 + 1500 * k, 12000};
    }

    // CameraX / 100 = 160, which matches CameraPixelX, so the stage layers and the sprites scroll
    // together.
    CameraX = 16000;
    CameraPixelX = 160;
    CameraPixelY = 0;

    // Tunnel tables and a texture for the mapping.
    ComputeTunnelTables();
    Paint(AkebonoSheet, [](int32_t x, int32_t y) {
        return static_cast<uint8_t>(((x / 16 + y / 16) % 2) ? 64 + y % 64 : 130 + x % 60);
    });
    for (int32_t a = 0; a < kMathTableLength; ++a) {
        // 1024 steps make a full turn at an amplitude of 1024. Entry 256 is sin(pi / 2) * 1024 =
        // 1024.
        SinTable[a] = static_cast<int16_t>(std::lround(1024 * std::sin(a * 2 * std::numbers::pi / 1024)));
        CosTable[a] = static_cast<int16_t>(std::lround(1024 * std::cos(a * 2 * std::numbers::pi / 1024)));
    }
    return true;
}

void DrawObjects(bool behind) {
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = FighterRecords[side].Objects[i];
            // Draws only the live objects on the requested side of the fighters. `Facing` 1 is
            // passed as mirror 0.
            if (!o.Live || (o.DrawBehind != 0) != behind) continue;
            if (o.CustomVisual) {
                DrawObjectVisual(side, i);
            } else {
                DrawFighterFrame(o.X / 100 - CameraPixelX, o.Y / 100 - CameraPixelY, side, o.Sheet, o.Cell,
                                 static_cast<uint8_t>(o.Facing ^ 1), 0, bmSprite, o.BlendFlags, 0, 1);
            }
        }
    }
}

void DrawFighter(int32_t side) {
    const TFighterRecord& f = FighterRecords[side];
    const int32_t x = f.Trail[0].X - CameraPixelX;
    const int32_t y = f.Trail[0].Y - CameraPixelY;
    const auto mirror = static_cast<uint8_t>(f.FacingRight ^ 1);
    // The back cell is drawn first so that the main cell paints over it.
    DrawFighterFrame(x, y, side, 0, f.BackCell, mirror, 0, bmSprite, 0, 0, 1);
    DrawFighterFrame(x, y, side, 0, f.Cell, mirror, 0, bmSprite, 0, 0, 1);
}

// The battle's painting order for one drawn frame.
void PaintBattleFrame() {
    const int32_t camera = CameraX / 100;
    for (int32_t layer = 0; layer < 3; ++layer) DrawBackgroundLayers(camera, CameraPixelY, layer);
    for (int32_t side = 0; side < 2; ++side) {
        // The shadow is 40 wide, so subtracting 20 centres it under the fighter's trail position.
        // It is drawn at a fixed height of 196.
        BlitSprite(BackBuffer, FighterRecords[side].Trail[0].X - 20 - CameraPixelX, 196 - CameraPixelY,
                   SystemSheet, TRect{80, 1848, 120, 1864}, 0, 0, bmSprite, bfLight, 0, 1);
    }
    for (int32_t side = 0; side < 2; ++side) {
        const TFighterRecord& f = FighterRecords[side];
        // The older entry, 16, is drawn before entry 8, so the newer afterimage paints over it.
        for (int32_t k : {16, 8}) {
            const TTrailEntry& t = f.Trail[k];
            DrawFighterFrame(t.X - CameraPixelX, t.Y - CameraPixelY, side, 0, t.Cell,
                             static_cast<uint8_t>(t.FacingRight ^ 1), 0, bmSilhouette, bfAdd, 230, 1);
        }
    }
    DrawObjects(true);
    DrawBackgroundLayers(camera, CameraPixelY, 3);
    DrawFighter(0);
    DrawFighter(1);
    DrawObjects(false);
    DrawBackgroundLayers(camera, CameraPixelY, 3);
}

void BM_BattleFrame(benchmark::State& state) {
    // Translucency comes from the benchmark argument and is set back to 0 afterwards, so the
    // benchmarks that follow start from it off.
    Settings.Translucency = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        PaintBattleFrame();
        // ClobberMemory forces the painted writes to be treated as observable, so the painting is
        // not dropped as unused.
        benchmark::ClobberMemory();
    }
    Settings.Translucency = 0;
}
BENCHMARK(BM_BattleFrame)->ArgName("translucency")->Arg(0)->Arg(1);

// The same frame finished as a fight draws it: a few effects in the front pass, the combo counters, the
// HUD, an extra gauge and the frame-rate counter.
void BM_BattleFrameWithFrontPassAndHud(benchmark::State& state) {
    Settings.Translucency = static_cast<uint8_t>(state.range(0));
    // The gauges and counters are given fixed mid-range values once, outside the timed loop, so
    // every iteration draws the same HUD.
    DrawThisFrame = 1;
    for (int32_t s = 0; s < 2; ++s) {
        TFighterRecord& f = FighterRecords[s];
        f.LifeMax = 10000;
        f.Life = f.LifeShown = 6000;
        f.LifeBeforeCombo = 8000;
        f.Stamina = f.StaminaShown = f.StaminaBeforeCombo = 7000;
        f.PowerGaugeLimit = 32000;
        f.PowerGaugeMax = 30000;
        f.PowerGauge = 12345 * (s + 1);
        f.GuardGaugeMax = 100;
        f.GuardGauge = 60;
        f.Rage = 3000;
        f.SwingAmount = 1000;
        f.SwingRate = 7;
        f.ComboHits = s == 0 ? 12 : 0;
        for (int32_t& g : f.ExtraGaugeLabel) g = -1;
    }
    const TEffectSlot front[] = {{200, 150, 5, fxHitHeavy, 0, 0, 0, 0},
                                 {260, 130, 8, fxCounterHit, 0, 0, 0, 0},
                                 {0, 0, 20, fxCounterBanner, 0, 0, 0, 0},
                                 {220, 120, 30, fxLabel, 0, 0, 0, 3}};
    for (auto _ : state) {
        PaintBattleFrame();
        // The four effects are copied in on every iteration, so each effect pass starts from the
        // same slots.
        for (int32_t i = 0; i < 4; ++i) EffectSlots[i] = front[i];
        RunEffectPass(0);
        DrawComboCounter(0);
        DrawComboCounter(1);
        RoundTime = 1200;
        DrawHud(4);
        DrawGauge(0, 3, 5, 241, 4, 1, FrameCounter);
        DrawFpsCounter(-32);
        benchmark::ClobberMemory();
    }
    FreeEffectSlots(effGameStart);
    Settings.Translucency = 0;
}
BENCHMARK(BM_BattleFrameWithFrontPassAndHud)->ArgName("translucency")->Arg(0)->Arg(1);

void BM_PresentPixelDouble(benchmark::State& state) {
    // One frame is painted before timing, so only the enlarging of an already painted back buffer
    // is timed.
    PaintBattleFrame();
    for (auto _ : state) {
        PresentPixelDouble();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentPixelDouble);

void BM_PresentScale2x(benchmark::State& state) {
    PaintBattleFrame();
    DrawThisFrame = 1;
    for (auto _ : state) {
        PresentScale2x();
        // With argument 1, the scanline fill is timed after each enlarged frame.
        if (state.range(0)) FillScanlines(2, 239);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentScale2x)->ArgName("scanlines")->Arg(0)->Arg(1);

void BM_TunnelBlit(benchmark::State& state) {
    int32_t frame = 0;
    for (auto _ : state) {
        // The frame argument cycles through 256..511. Frame 300, for example, gives (300 & 255) +
        // 256 = 300.
        TunnelBlit(BackBuffer, AkebonoSheet, TRect{0, 0, 319, 239}, (frame++ & 255) + 256, 0, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TunnelBlit);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The scene is set up after the flags are parsed and before any benchmark runs. On failure,
    // the device status line tells why.
    if (!SetUpScene()) {
        std::fprintf(stderr, "could not create the display: %s\n", DeviceStatusLine);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseDirectX();
    return 0;
}
