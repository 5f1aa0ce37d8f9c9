// The decorative line styles: dot shapes, colours, blending, dotted spacing and jitter, lightning paths.
#include "render/line_styles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/math_tables.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/primitives.h"
#include "tests/render/canvas.h"

namespace {

using canvas::TImage;

// Two colour indices passed to every style as its A and B colours; AddPlus puts A at a plus's
// centre and B on its arms.
constexpr uint8_t kA = 40;
constexpr uint8_t kB = 90;

// One expected pixel: a screen position and the colour it should end with.
struct TDot {
    int32_t x, y;
    uint8_t colour;
};

// The picture after writing each dot in order over the background.
TImage Painted(const TImage& background, const std::vector<TDot>& dots) {
    // Dots are written in order, so a later dot at the same position replaces an earlier one; dots
    // outside the 320 by 240 screen are dropped.
    TImage image = background;
    for (const TDot& d : dots) {
        if (d.x >= 0 && d.x < 320 && d.y >= 0 && d.y < 240) image.At(d.x, d.y) = d.colour;
    }
    return image;
}

// As Painted, blending each dot through one table.
TImage Blended(const TImage& background, const std::vector<TDot>& dots, int32_t table) {
    TImage image = background;
    // Each dot is looked up as BlendTables[table][current pixel][dot colour] with no clipping, so
    // two dots on one position blend twice, the second over the first one's result.
    for (const TDot& d : dots) image.At(d.x, d.y) = BlendTables[table][image.At(d.x, d.y)][d.colour];
    return image;
}

// The centre goes in first, then the right, left, lower and upper arms; with Painted, overlapping
// pluses resolve by this order.
void AddPlus(std::vector<TDot>* dots, int32_t x, int32_t y, uint8_t centre, uint8_t arms) {
    dots->insert(dots->end(),
                 {{x, y, centre}, {x + 1, y, arms}, {x - 1, y, arms}, {x, y + 1, arms}, {x, y - 1, arms}});
}

// Scans want row by row and reports the first differing pixel with both values, or an empty string
// when all match; got is read over want's size.
std::string Where(const TImage& want, const TImage& got) {
    for (int32_t y = 0; y < want.Height; ++y) {
        for (int32_t x = 0; x < want.Width; ++x) {
            if (want.At(x, y) != got.At(x, y)) {
                std::string where = "(";
                where += std::to_string(x) + ", " + std::to_string(y) + ") want ";
                where += std::to_string(want.At(x, y)) + " got " + std::to_string(got.At(x, y));
                return where;
            }
        }
    }
    return "";
}

class LineStyleTest : public ::testing::Test {
protected:
    // Every test starts from the same busy picture (seed 21) on a surface copied from it, with
    // patterned blend tables and translucency on.
    void SetUp() override {
        background = canvas::Busy(320, 240, 21);
        surface = canvas::Make(background);
        canvas::PatternBlendTables();
        Settings.Translucency = 1;
    }
    TImage Drawn() { return canvas::Read(surface); }

