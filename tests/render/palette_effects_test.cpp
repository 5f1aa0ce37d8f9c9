// The palette effects: which entries each computes, writes back and shows, the shared frame (cap, step,
// end, burst drop) and the colours of each effect at known factors.
#include "render/palette_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/display.h"
#include "render/devices.h"
#include "tests/render/palette_effect_fixture.h"

namespace {

// Inclusive span of palette entries. Has is a plain bounds test, so any span whose Last is below
// its First matches no entry at all.
struct TRange {
    int32_t First;
    int32_t Last;  // inclusive; Last < First is empty
    bool Has(int32_t e) const { return e >= First && e <= Last; }
};
// First 1 above Last 0, so Has is false for every entry from 0 to 255; it marks an effect call
// that writes nothing back to MasterPalette.
constexpr TRange kNone{1, 0};

// One effect call with fixed arguments, plus the entries it recomputes into WorkingPalette, copies
// into MasterPalette and sends to the display palette.
struct TRangeCase {
    const char* Name;
    void (*Run)();
    TRange Computed;
    TRange WrittenBack;
    TRange Shown;
};

// Most effects use 64..191 for all three ranges; the whole-range ones differ. ContrastPalette
// computes 1..254 but writes back only 1..63 and shows 1..255. TintPaletteAll and FadePaletteTo
// write back and show 0..254. RestorePalette at factor 100 writes nothing back; at 300, above 255,
// it is the ending call and writes back 64..191.
const TRangeCase kRangeCases[] = {
    {"TintPaletteAdd", [] { TintPaletteAdd(40, 50, 60, 100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"TintPaletteSubtract", [] { TintPaletteSubtract(40, 50, 60, 100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"TintPaletteMonochrome",
     [] { TintPaletteMonochrome(90, 110, 120, 100, 0); },
     {64, 191},
     {64, 191},
     {64, 191}},
    {"RestorePalette", [] { RestorePalette(100, 0); }, {64, 191}, kNone, {64, 191}},
    {"RestorePalette ending", [] { RestorePalette(300, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"InvertPalette", [] { InvertPalette(100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"InvertPaletteGray", [] { InvertPaletteGray(100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"RaisePaletteFloor", [] { RaisePaletteFloor(100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"InvertPaletteBelow", [] { InvertPaletteBelow(100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"FlattenDarkPalette", [] { FlattenDarkPalette(100, 0); }, {64, 191}, {64, 191}, {64, 191}},
    {"ContrastPalette", [] { ContrastPalette(100, 0); }, {1, 254}, {1, 63}, {1, 255}},
    {"TintPaletteDusk", [] { TintPaletteDusk(100, 0); }, {1, 191}, {1, 191}, {1, 255}},
    {"TintPaletteAll", [] { TintPaletteAll(40, 50, 60, 100, 0); }, {1, 254}, {0, 254}, {0, 254}},
    {"FadePaletteTo", [] { FadePaletteTo(40, 50, 60, 100, 0); }, {1, 254}, {0, 254}, {0, 254}},
};

// Entries computed do not depend on what WorkingPalette held; the others keep it. Written-back entries
// take WorkingPalette's colours (whatever it holds there, entry 0 included) and keep their flags; shown
// entries are WorkingPalette's; everything else stays.
TEST_F(PaletteEffect, EachEffectComputesWritesBackAndShowsItsOwnEntries) {
    for (const TRangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from the same four palettes, whatever the previous case left in them.
        FillPalettes();
        // The master is saved so that the second run starts from the same colours as the first.
        // Written-back entries change it, and RestorePalette mixes from it.
        plat::PaletteEntry master0[256];
        std::copy(std::begin(MasterPalette), std::end(MasterPalette), master0);

        c.Run();
        std::vector<plat::PaletteEntry> working1(std::begin(WorkingPalette), std::end(WorkingPalette));
        std::vector<plat::PaletteEntry> master1(std::begin(MasterPalette), std::end(MasterPalette));
        const std::vector<plat::PaletteEntry> shown = Display();

        // The second run differs from the first only in WorkingPalette's starting marks. Computed
        // entries must come out equal both times. Uncomputed entries must keep their own variant's
        // mark in each run.
        std::copy(std::begin(master0), std::end(master0), MasterPalette);
        MarkWorking(1);
        c.Run();

        for (int32_t e = 0; e < 256; ++e) {
            SCOPED_TRACE("entry " + std::to_string(e));
            // Effects change colours only; the working flags stay 0x23 on every entry, computed or
            // not.
            EXPECT_EQ(working1[e].flags, kWorkingFlags);
            if (c.Computed.Has(e)) {
                EXPECT_TRUE(SameColour(working1[e], WorkingPalette[e]));
            } else {
                EXPECT_TRUE(SameColour(working1[e], WorkingMark(e, 0)));
                EXPECT_TRUE(SameColour(WorkingPalette[e], WorkingMark(e, 1)));
            }
            EXPECT_EQ(master1[e].flags, kMasterFlags);
            // Written-back entries get the colour computed in the first run but keep the master
            // flags; all other entries keep the saved master colour.
            EXPECT_TRUE(SameColour(master1[e], c.WrittenBack.Has(e) ? working1[e] : master0[e]));
            EXPECT_TRUE(SameColour(shown[e], c.Shown.Has(e) ? working1[e] : DisplayMark(e)));
        }
    }
}

// One effect taking factor and step from the caller, so the same table drives the factor-zero,
// burst and step tests.
struct TEffectCase {
    const char* Name;
    void (*Run)(int16_t Factor, uint8_t Step);
    bool Mixes;          // a mix from a source (level effects use the factor as a level)
    bool FromMaster;     // the mix starts from MasterPalette
    bool EndKeepsFrame;  // the end clears ScreenEffectNo only
    TRange Computed;
};

// RaisePaletteFloor, InvertPaletteBelow and FlattenDarkPalette are the three level effects. Only
// TintPaletteAll and FadePaletteTo keep ScreenEffectFrame when they end.
const TEffectCase kEffects[] = {
    {"TintPaletteAdd",
     [](int16_t f, uint8_t s) { TintPaletteAdd(40, 50, 60, f, s); },
     true,
     false,
     false,
     {64, 191}},
    {"TintPaletteSubtract",
     [](int16_t f, uint8_t s) { TintPaletteSubtract(40, 50, 60, f, s); },
     true,
     false,
     false,
     {64, 191}},
    {"TintPaletteMonochrome",
     [](int16_t f, uint8_t s) { TintPaletteMonochrome(90, 110, 120, f, s); },
     true,
     false,
     false,
     {64, 191}},
    {"RestorePalette", RestorePalette, true, true, false, {64, 191}},
    {"InvertPalette", InvertPalette, true, false, false, {64, 191}},
    {"InvertPaletteGray", InvertPaletteGray, true, false, false, {64, 191}},
    {"RaisePaletteFloor", RaisePaletteFloor, false, false, false, {64, 191}},
    {"InvertPaletteBelow", InvertPaletteBelow, false, false, false, {64, 191}},
    {"FlattenDarkPalette", FlattenDarkPalette, false, false, false, {64, 191}},
    {"ContrastPalette", ContrastPalette, true, false, false, {1, 254}},
    {"TintPaletteDusk", TintPaletteDusk, true, false, false, {1, 191}},
    {"TintPaletteAll",
     [](int16_t f, uint8_t s) { TintPaletteAll(40, 50, 60, f, s); },
     true,
     false,
     true,
     {1, 254}},
    {"FadePaletteTo",
     [](int16_t f, uint8_t s) { FadePaletteTo(40, 50, 60, f, s); },
     true,
     false,
     true,
     {1, 254}},
};

// Factor 0 must clear both flash burst globals for every effect. The colour check covers only the
// mixing effects, since a level effect reads 0 as a level rather than as "no mix".
TEST_F(PaletteEffect, FactorZeroLeavesTheSourceAndDropsARunningBurst) {
    for (const TEffectCase& c : kEffects) {
        SCOPED_TRACE(c.Name);
        FillPalettes();
        FlashBurstKind = 2;
        FlashBurstFrame = 17;
        c.Run(0, 0);
        EXPECT_EQ(FlashBurstKind, 0);
        EXPECT_EQ(FlashBurstFrame, 0);
        if (!c.Mixes) continue;
        for (int32_t e = c.Computed.First; e <= c.Computed.Last; ++e) {
            // RestorePalette at factor 0 yields MasterPalette's colours; every other mixing effect
            // yields ReferencePalette's.
            const plat::PaletteEntry& source = c.FromMaster ? MasterPalette[e] : ReferencePalette[e];
            EXPECT_TRUE(SameColour(WorkingPalette[e], source)) << "entry " << e;
        }
    }
}

// No FillPalettes here: only the burst globals are checked, and factor 1 must leave their values 3
// and 9 alone.
TEST_F(PaletteEffect, NonZeroFactorKeepsARunningBurst) {
    for (const TEffectCase& c : kEffects) {
        SCOPED_TRACE(c.Name);
        FlashBurstKind = 3;
        FlashBurstFrame = 9;
        c.Run(1, 0);
        EXPECT_EQ(FlashBurstKind, 3);
        EXPECT_EQ(FlashBurstFrame, 9);
    }
}

// Step 255 shows the full effect at any factor, adds 255 and does not end the effect; a factor above
// 255 shows the same full frame and ends it.
TEST_F(PaletteEffect, StepTwoFiftyFiveShowsTheFullEffectWithoutEnding) {
    // The picture at factor 255 with step 0 is the full effect that the later calls are compared
    // against.
    for (const TEffectCase& c : kEffects) {
        SCOPED_TRACE(c.Name);
        FillPalettes();
        c.Run(255, 0);
        const std::vector<plat::PaletteEntry> full(std::begin(WorkingPalette), std::end(WorkingPalette));

        // Each run adds the step to the frame, 40 + 255 = 295, and leaves the effect number set,
        // whether the factor is 0, 7 or 200.
        for (const int16_t factor : {int16_t{0}, int16_t{7}, int16_t{200}}) {
            FillPalettes();
            ScreenEffectNo = peInvert;
            ScreenEffectFrame = 40;
            c.Run(factor, 255);
            for (int32_t e = c.Computed.First; e <= c.Computed.Last; ++e) {
                EXPECT_TRUE(SameColour(WorkingPalette[e], full[e])) << "factor " << factor << " entry " << e;
            }
            EXPECT_EQ(ScreenEffectNo, peInvert);
            EXPECT_EQ(ScreenEffectFrame, 295);
        }

        // Factor 1000 is above 255, so this call ends the effect. TintPaletteAll and FadePaletteTo
        // still add the step, 40 + 3 = 43; the others zero the frame.
        FillPalettes();
        ScreenEffectNo = peInvert;
        ScreenEffectFrame = 40;
        c.Run(1000, 3);
        for (int32_t e = c.Computed.First; e <= c.Computed.Last; ++e) {
            EXPECT_TRUE(SameColour(WorkingPalette[e], full[e])) << "factor 1000, entry " << e;
        }
        EXPECT_EQ(ScreenEffectNo, 0);
        EXPECT_EQ(ScreenEffectFrame, c.EndKeepsFrame ? 43 : 0);
    }
}

// The screens run a numbered effect with Step 2 from factor 0: the 129th call (factor 256) shows the
// full effect, with the fixed colours of the tints, and ends it.
TEST_F(PaletteEffect, NumberedEffectRunsOneHundredTwentyNineFramesToItsFullPicture) {
    // An effect number, and a direct call producing its full picture with the tint colours
    // RunScreenEffect uses for that number.
    struct TCase {
        int16_t No;
        void (*Full)();
    };
    const TCase cases[] = {
        {peTintAdd, [] { TintPaletteAdd(128, 96, 64, 255, 0); }},
        {peTintSubtract, [] { TintPaletteSubtract(0, 128, 64, 255, 0); }},
        {peMonochrome, [] { TintPaletteMonochrome(90, 110, 120, 255, 0); }},
        {peRestore, [] { RestorePalette(255, 0); }},
        {peInvert, [] { InvertPalette(255, 0); }},
        {peInvertGray, [] { InvertPaletteGray(255, 0); }},
        {peRaiseFloor, [] { RaisePaletteFloor(255, 0); }},
        {peInvertBelow, [] { InvertPaletteBelow(255, 0); }},
        {peFlattenDark, [] { FlattenDarkPalette(255, 0); }},
        {peContrast, [] { ContrastPalette(255, 0); }},
        {peDusk, [] { TintPaletteDusk(255, 0); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.No));
        FillPalettes();
        c.Full();
        const std::vector<plat::PaletteEntry> full(std::begin(WorkingPalette), std::end(WorkingPalette));

        FillPalettes();
        ScreenEffectNo = c.No;
        ScreenEffectFrame = 0;
        // Each call adds 2 to the frame, so 128 calls reach 256 and the effect is still running.
        // The 129th call therefore runs at factor 256, above 255, which ends it and clears both
        // globals.
        for (int32_t call = 1; call <= 128; ++call) RunScreenEffect();
        EXPECT_EQ(ScreenEffectNo, c.No);
        EXPECT_EQ(ScreenEffectFrame, 256);
        RunScreenEffect();
        EXPECT_EQ(ScreenEffectNo, 0);
        EXPECT_EQ(ScreenEffectFrame, 0);
        // Entries 1..254 cover the computed range of every numbered effect.
        for (int32_t e = 1; e < 255; ++e)
            EXPECT_TRUE(SameColour(WorkingPalette[e], full[e])) << "entry " << e;
    }
}

// 0, 12, -1 and 300 select no effect: the frame gets no step added and entry 100 keeps its working
// mark.
TEST_F(PaletteEffect, NoNumberedEffectRunsForZeroOrUnknownNumbers) {
    for (const int16_t no : {int16_t{0}, int16_t{12}, int16_t{-1}, int16_t{300}}) {
        FillPalettes();
        ScreenEffectNo = no;
        ScreenEffectFrame = 10;
        RunScreenEffect();
        EXPECT_EQ(ScreenEffectFrame, 10) << no;
        EXPECT_TRUE(SameColour(WorkingPalette[100], WorkingMark(100, 0))) << no;
    }
}

// Colours at full strength (factor 255) for reference colours put into entry 100 (background) and
// entry 20 (a fighter's, computed only by the whole-range effects).
TEST_F(PaletteEffect, FullStrengthColours) {
    struct TCase {
        const char* Name;
        void (*Run)();
        int32_t Entry;
        plat::PaletteEntry Ref;
        int32_t R, G, B;
    };
    // Worked examples. Add: 200 + 128 caps at 255, 10 + 96 = 106, 0 + 64 = 64. Invert grey: the
    // grey of (10, 20, 30) is 20, and 255 − 20 = 235. Monochrome on grey 151: 151 × 0.9 = 135.9 →
    // 135; 151 × 2.0 caps at 255; 151 × 0.33 → 49. Tint all: 90 + 10 = 100, 240 + 20 caps at 255.
    // Floor 100 lifts only channels below 100. Flatten at level 100 flips from grey 100 to
    // unchanged when blue goes from 152 to 153.
    const TCase cases[] = {
        {"add caps at 255", [] { TintPaletteAdd(128, 96, 64, 255, 0); }, 100, {200, 10, 0, 4}, 255, 106, 64},
        {"subtract floors at 0",
         [] { TintPaletteSubtract(64, 64, 24, 255, 0); },
         100,
         {50, 64, 200, 4},
         0,
         0,
         176},
        {"invert", [] { InvertPalette(255, 0); }, 100, {10, 20, 30, 4}, 245, 235, 225},
        {"invert grey", [] { InvertPaletteGray(255, 0); }, 100, {10, 20, 30, 4}, 235, 235, 235},
        {"monochrome above 255 caps",
         [] { TintPaletteMonochrome(90, 200, 33, 255, 0); },
         100,
         {151, 151, 151, 4},
         135,
         255,
         49},
        {"contrast ends", [] { ContrastPalette(255, 0); }, 100, {0, 128, 255, 4}, 0, 128, 255},
        {"contrast clamps low", [] { ContrastPalette(255, 0); }, 100, {255, 0, 128, 4}, 255, 0, 128},
        {"contrast truncates toward zero",
         [] { ContrastPalette(255, 0); },
         20,
         {100, 100, 100, 4},
         95,
         92,
         98},
        {"contrast exact products", [] { ContrastPalette(255, 0); }, 20, {178, 203, 158, 4}, 188, 227, 161},
        {"dusk on a dark colour", [] { TintPaletteDusk(255, 0); }, 100, {30, 60, 90, 4}, 18, 37, 114},
        {"dusk at grey 127", [] { TintPaletteDusk(255, 0); }, 20, {127, 127, 127, 4}, 119, 112, 143},
        {"dusk leaves grey 128", [] { TintPaletteDusk(255, 0); }, 100, {128, 128, 128, 4}, 128, 128, 128},
        {"fade to a colour", [] { FadePaletteTo(1, 2, 3, 255, 0); }, 20, {90, 90, 90, 4}, 1, 2, 3},
        {"tint all on a fighter colour",
         [] { TintPaletteAll(10, 20, 30, 255, 0); },
         20,
         {90, 240, 0, 4},
         100,
         255,
         30},
        {"floor raises lower channels",
         [] { RaisePaletteFloor(100, 0); },
         100,
         {50, 100, 150, 4},
         100,
         100,
         150},
        {"invert below", [] { InvertPaletteBelow(100, 0); }, 100, {50, 100, 101, 4}, 155, 155, 101},
        {"flatten at the grey", [] { FlattenDarkPalette(100, 0); }, 100, {50, 100, 152, 4}, 100, 100, 100},
        {"flatten above the grey", [] { FlattenDarkPalette(100, 0); }, 100, {50, 100, 153, 4}, 50, 100, 153},
        {"invert below 255 blacks out", [] { InvertPaletteBelow(255, 0); }, 100, {255, 3, 77, 4}, 0, 0, 0},
        {"flatten 255 whitens", [] { FlattenDarkPalette(255, 0); }, 100, {255, 255, 254, 4}, 255, 255, 255},
        {"floor 0 changes nothing", [] { RaisePaletteFloor(0, 0); }, 100, {0, 1, 2, 4}, 0, 1, 2},
    };
    // Only the entry under test gets a chosen reference colour; the other entries keep
    // FillPalettes' colours.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPalettes();
        ReferencePalette[c.Entry] = c.Ref;
        c.Run();
        EXPECT_TRUE(ColourIs(WorkingPalette[c.Entry], c.R, c.G, c.B));
    }
}

// The mix truncates each quotient toward zero (a negative target too), and the monochrome target's
// share is worked out in extended precision in its own order.
TEST_F(PaletteEffect, PartialMixTruncatesTowardZero) {
    struct TCase {
        const char* Name;
        void (*Run)();
        plat::PaletteEntry Ref;
        int32_t R, G, B;
    };
    // Add halfway: 100 × 128 / 255 = 50.2 → 50, and the blue of 255 caps. Fade halfway, with
    // factor 51 being a fifth: red 0 + 255/5 = 51, green 255 − 51 = 204, and blue stays at its own
    // target 100.
    const TCase cases[] = {
        // Red: target -10 at 128: Trunc(-5.02) = -5, then 100 - 50.
        {"negative target", [] { TintPaletteSubtract(110, 0, 0, 128, 0); }, {100, 100, 100, 4}, 45, 100, 100},
        // 51 x 0.9 / 255 x 150 comes out just below 27.
        {"monochrome share", [] { TintPaletteMonochrome(90, 90, 90, 150, 0); }, {51, 51, 51, 4}, 47, 47, 47},
        {"add halfway", [] { TintPaletteAdd(100, 0, 255, 128, 0); }, {0, 7, 255, 4}, 50, 7, 255},
        {"fade halfway", [] { FadePaletteTo(255, 0, 100, 51, 0); }, {0, 255, 100, 4}, 51, 204, 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPalettes();
        ReferencePalette[100] = c.Ref;
        c.Run();
        EXPECT_TRUE(ColourIs(WorkingPalette[100], c.R, c.G, c.B));
    }
}

// At full strength the subtract lands on the same floored colours in WorkingPalette, MasterPalette
// and the display. A zero tint at factor 0 then brings all three back to the reference colours.
TEST_F(PaletteEffect, SubtractDarkensEverywhereAndZeroRestores) {
    TintPaletteSubtract(64, 64, 24, 255, 0);
    std::vector<plat::PaletteEntry> shown = Display();
    for (int32_t e = 64; e <= 191; ++e) {
        const plat::PaletteEntry& ref = ReferencePalette[e];
        // Expected value per channel: the reference minus the tint, floored at 0.
        const int32_t r = std::max(ref.red - 64, 0), g = std::max(ref.green - 64, 0),
                      b = std::max(ref.blue - 24, 0);
        EXPECT_TRUE(ColourIs(WorkingPalette[e], r, g, b)) << "working " << e;
        EXPECT_TRUE(ColourIs(MasterPalette[e], r, g, b)) << "master " << e;
        EXPECT_TRUE(ColourIs(shown[e], r, g, b)) << "display " << e;
    }
    TintPaletteSubtract(0, 0, 0, 0, 0);
    shown = Display();
    for (int32_t e = 64; e <= 191; ++e) {
        EXPECT_TRUE(SameColour(WorkingPalette[e], ReferencePalette[e])) << "working " << e;
        EXPECT_TRUE(SameColour(MasterPalette[e], ReferencePalette[e])) << "master " << e;
        EXPECT_TRUE(SameColour(shown[e], ReferencePalette[e])) << "display " << e;
    }
}

// The restore travels from the master colours; its ending call lands exactly on the reference colours
// (a master channel of 255 over a reference of 0 included) and only then becomes the master colours.
TEST_F(PaletteEffect, RestoreEndsExactlyOnTheReferenceColours) {
    // Mid-way the mix is reference + (master − reference) × (255 − factor) / 255, truncated. At
    // 128: red 0 + 255 × 127/255 = 127, green 200 + 55 × 127/255 = 227.4 → 227, blue 255 − 127 =
    // 128. Not an ending call, so master keeps (255, 255, 0).
    MasterPalette[100] = {255, 255, 0, kMasterFlags};
    ReferencePalette[100] = {0, 200, 255, kReferenceFlags};
    RestorePalette(128, 2);
    EXPECT_TRUE(ColourIs(WorkingPalette[100], 127, 227, 128));
    EXPECT_TRUE(ColourIs(MasterPalette[100], 255, 255, 0));

    // Factor 256 ends the restore: the working colour is exactly the reference, the master becomes
    // it too, and effect number and frame are cleared.
    ScreenEffectNo = peRestore;
    RestorePalette(256, 2);
    EXPECT_TRUE(ColourIs(WorkingPalette[100], 0, 200, 255));
    EXPECT_TRUE(ColourIs(MasterPalette[100], 0, 200, 255));
    EXPECT_EQ(ScreenEffectNo, 0);
    EXPECT_EQ(ScreenEffectFrame, 0);
}

// Call k runs at factor 4 × (k − 1), the frame read before the step is added. Call 64 runs at 252
// and still leaves 3 in each channel. Call 65 runs at 256, ends the fade and shows black. Each
// later call, at 260 and up, ends again and keeps it black.
TEST_F(PaletteEffect, FadeToBlackFromTheSixtyFifthCallAndStaysBlack) {
    ReferencePalette[100] = {255, 255, 255, kReferenceFlags};
    ScreenEffectFrame = 0;
    for (int32_t call = 1; call <= 80; ++call) {
        FadePaletteTo(0, 0, 0, ScreenEffectFrame, 4);
        const bool black =
            WorkingPalette[100].red == 0 && WorkingPalette[100].green == 0 && WorkingPalette[100].blue == 0;
        EXPECT_EQ(black, call >= 65) << "call " << call;
    }
    // After 80 calls of step 4 the frame is 320, and all of FadePaletteTo's computed entries
    // 1..254 are black.
    for (int32_t e = 1; e < 255; ++e) EXPECT_TRUE(ColourIs(WorkingPalette[e], 0, 0, 0)) << e;
    EXPECT_EQ(ScreenEffectFrame, 320);  // the fade's end keeps the frame counting
}

TEST_F(PaletteEffect, TintAllWithoutTintIsTheReferenceAtAnyFactor) {
    // Factor 400 is an ending call, and with a zero tint it still gives the reference colours.
    for (const int16_t factor : {int16_t{0}, int16_t{99}, int16_t{255}, int16_t{400}}) {
        FillPalettes();
        TintPaletteAll(0, 0, 0, factor, 0);
        for (int32_t e = 1; e < 255; ++e) {
            EXPECT_TRUE(SameColour(WorkingPalette[e], ReferencePalette[e])) << factor << " entry " << e;
        }
    }
}

TEST_F(PaletteEffect, FrameCountWrapsAtSixteenBits) {
    struct TCase {
        int16_t Start;
        uint8_t Step;
        int16_t After;
    };
    // 32766 + 4 = 32770 wraps to −32766; −2 + 2 = 0; 32767 + 255 = 33022 wraps to −32514; step 0
    // leaves −32768. Factor 255 keeps each call from ending and clearing the frame.
    const TCase cases[] = {{32766, 4, -32766}, {-2, 2, 0}, {32767, 255, -32514}, {-32768, 0, -32768}};
    for (const TCase& c : cases) {
        ScreenEffectFrame = c.Start;
        FadePaletteTo(0, 0, 0, 255, c.Step);
        EXPECT_EQ(ScreenEffectFrame, c.After) << c.Start << " + " << int{c.Step};
    }
}

// A negative factor (a wrapped frame) neither ends the effect nor leaves the channel range.
TEST_F(PaletteEffect, NegativeFactorsDoNotEndTheEffect) {
    // InvertPalette at −32768 leaves ScreenEffectNo at peInvert, so a negative factor does not end
    // the effect. Red and green stay at the ends of the range. RaisePaletteFloor(−5) lifts no
    // channel, giving back the reference colour.
    ReferencePalette[100] = {255, 0, 128, kReferenceFlags};
    ScreenEffectNo = peInvert;
    InvertPalette(-32768, 0);
    EXPECT_EQ(ScreenEffectNo, peInvert);
    EXPECT_TRUE(ColourIs(WorkingPalette[100], 255, 0, 255));
    RaisePaletteFloor(-5, 0);
    EXPECT_TRUE(ColourIs(WorkingPalette[100], 255, 0, 128));
}

}  // namespace
