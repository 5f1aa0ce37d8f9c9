#pragma once
// Guard poses: the picture of a fighter holding back against an attacking opponent. The command readers
// enter them; they leave them again as soon as back is let go or the opponent's attack boxes go off.
// Every move but walking stays open from a pose. Poses keep no frame schedule: ActionFrame and
// ThrowProtection are left alone.
#include <cstdint>

void DoGuardPoseStand(int32_t slot);
void DoGuardPoseCrouch(int32_t slot);
void DoGuardPoseAir(int32_t slot);
