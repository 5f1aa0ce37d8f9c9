/*
 * Holds the table of effect kinds and the shared machinery that runs them. RunEffectPass walks the
 * slots and calls each in-use slot's kind routine. A routine calls RunEffectFrame, which plays the
 * kind's sound at the slot's first age, draws on drawn frames and frees the slot at the kind's
 * last age. The pan functions place each sound by the slot's x relative to the camera. The drawing
 * helpers turn world pixels into back-buffer positions by taking off CameraPixelX/Y and blit from
 * SystemSheet or a given sheet.
 */
#include "render/effect_slots.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/fx_hits.h"
#include "render/fx_round.h"
#include "render/present.h"
#include "render/primitives.h"

namespace {

// Pans span -10000..10000. The screen pan reaches the limit 160 pixels from the centre.
constexpr int32_t kPanLimit = 10000;
constexpr int32_t kScreenCentre = 160;
constexpr int32_t kCoarseStep = 320;

bool ValidSlot(int32_t s) { return s >= 0 && s < kEffectSlots; }

// Gives the same sound in odd and even slots, no variant, and the same last age with or without
// translucency.
constexpr TEffectKindInfo Kind(int32_t sound, TEffectPan pan, int32_t lastAge, TEffectRoutine routine) {
    return TEffectKindInfo{sound, sound, 0, pan, lastAge, lastAge, routine};
}
constexpr TEffectKindInfo Silent(int32_t lastAge, TEffectRoutine routine) {
    return Kind(kNoEffectSound, panNone, lastAge, routine);
}

}  // namespace

// Indexed by kind number, so entries follow the kind values. Example: fxGuard lasts to age 15, or
// to 12 with translucency, and adds the slot's Variant to its sound. fxParticles plays seCharge in
// odd slots instead of seHit04.
const TEffectKindInfo EffectKinds[kEffectKindEntries] = {
    Silent(kOwnEnd, nullptr),
    /* fxHitLight */ Kind(seHit00, panScreen, 15, UpdateFxHitLight),
    /* fxGuard */ TEffectKindInfo{seGuard00, seGuard00, 1, panScreen, 15, 12, UpdateFxGuard},
    /* fxClash */ Kind(seDiss, panCoarse, 23, UpdateFxClash),
    /* fxImpact */ Kind(seHit04, panScreen, 23, UpdateFxImpact),
    /* fxHitMedium */ Kind(seHit01, panScreen, 15, UpdateFxHitMedium),
    /* fxLandingDust */ Kind(seLanding, panScreen, 48, UpdateFxLandingDust),
    /* fxGaugeLevel */ Kind(seCharge, panScreen, 39, UpdateFxGaugeLevel),
    /* fxHitHeavy */ Kind(seHit02, panScreen, 15, UpdateFxHitHeavy),
    /* fxSuperFlash1 */ Kind(seFlashSp, panScreen, 15, UpdateFxSuperFlash1),
    /* fxGo */ Kind(seGo, panCentred, 22, UpdateFxGo),
    /* fxKo */ Kind(seKO, panCentred, kOwnEnd, UpdateFxKo),
    /* fxThrow */ Kind(seGrap, panScreen, 15, UpdateFxThrow),
    /* fxParticles */ TEffectKindInfo{seHit04, seCharge, 0, panScreen, 16, 16, UpdateFxParticles},
    /* fxHitSevere */ Kind(seHit04, panScreen, 17, UpdateFxHitSevere),
    /* fxGuardBreak */ Kind(seShieldBreak, panCoarse, 31, UpdateFxGuardBreak),
    /* fxReady */ Kind(seReady, panCentred, kOwnEnd, UpdateFxReady),
    /* fxDust */ Silent(48, UpdateFxDust),
    /* fxSuperFlash2 */ Kind(seFlashSp, panScreen, 24, UpdateFxSuperFlash2),
    /* fxLabel */ Silent(90, UpdateFxLabel),
    /* fxPushGuard */ Kind(seAdvGuard, panCoarse, 15, UpdateFxPushGuard),
    /* fxCounterHit */ Kind(seCounterHit, panScreen, 15, UpdateFxCounterHit),
    /* fxShockwave */ Silent(kOwnEnd, UpdateFxShockwave),
    /* fxCounterBanner */ Silent(66, UpdateFxCounterBanner),
    /* fxCounterBannerStrong */ Silent(66, UpdateFxCounterBannerStrong),
    /* fxTrade */ Kind(seBuzz, panCoarse, 7, UpdateFxTrade),
};

