// Blend tables: built from MasterPalette, each mix searched among the picture and system colours.
#include "render/blend_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/reset.h"
#include "render/devices.h"

namespace {

// Palette colour without the entry's fourth field; SetColour supplies kPaletteNoCollapse for that
// field on every entry it writes.
struct TColour {
    uint8_t R, G, B;
};

// Every colour these tests set goes through here, so each entry written carries
// kPaletteNoCollapse.
void SetColour(int32_t i, TColour c) { MasterPalette[i] = {c.R, c.G, c.B, kPaletteNoCollapse}; }

// Pseudo-random colours with repeats among the candidates (so ties occur) and pure black and white.
void VariedPalette() {
    // A fixed seed gives the same palette, and so the same expected tables, on every run.
    uint32_t r = 12345;
    for (int32_t i = 0; i < 256; ++i) {
        // A linear congruential step in unsigned arithmetic that wraps modulo 2^32; the top three
        // bytes of each state become red, green and blue.
        r = r * 1103515245u + 12345u;
        SetColour(
            i, {static_cast<uint8_t>(r >> 24), static_cast<uint8_t>(r >> 16), static_cast<uint8_t>(r >> 8)});
    }
    // Entries 200..219 copy 100..119, so both colours of each duplicate lie in the searched range
    // 64..254, and equal distances must go to the lower index.
    for (int32_t i = 200; i < 220; ++i) MasterPalette[i] = MasterPalette[i - 100];
    // Exact black and white inside the search range give an exact match to mixes that floor at 0
    // or cap at 255 in every channel.
    SetColour(77, {0, 0, 0});
    SetColour(78, {255, 255, 255});
}

// The rule read literally: a scan from 64 to 254 that keeps the first of equal distances.
uint8_t StraightNearest(int32_t r, int32_t g, int32_t b) {
    // 196608 is above the largest possible squared distance, 3 x 255 x 255 = 195075, so index 64
    // is always taken first and found never stays 0.
    int32_t best = 196608;
    int32_t found = 0;
    for (int32_t i = 64; i <= 254; ++i) {
        const int32_t dr = MasterPalette[i].red - r;
        const int32_t dg = MasterPalette[i].green - g;
        const int32_t db = MasterPalette[i].blue - b;
        const int32_t dist = dr * dr + dg * dg + db * db;
        // Strict less-than keeps the earliest index among equal distances.
        if (dist < best) {
            best = dist;
            found = i;
        }
    }
    return static_cast<uint8_t>(found);
}

// c selects red for 0, green for 1 and blue for any other value.
int32_t Channel(int32_t i, int32_t c) {
    const plat::PaletteEntry& e = MasterPalette[i];
    return c == 0 ? e.red : c == 1 ? e.green : e.blue;
}

// Expected channel c of mixing destination index d with source index s in tables 0 to 3; any table
// above 2 takes the light rule.
int32_t StraightMix(int32_t table, int32_t d, int32_t s, int32_t c) {
    const int32_t D = Channel(d, c);
    const int32_t S = Channel(s, c);
    switch (table) {
        case 0: {
            // Per-channel source weights for add; the double product is truncated toward zero, so
            // 0.95 x 20 gives 19 and 0.8 x 10 gives 8.
            const double factor[3] = {0.95, 0.8, 0.9};
            return std::min(D + static_cast<int32_t>(factor[c] * S), 255);
        }
        // Integer division truncates, so (11 + 0) / 2 gives 5.
        case 1: return (D + S) / 2;
        // Burn: 100 + 100 - 255 = -55 floors to 0.
        case 2: return std::max(D + S - 255, 0);
        default: {
            // Light ranks the two colours by palette index, not by which one is the destination.
            // The lower index counts once and the higher twice, so swapping d and s gives the same
            // result. With index 1 red 100 and index 2 red 200, the mix is 100 + 400 - 256 = 244.
            const int32_t A = Channel(std::min(d, s), c);
            const int32_t B = Channel(std::max(d, s), c);
            return std::clamp(A + 2 * B - 256, 0, 255);
        }
    }
}

// The expected table entry: each channel is mixed on its own, then the nearest candidate to the
// mixed colour is chosen.
uint8_t StraightEntry(int32_t table, int32_t d, int32_t s) {
    return StraightNearest(StraightMix(table, d, s, 0), StraightMix(table, d, s, 1),
                           StraightMix(table, d, s, 2));
}

// After a build, BlendRgb holds a copy of every palette colour, and each mix entry must equal what
// the literal scan finds for its mix.
TEST(BuildBlendTables, EveryEntryMatchesAStraightSearchOfItsMix) {
    VariedPalette();
    BuildBlendTables(bfAllMixes);
    EXPECT_EQ(BlendTablesReady, 1);
    for (int32_t i = 0; i < 256; ++i) {
        ASSERT_EQ(BlendRgb[i][0], MasterPalette[i].red);
        ASSERT_EQ(BlendRgb[i][1], MasterPalette[i].green);
        ASSERT_EQ(BlendRgb[i][2], MasterPalette[i].blue);
    }
    for (int32_t t = 0; t < 4; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            // Column 0 of each mix table maps the destination to itself, so a transparent source
            // leaves the pixel as it was.
            ASSERT_EQ(BlendTables[t][d][0], d) << "table " << t;
            // Source 0 is skipped here; only sources 1..255 go through the colour search.
            for (int32_t s = 1; s < 256; ++s) {
                ASSERT_EQ(BlendTables[t][d][s], StraightEntry(t, d, s))
                    << "table " << t << " [" << d << "][" << s << "]";
            }
        }
    }
    // Table 4 is not a colour mix. It holds the smaller of the two indexes, and source 0 still
    // gives the destination.
    for (int32_t d = 0; d < 256; ++d) {
        for (int32_t s = 0; s < 256; ++s) ASSERT_EQ(BlendTables[4][d][s], s == 0 ? d : std::min(d, s));
    }
}

