// What a player sees of our generated art: fighter cells hold only the figure (no numbers drawn in, so two
// cells of one pose are the same picture), eleven portraits and icons that tell the fighters apart, and
// colour variants on offer that differ from each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/fighter_select.h"
#include "tools/assets/canvas.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

namespace {

using assetkit::TCanvas;

struct TArea {
    int32_t Left, Top, Width, Height;
};

int32_t PaintedPixels(const TCanvas& c, TArea a) {
    int32_t n = 0;
    for (int32_t y = 0; y < a.Height; ++y) {
        for (int32_t x = 0; x < a.Width; ++x) n += c.At(a.Left + x, a.Top + y) != 0;
    }
    return n;
}

// Pixels that differ between two equal-sized areas of a picture.
int32_t DifferentPixels(const TCanvas& c, TArea a, TArea b) {
    int32_t n = 0;
    for (int32_t y = 0; y < a.Height; ++y) {
        for (int32_t x = 0; x < a.Width; ++x) n += c.At(a.Left + x, a.Top + y) != c.At(b.Left + x, b.Top + y);
    }
    return n;
}

// The same drawing at another place of the sheet: edge pixels may round the other way, a cell number
// (even one digit, about ten pixels) may not be there.
constexpr int32_t kRoundingPixels = 4;

TArea Effect(int32_t cell) {
    const assetkit::TCellRect r = assetkit::EffectCellRect(cell);
    return TArea{r.Left, r.Top, r.Width, r.Height};
}

// Own cells that show the same thing share one picture on the sheet, and every picture holds a figure (or,
// for cells only objects show, a burst) and no number. Effect rows repeat their kind every four rows.
TEST(AssetLooks, CellsOfOnePictureCarryNoNumbers) {
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        const TCanvas main = assetkit::PaintFighterMainSheet(art, art.MainRows);
        const assetkit::TFighterData data = assetkit::BuildFighterData(art);
        int32_t shared = 0;
        for (int32_t cell = 0; cell < assetkit::kFigureCells; ++cell) {
            const asset::TSptRecord& r = data.MainRects[static_cast<size_t>(cell)];
            ASSERT_LE(r.Top + r.Height, assetkit::kCommonCellTop) << art.Title << " cell " << cell;
            ASSERT_GT(PaintedPixels(main, TArea{r.Left, r.Top, r.Width, r.Height}), 120)
                << art.Title << " cell " << cell;
            const assetkit::TPoseSpec a = assetkit::MainCellPicture(art, cell);
            if (a.Phase == assetkit::TPhase::Strike || a.Pose == assetkit::TPose::Effect) continue;
            for (int32_t other = cell + 1; other < assetkit::kFigureCells; ++other) {
                const assetkit::TPoseSpec b = assetkit::MainCellPicture(art, other);
                if (a.Pose != b.Pose || a.Phase != b.Phase || a.Amount != b.Amount || a.Step != b.Step ||
                    a.Turn != b.Turn) {
                    continue;
                }
                const asset::TSptRecord& s = data.MainRects[static_cast<size_t>(other)];
                EXPECT_TRUE(r.Left == s.Left && r.Top == s.Top)
                    << art.Title << " " << cell << " and " << other;
                ++shared;
            }
        }
        EXPECT_GT(shared, 0) << art.Title;
        const TCanvas effect = assetkit::PaintFighterEffectSheet(art, art.EffectRows);
        EXPECT_EQ(PaintedPixels(effect, Effect(0)), 0) << art.Title << ": effect cell 0 stays empty";
        for (int32_t cell : {1, 5, 12, 27, 33}) {
            ASSERT_GT(PaintedPixels(effect, Effect(cell)), 40) << art.Title << " effect cell " << cell;
            EXPECT_LE(DifferentPixels(effect, Effect(cell), Effect(cell + 40)), kRoundingPixels)
                << art.Title << " effect " << cell;
        }
        // Four kinds of object a fighter can show: the first cells of four rows are four different shapes.
        for (int32_t a = 0; a < 4; ++a) {
            for (int32_t b = a + 1; b < 4; ++b) {
                EXPECT_GT(DifferentPixels(effect, Effect(1 + 10 * a), Effect(1 + 10 * b)), 100)
                    << art.Title << " rows " << a << " and " << b;
            }
        }
    }
}

// The select screen shows every portrait crop and icon at once; each pair must differ over a good part
// of the picture, not in a few pixels.
TEST(AssetLooks, ElevenPortraitsAndIconsAreElevenFaces) {
    const TCanvas portraits = assetkit::PaintPortraitSheet(assetkit::kPortraitBandTop + 11 * 240);
    const TCanvas icons = assetkit::PaintIconSheet(480);
    auto crop = [](int32_t n) {
        return TArea{assetkit::kPortraitCropX[static_cast<size_t>(n)],
                     assetkit::kPortraitBandTop + assetkit::kPortraitBandHeight * n, 96, 240};
    };
    // The select screen shows an icon's 32 x 32 square (the rows below lie over the next row of icons).
    auto icon = [](int32_t n) { return TArea{32 * (n % 10), 96 + 48 * (n / 10), 32, 32}; };
    const auto arts = assetkit::FighterArts();
    for (int32_t a = 0; a < assetkit::kFighterCount; ++a) {
        for (int32_t b = a + 1; b < assetkit::kFighterCount; ++b) {
            const std::string pair = std::string(arts[a].Title) + " and " + arts[b].Title;
            EXPECT_GT(DifferentPixels(portraits, crop(a), crop(b)), 96 * 240 / 5) << pair;
            EXPECT_GT(DifferentPixels(icons, icon(a), icon(b)), 32 * 32 / 5) << pair;
        }
    }
}

