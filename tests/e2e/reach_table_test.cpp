// Each fighter's reach table, measured in the round loop and the hit resolution on the build's data, keeps
// the rules its pictures must keep to the distances the game uses its moves at (tools/reach/reach_rules.h).
// Every check holds. Beside the rules stand the list of anti-air normals, which may pass over a crouching
// opponent: each one's reason comes from the fighter's own move (unguardable in the air); the list of
// holes in a low's or an overhead's reach that the move's own motion makes, each with its cause as the
// table finds it; and the list of air buttons that never connect on a jump because it brings them down
// onto a standing body only farther out than two fighters can stand.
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
    const char* Why;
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

// Lows and overheads whose judged blow misses where the move is used, for a cause in the move itself.
constexpr TCheck kMotionHoles[] = {
    {"uqa", "d+HK", "a guarded first contact ends the attack"},
    {"uqa", "1321", "a guarded first contact ends the attack"},
    {"qev", "1334", "a leap over her before the blow comes on"},
    // 48-57 px: a crouching guard keeps facing the way she faced, and his spin comes down behind her.
    {"qev", "1334", "a leap past her guard, which does not turn round"},
    {"fenwyn", "d+HP", "a guarded first contact ends the attack"},
    {"qor", "1351", "a dive straight down"},
    {"dorvan", "1325", "the pushback of a guarded first blow"},
    {"dorvan", "1327", "the pushback of a guarded first blow"},
    {"lintra", "HK", "the pushback of a guarded first blow"},
    {"wesla", "1338", "the pushback of a guarded first blow"},
    {"wesla", "1340", "the pushback of a guarded first blow"},
};

// Air buttons that never connect on a jump: her slowed fall carries her past every standing opponent
// before the blow comes down to a head.
constexpr TCheck kOutOfReachJumpIns[] = {
    {"caldre", "j+LP held", "her slowed fall brings it down onto a standing body only from"},
    {"caldre", "j+HP held", "her slowed fall brings it down onto a standing body only from"},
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

// Marks each listed entry of an exempt verdict whose cause its words name; an exempt verdict naming none
// fails, and so does one naming a cause in the move's own motion that is not listed for it.
void Listed(const std::vector<TCheck>& list, std::vector<bool>& seen, const std::string& name,
            const TVerdict& v, const char* what) {
    bool any = false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (v.Move != list[i].Move || v.Detail.find(list[i].Why) == std::string::npos) continue;
        seen[i] = true;
        any = true;
    }
    if (!any) {
        ADD_FAILURE() << name << " " << v.Move << " " << RuleName(v.Rule) << " is exempt as " << what
                      << " unlisted: " << v.Detail;
    }
    for (auto cause = TMissCause::None; cause <= TMissCause::GuardUnturned;
         cause = static_cast<TMissCause>(static_cast<int>(cause) + 1)) {
        const char* words = MissCauseText(cause);
        if (!ByTheMovesMotion(cause) || v.Detail.find(words) == std::string::npos) continue;
        EXPECT_TRUE(
            std::any_of(list.begin(), list.end(),
                        [&](const TCheck& c) { return v.Move == c.Move && std::string(c.Why) == words; }))
            << name << " " << v.Move << " has a hole of its own unlisted, " << words << ": " << v.Detail;
    }
}

TEST_P(ReachTable, KeepsTheRules) {
    const std::string name = FighterName(GetParam());
    TFighterReach table;
    std::string error;
    ASSERT_TRUE(MeasureFighter(GetParam(), kThessaId, &table, &error)) << error;
    const std::vector<TVerdict> verdicts = CheckRules(table);
    const std::vector<TCheck> antiAirs = Of(kAntiAirs, name);
    const std::vector<TCheck> holes = Of(kMotionHoles, name);
    const std::vector<TCheck> outOfReach = Of(kOutOfReachJumpIns, name);
    std::vector<bool> antiAirSeen(antiAirs.size(), false);
    std::vector<bool> holeSeen(holes.size(), false);
    std::vector<bool> outOfReachSeen(outOfReach.size(), false);
    for (const TVerdict& v : verdicts) {
        const char* rule = RuleName(v.Rule);
        EXPECT_NE(v.State, TState::Fails) << name << " " << v.Move << " " << rule << ": " << v.Detail;
        if (v.State != TState::Exempt) continue;
        if (v.Rule == TRule::Crouch) Listed(antiAirs, antiAirSeen, name, v, "an anti-air");
        if (v.Rule == TRule::Overhead || v.Rule == TRule::Low)
            Listed(holes, holeSeen, name, v, "a hole of its own");
        // The distances a player jumps in from are exempt by the jump's arc, which the verdict names.
        if (v.Rule == TRule::JumpIn && v.Move.find('@') == std::string::npos)
            Listed(outOfReach, outOfReachSeen, name, v, "out of reach");
    }
    for (size_t i = 0; i < antiAirs.size(); ++i) {
        EXPECT_TRUE(antiAirSeen[i]) << name << " " << antiAirs[i].Move << " is no longer an anti-air";
    }
    for (size_t i = 0; i < holes.size(); ++i) {
        EXPECT_TRUE(holeSeen[i]) << name << " " << holes[i].Move
                                 << " no longer has a hole of its own: " << holes[i].Why;
    }
    for (size_t i = 0; i < outOfReach.size(); ++i) {
        EXPECT_TRUE(outOfReachSeen[i]) << name << " " << outOfReach[i].Move << " now connects";
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, ReachTable, ::testing::Range(0, kRosterFighters),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return FighterName(info.param);
                         });

}  // namespace
}  // namespace reach_table_test
