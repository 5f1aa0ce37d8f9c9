#pragma once
// Friction on the floor, gravity in the air, airborne pictures, landing, recoveries and the knockdown
// recovery window, for fighters and their objects. The round loop moves movers horizontally first.
#include <cstdint>

// Floor line at x (1/100 pixel): the ground offset of the pixel column plus 20400.
int32_t FloorLineAt(int32_t x);
// Grounded step of a fighter (Posture 0 or 1): on the floor line of its cell, then friction.
void StepFighterFriction(int32_t slot);
// Airborne step of a fighter (Posture 2 or 3): gravity and drag, the airborne picture, landing with the
// landing recovery, and the air recovery while the knockdown recovery window is open.
void UpdateFighterLanding(int32_t slot, int32_t fallSpeed);
// Grounded step of an object: on the floor line of its cell, momentum loses 15 %.
void StepObjectFriction(int32_t slot, int32_t index);
// Airborne step of an object: launch, gravity and drag, landing into KindOnLanding.
void StepObjectGravity(int32_t slot, int32_t index, int32_t fallSpeed);
// -1 when the fighter may recover from its knockdown now, else 0; CanAirRecover follows it.
int32_t UpdateRecoveryWindow(int32_t slot);
