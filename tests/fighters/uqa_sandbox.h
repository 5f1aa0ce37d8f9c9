#pragma once
// uqa in the sandbox: the files her setup names, taken from her own setup table, and a fixture with her
// registered at her id and loaded into both sides.
#include <string>

#include "fighters/kit/fighter_def.h"
#include "fighters/uqa/uqa.h"
#include "framework/fighter_setups.h"
#include "tests/fighters/sandbox.h"

inline TSandboxFiles UqaSandboxFiles() {
    const kit::FighterDef& def = UqaDef();
    TSandboxFiles f;
    f.Sheets = {std::string(def.Names.SpriteSheet), std::string(def.Names.EffectSheet)};
    f.DataNames = {std::string(def.Names.SpriteData), std::string(def.Names.EffectData)};
    f.AnchorData = {std::string(def.Names.SpriteData)};
    f.CommonCells = {std::string(def.Names.CommonCells)};
    for (const kit::SoundEntry& s : def.Sounds) f.Sounds.emplace_back(s.Path);
    return f;
}

// Her data folder and her setup at id 1 (the roster does not list her yet); nothing loaded.
class UqaSandboxFolder : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("uqa", UqaSandboxFiles()));
        previous_ = RegisterFighterSetup(kUqaId, SetupUqa);
    }
    void TearDown() override { RegisterFighterSetup(kUqaId, previous_); }

private:
    TFighterSetup previous_ = nullptr;
};

// Both sides uqa, standing apart at the match start, one quiet frame in.
class UqaSandbox : public UqaSandboxFolder {
protected:
    void SetUp() override {
        UqaSandboxFolder::SetUp();
        LoadSandboxFighters(kUqaId, kUqaId);
        StepSandboxFrame();
    }
};
