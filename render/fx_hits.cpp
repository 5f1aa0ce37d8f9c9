/*
 * Draws the short-lived effects left by hits, throws, guards, clashes, trades and dust, each from
 * its slot in EffectSlots. Every public Update routine checks the slot index and hands
 * RunEffectFrame the effect kind and one of the local Draw routines. Those routines read the
 * slot's Age, X, Y and Side through a const reference and never change them; the dust routines set
 * the slot's Behind flag before the frame runs. Most offsets come from TrigStep or TrigRound of
 * EffectSin and EffectCos. Their angles are built from the particle index, the slot index and
 * often the age, so effects in different slots spread differently. Mirroring comes from SlotMirror
 * or from Side, depending on the kind.
 */
#include "render/fx_hits.h"

#include <climits>

#include "framework/constants.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/effect_slots.h"

namespace {

constexpr int32_t kFloorLine = 204;  // dust and impact sparks sit here whatever Y the spawner wrote
// Palette index for the clash and trade rays and the push-guard circle.
constexpr uint8_t kRayColour = 203;
// Blend value passed where a picture is drawn without blending.
constexpr uint8_t kOpaque = 0;

bool ValidSlot(int32_t s) { return s >= 0 && s < kEffectSlots; }

int32_t Negated(int32_t v) { return WrapSub32(0, v); }
int32_t Magnitude(int32_t v) { return v < 0 ? Negated(v) : v; }
int32_t Plus(int32_t a, int32_t b) { return WrapAdd32(a, b); }
int32_t Minus(int32_t a, int32_t b) { return WrapSub32(a, b); }
int32_t Times(int32_t a, int32_t b) { return WrapMul32(a, b); }

// ---- Hit sparks: dots flying out, small sparks beside them, then the main picture ----

struct TAngle {
    int32_t PerIndex;
    int32_t PerSlot;
    // Angle of particle i in slot s; for example {128, 64} gives 128 x 2 + 64 x 1 = 320 for i 2 in
    // slot 1.
    int32_t At(int32_t i, int32_t s) const { return PerIndex * i + PerSlot * s; }
};

// One row per hit kind for DrawSpread. Count dots are drawn around the slot's point and, when
// Sparks is set, a spark picture is drawn beside each dot until SparklessFrom.
struct TSpread {
    int32_t Count;
    TAngle DotX, DotY;
    int32_t DotAgeFactor, DotDivisor;
    bool Sparks;
    TAngle SparkX, SparkY;
    int32_t SparkAgeFactor, SparkDivisor;
    int32_t SparklessFrom;  // no sparks from this age on
};

// Column and row of a main picture by frame.
struct TCell {
    int32_t C, R;
};
using TCellRun = TCell[8];

// Entry k is the picture for Age div 2 = k, so each picture holds for two frames.
constexpr TCellRun kMediumCells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}};
constexpr TCellRun kHeavyCells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}};
constexpr TCellRun kSevereCells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}};
constexpr TCellRun kClashCells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}};

constexpr int32_t kAll = INT32_MAX;  // sparks at every age

// Count; dot angles across and down, age factor, divisor; sparks; their angles, age factor, divisor; the
// age from which sparks stop.
// clang-format off
constexpr TSpread kLightSpread{4, {256, 64}, {256, 96}, 1, 256, false, {}, {}, 1, 1, kAll};
constexpr TSpread kMediumSpread{8, {128, 64}, {128, 96}, 2, 128, true, {128, 64}, {192, 96}, 1, 192, kAll};
constexpr TSpread kHeavySpread{6, {224, 64}, {224, 96}, 2, 128, true, {192, 64}, {96, 96}, 2, 128, kAll};
// Severe sparks stop at age 16, the same age at which FrameByTwos stops the main picture.
constexpr TSpread kSevereSpread{6, {192, 64}, {192, 96}, 2, 64, true, {171, 64}, {144, 64}, 2, 96, 16};
constexpr TSpread kThrowSpread{9, {128, 64}, {128, 64}, 1, 256, false, {}, {}, 1, 1, kAll};
// clang-format on

