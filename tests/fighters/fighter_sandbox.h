#pragma once
// Any fighter in the sandbox, from her setup table: the files her setup names, a fixture with her loaded
// into both sides, and the helpers her handler tests share.
//
// A new fighter's tests (say uqa, whose table is UqaDef() and whose setup is SetupUqa):
//
//   // tests/fighters/uqa_sandbox.h: both sides uqa, standing apart at the match start, one frame in.
//   using UqaSandbox = FighterSandboxOf<UqaDef, SetupUqa>;
//
//   // tests/fighters/uqa_specials_test.cpp
//   using fighter_test::CallOnce;  // likewise Own, Opp, Enter, HandlerOf, SpawnRequestsOf
//
//   class UqaSpecials : public UqaSandbox {
//   protected:
//       void SetUp() override {
//           UqaSandbox::SetUp();
//           Fresh();  // both sides reloaded, pads released, 200 pixels apart; again for each table case
//       }
//   };
//
//   TEST_F(UqaSpecials, TheShotComesOnFrameFour) {
//       // One handler call a frame, the round loop's per-frame defaults restored before each.
//       const std::vector<fighter_test::SpawnCall> shot = {{4, 27, 800, 0}};  // frame, kind, x, y
//       EXPECT_EQ(SpawnRequestsOf(UqaDef(), uqaShot, 30), shot);
//       // Whole logic frames in the round loop's order, pads scripted.
//       Enter(0, uqaShot);
//       SetSandboxPad(1, BackBit(1));
//       StepSandboxFrames(10);
//       EXPECT_EQ(Opp().Action, actGuardStand);
//   }
//
// Stepped frames drop their hit-stop and flash requests unless the test calls SetSandboxFreezes(true):
// then the round loop's own freeze steps play them, and FrameObserver sees each freeze frame (tags
// hitstop, superfreeze). Every test starts with them off. Each side's gauge hook runs once a stepped frame.
//
// A computer player's test picks its draws with SeedWhere instead of replacing the generator:
//   RandSeed = fighter_test::SeedWhere([] { return RandInt(150) >= 112 && RandInt(300) >= 100; });
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/sandbox.h"

namespace fighter_test {

// The files the fighter's setup names, as the game spells them: both sheets and their data, the anchors,
// the common cells and every sound clip.
TSandboxFiles SandboxFilesOf(const kit::FighterDef& def);
// Both fighters' files, for a sandbox with one on each side.
TSandboxFiles PairFilesOf(const kit::FighterDef& own, const kit::FighterDef& opponent);

// The sandbox's two sides.
inline TFighterRecord& Own() { return FighterRecords[0]; }
inline TFighterRecord& Opp() { return FighterRecords[1]; }

// Both fighters' files in one set, for a folder that holds a pair.
TSandboxFiles PairFilesOf(const kit::FighterDef& first, const kit::FighterDef& second);

// One call of side 0's handler of its current action in the fighter's table, the per-frame defaults first.
void CallCurrent(const kit::FighterDef& def);

// Puts the side into the action at the frame, with no next action pending.
void Enter(int32_t slot, int32_t action, int32_t frame = 0);

// The handler the fighter's setup stores at the action number (nullptr where the table has none).
TActionHandler HandlerOf(const kit::FighterDef& def, int32_t action);

// One call of side 0's handler with the round loop's per-frame defaults restored first.
void CallOnce(TActionHandler handler);

// Both sides the character anew at the match start, no computer player, training and guard switch off,
// pads released, side 1 apart (in hundredths of a pixel) ahead of side 0.
inline constexpr int32_t kFreshApart = 20000;
void FreshPair(int32_t character, int32_t apart = kFreshApart);
// The same with a different character on side 1.
void FreshPair(int32_t own, int32_t opponent, int32_t apart);

// The cancel groups a side has open in each row, one bit per group.
struct OpenGroups {
    uint32_t None = 0;
    uint32_t Guard = 0;
    uint32_t Hit = 0;
    bool operator==(const OpenGroups&) const = default;
};
std::ostream& operator<<(std::ostream& os, const OpenGroups& o);
OpenGroups OpenNow(int32_t slot);
// Every group of the side closed, as a reader leaves them when it starts a move: the reader of the
// move's first frame then does not take a held direction as a new command.
void CloseGroups(int32_t slot);
// The same attack box (pixels from the anchor) on every cell of the side's main sheet.
void ArmAllCells(int32_t slot, const TBox& reach);

// Chain windows as a player meets them. Where a move changed course: the frame whose call decided it and
// the action that followed (frame -1: nothing changed within 60 frames).
struct ChainOutcome {
    int32_t Frame = 0;
    int32_t Action = 0;
};
// Runs side 0 from frame 0 of the action (its groups closed first), holding `hold` throughout and adding
// `press` on the call of frame pressFrame, until another action follows or the counter starts again.
// After the call of frame contactAt the attack is switched off as a connecting hit switches it.
ChainOutcome RunWithPress(int32_t action, uint32_t hold, uint32_t press, int32_t pressFrame,
                          int32_t contactAt = -1);
struct ChainCase {
    const char* What;
    int32_t Action;
    uint32_t Hold;
    uint32_t Press;
    int32_t PressFrame;
    ChainOutcome Expected;
    int32_t ContactAt = -1;
    int32_t Distance = 0;  // side 1 placed this far ahead of side 0 first; 0: where it stands
};
// One case: RunWithPress, the outcome checked, the pad released; a failure names the case.
void ExpectChain(const ChainCase& c);
// Each case from `fresh` (no taps left over), then `prepare` if given, then ExpectChain.
void ExpectChains(std::initializer_list<ChainCase> cases, void (*fresh)(), void (*prepare)() = nullptr);

// An object request a handler call left in side 0's record, by the counter the call saw.
struct SpawnCall {
    int32_t Frame = 0;
    int32_t Kind = 0;
    int32_t X = 0;
    int32_t Y = 0;
    bool Flip = false;
    bool operator==(const SpawnCall&) const = default;
};
std::ostream& operator<<(std::ostream& os, const SpawnCall& r);

// Every object request of side 0's handler of the action, entered at frame 0 with its attack off and
// called once a frame (CallOnce) at most `calls` times, while it keeps the action.
std::vector<SpawnCall> SpawnRequestsOf(const kit::FighterDef& def, int32_t action, int32_t calls);

// The first generator state from which the draws made by `drawsPass` (RandInt, as the computer player
// would draw) pass; RandSeed is left at whatever the search reached, so the caller sets it from the
// result. A failure is added when no state up to 50 million passes.
uint32_t SeedWhere(const std::function<bool()>& drawsPass);

}  // namespace fighter_test

