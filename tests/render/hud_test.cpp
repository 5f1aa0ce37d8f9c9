// The battle HUD: the clock, shown-life smoothing, bars, power gauges, swing icons, rage and guard bars,
// extra gauges, combo and frame-rate counters, state work on every frame with pixels only on drawn
// ones, and a golden HUD picture.
#include "render/hud.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/present.h"
#include "render/text.h"
#include "tests/render/fx_fixture.h"
#include "tests/support/golden_image.h"

namespace {

using canvas::TImage;

// The HUD is drawn with this top offset, and the expected y values below are written relative to
// it.
constexpr int32_t kTop = 4;
constexpr uint8_t kStripColour[6] = {150, 151, 152, 153, 154, 155};  // rows 217..222 of the bar strips

// The list of system-sheet rectangles MarkedSheet fills, one distinct colour each. A picture
// pixel's colour therefore names the cell drawn there. A cell's mark comes from its index in this
// list, so inserting a cell renumbers every mark after it.
std::vector<fx::TCellMark> HudCells() {
    std::vector<fx::TCellMark> c;
    c.push_back({0, 0, 320, 16});                                           // frame strip
    for (int32_t d = 0; d < 11; ++d) c.push_back({8 * d, 16, 8, 8});        // set A + separator
    for (int32_t d = 0; d < 11; ++d) c.push_back({88 + 8 * d, 16, 8, 8});   // set B + separator
    for (int32_t d = 0; d < 10; ++d) c.push_back({176 + 8 * d, 16, 8, 8});  // set C
    c.push_back({256, 16, 8, 8});
    c.push_back({272, 16, 8, 8});
    for (int32_t k = 0; k < 9; ++k) c.push_back({96 + 8 * k, 64, 8, 8});  // swing icons
    for (int32_t d = 0; d < 10; ++d) c.push_back({16 * d, 80, 16, 16});   // big digits
    c.push_back({224, 80, 16, 16});
    c.push_back({240, 80, 16, 16});
    c.push_back({256, 80, 48, 8});
    c.push_back({256, 88, 56, 8});
    c.push_back({256, 136, 40, 8});
    c.push_back({256, 144, 40, 8});
    c.push_back({48, 208, 40, 16});
    c.push_back({88, 208, 40, 16});
    c.push_back({0, 240, 64, 64});
    c.push_back({64, 240, 64, 64});
    c.push_back({128, 240, 24, 8});
    c.push_back({128, 248, 24, 8});
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t d = 0; d < 10; ++d) c.push_back({152 + 8 * d, 240 + 8 * r, 8, 8});  // damage digits
    // Four shimmer columns 72 px apart, each with bar rows for levels 0, 1, 2, 3 and 5 only.
    for (int32_t a = 0; a < 4; ++a)
        for (int32_t level : {0, 1, 2, 3, 5})
            c.push_back({1 + 72 * a, 401 + 8 * level, 64, 6});  // power bars
    c.push_back({0, 432, 66, 8});
    for (int32_t k = 0; k < 8; ++k) c.push_back({96 + 4 * k, 1664, 4, 8});  // stock dots
    c.push_back({0, 1760, 56, 7});
    for (int32_t d = 0; d < 10; ++d) c.push_back({8 * d, 1848, 8, 16});  // clock digits
    for (int32_t row : {1864, 1888})
        for (int32_t h : {0, 160})
            for (int32_t d = 0; d < 10; ++d) c.push_back({h + 16 * d, row, 16, 24});  // combo digits
    return c;
}

// Finds a cell's index by its top-left corner alone; an unknown corner fails the test and yields
// −1.
int32_t HudMark(int32_t left, int32_t top) {
    const std::vector<fx::TCellMark> cells = HudCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Left == left && cells[i].Top == top) return static_cast<int32_t>(i);
    ADD_FAILURE() << "no mark at " << left << ", " << top;
    return -1;
}
// The colour a picture pixel has when it comes from the cell whose top-left is (left, top).
uint8_t MarkAt(int32_t left, int32_t top) { return fx::MarkColour(HudMark(left, top)); }

// Records and globals the HUD reads, set field by field.
void ResetHudState() {
    // Shown, before-combo and current values start equal, so at first there is no combo part and
    // nothing to smooth.
    Settings.Translucency = 0;
    Settings.RoundsToWin = 2;
    LauncherControls.ComboBox17 = 0;
    for (int32_t s = 0; s < 2; ++s) {
        TFighterRecord& f = FighterRecords[s];
        f.LifeMax = 10000;
        f.Life = f.LifeShown = f.LifeBeforeCombo = 10000;
        f.Stamina = f.StaminaShown = f.StaminaBeforeCombo = 10000;
        f.PowerGaugeLimit = 32000;
        f.PowerGaugeMax = 30000;
        f.PowerGauge = 0;
        f.GuardGaugeMax = 100;
        f.GuardGauge = 100;
        f.Rage = 0;
        f.SwingAmount = 1000;
        f.SwingRate = 0;
        f.SwingClock = 0;
        f.RoundsLost = 0;
        f.ComboHits = f.LastComboHits = f.ComboShowTime = f.ComboFlashTime = 0;
        f.ComboDamage = f.ComboStaminaDamage = f.LastComboDamage = f.LastComboStaminaDamage = 0;
        f.ComboCaptionAlt = 0;
        // −1 ends a label, so every label starts empty.
        for (int32_t& g : f.ExtraGaugeLabel) g = -1;
    }
    Replay.Mode = 0;
    RoundTime = 600;
    FrameCounter = 0;
}