void DrawSpread(int32_t s, const TSpread& spread) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = SlotMirror(s);
    // Offsets grow linearly with age; the factors are widened to 64 bits before TrigStep.
    const int64_t dotFactor = static_cast<int64_t>(spread.DotAgeFactor) * e.Age;
    const int64_t sparkFactor = static_cast<int64_t>(spread.SparkAgeFactor) * e.Age;
    for (int32_t i = 0; i < spread.Count; ++i) {
        // Dots are not mirrored; only the sparks' horizontal offset flips below.
        DrawEffectDot(e.Age,
                      Plus(e.X, TrigStep(EffectSin(spread.DotX.At(i, s)), dotFactor, spread.DotDivisor)),
                      Plus(e.Y, TrigStep(EffectCos(spread.DotY.At(i, s)), dotFactor, spread.DotDivisor)));
        // Rows with Sparks false never read their spark angles, which is why those are left empty
        // in the table.
        if (!spread.Sparks || e.Age >= spread.SparklessFrom) continue;
        int32_t dx = TrigStep(EffectSin(spread.SparkX.At(i, s)), sparkFactor, spread.SparkDivisor);
        if (m) dx = Negated(dx);
        const int32_t dy = TrigStep(EffectCos(spread.SparkY.At(i, s)), sparkFactor, spread.SparkDivisor);
        // The spark picture advances every two frames of age.
        DrawSparkPicture(e.Age / 2, Plus(e.X, dx), Plus(e.Y, dy));
    }
}

// The frame of a main picture by Age div 2 (0..7), or -1 when the age has none.
int32_t FrameByTwos(int32_t age) {
    const int32_t k = age / 2;
    // Ages 0 to 15 give frames 0 to 7; from 16 on the result is -1, and the callers draw no main
    // picture.
    return k >= 0 && k < 8 ? k : -1;
}

// The burn frame shows the spark's flash darkening what lies behind it.
uint8_t SparkBlend(int32_t k) { return k == 2 ? bfBurn : bfAdd; }

void DrawHitLight(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    DrawSpread(s, kLightSpread);
    if (e.Age < 0) return;
    const int32_t k = e.Age / 2;
    // The 16-pixel shift centres the picture on the point. This kind has no FrameByTwos, so the
    // frame is plain Age div 2, 32 pixels across the sheet per frame, and ages 4 and 5 give k 2
    // and the burn blend.
    DrawEffectPicture(SystemSheet, Times(32, k), 96, 32, 32, Minus(e.X, 16), Minus(e.Y, 16), SlotMirror(s),
                      SparkBlend(k));
}

void DrawHitMedium(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    DrawSpread(s, kMediumSpread);
    const int32_t k = FrameByTwos(e.Age);
    if (k < 0) return;
    const TCell c = kMediumCells[k];
    // The source row is 448 plus 24 per table row; at age 13, k is 6, the cell is (0, 1) and the
    // source corner is (0, 472).
    DrawEffectHalves(48 * c.C, 448 + 24 * c.R, 48, 24, e.X, e.Y, SlotMirror(s), SparkBlend(k));
}

void DrawHitHeavy(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    DrawSpread(s, kHeavySpread);
    const int32_t k = FrameByTwos(e.Age);
    if (k < 0) return;
    const TCell c = kHeavyCells[k];
    DrawEffectHalves(64 * c.C, 496 + 32 * c.R, 64, 32, e.X, e.Y, SlotMirror(s), SparkBlend(k));
}

void DrawHitSevere(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    DrawSpread(s, kSevereSpread);
    const int32_t k = FrameByTwos(e.Age);  // ages 16 and 17 leave only the dots
    if (k < 0) return;
    const TCell c = kSevereCells[k];
    // Severe pictures have no burn frame: they always add, 96 pixels square and centred on the
    // point.
    DrawEffectPicture(SystemSheet, 96 * c.C, 656 + 96 * c.R, 96, 96, Minus(e.X, 48), Minus(e.Y, 48),
                      SlotMirror(s), bfAdd);
}

void DrawThrow(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    DrawSpread(s, kThrowSpread);
    if (e.Age < 0) return;
    // A new 32 x 16 picture every four frames, stepping right from column 96.
    DrawEffectHalves(Plus(96, Times(32, e.Age / 4)), 472, 32, 16, e.X, e.Y, SlotMirror(s), bfAdd);
}

