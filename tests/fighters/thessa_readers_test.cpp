// Thessa's command readers on prepared records: which action each pad state gives, group gates, gauge
// thresholds, object limits and the order in which later conditions win.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/record_bytes.h"

namespace thessa_readers_test {

namespace {

using fighter_test::History;
using fighter_test::ShortHistory;

// Every case that expects nothing to start expects this action and frame back, because SetUp
// writes them before each case; frame 7 is nonzero, so a kept frame is told apart from a fresh
// start, which always expects frame 0.
constexpr int32_t kStartAction = actStand;
constexpr int32_t kStartFrame = 7;
// Diagonal pad codes for the motion histories are the two direction bits ORed together.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Slot 0 is the side every reader call in this file acts on (reader(0)); slot 1 is only read as
// the opponent.
TFighterRecord& Own() { return FighterRecords[0]; }
TFighterRecord& Opp() { return FighterRecords[1]; }

// Sets the kind's limit to 1 and then marks the first free object live with that kind, so one live
// object fills the limit; the cases that call it expect the move making that kind to be refused.
// With no free object, only the limit is written.
void LiveObject(int32_t kind) {
    Own().ObjectKindLimits[kind] = 1;
    for (TFighterObject& o : Own().Objects) {
        if (o.Live == 0) {
            o.Live = 1;
            o.Kind = kind;
            return;
        }
    }
}

// Limits as her setup writes them for the kinds the readers ask about.
void ReaderLimits() {
    // A limit of 1 for each kind means a single LiveObject call is enough to reach it.
    for (int32_t kind : {thkReturningShot, thkDetonatingShot, thkBlastEmitter, thkLobbedOrb, thkSnare}) {
        Own().ObjectKindLimits[kind] = 1;
    }
}

// What labels failures. Arrange runs after every reset, so it can override SetUp too. GuardState
// defaults to gsNone, so only the guard-pose cases need to name it.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame;
    uint8_t GuardState = gsNone;
};

class ThessaReaders : public ::testing::Test {
protected:
    // The X values put the opponent 12000 to the right, matching FighterDistance. AttackOff = 1
    // stands for an opponent not attacking, which the walking cases rely on. Every group of the
    // no-contact row is open and CancelMode is cmNone, so by default the reader may start
    // anything.
    void SetUp() override {
        TFighterRecord& r = Own();
        r.X = 26000;
        r.FacingRight = 1;
        r.Posture = psStand;
        r.Action = kStartAction;
        r.ActionFrame = kStartFrame;
        for (uint8_t& g : r.CancelOnNone) g = 1;
        r.CancelMode = cmNone;
        ReaderLimits();
        Opp().X = 38000;
        Opp().AttackOff = 1;
        FighterDistance = 12000;
    }

