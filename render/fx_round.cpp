/*
 * Runs the round-flow and screen-wide effects: READY and GO, the K.O. picture and its drain of the
 * round time, super flashes with palette tints, gauge-level flashes, labels, counter-hit banners
 * and test particles. It also holds two free-standing drawing routines. Most Update routines pass
 * their slot to RunEffectFrame with a local Draw routine, while READY, K.O. and the shockwave
 * advance their own ages and end themselves. READY turns its own slot into GO after 40 frames, and
 * K.O. sets QuitRequest once the round time has drained. The super flashes touch the palette only
 * while SuppressPaletteChange is 0, and they reattach it on each such frame.
 */
#include "render/fx_round.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/line_styles.h"
#include "render/lock_desc.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/scene.h"

namespace {

constexpr uint8_t kOpaque = 0;
constexpr uint8_t kRingColour = 203;
constexpr uint8_t kCurtainColour = 239;
constexpr int32_t kReadyFrames = 40;
// K.O. age at which the round-time drain starts.
constexpr int32_t kKoDrainFrom = 84;
// K.O. ends at this age even if the round time never drains.
constexpr int32_t kKoGiveUpAfter = 1000;

bool ValidSlot(int32_t s) { return s >= 0 && s < kEffectSlots; }
int32_t Plus(int32_t a, int32_t b) { return WrapAdd32(a, b); }
int32_t Minus(int32_t a, int32_t b) { return WrapSub32(a, b); }
int32_t Times(int32_t a, int32_t b) { return WrapMul32(a, b); }

// A rectangle of Sheet with its top-left corner at screen (X, Y), no camera involved.
void DrawScreenPicture(plat::Surface Sheet, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                       int32_t X, int32_t Y) {
    // Right and bottom come from wrapping adds of the size.
    const TRect source{Left, Top, Plus(Left, Width), Plus(Top, Height)};
    BlitSprite(BackBuffer, X, Y, Sheet, source, 0, 0, bmSprite, kOpaque, 0, 1);
}

void FillScreen(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, uint8_t Colour) {
    FillRectClipped(BackBuffer, TRect{Left, Top, Right, Bottom}, Colour);
}

// ---- READY and GO ----

void DrawReady(int32_t s) {
    const int32_t age = EffectSlots[s].Age;
    // The curtains are drawn only before the first round, and only at ages below -110.
    if (FighterRecords[0].RoundsLost == 0 && FighterRecords[1].RoundsLost == 0 && age < -110) {
        // open is 0 at age -120 and 144 at age -111, so the two fills draw apart from the centre
        // line by 16 pixels a frame.
        const int32_t open = Times(16, Plus(age, 120));
        FillScreen(0, 0, Minus(160, open), 240, kCurtainColour);
        FillScreen(Plus(160, open), 0, 320, 240, kCurtainColour);
    }
    // The radius is 320 at age -40 and 160 at age 0, shrinking 4 a frame; the six corners turn 25
    // angle units a frame.
    const int32_t radius = Minus(160, Times(4, age));
    int32_t cx[6], cy[6];
    for (int32_t j = 0; j < 6; ++j) {
        const int32_t a = Plus(Times(25, age), 170 * j);
        cx[j] = Plus(160, TrigStep(EffectSin(a), radius, 512));
        cy[j] = Plus(120, TrigStep(EffectCos(a), radius, 512));
    }
    for (int32_t j = 0; j < 6; ++j) {
        // Corner 5 joins back to corner 0, which closes the hexagon.
        const int32_t k = (j + 1) % 6;
        DrawLine(BackBuffer, cx[j], cy[j], cx[k], cy[k], kRingColour);
    }
    // The READY picture appears from age 0, moving one 48-pixel row down the sheet every two
    // frames.
    if (age >= 0) DrawScreenPicture(ReadySheet, 0, Times(48, age / 2), 320, 48, 0, 96);
}

void DrawGo(int32_t s) {
    const int32_t age = EffectSlots[s].Age;
    // Three radii a pixel apart make a ring three pixels thick that widens 7 a frame.
    for (int32_t r = 32; r >= 30; --r) DrawCircle(BackBuffer, 160, 120, Plus(Times(7, age), r), kRingColour);
    // An 80 x 240 picture in the middle of the screen, four per sheet row, with a new one each
    // frame.
    if (age >= 0) DrawScreenPicture(GoSheet, Times(80, age % 4), Times(240, age / 4), 80, 240, 120, 0);
}

// ---- K.O. ----

// Picture frame by age 0..52: three frames for each but the held fifth.
int32_t KoFrame(int32_t age) {
    // Ages 0 to 11 give frames 0 to 3, ages 12 to 31 hold frame 4 and ages 32 to 52 give frames 5
    // to 11; for example, age 40 gives 5 + 8 / 3 = 7.
    if (age < 12) return age / 3;
    if (age < 32) return 4;
    return 5 + (age - 32) / 3;
}

void DrawKoPicture(int32_t age) {
    // After age 16 the two copies spread one pixel diagonally for every two frames, so they are 10
    // pixels apart at age 36.
    const int32_t d = age > 16 ? (age - 16) / 2 : 0;
    const int32_t top = 944 + 56 * KoFrame(age);
    const TRect source{0, top, 320, top + 56};
    // Two lit silhouette copies on opposite diagonals lie behind the opaque picture, which is
    // drawn last at (0, 92).
    BlitSprite(BackBuffer, -d, 92 - d, SystemSheet, source, 0, 0, bmSilhouette, bfLight, 221, 1);
    BlitSprite(BackBuffer, d, 92 + d, SystemSheet, source, 0, 0, bmSilhouette, bfLight, 221, 1);
    BlitSprite(BackBuffer, 0, 92, SystemSheet, source, 0, 0, bmSprite, kOpaque, 0, 1);
}

int32_t TruncTimes(double t, int32_t factor) {
    // Clamped to half the int32 range before narrowing, so the cast stays in range.
    return static_cast<int32_t>(std::clamp<int64_t>(TruncFloat(t * factor), INT32_MIN / 2, INT32_MAX / 2));
}

void DrawKoDrain() {
    // t is the share of the round time left: 1 when the drain starts, falling towards 0. The
    // divisor is kept at 1 or more.
    const double t = static_cast<double>(RoundTime) / static_cast<double>(std::max(RoundTimeAtKo, 1));
    const int32_t h = TruncTimes(t, 240);
    const int32_t w = TruncTimes(t, 320);
    // n rises from 0 to 7 as t falls, thinning the bars; at t 0.5, h is 120, w is 160, n is 4 and
    // the colour is 247.
    const int32_t n = 7 - TruncTimes(t, 7);
    const uint8_t c = static_cast<uint8_t>(std::clamp(TruncTimes(t, 14) + 240, 0, 254));
    // The left strip grows down from the top and the right strip up from the bottom; the bottom
    // bar grows from the left and the top bar from the right.
    FillScreen(Plus(n, 16), 0, Minus(32, n), h, c);
    FillScreen(Plus(n, 288), Minus(240, h), Minus(304, n), 240, c);
    FillScreen(0, Plus(n, 216), w, Minus(232, n), c);
    FillScreen(Minus(320, w), Plus(n, 8), 320, Minus(24, n), c);
}

// ---- Super flashes ----

struct TCell {
    int32_t C, R;
};
// Cell for ages 0 to 15 of a super flash, as column and row in the 64 x 32 grid that starts at
// sheet row 528.
constexpr TCell kFlashCells[16] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},
                                   {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2}};