class Hud : public Fx {
protected:
    void SetUp() override {
        Fx::SetUp();
        // The 2480-row system sheet carries every HUD cell as a marked rectangle on colour 0.
        system_ = fx::MarkedSheet(2480, HudCells(), 0);
        // Bar-strip rows 217 to 222, columns 0 to 255, are painted over in the six strip colours
        // so a bar layer can be told apart by row colour.
        for (int32_t r = 0; r < 6; ++r)
            for (int32_t x = 0; x < 256; ++x) system_.At(x, 217 + r) = kStripColour[r];
        // The small font: glyph g's first column is colour 100 + g, so a glyph shows by its left edge.
        for (int32_t x = 0; x < 320; ++x)
            for (int32_t y = 0; y < 7; ++y)
                system_.At(x, 1752 + y) = static_cast<uint8_t>(x % 4 == 0 ? 100 + x / 4 : 99);
        canvas::Write(SystemSheet, system_);
        ResetHudState();
    }
    // Draw 0 lets a test run the HUD's state work on a frame that puts no pixels down.
    static TImage HudPicture(uint8_t draw = 1) {
        DrawThisFrame = draw;
        ClearBackBuffer(fx::kGround);
        DrawHud(kTop);
        return Picture();
    }
    // Blanks the given system rectangles so what a test looks at is not covered.
    void Blank(std::initializer_list<fx::TCellMark> rects) {
        for (const fx::TCellMark& r : rects) BlankSystem(r.Left, r.Top, r.Width, r.Height);
    }
};

// ---- Clock and smoothing: state on every frame, drawn or not ----

TEST_F(Hud, ClockCountsUpToThreeHundredSecondsOnEveryLogicFrame) {
    struct TCase {
        int32_t before, after;
    };
    // The clock steps by one, is capped at 18000 (300 s × 60 frames), drops larger values to the
    // cap, and turns negative values and INT32_MAX into 0. This holds whether or not the frame is
    // drawn.
    const TCase cases[] = {{0, 1},         {600, 601}, {17999, 18000}, {18000, 18000},
                           {30000, 18000}, {-5, 0},    {-1, 0},        {INT32_MAX, 0}};
    for (uint8_t draw : {uint8_t{0}, uint8_t{1}}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.before << " draw " << int{draw});
            RoundTime = c.before;
            HudPicture(draw);
            EXPECT_EQ(RoundTime, c.after);
        }
    }
}

TEST_F(Hud, ClockShowsSecondsInSlantedDigits) {
    // 123 s show as the digit cells 1, 2 and 3 (x 8, 16, 24 on row 1848). Each is placed 10 px
    // right and 2 px lower than the one before.
    RoundTime = 123 * 60 + 58;  // the step makes it 123 s 59 frames
    const TImage picture = HudPicture();
    EXPECT_EQ(picture.At(146, kTop + 14), MarkAt(8, 1848));
    EXPECT_EQ(picture.At(156, kTop + 16), MarkAt(16, 1848));
    EXPECT_EQ(picture.At(166, kTop + 18), MarkAt(24, 1848));
}

TEST_F(Hud, ShownLifeFollowsByTheLifeBarStyleAndSnapsWithinAGapOf128) {
    struct TCase {
        int32_t style, shown, life;
        int32_t after1, after2;
    };
    // Style 0 halves the gap (10000 → 5000 → 2500), style 1 removes a third (6666, then 6666 −
    // 2222 = 4444) and style 2 a quarter (7500, 5625). Styles 3 and 8 jump at once, and style 9
    // leaves 10000 alone. A gap of 200 under style 0 ends at 9800 in one step, a gap of 127 snaps,
    // but a gap of 128 under style 9 stays. Shown values rise the same way, and the extreme row
    // lands on 0, then halfway to INT32_MIN.
    const TCase cases[] = {
        {0, 10000, 0, 5000, 2500},
        {0, 10000, 9800, 9800, 9800},
        {1, 10000, 0, 6666, 4444},
        {2, 10000, 0, 7500, 5625},
        {3, 10000, 0, 0, 0},
        {8, 10000, 0, 0, 0},
        {9, 10000, 0, 10000, 10000},
        {-1, 5127, 5000, 5000, 5000},
        {9, 5128, 5000, 5128, 5128},
        {0, 0, 10000, 5000, 7500},
        {0, INT32_MAX, INT32_MIN, 0, -1073741824},
    };
    for (uint8_t draw : {uint8_t{0}, uint8_t{1}}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "style " << c.style << " shown " << c.shown << " draw " << int{draw});
            LauncherControls.ComboBox17 = c.style;
            // Both players get the same values, and the checks alternate player and counter so all
            // four shown values are covered.
            for (int32_t s = 0; s < 2; ++s) {
                FighterRecords[s].LifeShown = FighterRecords[s].StaminaShown = c.shown;
                FighterRecords[s].Life = FighterRecords[s].Stamina = c.life;
            }
            HudPicture(draw);
            EXPECT_EQ(FighterRecords[1].LifeShown, c.after1);
            EXPECT_EQ(FighterRecords[0].StaminaShown, c.after1);
            HudPicture(draw);
            EXPECT_EQ(FighterRecords[0].LifeShown, c.after2);
            EXPECT_EQ(FighterRecords[1].StaminaShown, c.after2);
        }
    }
}

