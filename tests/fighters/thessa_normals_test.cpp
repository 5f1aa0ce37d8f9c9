// Thessa's normal attacks against a second thessa in the sandbox: chains and restarts, cancels that
// depend on contact, the lunge's armour and follow-up, the top-super finish and the air normals'
// landings. Contact goes through the real hit resolution; attack boxes come from a small fixture that
// arms chosen cells of one side.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/normals.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/frame_steps.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_normals_test {

namespace {

using fighter_test::Enter;
using fighter_test::HandlerOf;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward and left is back for it.
constexpr uint32_t kFwd = padkRight;
constexpr uint32_t kBack = padkLeft;

// An attack box reaching 40 pixels ahead at body height, on the listed cells of a side (every cell of
// its sheet when the list is empty).
void ArmCells(int32_t slot, std::initializer_list<int32_t> cells) {
    TFighterRecord& r = FighterRecords[slot];
    const TBox reach{0, -70, 40, -10};
    if (cells.size() == 0) {
        for (TCellBoxes& b : r.CellBoxes[0]) b.AttackBox1 = reach;
    }
    for (int32_t c : cells) r.CellBoxes[0][c].AttackBox1 = reach;
}

// The opponent dx ahead of side 0 (30 pixels: inside the fixture's reach, bodies apart).
constexpr int32_t kClose = 3000;
constexpr int32_t kFar = 20000;
void PlaceOpponent(int32_t dx) { Opp().X = Own().X + dx; }

void SwitchGuardOff() {
    TrainingMode = 1;
    GuardDisabled = 1;
}

uint32_t OpenRow(const uint8_t* row) {
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) m |= row[g] != 0 ? 1u << g : 0u;
    return m;
}

constexpr uint32_t kGroups37 = 0xF8u;

class ThessaNormals : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        Fresh();
    }
    // Both sides reloaded and standing apart, guard on, pads released.
    static void Fresh() { ThessaSandbox::Fresh(kFar); }
};

// Where a move changed course: the frame whose call decided it and the action that followed. Frame -1:
// nothing changed within the limit.
struct Outcome {
    int32_t Frame;
    int32_t Action;
    bool operator==(const Outcome&) const = default;
};

// Runs side 0 from frame 0 of the action, holding `hold` throughout and adding `press` on the call of
// frame pressFrame, until another action follows or the counter starts again.
Outcome RunWithPress(int32_t action, uint32_t hold, uint32_t press, int32_t pressFrame) {
    Enter(0, action);
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t before = Own().ActionFrame;
        SetSandboxPad(0, before == pressFrame ? hold | press : hold);
        StepSandboxFrame();
        if (Own().Action != action || Own().ActionFrame != before + 1) return {before, Own().Action};
    }
    return {-1, Own().Action};
}

