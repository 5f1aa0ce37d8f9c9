// Obel's computer player on a freshly loaded pair: how far it walks in, when it taps toward the
// opponent, where its gate stops it, and what some of its draws press. Draws are chosen by searching for
// a generator state whose next numbers are the wanted ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SeedWhere;

// The newest history entries, entry 0 first: an injected list reads here as it was written.
std::vector<int32_t> Newest(const int32_t* history, int32_t n) { return {history, history + n}; }
bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

class ObelCpu : public ObelSandbox {
protected:
    // Side 1 at dx ahead of side 0, settled in its stand and not attacking; empty histories.
    static void Scene(int32_t dx) {
        Fresh();
        Opp().X = Own().X + dx;
        Opp().Action = actStand;
        Opp().ActionFrame = 8;
        Opp().AttackOff = 1;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
    }
    // The generator state after the draws of `draws` from `seed`.
    static uint32_t After(uint32_t seed, std::initializer_list<int32_t> draws) {
        RandSeed = seed;
        for (int32_t n : draws) RandInt(n);
        return RandSeed;
    }
    static void Think(uint32_t seed) {
        RandSeed = seed;
        ObelCpuThink(0);
    }
};

// The gate draw at 36: two button draws and the gate, nothing pressed by the draws.
TEST_F(ObelCpu, WalksInBeyondItsRangeAndStopsAtAQuietGate) {
    const uint32_t seed =
        SeedWhere([] { return RandInt(300) >= 80 && RandInt(300) >= 80 && RandInt(100) == 36; });
    const struct {
        int32_t Dx;
        int32_t HoldForward;
    } cases[] = {{4100, 0}, {4101, 5}, {-4100, 0}, {-4101, 5}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dx);
        Scene(c.Dx);
        Think(seed);
        EXPECT_EQ(RandSeed, After(seed, {300, 300, 100}));
        EXPECT_EQ(Own().HoldForward, c.HoldForward);
        EXPECT_EQ(Own().HoldDown, 0);
        EXPECT_EQ(Own().PressLP + Own().PressLK + Own().PressHP + Own().PressHK, 0);
        EXPECT_EQ(Newest(Own().InputHistory, 4), std::vector<int32_t>(4, 0));
    }
}

// At 37 the call goes on: a crouch draw, three table draws and the lying-opponent draw.
TEST_F(ObelCpu, AGateDrawAbove36MakesEightDraws) {
    const uint32_t seed = SeedWhere([] {
        return RandInt(300) >= 80 && RandInt(300) >= 80 && RandInt(100) == 37 && RandInt(100) < 51 &&
               RandInt(200) >= 181 && RandInt(200) >= 181 && RandInt(320) >= 100;
    });
    Scene(1000);
    Think(seed);
    EXPECT_EQ(RandSeed, After(seed, {300, 300, 100, 100, 200, 200, 320, 6}));
    EXPECT_EQ(Own().HoldDown, 5);
}

TEST_F(ObelCpu, TapsTowardASettledQuietOpponentBeyondRangeAndMargin) {
    const uint32_t seed =
        SeedWhere([] { return RandInt(300) >= 80 && RandInt(300) >= 80 && RandInt(100) <= 36; });
    const std::vector<int32_t> none(3, 0);
    const std::vector<int32_t> right = {inpRightPress, inpNeutral, inpRightPress};
    const std::vector<int32_t> left = {inpLeftPress, inpNeutral, inpLeftPress};
    const struct {
        const char* What;
        int32_t Dx;
        int32_t OppFrame;
        uint8_t OppAttackOff;
        std::vector<int32_t> Short;
    } cases[] = {
        {"at 10300", 10300, 8, 1, none},
        {"at 10301", 10301, 8, 1, right},
        {"at -10301", -10301, 8, 1, left},
        {"opponent attacking", 10301, 8, 0, none},
        {"opponent in its frame 7", 10301, 7, 1, none},
        {"far off", 60000, 200, 1, right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Scene(c.Dx);
        Opp().ActionFrame = c.OppFrame;
        Opp().AttackOff = c.OppAttackOff;
        Think(seed);
        EXPECT_EQ(Newest(Own().ShortHistory, 3), c.Short);
        EXPECT_EQ(Own().HoldForward, 5);
    }
}

// The second table's 40..49 band: 21 codes, newest first.
TEST_F(ObelCpu, TheJabStringInjectsTwentyOneCodes) {
    const uint32_t seed = SeedWhere([] {
        return RandInt(300) >= 80 && RandInt(300) >= 80 && RandInt(100) > 36 && RandInt(100) >= 0 &&
               RandInt(200) >= 181 && In(RandInt(200), 40, 49) && RandInt(320) >= 100;
    });
    Scene(1000);
    Own().InputHistory[21] = inpHK;  // beyond the string: left alone
    Think(seed);
    std::vector<int32_t> want(13, inpLP);
    for (int32_t code : {inpHP, inpHP, inpHP, inpHP, inpForwardPress, inpNeutral, inpForwardPress, inpHP}) {
        want.push_back(code);
    }
    want.push_back(inpHK);
    EXPECT_EQ(Newest(Own().InputHistory, 22), want);
}

// The second table's throw band leaves one press of LP with LK held, which the reader makes the throw.
TEST_F(ObelCpu, TheThrowAttemptBecomesTheThrow) {
    for (int32_t band : {20, 141}) {
        SCOPED_TRACE(band);
        const uint32_t seed = SeedWhere([band] {
            return RandInt(300) >= 80 && RandInt(300) >= 80 && RandInt(100) > 36 && RandInt(100) >= 51 &&
                   RandInt(200) >= 181 && RandInt(200) == band && RandInt(320) >= 100;
        });
        Scene(1000);
        Own().InputHistory[5] = inpHK;
        Think(seed);
        EXPECT_EQ(Own().PressLP, 1);
        EXPECT_EQ(Own().PressLK, 1);
        EXPECT_EQ(Own().HoldLK, 2);
        EXPECT_EQ(Newest(Own().InputHistory, 6), (std::vector<int32_t>{inpLP, 0, 0, 0, 0, 0}));
        fighter_test::Enter(0, actStand, 3);
        for (uint8_t& g : Own().CancelOnNone) g = 1;
        ObelGroundReader(0);
        EXPECT_EQ(Own().Action, oblThrow);
    }
}

// Against a lying opponent a last draw of 0 empties the histories.
TEST_F(ObelCpu, ALyingOpponentSometimesClearsTheHistories) {
    const auto seedWithLast = [](bool zero) {
        return SeedWhere([zero] {
            return RandInt(300) >= 80 && RandInt(300) >= 80 && RandInt(100) > 36 && RandInt(100) >= 51 &&
                   RandInt(200) >= 181 && RandInt(200) >= 181 && RandInt(320) >= 100 &&
                   (RandInt(6) == 0) == zero;
        });
    };
    const uint32_t clears = seedWithLast(true);
    const uint32_t keeps = seedWithLast(false);
    const struct {
        int32_t OppAction;
        uint32_t Seed;
        int32_t Left;
    } cases[] = {{440, clears, 0}, {442, clears, 0}, {441, clears, inpLP}, {440, keeps, inpLP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.OppAction);
        Scene(1000);
        Opp().Action = c.OppAction;
        Own().InputHistory[3] = inpLP;
        Think(c.Seed);
        EXPECT_EQ(Own().InputHistory[3], c.Left);
    }
}

}  // namespace

}  // namespace obel_cpu_test