// Fixture: both sides the fighter whose table DefOf gives, loaded through her setup, registered at her id
// by SetUp (which a test may run again after a state reset) and the previous entry put back by TearDown;
// standing apart at the match start, one quiet frame in (her stand opens its groups for the readers of
// the next).
template <const kit::FighterDef& (*DefOf)(), TFighterSetup SetupFighter>
class FighterSandboxOf : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        const kit::FighterDef& def = DefOf();
        UseFolder(SharedSandboxFolder(def.Name, fighter_test::SandboxFilesOf(def)));
        previous_ = RegisterFighterSetup(def.CharacterId, SetupFighter);
        LoadSandboxFighters(def.CharacterId, def.CharacterId);
        StepSandboxFrame();
    }
    void TearDown() override { RegisterFighterSetup(DefOf().CharacterId, previous_); }
    // Both sides reloaded for a case of a table: see fighter_test::FreshPair.
    static void Fresh(int32_t apart = fighter_test::kFreshApart) {
        fighter_test::FreshPair(DefOf().CharacterId, apart);
    }

private:
    TFighterSetup previous_ = nullptr;
};

// Fixture: the fighter on side 0 against another on side 1, from one folder holding both fighters' files;
// both setups registered at their ids for the test's lifetime, the previous entries put back afterwards.
// Fresh() loads both anew, no computer player, guard on, pads released, one quiet frame in.
template <const kit::FighterDef& (*DefOf)(), TFighterSetup SetupFighter, const kit::FighterDef& (*OppDefOf)(),
          TFighterSetup SetupOpp>
class FighterPairSandboxOf : public FighterSandboxOf<DefOf, SetupFighter> {
protected:
    void SetUp() override {
        FighterSandboxOf<DefOf, SetupFighter>::SetUp();
        const std::string folder = std::string(DefOf().Name) + "-" + OppDefOf().Name;
        this->UseFolder(SharedSandboxFolder(folder, fighter_test::PairFilesOf(DefOf(), OppDefOf())));
        previousOpp_ = RegisterFighterSetup(OppDefOf().CharacterId, SetupOpp);
        Fresh();
    }
    void TearDown() override {
        RegisterFighterSetup(OppDefOf().CharacterId, previousOpp_);
        FighterSandboxOf<DefOf, SetupFighter>::TearDown();
    }
    static void Fresh() {
        LoadSandboxFighters(DefOf().CharacterId, OppDefOf().CharacterId);
        FighterRecords[0].IsComputer = 0;
        FighterRecords[1].IsComputer = 0;
        TrainingMode = 0;
        GuardDisabled = 0;
        SetSandboxPad(0, 0);
        SetSandboxPad(1, 0);
        StepSandboxFrame();
    }

private:
    TFighterSetup previousOpp_ = nullptr;
};
