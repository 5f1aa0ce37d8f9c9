#pragma once
// The painting order of one frame of the fight and the two effect passes woven into it. The hit-stop and
// the super freeze repaint with the same pieces in their own orders.
#include <cstdint>

// The round loop's frame: both effect passes every frame, all pixels (and the HUD's pixel work) only when
// DrawThisFrame is set; the HUD's state work and the gauge hooks run on every frame.
void DrawBattleFrame();

// ---- Pieces. The pixel pieces draw whatever DrawThisFrame says: their callers decide. ----

// Horizontal offsets of the two fighters (the hit-stop shakes the freshly hit ones).
struct TFighterOffsets {
    int32_t X[2];
};
inline constexpr TFighterOffsets kNoFighterOffsets{{0, 0}};

// True while either fighter hides the stage: no stage layer at all in such a frame.
bool StageHidden();
// Colour 239 when the stage is hidden, else stage layers 0, 1 and 2 with the shake.
void DrawStageBack();
// Stage layer 3 (nothing while hidden), with or without the shake.
void DrawStageFront(bool Shaken);
// The floor shadows of both fighters (unless NoShadow), shaken, always on the floor line.
void DrawShadows();
// Two additive silhouettes of each fighter that shows afterimages: trail entry 16, then 8.
void DrawAfterimages();
// Every live object of both sides whose DrawBehind is set (Behind) or clear, moved by (Dx, Dy).
void DrawObjects(bool Behind, int32_t Dx, int32_t Dy);
// The black outline copies of launcher box 14 and the fighters themselves, moved by (Dx, Dy) plus each
// fighter's own offset. A fighter whose DrawInFront is set goes over one whose byte is clear; on equal
// bytes player 2 covers player 1.
void DrawContours(int32_t Dx, int32_t Dy, const TFighterOffsets& Offsets);
void DrawFighters(int32_t Dx, int32_t Dy, const TFighterOffsets& Offsets);
// Dot rings of fighters that can recover in the air; line bursts of fighters recovering (590..600).
void DrawRecoveryRings();
void DrawRecoveryBursts();
// The HUD after a frame's logic: combo counters (when asked), the main HUD, each fighter's gauge hook and
// extra gauge, debug boxes, input display and frame-rate counter. Clock, shown lives, combo marks and the
// gauge hooks run on every call; pixels only when DrawThisFrame is set.
void RunBattleHud(bool ComboCounters);
