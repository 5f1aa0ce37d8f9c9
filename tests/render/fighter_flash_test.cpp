// Fighter palette flashes: the plain and the cycling flash's colours, the entries they touch and hand to
// the display, and the per-frame driver that counts a request down.
#include "render/fighter_flash.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "render/devices.h"
#include "tests/render/canvas.h"

namespace {

// Flags byte stamped on every working-palette mark. PlainFlashColours expects it still there after
// a flash, even though the reference entries carry flags 4, so a flash writes only the three
// colour channels of a working entry.
constexpr uint8_t kFlashWorkingFlags = 0x23;

// Working-palette mark of entry e, a pattern unlike the reference and display marks, so a test can
// tell an entry no flash touched. Channels wrap through the uint8_t cast; entry 1, for instance,
// is (43, 97, 199).
plat::PaletteEntry WorkingMark(int32_t e) {
    return {static_cast<uint8_t>(e * 3 + 40), static_cast<uint8_t>(e * 7 + 90), static_cast<uint8_t>(200 - e),
            kFlashWorkingFlags};
}
// Display-side mark of entry e, loaded into DDPalette by Fill. Entry 0 is (90, 17, 99), and the
// hand-over tests expect display entry 0 to keep this mark while entries 1..255 are replaced.
plat::PaletteEntry DisplayMark(int32_t e) {
    return {static_cast<uint8_t>(e ^ 0x5A), static_cast<uint8_t>(e * 9 + 17), static_cast<uint8_t>(e + 99),
            0};
}

// Compares colour only, so display entries read back with flags of their own still match working
// entries.
bool SameColour(const plat::PaletteEntry& a, const plat::PaletteEntry& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

::testing::AssertionResult ColourIs(const plat::PaletteEntry& got, int32_t r, int32_t g, int32_t b) {
    // Compares the uint8_t channels with int32_t wants, so a want outside 0..255 can never match;
    // the failure message prints both triples.
    if (got.red == r && got.green == g && got.blue == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int{got.red} << ", " << int{got.green} << ", " << int{got.blue} << "), want (" << r
           << ", " << g << ", " << b << ")";
}

// Reads all 256 entries of DDPalette back, i.e. what the display currently holds, for comparison
// with WorkingPalette.
std::vector<plat::PaletteEntry> Display() {
    std::vector<plat::PaletteEntry> entries(256);
    plat::GetEntries(DDPalette, 0, 256, entries.data());
    return entries;
}

// Snapshot of WorkingPalette, taken so a later call can be checked against it.
std::vector<plat::PaletteEntry> Working() { return {std::begin(WorkingPalette), std::end(WorkingPalette)}; }

// Whole entries, flags included.
::testing::AssertionResult SamePalette(const std::vector<plat::PaletteEntry>& want,
                                       const std::vector<plat::PaletteEntry>& got) {
    // Walks the common length first so the first differing entry is named; a size mismatch is
    // reported only when every shared entry agrees.
    for (size_t e = 0; e < want.size() && e < got.size(); ++e) {
        if (!SameColour(want[e], got[e]) || want[e].flags != got[e].flags) {
            return ::testing::AssertionFailure() << "entry " << e << " differs";
        }
    }
    if (want.size() != got.size()) return ::testing::AssertionFailure() << "sizes differ";
    return ::testing::AssertionSuccess();
}

// Each test gets fresh devices and the three marked palettes; TearDown releases the devices again.
class FighterFlash : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before CreateDirectX so the devices are built without the 640x480 setting.
        Settings.Use640x480 = 0;
        // An ASSERT in SetUp ends the test at once when the devices can't be made, and
        // DeviceStatusLine is printed with it.
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
        // Runs after CreateDirectX, since Fill writes into DDPalette.
        Fill();
    }
    void TearDown() override { ReleaseDirectX(); }

    // Resets all three palettes to distinct patterns: ReferencePalette gets (e, 255 - e, e x 37 +
    // 11) with flags 4, WorkingPalette the working marks and the display the display marks. Entry
    // 7's reference, for instance, is (7, 248, 14) once 270 wraps.
    static void Fill() {
        for (int32_t e = 0; e < 256; ++e) {
            ReferencePalette[e] = {static_cast<uint8_t>(e), static_cast<uint8_t>(255 - e),
                                   static_cast<uint8_t>(e * 37 + 11), 4};
            WorkingPalette[e] = WorkingMark(e);
        }
        // Built in a local array and handed over in one SetEntries call covering all 256 entries.
        plat::PaletteEntry marks[256];
        for (int32_t e = 0; e < 256; ++e) marks[e] = DisplayMark(e);
        plat::SetEntries(DDPalette, 0, 256, marks);
    }

    // Writes a flash request straight into the slot's fighter record, the fields
    // UpdateFighterFlashes reads; frames is the count the driver lowers by one per call.
    static void Request(int32_t slot, uint8_t frames, int32_t r, int32_t g, int32_t b, uint8_t cycle) {
        TFighterRecord& f = FighterRecords[slot];
        f.PaletteFlashFrames = frames;
        f.PaletteFlashRed = r;
        f.PaletteFlashGreen = g;
        f.PaletteFlashBlue = b;
        f.PaletteFlashCycle = cycle;
    }
};

TEST_F(FighterFlash, PlainFlashColours) {
    struct TCase {
        const char* Name;
        plat::PaletteEntry Ref;
        int32_t R, G, B;
        uint8_t Strength;
        int32_t WantR, WantG, WantB;
    };
    // Each case gives a reference entry, the flash colour, a strength and the wanted channels. The
    // ordinary cases fit ref + Trunc((ref + colour) x s / 12) - Trunc(ref x s / 12), with s capped
    // at 12 and the result clamped to 0..255. The halfway fade-in red is 200 + Trunc(-55 x 6 / 12)
    // - 100 = 200 - 27 - 100 = 73, and the truncation case's blue is 50 + 32 - 29 = 53.
    const TCase cases[] = {
        {"super flash at 11, blue clamps", {0, 0, 0, 4}, 32, 144, 640, 11, 29, 132, 255},
        {"full strength adds the colour", {10, 20, 30, 4}, 32, 144, 640, 12, 42, 164, 255},
        {"strength above 12 counts as 12", {10, 20, 30, 4}, 32, 144, 640, 200, 42, 164, 255},
        {"strength 0 is the reference", {10, 20, 30, 4}, 32, 144, 640, 0, 10, 20, 30},
        {"fade-in from black, full", {200, 100, 0, 4}, -255, -255, -255, 12, 0, 0, 0},
        {"fade-in from black, halfway", {200, 100, 0, 4}, -255, -255, -255, 6, 73, 0, 0},
        // Red: Trunc(-20 / 12 x 7) = -11 (toward zero), then 50 - Trunc(29.2).
        {"truncation toward zero", {50, 50, 50, 4}, -70, 0, 5, 7, 10, 50, 53},
        {"huge colours do not overflow", {50, 50, 50, 4}, INT_MAX, INT_MIN, 0, 12, 255, 0, 50},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same case is checked at entry 7 of player 1's block and at entry 39 of player 2's,
        // 32 entries on.
        for (const int32_t slot : {0, 1}) {
            const int32_t e = 32 * slot + 7;
            ReferencePalette[e] = c.Ref;
            FlashFighterPalette(slot, c.R, c.G, c.B, c.Strength);
            EXPECT_TRUE(ColourIs(WorkingPalette[e], c.WantR, c.WantG, c.WantB)) << "slot " << slot;
            // The flash must leave the working entry's flags alone.
            EXPECT_EQ(WorkingPalette[e].flags, kFlashWorkingFlags);
        }
    }
}

// The ramp step of entry e is (strength div 2 + e) mod 15, by the absolute entry: player 1's first colour
// (entry 1) starts one step in, player 2's (entry 33) three steps in.
TEST_F(FighterFlash, CyclingFlashColours) {
    // Unlike the plain test, the entry is chosen per case, because the ramp step depends on the
    // absolute entry.
    struct TCase {
        const char* Name;
        int32_t Slot;
        int32_t Entry;
        plat::PaletteEntry Ref;
        int32_t R, G, B;
        uint8_t Strength;
        int32_t WantR, WantG, WantB;
    };
    // At full strength the wants are colour x (step + 2), and the reference is dropped. Entry 1 at
    // strength 12 is step (6 + 1) mod 15 = 7, so 10 x 9 = 90, and the clamp case's red of 100
    // becomes 5 x 9 = 45. Below full strength the ramp is scaled and truncated: strength 11 gives
    // step 6 and 80 x 11 / 12 = 73, while strength 4 on entry 3 gives step 5 and 70 x 4 / 12 = 23.
    const TCase cases[] = {
        {"player 1 first colour, step 7", 0, 1, {0, 0, 0, 4}, 10, 10, 10, 12, 90, 90, 90},
        {"wraps to step 0", 0, 9, {0, 0, 0, 4}, 10, 10, 10, 12, 20, 20, 20},
        {"last step 14", 0, 8, {0, 0, 0, 4}, 10, 10, 10, 12, 160, 160, 160},
        {"player 2 first colour, step 9", 1, 33, {0, 0, 0, 4}, 10, 10, 10, 12, 110, 110, 110},
        {"player 2 last colour, step 8", 1, 47, {0, 0, 0, 4}, 10, 10, 10, 12, 100, 100, 100},
        {"one step less at 11, faded", 0, 1, {0, 0, 0, 4}, 10, 10, 10, 11, 73, 73, 73},
        {"strength 4", 0, 3, {0, 0, 0, 4}, 10, 10, 10, 4, 23, 23, 23},
        {"strength 0 is the reference", 0, 5, {9, 8, 7, 4}, 10, 10, 10, 0, 9, 8, 7},
        {"channels clamp", 0, 1, {100, 50, 0, 4}, 5, -5, 300, 12, 45, 0, 255},
        {"strength above 12 counts as 12", 1, 33, {0, 0, 0, 4}, 10, 10, 10, 255, 110, 110, 110},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Only the checked entry gets a fresh reference; the others keep Fill's.
        ReferencePalette[c.Entry] = c.Ref;
        CycleFighterPalette(c.Slot, c.R, c.G, c.B, c.Strength);
        EXPECT_TRUE(ColourIs(WorkingPalette[c.Entry], c.WantR, c.WantG, c.WantB));
    }
}

// Either flash changes only the slot's 15 colours, hands entries 1..255 of WorkingPalette to the display
// (the other fighter's and the stage's as they are, entry 255 included, entry 0 not) and attaches the
// palette again.
TEST_F(FighterFlash, FlashTouchesItsFifteenColoursAndShowsOneTo255) {
    struct TCase {
        const char* Name;
        // Both flashes share this signature, so one loop drives either.
        void (*Flash)(int32_t, int32_t, int32_t, int32_t, uint8_t);
        int32_t Slot;
    };
    const TCase cases[] = {
        {"plain, player 1", FlashFighterPalette, 0},
        {"plain, player 2", FlashFighterPalette, 1},
        {"cycling, player 1", CycleFighterPalette, 0},
        {"cycling, player 2", CycleFighterPalette, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Restores every palette, so a previous case's flash can't hide a missing write.
        Fill();
        // Show a picture of one of the slot's colours under another palette object.
        const int32_t probe = 32 * c.Slot + 4;
        // The whole back buffer is that one index, so any shown pixel reveals the colour the
        // display gives it.
        canvas::Write(BackBuffer, canvas::Blank(320, 240, static_cast<uint8_t>(probe)));
        plat::PaletteEntry other[256] = {};
        const plat::Palette stranger = plat::CreatePalette(other);
        // A second palette object is attached and flipped to screen first. ShownRgb can then match
        // the flashed colour only if the flash attaches DDPalette again.
        plat::AttachPalette(PrimarySurface, stranger);
        plat::Flip(false);

        // Strength 9 with non-zero colours is expected to move every one of the slot's 15 entries
        // away from its working mark.
        c.Flash(c.Slot, 100, 60, 20, 9);
        const std::vector<plat::PaletteEntry> shown = Display();
        for (int32_t e = 0; e < 256; ++e) {
            // The slot's colour block is entries 32 x slot + 1 through 32 x slot + 15.
            const bool own = e >= 32 * c.Slot + 1 && e <= 32 * c.Slot + 15;
            // EXPECT_NE on the bool: own entries must differ from their mark, and every other
            // entry must still hold it.
            EXPECT_NE(SameColour(WorkingPalette[e], WorkingMark(e)), own) << "working " << e;
            // Entry 0 must keep the display mark; entries 1..255 must show what WorkingPalette
            // holds, the other fighter's and the stage's included.
            EXPECT_TRUE(SameColour(shown[e], e == 0 ? DisplayMark(0) : WorkingPalette[e])) << "display " << e;
        }
        const plat::PaletteEntry& p = WorkingPalette[probe];
        // ShownRgb packs a pixel as red << 16 | green << 8 | blue; the probe pixel must come out
        // in its new working colour.
        EXPECT_EQ(plat::ShownRgb(0, 0), uint32_t{p.red} << 16 | uint32_t{p.green} << 8 | p.blue);
        // Each case creates its own palette object, released here.
        plat::ReleasePalette(stranger);
    }
}

TEST_F(FighterFlash, SlotsWithoutAColourBlockAreIgnored) {
    // Negative, past-the-end and extreme slots. Afterwards neither WorkingPalette nor the display
    // may differ from Fill's marks.
    for (const int32_t slot : {-1, 8, INT_MIN, INT_MAX}) {
        FlashFighterPalette(slot, 10, 10, 10, 12);
        CycleFighterPalette(slot, 10, 10, 10, 12);
    }
    for (int32_t e = 0; e < 256; ++e) EXPECT_TRUE(SameColour(WorkingPalette[e], WorkingMark(e))) << e;
    const std::vector<plat::PaletteEntry> shown = Display();
    for (int32_t e = 0; e < 256; ++e) EXPECT_TRUE(SameColour(shown[e], DisplayMark(e))) << e;
}

// A request of n frames runs n calls with strengths n - 1 down to 0: the first n - 12 at full strength,
// the last one back at the reference colours.
TEST_F(FighterFlash, DriverCountsARequestDownToTheReference) {
    struct TCase {
        uint8_t Frames;
        uint8_t Cycle;
    };
    // One frame checks a lone strength-0 call, and 12 a request that never exceeds full strength.
    // Thirteen and above start with full-strength calls, and the last two cases cycle.
    const TCase cases[] = {{1, 0}, {12, 0}, {13, 0}, {15, 0}, {30, 0}, {15, 1}, {4, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE("frames " + std::to_string(c.Frames) + (c.Cycle ? ", cycling" : ", plain"));
        Fill();
        // Colours as in the plain super-flash case, so blue clamps at full strength.
        Request(0, c.Frames, 32, 144, 640, c.Cycle);
        for (int32_t call = 1; call <= c.Frames; ++call) {
            UpdateFighterFlashes();
            const std::vector<plat::PaletteEntry> got = Working();
            // A request of 15 frames gives strengths 14, 13 ... 0 on calls 1 to 15.
            const uint8_t strength = static_cast<uint8_t>(c.Frames - call);
            EXPECT_EQ(FighterRecords[0].PaletteFlashFrames, strength);
            (c.Cycle ? CycleFighterPalette : FlashFighterPalette)(0, 32, 144, 640, strength);
            // Replaying the flash by hand at that strength must reproduce the driver's working
            // palette, flags included.
            EXPECT_TRUE(SamePalette(got, Working())) << "call " << call;
            // Beyond 12 the strength stays full.
            if (strength >= 12) {
                (c.Cycle ? CycleFighterPalette : FlashFighterPalette)(0, 32, 144, 640, 12);
                // A strength of 12 or more must give the same palette as exactly 12.
                EXPECT_TRUE(SamePalette(got, Working())) << "call " << call;
            }
        }
        // The final call runs at strength 0, so the first fighter's 15 entries must equal the
        // reference.
        for (int32_t e = 1; e <= 15; ++e)
            EXPECT_TRUE(SameColour(WorkingPalette[e], ReferencePalette[e])) << e;
        // Nothing more happens once the count is 0.
        for (int32_t e = 0; e < 256; ++e) WorkingPalette[e] = WorkingMark(e);
        // With the count at 0 the driver must neither touch the palette nor change the count.
        UpdateFighterFlashes();
        EXPECT_EQ(FighterRecords[0].PaletteFlashFrames, 0);
        for (int32_t e = 0; e < 256; ++e) EXPECT_TRUE(SameColour(WorkingPalette[e], WorkingMark(e))) << e;
    }
}

// Suppressed palette changes stop the colours where the last call left them; the count still falls.
TEST_F(FighterFlash, SuppressionMidFlashCountsDownWithoutColours) {
    // Player 2, plain, for twelve frames; the three calls below run strengths 11, 10 and 9.
    Request(1, 12, 32, 144, 640, 0);
    for (int32_t call = 0; call < 3; ++call) UpdateFighterFlashes();
    const std::vector<plat::PaletteEntry> left = Working();
    const std::vector<plat::PaletteEntry> shown = Display();
    // From here on the driver still counts down, but the test expects no palette writes.
    SuppressPaletteChange = 1;
    for (int32_t call = 3; call < 12; ++call) {
        UpdateFighterFlashes();
        // Call 3 leaves 8, and call 11 leaves 0.
        EXPECT_EQ(FighterRecords[1].PaletteFlashFrames, 11 - call);
    }
    // Both palettes must still be as the third call left them.
    EXPECT_TRUE(SamePalette(left, Working()));
    EXPECT_TRUE(SamePalette(shown, Display()));
}

// Both fighters flash in one step; player 2's hand-over carries player 1's new colours with it. Slots 2
// and 3 are never counted.
TEST_F(FighterFlash, DriverRunsBothFightersOnly) {
    // Player 1 flashes plain for 5 frames and player 2 cycles for 8 with a negative red. Slots 2
    // and 3 get requests only to show that they are skipped.
    Request(0, 5, 32, 144, 640, 0);
    Request(1, 8, -100, 0, 50, 1);
    Request(2, 5, 32, 144, 640, 0);
    Request(3, 5, 32, 144, 640, 0);
    // After one driver step the first two counts fall by one and the other two stay.
    UpdateFighterFlashes();
    EXPECT_EQ(FighterRecords[0].PaletteFlashFrames, 4);
    EXPECT_EQ(FighterRecords[1].PaletteFlashFrames, 7);
    EXPECT_EQ(FighterRecords[2].PaletteFlashFrames, 5);
    EXPECT_EQ(FighterRecords[3].PaletteFlashFrames, 5);
    const std::vector<plat::PaletteEntry> got = Working();
    const std::vector<plat::PaletteEntry> shown = Display();
    // The display, entry 0 aside, must match the working palette holding both fighters' new
    // colours.
    for (int32_t e = 1; e < 256; ++e) EXPECT_TRUE(SameColour(shown[e], got[e])) << e;

    // Reset, then replay the step by hand, player 1 at strength 4 first and player 2 at 7; the
    // result must equal the driver's.
    Fill();
    FlashFighterPalette(0, 32, 144, 640, 4);
    CycleFighterPalette(1, -100, 0, 50, 7);
    EXPECT_TRUE(SamePalette(got, Working()));
}

}  // namespace