TEST_F(ThessaNormals, ChainsRestartsAndEnds) {
    struct Case {
        const char* What;
        int32_t Action;
        uint32_t Hold;
        uint32_t Press;
        int32_t PressFrame;
        Outcome Expected;
    };
    const Case cases[] = {
        // The jab: LP again restarts it, with down held the crouching jab wins over the restart.
        {"jab: LP on 5 restarts", thsStandLP, 0, padkLP, 5, {5, thsStandLP}},
        {"jab: LP with down on 5 gives 1290", thsStandLP, padkDown, padkLP, 5, {5, thsCrouchLP}},
        {"jab: LP on 3 is still seen on 5", thsStandLP, 0, padkLP, 3, {5, thsStandLP}},
        {"jab: LP on 2 is too old by 5", thsStandLP, 0, padkLP, 2, {13, actStand}},
        {"jab: LK on 5 is no chain yet", thsStandLP, 0, padkLK, 5, {13, actStand}},
        {"jab: LK on 7 is seen on 8", thsStandLP, 0, padkLK, 7, {8, thsStandLK}},
        {"jab: LK with down on 9", thsStandLP, padkDown, padkLK, 9, {9, thsCrouchLK}},
        {"jab: HP on 10", thsStandLP, 0, padkHP, 10, {10, thsCloseHP}},
        {"jab: LP on 9 restarts", thsStandLP, 0, padkLP, 9, {9, thsStandLP}},
        {"jab: HP on 7 is seen on 8", thsStandLP, 0, padkHP, 7, {8, thsCloseHP}},
        {"jab: HP on 13", thsStandLP, 0, padkHP, 13, {13, thsCloseHP}},
        {"jab: nothing ends at 14", thsStandLP, 0, 0, -1, {13, actStand}},
        // The back jab: restarts only with back held; late LP gives the jab, back held or not.
        {"back jab: LP with back on 5 restarts", thsBackLP, kBack, padkLP, 5, {5, thsBackLP}},
        {"back jab: LP alone on 5 does nothing", thsBackLP, 0, padkLP, 5, {13, actStand}},
        {"back jab: LP with back on 8 restarts", thsBackLP, kBack, padkLP, 8, {8, thsBackLP}},
        {"back jab: LP on 10 gives the jab", thsBackLP, 0, padkLP, 10, {10, thsStandLP}},
        {"back jab: LP with back on 12 gives the jab", thsBackLP, kBack, padkLP, 12, {12, thsStandLP}},
        // Standing light kick.
        {"light kick: LK on 9 again", thsStandLK, 0, padkLK, 9, {9, thsStandLK}},
        {"light kick: LP on 10 is seen on 12", thsStandLK, 0, padkLP, 10, {12, thsStandLP}},
        {"light kick: LP on 9 is too old by 12", thsStandLK, 0, padkLP, 9, {14, actStand}},
        {"light kick: LP on 12 gives the jab", thsStandLK, 0, padkLP, 12, {12, thsStandLP}},
        {"light kick: HK on 8 is seen on 9", thsStandLK, 0, padkHK, 8, {9, thsStandHK}},
        // Crouching jab: forward refuses its own repeat, releasing down turns it into the jab.
        {"crouching jab: LP on 6", thsCrouchLP, padkDown, padkLP, 6, {6, thsCrouchLP}},
        {"crouching jab: LP with forward on 6", thsCrouchLP, padkDown | kFwd, padkLP, 6, {14, actCrouch}},
        {"crouching jab: LP standing up on 9", thsCrouchLP, 0, padkLP, 9, {9, thsStandLP}},
        {"crouching jab: HP on 5", thsCrouchLP, padkDown, padkHP, 5, {5, thsCrouchHP}},
        {"crouching jab: nothing ends at 15", thsCrouchLP, padkDown, 0, -1, {14, actCrouch}},
        // Crouching light kick restarts from its active frame on.
        {"crouching kick: LK on 4 restarts it on 5", thsCrouchLK, padkDown, padkLK, 4, {5, thsCrouchLK}},
        {"crouching kick: LK on 2 is too old by 5", thsCrouchLK, padkDown, padkLK, 2, {15, actCrouch}},
        {"crouching kick: LK on 12 restarts", thsCrouchLK, padkDown, padkLK, 12, {12, thsCrouchLK}},
        {"crouching kick: HK on 14", thsCrouchLK, padkDown, padkHK, 14, {14, thsSweep}},
        {"crouching kick: HK on 10 is seen on 14 within 4",
         thsCrouchLK,
         padkDown,
         padkHK,
         10,
         {14, thsSweep}},
        {"crouching kick: HK on 9 is too old by 14", thsCrouchLK, padkDown, padkHK, 9, {15, actCrouch}},
        // Crouching forward jab: only the sweep follows.
        {"crouching forward jab: HK on 8", thsCrouchLPForward, padkDown, padkHK, 8, {8, thsSweep}},
        {"crouching forward jab: HK without down", thsCrouchLPForward, 0, padkHK, 8, {15, actCrouch}},
        // The lunge opens normals to the reader from its frame-3 call to its frame-22 call.
        {"lunge: LP on 1 is refused", thsLungeHP, 0, padkLP, 1, {41, actStand}},
        {"lunge: LP on 2 is read on 4 and gives the jab", thsLungeHP, 0, padkLP, 2, {4, thsStandLP}},
        {"lunge: LK on 23 gives the kick", thsLungeHP, 0, padkLK, 23, {23, thsStandLK}},
        {"lunge: LP on 24 is refused", thsLungeHP, 0, padkLP, 24, {41, actStand}},
    };
    for (const Case& c : cases) {
        Fresh();  // no taps left over from the last case
        const Outcome got = RunWithPress(c.Action, c.Hold, c.Press, c.PressFrame);
        EXPECT_EQ(got.Frame, c.Expected.Frame) << c.What;
        EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
        SetSandboxPad(0, 0);
    }
}