void ReattachPalette() { plat::AttachPalette(PrimarySurface, DDPalette); }

// Negative ages can give a negative remainder, which DrawParticle moves into 0..15; age -3 with i
// 0 gives -1 and so frame 15.
int32_t ParticleFrame(int32_t age, int32_t i) { return Plus(age, 8 * i) / 2 % 16; }

void DrawParticle(int32_t age, int32_t i, int32_t x, int32_t y) {
    const int32_t k = ParticleFrame(age, i);
    DrawEffectPictureCentred(16 * (k < 0 ? k + 16 : k), 40, 16, 16, x, y, 0, bfAdd);
}

// Round(Trig x Numerator / Denominator / Divisor) in floating point, ties to even.
int32_t RoundedStep(int32_t trig, int32_t numerator, int32_t denominator, int32_t divisor) {
    // The numerator is divided by the denominator first, so passing 2, as SuperFlash1 does for odd
    // particles, halves their travel.
    const double v = static_cast<double>(trig) * (static_cast<double>(numerator) / denominator) / divisor;
    return static_cast<int32_t>(RoundFloat(v));
}

void DrawFlashRingsAndPicture(int32_t s, bool picture) {
    const TEffectSlot& e = EffectSlots[s];
    // Radii of 6 x Age + 24 and 6 x Age + 23 make a ring two pixels thick.
    DrawEffectCircle(e.X, e.Y, Plus(Times(6, e.Age), 24), kRingColour);
    DrawEffectCircle(e.X, e.Y, Plus(Times(6, e.Age), 23), kRingColour);
    // The picture table covers ages 0 to 15 only.
    if (!picture || e.Age < 0 || e.Age > 15) return;
    const TCell cell = kFlashCells[e.Age];
    DrawEffectHalves(64 * cell.C, 528 + 32 * cell.R, 64, 32, e.X, e.Y, SlotMirror(s), bfAdd);
}