// ---- Bars ----

// The columns of a picture row holding colour c.
std::vector<int32_t> Columns(const TImage& image, int32_t y, uint8_t c) {
    std::vector<int32_t> xs;
    for (int32_t x = 0; x < 320; ++x)
        if (image.At(x, y) == c) xs.push_back(x);
    return xs;
}
// Inclusive on both ends: Span(73, 136) is 64 columns.
std::vector<int32_t> Span(int32_t from, int32_t to) {
    std::vector<int32_t> xs;
    for (int32_t x = from; x <= to; ++x) xs.push_back(x);
    return xs;
}

TEST_F(Hud, BarsAreDrawnFromTheShownValuesBeforeTheyAreSmoothed) {
    // The blanked rectangles are the frame strip and two panels that would otherwise cover the bar
    // rows.
    Blank({{0, 0, 320, 16}, {64, 240, 64, 64}, {256, 136, 40, 16}});
    // Bars are 128 px for LifeMax 10000, so 5000 is 64 px, 7500 is 96 and 2500 is 32.
    FighterRecords[0].LifeShown = 5000;        // 64
    FighterRecords[0].LifeBeforeCombo = 7500;  // 96: the combo part 32 wide
    FighterRecords[0].Life = 0;
    FighterRecords[1].StaminaShown = 2500;        // 32
    FighterRecords[1].StaminaBeforeCombo = 2000;  // below the bar: no combo part
    FighterRecords[1].LifeShown = 10000;          // 128
    const TImage picture = HudPicture();
    // Rows 5 apart are shifted 5 px (73 → 78), giving player 1's bar its slant. Player 2's stamina
    // shifts 3 px left over 3 rows (185 → 182).
    EXPECT_EQ(Columns(picture, kTop + 22, kStripColour[1]), Span(73, 136));   // player 1 life
    EXPECT_EQ(Columns(picture, kTop + 27, kStripColour[1]), Span(78, 141));   // the slant
    // The combo part extends 32 px to the left of the life bar, from the shown value up to the
    // before-combo value.
    EXPECT_EQ(Columns(picture, kTop + 22, kStripColour[5]), Span(41, 72));    // its combo part
    EXPECT_EQ(Columns(picture, kTop + 20, kStripColour[2]), Span(185, 216));  // player 2 stamina
    EXPECT_EQ(Columns(picture, kTop + 23, kStripColour[2]), Span(182, 213));
    // The stamina before-combo value lies below the shown one, so strip colour 4 must be absent
    // from the stamina row.
    EXPECT_TRUE(Columns(picture, kTop + 20, kStripColour[4]).empty());
    EXPECT_EQ(Columns(picture, kTop + 22, kStripColour[3]), Span(183, 310));  // player 2 life, full
    // Smoothing runs after drawing: the bar used 5000, then style 0 halved the gap toward Life 0.
    EXPECT_EQ(FighterRecords[0].LifeShown, 2500);
}

TEST_F(Hud, NoBarsWithoutALifeMax) {
    Blank({{0, 0, 320, 16}, {64, 240, 64, 64}});
    for (int32_t s = 0; s < 2; ++s) FighterRecords[s].LifeMax = 0;
    const TImage picture = HudPicture();
    // With LifeMax 0, none of the six strip colours may appear anywhere on the bar rows kTop + 20
    // to kTop + 27.
    for (int32_t y = kTop + 20; y <= kTop + 27; ++y)
        for (uint8_t c : kStripColour) EXPECT_TRUE(Columns(picture, y, c).empty()) << y;
}

// ---- Power gauges ----