TEST_F(ThessaNormals, EveryOwnNumberWithoutAMoveRunsTheJab) {
    Enter(0, 2000);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, thsStandLP);
    EXPECT_EQ(Own().ActionFrame, 1);
    StepSandboxFrames(13);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 14);
    StepSandboxFrame();
    EXPECT_EQ(Own().Cell, 6);
}

// After a hit or a guarded hit on the active frame the groups stay open in every mode; after a miss
// only in the guarded and hit modes, so a jump needs contact.
TEST_F(ThessaNormals, ContactOpensTheFollowingFramesInEveryMode) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t ActiveFrame;
        int32_t LastOpen;
        int32_t Distance;
        bool GuardOff;
        int32_t Mode;  // the attacker's CancelMode on the active frame
    };
    const Case cases[] = {
        {"jab hit", thsStandLP, 4, 7, kClose, true, cmHit},
        {"jab guarded", thsStandLP, 4, 7, kClose, false, cmGuarded},
        {"jab miss", thsStandLP, 4, 7, kFar, true, cmNone},
        {"light kick hit", thsStandLK, 6, 8, kClose, true, cmHit},
        {"close heavy punch miss", thsCloseHP, 7, 9, kFar, true, cmNone},
        {"crouching jab guarded", thsCrouchLP, 4, 7, kClose, false, cmGuarded},
        {"sweep hit", thsSweep, 8, 11, kClose, true, cmHit},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmCells(0, {});
        PlaceOpponent(c.Distance);
        if (c.GuardOff) SwitchGuardOff();
        Enter(0, c.Action);
        StepSandboxFrames(c.ActiveFrame + 1);
        EXPECT_EQ(Own().CancelMode, c.Mode) << c.What;
        const bool contact = c.Mode != cmNone;
        EXPECT_EQ(Own().AttackOff, contact ? 1 : 0) << c.What;
        for (int32_t f = c.ActiveFrame + 1; f <= c.LastOpen; ++f) {
            StepSandboxFrame();
            ASSERT_EQ(Own().Action, c.Action) << c.What;
            EXPECT_EQ(OpenRow(Own().CancelOnNone), contact ? kGroups37 : 0u) << c.What << " frame " << f;
            EXPECT_EQ(OpenRow(Own().CancelOnGuard), kGroups37) << c.What << " frame " << f;
            EXPECT_EQ(OpenRow(Own().CancelOnHit), kGroups37) << c.What << " frame " << f;
        }
    }
}

TEST_F(ThessaNormals, AJumpOutOfTheJabNeedsContact) {
    for (const bool hit : {true, false}) {
        Fresh();
        ArmCells(0, {});
        PlaceOpponent(hit ? kClose : kFar);
        SwitchGuardOff();
        Enter(0, thsStandLP);
        StepSandboxFrames(6);  // frames 0-5
        SetSandboxPad(0, padkUp);
        StepSandboxFrame();  // the reader sees frame 5's open groups
        SetSandboxPad(0, 0);
        if (hit) {
            EXPECT_EQ(Own().Action, actJumpUp);
        } else {
            EXPECT_EQ(Own().Action, thsStandLP);
        }
    }
}

