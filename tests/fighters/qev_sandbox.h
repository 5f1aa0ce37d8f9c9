#pragma once
// Qev in the sandbox: qev on side 0 and thessa on side 1, loaded from one folder holding both fighters'
// files, qev's setup registered at his id for the test's lifetime, plus the calls his handler tests share.
#include <cstdint>
#include <string>

#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_setups.h"
#include "framework/frame_steps.h"
#include "framework/record.h"
#include "tests/fighters/sandbox.h"

namespace qev_test {

inline TSandboxFiles FilesOf(const kit::FighterDef& def, TSandboxFiles f = {}) {
    f.Sheets.emplace_back(def.Names.SpriteSheet);
    f.Sheets.emplace_back(def.Names.EffectSheet);
    f.DataNames.emplace_back(def.Names.SpriteData);
    f.DataNames.emplace_back(def.Names.EffectData);
    f.AnchorData.emplace_back(def.Names.SpriteData);
    f.CommonCells.emplace_back(def.Names.CommonCells);
    for (const kit::SoundEntry& s : def.Sounds) f.Sounds.emplace_back(s.Path);
    return f;
}
// Both fighters' files.
inline TSandboxFiles PairFiles() { return FilesOf(ThessaDef(), FilesOf(QevDef())); }

inline TFighterRecord& Own() { return FighterRecords[0]; }
inline TFighterRecord& Opp() { return FighterRecords[1]; }

inline void Enter(int32_t slot, int32_t action, int32_t frame = 0) {
    TFighterRecord& r = FighterRecords[slot];
    r.Action = action;
    r.PrevAction = action;
    r.ActionFrame = frame;
    r.NextAction = -1;
}

inline TActionHandler HandlerOf(int32_t action) {
    const kit::Routine* r = kit::RoutineAt(QevDef(), action);
    return r != nullptr ? r->Run : nullptr;
}

// One call of side 0's handler of its action, the round loop's per-frame defaults restored first.
inline void CallOnce() {
    ApplyFighterFrameDefaults();
    HandlerOf(Own().Action)(0);
}

}  // namespace qev_test

// Qev (side 0) against thessa (side 1), standing apart at the match start, one frame in.
class QevSandbox : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("qev-thessa", qev_test::PairFiles()));
        previousQev_ = RegisterFighterSetup(kQevId, SetupQev);
        previousThessa_ = RegisterFighterSetup(kThessaId, SetupThessa);
        Fresh();
    }
    void TearDown() override {
        RegisterFighterSetup(kQevId, previousQev_);
        RegisterFighterSetup(kThessaId, previousThessa_);
    }
    // Both sides loaded anew, pads released, one quiet frame in (his stand opens its groups).
    static void Fresh() {
        LoadSandboxFighters(kQevId, kThessaId);
        SetSandboxPad(0, 0);
        SetSandboxPad(1, 0);
        StepSandboxFrame();
    }

private:
    TFighterSetup previousQev_ = nullptr;
    TFighterSetup previousThessa_ = nullptr;
};