void DrawSuperFlash1(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    for (int32_t i = 0; i < 12; ++i) {
        const int32_t a = Plus(Times(11, e.Age), 85 * i);
        const int32_t d = i % 2 + 1;
        DrawParticle(e.Age, i, Plus(e.X, RoundedStep(EffectSin(a), e.Age, d, 240)),
                     Plus(e.Y, RoundedStep(EffectCos(a), e.Age, d, 240)));
    }
    DrawFlashRingsAndPicture(s, true);
}

void DrawSuperFlash2(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    for (int32_t i = 0; i < 16; ++i) {
        const int32_t a = Minus(64 * i, Times(16, e.Age));
        const int32_t r = Plus(e.Age, i % 3 + 1);
        const int32_t p = TrigRound(EffectSin(a), r, 240);
        const int32_t q = TrigRound(EffectCos(a), r, 240);
        // Each angle gives two particles: one at divisor 240 leaning right by q/2, and a nearer
        // one at divisor 320 leaning left.
        DrawParticle(e.Age, i, Plus(Plus(e.X, p), q / 2), Plus(e.Y, q));
        const int32_t p2 = TrigRound(EffectSin(a), r, 320);
        const int32_t q2 = TrigRound(EffectCos(a), r, 320);
        DrawParticle(e.Age, i, Minus(Plus(e.X, p2), q2 / 2), Plus(e.Y, q2));
    }
    // The picture stops after age 15 while the rings go on.
    DrawFlashRingsAndPicture(s, e.Age < 16);
}

// ---- Gauge level ----

uint8_t GaugeMirror(int32_t s) { return SlotMirror(s); }

void DrawGaugeLevel(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    // A new 64 x 64 picture every four frames, five per row from sheet row 2088, drawn with the
    // point 48 pixels below its top edge.
    const int32_t k = e.Age / 4;
    DrawEffectPicture(SystemSheet, 64 * (k % 5), Plus(2088, Times(64, k / 5)), 64, 64, Minus(e.X, 32),
                      Minus(e.Y, 48), GaugeMirror(s), bfAdd);
}

void DrawGaugeLevelPart(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    // Three frames per picture, held at the twelfth picture.
    const int32_t k = std::min(e.Age / 3, 11);
    DrawEffectPicture(CharaThumbSheet, 80 * (k % 4), Plus(360, Times(120, k / 4)), 80, 80, Minus(e.X, 40),
                      Minus(e.Y, 40), GaugeMirror(s), bfAdd);
}