    TImage background;
    plat::Surface surface;
};

// A plus line from x 10 to 12 yields pluses only at 10 and 11, and a diamond line one row long
// yields one diamond, so the end point itself is not a position.
TEST_F(LineStyleTest, PlainDotsAreAllColourA) {
    std::vector<TDot> plus;
    AddPlus(&plus, 10, 10, kA, kA);
    AddPlus(&plus, 11, 10, kA, kA);
    std::vector<TDot> diamond;
    for (int32_t j = -2; j <= 2; ++j) {
        for (int32_t i = -2; i <= 2; ++i) {
            if ((i < 0 ? -i : i) + (j < 0 ? -j : j) <= 2) diamond.push_back({50 + i, 60 + j, kA});
        }
    }
    // Positions with |i| + |j| at most 2 number 1 + 4 + 8 = 13.
    ASSERT_EQ(diamond.size(), 13u);

    DrawPlusLinePlain(surface, 10, 10, 12, 10, kA, kB);
    DrawDiamondLinePlain(surface, 50, 60, 50, 61, kA, kB);
    std::vector<TDot> all = plus;
    all.insert(all.end(), diamond.begin(), diamond.end());
    EXPECT_EQ(Where(Painted(background, all), Drawn()), "");
}

TEST_F(LineStyleTest, BlendedDotsBlendTheCentreWithAAndTheRestWithB) {
    // One position each: a plus; a diamond on a level line, where (x + 1, y - 1) also takes A; a diamond
    // on a vertical line, where it takes B.
    std::vector<TDot> dots;
    AddPlus(&dots, 20, 20, kA, kB);
    // Builds the 13-pixel diamond with A at the centre, upRight at (x + 1, y - 1) and B everywhere
    // else.
    const auto diamond = [&](int32_t x, int32_t y, uint8_t upRight) {
        for (int32_t j = -2; j <= 2; ++j) {
            for (int32_t i = -2; i <= 2; ++i) {
                if ((i < 0 ? -i : i) + (j < 0 ? -j : j) > 2) continue;
                const uint8_t c = (i == 0 && j == 0) ? kA : (i == 1 && j == -1) ? upRight : kB;
                dots.push_back({x + i, y + j, c});
            }
        }
    };
    diamond(60, 60, kA);
    diamond(100, 60, kB);

    DrawPlusLine(surface, 20, 20, 21, 20, kA, kB, bfBurn);
    DrawDiamondLine(surface, 60, 60, 61, 60, kA, kB, bfBurn);
    DrawDiamondLine(surface, 100, 60, 100, 61, kA, kB, bfBurn);
    // Table index 2 is the one bfBurn selects in these tests, as 3 is for bfLight, 0 for bfAdd and
    // 1 for bfAverage.
    EXPECT_EQ(Where(Blended(background, dots, 2), Drawn()), "");
}

TEST_F(LineStyleTest, ThinLineBlendsColourAAtEachPosition) {
    // From x 10 to 14 the thin line blends four positions, 10 to 13, each with A only.
    DrawThinLine(surface, 10, 10, 14, 10, kA, kB, bfLight);
    EXPECT_EQ(
        Where(Blended(background, {{10, 10, kA}, {11, 10, kA}, {12, 10, kA}, {13, 10, kA}}, 3), Drawn()), "");
}

// Translucency off, or tables last built with flags 0, or BlendFlags 0: every style draws its plain form.
TEST_F(LineStyleTest, StylesDrawPlainUnlessTranslucencyIsInForce) {
    struct Setting {
        const char* what;
        uint8_t translucency;
        bool buildWithoutFlags;
        uint8_t flags;
    };
    const Setting settings[] = {
        {"translucency off", 0, false, bfAverage},
        {"tables built with flags 0", 1, true, bfAverage},
        {"no blend flags", 1, false, 0},
    };
    using TStyle = void (*)(plat::Surface, uint8_t);
    struct Style {
        const char* name;
        TStyle styled;
        TStyle plain;
    };
    const Style styles[] = {
        {"thin", [](plat::Surface s, uint8_t f) { DrawThinLine(s, 5, 5, 40, 17, kA, kB, f); },
         [](plat::Surface s, uint8_t) { DrawLine(s, 5, 5, 40, 17, kA); }},
        {"plus", [](plat::Surface s, uint8_t f) { DrawPlusLine(s, 5, 5, 40, 17, kA, kB, f); },
         [](plat::Surface s, uint8_t) { DrawPlusLinePlain(s, 5, 5, 40, 17, kA, kB); }},
        {"diamond", [](plat::Surface s, uint8_t f) { DrawDiamondLine(s, 5, 5, 40, 17, kA, kB, f); },
         [](plat::Surface s, uint8_t) { DrawDiamondLinePlain(s, 5, 5, 40, 17, kA, kB); }},
        {"dotted", [](plat::Surface s, uint8_t f) { DrawDottedLine(s, 5, 5, 40, 17, 2, kA, kB, f); },
         [](plat::Surface s, uint8_t) { DrawDottedLinePlain(s, 5, 5, 40, 17, 2, kA, kB); }},
        {"dotted2", [](plat::Surface s, uint8_t f) { DrawDottedLine2(s, 5, 5, 40, 17, 9, kA, kB, f); },
         [](plat::Surface s, uint8_t) { DrawDottedLine2Plain(s, 5, 5, 40, 17, 9, kA, kB); }},
    };
    for (const Setting& setting : settings) {
        for (const Style& style : styles) {
            // The tables are patterned again on every pass because a previous pass may have
            // rebuilt them with flags 0.
            canvas::PatternBlendTables();
            if (setting.buildWithoutFlags) BuildBlendTables(0);
            Settings.Translucency = setting.translucency;
            canvas::Write(surface, background);
            // The plain form is drawn first as the reference the styled call must match exactly.
            style.plain(surface, 0);
            const TImage plain = Drawn();
            // Guards against a vacuous pass: if the plain drawing left the background untouched,
            // matching it would prove nothing.
            ASSERT_NE(Where(background, plain), "") << style.name;
            canvas::Write(surface, background);
            style.styled(surface, setting.flags);
            EXPECT_EQ(Where(plain, Drawn()), "") << setting.what << ": " << style.name;
        }
    }
}

TEST_F(LineStyleTest, DottedLinesSpaceTheirPlusesByPhaseAndJitterThemDiagonally) {
    struct Case {
        const char* what;
        bool second;
        int32_t phase;
        int32_t x1, y1, x2;                                // level lines
        std::vector<std::pair<int32_t, int32_t>> centres;  // worked out by hand
    };
    // For phase p the first table puts a plus every p + 1 steps and shifts both coordinates by (k
    // mod (2p + 1)) - p, with k the step; for phase 3 on x 20 to 40 the steps are 0, 4, 8, 12 and
    // 16, shifts -3, 1, -2, 2 and -1, so (20, 50) becomes (17, 47) and step 4 becomes (25, 51).
    const Case cases[] = {
        {"phase 0: every step, no jitter",
         false,
         0,
         10,
         20,
         15,
         {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}}},
        {"phase 3: steps 0, 4, 8, ... moved by (k mod 7) - 3",
         false,
         3,
         20,
         50,
         40,
         {{17, 47}, {25, 51}, {26, 48}, {34, 52}, {35, 49}}},
        {"phase 6: every 7th step, (k mod 13) - 6",
         false,
         6,
         100,
         100,
         115,
         {{94, 94}, {108, 101}, {109, 95}}},
        {"second table, phase 6: every 7th step, moved by 1",
         true,
         6,
         10,
         10,
         25,
         {{11, 11}, {18, 11}, {25, 11}}},
        {"second table, phase 9: every 10th step, (k mod 7) - 3", true, 9, 30, 30, 50, {{27, 27}, {40, 30}}},
        {"second table, phase 11: every 12th step, (k mod 7) - 3",
         true,
         11,
         60,
         80,
         90,
         {{57, 77}, {74, 82}, {84, 80}}},
        {"negative phase draws nothing", false, -1, 10, 10, 30, {}},
    };
    // Each case starts from the background again, so pluses from an earlier case cannot leak into
    // this one.
    for (const Case& c : cases) {
        canvas::Write(surface, background);
        if (c.second) {
            DrawDottedLine2Plain(surface, c.x1, c.y1, c.x2, c.y1, c.phase, kA, kB);
        } else {
            DrawDottedLinePlain(surface, c.x1, c.y1, c.x2, c.y1, c.phase, kA, kB);
        }
        std::vector<TDot> dots;
        for (const auto& [x, y] : c.centres) AddPlus(&dots, x, y, kA, kB);
        EXPECT_EQ(Where(Painted(background, dots), Drawn()), "") << c.what;
    }
}

