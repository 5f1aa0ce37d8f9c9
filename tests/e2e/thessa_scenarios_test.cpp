// Thessa against thessa through the engine's own round loop, from the build's generated data: player 1's
// pad plays a move frame by frame, and the frame observer watches what follows (objects, kinds, gauges,
// the opponent).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/round_scenario.h"

namespace {

using namespace round_scenario;

// Player 1 faces right: back is left. Down, down-back, back, then back with the button.
std::vector<TPadStep> QuarterCircleBack(int32_t at, uint16_t button) {
    return {{at, padDown},
            {at + 2, padDown | padLeft},
            {at + 4, padLeft},
            {at + 6, static_cast<uint16_t>(padLeft | button)},
            {at + 8, 0}};
}

using ThessaRound = RoundScenarioOf<kThessaId, kThessaId>;

// The live object of the kind in player 1's slots, or -1.
// The returning shot flies out, slows to a stop around its frame 32, comes back past its thrower and
// vanishes (kind 3) at its frame 96, all in the same slot; an opponent out of its reach is never touched.
TEST_F(ThessaRound, ReturningShotFliesOutStopsAndComesBack) {
    Start(16000, 46000, 0);
    const int32_t stamina = P2().Stamina;
    int32_t slot = -1;
    std::vector<int32_t> xs;  // the shot's X after its calls 0, 1, 2, ...
    int32_t lastFrame = -1;   // its Frame when last seen as kind 2
    bool vanished = false;    // the slot turned into kind 3
    bool entered = false;
    Play(200, QuarterCircleBack(30, kLP), [&](int32_t) {
        entered = entered || P1().Action == thsShotLP;
        if (slot < 0) slot = FindObject(thkReturningShot);
        if (slot < 0 || vanished) return;
        const TFighterObject& o = P1().Objects[slot];
        if (o.Kind == thkReturningShot) {
            xs.push_back(o.X);
            lastFrame = o.Frame;
        } else {
            vanished = o.Live != 0 && o.Kind == thkShotVanishing;
        }
    });
    ASSERT_TRUE(entered);
    ASSERT_GE(slot, 0);
    // The call on its frame 95 turns it: 96 calls in all, the last one's result already of kind 3.
    EXPECT_TRUE(vanished);
    EXPECT_EQ(lastFrame, 95);
    ASSERT_EQ(xs.size(), 95u);
    // Out while its speed is positive, back after frame 32, faster and faster.
    const auto farthest = std::max_element(xs.begin(), xs.end()) - xs.begin();
    EXPECT_GE(farthest, 31);
    EXPECT_LE(farthest, 33);
    for (size_t f = 1; f < 31; ++f) EXPECT_GT(xs[f], xs[f - 1]) << f;
    for (size_t f = 35; f < xs.size(); ++f) EXPECT_LT(xs[f] - xs[f - 1], xs[f - 1] - xs[f - 2]) << f;
    EXPECT_LT(xs.back(), xs.front());
    EXPECT_EQ(P2().Stamina, stamina);
}

// The shot to detonate ignores an HP press in its first frames and explodes (kind 5) on a later one.
TEST_F(ThessaRound, DetonatingShotExplodesOnALateHeavyPunch) {
    Start(16000, 46000, 0);
    std::vector<TPadStep> pad = QuarterCircleBack(30, kHP);
    // The shot is made on frame 16 of the move: an HP about three frames into its life, then one later.
    pad.push_back({30 + 7 + 19, kHP});
    pad.push_back({30 + 7 + 21, 0});
    pad.push_back({30 + 7 + 45, kHP});
    pad.push_back({30 + 7 + 47, 0});
    int32_t slot = -1;
    int32_t bornAt = -1;
    int32_t explodedAt = -1;
    std::vector<int32_t> early;  // kinds of the slot on the frames right after the early press
    Play(140, pad, [&](int32_t frame) {
        if (slot < 0) {
            slot = FindObject(thkDetonatingShot);
            if (slot >= 0) bornAt = frame;
        }
        if (slot < 0) return;
        const TFighterObject& o = P1().Objects[slot];
        if (frame >= 30 + 7 + 19 && frame < 30 + 7 + 25) early.push_back(o.Live != 0 ? o.Kind : -1);
        if (explodedAt < 0 && o.Live != 0 && o.Kind == thkShotExplosion) explodedAt = frame;
    });
    ASSERT_GE(bornAt, 0);
    ASSERT_LT(bornAt, 30 + 7 + 19);
    for (const int32_t k : early) EXPECT_EQ(k, thkDetonatingShot);
    EXPECT_GE(explodedAt, 30 + 7 + 45);
    EXPECT_LE(explodedAt, 30 + 7 + 48);
}

}  // namespace

// Player 1's super motion: down, back, down, back with the button.
std::vector<TPadStep> OrbSuperMotion(int32_t at, uint16_t button) {
    return {{at, padDown},
            {at + 2, padLeft},
            {at + 4, padDown},
            {at + 6, padLeft},
            {at + 8, static_cast<uint16_t>(padLeft | button)},
            {at + 10, 0}};
}

