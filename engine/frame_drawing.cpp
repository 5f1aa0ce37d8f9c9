/*
 * Paints one frame of the fight from the fighter records, the camera globals and the shake
 * offsets, and does the HUD's per-frame work. DrawBattleFrame fixes the layering: stage back,
 * effect pass 1, shadows, afterimages, behind-objects, shaken stage front, contours, fighters,
 * recovery marks, front objects, unshaken stage front, effect pass 0, then the HUD. The pieces
 * never read DrawThisFrame themselves; DrawBattleFrame and RunBattleHud gate the pixel work on it,
 * while the effect passes and gauge hooks run on every call. Sprites are placed from
 * CameraPixelX/Y and FighterPixelPos, stage layers from CameraX.
 */
#include "engine/frame_drawing.h"

#include "engine/battle_globals.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/debug_overlays.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/fx_round.h"
#include "render/hud.h"
#include "render/present.h"
#include "render/scene.h"

namespace {

constexpr uint8_t kHiddenStageColour = 239;
constexpr int32_t kStageFrontLayer = 3;
constexpr TRect kShadowRect{80, 1848, 120, 1864};
constexpr int32_t kShadowHalfWidth = 20;
constexpr int32_t kShadowTop = 196;  // the floor line's shadow row, whatever the fighter's height
constexpr int32_t kOlderAfterimage = 16;
constexpr int32_t kNewerAfterimage = 8;
constexpr uint8_t kAfterimageColour = 230;
constexpr int32_t kRecoveryFirst = 590;
constexpr int32_t kRecoveryLast = 600;
constexpr int32_t kHudTop = 4;
constexpr int32_t kFpsOffset = -32;

// Any non-zero facing gives mirror flag 0, only a facing of 0 gives 1.
uint8_t Mirror(uint8_t facing) { return facing != 0 ? 0 : 1; }

// Reads the FighterPixelPos snapshot, not the live record: a fighter at pixel 400 with
// CameraPixelX 240 lands at screen x 160.
int32_t FighterScreenX(int32_t slot) { return FighterPixelPos[slot].X - CameraPixelX; }
int32_t FighterScreenY(int32_t slot) { return FighterPixelPos[slot].Y - CameraPixelY; }

// Object positions are in hundredths of a pixel: X 41250 gives pixel 412, so with CameraPixelX 240
// and dx 1 the frame goes at 173. An object with CustomVisual set is drawn by DrawObjectVisual
// instead, and dx/dy do not move it.
void DrawObject(int32_t side, int32_t index, int32_t dx, int32_t dy) {
    const TFighterObject& o = FighterRecords[side].Objects[index];
    if (o.CustomVisual != 0) {
        DrawObjectVisual(side, index);
        return;
    }
    DrawFighterFrame(o.X / 100 - CameraPixelX + dx, o.Y / 100 - CameraPixelY + dy, side, o.Sheet, o.Cell,
                     Mirror(o.Facing), 0, bmSprite, o.BlendFlags, 0, 1);
}

// Both cells are drawn as silhouettes one pixel left and one pixel down. DrawFighters, called
// after it, paints the real cells at the unshifted point over them.
void DrawContour(int32_t slot, int32_t x, int32_t y) {
    const TFighterRecord& f = FighterRecords[slot];
    const uint8_t mirror = Mirror(f.FacingRight);
    DrawFighterFrame(x - 1, y + 1, slot, f.BackCellSheet, f.BackCell, mirror, 0, bmSilhouette, 0, 0, 1);
    DrawFighterFrame(x - 1, y + 1, slot, f.CellSheet, f.Cell, mirror, 0, bmSilhouette, 0, 0, 1);
}

// The back cell goes first, so the main cell covers it where they overlap.
void DrawFighter(int32_t slot, int32_t x, int32_t y) {
    const TFighterRecord& f = FighterRecords[slot];
    const uint8_t mirror = Mirror(f.FacingRight);
    DrawFighterFrame(x, y, slot, f.BackCellSheet, f.BackCell, mirror, 0, bmSprite, 0, 0, 1);
    DrawFighterFrame(x, y, slot, f.CellSheet, f.Cell, mirror, 0, bmSprite, 0, 0, 1);
}

}  // namespace

// One fighter's HideStage is enough to hide the stage for the whole frame.
bool StageHidden() { return FighterRecords[0].HideStage != 0 || FighterRecords[1].HideStage != 0; }

// The hidden stage gets a plain fill and no layers at all.
void DrawStageBack() {
    if (StageHidden()) {
        ClearBackBuffer(kHiddenStageColour);
        return;
    }
    // The stage follows this frame's camera, the sprites last frame's (CameraPixelX/Y).
    for (int32_t layer = 0; layer < kStageFrontLayer; ++layer)
        DrawBackgroundLayers(CameraX / 100 + ShakeX, CameraPixelY + ShakeY, layer);
}

// DrawBattleFrame calls this twice, first shaken and then unshaken, so layer 3 ends up on top at
// the camera's true position.
void DrawStageFront(bool Shaken) {
    if (StageHidden()) return;
    if (Shaken) {
        DrawBackgroundLayers(CameraX / 100 + ShakeX, CameraPixelY + ShakeY, kStageFrontLayer);
    } else {
        DrawBackgroundLayers(CameraX / 100, CameraPixelY, kStageFrontLayer);
    }
}

