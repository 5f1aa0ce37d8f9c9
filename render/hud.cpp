/*
 * Draws the battle HUD into BackBuffer by copying SystemSheet rectangles through Picture and
 * filling plain rectangles, reading both FighterRecords. Bar and gauge lengths come from Ratio,
 * which scales a value against its maximum. DrawHud keeps a fixed order: frame and marks, then the
 * clock advance, then the clock, gauges and bars, then the life smoothing, then icons. This means
 * the bars drawn on a frame show the smoothed values from before that frame's Smooth step. Combo
 * and frame-rate bookkeeping changes the records and globals even on frames that are not drawn.
 */
#include "render/hud.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/debug_overlays.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/text.h"

namespace {

constexpr int32_t kClockLimit = 18000;  // 300 seconds
// Pixel length of a bar at exactly LifeMax. BarLength lets a bar reach twice this.
constexpr int32_t kBarFull = 128;
// Smooth jumps straight to the true value once the gap is under this.
constexpr int32_t kSnapGap = 128;
constexpr int32_t kMaxHits = 999;
constexpr int32_t kMaxDamage = 99999;
constexpr int32_t kMaxFps = 999;
constexpr uint8_t kRageColour = 223;
constexpr uint8_t kGuardColour = 219;

// Only the value 1 draws; any other value skips pixels but not state work.
bool Drawing() { return DrawThisFrame == 1; }

// A SystemSheet rectangle with its top-left corner at screen (X, Y).
void Picture(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t X, int32_t Y,
             uint8_t Blend = 0, uint8_t MirrorX = 0) {
    // A zero or negative size draws nothing. The combo-lost bar segments rely on this when no
    // damage is pending.
    if (Width <= 0 || Height <= 0) return;
    const TRect source{Left, Top, Left + Width, Top + Height};
    BlitSprite(BackBuffer, X, Y, SystemSheet, source, MirrorX, 0, bmSprite, Blend, 0, 1);
}

void Fill(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, uint8_t Colour) {
    FillRectClipped(BackBuffer, TRect{Left, Top, Right, Bottom}, Colour);
}

// Clamps to 0..9, so an oversized quotient such as 123456 / 10000 = 12 draws the glyph 9 instead
// of reading past the font.
int32_t Digit(int64_t Value) { return static_cast<int32_t>(std::clamp<int64_t>(Value, 0, 9)); }

// Trunc(Value / Divisor x Scale) in long double, in that order; 0 for a divisor of 0.
int32_t Ratio(int32_t Value, int32_t Divisor, int32_t Scale) {
    if (Divisor == 0) return 0;
    // Example: Ratio(5000, 10000, 64) gives 0.5 × 64 = 32. The result is clamped to ±1000000
    // before it is narrowed.
    const long double r = static_cast<long double>(Value) / Divisor * Scale;
    return static_cast<int32_t>(std::clamp<int64_t>(TruncFloat(r), -1000000, 1000000));
}

// ---- Digit fonts ----

void BigDigit(int32_t D, int32_t X, int32_t Y, uint8_t Blend = 0) {
    Picture(16 * Digit(D), 80, 16, 16, X, Y, Blend);
}
void ClockDigit(int32_t D, int32_t X, int32_t Y) { Picture(8 * Digit(D), 1848, 8, 16, X, Y); }

// Three 8 × 8 digit fonts on sheet row 16. Only sets A and B have a separator, and those are the
// only two that DrawPowerGauge draws one for.
struct TSmallSet {
    int32_t Left;       // digit 0
    int32_t Separator;  // -1: none
};
constexpr TSmallSet kSetA{0, 80};
constexpr TSmallSet kSetB{88, 168};
constexpr TSmallSet kSetC{176, -1};

void SmallDigit(const TSmallSet& Set, int32_t D, int32_t X, int32_t Y, uint8_t Blend = 0) {
    Picture(Set.Left + 8 * Digit(D), 16, 8, 8, X, Y, Blend);
}

// Glyph g of the extra gauge's small font; 0..9 are glyphs 28..37. A glyph number off the sheet draws
// nothing.
void SmallGlyph(int32_t G, int32_t X, int32_t Y) {
    // The 5-pixel glyph must fit inside 320 sheet pixels, so only glyphs 0..78 draw.
    if (G < 0 || 4 * G + 5 > 320) return;
    Picture(4 * G, 1752, 5, 7, X, Y);
}

// ---- Replay line ----

void DrawReplayLine(int32_t Top) {
    char text[80];
    if (Replay.Mode == rmRecord) {
        // Position counts frames, so dividing by 60 gives seconds.
        std::snprintf(text, sizeof text, "<RECORDING> %dSEC / 600SEC", Replay.Position / 60);
    } else if (Replay.Mode == rmPlay) {
        std::snprintf(text, sizeof text, "<REPLAY> %dSEC / %dSEC", Replay.Position / 60,
                      Replay.FrameCount / 60);
    } else {
        return;
    }
    DrawBitmapText(48, Top + 96, 0, 0, text, 0);
}

// ---- Power gauges ----

void DrawPowerGauge(int32_t Slot) {
    const TFighterRecord& f = FighterRecords[Slot];
    // Slot 0 sits at x 0 and slot 1 is shifted 208 pixels right.
    const int32_t x0 = 208 * Slot;
    const int32_t p = std::max(f.PowerGauge, 0);
    int32_t level = p < 8000 ? 0 : p < 10000 ? 1 : p < 20000 ? 2 : 3;
    // Fill width of the current 10000 in 64 pixels. For example, p = 12500 gives 2500 / 10000 × 64
    // = 16.
    int32_t v = Ratio(p % 10000, 10000, 64);
    if (f.PowerGauge >= f.PowerGaugeLimit) {
        level = 5;
        v = 64;
    }
    // Picks one of four animation columns, changing every 8 frames. std::abs keeps the column
    // non-negative if FrameCounter is negative.
    const int32_t a = FrameCounter / 8 % 4;
    Picture(1 + 72 * std::abs(a), 401 + 8 * level, v, 6, x0 + 33, 213);
    BigDigit(p / 10000, x0 + 16, 212);
    Picture(256, 16, 8, 8, x0 + 32, 220);
    SmallDigit(kSetC, p % 10000 / 1000, x0 + 40, 220);
    SmallDigit(kSetC, p % 1000 / 100, x0 + 48, 220);
    Picture(272, 16, 8, 8, x0 + 56, 220, bfAverage);
    const int32_t m = std::max(f.PowerGaugeMax, 0);
    // Set A when the limit does not exceed the maximum, otherwise set B, with its own separator.
    const TSmallSet& set = f.PowerGaugeLimit <= f.PowerGaugeMax ? kSetA : kSetB;
    SmallDigit(set, m / 10000, x0 + 64, 220, bfAverage);
    Picture(set.Separator, 16, 8, 8, x0 + 72, 220, bfAverage);
    SmallDigit(set, m % 10000 / 1000, x0 + 80, 220, bfAverage);
    SmallDigit(set, m % 1000 / 100, x0 + 88, 220, bfAverage);
}

// ---- Life and stamina bars ----

// One slanted bar: the strip (Left, Top) Length x 1 at each row, its x from Base(Length) per row.
struct TBarRows {
    int32_t Count;
    int32_t Dx[5];  // x of the row, before the length is applied
    int32_t Dy[5];  // row below Top
};
// Each table lists per-row x and y for a slanted bar. Player 1's rows step right as they go down
// and player 2's step left, mirroring each other around x 160.
constexpr TBarRows kStaminaRows1{3, {135, 136, 138}, {20, 21, 23}};
constexpr TBarRows kStaminaRows2{3, {185, 184, 182}, {20, 21, 23}};
constexpr TBarRows kLifeRows1{5, {137, 139, 140, 141, 142}, {22, 24, 25, 26, 27}};
constexpr TBarRows kLifeRows2{5, {183, 181, 180, 179, 178}, {22, 24, 25, 26, 27}};

// Player 1's bars grow to the left of x - Length; player 2's start at x + Offset and grow right.
void LeftBar(const TBarRows& Rows, int32_t StripLeft, int32_t StripTop, int32_t Width, int32_t Shift,
             int32_t Top) {
    for (int32_t i = 0; i < Rows.Count; ++i)
        Picture(StripLeft, StripTop, Width, 1, Rows.Dx[i] - Shift, Top + Rows.Dy[i]);
}
void RightBar(const TBarRows& Rows, int32_t StripLeft, int32_t StripTop, int32_t Width, int32_t Shift,
              int32_t Top) {
    for (int32_t i = 0; i < Rows.Count; ++i)
        Picture(StripLeft, StripTop, Width, 1, Rows.Dx[i] + Shift, Top + Rows.Dy[i]);
}

// Example: Value 5000 of LifeMax 10000 gives 64 pixels. Values above LifeMax stretch up to 256 and
// no further.
int32_t BarLength(int32_t Value, int32_t LifeMax) {
    return std::clamp(Ratio(Value, LifeMax, kBarFull), -2 * kBarFull, 2 * kBarFull);
}

void DrawLifeBars(int32_t Top) {
    const TFighterRecord& p1 = FighterRecords[0];
    const TFighterRecord& p2 = FighterRecords[1];
    const int32_t b = BarLength(p1.StaminaShown, p1.LifeMax),
                  d = BarLength(p1.StaminaBeforeCombo, p1.LifeMax);
    const int32_t e = BarLength(p2.StaminaShown, p2.LifeMax),
                  fc = BarLength(p2.StaminaBeforeCombo, p2.LifeMax);
    const int32_t g = BarLength(p1.LifeShown, p1.LifeMax), h = BarLength(p1.LifeBeforeCombo, p1.LifeMax);
    const int32_t l = BarLength(p2.LifeShown, p2.LifeMax), n = BarLength(p2.LifeBeforeCombo, p2.LifeMax);
    // Player 1's remaining stamina ends at each row's Dx. The lost part of the running combo, d −
    // b wide, sits just left of it from Dx − d. When d ≤ b it is empty and draws nothing.
    if (b > 0) LeftBar(kStaminaRows1, 256 - b, 217, b, b, Top);
    LeftBar(kStaminaRows1, 128, 221, d - b, d, Top);
    // Player 2 mirrors this: the remaining part starts at Dx, and the lost part runs from Dx + e
    // to Dx + fc.
    if (e > 0) RightBar(kStaminaRows2, 128, 219, e, 0, Top);
    RightBar(kStaminaRows2, 128, 221, fc - e, e, Top);
    if (g > 0) LeftBar(kLifeRows1, 256 - g, 218, g, g, Top);
    LeftBar(kLifeRows1, 128, 222, h - g, h, Top);
    if (l > 0) RightBar(kLifeRows2, 128, 220, l, 0, Top);
    RightBar(kLifeRows2, 128, 222, n - l, l, Top);
}

// Closes the gap between a shown value and the true one by the life-bar style; a small gap snaps.
void Smooth(int32_t& Shown, int32_t True, int32_t Style) {
    // The sums are done in 64 bits so two large values cannot overflow.
    const int64_t t = True, s = Shown;
    int64_t next = s;
    switch (Style) {
        // Style 0 halves the gap, style 1 closes a third and style 2 a quarter. Styles 3..8 jump
        // at once, and any other style moves only by the snap.
        case 0: next = (t + s) / 2; break;
        case 1: next = (t + 2 * s) / 3; break;
        case 2: next = (t + 3 * s) / 4; break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: next = t; break;
        default: break;
    }
    // Style 0 example: shown 10000, true 6000 gives 8000, 7000, 6500, 6250, 6125. The gap 125 is
    // then below 128, so the value snaps to 6000.
    if (std::llabs(t - next) < kSnapGap) next = t;
    Shown = static_cast<int32_t>(next);
}

// ---- Swing icons, plates, rage and guard bars ----

int32_t SwingIcon(const TFighterRecord& f) {
    // With no swing the middle icon, 4, is shown.
    if (f.SwingAmount == 0) return 4;
    const int64_t v =
        static_cast<int64_t>(EffectSin(WrapMul32(f.SwingRate, f.SwingClock))) * f.SwingAmount / 1024;
    const long double ratio = static_cast<long double>(v) / f.SwingAmount * 100;
    const int64_t p = TruncFloat(ratio);
    // Buckets the swing as a percentage of its amount into icons 0..8. For example, p = 0 passes
    // the 12 bound and gives icon 4; p = 100 exceeds 90 and gives icon 8.
    constexpr int32_t kUpper[8] = {-91, -65, -39, -13, 12, 38, 64, 90};
    for (int32_t c = 0; c < 8; ++c)
        if (p <= kUpper[c]) return c;
    return 8;
}

void DrawRageAndGuard(int32_t Top) {
    for (int32_t s = 0; s < 2; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        // Rage 10000 fills 32 pixels. Player 1's bar grows right from x 52 and player 2's grows
        // left from x 268.
        const int32_t r = Ratio(f.Rage, 10000, 32);
        if (r > 0) {
            if (s == 0)
                Fill(52, Top + 35, 52 + r, Top + 37, kRageColour);
            else
                Fill(268 - r, Top + 35, 268, Top + 37, kRageColour);
        }
        // Skipped because with a zero maximum Ratio would give 0 and q would draw a full bar.
        if (f.GuardGaugeMax <= 0) continue;
        // The bar shows the spent part of the guard gauge, so a full gauge draws nothing.
        const int32_t q = 32 - Ratio(f.GuardGauge, f.GuardGaugeMax, 32);
        if (q > 0) {
            if (s == 0)
                Fill(12, Top + 35, 12 + q, Top + 37, kGuardColour);
            else
                Fill(308 - q, Top + 35, 308, Top + 37, kGuardColour);
        }
    }
}

void DrawHudFrameAndMarks(int32_t Top) {
    Picture(64, 240, 64, 64, 128, Top - 8);
    Picture(256, 136, 40, 8, 96, Top + 32);
    Picture(256, 144, 40, 8, 184, Top + 32);
    Picture(0, 0, 320, 16, 0, Top + 16);
    // Every round to win gets an empty mark. Lost rounds then draw over those same positions,
    // player 1 counting right from 64 and player 2 left from 240.
    for (int32_t i = 0; i < Settings.RoundsToWin; ++i) {
        Picture(224, 80, 16, 16, 64 + 16 * i, Top + 1);
        Picture(224, 80, 16, 16, 240 - 16 * i, Top + 1);
    }
    for (int32_t i = 0; i < FighterRecords[0].RoundsLost; ++i) Picture(240, 80, 16, 16, 64 + 16 * i, Top + 1);
    for (int32_t i = 0; i < FighterRecords[1].RoundsLost; ++i)
        Picture(240, 80, 16, 16, 240 - 16 * i, Top + 1);
}

void DrawClock(int32_t Top) {
    // Frames to seconds. For example, 7260 becomes 121 and is drawn as 1, 2, 1, each digit 2
    // pixels lower than the one before.
    const int32_t s = std::clamp(RoundTime, 0, kClockLimit) / 60;
    ClockDigit(s / 100, 146, Top + 14);
    ClockDigit(s / 10 % 10, 156, Top + 16);
    ClockDigit(s % 10, 166, Top + 18);
}

// ---- Combo counter ----

void DrawComboPictures(int32_t Slot, bool Highlight, uint8_t Blend) {
    const TFighterRecord& f = FighterRecords[Slot];
    const int32_t x0 = 208 * Slot;
    // A finished combo (last count above the current one) uses the second digit row. When the
    // counts are equal, the hits come from ComboHits and the damage from the last combo.
    const bool finished = f.LastComboHits > f.ComboHits;
    const int32_t n = std::clamp(finished ? f.LastComboHits : f.ComboHits, 0, kMaxHits);
    const bool running = f.ComboHits > f.LastComboHits;
    const int32_t d1 = std::clamp(running ? f.ComboStaminaDamage : f.LastComboStaminaDamage, 0, kMaxDamage);
    const int32_t d2 = std::clamp(running ? f.ComboDamage : f.LastComboDamage, 0, kMaxDamage);
    const int32_t row = finished ? 1888 : 1864;
    const int32_t highlight = Highlight ? 160 : 0;
    const auto hitDigit = [&](int32_t d, int32_t x) {
        Picture(highlight + 16 * d, row, 16, 24, x, 58, Blend);
    };

    Picture(0, 240, 64, 64, x0 + 24, 38, Blend);
    // Centres the count. For example, 7 draws one digit at x0 + 48, 42 draws at x0 + 40 and 56,
    // and 123 draws at 32, 48 and 64.
    const int32_t u = n < 10 ? -8 : n < 100 ? 0 : 8;
    if (n > 99) hitDigit(n / 100, x0 + 24 + u);
    if (n > 9) hitDigit(n / 10 % 10, x0 + 40 + u);
    hitDigit(n % 10, x0 + 56 + u);
    if (f.ComboCaptionAlt)
        Picture(256, 88, 56, 8, x0 + 28, 80, Blend);
    else
        Picture(256, 80, 48, 8, x0 + 32, 80, Blend);
    Picture(128, 240, 24, 8, x0 + 16, 94, Blend);
    Picture(128, 248, 24, 8, x0 + 20, 102, Blend);
    const auto damage = [&](int32_t value, int32_t x, int32_t y) {
        constexpr int32_t kDivisors[5] = {10000, 1000, 100, 10, 1};
        constexpr int32_t kRows[5] = {240, 248, 256, 256, 256};
        // Five digits 7 pixels apart, leading zeros included. The digit glyphs come from three
        // sheet rows.
        for (int32_t j = 0; j < 5; ++j)
            Picture(152 + 8 * (value / kDivisors[j] % 10), kRows[j], 8, 8, x + 7 * j, y, Blend);
    };
    damage(d1, x0 + 40, 94);
    damage(d2, x0 + 44, 102);
}

}  // namespace