TEST_F(LineStyleTest, BlendedDottedLineBlendsCentreAndArms) {
    // Phase 1 on a two-step line gives one plus at step 0, shifted by (0 mod 3) - 1 = -1 to (99,
    // 99), blended through table 0.
    DrawDottedLine(surface, 100, 100, 102, 100, 1, kA, kB,
                   bfAdd);  // one plus at step 0, jitter (0 mod 3) - 1
    std::vector<TDot> dots;
    AddPlus(&dots, 99, 99, kA, kB);
    EXPECT_EQ(Where(Blended(background, dots, 0), Drawn()), "");
}

// The lightning fixture: known sine and cosine values at the angles phase 0 uses (P at 160 and 320, Q at
// 256 and 512), some negative so truncation toward zero shows.
class LightningTest : public LineStyleTest {
protected:
    // Lightning draws to BackBuffer rather than to the given surface, so it is set to its own copy
    // of the background.
    void SetUp() override {
        LineStyleTest::SetUp();
        BackBuffer = canvas::Make(background);
        // The listed shifts match each value divided by 256 and truncated toward zero, sine on x
        // and cosine on y: 1024 gives 4 and -600 gives -2, or 8 and -4 when doubled.
        SinTable[160] = 1024, CosTable[160] = -600;  // P1 moves by (4, -2), or (8, -4) at double jitter
        SinTable[320] = -300, CosTable[320] = 700;   // P2 by (-1, 2), or (-2, 5)
        SinTable[256] = 520, CosTable[256] = 0;      // Q1 by (2, 0), or (4, 0)
        SinTable[512] = 0, CosTable[512] = -1000;    // Q2 by (0, -3), or (0, -7)
    }

