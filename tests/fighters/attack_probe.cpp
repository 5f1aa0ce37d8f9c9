/*
 * Implements the sandbox attack probes declared alongside. HitsWhileInReach counts hits over at
 * most 40 frames of one action, putting the opponent back in reach before each frame.
 * ExpectContactCancel runs an attack up to its first active frame, checks the cancel mode and
 * attack-off flag, then checks the open groups of each later live frame. Every probe releases side
 * 0's pad when it finishes.
 */
#include "tests/fighters/attack_probe.h"

#include <gtest/gtest.h>

#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fighter_sandbox.h"

namespace attack_probe {

void SwitchGuardOff() {
    TrainingMode = 1;
    GuardDisabled = 1;
}

int32_t HitsWhileInReach(int32_t action, uint32_t hold) {
    const TFighterRecord& own = FighterRecords[0];
    const TFighterRecord& opp = FighterRecords[1];
    ArmAllCells();
    SwitchGuardOff();
    SetSandboxPad(0, hold);
    fighter_test::Enter(0, action);
    CloseGroups();
    int32_t hits = 0;
    // Stops after 40 frames or as soon as side 0 leaves the action. A frame counts as a hit when
    // the opponent's stamina ends lower than it was just before the step.
    for (int32_t i = 0; i < 40 && own.Action == action; ++i) {
        PlaceOpponent(kClose);
        const int32_t stamina = opp.Stamina;
        StepSandboxFrame();
        if (opp.Stamina < stamina) ++hits;
    }
    SetSandboxPad(0, 0);
    return hits;
}

void ExpectContactCancel(const ContactCase& c) {
    TFighterRecord& own = FighterRecords[0];
    ArmAllCells();
    PlaceOpponent(c.Distance);
    if (c.GuardOff) SwitchGuardOff();
    SetSandboxPad(0, c.Hold);
    fighter_test::Enter(0, c.Action);
    CloseGroups();
    // ActiveFrame + 1 whole frames, so the first active frame has run before the contact mode is
    // read.
    StepSandboxFrames(c.ActiveFrame + 1);
    EXPECT_EQ(own.CancelMode, c.Mode) << c.What;
    const bool contact = c.Mode != cmNone;
    // Contact is any mode but cmNone, and with contact the attack must be switched off.
    EXPECT_EQ(own.AttackOff, contact ? 1 : 0) << c.What;
    for (int32_t f = c.ActiveFrame + 1; f <= c.LastLive; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(own.Action, c.Action) << c.What;
        EXPECT_EQ(OpenNow(), contact ? c.AfterContact : c.AfterWhiff) << c.What << " frame " << f;
    }
    SetSandboxPad(0, 0);
}

void ExpectContactCancels(void (*fresh)(), std::initializer_list<ContactCase> cases) {
    for (const ContactCase& c : cases) {
        // Each case starts from the state `fresh` builds, so no case inherits the last one's
        // frames.
        fresh();
        ExpectContactCancel(c);
    }
}

}  // namespace attack_probe
