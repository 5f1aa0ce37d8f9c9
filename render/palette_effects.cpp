/*
 * Runs palette effects, one frame per call. Each public effect pairs an entry rule with a shape.
 * RunEffectFrame has the rule compute every entry of the computed range into WorkingPalette,
 * mostly from ReferencePalette at a factor of 0..255. It then copies the written-back range to
 * MasterPalette, either on every call or only at the end, sends the shown range to DDPalette, and
 * adds Step to ScreenEffectFrame. A factor above 255 marks the last frame, which is drawn at 255
 * and clears ScreenEffectNo. RunScreenEffect drives the numbered effects and feeds
 * ScreenEffectFrame back in as their factor.
 */
#include "render/palette_effects.h"

#include <algorithm>
#include <iterator>

#include "framework/float_convert.h"
#include "framework/wrap_math.h"
#include "platform/display.h"
#include "platform/reset.h"
#include "platform/types.h"
#include "render/devices.h"

// ScreenEffectNo picks the numbered effect RunScreenEffect runs (1..11; any other value runs
// none). ScreenEffectFrame is the factor it passes, advanced by Step on each frame.
int16_t ScreenEffectNo = 0;
int16_t ScreenEffectFrame = 0;
int32_t FlashBurstKind = 0;
int32_t FlashBurstFrame = 0;
int32_t TransitionKind = 0;
int32_t TransitionFrame = 0;

namespace {

void ResetPaletteEffects() {
    ScreenEffectNo = 0;
    ScreenEffectFrame = 0;
    FlashBurstKind = 0;
    FlashBurstFrame = 0;
    TransitionKind = 0;
    TransitionFrame = 0;
}

TORVE_REGISTER_RESET(ResetPaletteEffects);

struct TRange {
    int32_t First;
    int32_t Last;  // inclusive
};

// EveryCall copies the written-back range to MasterPalette on every frame. OnEnd copies it only on
// the last frame, so MasterPalette stays the fixed start that RestoreRule mixes from.
enum class TWriteBack : uint8_t { EveryCall, OnEnd };

// The entries an effect computes, writes back and shows, and how it ends.
struct TEffectShape {
    TRange Computed;
    TRange WrittenBack;
    TWriteBack When;
    TRange Shown;
    bool EndKeepsFrame;  // the end clears ScreenEffectNo only
};

constexpr TRange kBackground{64, 191};
constexpr TEffectShape kBackgroundShape{kBackground, kBackground, TWriteBack::EveryCall, kBackground, false};
constexpr TEffectShape kRestoreShape{kBackground, kBackground, TWriteBack::OnEnd, kBackground, false};
// Contrast computes entries 1..254 but keeps only 1..63 in MasterPalette, and it shows 1..255, so
// entry 255 is sent from WorkingPalette as it already stands.
constexpr TEffectShape kContrastShape{{1, 254}, {1, 63}, TWriteBack::EveryCall, {1, 255}, false};
constexpr TEffectShape kDuskShape{{1, 191}, {1, 191}, TWriteBack::EveryCall, {1, 255}, false};
// The whole-palette shape writes back and shows entry 0, which none of these rules computes, and
// leaves entry 255 alone. Its ending keeps ScreenEffectFrame where the last step left it.
constexpr TEffectShape kWholeShape{{1, 254}, {0, 254}, TWriteBack::EveryCall, {0, 254}, true};

// Writes the frame of entry e at factor (or level) f into WorkingPalette; Args are the three colour or
// percentage arguments.
using TEntryRule = void (*)(const uint8_t* Args, int32_t f, int32_t e);

// Targets can leave 0..255 (an added tint reaches 510, a subtraction goes below 0), so every
// result is clamped.
uint8_t ClampChannel(int64_t value) { return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255)); }

// v moved toward t by f / 255, each quotient truncated toward zero.
uint8_t Mix(int32_t v, int32_t t, int32_t f) { return ClampChannel(t * f / 255 + v - v * f / 255); }

int32_t Grey(const plat::PaletteEntry& p) { return (p.red + p.green + p.blue) / 3; }

void SetColour(int32_t e, uint8_t r, uint8_t g, uint8_t b) {
    WorkingPalette[e].red = r;
    WorkingPalette[e].green = g;
    WorkingPalette[e].blue = b;
}

// Each channel goes through Mix. For example, v 100 toward t 200 at f 128 gives 200*128/255 = 100,
// plus 100 - 100*128/255 = 50, which is 150. At f 255 the result is exactly t, and at f 0 it is v.
void MixEntry(int32_t e, const plat::PaletteEntry& from, int32_t tr, int32_t tg, int32_t tb, int32_t f) {
    SetColour(e, Mix(from.red, tr, f), Mix(from.green, tg, f), Mix(from.blue, tb, f));
}

void CopyColours(plat::PaletteEntry* to, const plat::PaletteEntry* from, TRange range) {
    for (int32_t e = range.First; e <= range.Last; ++e) {
        to[e].red = from[e].red;
        to[e].green = from[e].green;
        to[e].blue = from[e].blue;
    }
}

