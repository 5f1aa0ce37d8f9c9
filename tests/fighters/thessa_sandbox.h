#pragma once
// Thessa in the sandbox: the files her setup names, taken from her own setup table, and a fixture with
// her loaded into both sides.
#include <string>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_setups.h"
#include "tests/fighters/sandbox.h"

inline TSandboxFiles ThessaSandboxFiles() {
    const kit::FighterDef& def = ThessaDef();
    TSandboxFiles f;
    f.Sheets = {std::string(def.Names.SpriteSheet), std::string(def.Names.EffectSheet)};
    f.DataNames = {std::string(def.Names.SpriteData), std::string(def.Names.EffectData)};
    f.AnchorData = {std::string(def.Names.SpriteData)};
    f.CommonCells = {std::string(def.Names.CommonCells)};
    for (const kit::SoundEntry& s : def.Sounds) f.Sounds.emplace_back(s.Path);
    return f;
}

// Both sides thessa, standing apart at the match start, one frame in.
class ThessaSandbox : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("thessa", ThessaSandboxFiles()));
        previous_ = RegisterFighterSetup(kThessaId, SetupThessa);
        LoadSandboxFighters(kThessaId, kThessaId);
        // One quiet frame: her stand opens its groups for the readers of the next.
        StepSandboxFrame();
    }
    void TearDown() override { RegisterFighterSetup(kThessaId, previous_); }

private:
    TFighterSetup previous_ = nullptr;
};
