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

namespace fighter_test {

// Both fighters' files in one list.
inline TSandboxFiles PairFilesOf(const kit::FighterDef& first, const kit::FighterDef& second) {
    TSandboxFiles f = SandboxFilesOf(first);
    const TSandboxFiles other = SandboxFilesOf(second);
    f.Sheets.insert(f.Sheets.end(), other.Sheets.begin(), other.Sheets.end());
    f.DataNames.insert(f.DataNames.end(), other.DataNames.begin(), other.DataNames.end());
    f.AnchorData.insert(f.AnchorData.end(), other.AnchorData.begin(), other.AnchorData.end());
    f.CommonCells.insert(f.CommonCells.end(), other.CommonCells.begin(), other.CommonCells.end());
    f.Sounds.insert(f.Sounds.end(), other.Sounds.begin(), other.Sounds.end());
    return f;
}

}  // namespace fighter_test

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
