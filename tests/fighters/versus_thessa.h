#pragma once
// Any fighter on side 0 against thessa on side 1, from one folder holding both fighters' files; both
// setups registered at their ids for the test's lifetime, the previous entries put back afterwards.
//
//   using WyxVersusThessa = VersusThessaOf<WyxDef, SetupWyx>;
#include <string>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fighter_sandbox.h"

// The fighter (side 0) against thessa (side 1), standing apart at the match start, one frame in.
template <const kit::FighterDef& (*DefOf)(), TFighterSetup SetupFighter>
class VersusThessaOf : public FighterSandboxOf<DefOf, SetupFighter> {
protected:
    void SetUp() override {
        FighterSandboxOf<DefOf, SetupFighter>::SetUp();
        this->UseFolder(SharedSandboxFolder(std::string(DefOf().Name) + "-thessa",
                                            fighter_test::PairFilesOf(DefOf(), ThessaDef())));
        previousThessa_ = RegisterFighterSetup(kThessaId, SetupThessa);
        Fresh();
    }
    void TearDown() override {
        RegisterFighterSetup(kThessaId, previousThessa_);
        FighterSandboxOf<DefOf, SetupFighter>::TearDown();
    }
    // Both sides loaded anew (the fighter, thessa), no computer player, pads released, one quiet frame in
    // (the stand opens its groups).
    static void Fresh() {
        LoadSandboxFighters(DefOf().CharacterId, kThessaId);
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