void DrawHud(int32_t Top) {
    const bool draw = Drawing();
    if (draw) {
        if (DebugOverlay) DrawObjectSlotDebugBars();
        DrawReplayLine(Top);
        DrawHudFrameAndMarks(Top);
    }
    // The clock counts up and stops at 18000. A wrap past the int32 maximum lands below 1 and
    // resets it to 0.
    RoundTime = std::min(WrapAdd32(RoundTime, 1), kClockLimit);
    if (RoundTime < 1) RoundTime = 0;
    if (draw) {
        DrawClock(Top);
        Picture(0, 432, 66, 8, 32, 212);
        Picture(0, 432, 66, 8, 240, 212);
        DrawPowerGauge(0);
        DrawPowerGauge(1);
        DrawLifeBars(Top);
    }
    const int32_t style = LauncherControls.ComboBox17;
    for (int32_t s = 0; s < 2; ++s) {
        TFighterRecord& f = FighterRecords[s];
        Smooth(f.LifeShown, f.Life, style);
        Smooth(f.StaminaShown, f.Stamina, style);
    }
    if (!draw) return;
    Picture(96 + 8 * SwingIcon(FighterRecords[0]), 64, 8, 8, 0, Top + 24);
    // Player 2's icon is mirrored.
    Picture(96 + 8 * SwingIcon(FighterRecords[1]), 64, 8, 8, 312, Top + 24, 0, 1);
    Picture(48, 208, 40, 16, 8, Top + 24);
    Picture(48, 208, 40, 16, 272, Top + 24);
    Picture(88, 208, 40, 16, 48, Top + 24);
    Picture(88, 208, 40, 16, 232, Top + 24);
    DrawRageAndGuard(Top);
}