void DrawImpact(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = SlotMirror(s);
    if (e.Age >= 0) {
        // Each picture holds for three frames, four 80 x 40 pictures per row; the top edge is
        // fixed at 188 whatever Y holds, and it is never mirrored.
        const int32_t k = e.Age / 3;
        DrawEffectPicture(SystemSheet, 80 * (k % 4), Plus(320, Times(40, k / 4)), 80, 40, Minus(e.X, 40), 188,
                          0, bfAdd);
    }
    // Eight sparks: their x offsets mirror with the slot, and their y offsets are taken as
    // magnitudes and subtracted from kFloorLine, so the sparks stay on or above that line.
    const int64_t twice = 2 * static_cast<int64_t>(e.Age);
    for (int32_t i = 0; i < 8; ++i) {
        int32_t dx = TrigStep(EffectSin(128 * i + 64 * s), twice, 480);
        if (m) dx = Negated(dx);
        const int32_t dy = Magnitude(TrigStep(EffectCos(48 * i + 96 * s), twice, 240));
        DrawSparkPicture(e.Age / 3 % 8, Plus(e.X, dx), WrapSub32(kFloorLine, dy));
    }
}

// ---- Guard flashes ----

// The eight small particles of both guard forms, picture frame k, mirrored by m.
void DrawGuardParticles(int32_t s, uint8_t m, int32_t k) {
    const TEffectSlot& e = EffectSlots[s];
    for (int32_t i = 0; i < 8; ++i) {
        // Angles are 128 apart per particle and shifted 16 per slot; the angle does not depend on
        // age, so the particles only move outward.
        const int32_t a = 128 * i + 16 * s;
        const int32_t p = TrigRound(EffectSin(a), e.Age, 240);
        const int32_t q = TrigRound(EffectCos(a), e.Age, 240);
        // Across mixes both components (p + q) while down uses q alone, so the ring leans;
        // mirroring flips only the across part.
        int32_t across = Plus(p, q);
        if (m) across = Negated(across);
        DrawEffectPictureCentred(Times(8, k), 1960, 8, 8, Plus(e.X, across), Plus(e.Y, q), 0, kOpaque);
    }
}

void DrawGuard(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = e.Side != 0;  // faces by the attacker's facing
    // The particles use picture frame Age div 2, the same step the main picture uses below.
    DrawGuardParticles(s, m, e.Age / 2);
    if (e.Age < 0) return;
    DrawEffectPicture(SystemSheet, Times(24, e.Age / 2), 128, 24, 48, Minus(e.X, 12), Minus(e.Y, 24), m,
                      bfAdd);
}

void DrawGuardPart(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = SlotMirror(s);
    // The particle picture stops at frame 7 while the main picture runs on.
    DrawGuardParticles(s, m, e.Age < 7 ? e.Age : 7);
    // Twelve main pictures for ages 0 to 11, four per row of CharaThumbSheet, cut to 79 x 119 from
    // 80 x 120 cells.
    if (e.Age < 0 || e.Age > 11) return;
    const int32_t k = e.Age;
    DrawEffectPicture(CharaThumbSheet, 80 * (k % 4), 120 * (k / 4), 79, 119, Minus(e.X, 40), Minus(e.Y, 60),
                      m, bfAdd);
}

void DrawPushGuard(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    // Mirrored when Side is 0, the reverse of DrawGuard's test; g carries the same choice into the
    // horizontal offsets.
    const uint8_t m = e.Side == 0;
    const int32_t g = m ? -1 : 1;
    for (int32_t i = 0; i < 12; ++i) {
        // The ring turns 24 angle units a frame, and even and odd particles sit one unit of radius
        // apart.
        const int32_t a = WrapSub32(85 * i, Times(24, e.Age));
        const int64_t r = static_cast<int64_t>(e.Age) + i % 2 + 1;
        const int32_t p = TrigRound(EffectSin(a), r, 240);
        const int32_t q = TrigRound(EffectCos(a), r, 240);
        const int32_t top = Plus(656, Times(16, e.Age / 2));
        // Each particle is drawn twice, at p + q/2 and at p - q/2 across, which gives two slanted
        // copies of the ring.
        DrawEffectPictureCentred(288, top, 16, 16, Plus(e.X, Times(g, Plus(p, q / 2))), Plus(e.Y, q), m,
                                 bfAdd);
        DrawEffectPictureCentred(288, top, 16, 16, Plus(e.X, Times(g, WrapSub32(p, q / 2))), Plus(e.Y, q), m,
                                 bfAdd);
    }
    // The circle comes before the age check, so it is drawn on negative ages too; its radius grows
    // 6 a frame from 24.
    DrawEffectCircle(e.X, e.Y, Plus(Times(6, e.Age), 24), kRayColour);
    if (e.Age < 0) return;
    // The picture column is Age div 3, held at the fifth column from age 12 on.
    const int32_t c = e.Age / 3 < 4 ? e.Age / 3 : 4;
    DrawEffectHalves(64 * c, 2056, 64, 32, e.X, e.Y, m, bfAdd);
}

