// Caldre's dives, dash attacks, forward normals and low-parry strike against thessa: the low parry under
// the real hit resolution, the dives' hang, drop, turn and landing strikes with their eight sparks, the
// dash heavy kick's leap, the dash light punch's push by posture, the kicks' gaps and invulnerable frame,
// and where each ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace caldre_dash_attacks_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

using CaldreDashAttacks = CaldreVersusThessa;

// Steps side 0 with thessa out of reach until its counter is at f, then has thessa's attack (entered at
// its live frame) land during the call of frame f.
void ThessaStrikesOn(int32_t f, int32_t action, int32_t liveFrame) {
    while (Own().ActionFrame < f) {
        PlaceOpponent(kFar);
        StepSandboxFrame();
    }
    ArmAllCells(1);
    PlaceOpponent(kClose);
    Enter(1, action, liveFrame);
    StepSandboxFrame();
    PlaceOpponent(kFar);
}
constexpr int32_t kThessaLowLive = 5;   // her crouching light kick, a low attack
constexpr int32_t kThessaHighLive = 4;  // her jab, a high one

// A low hit during the dash heavy punch's frames 1-7 turns into the strike, which flashes white and
// answers a further low hit on its frames 0-3 by starting again; frame 0 of the punch, a high hit, or a
// low hit later in the strike take the hit reaction.
TEST_F(CaldreDashAttacks, ALowHitDuringTheDashPunchStartsTheLowParryStrike) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t Frame;
        int32_t Thessa;
        int32_t ThessaLive;
        bool Parries;
    };
    const Case cases[] = {
        {"dash punch, low on 0", cldDashHP, 0, thsCrouchLK, kThessaLowLive, false},
        {"dash punch, low on 1", cldDashHP, 1, thsCrouchLK, kThessaLowLive, true},
        {"dash punch, low on 7", cldDashHP, 7, thsCrouchLK, kThessaLowLive, true},
        {"dash punch, high on 4", cldDashHP, 4, thsStandLP, kThessaHighLive, false},
        {"strike, low on 0", cldLowParryStrike, 0, thsCrouchLK, kThessaLowLive, true},
        {"strike, low on 3", cldLowParryStrike, 3, thsCrouchLK, kThessaLowLive, true},
    };
    for (const Case& c : cases) {
        Fresh();
        SwitchGuardOff();
        Enter(0, c.Action);
        CloseGroups();
        const int32_t stamina = Own().Stamina;
        ThessaStrikesOn(c.Frame, c.Thessa, c.ThessaLive);
        EXPECT_LT(Own().Stamina, stamina) << c.What;  // the hit lands either way; only the reaction differs
        if (!c.Parries) {
            EXPECT_NE(Own().Action, cldDashHP) << c.What;
            EXPECT_NE(Own().Action, cldLowParryStrike) << c.What;
            continue;
        }
        ASSERT_EQ(Own().Action, cldLowParryStrike) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        Own().PaletteFlashFrames = 0;
        StepSandboxFrame();
        EXPECT_GT(Own().PaletteFlashFrames, 0) << c.What;
        EXPECT_EQ(Own().PaletteFlashRed, 1024) << c.What;
        EXPECT_EQ(Own().PaletteFlashGreen, 1024) << c.What;
        EXPECT_EQ(Own().PaletteFlashBlue, 1024) << c.What;
        EXPECT_EQ(Own().PaletteFlashCycle, 0) << c.What;
    }
    // A low hit on the strike's live frames is taken.
    Fresh();
    SwitchGuardOff();
    Enter(0, cldLowParryStrike);
    CloseGroups();
    ThessaStrikesOn(5, thsCrouchLK, kThessaLowLive);
    EXPECT_NE(Own().Action, cldLowParryStrike);
}

// The strike keeps the AttackOff its entry left on frames 0-3 and goes live on 4; the flash and the
// guarded-damage figure are its first frames' only.
TEST_F(CaldreDashAttacks, TheLowParryStrikeWaitsForFrameFour) {
    Enter(0, cldLowParryStrike);
    Own().AttackOff = 1;
    std::vector<int32_t> off;
    std::vector<int32_t> parry;
    for (int32_t f = 0; f < 8; ++f) {
        caldre_test::CallOnce();
        off.push_back(Own().AttackOff);
        parry.push_back(Own().CounterOnLow);
        EXPECT_EQ(Own().PaletteFlashFrames, f == 0 ? 20 : Own().PaletteFlashFrames) << f;
        EXPECT_EQ(Own().GuardDamagePercent, f == 4 ? 250 : 100) << f;
        EXPECT_EQ(Own().Posture, psCrouch);
        EXPECT_EQ(Own().PushStrength, 2);
    }
    EXPECT_EQ(off, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0, 0}));
    const int32_t p = cldLowParryStrike;
    EXPECT_EQ(parry, (std::vector<int32_t>{p, p, p, p, 0, 0, 0, 0}));
}

