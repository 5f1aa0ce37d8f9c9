#include "tests/fighters/attack_probe.h"

#include "framework/shared_state.h"

namespace attack_probe {

void SwitchGuardOff() {
    TrainingMode = 1;
    GuardDisabled = 1;
}

}  // namespace attack_probe