// The lunge's follow-up needs a contact on frame 20 itself; its attack stays out until 25.
TEST_F(ThessaNormals, LungeFollowUpOnlyFromAContactOnItsActiveFrame) {
    struct Case {
        const char* What;
        int32_t ContactFrame;
        bool GuardOff;
        int32_t Expected;
    };
    const Case cases[] = {
        {"hit on 20", 20, true, thsLungeFollowUp},
        {"guarded on 20", 20, false, thsLungeFollowUp},
        {"hit on 21", 21, true, thsLungeHP},
        {"hit on 25", 25, true, thsLungeHP},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmCells(0, {});
        if (c.GuardOff) SwitchGuardOff();
        Enter(0, thsLungeHP);
        // HP held from the start, as the reader's start leaves it.
        for (int32_t f = 0; f <= c.ContactFrame; ++f) {
            PlaceOpponent(f == c.ContactFrame ? kClose : kFar);
            SetSandboxPad(0, padkHP);
            StepSandboxFrame();
            if (f < c.ContactFrame) {
                ASSERT_EQ(Own().CancelMode, cmNone) << c.What << " frame " << f;
            }
        }
        EXPECT_NE(Own().CancelMode, cmNone) << c.What;
        EXPECT_EQ(Own().Action, c.Expected) << c.What;
        if (c.Expected == thsLungeFollowUp) {
            EXPECT_EQ(Own().ActionFrame, 0) << c.What;
            StepSandboxFrame();
            EXPECT_EQ(Own().Action, thsLungeFollowUp) << c.What;  // it keeps the number it was given
            EXPECT_EQ(Own().Cell, 117) << c.What;
        }
        SetSandboxPad(0, 0);
    }
}

// The hold threshold of the follow-up, on the handler alone: only frame 20 asks, only above 10.
TEST_F(ThessaNormals, LungeFollowUpNeedsHeavyPunchHeldLongerThanTen) {
    struct Case {
        int32_t Frame;
        int32_t HoldHP;
        int32_t Expected;
    };
    const Case cases[] = {{20, 11, thsLungeFollowUp}, {20, 10, 0}, {20, 0, 0}, {19, 30, 0}, {21, 30, 0}};
    const TActionHandler lunge = HandlerOf(ThessaDef(), thsLungeHP);
    for (const Case& c : cases) {
        Enter(0, thsLungeHP, c.Frame);
        ApplyFighterFrameDefaults();
        Own().HoldHP = c.HoldHP;
        lunge(0);
        EXPECT_EQ(Own().ActionOnHit, c.Expected) << c.Frame << " " << c.HoldHP;
        EXPECT_EQ(Own().ActionOnGuard, c.Expected) << c.Frame << " " << c.HoldHP;
    }
}

// From frame 10 one hit below level 2 leaves the lunge running at its frame (the damage stays); the
// armour is then used up. A top-super hit is never absorbed but uses it up all the same.
TEST_F(ThessaNormals, LungeArmourTakesOneLightHit) {
    SwitchGuardOff();
    ArmCells(1, {});
    PlaceOpponent(kClose);
    Enter(0, thsLungeHP, 9);
    Enter(1, thsStandLP);
    const int32_t stamina = Own().Stamina;
    int32_t frameAtHit = -1;
    for (int32_t i = 0; i < 5 && frameAtHit < 0; ++i) {
        StepSandboxFrame();
        if (Opp().CancelMode != cmNone) frameAtHit = Own().ActionFrame;
    }
    ASSERT_GE(frameAtHit, 11);
    EXPECT_EQ(Opp().CancelMode, cmHit);
    EXPECT_EQ(Own().Action, thsLungeHP);
    EXPECT_EQ(Own().HitArmor, 0);
    EXPECT_LT(Own().Stamina, stamina);
    EXPECT_EQ(Own().PaletteFlashFrames, 12);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, thsLungeHP);
    EXPECT_EQ(Own().ActionFrame, frameAtHit + 1);

    // The next jab is taken in full.
    Enter(1, thsStandLP);
    PlaceOpponent(kClose);
    StepSandboxFrames(5);
    EXPECT_EQ(Opp().CancelMode, cmHit);
    EXPECT_EQ(Own().Action, actHitStandLight);
}

