#include "render/flash_bursts.h"

#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"

namespace {

struct TBurst {
    int32_t Sound;  // bank-0 slot played on frame 0
    uint8_t Red, Green, Blue;
    int32_t DarkeningPerFrame;  // darkening factor = this x Frame + 32
    int32_t Particles;
    int32_t AngleStep;
    int32_t Divisor;
    int32_t LastFrame;
    bool Sparks;
};

constexpr TBurst kBurst12{seFlashEx, 48, 32, 40, 8, 12, 85, 240, 29, false};
constexpr TBurst kBurst18{seFlashSp, 80, 40, 32, 6, 18, 57, 320, 44, false};
constexpr TBurst kBurst24{seFlashFi, 96, 64, 24, 4, 24, 43, 256, 59, true};

constexpr int32_t kCentreX = 160;
constexpr int32_t kCentreY = 120;

void DrawAdditive(int32_t x, int32_t y, const TRect& picture) {
    BlitSprite(BackBuffer, x, y, SystemSheet, picture, 0, 0, bmSprite, bfAdd, 0, 1);
}

// Round(trig x scale / divisor), ties to even; only the low 32 bits are kept.
int32_t Offset(int16_t trig, long double scale, int32_t divisor) {
    return static_cast<int32_t>(RoundFloat(static_cast<long double>(trig) * scale / divisor));
}

// A spark: it closes in on the centre until frame 30 and flies out on the far side after it.
void DrawSpark(int32_t frame, int32_t i) {
    const int16_t beta = WrapAdd16(WrapMul32(43, i), WrapMul32(6, WrapSub32(60, frame)));
    const long double reach = 3 * static_cast<long double>(WrapSub32(30, frame));
    const int32_t p = Offset(FixedSin(beta), reach, 256);
    const int32_t q = Offset(FixedCos(beta), reach, 256);
    const int32_t m = frame / 4 % 8;
    const int32_t left = 256 + 8 * m;
    DrawAdditive(WrapAdd32(kCentreX - 4, p), WrapAdd32(kCentreY - 4, q), TRect{left, 112, left + 8, 120});
}

void DrawParticle(const TBurst& burst, int32_t frame, int32_t i) {
    const int16_t alpha = WrapAdd16(WrapMul32(burst.AngleStep, i), WrapMul32(11, frame));
    // Even particles travel twice as far as odd ones.
    const long double travel = static_cast<long double>(frame) / (i % 2 + 1);
    const int32_t p = Offset(FixedSin(alpha), travel, burst.Divisor);
    const int32_t q = Offset(FixedCos(alpha), travel, burst.Divisor);
    const int32_t k = WrapAdd32(frame, 8 * i) / 2 % 16;
    DrawAdditive(WrapAdd32(kCentreX - 8, p), WrapAdd32(kCentreY - 8, q), TRect{16 * k, 40, 16 * k + 16, 56});
}

void RunBurst(const TBurst& burst, int32_t frame) {
    if (frame == 0) {
        PlaySoundSlot(0, burst.Sound, 0);
        ScreenEffectNo = 0;
        ScreenEffectFrame = 0;
        RestorePalette(0, 255);  // the reference background colours at once
    }
    const int16_t darkening = WrapAdd16(WrapMul32(burst.DarkeningPerFrame, frame), 32);
    TintPaletteSubtract(burst.Red, burst.Green, burst.Blue, darkening, 0);

    if (DrawThisFrame) {
        for (int32_t i = 0; i < burst.Particles; ++i) {
            DrawParticle(burst, frame, i);
            if (burst.Sparks) DrawSpark(frame, i);
        }
    }

    // A frame past the last (only when called directly) ends the burst as well.
    if (frame >= burst.LastFrame) {
        RestorePalette(static_cast<int16_t>(frame), 255);
        FlashBurstFrame = 0;
        FlashBurstKind = 0;
    } else {
        FlashBurstFrame = WrapAdd32(FlashBurstFrame, 1);
    }
}

using TBurstRoutine = void (*)(int32_t Frame);
constexpr TBurstRoutine kBurstRoutines[] = {nullptr, DrawFlashBurst12, DrawFlashBurst18, DrawFlashBurst24};

}  // namespace

void DrawFlashBurst12(int32_t Frame) { RunBurst(kBurst12, Frame); }
void DrawFlashBurst18(int32_t Frame) { RunBurst(kBurst18, Frame); }
void DrawFlashBurst24(int32_t Frame) { RunBurst(kBurst24, Frame); }

void RunFlashBurst() {
    if (FlashBurstKind < fbBurst12 || FlashBurstKind > fbBurst24) return;
    kBurstRoutines[FlashBurstKind](FlashBurstFrame);
}