const TEffectKindInfo* EffectKindInfo(int32_t Kind) {
    // An out-of-range kind gives nullptr, so a bad Kind in a slot is skipped instead of being read
    // past the table.
    if (Kind < fxFirstKind || Kind > fxLastKind) return nullptr;
    return &EffectKinds[Kind];
}

int32_t EffectLastAge(int32_t Kind) {
    const TEffectKindInfo* info = EffectKindInfo(Kind);
    if (info == nullptr) return kOwnEnd;
    // Only a Translucency of exactly 1 picks the translucent age; any other value uses LastAge.
    return Settings.Translucency == 1 ? info->TranslucentLastAge : info->LastAge;
}

int32_t EffectSound(int32_t Kind, int32_t Slot) {
    const TEffectKindInfo* info = EffectKindInfo(Kind);
    if (info == nullptr || info->Sound == kNoEffectSound || !ValidSlot(Slot)) return kNoEffectSound;
    // Odd slots take OddSlotSound; only fxParticles differs here.
    const int32_t sound = Slot % 2 != 0 ? info->OddSlotSound : info->Sound;
    if (info->SoundAddsVariant == 0) return sound;
    // Any Variant: a slot past the bank simply plays nothing.
    const int64_t withVariant = static_cast<int64_t>(sound) + EffectSlots[Slot].Variant;
    return withVariant < 0 || withVariant >= kSoundSlots ? kNoEffectSound : static_cast<int32_t>(withVariant);
}

void RunEffectPass(int32_t Layer) {
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        const TEffectSlot& e = EffectSlots[s];
        // State 0 marks a slot in use; RunEffectFrame sets -1 when it frees one. Slots run in
        // index order, so a higher slot's pixels land over a lower one's.
        if (e.State != 0 || e.Behind != Layer) continue;
        const TEffectKindInfo* info = EffectKindInfo(e.Kind);
        if (info != nullptr && info->Routine != nullptr) info->Routine(s);
    }
}

// Example: with CameraX 0, X 240 gives offset 80 and pan 80 / 160 x 10000 = 5000. X 400 gives
// 15000, which is clamped to 10000.
int32_t EffectScreenPan(int32_t X) {
    // Wide integers first: a position far off the stage only pins the pan to a side.
    const int64_t offset = static_cast<int64_t>(X) - CameraX / 100 - kScreenCentre;
    // The floating-point division keeps fractions: an offset of 1 gives 62.5 before TruncFloat.
    const int64_t pan = TruncFloat(static_cast<long double>(offset) / kScreenCentre * kPanLimit);
    return static_cast<int32_t>(std::clamp<int64_t>(pan, -kPanLimit, kPanLimit));
}

int32_t EffectCoarsePan(int32_t X) {
    // The integer division happens before scaling, so any offset from -319 to 319 gives 0,
    // 320..639 gives 10000, and larger offsets are clamped. Example: X 500 with CameraX 0 gives
    // offset 340, 340 / 320 = 1, pan 10000.
    const int64_t offset = static_cast<int64_t>(X) - kScreenCentre - CameraX / 100;
    return static_cast<int32_t>(std::clamp<int64_t>(offset / kCoarseStep * kPanLimit, -kPanLimit, kPanLimit));
}

int32_t EffectPan(TEffectPan Rule, int32_t X) {
    switch (Rule) {
        case panScreen: return EffectScreenPan(X);
        case panCoarse: return EffectCoarsePan(X);
        // panNone and panCentred both give 0.
        default: return 0;
    }
}

void PlayEffectSound(int32_t Kind, int32_t Slot) {
    const int32_t sound = EffectSound(Kind, Slot);
    if (sound == kNoEffectSound) return;
    // Indexing EffectKinds directly is in range here, because EffectSound only returns a sound
    // after EffectKindInfo accepted Kind.
    PlaySoundSlot(0, sound, EffectPan(EffectKinds[Kind].Pan, EffectSlots[Slot].X));
}

void RunEffectFrame(int32_t Slot, int32_t Kind, TEffectDraw Draw) {
    RunEffectFrame(Slot, Kind, EffectLastAge(Kind), Draw);
}