TEST_F(ThessaNormals, LungeArmourDoesNotHoldAgainstATopSuper) {
    SwitchGuardOff();
    ArmCells(1, {119});
    PlaceOpponent(kClose);
    Opp().PowerGauge = 20000;
    Enter(0, thsLungeHP, 9);
    Enter(1, thsTopSuperFinish);
    StepSandboxFrames(4);  // the finish's frame 3 connects
    EXPECT_EQ(Opp().CancelMode, cmHit);
    EXPECT_EQ(Own().HitArmor, 0);
    EXPECT_EQ(Own().Action, actKnockdown);
}

// The finish: a stock on frame 0, kind 24 with the launch, and kind 18 on frame 19 only after the
// launch connected.
std::vector<int32_t> SpawnedKinds;
std::vector<int32_t> SpawnFrames;
void RecordKind(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    SpawnedKinds.push_back(o.Kind);
    SpawnFrames.push_back(FighterRecords[slot].ActionFrame - 1);
    o.Live = 0;
}

TEST_F(ThessaNormals, TopSuperFinishBurstsOnlyAfterAConnectedLaunch) {
    for (const bool connects : {true, false}) {
        Fresh();
        SpawnedKinds.clear();
        SpawnFrames.clear();
        Own().ObjectKindHandlers[thkSpiralBurst] = RecordKind;
        Own().ObjectKindHandlers[thkStageBlackout] = RecordKind;
        SwitchGuardOff();
        ArmCells(0, {52});  // only the launch reaches
        PlaceOpponent(connects ? kClose : kFar);
        Enter(0, thsTopSuperFinish);
        StepSandboxFrames(20);  // frames 0-19
        EXPECT_EQ(Own().AttackOff, 1) << connects;
        std::vector<int32_t> kinds = {thkStageBlackout};
        std::vector<int32_t> frames = {11};
        if (connects) {
            kinds.push_back(thkSpiralBurst);
            frames.push_back(19);
        }
        EXPECT_EQ(SpawnedKinds, kinds) << connects;
        EXPECT_EQ(SpawnFrames, frames) << connects;
        // In play the landing after the launch ends it.
        for (int32_t i = 0; i < 200 && Own().Action == thsTopSuperFinish; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, actLand) << connects;
    }
}

// A stock of its own on frame 0 only; the spawn offset of frame 19 is written either way and the attack
// is off after it.
TEST_F(ThessaNormals, TopSuperFinishPaysOnFrameZeroAndTestsContactOnNineteen) {
    const TActionHandler finish = HandlerOf(ThessaDef(), thsTopSuperFinish);
    Own().PowerGauge = 20000;
    for (int32_t frame = 0; frame < 3; ++frame) {
        Enter(0, thsTopSuperFinish, frame);
        ApplyFighterFrameDefaults();
        finish(0);
        EXPECT_EQ(Own().PowerGauge, 10000) << frame;
    }
    for (const uint8_t attackOff : {uint8_t{0}, uint8_t{1}}) {
        Enter(0, thsTopSuperFinish, 19);
        ApplyFighterFrameDefaults();
        Own().AttackOff = attackOff;
        finish(0);
        EXPECT_EQ(Own().SpawnKind, attackOff != 0 ? thkSpiralBurst : 0);
        EXPECT_EQ(Own().SpawnOffsetX, 3200);
        EXPECT_EQ(Own().SpawnOffsetY, -3200);
        EXPECT_EQ(Own().AttackOff, 1);
    }
}

void Airborne(int32_t jumpKind, int32_t height, int32_t velocityY) {
    Own().Posture = psAir;
    Own().Y = kFloorY - height;
    Own().VelocityY = velocityY;
    Own().JumpKind = jumpKind;
}