int32_t ColourDistance(const asset::TBmpColor& a, const asset::TBmpColor& b) {
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue);
}

std::array<assetkit::TColorTable, assetkit::kFighterCount> RosterVariants() {
    std::array<assetkit::TFighterColors, assetkit::kFighterCount> roster{};
    for (size_t f = 0; f < roster.size(); ++f) roster[f] = assetkit::FighterArts()[f].Colors;
    std::array<assetkit::TColorTable, assetkit::kFighterCount> tables{};
    for (size_t f = 0; f < roster.size(); ++f) tables[f] = assetkit::FighterVariantColors(roster, f);
    return tables;
}

// The colour select offers variants 0..8; the clothes (the base shades of the first and second colour)
// of any two differ clearly for every fighter, grey ones included.
TEST(AssetLooks, ColourVariantsOnOfferDifferFromEachOther) {
    constexpr int32_t kPrimaryBase = assetkit::fc::kPrimary + 1;
    constexpr int32_t kSecondaryBase = assetkit::fc::kSecondary + 1;
    const auto tables = RosterVariants();
    for (size_t f = 0; f < tables.size(); ++f) {
        const assetkit::TColorTable& t = tables[f];
        for (int32_t a = 0; a < kColourNumbers; ++a) {
            for (int32_t b = a + 1; b < kColourNumbers; ++b) {
                const int32_t d = ColourDistance(t[16 * a + kPrimaryBase], t[16 * b + kPrimaryBase]) +
                                  ColourDistance(t[16 * a + kSecondaryBase], t[16 * b + kSecondaryBase]);
                EXPECT_GE(d, 90) << assetkit::FighterArts()[f].Title << " variants " << a << " and " << b;
            }
        }
    }
}

// How far apart two colours look: RGB weighted for the eye, about the scale of one channel.
int32_t Apart(const asset::TBmpColor& a, const asset::TBmpColor& b) {
    const double dr = a.Red - b.Red, dg = a.Green - b.Green, db = a.Blue - b.Blue;
    return static_cast<int32_t>(std::sqrt((2 * dr * dr + 4 * dg * dg + 3 * db * db) / 9));
}

// Every variant a player can pick keeps the fighter's own skin, hair and accent (variant 1, the second
// colour of mirror matches, may keep its first look: the hair turned a little), and no variant of one
// fighter reads as any variant of another: at a glance a figure is its top and its hair, and for every
// pair of fighters and variants one of the two differs clearly (fenwyn's colour 5 once wore wyx's yellow
// top and blue hair).
TEST(AssetLooks, NoColourVariantReadsAsAnotherFighter) {
    namespace fc = assetkit::fc;
    const auto tables = RosterVariants();
    const auto arts = assetkit::FighterArts();
    auto same = [](const asset::TBmpColor& a, const asset::TBmpColor& b) {
        return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
    };
    for (size_t f = 0; f < tables.size(); ++f) {
        const assetkit::TColorTable& t = tables[f];
        for (int32_t v = 1; v < kColourNumbers; ++v) {
            const auto at = [v](int32_t c) { return static_cast<size_t>(16 * v + c); };
            for (int32_t c : std::array<int32_t, 3>{fc::kSkin, fc::kSkin + 1, fc::kSkin + 2})
                EXPECT_TRUE(same(t[static_cast<size_t>(c)], t[at(c)]))
                    << arts[f].Title << " " << v << " skin";
            if (v == 1) {
                EXPECT_LE(Apart(t[fc::kHair + 1], t[at(fc::kHair + 1)]), 30) << arts[f].Title << " hair";
                continue;
            }
            for (int32_t c : std::array<int32_t, 4>{fc::kHair, fc::kHair + 1, fc::kHair + 2, fc::kAccent})
                EXPECT_TRUE(same(t[static_cast<size_t>(c)], t[at(c)]))
                    << arts[f].Title << " " << v << " " << c;
        }
    }
    int32_t nearest = 1000;
    std::string nearestPair;
    for (size_t a = 0; a < tables.size(); ++a) {
        for (size_t b = a + 1; b < tables.size(); ++b) {
            for (int32_t va = 0; va < kColourNumbers; ++va) {
                for (int32_t vb = 0; vb < kColourNumbers; ++vb) {
                    const auto at = [](int32_t v, int32_t c) { return static_cast<size_t>(16 * v + c); };
                    const int32_t top =
                        Apart(tables[a][at(va, fc::kPrimary + 1)], tables[b][at(vb, fc::kPrimary + 1)]);
                    const int32_t hair =
                        Apart(tables[a][at(va, fc::kHair + 1)], tables[b][at(vb, fc::kHair + 1)]);
                    if (std::max(top, hair) < nearest) {
                        nearest = std::max(top, hair);
                        nearestPair = std::string(arts[a].Title) + " " + std::to_string(va) + " and " +
                                      arts[b].Title + " " + std::to_string(vb);
                    }
                }
            }
        }
    }
    EXPECT_GE(nearest, 45) << nearestPair;
}

}  // namespace