    // Q's segment s, then P's segment s, for s = 0, 1, 2, as plain lines.
    TImage Expected(const std::vector<std::pair<int32_t, int32_t>>& p,
                    const std::vector<std::pair<int32_t, int32_t>>& q) {
        // The reference is drawn on a separate surface and released once read, Q's segment before
        // P's so P's pixels win where they cross.
        const plat::Surface s = canvas::Make(background);
        for (size_t i = 0; i < 3; ++i) {
            DrawLine(s, q[i].first, q[i].second, q[i + 1].first, q[i + 1].second, kB);
            DrawLine(s, p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, kA);
        }
        TImage image = canvas::Read(s);
        plat::ReleaseSurface(s);
        return image;
    }
};

TEST_F(LightningTest, JittersTheInnerPointsAndDrawsQBeforePInEachSegment) {
    // With the line from (100, 100) to (200, 140), P1 is the quarter point (125, 110) plus (4, -2)
    // = (129, 108), P2 the half point (150, 120) plus (-1, 2) = (149, 122), Q1 (127, 110) and Q2
    // (150, 117).
    DrawLightning(surface, 100, 100, 200, 140, 0, kA, kB, 0);
    // Quarter and half way: (125, 110) and (150, 120).
    const TImage want = Expected({{100, 100}, {129, 108}, {149, 122}, {200, 140}},
                                 {{100, 100}, {127, 110}, {150, 117}, {200, 140}});
    EXPECT_EQ(Where(want, canvas::Read(BackBuffer)), "");
    EXPECT_EQ(Where(background, Drawn()), "") << "the given surface is left alone";
}

TEST_F(LightningTest, EachPhaseTurnsPByEightAndQByTwelveSteps) {
    // The phase-0 values moved to the angles phase 1 reads.
    for (auto [from, to] : {std::pair{160, 168}, {320, 328}, {256, 268}, {512, 524}}) {
        // Zeroing the old angles means a call that still read phase 0's angles would draw an
        // unjittered line and fail the match.
        SinTable[to] = SinTable[from];
        CosTable[to] = CosTable[from];
        SinTable[from] = CosTable[from] = 0;
    }
    DrawLightning(surface, 100, 100, 200, 140, 1, kA, kB, 0);
    const TImage want = Expected({{100, 100}, {129, 108}, {149, 122}, {200, 140}},
                                 {{100, 100}, {127, 110}, {150, 117}, {200, 140}});
    EXPECT_EQ(Where(want, canvas::Read(BackBuffer)), "");
}

