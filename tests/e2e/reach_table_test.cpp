// Each fighter's reach table, measured in the round loop and the hit resolution on the build's data, keeps
// the rules its pictures must keep to the distances the game uses its moves at (tools/reach/reach_rules.h).
// Two lists stand beside the rules:
// - the anti-air normals, which may pass over a crouching opponent: each one's reason comes from the
//   fighter's own move (unguardable in the air), and the list is permanent;
// - the failures the pictures still show. Every check not on that list must hold, and every check on it
//   must still fail: a listed check that holds fails the test until it is taken off the list.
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

// What the pictures do not keep yet (fighter, move, rule): the list empties as they are redrawn.
constexpr TCheck kKnownFailures[] = {
    {"thessa", "HP far", "near/far"},
    {"thessa", "LP", "hug"},
    {"thessa", "HP near", "hug"},
    {"thessa", "HP far", "hug"},
    {"thessa", "HK", "hug"},
    {"thessa", "her crouch", "hug"},
    {"uqa", "HP@range", "range"},
    {"uqa", "normals@range", "range"},
    {"uqa", "LK", "low"},
    {"uqa", "HK", "hug"},
    {"uqa", "1291", "low"},
    {"uqa", "1321", "overhead"},
    {"caldre", "HP@range", "range"},
    {"caldre", "normals@range", "range"},
    {"caldre", "LP", "crouch"},
    {"caldre", "HP near", "crouch"},
    {"caldre", "HP far", "crouch"},
    {"caldre", "LK", "low"},
    {"caldre", "HK far", "crouch"},
    {"caldre", "1314", "counter"},
    {"caldre", "her crouch", "hug"},
    {"caldre", "j+LP", "jump-in"},
    {"caldre", "j+HP", "jump-in"},
    {"caldre", "j+LK", "jump-in"},
    {"caldre", "j+HK", "jump-in"},
    {"qev", "LP", "hug"},
    {"qev", "HP far", "hug"},
    {"qev", "LK", "low"},
    {"qev", "HK near", "hug"},
    {"qev", "HK far", "hug"},
    {"qev", "d+HP", "low"},
    {"qev", "1334", "overhead"},
    {"qev", "1335", "overhead"},
    {"qev", "1336", "overhead"},
    {"obel", "LP", "hug"},
    {"obel", "HP near", "hug"},
    {"obel", "HP far", "hug"},
    {"obel", "LK far", "low"},
    {"obel", "HK far", "crouch"},
    {"obel", "1314", "low"},
    {"fenwyn", "LP near", "hug"},
    {"fenwyn", "LP far", "hug"},
    {"fenwyn", "HP", "hug"},
    {"fenwyn", "LK", "low"},
    {"fenwyn", "HK near", "hug"},
    {"fenwyn", "HK far", "hug"},
    {"fenwyn", "d+HP", "low"},
    {"wyx", "normals@range", "range"},
    {"wyx", "LP near", "crouch"},
    {"wyx", "LP far", "crouch"},
    {"wyx", "HP far", "overhead"},
    {"wyx", "HP far", "crouch"},
    {"wyx", "HK", "crouch"},
    {"wyx", "1322", "overhead"},
    {"wyx", "1338", "counter"},
    {"qor", "HP@range", "range"},
    {"qor", "HK@range", "range"},
    {"qor", "d+HK@range", "range"},
    {"qor", "normals@range", "range"},
    {"qor", "LP near", "crouch"},
    {"qor", "LP far", "crouch"},
    {"qor", "HP near", "crouch"},
    {"qor", "HP far", "crouch"},
    {"qor", "HK far", "crouch"},
    {"qor", "d+HP", "crouch"},
    {"qor", "1337", "low"},
    {"qor", "j+LP", "jump-in"},
    {"dorvan", "HP@range", "range"},
    {"dorvan", "HK@range", "range"},
    {"dorvan", "normals@range", "range"},
    {"dorvan", "LP", "hug"},
    {"dorvan", "HP", "hug"},
    {"dorvan", "HK far", "crouch"},
    {"dorvan", "1326", "overhead"},
    {"lintra", "HP@range", "range"},
    {"lintra", "d+HK@range", "range"},
    {"lintra", "normals@range", "range"},
    {"lintra", "HK", "hug"},
    {"lintra", "j+HK", "jump-in"},
    {"wesla", "normals@range", "range"},
    {"wesla", "LP", "hug"},
    {"wesla", "HP", "hug"},
    {"wesla", "HK far", "hug"},
    {"wesla", "d+HP", "low"},
    {"wesla", "1338", "low"},
    {"wesla", "1352", "grab"},
    {"wesla", "her crouch", "hug"},
};

template <size_t N>
std::vector<TCheck> Of(const TCheck (&list)[N], const std::string& fighter) {
    std::vector<TCheck> found;
    for (const TCheck& c : list) {
        if (fighter == c.Fighter) found.push_back(c);
    }
    return found;
}

bool Same(const TCheck& c, const TVerdict& v, const char* rule) {
    return v.Move == c.Move && std::string(rule) == c.Rule;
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

TEST_P(ReachTable, KeepsTheRulesButTheListedFailures) {
    const std::string name = FighterName(GetParam());
    TFighterReach table;
    std::string error;
    ASSERT_TRUE(MeasureFighter(GetParam(), kThessaId, &table, &error)) << error;
    const std::vector<TVerdict> verdicts = CheckRules(table);
    const std::vector<TCheck> known = Of(kKnownFailures, name);
    const std::vector<TCheck> antiAirs = Of(kAntiAirs, name);
    std::vector<bool> knownSeen(known.size(), false);
    std::vector<bool> antiAirSeen(antiAirs.size(), false);
    for (const TVerdict& v : verdicts) {
        const char* rule = RuleName(v.Rule);
        const auto listed =
            std::find_if(known.begin(), known.end(), [&](const TCheck& c) { return Same(c, v, rule); });
        if (listed != known.end()) {
            knownSeen[static_cast<size_t>(listed - known.begin())] = true;
            EXPECT_EQ(v.State, TState::Fails) << name << " " << v.Move << " " << rule << " holds now ("
                                              << v.Detail << "): remove it from the list of known failures";
            continue;
        }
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
    for (size_t i = 0; i < known.size(); ++i) {
        EXPECT_TRUE(knownSeen[i]) << name << " " << known[i].Move << " " << known[i].Rule
                                  << " is no longer checked: remove it from the list of known failures";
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