void DrawGauge(int32_t Slot, int32_t Value, int32_t Max, int32_t Colour, int32_t Y, int32_t Style,
               int32_t Phase) {
    if (!Drawing() || Slot < 0 || Slot > 1) return;
    const uint8_t colour = static_cast<uint8_t>(Colour);
    if (Style == 0) {
        Picture(0, 1760, 56, 7, 240 * Slot + 12, Y + 42);
        if (Max > 0) {
            const int32_t w = std::min(Ratio(Value, Max, 50), 50);
            if (w > 0) {
                if (Slot == 0)
                    Fill(15, Y + 45, 15 + w, Y + 46, colour);
                else
                    Fill(305 - w, Y + 45, 305, Y + 46, colour);
            }
        }
    } else if (Style == 1) {
        // Only dots whose rows can reach the screen.
        const int64_t rows = std::max<int64_t>(0, (239 - (static_cast<int64_t>(Y) + 50)) / 7 + 1);
        const int32_t dots =
            static_cast<int32_t>(std::clamp<int64_t>(Value, 0, std::min<int64_t>(rows * 10, 1000)));
        for (int32_t i = 0; i < dots; ++i) {
            // The colour cycles once every 4 phase steps. The double modulo keeps it in 0..7 for a
            // negative Phase.
            const int32_t c = ((Phase / 4 + i) % 8 + 8) % 8;
            // Ten dots to a row, 4 pixels apart, with each lower row shifted 1 pixel outward.
            const int32_t dx = 4 * (i % 10) + i / 10;
            Picture(96 + 4 * c, 1664, 4, 8, Slot == 0 ? 14 + dx : 302 - dx, Y + 50 + 7 * (i / 10));
        }
        char text[16];
        const int32_t length = std::snprintf(text, sizeof text, "%d", std::max(Value, 0));
        for (int32_t j = 0; j < length; ++j)
            SmallGlyph(28 + (text[j] - '0'), 256 * Slot + 30 + 4 * j, Y + 44);
    }
    // Drawn for every style, including styles other than 0 and 1, which draw nothing else. A −1
    // ends the label early.
    const int32_t* label = FighterRecords[Slot].ExtraGaugeLabel;
    for (int32_t k = 0; k < kExtraGaugeLabelLength && label[k] != -1; ++k)
        SmallGlyph(label[k], 240 * Slot + 16 + 4 * k, Y + 38);
}