// The orb flies until it comes near the opponent and turns into the snare, which holds the opponent
// for the teleport strike; its hit goes on into the held spinning finish.
TEST_F(ThessaRound, OrbSnaresThenTeleportStrikeAndSpin) {
    struct Case {
        const char* What;
        int32_t OpponentX;
        std::vector<int32_t> Kinds;
        std::vector<int32_t> Actions;
        bool Hit;
    };
    const Case cases[] = {
        {"opponent where the orb comes down",
         37000,
         {thkLobbedOrb, thkSnare},
         {thsSuper, thsSuperSecond, thsSuperThird},
         true},
        {"opponent out of its reach", 50000, {thkLobbedOrb, thkOrbBlast}, {thsSuper}, false},
    };
    for (const Case& c : cases) {
        Start(20000, c.OpponentX, 20000);
        // The opponent stands with its guard switched off (the training switch), so the snare catches it.
        TrainingMode = 1;
        GuardDisabled = 1;
        const int32_t stamina = P2().Stamina;
        int32_t slot = -1;
        bool ended = false;
        std::vector<int32_t> kinds;
        std::vector<int32_t> actions;
        int32_t hitAt = -1;
        int32_t snareAt = -1;
        int32_t strikeAt = -1;
        Play(260, OrbSuperMotion(30, kHP), [&](int32_t frame) {
            // Her own moves only: the motion's crouches and what follows the super are not the point.
            const int32_t a = P1().Action;
            if (a >= thsFirstOwn && (actions.empty() || actions.back() != a)) actions.push_back(a);
            if (P1().Action == thsSuperSecond && strikeAt < 0) strikeAt = frame;
            if (slot < 0) slot = FindObject(thkLobbedOrb);
            if (slot >= 0 && !ended) {
                // Followed until it ends: the slot may serve another object afterwards.
                const TFighterObject& o = P1().Objects[slot];
                ended = o.Live == 0;
                if (!ended && (kinds.empty() || kinds.back() != o.Kind)) kinds.push_back(o.Kind);
                if (!ended && o.Kind == thkSnare && snareAt < 0) snareAt = frame;
            }
            if (hitAt < 0 && P2().Stamina < stamina) hitAt = frame;
        });
        EXPECT_EQ(kinds, c.Kinds) << c.What;
        EXPECT_EQ(actions, c.Actions) << c.What;
        EXPECT_EQ(hitAt >= 0, c.Hit) << c.What;
        if (c.Hit) {
            EXPECT_GT(strikeAt, snareAt) << c.What;
        }
    }
}

// The throw: the grab takes the opponent, the carried leap goes forward, or backward when back is held
// as the carry starts, and the slam on landing throws the opponent that way. Up held once the grab has
// taken hold changes nothing: her readers run before the carry's first frame, with the grab's permissions
// after its contact, and the carry must not be cancelled into a jump before it ever ran.
TEST_F(ThessaRound, ThrowCarriesForwardOrBackWithBackHeld) {
    struct Case {
        const char* What;
        uint16_t Held;   // with the buttons, from the press (round frame 30, the grab's frame 0)
        uint16_t Later;  // from round frame 34 on, the frame after the grab took hold
        bool Back;
    };
    const Case cases[] = {{"plain", 0, 0, false},
                          {"back held", padLeft, padLeft, true},
                          {"up held", 0, padUp, false},
                          {"up-forward held", 0, padUp | padRight, false}};
    for (const Case& c : cases) {
        Start(26000, 29000, 0);
        const int32_t stamina = P2().Stamina;
        const std::vector<TPadStep> pad = {
            {30, static_cast<uint16_t>(kLP | kLK | c.Held)}, {34, c.Later}, {60, 0}};
        std::vector<int32_t> actions;
        bool heldSeen = false;
        Play(120, pad, [&](int32_t) {
            const int32_t a = P1().Action;
            if (a >= thsFirstOwn && (actions.empty() || actions.back() != a)) actions.push_back(a);
            heldSeen = heldSeen || P2().Action == actHeld;
        });
        EXPECT_EQ(actions, (std::vector<int32_t>{thsThrow, thsThrowCarry, thsThrowSlam})) << c.What;
        EXPECT_TRUE(heldSeen) << c.What;
        EXPECT_LT(P2().Stamina, stamina) << c.What;
        if (c.Back) {
            EXPECT_LT(P1().X, 26000) << c.What;
            EXPECT_LT(P2().X, P1().X) << c.What;
        } else {
            EXPECT_GT(P1().X, 26000) << c.What;
            EXPECT_GT(P2().X, P1().X) << c.What;
        }
    }
}

// The top super pays 10000 on its first frame; a hit enters the second stage, which pays 10000 more on
// its own first frame, and a whiff costs nothing more.
TEST_F(ThessaRound, TopSuperPaysAgainOnlyWhenItConnects) {
    struct Case {
        const char* What;
        int32_t OpponentX;
        std::vector<int32_t> PaidIn;  // the actions whose first frame paid, in order
    };
    const Case cases[] = {
        {"opponent in reach", 30000, {thsTopSuperLP, thsTopSuperFinish}},
        {"opponent far away", 56000, {thsTopSuperLP}},
    };
    for (const Case& c : cases) {
        Start(26000, c.OpponentX, 24000);
        const std::vector<TPadStep> pad = {{30, padDown},
                                           {32, padRight},
                                           {34, padDown},
                                           {36, padRight},
                                           {38, static_cast<uint16_t>(padRight | kLP)},
                                           {40, 0}};
        std::vector<int32_t> paidIn;
        std::vector<int32_t> paid;
        int32_t gauge = P1().PowerGauge;
        Play(150, pad, [&](int32_t frame) {
            // A payment is a fall of the gauge; the frame's own regeneration (3 standing) comes with it.
            if (frame >= 30 && P1().PowerGauge < gauge - 5000) {
                paidIn.push_back(P1().Action);
                paid.push_back(gauge - P1().PowerGauge);
                EXPECT_EQ(P1().ActionFrame, 1) << c.What;
            }
            gauge = P1().PowerGauge;
        });
        EXPECT_EQ(paidIn, c.PaidIn) << c.What;
        for (const int32_t p : paid) {
            EXPECT_GE(p, 9990) << c.What;
            EXPECT_LE(p, 10000) << c.What;
        }
    }
}
