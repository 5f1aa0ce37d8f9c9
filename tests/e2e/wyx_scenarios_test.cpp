// Wyx against thessa through the engine's own round loop, from the build's generated data: the throw that
// carries thessa through a backward jump into the slam, the guard-cancel teleport out of a standing guard
// reaction with its white flash, and the counter stance that thessa's strike turns into the ultimate's
// blast, its handler running inside the super freeze before the blast object strikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "fighters/kit/helpers.h"
#include "fighters/thessa/thessa.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/round_scenario.h"

namespace {

using namespace round_scenario;

constexpr int32_t kGuardGauge = 96000;

class WyxRound : public RoundScenarioOf<kWyxId, kThessaId> {
protected:
    void TearDown() override {
        TrainingMode = 0;
        GuardDisabled = 0;
    }
    // Both standing at the given places with a full guard gauge, so a guarded jab is a guard reaction and
    // no crush.
    static void Start(int32_t x1, int32_t x2, int32_t gauge) {
        RoundScenarioOf::Start(x1, x2, gauge);
        for (TFighterRecord* r : {&P1(), &P2()}) {
            r->GuardGaugeLimit = kGuardGauge;
            r->GuardGaugeMax = kGuardGauge;
            r->GuardGauge = kGuardGauge;
        }
    }
};

bool IsOwn(int32_t a) { return a >= wyxFirstOwn && a <= wyxLastOwn; }

// LP and LK together next to thessa: the grab takes her, wyx leaps backward carrying her in front and
// above, and the landing is the slam, which puts her down behind wyx and turns wyx round.
TEST_F(WyxRound, ThrowCarriesThessaThroughTheBackwardJumpIntoTheSlam) {
    Start(30000, 33000, 0);
    const int32_t stamina = P2().Stamina;
    std::vector<int32_t> actions;
    bool heldAboveInFront = false;
    int32_t lowestX = 30000;
    int32_t slamAt = -1;
    int32_t heldUntil = -1;
    Play(150, {{30, static_cast<uint16_t>(kLP | kLK)}, {34, 0}}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        const int32_t a = P1().Action;
        if (IsOwn(a) && (actions.empty() || actions.back() != a)) actions.push_back(a);
        if (a == wyxThrowCarry) {
            lowestX = std::min(lowestX, P1().X);
            if (P2().Action == actHeld && P2().X > P1().X && P2().Y < P1().Y) heldAboveInFront = true;
        }
        if (a == wyxThrowSlam && slamAt < 0) slamAt = frame;
        if (P2().Action == actHeld) heldUntil = frame;
    });
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>(actions.begin(), actions.begin() + 3),
              (std::vector<int32_t>{wyxThrow, wyxThrowCarry, wyxThrowSlam}));
    EXPECT_TRUE(heldAboveInFront);
    EXPECT_LT(lowestX, 30000) << "the jump goes backward";
    EXPECT_GE(slamAt, 0);
    EXPECT_GE(heldUntil, slamAt - 1);
    EXPECT_LT(P2().Stamina, stamina);
    // Slammed down behind her; she turned round to face it.
    EXPECT_LT(P2().X, P1().X);
    EXPECT_EQ(P1().FacingRight, 0);
}