TEST_F(Hud, PowerGaugeStockBarAndReadout) {
    struct TCase {
        int32_t gauge, max;
        int32_t stock, level, width, thousands, hundreds;
        bool atLimit;  // capacity digits in set A
    };
    // The stock is gauge / 10000. The bar is (gauge % 10000) × 64 / 10000 wide (9999 gives 63,
    // 7999 gives 51), and full at or above max. The readout shows the thousands and hundreds of
    // gauge % 10000. Capacity digits come from set A when max is at least PowerGaugeLimit 32000,
    // otherwise from set B.
    const TCase cases[] = {
        {25000, 30000, 2, 3, 32, 5, 0, false}, {32000, 32000, 3, 5, 64, 2, 0, true},
        {9999, 30000, 0, 1, 63, 9, 9, false},  {7999, 40000, 0, 0, 51, 7, 9, true},
        {0, 30000, 0, 0, 0, 0, 0, false},      {40000, 30000, 4, 5, 64, 0, 0, false},
    };
    Blank({{0, 432, 66, 8}, {0, 0, 320, 16}});
    FrameCounter = 17;  // shimmer frame 2
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.gauge);
        FighterRecords[1].PowerGauge = c.gauge;
        FighterRecords[1].PowerGaugeMax = c.max;
        const TImage picture = HudPicture();
        const int32_t x0 = 208;
        // Player 2's gauge is anchored at x0 208: stock digit at +16, bar from +33, readout at +40
        // and +48, capacity at +64 and its separator at +72.
        EXPECT_EQ(picture.At(x0 + 16, 212), MarkAt(16 * c.stock, 80));
        if (c.width > 0) {
            // The bar pixel comes from shimmer column 2, as the frame counter above selects, on
            // the listed level's row.
            EXPECT_EQ(picture.At(x0 + 33, 213), MarkAt(1 + 72 * 2, 401 + 8 * c.level));
            EXPECT_NE(picture.At(x0 + 33 + c.width - 1, 213), fx::kGround);
        }
        EXPECT_EQ(picture.At(x0 + 33 + c.width, 213), fx::kGround);
        EXPECT_EQ(picture.At(x0 + 40, 220), MarkAt(176 + 8 * c.thousands, 16));
        EXPECT_EQ(picture.At(x0 + 48, 220), MarkAt(176 + 8 * c.hundreds, 16));
        const int32_t set = c.atLimit ? 0 : 88;
        EXPECT_EQ(picture.At(x0 + 64, 220), MarkAt(set + 8 * (c.max / 10000 % 10), 16));
        EXPECT_EQ(picture.At(x0 + 72, 220), MarkAt(set + 80, 16));
    }
}

// ---- Swing icons, rage and guard ----

TEST_F(Hud, SwingIconByThePercentOfTheSwing) {
    struct TCase {
        int32_t rate, clock, amount;
        int32_t icon;
    };
    // Icon 4 shows whenever the rate or the amount is 0 in these rows. The icon is cell 96 + 8 ×
    // icon on row 64.
    const TCase cases[] = {
        {0, 0, 1000, 4},  {16, 16, 1000, 8},  {256, 3, 1000, 0}, {128, 1, 1000, 7},      {64, 1, 1000, 5},
        {3, 30, 1000, 6}, {-128, 1, 1000, 1}, {16, 16, 0, 4},    {65536, 65536, 500, 4},  // the angle product
                                                                                          // wraps
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " x " << c.clock);
        FighterRecords[0].SwingRate = FighterRecords[1].SwingRate = c.rate;
        FighterRecords[0].SwingClock = FighterRecords[1].SwingClock = c.clock;
        FighterRecords[0].SwingAmount = FighterRecords[1].SwingAmount = c.amount;
        const TImage picture = HudPicture();
        EXPECT_EQ(picture.At(0, kTop + 24), MarkAt(96 + 8 * c.icon, 64));
        // Player 2's icon sits at the right screen edge and must match player 1's.
        EXPECT_EQ(picture.At(319, kTop + 24), MarkAt(96 + 8 * c.icon, 64));  // mirrored
    }
}

TEST_F(Hud, RageAndGuardLossBars) {
    struct TCase {
        int32_t rage, guard, guardMax;
        int32_t r, q;
    };
    // Rage width is Rage × 32 / 10000 (5000 → 16, 312 → 0). Guard loss width is (max − guard) × 32
    // / max (75 of 100 → 8). A max of 0 or below, or negative rage, draws nothing.
    const TCase cases[] = {{5000, 0, 100, 16, 32},
                           {10000, 100, 100, 32, 0},
                           {0, 75, 100, 0, 8},
                           {312, 50, 0, 0, 0},
                           {-100, 50, -5, 0, 0}};
    // Blanks both panels at row 208 (x 48 and 88) so they do not cover the two bar rows.
    Blank({{48, 208, 80, 16}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.rage);
        for (int32_t s = 0; s < 2; ++s) {
            FighterRecords[s].Rage = c.rage;
            FighterRecords[s].GuardGauge = c.guard;
            FighterRecords[s].GuardGaugeMax = c.guardMax;
        }
        const TImage picture = HudPicture();
        // Player 1's bars grow rightwards from x 52 (rage) and x 12 (guard loss). Player 2's grow
        // leftwards, ending at x 267 and 307.
        std::vector<int32_t> rage = c.r > 0 ? Span(52, 51 + c.r) : std::vector<int32_t>{};
        std::vector<int32_t> rage2 = c.r > 0 ? Span(268 - c.r, 267) : std::vector<int32_t>{};
        rage.insert(rage.end(), rage2.begin(), rage2.end());
        std::vector<int32_t> guard = c.q > 0 ? Span(12, 11 + c.q) : std::vector<int32_t>{};
        std::vector<int32_t> guard2 = c.q > 0 ? Span(308 - c.q, 307) : std::vector<int32_t>{};
        guard.insert(guard.end(), guard2.begin(), guard2.end());
        for (int32_t y : {kTop + 35, kTop + 36}) {
            EXPECT_EQ(Columns(picture, y, 223), rage) << y;
            EXPECT_EQ(Columns(picture, y, 219), guard) << y;
        }
        // Both bars are two rows tall: nothing of the rage colour may appear on the third row.
        EXPECT_TRUE(Columns(picture, kTop + 37, 223).empty());
    }
}