void RunEffectFrame(int32_t Slot, int32_t Kind, int32_t LastAge, TEffectDraw Draw) {
    if (!ValidSlot(Slot)) return;
    TEffectSlot& e = EffectSlots[Slot];
    // The sound plays at Age 0 even on frames that are not drawn, so skipped frames never lose a
    // sound.
    if (e.Age == 0) PlayEffectSound(Kind, Slot);
    if (DrawThisFrame == 1) Draw(Slot);
    // The slot is freed when Age equals LastAge, after that frame has drawn, so a kind runs for
    // ages 0..LastAge. Example: fxHitLight with 15 runs 16 frames. An Age counting up from 0 never
    // meets kOwnEnd (-1), so such kinds free themselves.
    if (e.Age == LastAge) e.State = -1;
    // Age still advances on the frame that frees the slot.
    e.Age = WrapAdd32(e.Age, 1);
}

// ---- Drawing helpers ----

int32_t EffectSin(int32_t Angle) { return FixedSin(static_cast<int16_t>(Angle)); }
int32_t EffectCos(int32_t Angle) { return FixedCos(static_cast<int16_t>(Angle)); }

// Example: Trig 512, Factor 3 and Divisor 1024 give 1536 / 1024 = 1.
int32_t TrigStep(int32_t Trig, int64_t Factor, int32_t Divisor) {
    return static_cast<int32_t>(Trig * Factor / Divisor);
}

int32_t TrigRound(int32_t Trig, int64_t Factor, int32_t Divisor) {
    return static_cast<int32_t>(
        RoundFloat(static_cast<long double>(Trig) * static_cast<long double>(Factor) / Divisor));
}

void DrawEffectPicture(plat::Surface Sheet, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                       int32_t X, int32_t Y, uint8_t MirrorX, uint8_t BlendFlags) {
    const TRect source{Left, Top, WrapAdd32(Left, Width), WrapAdd32(Top, Height)};
    BlitSprite(BackBuffer, WrapSub32(X, CameraPixelX), WrapSub32(Y, CameraPixelY), Sheet, source, MirrorX, 0,
               bmSprite, BlendFlags, 0, 1);
}

void DrawEffectPictureCentred(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t X, int32_t Y,
                              uint8_t MirrorX, uint8_t BlendFlags) {
    // Centring subtracts half the size, rounded toward zero: a 15-wide picture starts 7 pixels
    // left of X.
    DrawEffectPicture(SystemSheet, Left, Top, Width, Height, WrapSub32(X, Width / 2),
                      WrapSub32(Y, Height / 2), MirrorX, BlendFlags);
}

void DrawEffectHalves(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t X, int32_t Y,
                      uint8_t Mirror, uint8_t BlendFlags) {
    const TRect source{Left, Top, WrapAdd32(Left, Width), WrapAdd32(Top, Height)};
    // Both halves share x. The upper copy's top is at y - Height, so it ends on the anchor row,
    // and the lower copy starts on that row.
    const int32_t x = WrapSub32(WrapSub32(X, Width / 2), CameraPixelX);
    const int32_t y = WrapSub32(Y, CameraPixelY);
    BlitSprite(BackBuffer, x, WrapSub32(y, Height), SystemSheet, source, Mirror, 0, bmSprite, BlendFlags, 0,
               1);
    BlitSprite(BackBuffer, x, y, SystemSheet, source, static_cast<uint8_t>(1 - Mirror), 1, bmSprite,
               BlendFlags, 0, 1);
}

void DrawEffectDot(int32_t Age, int32_t X, int32_t Y) {
    // Age / 2 % 8 picks one of eight pixels at SystemSheet x 256..263, row 96, changing every two
    // ages. Example: Age 5 gives x 258.
    DrawEffectPicture(SystemSheet, 256 + Age / 2 % 8, 96, 1, 1, X, Y, 0, bfAdd);
}

void DrawSparkPicture(int32_t K, int32_t X, int32_t Y) {
    // An even K picks column 288 and an odd K column 304; each pair of frames moves 16 rows down
    // from 432. Example: K 5 gives (304, 464).
    DrawEffectPictureCentred(288 + 16 * (K % 2), WrapAdd32(432, WrapMul32(16, K / 2)), 16, 16, X, Y, 0,
                             bfAdd);
}

void DrawEffectLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Colour) {
    DrawLine(BackBuffer, WrapSub32(X1, CameraPixelX), WrapSub32(Y1, CameraPixelY),
             WrapSub32(X2, CameraPixelX), WrapSub32(Y2, CameraPixelY), Colour);
}

void DrawEffectCircle(int32_t X, int32_t Y, int32_t Radius, uint8_t Colour) {
    DrawCircle(BackBuffer, WrapSub32(X, CameraPixelX), WrapSub32(Y, CameraPixelY), Radius, Colour);
}