TEST(BuildBlendTables, FlagsZeroEmptiesTheMixTablesAndSwitchesTranslucencyOff) {
    VariedPalette();
    // Filling with 203 first shows that the build overwrites every entry, not just the ones it
    // computes.
    FillBlendTables(203);
    BlendTablesReady = 1;
    // Flags 0 asks for no mix, and the ready flag must drop to 0 even though it was 1 before.
    BuildBlendTables(0);
    EXPECT_EQ(BlendTablesReady, 0);
    for (int32_t t = 0; t < 4; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            for (int32_t s = 0; s < 256; ++s)
                ASSERT_EQ(BlendTables[t][d][s], s == 0 ? d : 0) << t << " " << d << " " << s;
        }
    }
    for (int32_t d = 0; d < 256; ++d) {
        for (int32_t s = 0; s < 256; ++s) ASSERT_EQ(BlendTables[4][d][s], s == 0 ? d : std::min(d, s));
    }
}

TEST(BuildBlendTables, EachFlagBuildsOnlyItsOwnTable) {
    struct Case {
        uint8_t flags;
        int32_t table;
    };
    // Each flag is paired with the only table it should build.
    const Case cases[] = {{bfAdd, 0}, {bfAverage, 1}, {bfBurn, 2}, {bfLight, 3}};
    VariedPalette();
    for (const Case& c : cases) {
        // The tables are refilled before each case, so entries left by an earlier case cannot pass
        // as built.
        FillBlendTables(203);
        BuildBlendTables(c.flags);
        EXPECT_EQ(BlendTablesReady, 1) << int(c.flags);
        for (int32_t t = 0; t < 4; ++t) {
            for (int32_t d = 0; d < 256; ++d) {
                ASSERT_EQ(BlendTables[t][d][0], d);
                for (int32_t s = 1; s < 256; ++s) {
                    if (t == c.table) {
                        // Every searched result lies in 64..254, so a value of at least 64 shows
                        // this table was built; the other tables hold 0 outside column 0.
                        ASSERT_GE(BlendTables[t][d][s], 64) << int(c.flags);
                    } else {
                        ASSERT_EQ(BlendTables[t][d][s], 0) << int(c.flags) << " table " << t;
                    }
                }
            }
        }
    }
}

TEST(BuildBlendTables, BlackPictureAndSystemColoursMakeEveryMixEntry64) {
    VariedPalette();
    // With every candidate equal, every mix ties, and the scan keeps the first one, 64.
    for (int32_t i = 64; i <= 254; ++i) SetColour(i, {0, 0, 0});
    BuildBlendTables(bfAllMixes);
    for (int32_t t = 0; t < 4; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            for (int32_t s = 1; s < 256; ++s)
                ASSERT_EQ(BlendTables[t][d][s], 64) << t << " " << d << " " << s;
        }
    }
}

TEST(BuildBlendTables, MixesAvoidFighterColoursAndEntry255AndBurnLightMinAreSymmetric) {
    VariedPalette();
    BuildBlendTables(bfAllMixes);
    for (int32_t t = 0; t < 4; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            for (int32_t s = 1; s < 256; ++s) {
                // Indexes below 64 and index 255 are never chosen, whatever the mix.
                ASSERT_GE(BlendTables[t][d][s], 64);
                ASSERT_LE(BlendTables[t][d][s], 254);
            }
        }
    }
    // Burn adds the two channels and light orders them by index, so swapping the pair cannot
    // change these entries; the same holds for the minimum in table 4.
    for (int32_t t : {2, 3, 4}) {
        for (int32_t d = 1; d < 256; ++d) {
            for (int32_t s = 1; s < 256; ++s) ASSERT_EQ(BlendTables[t][d][s], BlendTables[t][s][d]) << t;
        }
    }
}