TEST_F(Hud, ReplayLineInTheBitmapFont) {
    struct TCase {
        int32_t mode, position, frames;
        const char* text;
    };
    // Elapsed seconds are Position / 60 truncated: 125 → 2 and 3600 → 60. Mode 0 shows no line.
    const TCase cases[] = {{rmRecord, 125, 0, "<RECORDING> 2SEC / 600SEC"},
                           {rmPlay, 3600, 36059, "<REPLAY> 60SEC / 600SEC"},
                           {0, 3600, 36000, ""}};
    EXPECT_EQ(GlyphForChar('<'), 79);  // the brackets have no glyph of their own
    EXPECT_EQ(GlyphForChar('>'), 79);
    Blank({{0, 0, 320, 16}, {64, 240, 64, 64}, {256, 136, 40, 16}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        Replay.Mode = c.mode;
        Replay.Position = c.position;
        Replay.FrameCount = c.frames;
        // The HUD's replay band must match, pixel for pixel, the same text drawn by DrawBitmapText
        // at (48, kTop + 96).
        const TImage hud = HudPicture();
        ClearBackBuffer(fx::kGround);
        DrawBitmapText(48, kTop + 96, 0, 0, c.text, 0);
        const TImage text = Picture();
        for (int32_t y = kTop + 96; y < kTop + 112; ++y)
            for (int32_t x = 0; x < 320; ++x) ASSERT_EQ(hud.At(x, y), text.At(x, y)) << x << ", " << y;
    }
}

// ---- Extra gauges ----

TEST_F(Hud, ExtraGaugeBarDotsNumberAndLabel) {
    DrawThisFrame = 1;
    const int32_t y = 4;
    // Style 0: the bar, 50 wide at most, none for Max 0 or less.
    struct TBar {
        int32_t slot, value, max;
        std::vector<int32_t> columns;
    };
    // Style 0: a one-row bar value × 50 / max wide, capped at 50 (90 of 50 gives 50). Player 1's
    // bar starts at x 15 and player 2's ends at x 304. A max of 0 or below, or a value of 0, draws
    // none.
    const TBar bars[] = {{0, 25, 50, Span(15, 39)},
                         {1, 25, 50, Span(280, 304)},
                         {0, 90, 50, Span(15, 64)},
                         {0, 10, 0, {}},
                         {0, 0, 50, {}},
                         {1, 7, -3, {}}};
    for (const TBar& b : bars) {
        SCOPED_TRACE(testing::Message() << "bar " << b.slot << " " << b.value << "/" << b.max);
        ClearBackBuffer(fx::kGround);
        DrawGauge(b.slot, b.value, b.max, 240, y, 0, 0);
        const TImage picture = Picture();
        EXPECT_EQ(Columns(picture, y + 45, 240), b.columns);
        EXPECT_TRUE(Columns(picture, y + 46, 240).empty());
        // The gauge frame cell (0, 1760) is drawn at 240 × slot + 12 even when no bar is drawn.
        EXPECT_EQ(picture.At(240 * b.slot + 12, y + 42), MarkAt(0, 1760));
    }
    // Style 1 with 25: dots in rows of 10, 10 and 5, then "25".
    ClearBackBuffer(fx::kGround);
    DrawGauge(0, 25, 30, 240, y, 1, 8);
    TImage picture = Picture();
    for (int32_t i = 0; i < 25; ++i) {
        if (i >= 4 && i <= 6) continue;  // under the number
        // Dot i of player 1 sits at x 14 + 4 × (i % 10) + i / 10 (each row nudged 1 px right) on
        // row y + 50 + 7 × (i / 10). Its colour is cell (2 + i) % 8 of the stock dots with frame
        // 8.
        const int32_t c = (2 + i) % 8;
        EXPECT_EQ(picture.At(14 + 4 * (i % 10) + i / 10, y + 50 + 7 * (i / 10)), MarkAt(96 + 4 * c, 1664))
            << i;
    }
    EXPECT_EQ(picture.At(14, y + 50 + 21), fx::kGround);  // no fourth row
    // The count's digits are drawn at y + 44, "2" at x 30 and "5" at x 34, covering dots 4 to 6.
    EXPECT_EQ(picture.At(30, y + 44), 100 + 30);          // glyph 28 + 2
    EXPECT_EQ(picture.At(34, y + 44), 100 + 33);
    EXPECT_EQ(picture.At(39, y + 44), fx::kGround);
    // A huge count only draws what fits on screen; player 2's dots run leftwards.
    ClearBackBuffer(fx::kGround);
    // Player 2's dot i sits at x 302 − 4 × (i % 10) − i / 10. Dot 59 is on row 5 at y 235; the
    // next row would start at 242, past the 240-row screen.
    DrawGauge(1, INT32_MAX, INT32_MAX, 240, 150, 1, 0);
    EXPECT_EQ(Picture().At(301, 207), MarkAt(96 + 4 * 2, 1664));           // dot 10 starts the second row
    EXPECT_EQ(Picture().At(302 - 36 - 5, 235), MarkAt(96 + 4 * 3, 1664));  // dot 59, the last row that fits
    // The label: glyphs until -1, at most 16; other styles draw only the label.
    int32_t* label = FighterRecords[1].ExtraGaugeLabel;
    // Sixteen glyphs 40 to 55 are drawn 4 px apart from x 256 in colours 140 to 155. The box is 65
    // px wide: 16 × 4 plus the last glyph's extra column.
    for (int32_t k = 0; k < 16; ++k) label[k] = 40 + k;
    ClearBackBuffer(fx::kGround);
    DrawGauge(1, 5, 10, 240, y, 7, 0);
    picture = Picture();
    for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(picture.At(256 + 4 * k, y + 38), 140 + k) << k;
    EXPECT_EQ(ChangedOutside(picture, fx::kGround, 256, y + 38, 65, 7), 0);
    // A −1 at index 3 stops the label after three glyphs, so the box narrows to 13 px.
    label[3] = -1;
    ClearBackBuffer(fx::kGround);
    DrawGauge(1, 5, 10, 240, y, 7, 0);
    EXPECT_EQ(ChangedOutside(Picture(), fx::kGround, 256, y + 38, 13, 7), 0);
    // Nothing on skipped frames, nothing for other slots.
    ClearBackBuffer(fx::kGround);
    DrawThisFrame = 0;
    DrawGauge(0, 25, 50, 240, y, 1, 0);
    DrawThisFrame = 1;
    // Slot 2 is neither player, so the gauge must draw nothing even on a drawn frame.
    DrawGauge(2, 25, 50, 240, y, 1, 0);
    EXPECT_EQ(Changed(), 0);
}

// ---- Combo and frame-rate counters ----

struct TComboCase {
    const char* what;
    // opponentShow is the other player's ComboShowTime, which decides how long this player's
    // finished combo stays on screen.
    int32_t hits, last, opponentShow, flash;
    int32_t damage;
    bool shown;
    int32_t count;     // the number shown
    bool finished;     // finished-combo digits
    bool faded;        // bfAverage
    bool highlighted;  // digits 160 to the right
    int32_t lastAfter, flashAfter;
};

TEST_F(Hud, ComboCounterFromTheSecondHitAndWhileTheFinishedComboShows) {
    // The counter shows from the second hit. A finished combo shows while the opponent's show time
    // lasts, fades at 44 or below, and at 0 hides and clears LastComboHits. A flash of 5
    // highlights and counts down to 4; a flash of 1 stays 1 without highlighting. Counts cap at
    // 999.
    const TComboCase cases[] = {
        {"one hit", 1, 0, 60, 0, 100, false, 0, false, false, false, 0, 0},
        {"second hit", 2, 0, 60, 0, 100, true, 2, false, false, false, 0, 0},
        {"running with a stale last", 3, 7, 60, 0, 100, true, 3, false, false, false, 0, 0},
        {"finished, shown", 0, 5, 60, 0, 100, true, 5, true, false, false, 5, 0},
        {"finished, fading", 0, 5, 44, 0, 100, true, 5, true, true, false, 5, 0},
        {"finished, time up", 0, 5, 0, 0, 100, false, 0, false, false, false, 0, 0},
        {"highlighted", 12, 0, 60, 5, 100, true, 12, false, false, true, 0, 4},
        {"flash at 1 stays", 12, 0, 60, 1, 100, true, 12, false, false, false, 0, 1},
        {"a thousand hits", 1000, 0, 60, 0, 123456, true, 999, false, false, false, 0, 0},
    };
    // Translucency is on with the pattern blend tables, so a faded digit comes out as a colour
    // that differs from its mark and from the ground.
    Settings.Translucency = 1;
    canvas::PatternBlendTables();
    // State changes (last hits and flash time) must happen on skipped frames too; only pixels
    // depend on drawing.
    for (uint8_t draw : {uint8_t{1}, uint8_t{0}}) {
        for (const TComboCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " draw " << int{draw});
            TFighterRecord& f = FighterRecords[1];
            f.ComboHits = c.hits;
            f.LastComboHits = c.last;
            f.ComboFlashTime = c.flash;
            f.ComboDamage = f.LastComboDamage = c.damage;
            f.ComboStaminaDamage = f.LastComboStaminaDamage = c.damage;
            FighterRecords[0].ComboShowTime = c.opponentShow;
            DrawThisFrame = draw;
            ClearBackBuffer(fx::kGround);
            DrawComboCounter(1);
            EXPECT_EQ(f.LastComboHits, c.lastAfter);
            EXPECT_EQ(f.ComboFlashTime, c.flashAfter);
            if (draw == 0 || !c.shown) {
                EXPECT_EQ(Changed(), 0);
                continue;
            }
            const TImage picture = Picture();
            const int32_t x0 = 208;
            // The units digit moves 8 px right for each extra digit: −8 for one digit, 0 for two,
            // +8 for three.
            const int32_t u = c.count < 10 ? -8 : c.count < 100 ? 0 : 8;
            const int32_t row = c.finished ? 1888 : 1864;
            const int32_t h = c.highlighted ? 160 : 0;
            const uint8_t units = MarkAt(h + 16 * (c.count % 10), row);
            EXPECT_EQ(picture.At(x0 + 56 + u, 58) == units, !c.faded);
            EXPECT_NE(picture.At(x0 + 56 + u, 58), fx::kGround);
            if (c.count > 9 && !c.faded) {
                EXPECT_EQ(picture.At(x0 + 40 + u, 58), MarkAt(h + 16 * (c.count / 10 % 10), row));
            }
            if (c.count > 99 && !c.faded) {
                EXPECT_EQ(picture.At(x0 + 24 + u, 58), MarkAt(h + 16 * (c.count / 100), row));
            }
            if (!c.faded) {
                // The damage readout shows five digits over three rows of digit cells (240, 248,
                // 256). Both damage lines end with the same units digit, since combo and stamina
                // damage are equal here.
                const int32_t d = std::min(c.damage, 99999);
                EXPECT_EQ(picture.At(x0 + 40, 94), MarkAt(152 + 8 * (d / 10000), 240));
                EXPECT_EQ(picture.At(x0 + 47, 94), MarkAt(152 + 8 * (d / 1000 % 10), 248));
                EXPECT_EQ(picture.At(x0 + 68, 94), MarkAt(152 + 8 * (d % 10), 256));
                EXPECT_EQ(picture.At(x0 + 72, 102), MarkAt(152 + 8 * (d % 10), 256));
            }
        }
    }
}

