#pragma once
// Qev in the sandbox: qev on side 0 against thessa on side 1, from one folder holding both fighters'
// files; his setup (and hers) registered at their ids for the test's lifetime, the previous entries put
// back afterwards. The call helpers are the shared fixture's.
#include <cstdint>
#include <string>

#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fighter_sandbox.h"

namespace qev_test {

// Both fighters' files.
inline TSandboxFiles PairFiles() { return fighter_test::PairFilesOf(QevDef(), ThessaDef()); }

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() {
    fighter_test::CallOnce(fighter_test::HandlerOf(QevDef(), FighterRecords[0].Action));
}

}  // namespace qev_test

// Qev (side 0) against thessa (side 1), standing apart at the match start, one frame in.
class QevSandbox : public FighterSandboxOf<QevDef, SetupQev> {
protected:
    void SetUp() override {
        FighterSandboxOf<QevDef, SetupQev>::SetUp();
        UseFolder(SharedSandboxFolder("qev-thessa", qev_test::PairFiles()));
        previousThessa_ = RegisterFighterSetup(kThessaId, SetupThessa);
        Fresh();
    }
    void TearDown() override {
        RegisterFighterSetup(kThessaId, previousThessa_);
        FighterSandboxOf<QevDef, SetupQev>::TearDown();
    }
    // Both sides loaded anew (qev, thessa), no computer player, pads released, one quiet frame in (his
    // stand opens its groups).
    static void Fresh() {
        LoadSandboxFighters(kQevId, kThessaId);
        FighterRecords[0].IsComputer = 0;
        FighterRecords[1].IsComputer = 0;
        TrainingMode = 0;
        GuardDisabled = 0;
        SetSandboxPad(0, 0);
        SetSandboxPad(1, 0);
        StepSandboxFrame();
    }

private:
    TFighterSetup previousThessa_ = nullptr;
};
