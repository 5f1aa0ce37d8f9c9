#pragma once
// Knockdown flights: a side knocked off its feet flies (launched, blown away, slammed down) until the
// landing step starts the flight's landing action, usually the floor bounce. Each flight is one table row
// (pictures by frame, hurt boxes, landing action, throw protection) and a first frame that launches it.
// The blow-aways test for a stage wall on every frame and, on an impact, pass into a wall state.
#include <cstdint>

// Positions at which the motion step holds a fighter against a stage wall.
inline constexpr int32_t kWallLeftX = 2200;
inline constexpr int32_t kWallRightX = 61800;

void DoKnockdown(int32_t slot);
void DoKnockdownShort(int32_t slot);
void DoKnockdownDelayed(int32_t slot);
void DoStaggerBack(int32_t slot);
void DoLaunch(int32_t slot);
void DoSlamDown(int32_t slot);
void DoBlowAway(int32_t slot);
void DoLaunchHigh(int32_t slot);
void DoBlowAwayStick(int32_t slot);
void DoBlowAwayFast(int32_t slot);
void DoWallRebound(int32_t slot);
void DoGuardCrushAir(int32_t slot);

// Life lost on a floor or wall impact: ImpactDamage less 3 per hit of the opponent's running combo.
// Taken off Life and added to the opponent's ComboDamage.
void ApplyImpactDamage(int32_t slot);