TEST_F(Hud, FpsCounterClampsTo999InBigDigits) {
    struct TCase {
        int32_t fps, clamped;
        int32_t digits[3];
    };
    // The clamp is written back into MeasuredFps even on skipped frames; −4 is left as it is and
    // shows as 000. 60 is drawn with a leading zero.
    const TCase cases[] = {
        {60, 60, {0, 6, 0}}, {999, 999, {9, 9, 9}}, {1500, 999, {9, 9, 9}}, {-4, -4, {0, 0, 0}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.fps);
        for (uint8_t draw : {uint8_t{0}, uint8_t{1}}) {
            MeasuredFps = c.fps;
            DrawThisFrame = draw;
            ClearBackBuffer(fx::kGround);
            DrawFpsCounter(-32);
            EXPECT_EQ(MeasuredFps, c.clamped);
            if (draw == 0) {
                EXPECT_EQ(Changed(), 0);
                continue;
            }
            const TImage picture = Picture();
            for (int32_t i = 0; i < 3; ++i)
                EXPECT_EQ(picture.At(136 + 16 * i, 220), MarkAt(16 * c.digits[i], 80));
        }
    }
}

// ---- Golden HUD ----

TEST_F(Hud, GoldenHud) {
    plat::PaletteEntry palette[256];
    // The viewing palette is what the stored golden picture is compared and viewed through.
    golden::ViewingPalette(palette);
    FighterRecords[0].LifeShown = 6000;
    FighterRecords[0].LifeBeforeCombo = 8000;
    FighterRecords[0].StaminaShown = 4000;
    FighterRecords[0].PowerGauge = 25000;
    FighterRecords[0].RoundsLost = 1;
    FighterRecords[0].Rage = 4000;
    FighterRecords[0].SwingRate = 40;
    FighterRecords[0].SwingClock = 3;
    FighterRecords[1].PowerGauge = 32000;
    FighterRecords[1].GuardGauge = 30;
    FighterRecords[1].ComboHits = 14;
    FighterRecords[1].ComboDamage = 3210;
    FighterRecords[1].ComboStaminaDamage = 876;
    FighterRecords[1].ExtraGaugeLabel[0] = 10;
    FighterRecords[1].ExtraGaugeLabel[1] = 11;
    Replay.Mode = rmPlay;
    Replay.Position = 1234;
    Replay.FrameCount = 5000;
    RoundTime = 2000;
    MeasuredFps = 59;
    FrameCounter = 40;
    DrawThisFrame = 1;
    ClearBackBuffer(fx::kGround);
    DrawComboCounter(0);
    DrawComboCounter(1);
    // The combo counters run before the HUD here, in the same order as the scripted fight below.
    DrawHud(kTop);
    DrawGauge(0, 7, 10, 241, 4, 0, FrameCounter);
    DrawGauge(1, 13, 20, 241, 4, 1, FrameCounter);
    DrawFpsCounter(-32);
    // The 320 × 240 back buffer must match the stored "hud_battle" picture.
    EXPECT_TRUE(golden::MatchesGolden("hud_battle", BackBuffer, 320, 240, palette, 0xd273678e5bd47fa0ull));
}

