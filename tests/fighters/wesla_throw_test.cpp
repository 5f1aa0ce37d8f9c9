// Wesla's throw against thessa under the real hit resolution: the grab takes a standing or crouching
// opponent, guarding or not, on its first frame only and never an airborne one; the hold keeps her 12 pixels
// ahead and 10 above for 26 frames whatever she presses, showing her own hit cell, and never strikes her; the
// finish lets go and blows her away without a box test and through any guard with a 4-frame stop, and opens
// the specials for its last 8 frames. Taken from behind as the match's first hit, her two labels (first hit
// and back hit, on one contact) rise from the one point, and nothing after the grab adds another.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/battle_globals.h"
#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/versus_thessa.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_throw_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

using WeslaVersusThessa = VersusThessaOf<WeslaDef, SetupWesla>;

constexpr int32_t kHoldFrames = 26;
constexpr int32_t kFinishFrames = 32;

class WeslaThrow : public WeslaVersusThessa {
protected:
    void SetUp() override {
        WeslaVersusThessa::SetUp();
        Fresh();
    }
    static void Fresh() {
        WeslaVersusThessa::Fresh();
        ArmAllCells();
        PlaceOpponent(kClose);
    }
    static bool Grab() { return GrabTakesHold(wsThrow, wsThrowHold); }
};

// Standing or crouching, guarding or not, she is taken; held 26 frames of mashing 12 pixels ahead and 10
// above in her own first cell of the medium low hit, losing nothing; on the 26th the finish starts at frame
// 0, whose blow lets her go through her guard; wesla stands at 32 with the counter running on.
TEST_F(WeslaThrow, TakesAGroundedOpponentHoldsHerTwentySixFramesAndBlowsHerAway) {
    struct Case {
        const char* What;
        uint32_t Hold;
    };
    const uint32_t back = BackBit(1);
    for (const Case& c : {Case{"standing", 0}, Case{"crouching", padkDown}, Case{"guarding", back},
                          Case{"low guard", back | padkDown}}) {
        Fresh();
        SetSandboxPad(1, c.Hold);
        StepSandboxFrames(2);
        PlaceOpponent(kClose);
        ASSERT_TRUE(Grab()) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        const int32_t stamina = Opp().Stamina;
        for (int32_t f = 0; f < kHoldFrames; ++f) {
            ASSERT_EQ(Own().Action, wsThrowHold) << c.What << " frame " << f;
            SetSandboxPad(1, (f % 2 == 0 ? padkLP | padkHK | padkUp : 0u) | c.Hold);
            StepSandboxFrame();
            ASSERT_EQ(Opp().Action, actHeld) << c.What << " frame " << f;
            EXPECT_EQ((Opp().X - Own().X) * Own().Direction, 1200) << c.What << " frame " << f;
            EXPECT_EQ(Opp().Y - Own().Y, -1000) << c.What << " frame " << f;
            EXPECT_EQ(Opp().Cell, Opp().CommonCells.At(9)) << c.What << " frame " << f;
        }
        EXPECT_EQ(Opp().Stamina, stamina) << c.What;
        ASSERT_EQ(Own().Action, wsThrowFinish) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        SetSandboxPad(1, back);
        Own().CancelMode = cmNone;
        StepSandboxFrame();  // the finish's blow
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_EQ(Own().AttackOff, 1) << c.What;
        EXPECT_NE(Opp().Action, actHeld) << c.What;
        EXPECT_LT(Opp().Stamina, stamina) << c.What;
        SetSandboxPad(1, 0);
        StepSandboxFrames(kFinishFrames - 2);
        EXPECT_EQ(Own().Action, wsThrowFinish) << c.What;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, actStand) << c.What;
        EXPECT_EQ(Own().ActionFrame, kFinishFrames) << c.What;
    }
}

// The grab is live on frame 0 alone: an opponent in reach then is taken, one that steps in a frame later is
// not, and neither is one in the air. Without a catch she stands at 16.
TEST_F(WeslaThrow, TakesOnlyOnItsFirstFrameAndNeverAnAirborneOpponent) {
    GrabWithReachFrom(wsThrow, 0, kClose);
    EXPECT_EQ(Own().Action, wsThrowHold);
    Fresh();
    GrabWithReachFrom(wsThrow, 1, kClose);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 16);
    EXPECT_NE(Opp().Action, actHeld);
    for (int32_t grab : {wsThrow, wsThrowSecond}) {
        Fresh();
        EXPECT_FALSE(GrabsAnAirborneOpponent(grab)) << grab;
    }
}