// The frame every effect shares.
void RunEffectFrame(const TEffectShape& shape, TEntryRule rule, const uint8_t* args, int16_t factor,
                    uint8_t step) {
    // Factors above 255 are capped, which also gives the restore's ending frame the reference colours
    // exactly instead of one below them.
    int32_t f = std::min<int32_t>(factor, 255);
    if (step == 255) f = 255;
    if (f == 0) {
        // A running flash burst is dropped.
        FlashBurstFrame = 0;
        FlashBurstKind = 0;
    }
    for (int32_t e = shape.Computed.First; e <= shape.Computed.Last; ++e) rule(args, f, e);

    // The ending is judged on the uncapped factor: 255 is an ordinary frame, while 256 or more is
    // the last.
    const bool ends = factor > 255;
    if (shape.When == TWriteBack::EveryCall || ends)
        CopyColours(MasterPalette, WorkingPalette, shape.WrittenBack);
    plat::SetEntries(DDPalette, shape.Shown.First, shape.Shown.Last - shape.Shown.First + 1,
                     &WorkingPalette[shape.Shown.First]);
    // The frame advances even on the last frame, and the ending then zeroes it unless the shape
    // keeps it. Example, a numbered effect started at frame 0: its calls run at 0, 2, ..., 254,
    // and the 129th call, at 256, ends it.
    ScreenEffectFrame = WrapAdd16(ScreenEffectFrame, step);
    if (ends) {
        ScreenEffectNo = 0;
        if (!shape.EndKeepsFrame) ScreenEffectFrame = 0;
    }
}

// ---- Entry rules ----

void TintAddRule(const uint8_t* a, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    MixEntry(e, p, p.red + a[0], p.green + a[1], p.blue + a[2], f);
}

void TintSubtractRule(const uint8_t* a, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    MixEntry(e, p, p.red - a[0], p.green - a[1], p.blue - a[2], f);
}

void FadeRule(const uint8_t* a, int32_t f, int32_t e) {
    MixEntry(e, ReferencePalette[e], a[0], a[1], a[2], f);
}

// The target's share is worked out in extended precision in this order, so it can land one below the
// exact quotient.
uint8_t MonochromeChannel(int32_t v, int32_t grey, uint8_t percent, int32_t f) {
    const long double share = static_cast<long double>(grey) * (static_cast<long double>(percent) / 100);
    const int64_t first = TruncFloat(share / 255 * f);
    // Example: grey 100, percent 90, f 128 gives 90 / 255 * 128, about 45.2, truncated to 45. With
    // v 120 the result is 45 + 120 - 60 = 105.
    return ClampChannel(first + v - v * f / 255);
}

void MonochromeRule(const uint8_t* a, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    const int32_t grey = Grey(p);
    SetColour(e, MonochromeChannel(p.red, grey, a[0], f), MonochromeChannel(p.green, grey, a[1], f),
              MonochromeChannel(p.blue, grey, a[2], f));
}

void RestoreRule(const uint8_t*, int32_t f, int32_t e) {
    const plat::PaletteEntry& t = ReferencePalette[e];
    // This is the only rule that starts from MasterPalette. Because write-back waits for the end,
    // that start stays fixed for the whole restore, so each frame's f measures from the same
    // colours instead of compounding.
    MixEntry(e, MasterPalette[e], t.red, t.green, t.blue, f);
}

void InvertRule(const uint8_t*, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    MixEntry(e, p, 255 - p.red, 255 - p.green, 255 - p.blue, f);
}

void InvertGrayRule(const uint8_t*, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    const int32_t t = 255 - Grey(p);
    MixEntry(e, p, t, t, t, f);
}

// Here f acts as a level, not a mix factor: a channel at or below it is raised to it. Level 100
// turns (80, 150, 100) into (100, 150, 100).
uint8_t Floor(uint8_t v, int32_t level) { return level >= v ? static_cast<uint8_t>(level) : v; }
uint8_t InvertBelow(uint8_t v, int32_t level) { return level >= v ? static_cast<uint8_t>(255 - level) : v; }

void RaiseFloorRule(const uint8_t*, int32_t level, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    SetColour(e, Floor(p.red, level), Floor(p.green, level), Floor(p.blue, level));
}

void InvertBelowRule(const uint8_t*, int32_t level, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    SetColour(e, InvertBelow(p.red, level), InvertBelow(p.green, level), InvertBelow(p.blue, level));
}

void FlattenDarkRule(const uint8_t*, int32_t level, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    if (level >= Grey(p)) {
        const uint8_t l = static_cast<uint8_t>(level);
        SetColour(e, l, l, l);
    } else {
        SetColour(e, p.red, p.green, p.blue);
    }
}

// (v - 128) x k + 128 with k = 1.2, 1.32, 1.1 as exact integer products, truncated toward zero.
void ContrastRule(const uint8_t*, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    // Example: red 200 targets 72*12/10 = 86, plus 128, which is 214. Red 50 targets -936/10 =
    // -93, plus 128, which is 35.
    MixEntry(e, p, (p.red - 128) * 12 / 10 + 128, (p.green - 128) * 132 / 100 + 128,
             (p.blue - 128) * 11 / 10 + 128, f);
}

