#include "engine/pause.h"

#include "platform/reset.h"

TPauseScreen PauseScreen1P = BuiltInPauseScreen1P;
TPauseScreen PauseScreen2P = BuiltInPauseScreen2P;

void RunPauseScreen1P() { PauseScreen1P(); }
void RunPauseScreen2P() { PauseScreen2P(); }

// Placeholder bodies until the built-in screens are built.
void BuiltInPauseScreen1P() {}
void BuiltInPauseScreen2P() {}

namespace {

void ResetPauseScreens() {
    PauseScreen1P = BuiltInPauseScreen1P;
    PauseScreen2P = BuiltInPauseScreen2P;
}

}  // namespace

TORVE_REGISTER_RESET(ResetPauseScreens);
