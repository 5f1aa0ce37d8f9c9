/*
 * Helpers for fighter tests that drive the shared FighterRecords directly, with side 0 at slot 0
 * and side 1 at slot 1. They gather a fighter's file names from its def, put a side into an
 * action, and either call its stored handler one frame at a time through CallOnce or step whole
 * sandbox frames with scripted pads. RunWithPress and the chain-case helpers step side 0 until its
 * action or counter breaks off. SpawnRequestsOf collects the spawn fields each direct call leaves.
 * SeedWhere searches RandSeed for a state whose draws pass a test.
 */
#include "tests/fighters/fighter_sandbox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "framework/constants.h"
#include "framework/frame_steps.h"
#include "framework/random.h"
#include "framework/shared_state.h"

namespace fighter_test {

TSandboxFiles SandboxFilesOf(const kit::FighterDef& def) {
    TSandboxFiles f;
    // Sheets and DataNames both list the sprite entry before the effect entry; only the sprite
    // data is listed as anchor data.
    f.Sheets = {std::string(def.Names.SpriteSheet), std::string(def.Names.EffectSheet)};
    f.DataNames = {std::string(def.Names.SpriteData), std::string(def.Names.EffectData)};
    f.AnchorData = {std::string(def.Names.SpriteData)};
    f.CommonCells = {std::string(def.Names.CommonCells)};
    for (const kit::SoundEntry& s : def.Sounds) f.Sounds.emplace_back(s.Path);
    return f;
}

// In each list, side 0's names come first and then the opponent's, so a def paired with itself
// lists every name twice.
TSandboxFiles PairFilesOf(const kit::FighterDef& own, const kit::FighterDef& opponent) {
    TSandboxFiles f = SandboxFilesOf(own);
    const TSandboxFiles other = SandboxFilesOf(opponent);
    f.Sheets.insert(f.Sheets.end(), other.Sheets.begin(), other.Sheets.end());
    f.DataNames.insert(f.DataNames.end(), other.DataNames.begin(), other.DataNames.end());
    f.AnchorData.insert(f.AnchorData.end(), other.AnchorData.begin(), other.AnchorData.end());
    f.CommonCells.insert(f.CommonCells.end(), other.CommonCells.begin(), other.CommonCells.end());
    f.Sounds.insert(f.Sounds.end(), other.Sounds.begin(), other.Sounds.end());
    return f;
}

// PrevAction is set to the same action as Action, and NextAction to -1, which is the value these
// helpers and the kit tests treat as no next action pending.
void Enter(int32_t slot, int32_t action, int32_t frame) {
    TFighterRecord& r = FighterRecords[slot];
    r.Action = action;
    r.PrevAction = action;
    r.ActionFrame = frame;
    r.NextAction = -1;
}

TActionHandler HandlerOf(const kit::FighterDef& def, int32_t action) {
    const kit::Routine* r = kit::RoutineAt(def, action);
    // Returns nullptr when RoutineAt finds no routine at that action number.
    return r != nullptr ? r->Run : nullptr;
}

void CallOnce(TActionHandler handler) {
    // The per-frame defaults are restored before the call so fields the round loop resets each
    // frame do not carry over from the previous call. The handler always receives slot 0.
    ApplyFighterFrameDefaults();
    handler(0);
}

void FreshPair(int32_t character, int32_t apart) { FreshPair(character, character, apart); }

void FreshPair(int32_t own, int32_t opponent, int32_t apart) {
    LoadSandboxFighters(own, opponent);
    Own().IsComputer = 0;
    Opp().IsComputer = 0;
    TrainingMode = 0;
    GuardDisabled = 0;
    SetSandboxPad(0, 0);
    SetSandboxPad(1, 0);
    // The position is set after the reload and is relative to side 0. With kFreshApart = 20000
    // hundredths of a pixel, side 1 stands 200 pixels ahead.
    Opp().X = Own().X + apart;
}

namespace {
uint32_t OpenRow(const uint8_t* row) {
    uint32_t m = 0;
    // Bit g is set when byte g is non-zero, so the bytes {0,1,0,2} give 0xA. A mask only holds
    // cgCount groups up to 32.
    for (int32_t g = 0; g < cgCount; ++g) m |= row[g] != 0 ? 1u << g : 0u;
    return m;
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const OpenGroups& o) {
    // The masks are printed in hex and std::dec is restored afterwards, so later output to the
    // same stream stays decimal.
    return os << std::hex << "n" << o.None << " g" << o.Guard << " h" << o.Hit << std::dec;
}

OpenGroups OpenNow(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    return {OpenRow(r.CancelOnNone), OpenRow(r.CancelOnGuard), OpenRow(r.CancelOnHit)};
}

void CloseGroups(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    for (int32_t g = 0; g < cgCount; ++g) {
        r.CancelOnNone[g] = 0;
        r.CancelOnGuard[g] = 0;
        r.CancelOnHit[g] = 0;
    }
}

void ArmAllCells(int32_t slot, const TBox& reach) {
    // Only the first sheet's cells (CellBoxes[0]) are armed, every cell of it.
    for (TCellBoxes& b : FighterRecords[slot].CellBoxes[0]) b.AttackBox1 = reach;
}

ChainOutcome RunWithPress(int32_t action, uint32_t hold, uint32_t press, int32_t pressFrame,
                          int32_t contactAt) {
    Enter(0, action);
    CloseGroups(0);
    // At most 60 stepped frames; if nothing breaks off by then, the result has frame -1.
    for (int32_t i = 0; i < 60; ++i) {
        // before is the counter the coming frame's handler call sees, and it is the frame
        // reported.
        const int32_t before = Own().ActionFrame;
        SetSandboxPad(0, before == pressFrame ? hold | press : hold);
        StepSandboxFrame();
        // The contact is simulated after the step of frame contactAt, so only the following
        // frames' calls see AttackOff 1 and cmHit.
        if (before == contactAt) {
            Own().AttackOff = 1;
            Own().CancelMode = cmHit;
        }
        // A restart also ends the run, because the counter goes back instead of reaching before +
        // 1. For example, a chain taken on the call of frame 3 returns {3, the new action}.
        if (Own().Action != action || Own().ActionFrame != before + 1) return {before, Own().Action};
    }
    return {-1, Own().Action};
}

void ExpectChain(const ChainCase& c) {
    // A Distance of 0 leaves side 1 where fresh and prepare put it.
    if (c.Distance != 0) Opp().X = Own().X + c.Distance;
    const ChainOutcome got = RunWithPress(c.Action, c.Hold, c.Press, c.PressFrame, c.ContactAt);
    EXPECT_EQ(got.Frame, c.Expected.Frame) << c.What;
    EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
    // The pad is released so that nothing held leaks into the next case.
    SetSandboxPad(0, 0);
}

void ExpectChains(std::initializer_list<ChainCase> cases, void (*fresh)(), void (*prepare)()) {
    for (const ChainCase& c : cases) {
        fresh();
        if (prepare != nullptr) prepare();
        ExpectChain(c);
    }
}

// The handler is looked up by side 0's current action.
void CallCurrent(const kit::FighterDef& def) { CallOnce(HandlerOf(def, FighterRecords[0].Action)); }

std::ostream& operator<<(std::ostream& os, const SpawnCall& r) {
    return os << "{frame " << r.Frame << ", kind " << r.Kind << " at " << r.X << ", " << r.Y
              << (r.Flip ? ", flipped}" : "}");
}

std::vector<SpawnCall> SpawnRequestsOf(const kit::FighterDef& def, int32_t action, int32_t calls) {
    const TActionHandler handler = HandlerOf(def, action);
    std::vector<SpawnCall> got;
    if (handler == nullptr) {
        // ADD_FAILURE does not abort the test; the caller gets an empty list.
        ADD_FAILURE() << "no handler at action " << action;
        return got;
    }
    Enter(0, action);
    Own().AttackOff = 1;
    for (int32_t i = 0; i < calls && Own().Action == action; ++i) {
        // The counter is read before the call, because the call advances it.
        const int32_t f = Own().ActionFrame;
        CallOnce(handler);
        // A SpawnKind of 0 counts as no request.
        if (Own().SpawnKind != 0) {
            got.push_back({f, Own().SpawnKind, Own().SpawnOffsetX, Own().SpawnOffsetY, Own().SpawnFlip != 0});
        }
    }
    return got;
}

uint32_t SeedWhere(const std::function<bool()>& drawsPass) {
    // Seed 0 is never tried, so a return value of 0 only signals failure. Each try sets RandSeed
    // first, because the predicate's draws advance it.
    for (uint32_t seed = 1; seed < 50'000'000u; ++seed) {
        RandSeed = seed;
        if (drawsPass()) return seed;
    }
    ADD_FAILURE() << "no generator state found";
    return 0;
}

}  // namespace fighter_test
