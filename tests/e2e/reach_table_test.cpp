// Each fighter's reach table, measured in the round loop and the hit resolution on the build's data, keeps
// the rules its pictures must keep to the distances the game uses its moves at (tools/reach/reach_rules.h).
// Every check holds. Beside the rules stands the list of anti-air normals, which may pass over a crouching
// opponent: each one's reason comes from the fighter's own move (unguardable in the air).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "platform/files.h"
#include "tests/engine/match_fixture.h"
#include "tools/reach/reach_fighter.h"
#include "tools/reach/reach_rules.h"

namespace reach_table_test {
namespace {

using namespace reach;

struct TCheck {
    const char* Fighter;
    const char* Move;
    const char* Rule;
};

// Ground normals that may pass over a crouch: anti-airs by their own attack.
constexpr TCheck kAntiAirs[] = {
    {"thessa", "d+HP", "unguardable in the air"},  {"uqa", "HK", "unguardable in the air"},
    {"uqa", "d+HP", "unguardable in the air"},     {"caldre", "HK near", "unguardable in the air"},
    {"caldre", "d+HP", "unguardable in the air"},  {"qev", "HP near", "unguardable in the air"},
    {"obel", "HP near", "unguardable in the air"}, {"obel", "HK near", "unguardable in the air"},
    {"obel", "d+HP", "unguardable in the air"},    {"wyx", "HP near", "unguardable in the air"},
    {"wyx", "d+HP", "unguardable in the air"},     {"dorvan", "HP", "unguardable in the air"},
    {"lintra", "HK", "unguardable in the air"},    {"wesla", "HK far", "unguardable in the air"},
    {"wesla", "d+HK", "unguardable in the air"},
};

template <size_t N>
std::vector<TCheck> Of(const TCheck (&list)[N], const std::string& fighter) {
    std::vector<TCheck> found;
    for (const TCheck& c : list) {
        if (fighter == c.Fighter) found.push_back(c);
    }
    return found;
}

class ReachTable : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(OpenArena(&error)) << error;
    }

    match_test::DataFolder folder_;
};

TEST_P(ReachTable, KeepsTheRules) {
    const std::string name = FighterName(GetParam());
    TFighterReach table;
    std::string error;
    ASSERT_TRUE(MeasureFighter(GetParam(), kThessaId, &table, &error)) << error;
    const std::vector<TVerdict> verdicts = CheckRules(table);
    const std::vector<TCheck> antiAirs = Of(kAntiAirs, name);
    std::vector<bool> antiAirSeen(antiAirs.size(), false);
    for (const TVerdict& v : verdicts) {
        const char* rule = RuleName(v.Rule);
        EXPECT_NE(v.State, TState::Fails) << name << " " << v.Move << " " << rule << ": " << v.Detail;
        if (v.Rule != TRule::Crouch || v.State != TState::Exempt) continue;
        const auto air =
            std::find_if(antiAirs.begin(), antiAirs.end(), [&](const TCheck& c) { return v.Move == c.Move; });
        if (air == antiAirs.end()) {
            ADD_FAILURE() << name << " " << v.Move << " is let pass over a crouch unlisted: " << v.Detail;
            continue;
        }
        antiAirSeen[static_cast<size_t>(air - antiAirs.begin())] = true;
        EXPECT_NE(v.Detail.find(air->Rule), std::string::npos) << name << " " << v.Move << ": " << v.Detail;
    }
    for (size_t i = 0; i < antiAirs.size(); ++i) {
        EXPECT_TRUE(antiAirSeen[i]) << name << " " << antiAirs[i].Move << " is no longer an anti-air";
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, ReachTable, ::testing::Range(0, kRosterFighters),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return FighterName(info.param);
                         });

}  // namespace
}  // namespace reach_table_test