TEST_F(CaldreDashAttacks, TheDashPunchParriesOnFramesOneToSeven) {
    Enter(0, cldDashHP);
    std::vector<int32_t> parry;
    for (int32_t f = 0; f < 10; ++f) {
        caldre_test::CallOnce();
        parry.push_back(Own().CounterOnLow);
        EXPECT_EQ(Own().GuardDamagePercent, f == 8 ? 280 : 100) << f;
        if (f == 0) {
            EXPECT_EQ(Own().ImpulseX, 120);
        }
    }
    const int32_t p = cldLowParryStrike;
    EXPECT_EQ(parry, (std::vector<int32_t>{0, p, p, p, p, p, p, p, 0, 0}));
}

// The dash punch after contact opens groups 4-7 in every row; a whiff keeps them to guard and hit.
TEST_F(CaldreDashAttacks, TheDashPunchsCancelsFollowContact) {
    const Open after{k47, k47, k47};
    const Open live{0, k47, k47};
    ExpectContactCancels(
        Fresh, {
                   {"dash punch hit", cldDashHP, 0, 8, 12, kClose, true, cmHit, after, live},
                   {"dash punch whiff", cldDashHP, 0, 8, 12, kFar, true, cmNone, after, live},
                   {"forward punch hit", cldForwardLP, 0, 7, 9, kClose, true, cmHit, Open{0, k57, k57},
                    Open{0, k57, k57}},
               });
}

void HighInTheAir() {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
}

// Frames 0-7 hang without gravity or speed; frame 8 drops, and hits come on 8, 11, 14, 17, 20 and 23.
TEST_F(CaldreDashAttacks, DivesHangThenDropWithAHitEveryThirdFrame) {
    struct Case {
        int32_t Action;
        int32_t Landing;
        int32_t Push;
        int32_t FirstCell;
    };
    for (const Case c :
         {Case{cldStraightDive, cldDiveLanding, 0, 247}, Case{cldForwardDive, cldDiveLandingFar, 120, 251},
          Case{cldTurningDive, cldDiveLandingFar, 120, 251}}) {
        Fresh();
        Enter(0, c.Action);
        std::vector<int32_t> on;
        for (int32_t f = 0; f < 26; ++f) {
            HighInTheAir();
            Own().VelocityX = 500;
            Own().VelocityY = 300;
            caldre_test::CallOnce();
            if (Own().AttackOff == 0) on.push_back(f);
            Own().AttackOff = 1;  // each hit connects
            EXPECT_EQ(Own().LandingAction, c.Landing) << c.Action;
            EXPECT_EQ(Own().TurnRequest, c.Action == cldTurningDive && f == 0 ? 2 : 0) << f;
            EXPECT_EQ(Own().UnguardableCrouch, f >= 8 ? 1 : 0) << f;
            EXPECT_EQ(Own().HitStopOverride, 1);
            EXPECT_EQ(Own().HitStopFrames, 4);
            EXPECT_EQ(Own().PushOff, c.Action == cldStraightDive ? 1 : 0);
            if (f < 8) {
                EXPECT_EQ(Own().NoGravity, 1) << f;
                EXPECT_EQ(Own().VelocityX, 0) << f;
                EXPECT_EQ(Own().VelocityY, 0) << f;
                EXPECT_EQ(Own().Cell, 239) << f;
            }
            if (f == 8) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, -420);
                EXPECT_EQ(Own().ImpulseX, c.Push);
                EXPECT_EQ(Own().NoGravity, 0);
                EXPECT_EQ(Own().Cell, c.FirstCell);
            }
        }
        EXPECT_EQ(on, (std::vector<int32_t>{8, 11, 14, 17, 20, 23})) << c.Action;
        EXPECT_EQ(Own().Action, actAirNeutral) << c.Action;
        EXPECT_EQ(Own().ActionFrame, 26) << c.Action;
    }
}

