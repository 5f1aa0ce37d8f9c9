#pragma once
// The battle HUD: life and stamina bars with the part lost in the running combo, round marks, the round
// clock, power gauges, swing icons, rage and guard bars, the replay line, each fighter's extra gauge, the
// combo counters and the frame-rate counter. Every routine may run on every logic frame: its state work
// (clock, shown-life smoothing, combo bookkeeping, clamps) always runs, its pixels only when
// DrawThisFrame is 1, so frame skip never changes a fight.
#include <cstdint>

// The main HUD at Top (the callers pass 4). Advances RoundTime and smooths LifeShown/StaminaShown.
void DrawHud(int32_t Top);
// One fighter's extra gauge (slots 0 and 1): style 0 a bar, style 1 stock dots and a number, and the
// fighter's label in every style.
void DrawGauge(int32_t Slot, int32_t Value, int32_t Max, int32_t Colour, int32_t Y, int32_t Style,
               int32_t Phase);
// The counter of the combo fighter Slot performs.
void DrawComboCounter(int32_t Slot);
// MeasuredFps, clamped to 999, in big digits.
void DrawFpsCounter(int32_t YOffset);