// ---- Frame skip ----

struct TFrameState {
    // Every value a frame changes by itself: the clock, K.O. timing, quit request, clamped frame
    // rate, smoothed values, combo state and all effect slots. A run with skipped drawing must
    // reproduce all of these exactly.
    int32_t RoundTime, RoundTimeAtKo, QuitRequest, MeasuredFps;
    int32_t LifeShown[2], StaminaShown[2], LastComboHits[2], ComboFlashTime[2];
    TEffectSlot Slots[kEffectSlots];
    bool operator==(const TFrameState& o) const {
        // The slots are compared byte for byte, as they were copied with memcpy.
        if (std::memcmp(Slots, o.Slots, sizeof Slots) != 0) return false;
        for (int32_t s = 0; s < 2; ++s) {
            if (LifeShown[s] != o.LifeShown[s] || StaminaShown[s] != o.StaminaShown[s] ||
                LastComboHits[s] != o.LastComboHits[s] || ComboFlashTime[s] != o.ComboFlashTime[s])
                return false;
        }
        return RoundTime == o.RoundTime && RoundTimeAtKo == o.RoundTimeAtKo && QuitRequest == o.QuitRequest &&
               MeasuredFps == o.MeasuredFps;
    }
};

// A combo by player 1 that ends, then a K.O. with gauges to drain, through the frame's drawing order:
// both effect passes, the combo counters, the HUD and the frame-rate counter. Returns the state after
// every frame.
std::vector<TFrameState> ScriptedFight(int32_t frameSkip) {
    ResetHudState();
    FreeEffectSlots(effGameStart);
    RoundTime = 3000;
    RoundTimeAtKo = 0;
    QuitRequest = 0;
    // A first frame above 999 checks that the clamp also happens when the frame is not drawn.
    MeasuredFps = 1200;
    // Style 1 smooths by thirds, so the shown values take several frames to settle after each hit.
    LauncherControls.ComboBox17 = 1;
    FighterRecords[0].PowerGauge = 16000;
    std::vector<TFrameState> states;
    for (int32_t f = 0; f < 220; ++f) {
        TFighterRecord& attacker = FighterRecords[0];
        TFighterRecord& victim = FighterRecords[1];
        // Hits on frames 3, 6 and 9 each add a hit, set an 8-frame flash, take 1500 life and 700
        // stamina from the victim, and restart the victim's show time at 90.
        if (f == 3 || f == 6 || f == 9) {
            ++attacker.ComboHits;
            attacker.ComboFlashTime = 8;
            victim.Life -= 1500;
            victim.Stamina -= 700;
            victim.ComboShowTime = 90;
        }
        // The combo ends on frame 20 with three hits, and the victim's show time starts running
        // down after that.
        if (f == 20) {
            attacker.LastComboHits = attacker.ComboHits;
            attacker.ComboHits = 0;
        }
        if (victim.ComboShowTime > 0 && f > 20) --victim.ComboShowTime;
        if (f == 60) {
            // The K.O. banner is put straight into the banner slot at age 0 rather than spawned.
            TEffectSlot& ko = EffectSlots[kBannerEffectSlot];
            ko = TEffectSlot{0, 0, 0, fxKo, 0, 0, 0, 0};
        }
        // A skip of 1 draws every frame; 2 and 3 draw only frames divisible by the skip.
        DrawThisFrame = f % frameSkip == 0 ? 1 : 0;
        ClearBackBuffer(fx::kGround);
        // Same order as each frame of a fight: both effect passes, the combo counters, the HUD,
        // then the frame-rate counter.
        RunEffectPass(1);
        RunEffectPass(0);
        DrawComboCounter(0);
        DrawComboCounter(1);
        DrawHud(kTop);
        DrawFpsCounter(-32);
        TFrameState st{};
        st.RoundTime = RoundTime;
        st.RoundTimeAtKo = RoundTimeAtKo;
        st.QuitRequest = QuitRequest;
        st.MeasuredFps = MeasuredFps;
        for (int32_t s = 0; s < 2; ++s) {
            st.LifeShown[s] = FighterRecords[s].LifeShown;
            st.StaminaShown[s] = FighterRecords[s].StaminaShown;
            st.LastComboHits[s] = FighterRecords[s].LastComboHits;
            st.ComboFlashTime[s] = FighterRecords[s].ComboFlashTime;
        }
        std::memcpy(st.Slots, EffectSlots, sizeof st.Slots);
        states.push_back(st);
    }
    return states;
}