    // Runs each case from scratch. SetUp restores the fields it writes, and the loops after it
    // clear the histories, objects, hit and guard rows, holds, gauge and guard state, none of
    // which SetUp touches. Without them, one case's inputs would leak into the next. The reader
    // runs once on slot 0, and only Action, ActionFrame and GuardState are compared.
    void Check(const std::vector<ReaderCase>& cases, TActionHandler reader) {
        for (const ReaderCase& c : cases) {
            SetUp();
            for (int32_t& e : Own().InputHistory) e = 0;
            for (int32_t& e : Own().ShortHistory) e = 0;
            for (TFighterObject& o : Own().Objects) o.Live = 0;
            for (uint8_t& g : Own().CancelOnHit) g = 0;
            for (uint8_t& g : Own().CancelOnGuard) g = 0;
            Own().HoldUp = Own().HoldDown = Own().HoldBack = Own().HoldForward = 0;
            Own().HoldLP = Own().HoldHP = Own().HoldLK = Own().HoldHK = 0;
            Own().PowerGauge = 0;
            Own().GuardState = gsNone;
            // Arrange must come after the resets, or they would wipe what it sets up.
            c.Arrange();
            reader(0);
            EXPECT_EQ(Own().Action, c.Action) << c.What;
            EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
            EXPECT_EQ(Own().GuardState, c.GuardState) << c.What;
        }
    }
};

// Walks keep the old frame (kStartFrame), while crouch-down and jumps restart at 0; that is how
// the expected frames below tell them apart.
TEST_F(ThessaReaders, GroundMovesAndGuardPoses) {
    const std::vector<ReaderCase> cases = {
        {"nothing held", [] {}, kStartAction, kStartFrame},
        {"every group closed",
         [] {
             // With every no-contact group closed, neither the pressed LP nor the held back starts
             // anything.
             for (uint8_t& g : Own().CancelOnNone) g = 0;
             History({inpLP});
             Own().HoldBack = 3;
         },
         kStartAction, kStartFrame},
        {"open only in the no-contact row after a hit",
         [] {
             // After a hit, only the hit row counts, so an open no-contact row alone lets nothing
             // through.
             Own().CancelMode = cmHit;
             History({inpLP});
         },
         kStartAction, kStartFrame},
        {"open in the hit row after a hit",
         [] {
             // Opening just the normal group of the hit row is enough for the jab after a hit.
             Own().CancelMode = cmHit;
             for (uint8_t& g : Own().CancelOnNone) g = 0;
             Own().CancelOnHit[cgNormal] = 1;
             History({inpLP});
         },
         thsStandLP, 0},
        {"back walks, frame kept", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"forward walks, frame kept", [] { Own().HoldForward = 1; }, actWalkForward, kStartFrame},
        {"crouching back does not walk",
         [] {
             Own().Posture = psCrouch;
             Own().Action = actCrouch;
             Own().HoldBack = 1;
         },
         actCrouch, kStartFrame},
        {"back at 11999 from an attacker guards",
         [] {
             // Guarding needs an attacking opponent (AttackOff 0) and a distance strictly below
             // 12000: 11999 guards, while the 12000 case below walks.
             FighterDistance = 11999;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseStand, kStartFrame, gsStand},
        {"back at 12000 from an attacker walks",
         [] {
             FighterDistance = 12000;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actWalkBack, kStartFrame},
        {"back against no attack walks",
         [] {
             // A close opponent with AttackOff still 1 does not count as attacking, so back only
             // walks.
             FighterDistance = 5000;
             Own().HoldBack = 1;
         },
         actWalkBack, kStartFrame},
        {"down and back guard low",
         [] {
             // Down held with back turns the standing guard into the crouching one and sets
             // gsCrouch.
             FighterDistance = 11999;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
             Own().HoldDown = 1;
         },
         actGuardPoseCrouch, kStartFrame, gsCrouch},
        {"no guard pose over a guard reaction",
         [] {
             // An ongoing guard reaction is left alone, and GuardState stays gsNone even though
             // the guard conditions hold.
             FighterDistance = 11999;
             Opp().AttackOff = 0;
             Own().Posture = psCrouch;
             Own().Action = actGuardCrouchLight;
             Own().HoldBack = 1;
         },
         actGuardCrouchLight, kStartFrame},
        {"down crouches", [] { Own().HoldDown = 1; }, actCrouchDown, 0},
        {"down while crouching stays",
         [] {
             // Already crouching, held down does not restart the crouch-down; the turning case
             // below is the same.
             Own().Action = actCrouch;
             Own().HoldDown = 1;
         },
         actCrouch, kStartFrame},
        {"down while turning crouched stays",
         [] {
             Own().Action = actTurnCrouch;
             Own().HoldDown = 1;
         },
         actTurnCrouch, kStartFrame},
        {"up jumps", [] { Own().HoldUp = 1; }, actJumpUp, 0},
        {"up and forward",
         [] {
             Own().HoldUp = 1;
             Own().HoldForward = 1;
         },
         actJumpForward, 0},
        {"up and back",
         [] {
             Own().HoldUp = 1;
             Own().HoldBack = 1;
         },
         actJumpBack, 0},
    };
    // The crouch reader is this same function (the setup test checks it), so these cases cover
    // both.
    Check(cases, ThessaGroundReader);
}

// History lists entries oldest first and ShortHistory likewise; the newest entry is the last one
// given.
TEST_F(ThessaReaders, GroundNormalsThrowAndDashes) {
    const std::vector<ReaderCase> cases = {
        {"LP", [] { History({inpLP}); }, thsStandLP, 0},
        {"LP two entries back",
         [] {
             // The LP sits two entries behind the newest and still counts; one entry further back,
             // in the next case, it no longer does.
             History({inpLP, inpNeutral, inpNeutral});
         },
         thsStandLP, 0},
        {"LP three entries back is gone",
         [] {
             History({inpLP, inpNeutral, inpNeutral, inpNeutral});
         },
         kStartAction, kStartFrame},
        {"down + LP",
         [] {
             // Direction holds pick the variant: down, down+forward and back each turn the same LP
             // into a different normal.
             History({inpLP});
             Own().HoldDown = 1;
         },
         thsCrouchLP, 0},
        {"down + forward + LP",
         [] {
             History({inpLP});
             Own().HoldDown = 1;
             Own().HoldForward = 1;
         },
         thsCrouchLPForward, 0},
        {"back + LP",
         [] {
             History({inpLP});
             Own().HoldBack = 1;
         },
         thsBackLP, 0},
        {"LK", [] { History({inpLK}); }, thsStandLK, 0},
        {"HK", [] { History({inpHK}); }, thsStandHK, 0},
        {"down + HK",
         [] {
             History({inpHK});
             Own().HoldDown = 1;
         },
         thsSweep, 0},
        {"HP far", [] { History({inpHP}); }, thsFarHP, 0},
        {"HP at 5599",
         [] {
             // Only Opp().X changes here while FighterDistance stays 12000, so the close/far
             // choice for HP goes by the X gap: 5599 is close, the default 12000 is far.
             History({inpHP});
             Opp().X = Own().X + 5599;
         },
         thsCloseHP, 0},
        {"HP far with back",
         [] {
             // Holding back gives the close HP even at the far default range.
             History({inpHP});
             Own().HoldBack = 1;
         },
         thsCloseHP, 0},
        {"forward + HP at 4801 lunges",
         [] {
             // The lunge needs a gap above 4800: 4801 lunges, and 4800 drops to the close HP,
             // since it is also under 5599.
             History({inpHP});
             Own().HoldForward = 1;
             Opp().X = Own().X + 4801;
         },
         thsLungeHP, 0},
        {"forward + HP at 4800 does not",
         [] {
             History({inpHP});
             Own().HoldForward = 1;
             Opp().X = Own().X + 4800;
         },
         thsCloseHP, 0},
        {"LP held, LK pressed: throw",
         [] {
             // An LK press while LP is held reads as the throw instead of the kick.
             History({inpLK});
             Own().HoldLP = 5;
         },
         thsThrow, 0},
        {"double tap toward the right-hand opponent",
         [] {
             // The dash is a press, neutral, press in the short history.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         thsDash, 0},
        {"double tap right away from a left-hand opponent",
         [] {
             // FacingRight stays 1 here, yet the same right taps give a back dash, because the
             // opponent stands to the left (X 10000 against 26000).
             Opp().X = 10000;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         thsBackDash, 0},
        {"double tap left toward a left-hand opponent",
         [] {
             Opp().X = 10000;
             Own().FacingRight = 0;
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         thsDash, 0},
        {"double tap right + LP: dash attack",
         [] {
             // A button after the double tap turns the dash into the matching dash attack.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
         },
         thsDashLP, 0},
        {"double tap right + HP",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHP});
         },
         thsDashHP, 0},
        {"double tap right + HK",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHK});
         },
         thsDashHK, 0},
        {"facing left, double tap right + LP: the back dash comes last",
         [] {
             // The back dash is checked after the dash attacks and wins, so a button after a
             // backward double tap is ignored.
             Opp().X = 10000;
             Own().FacingRight = 0;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
         },
         thsBackDash, 0},
        {"one tap back and release",
         [] {
             // A single backward press and release is enough for the back dash; no second tap is
             // needed.
             ShortHistory({inpLeftPress, inpNeutral});
         },
         thsBackDash, 0},
    };
    Check(cases, ThessaGroundReader);
}

// Where several commands match, the case names say which one wins; the later check takes over from
// the earlier ones.
TEST_F(ThessaReaders, GroundSpecialsGaugeAndLimits) {
    const std::vector<ReaderCase> cases = {
        {"down, down + LP beats the jab",
         [] {
             // The motion is down pressed, neutral, down held, then the button; it wins over the
             // plain jab that the same LP would give.
             History({inpDownPress, inpNeutral, inpDown, inpLP});
         },
         thsDownDownLP, 0},
        {"down, down + HP",
         [] {
             History({inpDownPress, inpNeutral, inpDown, inpHP});
         },
         thsDownDownHP, 0},
        {"quarter back + LK",
         [] {
             // Quarter back runs down, down-back, then back, with the back-only bit set on the
             // last direction entry.
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpLK});
         },
         thsQuarterBackLK, 0},
        {"quarter back + LP",
         [] {
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpLP});
         },
         thsShotLP, 0},
        {"quarter back + LP with a returning shot live",
         [] {
             // Either shot kind at its limit refuses both shot versions, and the button falls back
             // to its normal (jab for LP, far HP for HP).
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpLP});
             LiveObject(thkReturningShot);
         },
         thsStandLP, 0},
        {"quarter back + LP with a detonating shot live",
         [] {
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpLP});
             LiveObject(thkDetonatingShot);
         },
         thsStandLP, 0},
        {"quarter back + HP with a returning shot live",
         [] {
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpHP});
             LiveObject(thkReturningShot);
         },
         thsFarHP, 0},
        {"quarter back + HP",
         [] {
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpHP});
         },
         thsShotHP, 0},
        {"half circle + LP",
         [] {
             History({inpForwardPress, inpDownForward, inpDownBack, inpLP});
         },
         thsHalfCircleLP, 0},
        {"down, down + HP with LP and HP held at 8000",
         [] {
             // The gauge version needs both punches held and at least 8000 gauge; at 7999 the
             // plain version starts.
             History({inpDownPress, inpNeutral, inpDown, inpHP});
             Own().HoldLP = Own().HoldHP = 1;
             Own().PowerGauge = 8000;
         },
         thsDownDownEx, 0},
        {"the same at 7999",
         [] {
             History({inpDownPress, inpNeutral, inpDown, inpHP});
             Own().HoldLP = Own().HoldHP = 1;
             Own().PowerGauge = 7999;
         },
         thsDownDownHP, 0},
        {"the gauge version does not interrupt its chain",
         [] {
             // Only the normal and special groups are closed and the rest stay open, yet the chain
             // move is not replaced: Action and frame are both kept.
             History({inpDownPress, inpNeutral, inpDown, inpHP});
             Own().HoldLP = Own().HoldHP = 1;
             Own().PowerGauge = 8000;
             Own().Action = thsChainSecond;
             Own().CancelOnNone[cgNormal] = Own().CancelOnNone[cgSpecial] = 0;
         },
         thsChainSecond, kStartFrame},
        {"quarter back + HK with both kicks held",
         [] {
             // The kick gauge version needs both kicks held, with the same 8000 gauge.
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpHK});
             Own().HoldLK = Own().HoldHK = 1;
             Own().PowerGauge = 8000;
         },
         thsQuarterBackKickEx, 0},
        {"down, back + HP with LP held",
         [] {
             // Down then back with HP and LP held gives the blast; a live blast emitter refuses
             // it, and the press falls back to far HP.
             History({inpDown, inpBackOnly | inpBack, inpHP});
             Own().HoldLP = 1;
             Own().PowerGauge = 8000;
         },
         thsBlastEx, 0},
        {"the same with a blast emitter live",
         [] {
             History({inpDown, inpBackOnly | inpBack, inpHP});
             Own().HoldLP = 1;
             Own().PowerGauge = 8000;
             LiveObject(thkBlastEmitter);
         },
         thsFarHP, 0},
        {"half circle + HP with LP held",
         [] {
             History({inpForwardPress, inpDownForward, inpDownBack, inpHP});
             Own().HoldLP = 1;
             Own().PowerGauge = 8000;
         },
         thsHalfCircleEx, 0},
        {"super motion at 10000",
         [] {
             // The super motion is down, back pressed, down, back, then the button, and needs
             // 10000 gauge; at 9999 the LP is read as the jab.
             History({inpDownOnly | inpDown, inpBackPress | inpBack, inpDownOnly | inpDown, inpBack, inpLP});
             Own().PowerGauge = 10000;
         },
         thsSuper, 0},
        {"super motion at 9999",
         [] {
             History({inpDownOnly | inpDown, inpBackPress | inpBack, inpDownOnly | inpDown, inpBack, inpLP});
             Own().PowerGauge = 9999;
         },
         thsStandLP, 0},
        {"super with a lobbed orb live",
         [] {
             // A live lobbed orb or a live snare each refuses the super.
             History({inpDownOnly | inpDown, inpBackPress | inpBack, inpDownOnly | inpDown, inpBack, inpHP});
             Own().PowerGauge = 10000;
             LiveObject(thkLobbedOrb);
         },
         thsFarHP, 0},
        {"super with a snare live",
         [] {
             History({inpDownOnly | inpDown, inpBackPress | inpBack, inpDownOnly | inpDown, inpBack, inpHP});
             Own().PowerGauge = 10000;
             LiveObject(thkSnare);
         },
         thsFarHP, 0},
        {"top super at 20000",
         [] {
             // The top super needs 20000; 19999 drops to the jab.
             History({inpDownPress, inpForward, inpDownOnly | inpDown, inpForward, inpLP});
             Own().PowerGauge = 20000;
         },
         thsTopSuperLP, 0},
        {"top super HP at 20000",
         [] {
             History({inpDownPress, inpForward, inpDownOnly | inpDown, inpForward, inpHP});
             Own().PowerGauge = 20000;
         },
         thsTopSuperHP, 0},
        {"top super at 19999",
         [] {
             History({inpDownPress, inpForward, inpDownOnly | inpDown, inpForward, inpLP});
             Own().PowerGauge = 19999;
         },
         thsStandLP, 0},
        {"top super does not restart itself",
         [] {
             // Already in the top super, the same motion does not start it again, and the frame is
             // kept.
             History({inpDownPress, inpForward, inpDownOnly | inpDown, inpForward, inpLP});
             Own().PowerGauge = 20000;
             Own().Action = thsTopSuperLP;
             Own().CancelOnNone[cgNormal] = 0;
         },
         thsTopSuperLP, kStartFrame},
    };
    Check(cases, ThessaGroundReader);
}