// ---- Labels and counter hits ----

struct TPicture {
    int32_t Left, Top, Width, Height;
};
constexpr TPicture kLabels[7] = {{176, 1800, 40, 16}, {176, 1816, 48, 8},  {176, 1824, 48, 8},
                                 {176, 1832, 40, 8},  {224, 1800, 32, 16}, {224, 1816, 32, 8},
                                 {224, 1824, 40, 16}};

// Centred on its point, rising a pixel every four frames. Labels that meet simply overlap: the pass runs
// the slots in order, so a later slot's plate lies over an earlier one's.
void DrawLabel(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    // Variants outside 0..6 draw nothing.
    if (e.Variant < 0 || e.Variant > 6) return;
    const TPicture& p = kLabels[e.Variant];
    // The camera position, divided by 100, is subtracted from the point.
    const int32_t x = Minus(Minus(e.X, p.Width / 2), CameraX / 100);
    const int32_t y = Minus(Minus(Minus(e.Y, p.Height / 2), e.Age / 4), CameraY / 100);
    DrawScreenPicture(SystemSheet, p.Left, p.Top, p.Width, p.Height, x, y);
}

void DrawCounterHit(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    // Two 160-pixel pictures per row that alternate each frame, plus a ring growing 5 a frame from
    // radius 32.
    DrawEffectPicture(CounterSheet, 160 * (e.Age % 2), Times(160, e.Age / 2), 160, 160, Minus(e.X, 80),
                      Minus(e.Y, 80), SlotMirror(s), bfAdd);
    DrawEffectCircle(e.X, e.Y, Plus(Times(5, e.Age), 32), kRingColour);
}

struct TBannerCell {
    int32_t Left, Top;
};
constexpr TBannerCell kUnroll[6] = {{144, 1704}, {72, 1704}, {0, 1704}, {144, 1672}, {72, 1672}, {0, 1672}};
constexpr TBannerCell kRollUp[5] = {{72, 1672}, {144, 1672}, {0, 1704}, {72, 1704}, {144, 1704}};

// The banner picture by Age div 2 (0..33): unrolls, flickers, holds and rolls up again.
TBannerCell BannerCell(int32_t step) {
    // Negative steps show the first unroll picture.
    if (step < 6) return kUnroll[std::max(step, 0)];
    // Steps 6 to 13 flicker between the last two unroll pictures and steps 14 to 28 hold the last
    // one; from step 29 the banner rolls up and stays on the final cell.
    if (step < 14) return step % 2 == 0 ? TBannerCell{72, 1672} : TBannerCell{0, 1672};
    if (step < 29) return {0, 1672};
    return kRollUp[std::min(step - 29, 4)];
}

void DrawBanner(int32_t s, int32_t rowShift) {
    const TEffectSlot& e = EffectSlots[s];
    // Variant 0 slides in from the right and stops at x 12; any other variant slides in from the
    // left and stops at x 236.
    const int32_t g = e.Variant == 0 ? 1 : -1;
    // o falls 32 a frame from 240 and reaches 0 at age 8; for example, Variant 0 at age 3 gives x
    // = 12 + 144 = 156.
    const int32_t o = std::max(Minus(240, Times(32, e.Age)), 0) * g;
    const TBannerCell cell = BannerCell(e.Age / 2);
    DrawScreenPicture(SystemSheet, cell.Left, cell.Top + rowShift, 72, 16, Plus(160 - 112 * g - 36, o), 112);
}

void DrawCounterBanner(int32_t s) { DrawBanner(s, 0); }
// The strong banner reads its pictures 16 rows lower on the sheet.
void DrawCounterBannerStrong(int32_t s) { DrawBanner(s, 16); }

// ---- Effect test kinds ----

struct TParticle {
    // A and B are the picture's x and y travel per frame; the sign of B sends it up or down.
    int32_t Left, Top, A, B;
};
constexpr TParticle kParticles[6] = {{256, 696, 2, -6}, {272, 696, 4, -3}, {288, 696, 6, -2},
                                     {256, 712, 2, 6},  {272, 712, 4, 3},  {288, 712, 6, 2}};

