/*
 * Tests HandleGuardStunButtons, which spends guard stun points on a button response, and
 * ApplyGuardStunCancels, which can open cancel groups while in guard stun. The fixture puts slot 0
 * in guard stun and points its push reference at slot 1's X speed, so each response shows up as a
 * change to the attacker's velocity. A response is given when a single button is held and G minus
 * C is above 4. It sets G to 0, adds 12 to C, and sets a palette flash, invulnerability, a queued
 * next action and, where free, a push guard effect.
 */
#include "framework/guard_stun.h"

#include <gtest/gtest.h>

#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"
#include "tests/framework/reaction_sides.h"

namespace {

// Slot 0 in light standing guard stun with G 10 and C 0, facing right, its push aimed at the attacker.
class CommonActionsGuardStunButtons : public ::testing::Test {
protected:
    // The table tests call this again before each case, so every case starts from this same
    // defender and attacker.
    void SetUp() override {
        Defender0().Action = actGuardStandLight;
        Defender0().ActionFrame = 1;
        Defender0().X = 10099;
        Defender0().Y = 15050;
        Defender0().FacingRight = 1;
        Defender0().Direction = 1;
        Defender0().GuardStunPoints = 10;
        Defender0().GuardResponseCost = 0;
        Defender0().NextAction = -1;
        // Set to a nonzero value so the tests can check that a response leaves the flash cycle as
        // it is.
        Defender0().PaletteFlashCycle = 3;
        // The response writes its push through this reference, which is why the tests read
        // Attacker1().VelocityX instead of a field of slot 0.
        Defender0().PushVelocityRef = &Attacker1().VelocityX;
        // An even start speed, so that halving it gives exactly 50.
        Attacker1().VelocityX = 100;
    }
    static void Hold(int32_t lp, int32_t hp, int32_t lk, int32_t hk) {
        Defender0().HoldLP = lp;
        Defender0().HoldHP = hp;
        Defender0().HoldLK = lk;
        Defender0().HoldHK = hk;
    }
    // A granted response sets G to 0, and a refused one never does.
    static bool Responded() { return Defender0().GuardStunPoints == 0; }
};

// Groups the palette flash values that are expected from one response.
struct TFlash {
    int32_t red, green, blue;
    uint8_t frames;
};

TEST_F(CommonActionsGuardStunButtons, EachButtonGivesItsResponse) {
    struct Case {
        const char* what;
        int32_t lp, hp, lk, hk;
        int32_t action;
        uint8_t oppPosture;
        int32_t velocity;
        TFlash flash;
        int32_t invulnerable;
        int32_t next;
    };
    // Light punch against a standing opponent: 100 is halved to 50 and 384 is added. An airborne
    // opponent gets 230 instead, while one leaving the floor (psAirLocked) is treated like a
    // standing one. Heavy kick leaves the speed at 100 and queues actBackStep.
    const Case cases[] = {
        {"light punch", 1, 0, 0, 0, 90, psStand, 50 + 384, {65, 600, 160, 6}, 2, -1},
        {"light punch, opponent airborne", 5, 0, 0, 0, 90, psAir, 50 + 230, {65, 600, 160, 6}, 2, -1},
        {"light punch, opponent leaving the floor",
         1,
         0,
         0,
         0,
         90,
         psAirLocked,
         50 + 384,
         {65, 600, 160, 6},
         2,
         -1},
        {"heavy punch", 0, 1, 0, 0, 100, psStand, 50 + 248, {65, 490, 280, 12}, 8, -1},
        {"heavy punch, opponent airborne", 0, 1, 0, 0, 110, psAir, 50 + 148, {65, 490, 280, 12}, 10, -1},
        {"light kick", 0, 0, 2, 0, 100, psStand, 0, {300, 600, 400, 12}, 0, 144},
        {"light kick in a release", 0, 0, 1, 0, 145, psStand, 0, {300, 600, 400, 12}, 0, -1},
        {"heavy kick", 0, 0, 0, 1, 160, psStand, 100, {300, 600, 400, 12}, 1, actBackStep},
    };
    for (const Case& c : cases) {
        SetUp();
        Hold(c.lp, c.hp, c.lk, c.hk);
        // Set after SetUp, because invulnerability and the release action depend on which guard
        // stun action is running.
        Defender0().Action = c.action;
        Attacker1().Posture = c.oppPosture;
        HandleGuardStunButtons(0);
        EXPECT_EQ(Attacker1().VelocityX, c.velocity) << c.what;
        EXPECT_EQ(Defender0().PaletteFlashRed, c.flash.red) << c.what;
        EXPECT_EQ(Defender0().PaletteFlashGreen, c.flash.green) << c.what;
        EXPECT_EQ(Defender0().PaletteFlashBlue, c.flash.blue) << c.what;
        EXPECT_EQ(Defender0().PaletteFlashFrames, c.flash.frames) << c.what;
        EXPECT_EQ(Defender0().PaletteFlashCycle, 3) << c.what;
        EXPECT_EQ(Defender0().InvulnerableTime, c.invulnerable) << c.what;
        EXPECT_EQ(Defender0().NextAction, c.next) << c.what;
        EXPECT_EQ(Defender0().GuardResponseCost, 12) << c.what;
        EXPECT_EQ(Defender0().GuardStunPoints, 0) << c.what;
        EXPECT_EQ(Defender0().Action, c.action) << c.what << ": the action changes only through NextAction";
    }
}

TEST_F(CommonActionsGuardStunButtons, RefusedResponsesChangeNothing) {
    struct Case {
        const char* what;
        int32_t lp, hp, lk, hk;
        uint8_t posture;
        int32_t g, c;
    };
    // G 16 with C 12 gives a difference of exactly 4, and G 4 with C 0 gives 4 too, so both are
    // refused. Heavy kick is refused while the defender itself is airborne or leaving the floor.
    const Case cases[] = {
        {"light punch and light kick together", 1, 0, 1, 0, psStand, 10, 0},
        {"all four", 1, 1, 1, 1, psStand, 10, 0},
        {"nothing held", 0, 0, 0, 0, psStand, 10, 0},
        {"negative hold counter", -1, 0, 0, 0, psStand, 10, 0},
        {"heavy kick airborne", 0, 0, 0, 1, psAir, 10, 0},
        {"heavy kick leaving the floor", 0, 0, 0, 1, psAirLocked, 10, 0},
        {"G - C exactly 4", 1, 0, 0, 0, psStand, 16, 12},
        {"G 4", 1, 0, 0, 0, psStand, 4, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Hold(c.lp, c.hp, c.lk, c.hk);
        // In this table the posture is the defender's, not the attacker's.
        Defender0().Posture = c.posture;
        Defender0().GuardStunPoints = c.g;
        Defender0().GuardResponseCost = c.c;
        HandleGuardStunButtons(0);
        EXPECT_EQ(Defender0().GuardStunPoints, c.g) << c.what;
        EXPECT_EQ(Defender0().GuardResponseCost, c.c) << c.what;
        EXPECT_EQ(Defender0().PaletteFlashFrames, 0) << c.what;
        EXPECT_EQ(Defender0().NextAction, -1) << c.what;
        EXPECT_EQ(Attacker1().VelocityX, 100) << c.what;
        // Slot 0 keeps State -1, so no effect was spawned.
        EXPECT_EQ(EffectSlots[0].State, -1) << c.what;
    }
}

// After one response C is 12: the next needs G of 17 or more.
TEST_F(CommonActionsGuardStunButtons, SecondResponseNeedsGuardPointsAboveSixteen) {
    // Trace of the threshold: G 10 minus C 0 gives 10, which is above 4, so the first response is
    // given and C becomes 12. Then 16 minus 12 gives 4, which is refused, and 17 minus 12 gives 5,
    // which is accepted and raises C to 24.
    Hold(1, 0, 0, 0);
    HandleGuardStunButtons(0);
    ASSERT_TRUE(Responded());
    Defender0().GuardStunPoints = 16;
    HandleGuardStunButtons(0);
    EXPECT_EQ(Defender0().GuardStunPoints, 16);
    Defender0().GuardStunPoints = 17;
    HandleGuardStunButtons(0);
    EXPECT_TRUE(Responded());
    EXPECT_EQ(Defender0().GuardResponseCost, 24);
}

TEST_F(CommonActionsGuardStunButtons, PushIsCappedAndFollowsTheFacing) {
    struct Case {
        const char* what;
        int32_t lp, hp;
        int32_t g;
        int32_t direction;
        uint8_t oppPosture;
        int32_t before;
        int32_t after;
    };
    // With G 100 the push of a light punch is capped at 1600 and that of a heavy punch at 800.
    // Facing left negates the push. A start speed of -101 halves to -50, since the halving
    // truncates toward zero, and then 384 is subtracted.
    const Case cases[] = {
        {"light punch capped", 1, 0, 100, 1, psStand, 0, 1600},
        {"light punch scaled below the cap", 1, 0, 100, 1, psAir, 0, 1526},
        {"heavy punch capped", 0, 1, 100, 1, psStand, 0, 800},
        {"facing left", 1, 0, 10, -1, psStand, 0, -384},
        {"odd velocity halves toward zero", 1, 0, 10, -1, psStand, -101, -50 - 384},
    };
    for (const Case& c : cases) {
        SetUp();
        Hold(c.lp, c.hp, 0, 0);
        Defender0().GuardStunPoints = c.g;
        Defender0().Direction = c.direction;
        Attacker1().Posture = c.oppPosture;
        Attacker1().VelocityX = c.before;
        HandleGuardStunButtons(0);
        EXPECT_EQ(Attacker1().VelocityX, c.after) << c.what;
    }
}

TEST_F(CommonActionsGuardStunButtons, InvulnerabilityAndReleaseFollowTheGuardStun) {
    struct Case {
        int32_t action;
        int32_t level;
        int32_t release;
    };
    // Actions in the same group of ten share their values. For example, 90 to 93 give
    // invulnerability 2 and release 141, and 110 and 111 give 6 and 147. Action 141, and also 175,
    // falls outside every group and gives 0 and -1.
    const Case cases[] = {
        {90, 2, 141},  {91, 2, 141},  {92, 2, 141},  {93, 2, 141},  {100, 4, 144}, {101, 4, 144},
        {110, 6, 147}, {111, 6, 147}, {120, 2, 142}, {121, 2, 142}, {130, 4, 145}, {140, 6, 148},
        {150, 2, 143}, {151, 2, 143}, {160, 4, 146}, {170, 6, 149}, {141, 0, -1},  {175, 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        Defender0().Action = c.action;
        // A light punch shows the invulnerability, and a separate light kick run below shows the
        // release action.
        Hold(1, 0, 0, 0);
        HandleGuardStunButtons(0);
        EXPECT_EQ(Defender0().InvulnerableTime, c.level) << c.action;
        SetUp();
        Defender0().Action = c.action;
        Hold(0, 0, 1, 0);
        HandleGuardStunButtons(0);
        EXPECT_EQ(Defender0().NextAction, c.release) << c.action;
    }
}

TEST_F(CommonActionsGuardStunButtons, PushGuardEffectFacesLikeTheFighter) {
    // Marks slot 0 as taken, so the effect lands in slot 1.
    EffectSlots[0].State = 0;
    // Preset to show that the spawn keeps this field as it is.
    EffectSlots[1].Variant = 9;
    Hold(1, 0, 0, 0);
    HandleGuardStunButtons(0);
    const TEffectSlot& e = EffectSlots[1];
    EXPECT_EQ(e.Kind, fxPushGuard);
    // The effect position is the fighter position divided by 100: 10099 gives 100 and 15050 gives
    // 150.
    EXPECT_EQ(e.X, 100);
    EXPECT_EQ(e.Y, 150);
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(e.Behind, 0);
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(e.Side, 1);
    EXPECT_EQ(e.Variant, 9);

    // SetUp does not touch the effect slots, so slots 0 and 1 are still taken and the next effect
    // goes to slot 2.
    SetUp();
    Defender0().FacingRight = 0;
    Defender0().Direction = -1;
    Hold(0, 1, 0, 0);
    HandleGuardStunButtons(0);
    EXPECT_EQ(EffectSlots[2].Side, 0);
}

TEST_F(CommonActionsGuardStunButtons, NoFreeEffectSlotStillResponds) {
    // Fills every slot, each spawn succeeding, so the response has no free slot for its effect.
    for (int32_t i = 0; i < kEffectSlots; ++i) ASSERT_GE(SpawnEffect(1, 1, fxHitLight, 0), 0);
    Hold(1, 0, 0, 0);
    HandleGuardStunButtons(0);
    EXPECT_TRUE(Responded());
    // 50 + 384: the push is applied even though no effect could be placed.
    EXPECT_EQ(Attacker1().VelocityX, 434);
    for (const TEffectSlot& e : EffectSlots) EXPECT_EQ(e.Kind, fxHitLight);
}

// The option stays off unless something sets it; when on in mode 0 or 1 it opens only groups 4..7 of
// the no-contact row.
TEST(CommonActionsGuardStunCancels, OpensSpecialsOnlyWhenTheOptionIsOn) {
    struct Case {
        uint8_t enabled;
        uint8_t mode;
        bool opens;
    };
    // The option is on when it is enabled with mode 0, or in mode 1 whatever the enabled flag.
    // Mode 2 or 7 leaves it off.
    const Case cases[] = {{0, 0, false}, {1, 0, true},  {0, 1, true},
                          {1, 1, true},  {1, 2, false}, {0, 7, false}};
    // Checked before any case sets a value, to show that the defaults are all 0.
    EXPECT_EQ(GuardStunCancelEnabled, 0);
    EXPECT_EQ(GuardStunCancelMode, 0);
    EXPECT_EQ(SnappyJump, 0);
    for (const Case& c : cases) {
        plat::ResetAllState();
        TFighterRecord& r = FighterRecords[0];
        // Seeds one group in each row, so the test can see which rows the cancels overwrite.
        r.CancelOnNone[cgMove] = 1;
        r.CancelOnGuard[cgSuper] = 1;
        r.CancelOnHit[cgNormal] = 1;
        GuardStunCancelEnabled = c.enabled;
        GuardStunCancelMode = c.mode;
        ApplyGuardStunCancels(0);
        const char* label = c.opens ? "opens" : "keeps";
        for (int32_t g = 0; g < cgCount; ++g) {
            // When the option is on, the no-contact row is rebuilt so that the seeded cgMove is
            // cleared. When it is off, only cgMove stays set.
            EXPECT_EQ(r.CancelOnNone[g], c.opens ? (g >= cgSpecial ? 1 : 0) : (g == cgMove ? 1 : 0))
                << label << " " << int(c.enabled) << "/" << int(c.mode) << " group " << g;
            // Opening the option also clears the guard and hit rows.
            EXPECT_EQ(r.CancelOnGuard[g], !c.opens && g == cgSuper ? 1 : 0) << label << " group " << g;
            EXPECT_EQ(r.CancelOnHit[g], !c.opens && g == cgNormal ? 1 : 0) << label << " group " << g;
        }
    }
}

TEST(CommonActionsGuardStunCancels, ResetTurnsTheOptionOff) {
    GuardStunCancelEnabled = 1;
    GuardStunCancelMode = 2;
    plat::ResetAllState();
    EXPECT_EQ(GuardStunCancelEnabled, 0);
    EXPECT_EQ(GuardStunCancelMode, 0);
}

}  // namespace
