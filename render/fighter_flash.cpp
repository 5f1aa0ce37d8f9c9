/*
 * Tints one fighter's fifteen palette entries for a flash and shows them. Both flash routines read
 * ReferencePalette, write WorkingPalette through Fade, then upload the entries from 1 on and
 * reattach the palette. UpdateFighterFlashes drives them from each fighter record and uses the
 * decremented PaletteFlashFrames as the strength.
 */
#include "render/fighter_flash.h"

#include <algorithm>

#include "framework/float_convert.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "render/devices.h"

namespace {

constexpr int32_t kFullStrength = 12;
constexpr int32_t kFighterColours = 15;
constexpr int32_t kBlockSize = 32;
constexpr int32_t kRampLength = 16;

// Slots whose colour block lies inside the palette; any other slot has no colours to flash.
bool HasColourBlock(int32_t slot) { return slot >= 0 && slot < kPaletteSize / kBlockSize; }

// Trunc(target / 12 x s) + ref - Trunc(ref / 12 x s), in floating point in that order, clamped.
uint8_t Fade(int64_t ref, int64_t target, int32_t s) {
    // Worked: ref 100, target 124, s 6 gives Trunc(62) + 100 - Trunc(50) = 112; s 0 always gives
    // the reference exactly.
    const int64_t value = TruncFloat(static_cast<long double>(target) / kFullStrength * s) + ref -
                          TruncFloat(static_cast<long double>(ref) / kFullStrength * s);
    return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255));
}

void ShowFighterColours() {
    plat::SetEntries(DDPalette, 1, kDisplayPaletteEntries, &WorkingPalette[1]);
    plat::AttachPalette(PrimarySurface, DDPalette);
}

}  // namespace

void FlashFighterPalette(int32_t Slot, int32_t R, int32_t G, int32_t B, uint8_t Strength) {
    if (!HasColourBlock(Slot)) return;
    const int32_t s = std::min<int32_t>(Strength, kFullStrength);
    // Entry 32 x slot itself is skipped.
    for (int32_t e = kBlockSize * Slot + 1; e <= kBlockSize * Slot + kFighterColours; ++e) {
        const plat::PaletteEntry& ref = ReferencePalette[e];
        WorkingPalette[e].red = Fade(ref.red, int64_t{ref.red} + R, s);
        WorkingPalette[e].green = Fade(ref.green, int64_t{ref.green} + G, s);
        WorkingPalette[e].blue = Fade(ref.blue, int64_t{ref.blue} + B, s);
    }
    ShowFighterColours();
}

void CycleFighterPalette(int32_t Slot, int32_t R, int32_t G, int32_t B, uint8_t Strength) {
    if (!HasColourBlock(Slot)) return;
    const int32_t s = std::min<int32_t>(Strength, kFullStrength);
    int64_t ramp[kRampLength][3];
    for (int32_t k = 0; k < kRampLength; ++k) {
        // Step k holds (k + 2) times the tint as an absolute target, not as an offset from the
        // reference.
        ramp[k][0] = int64_t{k + 2} * R;
        ramp[k][1] = int64_t{k + 2} * G;
        ramp[k][2] = int64_t{k + 2} * B;
    }
    for (int32_t e = kBlockSize * Slot + 1; e <= kBlockSize * Slot + kFighterColours; ++e) {
        const plat::PaletteEntry& ref = ReferencePalette[e];
        plat::PaletteEntry& out = WorkingPalette[e];
        // Strength 0 copies the reference exactly, so a cycling flash ends on the fighter's own
        // colours.
        if (s == 0) {
            out.red = ref.red;
            out.green = ref.green;
            out.blue = ref.blue;
            continue;
        }
        // By the absolute entry, so player 2's ramp runs 33 mod 15 = 3 steps off player 1's.
        const int32_t j = (s / 2 + e) % kFighterColours;
        // s / 2 shifts the ramp one step for every two frames of countdown; for Slot 0, entry 1
        // and s 12, j is 7 and the target is 9 times the tint.
        out.red = Fade(ref.red, ramp[j][0], s);
        out.green = Fade(ref.green, ramp[j][1], s);
        out.blue = Fade(ref.blue, ramp[j][2], s);
    }
    ShowFighterColours();
}

void UpdateFighterFlashes() {
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        if (f.PaletteFlashFrames == 0) continue;
        // The count falls before drawing, so a count of 1 draws strength 0 on the flash's last
        // frame.
        --f.PaletteFlashFrames;
        if (SuppressPaletteChange) continue;
        if (f.PaletteFlashCycle == 0) {
            FlashFighterPalette(slot, f.PaletteFlashRed, f.PaletteFlashGreen, f.PaletteFlashBlue,
                                f.PaletteFlashFrames);
        } else {
            CycleFighterPalette(slot, f.PaletteFlashRed, f.PaletteFlashGreen, f.PaletteFlashBlue,
                                f.PaletteFlashFrames);
        }
    }
}