TEST_F(ThessaNormals, AirNormalLandingDependsOnTheJumpKind) {
    struct Case {
        int32_t Action;
        int32_t JumpKind;
        int32_t Landing;
    };
    const Case cases[] = {
        {thsAirLP, 0, actLand},     {thsAirLP, 1, actLandLong}, {thsAirLP, 2, actLandLong},
        {thsAirHK, 0, actLand},     {thsAirLK, 1, actLandLong}, {thsAirLPSecond, 0, actLand},
        {thsAirHP, 2, actLandLong},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        Airborne(c.JumpKind, 800, -200);
        int32_t frame = -1;
        for (int32_t i = 0; i < 12 && Own().Action == c.Action; ++i) {
            frame = Own().ActionFrame;
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().Action, c.Landing) << c.Action << " " << c.JumpKind;
        EXPECT_LT(frame, 10) << c.Action << " " << c.JumpKind;  // landed mid-attack
    }
}

TEST_F(ThessaNormals, AirChainsIntoHeavyNormalsRefusedDuringAShortHop) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t JumpKind;
        uint32_t Press;
        int32_t PressFrame;
        Outcome Expected;
    };
    const Case cases[] = {
        {"air jab: LP gives the second hit", thsAirLP, 1, padkLP, 7, {7, thsAirLPSecond}},
        {"air jab: HP gives the heavy punch", thsAirLP, 0, padkHP, 8, {8, thsAirHP}},
        {"air jab: HP during a short hop", thsAirLP, 1, padkHP, 8, {11, actAirForward}},
        {"air jab: HP after a high jump", thsAirLP, 2, padkHP, 10, {10, thsAirHP}},
        {"second hit: LP back to the jab", thsAirLPSecond, 1, padkLP, 6, {6, thsAirLP}},
        {"second hit: HK gives the heavy kick", thsAirLPSecond, 0, padkHK, 9, {9, thsAirHK}},
        {"second hit: HK during a short hop", thsAirLPSecond, 1, padkHK, 9, {11, actAirForward}},
    };
    for (const Case& c : cases) {
        Fresh();
        Airborne(c.JumpKind, 30000, 0);
        const Outcome got = RunWithPress(c.Action, 0, c.Press, c.PressFrame);
        EXPECT_EQ(got.Frame, c.Expected.Frame) << c.What;
        EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
    }
}

// Every normal reports its first active frame + 1 and its length, and both agree with how it plays
// untouched: the attack first goes on at startup - 1 and the move hands over at the length.
TEST_F(ThessaNormals, FrameDataMatchesThePlayedMove) {
    const int32_t normals[] = {thsStandLP,     thsStandLK,  thsStandHK,       thsCloseHP,
                               thsFarHP,       thsLungeHP,  thsCrouchLP,      thsCrouchLPForward,
                               thsCrouchLK,    thsCrouchHP, thsSweep,         thsLungeFollowUp,
                               thsAirLP,       thsAirHP,    thsAirLK,         thsAirHK,
                               thsAirLPSecond, thsBackLP,   thsTopSuperFinish};
    for (const int32_t action : normals) {
        const TActionHandler handler = HandlerOf(ThessaDef(), action);
        ASSERT_NE(handler, nullptr) << action;
        Enter(0, action);
        Own().AttackOff = 1;
        Own().HoldHP = 0;
        int32_t firstOn = -1;
        while (Own().Action == action && Own().ActionFrame < 20000) {
            const int32_t frame = Own().ActionFrame;
            ApplyFighterFrameDefaults();
            handler(0);
            if (firstOn < 0 && Own().AttackOff == 0) firstOn = frame;
            ASSERT_EQ(Own().NextAction, -1) << action;
        }
        EXPECT_EQ(Own().FrameDataStartup, firstOn + 1) << action;
        EXPECT_EQ(Own().FrameDataTotal, Own().ActionFrame) << action;
    }
}

}  // namespace

}  // namespace thessa_normals_test