void DrawParticles(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    // Side 1 flips both the direction of x travel and the pictures.
    const int32_t g = e.Side == 1 ? -1 : 1;
    const uint8_t mirror = e.Side == 1 ? 1 : 0;
    for (const TParticle& p : kParticles) {
        DrawEffectPicture(SystemSheet, p.Left, p.Top, 16, 16,
                          Plus(Minus(e.X, 16), Times(Times(p.A, e.Age), g)),
                          Plus(Minus(e.Y, 16), Times(p.B, e.Age)), mirror, bfAdd);
    }
}

}  // namespace

void UpdateFxReady(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    TEffectSlot& e = EffectSlots[Slot];
    // READY runs its own frame instead of RunEffectFrame: the sound at age 0, pixels only on drawn
    // frames, then the age step.
    if (e.Age == 0) PlayEffectSound(fxReady, Slot);
    if (DrawThisFrame == 1) DrawReady(Slot);
    e.Age = Plus(e.Age, 1);
    // At age 40 the slot is reused as GO from age 0, so GO needs no slot of its own.
    if (e.Age == kReadyFrames) {
        e.Age = 0;
        e.Kind = fxGo;
    }
}

void UpdateFxGo(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    // The round-intro lock is cleared on GO's first frame, before that frame runs.
    if (EffectSlots[Slot].Age == 0) RoundIntroLock = 0;
    RunEffectFrame(Slot, fxGo, DrawGo);
}

void UpdateFxKo(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    TEffectSlot& e = EffectSlots[Slot];
    if (e.Age == 0) PlayEffectSound(fxKo, Slot);
    if (DrawThisFrame == 1 && e.Age >= 0 && e.Age <= 52) DrawKoPicture(e.Age);
    if (e.Age == 0) {
        // On the first frame a sixteenth of each fighter's power gauge is added to the round time,
        // and that total, at least 1, is kept as the drain's starting point.
        RoundTime =
            Plus(Plus(RoundTime, FighterRecords[0].PowerGauge / 16), FighterRecords[1].PowerGauge / 16);
        RoundTimeAtKo = std::max(RoundTime, 1);
    }
    if (e.Age >= kKoDrainFrom) {
        if (DrawThisFrame == 1) DrawKoDrain();
        // Drains 61 a frame; for example, 610 left at the K.O. lasts ten drain frames, the last
        // one at age 93.
        RoundTime = Minus(RoundTime, 61);
    }
    // The check comes after the drain, so the frame that empties the round time is also the last
    // one; the age still advances afterwards.
    if ((e.Age >= kKoDrainFrom && RoundTime < 1) || e.Age > kKoGiveUpAfter) {
        e.State = -1;
        QuitRequest = 1;
    }
    e.Age = Plus(e.Age, 1);
}

void UpdateFxGaugeLevel(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    if (Settings.Translucency == 1) UpdateFxGaugeLevelPart(Slot);
    RunEffectFrame(Slot, fxGaugeLevel, DrawGaugeLevel);
}

void UpdateFxGaugeLevelPart(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    if (EffectSlots[Slot].Age == 0) PlayEffectSound(fxGaugeLevel, Slot);
    if (DrawThisFrame == 1) DrawGaugeLevelPart(Slot);
}

void UpdateFxSuperFlash1(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    const int32_t age = EffectSlots[Slot].Age;
    if (SuppressPaletteChange == 0) {
        // The tint is set at age 0 and the zero tint at age 15; in between the palette is only
        // reattached.
        if (age == 0) TintPaletteSubtract(64, 64, 24, 255, 0);
        if (age == 15) TintPaletteSubtract(0, 0, 0, 0, 0);
        ReattachPalette();
    }
    RunEffectFrame(Slot, fxSuperFlash1, DrawSuperFlash1);
}

