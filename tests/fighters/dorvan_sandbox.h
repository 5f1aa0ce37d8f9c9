#pragma once
// Dorvan in the sandbox: both sides him, standing apart at the match start, one frame in. For his attacks,
// DorvanVsThessa puts thessa on side 1 instead, from one folder holding both fighters' files.
#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"

using DorvanSandbox = FighterSandboxOf<DorvanDef, SetupDorvan>;

namespace dorvan_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() {
    fighter_test::CallOnce(fighter_test::HandlerOf(DorvanDef(), FighterRecords[0].Action));
}

}  // namespace dorvan_test

// Dorvan (side 0) against thessa (side 1); her setup registered at her id for the test's lifetime.
class DorvanVsThessa : public DorvanSandbox {
protected:
    void SetUp() override {
        DorvanSandbox::SetUp();
        UseFolder(SharedSandboxFolder("dorvan-thessa", fighter_test::PairFilesOf(DorvanDef(), ThessaDef())));
        previousThessa_ = RegisterFighterSetup(kThessaId, SetupThessa);
        Fresh();
    }
    void TearDown() override {
        RegisterFighterSetup(kThessaId, previousThessa_);
        DorvanSandbox::TearDown();
    }
    // Both sides loaded anew (dorvan, thessa) `apart` ahead of him, guard on, pads released, one quiet
    // frame in (his stand opens its groups).
    static void Fresh(int32_t apart = fighter_test::kFreshApart) {
        fighter_test::FreshPair(kDorvanId, kThessaId, apart);
        StepSandboxFrame();
    }

private:
    TFighterSetup previousThessa_ = nullptr;
};