// Guarding thessa's jab standing, wyx completes neutral, down, down-forward, forward with LK in the first
// frames of the guard reaction: the teleport 1334 is entered, she flashes white on its first frame and
// pays 10000 when she jumps at its frame 15.
TEST_F(WyxRound, GuardCancelTeleportFromAStandingGuardReaction) {
    Start(30000, 34000, 12000);
    const uint16_t motion[] = {0,
                               padDown,
                               static_cast<uint16_t>(padDown | padRight),
                               padRight,
                               static_cast<uint16_t>(padRight | kLK),
                               0};
    int32_t reactionAt = -1;
    int32_t reactionAction = -1;
    int32_t enteredAt = -1;
    bool whiteFlash = false;
    int32_t gauge = 0;
    int32_t x = 0;
    int32_t paidAt = -1;
    int32_t jumped = 0;
    Play(120, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 30) kit::Go(1, thsStandLP);
        const int32_t a = P1().Action;
        if (reactionAt < 0 && a >= 90 && a <= 140) {
            reactionAt = frame;
            reactionAction = a;
        }
        if (reactionAt >= 0) {
            const int32_t step = frame - reactionAt;
            if (step >= 0 && step < static_cast<int32_t>(std::size(motion))) SetPad(0, motion[step]);
        }
        if (enteredAt < 0 && a == wyxGuardCancelLK) {
            enteredAt = frame;
            whiteFlash = P1().PaletteFlashRed == 4800 && P1().PaletteFlashGreen == 4800 &&
                         P1().PaletteFlashBlue == 4800;
        }
        if (a == wyxGuardCancelLK && enteredAt >= 0 && frame > enteredAt) {
            // A payment is a fall of the gauge by 10000 less the frame's own gain.
            if (paidAt < 0 && P1().PowerGauge < gauge - 9000) {
                paidAt = P1().ActionFrame;
                jumped = P1().X - x;
            }
        }
        gauge = P1().PowerGauge;
        x = P1().X;
    });
    ASSERT_GE(reactionAt, 0) << "the jab was never guarded";
    EXPECT_LT(reactionAction, 120) << "a standing guard reaction";
    ASSERT_GE(enteredAt, 0);
    EXPECT_LE(enteredAt - reactionAt, 9);
    EXPECT_TRUE(whiteFlash);
    // Paid, and the 80 px jump taken, by the call of its frame 15.
    EXPECT_EQ(paidAt, 16);
    EXPECT_EQ(jumped, 8000);
}

// At 20000 gauge, down, neutral, down, then LP and LK together: the counter stance (its command is read
// after the throw's, so it takes the pair). Thessa's jab on it turns it
// into the blast 1339, whose handler runs its frames 11-19 inside the super freeze it asks for; after the
// freeze the blast object (kind 7) strikes thessa, her guard switched off.
TEST_F(WyxRound, CounterStanceStruckTurnsIntoTheBlastThroughTheSuperFreeze) {
    Start(30000, 32000, 20000);
    TrainingMode = 1;
    GuardDisabled = 1;
    const std::vector<TPadStep> pad = {
        {30, padDown}, {32, 0}, {34, padDown}, {36, static_cast<uint16_t>(kLK | kLP)}, {38, 0}};
    int32_t stanceAt = -1;
    int32_t blastAt = -1;
    std::vector<int32_t> framesInFreeze;
    int32_t freezeFrames = 0;
    int32_t objectAt = -1;
    int32_t life = 0;
    bool objectHit = false;
    Play(200, pad, [&](TFrameTag tag, int32_t frame) {
        const int32_t a = P1().Action;
        if (tag == TFrameTag::SuperFreeze) {
            ++freezeFrames;
            if (a == wyxTopSuperFollowUp) framesInFreeze.push_back(P1().ActionFrame);
            return;
        }
        if (tag != TFrameTag::Round) return;
        if (stanceAt < 0 && a == wyxTopSuper) stanceAt = frame;
        if (stanceAt >= 0 && frame == stanceAt + 3) kit::Go(1, thsStandLP);
        if (blastAt < 0 && a == wyxTopSuperFollowUp) blastAt = frame;
        if (objectAt < 0) {
            for (const TFighterObject& o : P1().Objects) {
                if (o.Live != 0 && o.Kind == 7) {
                    objectAt = frame;
                    life = P2().Life;
                }
            }
        } else if (P2().Life < life) {
            objectHit = true;
        }
    });
    ASSERT_GE(stanceAt, 0) << "the stance was never entered";
    ASSERT_GE(blastAt, 0) << "the strike never turned the stance into the blast";
    EXPECT_GE(freezeFrames, 20);
    // Its frame 10 asked for the freeze; inside it the handler ran its frames 11..19 one a freeze frame
    // and then let the rest of the freeze pass without it.
    ASSERT_EQ(static_cast<int32_t>(framesInFreeze.size()), freezeFrames);
    EXPECT_EQ(framesInFreeze.front(), 11);
    for (int32_t i = 0; i < freezeFrames; ++i) {
        EXPECT_EQ(framesInFreeze[static_cast<size_t>(i)], std::min(11 + i, 20)) << i;
    }
    // The blast object comes out after the freeze, at her feet, and launches thessa.
    ASSERT_GE(objectAt, 0);
    EXPECT_GT(objectAt, blastAt);
    EXPECT_TRUE(objectHit);
}

}  // namespace
