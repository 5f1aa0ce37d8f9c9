#pragma once
// The first frame every fighter's landing recovery (590, 600) shares: the stabiliser clip panned by where
// she stands on the screen, a white palette flash, the input histories emptied and the combo scaling
// raised by the fighter's own step.
#include <cstdint>

namespace kit {

void StartLandingRecovery(int32_t slot, int32_t comboScalingStep);

// The whole recovery roll most fighters play: every group closed, out of reach, landing into actLand;
// frame 0 the start above on groundCell, frame 1 a hop backward (VelocityY 320, ImpulseX -180) on airCell,
// and still airborne once the counter reaches 12, the backward jump from frame 0.
void RecoveryRoll(int32_t slot, int32_t groundCell, int32_t airCell, int32_t comboScalingStep);

}  // namespace kit