// Each case puts the destination colour at index 1 and the source at index 2, the exact expected mix at
// entry 130 and the likeliest wrong answer everywhere else in 64..254.
TEST(BuildBlendTables, MixesLandOnTheEntryHoldingTheExactMix) {
    struct Case {
        const char* what;
        int32_t table;
        TColour dest, src, mix, wrong;
    };
    const Case cases[] = {
        {"add scales red 0.95 as a double (0.95 x 20 = 19)",
         0,
         {0, 0, 0},
         {20, 10, 10},
         {19, 8, 9},
         {18, 8, 9}},
        {"add caps at 255", 0, {250, 200, 250}, {100, 100, 100}, {255, 255, 255}, {250, 255, 250}},
        {"add scales the source only", 0, {100, 100, 100}, {0, 0, 0}, {100, 100, 100}, {95, 80, 90}},
        {"average truncates", 1, {11, 20, 31}, {0, 1, 2}, {5, 10, 16}, {6, 11, 17}},
        {"burn floors at 0", 2, {200, 100, 255}, {100, 100, 10}, {45, 0, 10}, {45, 55, 10}},
        {"light weights the larger index twice",
         3,
         {100, 10, 0},
         {200, 200, 255},
         {244, 154, 254},
         {144, 0, 0}},
        {"light clamps below", 3, {0, 0, 0}, {10, 100, 128}, {0, 0, 0}, {20, 200, 0}},
    };
    for (const Case& c : cases) {
        // Each case starts from the reset state, so colours from a previous case cannot stay in
        // the palette.
        plat::ResetAllState();
        SetColour(1, c.dest);
        SetColour(2, c.src);
        // Every other candidate holds the likeliest wrong result, and 64 comes first among them,
        // so computing that result picks 64 rather than 130.
        for (int32_t i = 64; i <= 254; ++i) SetColour(i, c.wrong);
        SetColour(130, c.mix);
        BuildBlendTables(bfAllMixes);
        EXPECT_EQ(BlendTables[c.table][1][2], 130) << c.what;
        // Add weights only the source, so only the other tables are checked again with destination
        // and source swapped.
        if (c.table >= 1) {
            EXPECT_EQ(BlendTables[c.table][2][1], 130) << c.what << " (pair reversed)";
        }
    }
}

TEST(BlendTableForFlags, TheHighestSetFlagDecides) {
    struct Case {
        uint8_t flags;
        uint8_t table;
    };
    // 0x14 has two mix bits set and yields the light table; 0x0A yields 2 and 0x1E yields 3. 0xE1
    // has none of the bits 0x02..0x10 and falls back to 4, so bits outside them are ignored.
    const Case cases[] = {{0x14, 3},   {6, 1},       {1, 4},    {0, 4},    {bfAdd, 0}, {bfAverage, 1},
                          {bfBurn, 2}, {bfLight, 3}, {0x0A, 2}, {0x1E, 3}, {0xE1, 4},  {0xFF, 3}};
    for (const Case& c : cases) EXPECT_EQ(BlendTableForFlags(c.flags), c.table) << int(c.flags);
}

TEST(NearestPaletteIndex, SearchesOnlyPictureAndSystemColoursAndPrefersTheLowerIndex) {
    struct Case {
        const char* what;
        TColour target;
        uint8_t expected;
    };
    // Grey everywhere, so only the entries set below can be nearer to a target than index 64.
    for (int32_t i = 0; i < 256; ++i) SetColour(i, {128, 128, 128});
    SetColour(5, {10, 20, 30});    // exact, but a fighter colour
    SetColour(255, {10, 20, 30});  // exact, but the effects' own entry
    SetColour(90, {11, 20, 30});   // one step away
    SetColour(70, {11, 20, 30});   // the same distance, lower index
    SetColour(100, {250, 0, 0});
    SetColour(254, {0, 0, 250});
    // (255, 10, 10) is 225 from entry 100 and (0, 0, 255) is 25 from entry 254; both are far
    // nearer than the grey.
    const Case cases[] = {
        {"exact matches outside 64..254 are ignored; ties go low", {10, 20, 30}, 70},
        {"nearest by squared distance", {255, 10, 10}, 100},
        {"the last candidate is searched", {0, 0, 255}, 254},
        {"equal distances everywhere give 64", {128, 128, 128}, 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestPaletteIndex(c.target.R, c.target.G, c.target.B), c.expected) << c.what;
}

TEST(FillBlendTables, FillsAllFiveTablesAndLeavesTheReadyFlag) {
    FillBlendTables(203);
    for (int32_t t = 0; t < kBlendTableCount; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            for (int32_t s = 0; s < 256; ++s) ASSERT_EQ(BlendTables[t][d][s], 203);
        }
    }
    // Only the tables change, and the ready flag is expected to stay 0.
    EXPECT_EQ(BlendTablesReady, 0);
}

TEST(BuildBlendTables, ResetReturnsToAllZeroAndNotReady) {
    VariedPalette();
    BuildBlendTables(bfAverage);
    // A reset after a build must clear the tables, BlendRgb and the ready flag.
    plat::ResetAllState();
    EXPECT_EQ(BlendTablesReady, 0);
    for (int32_t t = 0; t < kBlendTableCount; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            for (int32_t s = 0; s < 256; ++s) ASSERT_EQ(BlendTables[t][d][s], 0);
        }
    }
    for (int32_t i = 0; i < 256; ++i) ASSERT_EQ(BlendRgb[i][0] | BlendRgb[i][1] | BlendRgb[i][2], 0);
}

}  // namespace