void DrawGuardBreak(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = e.Side == 0;
    const int32_t g = m ? -1 : 1;
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t a = WrapSub32(128 * i, Times(12, e.Age));
        const int32_t p = TrigRound(EffectSin(a), e.Age, 200);
        const int32_t q = TrigRound(EffectCos(a), e.Age, 200);
        // Adding i staggers the eight-frame flicker, so neighbouring particles change picture on
        // different frames.
        const int32_t k = Plus(e.Age, i + 1) / 4 % 8;
        const int32_t left = 256 + 8 * k;
        // The two copies sit at p + 2q and p - 2q across, flipped by g.
        DrawEffectPictureCentred(left, 128, 8, 8, Plus(e.X, Times(g, Plus(p, Times(2, q)))), Plus(e.Y, q), m,
                                 bfAdd);
        DrawEffectPictureCentred(left, 128, 8, 8, Plus(e.X, Times(g, WrapSub32(p, Times(2, q)))),
                                 Plus(e.Y, q), m, bfAdd);
    }
}

// ---- Clashes and trades: opaque rays, then a small flash ----

void DrawClash(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    for (int32_t i = 0; i < 16; ++i) {
        // Length factor of 5 to 13, varying by slot and by ray.
        const int32_t f = (4 * s + i) % 9 + 5;
        const int32_t cx = TrigStep(EffectCos((s + 56) * i), f, 256);
        const int32_t cy = TrigStep(EffectSin((72 - s) * i), f, 256);
        const int32_t outX = Times(e.Age, cx);
        const int32_t outY = Times(e.Age, cy);
        // Each ray runs from Age x c back to half of that, so it is the outer half of a line from
        // the centre and lengthens as the effect ages.
        DrawEffectLine(Plus(e.X, outX), Plus(e.Y, outY), Plus(e.X, outX / 2), Plus(e.Y, outY / 2),
                       kRayColour);
    }
    // At ages of -3 and below the remainder is negative and no picture is drawn; ages -1 and -2
    // give frame 0.
    const int32_t k = e.Age / 3 % 8;
    if (k < 0) return;
    const TCell c = kClashCells[k];
    DrawEffectHalves(64 * c.C, 2216 + 32 * c.R, 64, 32, e.X, e.Y, 0, bfAdd);
}

void DrawTrade(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    for (int32_t i = 0; i < 8; ++i) {
        // Factors of 2 to 9 against a divisor of 1024, much shorter steps than the clash's.
        const int32_t f = (2 * s + i) % 8 + 2;
        const int32_t cx = TrigStep(EffectCos((32 * s + 112) * i), f, 1024);
        const int32_t cy = TrigStep(EffectSin((128 - 32 * s) * i), f, 1024);
        const int32_t next = Plus(e.Age, 1);
        // Each ray is one step long, from Age to Age + 1 times its direction, so it shows as a
        // short dash travelling outward.
        DrawEffectLine(Plus(e.X, Times(e.Age, cx)), Plus(e.Y, Times(e.Age, cy)), Plus(e.X, Times(next, cx)),
                       Plus(e.Y, Times(next, cy)), kRayColour);
    }
    DrawEffectPicture(SystemSheet, 304, Plus(136, Times(16, e.Age / 2)), 16, 16, Minus(e.X, 8), Minus(e.Y, 8),
                      0, bfAdd);
}

// ---- Dust ----

