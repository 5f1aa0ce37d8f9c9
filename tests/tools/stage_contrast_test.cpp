// Fighters against the stages: every colour variant of every fighter keeps its limbs and body apart from
// the colours that cover the stage behind the fighters, so no punch or kick melts into the scenery
// (wesla's dark purple legs once vanished before the night stage's purple houses).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

namespace stage_contrast_test {

using asset::TBmpColor;

// How far apart two colours look: the distance in CIE L*a*b* (1976, D65 white), where about 2 is the
// least difference the eye tells side by side and 100 parts black from white.
struct TLab {
    double L, A, B;
};

TLab ToLab(TBmpColor c) {
    auto linear = [](uint8_t v) {
        const double u = v / 255.0;
        return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.Red), g = linear(c.Green), b = linear(c.Blue);
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return TLab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double SeenApart(TBmpColor p, TBmpColor q) {
    const TLab a = ToLab(p), b = ToLab(q);
    return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B);
}

// A limb shows against a backdrop by its own colour or by the one-pixel dark outline round it. Where the
// outline stands apart from the backdrop its edge shows whatever the fill; being thin, it counts half.
double LimbContrast(TBmpColor limb, TBmpColor outline, TBmpColor backdrop) {
    return std::max(SeenApart(limb, backdrop), SeenApart(outline, backdrop) / 2.0);
}

// Every limb and the body must reach this against every colour that covers a stage behind the fighters.
// wesla's legs before the old houses reached 12, and vanished; lintra's, at 16, read.
constexpr double kMinLimbContrast = 15.0;

// The floor line lies on screen row 204 with the camera level. Behind a fighter is the band from there
// up to the top of a jump: a standing figure is some 56 rows tall and rises about 90 rows more.
constexpr int32_t kFloorRow = 204;
constexpr int32_t kBandTop = kFloorRow - 144;
constexpr int32_t kScreenWidth = 320;

struct TStage {
    const char* Name;
    assetkit::TStageLayout (*Layout)();
    assetkit::TCanvas (*Paint)(int32_t rows);
    assetkit::TBackdrop Colours;
};

// The fights' stage, and the grid a debug fight is fought on.
constexpr TStage kStages[] = {
    {"nazo", assetkit::NazoLayout, assetkit::PaintNazoSheet, assetkit::TBackdrop::Nazo},
    {"nouse", assetkit::NouseLayout, assetkit::PaintNouseSheet, assetkit::TBackdrop::Nouse},
};

// The stage's values over the band, as the layers behind the fighters draw them with the camera level
// and in the middle: the layers that follow the camera start at their X, the still ones at X + 160.
std::map<uint8_t, int32_t> BandCoverage(const TStage& stage) {
    const assetkit::TStageLayout layout = stage.Layout();
    const int32_t layers = std::min<int32_t>(layout.Count + 2, static_cast<int32_t>(layout.Layers.size()));
    int32_t rows = 0;
    for (int32_t i = 0; i < layers; ++i) {
        const TStageLayer& l = layout.Layers[static_cast<size_t>(i)];
        rows = std::max(rows, l.SrcY + l.Height);
    }
    const assetkit::TCanvas sheet = stage.Paint(rows);
    std::map<uint8_t, int32_t> coverage;
    for (int32_t y = kBandTop; y < kFloorRow; ++y) {
        for (int32_t x = 0; x < kScreenWidth; ++x) {
            uint8_t shown = 0;
            for (int32_t i = 0; i < layers; ++i) {
                const TStageLayer& l = layout.Layers[static_cast<size_t>(i)];
                if (l.Layer > 2) continue;  // drawn in front of the fighters
                const int32_t left = l.X + (l.Parallax == 0 ? 160 : 0);
                const int32_t u = x - left, v = y - (l.Y + 120);
                if (u < 0 || u >= l.Width || v < 0 || v >= l.Height) continue;
                const uint8_t value = sheet.At(l.SrcX + u, l.SrcY + v);
                if (value != 0) shown = value;
            }
            ++coverage[shown];
        }
    }
    return coverage;
}

// The colours that each cover at least a twentieth of the band.
struct TDominant {
    uint8_t Value;
    TBmpColor Colour;
    int32_t Percent;
};

std::vector<TDominant> DominantColours(const TStage& stage) {
    const std::map<uint8_t, int32_t> coverage = BandCoverage(stage);
    const assetkit::TColorTable colours = assetkit::BackdropColors(stage.Colours);
    constexpr int32_t kBand = (kFloorRow - kBandTop) * kScreenWidth;
    std::vector<TDominant> dominant;
    for (const auto& [value, pixels] : coverage) {
        if (20 * pixels >= kBand) dominant.push_back(TDominant{value, colours[value], 100 * pixels / kBand});
    }
    return dominant;
}

std::string Describe(TBmpColor c) {
    return "(" + std::to_string(c.Red) + "," + std::to_string(c.Green) + "," + std::to_string(c.Blue) + ")";
}

// The measure parts what the eye parts: a pair it must call alike, the fault it was written for, and
// limbs an outline carries.
TEST(StageContrast, TheMeasureSeesWhatTheEyeSees) {
    constexpr TBmpColor kOutline{18, 14, 24};
    EXPECT_NEAR(SeenApart(TBmpColor{0, 0, 0}, TBmpColor{255, 255, 255}), 100.0, 0.5);
    EXPECT_EQ(SeenApart(TBmpColor{57, 34, 69}, TBmpColor{57, 34, 69}), 0.0);
    struct TCase {
        const char* What;
        TBmpColor Limb;
        TBmpColor Backdrop;
        bool Reads;
    };
    const TCase cases[] = {
        {"wesla's legs before the old dark purple houses", {70, 36, 90}, {57, 34, 69}, false},
        {"their shadow side", {42, 22, 54}, {57, 34, 69}, false},
        {"lintra's navy legs before them", {40, 44, 100}, {57, 34, 69}, true},
        {"thessa's navy legs before the blue sky: by the outline", {44, 54, 120}, {45, 58, 116}, true},
        {"caldre's brown legs before a brown pillar: by the outline", {120, 80, 40}, {130, 84, 52}, true},
        {"black legs before a black wall", {30, 30, 36}, {20, 20, 24}, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LimbContrast(c.Limb, kOutline, c.Backdrop) >= kMinLimbContrast, c.Reads) << c.What;
}

// One table: every fighter, each of her 16 colour variants (0..8 on offer and to the random colours of
// F7, 9..15 in the palette editor, which shows her on the stage), the three shades of her skin, first and
// second colour (arms, body and legs), against every colour covering a stage behind the fighters.
TEST(StageContrast, EveryVariantsLimbsStandApartFromEveryStage) {
    namespace fc = assetkit::fc;
    std::array<assetkit::TFighterColors, assetkit::kFighterCount> roster{};
    const auto arts = assetkit::FighterArts();
    for (size_t f = 0; f < roster.size(); ++f) roster[f] = arts[f].Colors;
    struct TRamp {
        const char* Name;
        uint8_t First;
    };
    constexpr TRamp kRamps[] = {
        {"skin", fc::kSkin}, {"first colour", fc::kPrimary}, {"second colour", fc::kSecondary}};
    constexpr const char* kShades[] = {"shadow", "base", "light"};
    for (const TStage& stage : kStages) {
        const std::vector<TDominant> dominant = DominantColours(stage);
        // The colours found are what stands behind the fighters, not a sliver of it.
        int32_t covered = 0;
        for (const TDominant& d : dominant) covered += d.Percent;
        ASSERT_GE(covered, 75) << stage.Name;
        for (size_t f = 0; f < roster.size(); ++f) {
            const assetkit::TColorTable variants = assetkit::FighterVariantColors(roster, f);
            for (int32_t v = 0; v < 16; ++v) {
                const TBmpColor outline = variants[static_cast<size_t>(16 * v + fc::kOutline)];
                for (const TRamp& ramp : kRamps) {
                    for (int32_t s = 0; s < 3; ++s) {
                        const TBmpColor limb = variants[static_cast<size_t>(16 * v + ramp.First + s)];
                        for (const TDominant& d : dominant) {
                            const double contrast = LimbContrast(limb, outline, d.Colour);
                            EXPECT_GE(contrast, kMinLimbContrast)
                                << arts[f].Title << " variant " << v << " " << ramp.Name << " " << kShades[s]
                                << " " << Describe(limb) << " before " << stage.Name << " value "
                                << int32_t{d.Value} << " " << Describe(d.Colour) << " (" << d.Percent
                                << "% of the band)";
                        }
                    }
                }
            }
        }
    }
}

}  // namespace stage_contrast_test