// The turning dive turns round on its first frame, so the drop pushes the way it faced away from.
TEST_F(CaldreDashAttacks, TheTurningDiveDropsTowardTheSideItTurnedTo) {
    for (const int32_t dive : {cldForwardDive, cldTurningDive}) {
        Fresh();
        PlaceOpponent(kFar);
        ASSERT_EQ(Own().FacingRight, 1);
        Enter(0, dive);
        CloseGroups();
        Own().Posture = psAir;
        Own().Y = kFloorY - 60000;
        StepSandboxFrames(9);  // frames 0-8
        ASSERT_EQ(Own().Action, dive);
        if (dive == cldTurningDive) {
            EXPECT_EQ(Own().FacingRight, 0);
            EXPECT_LT(Own().VelocityX, 0);
        } else {
            EXPECT_EQ(Own().FacingRight, 1);
            EXPECT_GT(Own().VelocityX, 0);
        }
    }
}

// A dive that touches the floor continues in its landing from frame 0 on any frame; the landing strikes
// at once and the roll follows it.
TEST_F(CaldreDashAttacks, ADiveLandsInItsStrikesThenRolls) {
    for (const int32_t height : {600, 3000, 8000}) {
        for (const int32_t dive : {cldStraightDive, cldTurningDive}) {
            Fresh();
            PlaceOpponent(kFar);
            Enter(0, dive);
            CloseGroups();
            Own().Posture = psAir;
            Own().Y = kFloorY - height;
            int32_t landedOn = -1;
            for (int32_t i = 0; i < 30 && Own().Action == dive; ++i) {
                landedOn = Own().ActionFrame;
                StepSandboxFrame();
            }
            const int32_t landing = dive == cldStraightDive ? cldDiveLanding : cldDiveLandingFar;
            ASSERT_EQ(Own().Action, landing) << dive << " from " << height;
            EXPECT_GE(landedOn, 8) << dive;
            EXPECT_EQ(Own().ActionFrame, 0) << dive;
            EXPECT_EQ(Own().AttackOff, 1) << dive;
            StepSandboxFrame();
            EXPECT_EQ(Own().AttackOff, 0) << dive;
            EXPECT_EQ(Own().Cell, dive == cldStraightDive ? 247 : 251);
            EXPECT_EQ(Own().SpawnKind, 3) << dive;
            StepSandboxFrames(14);  // frames 1-14
            EXPECT_EQ(Own().Action, actLandRecover) << dive;
        }
    }
}

// Eight sparks, kinds 3-10, one on every even frame, whatever their limits.
TEST_F(CaldreDashAttacks, TheLandingsThrowOutEightSparks) {
    for (const int32_t landing : {cldDiveLanding, cldDiveLandingFar}) {
        const int32_t dx = landing == cldDiveLanding ? 0 : 800;
        std::vector<SpawnCall> expected;
        for (int32_t k = 0; k < 8; ++k) expected.push_back({2 * k, 3 + k, dx, 3600});
        EXPECT_EQ(SpawnRequestsOf(CaldreDef(), landing, 15), expected) << landing;
        EXPECT_EQ(Own().NextAction, actLandRecover);
    }
}

// Thessa kept in reach, guard off: the landings strike five times, the dash heavy kick four times on its
// way up; each hit connects once.
TEST_F(CaldreDashAttacks, MultiHitsConnectOncePerHit) {
    struct Case {
        int32_t Action;
        int32_t Hits;
    };
    for (const Case c : {Case{cldDiveLanding, 5}, Case{cldDiveLandingFar, 5}, Case{cldDashHK, 4}}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, 0), c.Hits) << c.Action;
    }
}

