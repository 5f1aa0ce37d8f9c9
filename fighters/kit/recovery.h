#pragma once
// The first frame every fighter's landing recovery (590, 600) shares: the stabiliser clip panned by where
// she stands on the screen, a white palette flash, the input histories emptied and the combo scaling
// raised by the fighter's own step.
#include <cstdint>

namespace kit {

void StartLandingRecovery(int32_t slot, int32_t comboScalingStep);

}  // namespace kit