// Entered with thessa far away, guarding, and no box on the finish's cell: the blow lands all the same, all
// of it off her life, and holds the game for 4 frames (her gauge hook, run once a logic frame and on every
// frame of a stop, runs five times on it).
int32_t gGaugeCalls = 0;
void CountGaugeCall(int32_t) { ++gGaugeCalls; }

TEST_F(WeslaThrow, TheFinishStrikesWithoutABoxTestThroughAGuard) {
    SetSandboxPad(1, BackBit(1));
    StepSandboxFrames(2);
    PlaceOpponent(kFar);
    Own().CellBoxes[0][59] = TCellBoxes{};
    Own().GaugeHook = CountGaugeCall;
    const int32_t life = Opp().Life;
    const int32_t stamina = Opp().Stamina;
    SetSandboxFreezes(true);
    Enter(0, wsThrowFinish);
    CloseGroups();
    gGaugeCalls = 0;
    StepSandboxFrame();
    SetSandboxFreezes(false);
    SetSandboxPad(1, 0);
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_EQ(gGaugeCalls, 5);
    EXPECT_GT(stamina - Opp().Stamina, 0);
    EXPECT_EQ(life - Opp().Life, stamina - Opp().Stamina);
}

// Nothing may cut the finish short until its last 8 frames, which open the specials, gauge moves and supers
// without contact; it keeps its number on every frame.
TEST_F(WeslaThrow, SpecialsMayFollowInTheFinishsLastEightFrames) {
    PlaceOpponent(kFar);
    Enter(0, wsThrowFinish);
    CloseGroups();
    for (int32_t f = 0; f < kFinishFrames; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, f + 1 < kFinishFrames ? wsThrowFinish : actStand) << f;
        const Open expected = f >= 24 ? Open{k47, 0, 0} : Open{0, 0, 0};
        EXPECT_EQ(OpenNow(), expected) << f;
    }
    Enter(0, wsThrowFinish, 5);
    Own().Action = wsThrowHold;
    fighter_test::CallOnce(fighter_test::HandlerOf(WeslaDef(), wsThrowFinish));
    EXPECT_EQ(Own().Action, wsThrowFinish);
}

// As a player throws: LK held, then LP, right next to thessa; the grab takes her at once, the hold and the
// finish follow.
TEST_F(WeslaThrow, APlayersPressGrabsHoldsAndThrows) {
    StepSandboxFrames(2);
    PlaceOpponent(kClose);
    for (const uint32_t bits : {padkLK, padkLK | padkLP}) {
        SetSandboxPad(0, bits);
        StepSandboxFrame();
        PlaceOpponent(kClose);
    }
    SetSandboxPad(0, 0);
    // The grab is live on the frame the press enters it.
    ASSERT_EQ(Own().Action, wsThrowHold);
    EXPECT_EQ(Opp().Action, actHeld);
    StepSandboxFrames(kHoldFrames + 1);
    EXPECT_EQ(Own().Action, wsThrowFinish);
    EXPECT_NE(Opp().Action, actHeld);
    StepSandboxFrames(kFinishFrames);
    EXPECT_EQ(Own().Action, actStand);
}

// Thessa next to her with her back turned, about to turn round: the press takes her before she has, the
// match's first hit and a hit in the back on one contact. Both labels rise from that point. The hold and
// the finish (whose blow meets her face to face) add none.
TEST_F(WeslaThrow, TakenFromBehindAsTheFirstHitHerTwoLabelsRiseFromOnePoint) {
    StepSandboxFrames(2);
    PlaceOpponent(kClose);
    Opp().FacingRight = Own().FacingRight;
    Opp().Direction = Own().Direction;
    FirstHitAwarded = 0;
    FreeEffectSlots(effGameStart);
    for (const uint32_t bits : {padkLK, padkLK | padkLP}) {
        SetSandboxPad(0, bits);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, wsThrowHold);
    ASSERT_EQ(Opp().Action, actHeld);
    int32_t first = -1, back = -1;
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        const TEffectSlot& e = EffectSlots[s];
        if (e.State != 0 || e.Kind != fxLabel) continue;
        if (e.Variant == 0) first = s;
        if (e.Variant == 3) back = s;
    }
    ASSERT_GE(first, 0) << "no first-hit label";
    ASSERT_GE(back, 0) << "no back-hit label";
    EXPECT_EQ(EffectSlots[first].X, EffectSlots[back].X);
    EXPECT_EQ(EffectSlots[first].Y, EffectSlots[back].Y);

    StepSandboxFrames(kHoldFrames + kFinishFrames);
    EXPECT_EQ(Own().Action, actStand);
    int32_t labels = 0;
    for (const TEffectSlot& e : EffectSlots) labels += e.State == 0 && e.Kind == fxLabel;
    EXPECT_EQ(labels, 2);
}

}  // namespace

}  // namespace wesla_throw_test
