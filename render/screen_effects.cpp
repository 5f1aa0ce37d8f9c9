/*
 * Runs the palette effect, the flash burst, then the transition.
 */
#include "render/screen_effects.h"

#include "render/flash_bursts.h"
#include "render/palette_effects.h"
#include "render/transitions.h"

void RunScreenEffects() {
    RunScreenEffect();
    RunFlashBurst();
    RunTransition();
}