// X is taken from the live record in hundredths, not from FighterPixelPos, and the 40-pixel-wide
// rect is centred by subtracting 20. For example X 30000 with no shake and camera 100 gives 300 -
// 20 - 100 = 180. Y is the fixed row 196, so a jump does not lift the shadow.
void DrawShadows() {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        if (f.NoShadow != 0) continue;
        BlitSprite(BackBuffer, f.X / 100 + ShakeX - kShadowHalfWidth - CameraPixelX,
                   ShakeY + kShadowTop - CameraPixelY, SystemSheet, kShadowRect, 0, 0, bmSprite, bfLight, 0,
                   1);
    }
}

// Entry 16 is painted before entry 8, so the newer image covers the older one. Trail coordinates
// are already in pixels (no division by 100), and sheet 0 is passed for both images.
void DrawAfterimages() {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        if (f.Afterimages == 0) continue;
        for (const int32_t k : {kOlderAfterimage, kNewerAfterimage}) {
            const TTrailEntry& t = f.Trail[k];
            DrawFighterFrame(t.X + ShakeX - CameraPixelX, t.Y + ShakeY - CameraPixelY, s, 0, t.Cell,
                             Mirror(t.FacingRight), 0, bmSilhouette, bfAdd, kAfterimageColour, 1);
        }
    }
}

// Side 0 before side 1, then slot order, so later objects cover earlier ones. Only the DrawBehind
// byte chooses the pass, so any live object is drawn exactly once across the two calls.
void DrawObjects(bool Behind, int32_t Dx, int32_t Dy) {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const TFighterObject& o = FighterRecords[side].Objects[k];
            if (o.Live != 0 && (o.DrawBehind != 0) == Behind) DrawObject(side, k, Dx, Dy);
        }
    }
}

void DrawContours(int32_t Dx, int32_t Dy, const TFighterOffsets& Offsets) {
    // With launcher check box 14 clear, no contour is drawn at all.
    if (LauncherControls.CheckBox14 == 0) return;
    for (int32_t s = 0; s < kFightingSlots; ++s)
        DrawContour(s, FighterScreenX(s) + Dx + Offsets.X[s], FighterScreenY(s) + Dy);
}

void DrawFighters(int32_t Dx, int32_t Dy, const TFighterOffsets& Offsets) {
    // Those not in front first, then those in front; player 1 before player 2 within each group.
    for (const bool front : {false, true}) {
        for (int32_t s = 0; s < kFightingSlots; ++s) {
            if ((FighterRecords[s].DrawInFront != 0) != front) continue;
            DrawFighter(s, FighterScreenX(s) + Dx + Offsets.X[s], FighterScreenY(s) + Dy);
        }
    }
}

void DrawRecoveryRings() {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        // ActionFrame is handed to the ring as its frame argument.
        if (f.CanAirRecover != 0) DrawDotRing(FighterScreenX(s), FighterScreenY(s), f.ActionFrame);
    }
}

void DrawRecoveryBursts() {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        // Both bounds are inclusive, so actions 590 through 600 all qualify.
        if (f.Action >= kRecoveryFirst && f.Action <= kRecoveryLast)
            DrawLineBurst(FighterScreenX(s), FighterScreenY(s), f.ActionFrame);
    }
}

// DrawThisFrame is read once at entry. Everything after that decides from this copy, except the
// HUD routines, which check for themselves.
void RunBattleHud(bool ComboCounters) {
    const bool draw = DrawThisFrame != 0;
    // The HUD routines keep their state on every call and paint only on drawn frames.
    if (ComboCounters) {
        DrawComboCounter(0);
        DrawComboCounter(1);
    }
    // Called on every frame, not only on drawn ones.
    DrawHud(kHudTop);
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& f = FighterRecords[s];
        // A gauge hook may change its fighter, so it runs on every logic frame, drawn or not.
        if (f.GaugeHook != nullptr) f.GaugeHook(s);
        if (draw && f.ExtraGaugeVisible != 0)
            DrawGauge(s, f.ExtraGaugeValue, f.ExtraGaugeMax, f.ExtraGaugeColour, kHudTop, f.ExtraGaugeStyle,
                      FrameCounter);
    }
    if (draw) {
        if (DebugOverlay != 0) {
            DrawHitBoxDebug(0);
            DrawHitBoxDebug(1);
        }
        // The two input displays sit at fixed screen points, (14, 10) and (256, 10).
        DrawInputDisplay(0, 14, 10);
        DrawInputDisplay(1, 256, 10);
    }
    // Runs on every call, like DrawHud.
    DrawFpsCounter(kFpsOffset);
}

// The effect passes run even on skipped frames, between the stage and the sprites and after the
// sprites, so the order is the same whether or not pixels are made.
void DrawBattleFrame() {
    const bool draw = DrawThisFrame != 0;
    if (draw) DrawStageBack();
    RunEffectPass(1);
    if (draw) {
        DrawShadows();
        DrawAfterimages();
        // Objects behind go under the shaken layer 3; contours, fighters and front objects go over
        // it.
        DrawObjects(true, ShakeX, ShakeY);
        DrawStageFront(true);
        DrawContours(ShakeX, ShakeY, kNoFighterOffsets);
        DrawFighters(ShakeX, ShakeY, kNoFighterOffsets);
        DrawRecoveryRings();
        DrawRecoveryBursts();
        DrawObjects(false, ShakeX, ShakeY);
        // Layer 3 again, unshaken, over everything.
        DrawStageFront(false);
    }
    RunEffectPass(0);
    RunBattleHud(true);
}