// Puff i starts 4i frames after the effect and plays twelve two-frame pictures.
void DrawPuff(int32_t age, int32_t i, int32_t x, int32_t dy, uint8_t m) {
    // Widened so that age minus 4i cannot overflow; for puff 2 at age 10, k is 2 and picture 1 is
    // shown.
    const int64_t k = static_cast<int64_t>(age) - 4 * i;
    if (k < 0 || k > 23) return;
    // The pictures step 16 pixels across row 1776 and use the averaging blend.
    DrawEffectPicture(SystemSheet, 16 * static_cast<int32_t>(k / 2), 1776, 16, 16, x,
                      WrapSub32(kFloorLine, dy), m, bfAverage);
}

void DrawLandingDust(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = SlotMirror(s);
    for (int32_t i = 0; i < 6; ++i) {
        // The angles grow with i squared, so the six puffs spread unevenly; x flips with the
        // mirror.
        int32_t dx = TrigStep(EffectSin((s + 96) * i * (i + 80)), e.Age, 1024);
        if (m) dx = Negated(dx);
        // Heights are magnitudes, so the puffs rise from the floor line and never go below it.
        const int32_t dy = Magnitude(TrigStep(EffectCos((s + 96) * i * (i + 32)), e.Age, 1024));
        DrawPuff(e.Age, i, Plus(e.X, dx), dy, m);
    }
}

void DrawDust(int32_t s) {
    const TEffectSlot& e = EffectSlots[s];
    const uint8_t m = e.Side != 0;
    for (int32_t i = 0; i < 4; ++i) {
        // Always away from the way the fighter dashes: left for Side 0, right for Side 1.
        int32_t v = TrigStep(EffectSin((s + 96) * i * (i + 22)), 3 * static_cast<int64_t>(e.Age), 1024);
        if (v > 0) v = Negated(v);
        if (m) v = Negated(v);
        // Horizontal drift uses three times the age and vertical drift twice the age, so this dust
        // spreads wider than it rises.
        const int32_t dy =
            Magnitude(TrigStep(EffectCos((s + 96) * i * (i + 21)), 2 * static_cast<int64_t>(e.Age), 1024));
        DrawPuff(e.Age, i, Plus(e.X, v), dy, m);
    }
}

// Half of the dust clouds go behind the fighters, from the next pass on.
void SetDustLayer(int32_t s) { EffectSlots[s].Behind = SlotMirror(s); }

}  // namespace

void UpdateFxHitLight(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxHitLight, DrawHitLight);
}

void UpdateFxHitMedium(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxHitMedium, DrawHitMedium);
}

void UpdateFxHitHeavy(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxHitHeavy, DrawHitHeavy);
}

void UpdateFxHitSevere(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxHitSevere, DrawHitSevere);
}

void UpdateFxThrow(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxThrow, DrawThrow);
}

void UpdateFxImpact(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxImpact, DrawImpact);
}

void UpdateFxGuard(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    // With translucency 1 only the translucent form runs for this frame, never both.
    if (Settings.Translucency == 1) {
        UpdateFxGuardPart(Slot);
        return;
    }
    // The opaque form lasts to EffectKinds[fxGuard].LastAge; the translucent form uses
    // TranslucentLastAge under the same kind.
    RunEffectFrame(Slot, fxGuard, EffectKinds[fxGuard].LastAge, DrawGuard);
}

void UpdateFxGuardPart(int32_t Slot) {
    if (ValidSlot(Slot))
        RunEffectFrame(Slot, fxGuard, EffectKinds[fxGuard].TranslucentLastAge, DrawGuardPart);
}

void UpdateFxPushGuard(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxPushGuard, DrawPushGuard);
}

void UpdateFxGuardBreak(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxGuardBreak, DrawGuardBreak);
}

void UpdateFxClash(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxClash, DrawClash);
}

void UpdateFxTrade(int32_t Slot) {
    if (ValidSlot(Slot)) RunEffectFrame(Slot, fxTrade, DrawTrade);
}

void UpdateFxLandingDust(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    SetDustLayer(Slot);
    RunEffectFrame(Slot, fxLandingDust, DrawLandingDust);
}

void UpdateFxDust(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    SetDustLayer(Slot);
    RunEffectFrame(Slot, fxDust, DrawDust);
}