void UpdateFxSuperFlash2(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    const int32_t age = EffectSlots[Slot].Age;
    if (SuppressPaletteChange == 0) {
        if (age >= 0 && age <= 8) {
            // Ages 0 to 8 step the tint by 4 a frame, from (160, 128, 80) at strength 128 to (192,
            // 160, 80) at strength 160.
            const int32_t step = 4 * age;
            TintPaletteSubtract(static_cast<uint8_t>(160 + step), static_cast<uint8_t>(128 + step), 80,
                                static_cast<int16_t>(128 + step), 0);
        }
        // The zero tint is applied at age 23.
        if (age == 23) TintPaletteSubtract(0, 0, 0, 0, 0);
        ReattachPalette();
    }
    RunEffectFrame(Slot, fxSuperFlash2, DrawSuperFlash2);
}

void UpdateFxLabel(int32_t Slot) { RunEffectFrame(Slot, fxLabel, DrawLabel); }
void UpdateFxCounterHit(int32_t Slot) { RunEffectFrame(Slot, fxCounterHit, DrawCounterHit); }
void UpdateFxCounterBanner(int32_t Slot) { RunEffectFrame(Slot, fxCounterBanner, DrawCounterBanner); }
void UpdateFxCounterBannerStrong(int32_t Slot) {
    RunEffectFrame(Slot, fxCounterBannerStrong, DrawCounterBannerStrong);
}
void UpdateFxParticles(int32_t Slot) { RunEffectFrame(Slot, fxParticles, DrawParticles); }

void UpdateFxShockwave(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    TEffectSlot& e = EffectSlots[Slot];
    if (DrawThisFrame == 1)
        TunnelBlit(BackBuffer, Akebono2Sheet, TRect{0, 0, 319, 239}, e.Age % 256, 0, 0, 0);
    e.Age = Plus(e.Age, 1);
    // The shockwave ends only when both fighters' ShockwaveHold are 0, never by age.
    if (FighterRecords[0].ShockwaveHold == 0 && FighterRecords[1].ShockwaveHold == 0) e.State = -1;
}

void DrawDotRing(int32_t X, int32_t Y, int32_t Phase) {
    // Plotting needs the back buffer locked; if the lock fails nothing is drawn and nothing needs
    // unlocking.
    if (!LockIntoDesc(BackBuffer)) return;
    const int32_t reach = Plus(Times(3, Phase), 100);
    for (int32_t i = 0; i < 12; ++i) {
        // x and y take their angles at different rates, 12 (reversed) and 16 per step of u, so the
        // dots' path is not a circle.
        const int32_t u = Plus(Times(16, Phase), i);
        const int32_t x = Minus(X, TrigStep(EffectSin(Minus(1024, Times(12, u))), reach, 6400));
        const int32_t y = Minus(Y, TrigStep(EffectCos(Times(16, u)), reach, 6400));
        // Each dot is colour 203 with a plus of colour 204 around it.
        PlotPixel(BackBuffer, x, y, 203);
        PlotPixel(BackBuffer, Minus(x, 1), y, 204);
        PlotPixel(BackBuffer, Plus(x, 1), y, 204);
        PlotPixel(BackBuffer, x, Minus(y, 1), 204);
        PlotPixel(BackBuffer, x, Plus(y, 1), 204);
    }
    UnlockDesc();
}

void DrawLineBurst(int32_t X, int32_t Y, int32_t Phase) {
    int32_t px[12], py[12];
    for (int32_t j = 0; j < 12; ++j) {
        // Twelve points, with u advancing 2 per point and 24 per phase.
        const int32_t u = Plus(Times(24, Phase), 2 * j);
        px[j] = Minus(X, TrigStep(EffectSin(Times(12, u)), 320, 6400));
        py[j] = Minus(Y, TrigStep(EffectCos(Times(16, u)), 320, 4800));
    }
    // Eleven segments join the points in order without closing back to the first.
    for (int32_t j = 0; j < 11; ++j)
        DrawPlusLine(BackBuffer, px[j], py[j], px[j + 1], py[j + 1], 204, 206, bfAdd);
}