TEST_F(Hud, FrameSkipNeverChangesTheFight) {
    const std::vector<TFrameState> every = ScriptedFight(1);
    // The K.O. at frame 60 turned 16000 gauge points into 1000 frames and ends after the drain.
    // 3060 + 1000 at age 0, 4144 at age 84, then -60 a frame: gone at age 153.
    EXPECT_EQ(every[60].RoundTimeAtKo, 3060 + 1000);
    // The effect passes run before DrawHud, so at frame 60 the clock still reads 3000 + 60 when
    // the K.O. starts. The quit request must appear at age 153, not one frame earlier.
    EXPECT_EQ(every[60 + 153].QuitRequest, 1);
    EXPECT_EQ(every[60 + 152].QuitRequest, 0);
    // Three hits, so LastComboHits reads 3 once the combo has ended.
    EXPECT_EQ(every[25].LastComboHits[0], 3);
    EXPECT_EQ(every[0].MeasuredFps, 999);
    for (int32_t skip : {2, 3}) {
        SCOPED_TRACE("frame skip " + std::to_string(skip));
        const std::vector<TFrameState> skipped = ScriptedFight(skip);
        ASSERT_EQ(skipped.size(), every.size());
        // Every frame's state under skipped drawing must equal the state with every frame drawn.
        for (size_t f = 0; f < every.size(); ++f) ASSERT_TRUE(skipped[f] == every[f]) << "frame " << f;
    }
}

}  // namespace