void DuskRule(const uint8_t*, int32_t f, int32_t e) {
    const plat::PaletteEntry& p = ReferencePalette[e];
    const int32_t a = Grey(p);
    int32_t r = p.red;
    int32_t g = p.green;
    int32_t b = p.blue;
    // Only entries whose mean is 127 or less change. A brighter entry targets itself, and Mix(v,
    // v, f) returns v at every f.
    if (a <= 127) {
        b += (255 - a) / 8;
        // Each mean is recomputed after the step before it. Example (60, 60, 60): blue gains 195/8
        // = 24 to 84. The mean becomes 68, so green loses 187/8 = 23 to 37. The mean becomes 60,
        // so red loses 195/16 = 12 to 48.
        const int32_t a2 = (r + g + b) / 3;
        g -= (255 - a2) / 8;
        const int32_t a3 = (r + g + b) / 3;
        r -= (255 - a3) / 16;
    }
    MixEntry(e, p, r, g, b, f);
}

void RunTint(TEntryRule rule, const TEffectShape& shape, uint8_t a0, uint8_t a1, uint8_t a2, int16_t factor,
             uint8_t step) {
    const uint8_t args[3] = {a0, a1, a2};
    RunEffectFrame(shape, rule, args, factor, step);
}

void RunPlain(TEntryRule rule, const TEffectShape& shape, int16_t factor, uint8_t step) {
    RunTint(rule, shape, 0, 0, 0, factor, step);
}

}  // namespace

void TintPaletteAdd(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step) {
    RunTint(TintAddRule, kBackgroundShape, R, G, B, Factor, Step);
}
void TintPaletteSubtract(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step) {
    RunTint(TintSubtractRule, kBackgroundShape, R, G, B, Factor, Step);
}
void TintPaletteMonochrome(uint8_t RPercent, uint8_t GPercent, uint8_t BPercent, int16_t Factor,
                           uint8_t Step) {
    RunTint(MonochromeRule, kBackgroundShape, RPercent, GPercent, BPercent, Factor, Step);
}
void RestorePalette(int16_t Factor, uint8_t Step) { RunPlain(RestoreRule, kRestoreShape, Factor, Step); }
void InvertPalette(int16_t Factor, uint8_t Step) { RunPlain(InvertRule, kBackgroundShape, Factor, Step); }
void InvertPaletteGray(int16_t Factor, uint8_t Step) {
    RunPlain(InvertGrayRule, kBackgroundShape, Factor, Step);
}
void RaisePaletteFloor(int16_t Level, uint8_t Step) {
    RunPlain(RaiseFloorRule, kBackgroundShape, Level, Step);
}
void InvertPaletteBelow(int16_t Level, uint8_t Step) {
    RunPlain(InvertBelowRule, kBackgroundShape, Level, Step);
}
void FlattenDarkPalette(int16_t Level, uint8_t Step) {
    RunPlain(FlattenDarkRule, kBackgroundShape, Level, Step);
}
void ContrastPalette(int16_t Factor, uint8_t Step) { RunPlain(ContrastRule, kContrastShape, Factor, Step); }
void TintPaletteDusk(int16_t Factor, uint8_t Step) { RunPlain(DuskRule, kDuskShape, Factor, Step); }
void TintPaletteAll(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step) {
    RunTint(TintAddRule, kWholeShape, R, G, B, Factor, Step);
}
void FadePaletteTo(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step) {
    RunTint(FadeRule, kWholeShape, R, G, B, Factor, Step);
}

namespace {

// The numbered effects as the screens run them: Step 2, the tints with fixed colours.
constexpr uint8_t kNumberedStep = 2;
using TNumberedEffect = void (*)(int16_t Factor);
constexpr TNumberedEffect kNumberedEffects[] = {
    nullptr,
    [](int16_t f) { TintPaletteAdd(128, 96, 64, f, kNumberedStep); },
    [](int16_t f) { TintPaletteSubtract(0, 128, 64, f, kNumberedStep); },
    [](int16_t f) { TintPaletteMonochrome(90, 110, 120, f, kNumberedStep); },
    [](int16_t f) { RestorePalette(f, kNumberedStep); },
    [](int16_t f) { InvertPalette(f, kNumberedStep); },
    [](int16_t f) { InvertPaletteGray(f, kNumberedStep); },
    [](int16_t f) { RaisePaletteFloor(f, kNumberedStep); },
    [](int16_t f) { InvertPaletteBelow(f, kNumberedStep); },
    [](int16_t f) { FlattenDarkPalette(f, kNumberedStep); },
    [](int16_t f) { ContrastPalette(f, kNumberedStep); },
    [](int16_t f) { TintPaletteDusk(f, kNumberedStep); },
};
constexpr int32_t kNumberedEffectCount = static_cast<int32_t>(std::size(kNumberedEffects));

}  // namespace

void RunScreenEffect() {
    if (ScreenEffectNo <= 0 || ScreenEffectNo >= kNumberedEffectCount) return;
    kNumberedEffects[ScreenEffectNo](ScreenEffectFrame);
}
