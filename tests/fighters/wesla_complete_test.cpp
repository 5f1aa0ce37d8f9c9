// Wesla is whole: loading id 10 through the roster leaves no entry of her record on a stand-in or a
// slot-reset default where she has a move, an override, an object kind or a controller routine; no routine
// of hers stands at more numbers than the moves that share it. (That what she shares with lintra is lintra's
// routines themselves her setup test checks.)
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

#include "fighters/kit/fighter_def.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace wesla_complete_test {

namespace {

class WeslaComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("wesla-thessa", fighter_test::PairFilesOf(WeslaDef(), ThessaDef())));
        RegisterRoster();
    }
};

TEST_F(WeslaComplete, EveryEntryHerIdInstallsIsARealOne) {
    const kit::FighterDef& def = WeslaDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kWeslaOwnActions));
    // Kinds 1-10 her own tables; 0 and 11-127 lintra's default.
    EXPECT_EQ(def.DefaultKind.Def, &kLintraDefaultKind);
    ExpectEveryEntryTheFightersOwn(def, wskLastKind - wskFirstKind + 1);
    // The numbers without a move and every number above her range run the light punch.
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t a : kWeslaUnlisted) EXPECT_EQ(r.ActionHandlers[a], def.DefaultOwn.Run) << "own action " << a;
    for (int32_t a = wsLastOwn + 1; a <= actLastAction; ++a) {
        EXPECT_EQ(r.ActionHandlers[a], def.DefaultOwn.Run) << "own action " << a;
    }
}

// A stand-in shows as one routine at many numbers: only the moves that share a handler by design do.
TEST_F(WeslaComplete, NoRoutineStandsAtMoreNumbersThanItsMoves) {
    std::map<TActionHandler, std::set<int32_t>> numbers;
    for (const kit::OwnAction& own : WeslaDef().OwnActions) numbers[own.Handler.Run].insert(own.Action);
    const std::set<std::set<int32_t>> shared = {{wsAirHK, wsAirHKNeutral}, {wsThrow, wsThrowSecond}};
    for (const auto& [handler, actions] : numbers) {
        if (actions.size() == 1) continue;
        EXPECT_EQ(shared.count(actions), 1u)
            << "a routine at " << actions.size() << " numbers from " << *actions.begin();
    }
}

}  // namespace

}  // namespace wesla_complete_test
