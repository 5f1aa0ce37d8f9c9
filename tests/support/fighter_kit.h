#pragma once
// Frame-stepping kit for fighter tests: loads the test fighter through the setup table and steps both
// sides frame by frame with the round loop's per-frame defaults, dispatch and next-action step, without
// motion, hits or timers.
#include <cstdint>

#include "framework/fighter_setups.h"

// Registers a setup for the lifetime of the guard and puts the previous entry back afterwards.
class ScopedFighterSetup {
public:
    ScopedFighterSetup(int32_t character, TFighterSetup setup)
        : character_(character), previous_(RegisterFighterSetup(character, setup)) {}
    ~ScopedFighterSetup() { RegisterFighterSetup(character_, previous_); }
    ScopedFighterSetup(const ScopedFighterSetup&) = delete;
    ScopedFighterSetup& operator=(const ScopedFighterSetup&) = delete;

private:
    int32_t character_;
    TFighterSetup previous_;
};

// The test fighter at its id.
class ScopedTestFighter : public ScopedFighterSetup {
public:
    ScopedTestFighter();
};

// Slot 0 or 1: the common actions, the setup found in the table at the test fighter's id, the fighter's
// data, then a match-start-like state (X 26000 for slot 0 and 38000 for slot 1, facing each other,
// standing in action 1 at frame 0) and the effect slots freed as a start of play frees them. Returns
// false, having run no setup, when the table holds none or the slot is not 0 or 1.
bool LoadTestFighter(int32_t slot);

// What a hit leaves on its defender: pushed by strength s, pushing the attacker's velocity at the stage
// edge; then Action := action at frame 0.
void EnterReaction(int32_t defender, int32_t action, int32_t pushStrength);

struct TStepRequest {
    bool RunReaders = false;        // the command readers by posture
    bool Land[2] = {false, false};  // a landing after the handlers (stand-in for the landing step)
};

// One frame in round-loop order: StepX 0 and PrevAction := Action; readers on request; CancelMode 0;
// per-frame defaults; dispatch; requested landings (Action := LandingAction at frame 0, AttackOff 1,
// Posture 0, VelocityY 0, on the floor); guard-stun responses for actions 90..170 at frame 1; next
// actions.
void StepFrame(const TStepRequest& request = {});
void StepFrames(int32_t count, const TStepRequest& request = {});