TEST_F(LightningTest, WithoutJitterPCoversQ) {
    // With every jitter zero both paths lie on y = 10 and P, drawn after Q in each segment, covers
    // it, so only A shows from x 10 to 89; x 90 is not drawn.
    for (int32_t a : {160, 320, 256, 512}) SinTable[a] = CosTable[a] = 0;
    DrawLightning(BackBuffer, 10, 10, 90, 10, 0, kA, kB, 0);
    std::vector<TDot> dots;
    for (int32_t x = 10; x < 90; ++x) dots.push_back({x, 10, kA});
    EXPECT_EQ(Where(Painted(background, dots), canvas::Read(BackBuffer)), "");
}

TEST_F(LightningTest, ThirdStyleDoublesTheJitterAndDrawsPWithDiamonds) {
    // Doubled shifts give P1 (133, 106), P2 (148, 125), Q1 (129, 110) and Q2 (150, 113), the
    // values the fixture lists in brackets.
    DrawLightning3(surface, 100, 100, 200, 140, 0, kA, kB, 0);
    const plat::Surface s = canvas::Make(background);
    const std::pair<int32_t, int32_t> p[4] = {{100, 100}, {133, 106}, {148, 125}, {200, 140}};
    const std::pair<int32_t, int32_t> q[4] = {{100, 100}, {129, 110}, {150, 113}, {200, 140}};
    for (int32_t i = 0; i < 3; ++i) {
        DrawLine(s, q[i].first, q[i].second, q[i + 1].first, q[i + 1].second, kB);
        DrawDiamondLinePlain(s, p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, kA, kB);
    }
    EXPECT_EQ(Where(canvas::Read(s), canvas::Read(BackBuffer)), "");
}

TEST_F(LightningTest, SecondStyleDrawsPWithPlusesAndAnglesWrapIn16Bits) {
    // Phase 8192 moves P's angles by 65536 and Q's by 98304: both wrap in 16 bits to the same low bits
    // as phase 0 (98304 = 65536 + 32768, a multiple of 1024).
    DrawLightning2(surface, 100, 100, 200, 140, 8192, kA, kB, 0);
    const plat::Surface s = canvas::Make(background);
    const std::pair<int32_t, int32_t> p[4] = {{100, 100}, {129, 108}, {149, 122}, {200, 140}};
    const std::pair<int32_t, int32_t> q[4] = {{100, 100}, {127, 110}, {150, 117}, {200, 140}};
    for (int32_t i = 0; i < 3; ++i) {
        DrawLine(s, q[i].first, q[i].second, q[i + 1].first, q[i + 1].second, kB);
        DrawPlusLinePlain(s, p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, kA, kB);
    }
    EXPECT_EQ(Where(canvas::Read(s), canvas::Read(BackBuffer)), "");
}

TEST_F(LightningTest, BlendFlagsArePassedOnToEverySegment) {
    for (int32_t a : {160, 320, 256, 512}) SinTable[a] = CosTable[a] = 0;
    // Over four pixels the quarter point is x 11 and the half point x 12, so the segments 10 to
    // 11, 11 to 12 and 12 to 14 cover x 10 to 13 once each.
    DrawLightning(surface, 10, 10, 14, 10, 0, kA, kB, bfAverage);
    // Points at 10, 11, 12, 14: Q then P over each position, both blended through table 1.
    std::vector<TDot> dots;
    for (int32_t x : {10, 11, 12, 13}) {
        dots.push_back({x, 10, kB});
        // P's A is blended after Q's B at the same position, so Blended reads Q's result as P's
        // background.
        dots.push_back({x, 10, kA});
    }
    EXPECT_EQ(Where(Blended(background, dots, 1), canvas::Read(BackBuffer)), "");
}

}  // namespace