TEST_F(ThessaReaders, AirGuardNormalsAndSpecials) {
    // Puts slot 0 in the air in the neutral air action before the rest of a case is set up.
    auto airborne = [] {
        Own().Posture = psAir;
        Own().Action = actAirNeutral;
    };
    const std::vector<ReaderCase> cases = {
        {"air guard needs no distance",
         [&] {
             // In the air only the opponent's attack counts, not distance: 50000 still guards,
             // with GuardState gsStand.
             airborne();
             FighterDistance = 50000;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseAir, kStartFrame, gsStand},
        {"back without an attack does nothing",
         [&] {
             airborne();
             Own().HoldBack = 1;
         },
         actAirNeutral, kStartFrame},
        {"LP",
         [&] {
             airborne();
             History({inpLP});
         },
         thsAirLP, 0},
        {"LK",
         [&] {
             airborne();
             History({inpLK});
         },
         thsAirLK, 0},
        {"HP",
         [&] {
             airborne();
             History({inpHP});
         },
         thsAirHP, 0},
        {"HK",
         [&] {
             airborne();
             History({inpHK});
         },
         thsAirHK, 0},
        {"quarter back + HK",
         [&] {
             airborne();
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpHK});
         },
         thsAirQuarterBackHK, 0},
        {"both quarter circles: the LK one comes last",
         [&] {
             airborne();
             // With both kicks in the newest entry, the LK version is checked later and wins.
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpHK | inpLK});
         },
         thsAirQuarterBackLK, 0},
        {"both kicks held at 8000",
         [&] {
             airborne();
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpHK});
             Own().HoldLK = Own().HoldHK = 1;
             Own().PowerGauge = 8000;
         },
         thsAirQuarterBackEx, 0},
        {"air super at 10000",
         [&] {
             airborne();
             // The air super motion differs from the ground one: here the down entry that is
             // pressed is the later one.
             History({inpDown, inpBack, inpDownPress, inpBack, inpLP});
             Own().PowerGauge = 10000;
         },
         thsAirSuperLP, 0},
        {"air super HP at 9999",
         [&] {
             airborne();
             History({inpDown, inpBack, inpDownPress, inpBack, inpHP});
             Own().PowerGauge = 9999;
         },
         thsAirHP, 0},
    };
    Check(cases, ThessaAirReader);
}

// Sets every input and gauge condition at once, so the reader takes as many branches as it can
// before it picks an action.
TEST_F(ThessaReaders, WriteOnlyActionFrameAndGuardState) {
    // Everything at once: every group open, a full gauge, a pile of history.
    Own().PowerGauge = 32000;
    Own().HoldBack = Own().HoldDown = Own().HoldLP = Own().HoldHP = Own().HoldLK = Own().HoldHK = 3;
    // An attacking opponent at distance 100 also makes the guard conditions true.
    FighterDistance = 100;
    Opp().AttackOff = 0;
    History({inpDownPress, inpNeutral, inpDown, inpDownBack, inpBackOnly | inpBack, inpLP | inpHP | inpLK});
    ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
    // static because a record image is too large for the stack.
    static TRecordImage before;
    before.Take(Own());
    ThessaGroundReader(0);
    // Every byte the reader changed must lie in ReaderRanges; the check below makes sure an action
    // was really started, so the comparison is not vacuous.
    EXPECT_EQ(StrayBytes(before, Own(), ReaderRanges()), 0u);
    EXPECT_NE(Own().Action, kStartAction);
}

}  // namespace

}  // namespace thessa_readers_test