// The dash heavy kick keeps a third of the running speed, crouches, leaps on 12 and lands long.
TEST_F(CaldreDashAttacks, TheDashKickBrakesLeapsAndLandsLong) {
    PlaceOpponent(kFar);
    Enter(0, cldDashHK);
    CloseGroups();
    Own().VelocityX = 700;
    caldre_test::CallOnce();
    EXPECT_EQ(Own().VelocityX, 233);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().LandingAction, actLandLong);
    EXPECT_EQ(Own().GuardDamagePercent, 75);
    Own().VelocityX = -700;
    Own().ActionFrame = 0;
    caldre_test::CallOnce();
    EXPECT_EQ(Own().VelocityX, -233);

    Fresh();
    PlaceOpponent(kFar);
    Enter(0, cldDashHK);
    CloseGroups();
    std::vector<int32_t> postures;
    for (int32_t f = 0; f < 13; ++f) {
        StepSandboxFrame();
        postures.push_back(Own().Posture);
    }
    EXPECT_EQ(postures[5], psStand);
    EXPECT_EQ(postures[6], psCrouch);
    EXPECT_EQ(postures[11], psCrouch);
    EXPECT_NE(postures[12], psStand);
    EXPECT_LT(Own().Y, kFloorY);
    // Brought down near the floor while still in the kick: the floor enters the long landing.
    Own().Y = kFloorY - 300;
    Own().VelocityY = -600;
    for (int32_t i = 0; i < 5 && Own().Action == cldDashHK; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actLandLong);
}

// The dash light punch pushes with 4 on the ground and 2 when its call finds her airborne; it stands her
// either way. The forward punch always pushes with 2.
TEST_F(CaldreDashAttacks, TheDashPunchPushesByThePostureItFinds) {
    struct Case {
        int32_t Action;
        uint8_t Posture;
        int32_t Push;
    };
    for (const Case c :
         {Case{cldDashLP, psStand, 4}, Case{cldDashLP, psCrouch, 4}, Case{cldDashLP, psAir, 2},
          Case{cldDashLP, psAirLocked, 2}, Case{cldForwardLP, psAir, 2}, Case{cldForwardLP, psStand, 2}}) {
        Enter(0, c.Action, 3);
        Own().Posture = c.Posture;
        caldre_test::CallOnce();
        EXPECT_EQ(Own().PushStrength, c.Push) << c.Action << " posture " << int{c.Posture};
        EXPECT_EQ(Own().Posture, psStand);
        EXPECT_EQ(Own().GuardDamagePercent, c.Action == cldDashLP ? 200 : 150);
    }
}

// The dash light kick writes no cell and opens nothing on 15-16; the forward kick has no such gap. Both
// cannot be hurt on the leap's frame 17.
TEST_F(CaldreDashAttacks, TheKicksLeapOnSeventeenAndOnlyTheDashKickPauses) {
    for (const int32_t kick : {cldDashLK, cldForwardLK}) {
        Enter(0, kick);
        std::vector<int32_t> cells;
        for (int32_t f = 0; f < 19; ++f) {
            caldre_test::CallOnce();
            cells.push_back(Own().Cell);
            EXPECT_EQ(Own().HurtOff, f == 17 ? 1 : 0) << kick << " frame " << f;
            if (f == 17) {
                EXPECT_EQ(Own().ImpulseX, kick == cldDashLK ? 180 : 280);
                EXPECT_EQ(Own().StepX, 1600);
            }
            const bool gap = kick == cldDashLK && (f == 15 || f == 16);
            if (f >= 10 && f <= 16) {
                EXPECT_EQ(OpenNow(), (Open{gap ? 0u : k47, 0, 0})) << kick << " frame " << f;
            }
        }
        EXPECT_EQ(cells[14], 164);
        EXPECT_EQ(cells[16], 164);
        EXPECT_EQ(cells[17], 165);
    }
}

// Where each one ends, called once a frame: the counter stays at its total.
TEST_F(CaldreDashAttacks, EachEndsInItsIdleAtItsTotal) {
    struct Case {
        int32_t Action;
        int32_t Total;
        int32_t Then;
    };
    for (const Case c :
         {Case{cldDashHP, 36, actStand}, Case{cldLowParryStrike, 32, actStand},
          Case{cldDashHK, 27, actAirNeutral}, Case{cldDashLP, 24, actStand}, Case{cldForwardLP, 27, actStand},
          Case{cldDashLK, 35, actStand}, Case{cldForwardLK, 33, actStand}}) {
        Fresh();
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Total; ++f) {
            ASSERT_EQ(Own().Action, c.Action) << c.Action << " frame " << f;
            caldre_test::CallOnce();
        }
        EXPECT_EQ(Own().Action, c.Then) << c.Action;
        EXPECT_EQ(Own().ActionFrame, c.Total) << c.Action;
        EXPECT_EQ(Own().AttackLevel, 1) << c.Action;
    }
}

}  // namespace

}  // namespace caldre_dash_attacks_test