void DrawComboCounter(int32_t Slot) {
    if (Slot < 0 || Slot > 1) return;
    TFighterRecord& f = FighterRecords[Slot];
    // Slot is the attacker. The opponent's ComboShowTime decides when the finished count fades and
    // clears.
    const TFighterRecord& opponent = FighterRecords[1 - Slot];
    bool highlight = false;
    // The highlight lasts while the time counts down to 1. Values of 1 or less stay as they are.
    if (f.ComboFlashTime > 1) {
        --f.ComboFlashTime;
        highlight = true;
    }
    if (opponent.ComboShowTime == 0 && f.ComboHits == 0) f.LastComboHits = 0;
    // A finished count fades to averaged blending in its last 45 show frames. A running combo is
    // always drawn opaque.
    uint8_t blend = opponent.ComboShowTime < 45 && f.ComboHits < f.LastComboHits ? bfAverage : 0;
    if (f.ComboHits > 0) blend = 0;
    if (f.ComboHits < 2 && f.LastComboHits < 2) return;
    // A new combo of two or more hits clears the previous total, so it no longer counts as
    // finished.
    if (f.ComboHits > 1) f.LastComboHits = 0;
    if (Drawing()) DrawComboPictures(Slot, highlight, blend);
}

void DrawFpsCounter(int32_t YOffset) {
    // Clamps the stored global itself, not just the value drawn. A negative value draws as 000.
    MeasuredFps = std::min(MeasuredFps, kMaxFps);
    if (!Drawing()) return;
    const int32_t fps = std::max(MeasuredFps, 0);
    const int32_t y = WrapAdd32(252, YOffset);
    BigDigit(fps / 100, 136, y, bfAverage);
    BigDigit(fps / 10 % 10, 152, y, bfAverage);
    BigDigit(fps % 10, 168, y, bfAverage);
}
