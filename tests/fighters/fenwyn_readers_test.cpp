// Fenwyn's command readers on a freshly loaded pair: which action each pad state gives, where a later
// command wins, the distance splits, the double taps, the gauge edges, the moves her live objects hold
// back and the one air jump a stay in the air allows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace fenwyn_readers_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

// Nonzero start frame for the stand: a case that expects kStartFrame back shows the reader entered
// nothing, while the cases expect frame 0 for an action the reader enters.
constexpr int32_t kStartFrame = 7;
// Diagonal codes built from the single direction bits, used as the middle entries of the
// quarter-circle motions below.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Entries oldest first, ending at entry 0.
void History(std::initializer_list<int32_t> oldestFirst) {
    // Writes the last listed code to entry 0 and earlier ones upward, e.g. {a, b, c} gives entries
    // 2, 1, 0 = a, b, c, so the button press sits at entry 0; entries past the list keep what
    // Check zeroed.
    int32_t i = static_cast<int32_t>(oldestFirst.size()) - 1;
    for (int32_t code : oldestFirst) Own().InputHistory[i--] = code;
}
// Same layout as History but on the short history, which the double-tap cases fill.
void ShortHistory(std::initializer_list<int32_t> oldestFirst) {
    int32_t i = static_cast<int32_t>(oldestFirst.size()) - 1;
    for (int32_t code : oldestFirst) Own().ShortHistory[i--] = code;
}
// Negative dx puts the opponent on her left, which flips the sense of a tap and is read as the
// same distance by the close/far splits (-3199 is still close).
void Apart(int32_t dx) { Opp().X = Own().X + dx; }
// Takes free slots in order and skips live ones, so repeated calls add to the count; stops early
// if the slots run out and sets only Live and Kind.
void LiveObjects(int32_t kind, int32_t count) {
    for (TFighterObject& o : Own().Objects) {
        if (count == 0) return;
        if (o.Live != 0) continue;
        o.Live = 1;
        o.Kind = kind;
        --count;
    }
}

// What labels the failure output; Arrange runs after Check's common reset, so it can override any
// default; Action and ActionFrame are what one reader call must leave.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    // Defaults to 0, the frame the cases expect for any action the reader enters.
    int32_t Frame = 0;
};

class FenwynReaders : public FenwynSandbox {
protected:
    // Each case starts from a fresh pair in the stand at kStartFrame, gets the common reset, then
    // its own Arrange, then exactly one reader call on side 0; the order lets Arrange undo any
    // reset value.
    void Check(const std::vector<ReaderCase>& cases, TActionHandler reader, uint8_t posture) {
        for (const ReaderCase& c : cases) {
            Fresh();
            TFighterRecord& r = Own();
            fighter_test::Enter(0, actStand, kStartFrame);
            r.Posture = posture;
            // Every cancel group opens with cmNone, so a command is gated only by what a case
            // shuts.
            for (uint8_t& g : r.CancelOnNone) g = 1;
            r.CancelMode = cmNone;
            // Both histories are zeroed so entries left by an earlier case cannot complete a
            // motion in this one.
            for (int32_t& e : r.InputHistory) e = 0;
            for (int32_t& e : r.ShortHistory) e = 0;
            r.PowerGauge = 0;
            r.PressUp = 0;
            // The air jump flag starts clear, so an air jump is allowed unless a case sets it.
            r.WorkVars[0] = 0;
            // With the opponent's attack off, back held walks or does nothing; the guard cases
            // switch it on.
            Opp().AttackOff = 1;
            c.Arrange();
            reader(0);
            EXPECT_EQ(r.Action, c.Action) << c.What;
            EXPECT_EQ(r.ActionFrame, c.Frame) << c.What;
        }
    }
};

// Each pad state is read against all the commands, and the case shows which one the reader settles
// on.
TEST_F(FenwynReaders, LaterCommandsWinOverEarlierOnes) {
    const std::vector<ReaderCase> cases = {
        {"nothing", [] {}, actStand, kStartFrame},
        {"back", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"forward", [] { Own().HoldForward = 1; }, actWalkForward, kStartFrame},
        {"back while crouching",
         [] {
             // In a crouch the walk is not taken, so the stand stays at its start frame.
             Own().HoldBack = 1;
             Own().Posture = psCrouch;
         },
         actStand, kStartFrame},
        {"down and back: the crouch wins over the walk", [] { Own().HoldDown = Own().HoldBack = 1; },
         actCrouchDown},
        {"down and back near an attack: still no guard pose",
         [] {
             // Unlike the air reader, the ground reader still crouches here rather than entering a
             // guard pose.
             Own().HoldDown = Own().HoldBack = 1;
             Opp().AttackOff = 0;
         },
         actCrouchDown},
        {"down while crouched",
         [] {
             Own().Action = actCrouch;
             Own().HoldDown = 1;
         },
         actCrouch, kStartFrame},
        {"LK", [] { History({inpLK}); }, fwnStandLK},
        {"HP far", [] { History({inpHP}); }, fwnStandHP},
        {"down + HK",
         [] {
             Own().HoldDown = 3;
             History({inpHK});
         },
         fwnCrouchHK},
        {"forward + HP",
         [] {
             Own().HoldForward = 3;
             History({inpHP});
         },
         fwnLeap},
        {"down + forward + LP",
         [] {
             Own().HoldDown = Own().HoldForward = 3;
             History({inpLP});
         },
         fwnForwardCrouchLP},
        {"down + forward + HP: the command after the crouching punch",
         [] {
             Own().HoldDown = Own().HoldForward = 3;
             History({inpHP});
         },
         fwnForwardCrouchHP},
        {"down + forward + HP, command group shut",
         [] {
             Own().HoldDown = Own().HoldForward = 3;
             // With the command group shut the reader falls back to the plain crouching heavy
             // punch.
             Own().CancelOnNone[cgCommand] = 0;
             History({inpHP});
         },
         fwnCrouchHP},
        {"LP with LK held",
         [] {
             Own().HoldLK = 2;
             History({inpLP});
         },
         fwnThrow},
        {"LK with LP held",
         [] {
             Own().HoldLP = 2;
             // The kick press is one entry back with an empty entry 0, and the throw is still
             // read.
             History({inpLK, 0});
         },
         fwnThrow},
        {"up + LP: the jump",
         [] {
             Own().HoldUp = 1;
             History({inpLP});
         },
         actJumpUp},
        {"up + forward", [] { Own().HoldUp = Own().HoldForward = 1; }, actJumpForward},
        {"up + back + forward", [] { Own().HoldUp = Own().HoldForward = Own().HoldBack = 1; }, actJumpBack},
        {"up with a special motion",
         [] {
             Own().HoldUp = 1;
             // The down-down motion wins over the jump that up alone would give.
             History({inpDownPress | inpDown, inpNeutral, inpDown, inpLP});
         },
         fwnDownDownLP},
        {"forward motion + LP",
         [] {
             // Down, down-forward, forward, then the button at entry 0: the quarter-forward
             // motion.
             History({inpDownOnly | inpDown, inpDownForward, inpForwardOnly | inpForward, inpLP});
         },
         fwnQuarterForwardLP},
        {"forward motion + HP",
         [] {
             History({inpDownOnly | inpDown, inpDownForward, inpForwardOnly | inpForward, inpHP});
         },
         fwnQuarterForwardHP},
        {"back motion + LP",
         [] {
             History({inpDownOnly | inpDown, inpDownBack, inpBackOnly | inpBack, inpLP});
         },
         fwnQuarterBackLP},
        {"down, down + HP",
         [] {
             History({inpDownPress | inpDown, inpNeutral, inpDown, inpHP});
         },
         fwnDownDownHP},
        {"a full gauge opens nothing through the super group",
         [] {
             // Full gauge, every button held and only the super group open, yet she stays in the
             // stand: this input opens nothing through that group.
             Own().PowerGauge = 30000;
             for (uint8_t& g : Own().CancelOnNone) g = 0;
             Own().CancelOnNone[cgSuper] = 1;
             Own().HoldLP = Own().HoldLK = Own().HoldHP = Own().HoldHK = 1;
             History({inpDownPress | inpDown, inpDownOnly | inpDownBack, inpBackOnly | inpBack,
                      inpDownPress | inpDown, inpBackOnly | inpBack, inpBackPress, inpForward, inpDown,
                      inpBack, inpHP});
         },
         actStand, kStartFrame},
    };
    Check(cases, FenwynGroundReader, psStand);
}

TEST_F(FenwynReaders, TheJabAndTheHeavyKickSplitByDistance) {
    // Builds an Arrange closure that captures the button, the distance and whether back is held.
    const auto press = [](int32_t code, int32_t dx, bool back) {
        return [code, dx, back] {
            Apart(dx);
            Own().HoldBack = back ? 1 : 0;
            History({code});
        };
    };
    // Jab: close below 3200 apart, far from 3200, with held back forcing close at any distance;
    // heavy kick: close below 2800, far from 2800, and back held does not change it.
    const std::vector<ReaderCase> cases = {
        {"LP at 3199", press(inpLP, 3199, false), fwnCloseLP},
        {"LP at 3200", press(inpLP, 3200, false), fwnFarLP},
        {"LP to the left at 3199", press(inpLP, -3199, false), fwnCloseLP},
        {"LP far with back held", press(inpLP, 30000, true), fwnCloseLP},
        {"HK at 2799", press(inpHK, 2799, false), fwnCloseHK},
        {"HK at 2800", press(inpHK, 2800, false), fwnFarHK},
        {"HK close with back held still splits", press(inpHK, 30000, true), fwnFarHK},
        {"HP close", press(inpHP, 100, false), fwnStandHP},
    };
    Check(cases, FenwynGroundReader, psStand);
}

// A tap toward the opponent hops, a tap away steps back, so the same pad input gives either move
// by the opponent's side.
TEST_F(FenwynReaders, DoubleTapsHopTowardTheOpponentAndStepBackAway) {
    const std::vector<ReaderCase> cases = {
        {"right tap, opponent right",
         [] {
             // The opponent keeps her fresh place, to her right by the case name.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         fwnHop},
        {"right tap, opponent left",
         [] {
             Apart(-5000);
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         fwnBackStep},
        {"left tap, opponent right",
         [] {
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         fwnBackStep},
        {"left tap, opponent left",
         [] {
             Apart(-5000);
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         fwnHop},
        {"right tap broken by left",
         [] {
             // A held direction between the two presses breaks the tap.
             ShortHistory({inpRightPress, inpLeft, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"left tap broken by right",
         [] {
             ShortHistory({inpLeftPress, inpRight, inpNeutral, inpLeftPress});
         },
         actStand, kStartFrame},
        // The rightward tap is searched through 16 entries, the leftward one through 12.
        {"right tap spread over 14 entries",
         [] {
             // The first press sits at entry 13, inside the rightward search but beyond the
             // leftward one.
             ShortHistory({inpRightPress, 0, 0, 0, 0, 0, inpNeutral, 0, 0, 0, 0, 0, 0, inpRightPress});
         },
         fwnHop},
        {"left tap spread over 14 entries",
         [] {
             ShortHistory({inpLeftPress, 0, 0, 0, 0, 0, inpNeutral, 0, 0, 0, 0, 0, 0, inpLeftPress});
         },
         actStand, kStartFrame},
    };
    Check(cases, FenwynGroundReader, psStand);
}

TEST_F(FenwynReaders, GaugeMovesStartAtTheirEdges) {
    // Down-down heavy punch with the jab held: the ex version from 8000 gauge, the plain version
    // below.
    const auto ex = [](int32_t gauge) {
        return [gauge] {
            Own().PowerGauge = gauge;
            Own().HoldLP = 1;
            History({inpDownPress | inpDown, inpNeutral, inpDown, inpHP});
        };
    };
    // Jab and short kick held on a down-down history: the top super from 20000 gauge only.
    const auto maxSuper = [](int32_t gauge) {
        return [gauge] {
            Own().PowerGauge = gauge;
            Own().HoldLP = Own().HoldLK = 1;
            History({inpDown, inpDownPress | inpDown});
        };
    };
    const std::vector<ReaderCase> cases = {
        {"ex at 7999", ex(7999), fwnDownDownHP},
        {"ex at 8000", ex(8000), fwnDownDownEx},
        {"top at 19999", maxSuper(19999), actStand, kStartFrame},
        {"top at 20000", maxSuper(20000), fwnDownDownSuper},
        // A running gauge move keeps only its gauge group open: the same input does not restart it.
        {"ex while it runs",
         [ex] {
             // Builds on the 8000 gauge ex input, then puts her in the ex move with only its group
             // open; the unchanged kStartFrame is what shows the move was not entered again.
             ex(8000)();
             Own().Action = fwnDownDownEx;
             for (uint8_t& g : Own().CancelOnNone) g = 0;
             Own().CancelOnNone[cgEx] = 1;
         },
         fwnDownDownEx, kStartFrame},
    };
    Check(cases, FenwynGroundReader, psStand);
}

TEST_F(FenwynReaders, MovesWaitWhileHerObjectsOfTheirKindsLive) {
    // The jab is held only when a gauge is given, so the gauge cases read as the ex version of the
    // move.
    const auto quarter = [](int32_t button, int32_t gauge, int32_t kind, int32_t count) {
        return [=] {
            LiveObjects(kind, count);
            Own().PowerGauge = gauge;
            Own().HoldLP = gauge > 0 ? 1 : 0;
            History({inpDownOnly | inpDown, inpDownForward, inpForwardOnly | inpForward, button});
        };
    };
    // Heavy punch and heavy kick held on a down-down history with 20000 gauge.
    const auto powerUp = [](int32_t kind) {
        return [kind] {
            LiveObjects(kind, 1);
            Own().PowerGauge = 20000;
            Own().HoldHP = Own().HoldHK = 1;
            History({inpDown, inpDownPress | inpDown});
        };
    };
    // Back press, forward, down, back with the short kick held and 20000 gauge.
    const auto turret = [](int32_t kind) {
        return [kind] {
            LiveObjects(kind, 1);
            Own().PowerGauge = 20000;
            Own().HoldLK = 1;
            History({inpBackPress | inpBack, inpForward, inpDown, inpBack});
        };
    };
    // Kinds 2 and 4 hold back the forward jab, 3 and 5 the forward heavy punch; one kind 17 allows
    // the ex but two do not, and one kind 18 holds it back; a held-back move gives the plain
    // button instead.
    std::vector<ReaderCase> cases = {
        {"forward LP free", quarter(inpLP, 0, 0, 0), fwnQuarterForwardLP},
        {"forward LP, kind 2", quarter(inpLP, 0, 2, 1), fwnFarLP},
        {"forward LP, kind 4", quarter(inpLP, 0, 4, 1), fwnFarLP},
        {"forward LP, kind 3 does not hold it", quarter(inpLP, 0, 3, 1), fwnQuarterForwardLP},
        {"forward HP, kind 3", quarter(inpHP, 0, 3, 1), fwnStandHP},
        {"forward HP, kind 5", quarter(inpHP, 0, 5, 1), fwnStandHP},
        {"forward ex with one kind 17", quarter(inpHP, 8000, 17, 1), fwnQuarterForwardEx},
        {"forward ex with two kind 17", quarter(inpHP, 8000, 17, 2), fwnQuarterForwardHP},
        {"forward ex with a kind 18", quarter(inpHP, 8000, 18, 1), fwnQuarterForwardHP},
        {"power-up free", powerUp(0), fwnPowerUp},
        {"power-up with a kind 13", powerUp(fwkPowerUp), actStand, kStartFrame},
        {"power-up with a kind 14", powerUp(14), actStand, kStartFrame},
        {"turret free", turret(0), fwnTurretLK},
        {"turret with a kind 55", turret(55), fwnTurretLK},
    };
    // Each of these kinds holds the turret back, while kind 55 in the list above does not.
    for (int32_t kind : {13, 48, 49, 50, 51, 52, 53, 54, 56})
        cases.push_back({"turret held back", turret(kind), actStand, kStartFrame});
    Check(cases, FenwynGroundReader, psStand);

    // Each turret takes its own button; the last held wins.
    const std::vector<ReaderCase> buttons = {
        {"LP",
         [] {
             Own().PowerGauge = 20000;
             Own().HoldLP = 1;
             // The first entry carries the back press without the back bit, and the turret is
             // still read.
             History({inpBackPress, inpForward, inpDown, inpBack});
         },
         fwnTurretLP},
        {"HP",
         [] {
             Own().PowerGauge = 20000;
             Own().HoldHP = 1;
             History({inpBackPress, inpForward, inpDown, inpBack});
         },
         fwnTurretHP},
        {"HK over LP",
         [] {
             Own().PowerGauge = 20000;
             // With heavy kick and jab both held the heavy kick turret wins.
             Own().HoldHK = Own().HoldLP = 1;
             History({inpBackPress, inpForward, inpDown, inpBack});
         },
         fwnTurretHK},
    };
    Check(buttons, FenwynGroundReader, psStand);
}

TEST_F(FenwynReaders, InTheAir) {
    // Kinds 60..62 allow six live objects each.
    const auto airSuper = [](int32_t button, int32_t kind, int32_t count = 1) {
        // Down, back, down, back and a button with 10000 gauge, and count live objects of the kind
        // placed first.
        return [=] {
            LiveObjects(kind, count);
            Own().PowerGauge = 10000;
            History({inpDownPress | inpDown, inpBackOnly | inpBack, inpDownPress | inpDown,
                     inpBackOnly | inpBack, button});
        };
    };
    std::vector<ReaderCase> cases = {
        {"nothing", [] {}, actStand, kStartFrame},
        {"back near an attack: the air guard pose",
         [] {
             // In the air, back near an attack gives the guard pose, unlike down-back on the
             // ground.
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
         },
         actGuardPoseAir, kStartFrame},
        {"back in guard stun",
         [] {
             // Already in air guard stun she stays in it at its frame.
             Own().Action = actGuardAirLight;
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
         },
         actGuardAirLight, kStartFrame},
        {"HK", [] { History({inpHK}); }, fwnAirHK},
        {"up pressed", [] { Own().PressUp = 1; }, fwnAirJumpUp},
        {"up pressed, forward held",
         [] {
             Own().PressUp = 1;
             Own().HoldForward = 1;
         },
         fwnAirJumpForward},
        {"up pressed, forward and back held",
         [] {
             Own().PressUp = 1;
             Own().HoldForward = Own().HoldBack = 1;
         },
         fwnAirJumpBack},
        {"up held, not pressed", [] { Own().HoldUp = 5; }, actStand, kStartFrame},
        {"up pressed after her air jump",
         [] {
             // With the air jump flag set a fresh up press gives nothing, so one stay in the air
             // allows one air jump.
             Own().PressUp = 1;
             Own().WorkVars[0] = 1;
         },
         actStand, kStartFrame},
        {"air back motion + LP",
         [] {
             History({inpDown, inpDownBack, inpBackOnly | inpBack, inpLP});
         },
         fwnAirQuarterBackLP},
        {"air ex",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLP = 1;
             History({inpDownPress | inpDown, inpDownBack, inpBackOnly | inpBack, inpHP});
         },
         fwnAirQuarterBackEx},
        {"super kick by LK", airSuper(inpLK, 0), fwnAirSuperKick},
        {"super LP", airSuper(inpLP, 0), fwnAirSuperLP},
        {"super HP with kind 59 out", airSuper(inpHP, 59), fwnAirSuperHP},
        {"super kick with six kind 60 out", airSuper(inpHK, 60, 6), fwnAirSuperKick},
        {"super LP with five kind 61 out", airSuper(inpLP, 61, 5), fwnAirSuperLP},
        {"max super",
         [] {
             Own().PowerGauge = 20000;
             History({inpDown, inpBack, inpForward, inpDown, inpHP});
         },
         fwnAirMaxSuper},
    };
    // Six of a kind 60 to 62 hold back the jab super and the max super, which fall back to the
    // plain air jab and heavy punch; six kind 60 still allow the kick super above.
    for (int32_t kind : {60, 61, 62}) {
        cases.push_back({"super LP held back", airSuper(inpLP, kind, 6), fwnAirLP});
        cases.push_back({"max super held back",
                         [kind] {
                             LiveObjects(kind, 6);
                             Own().PowerGauge = 20000;
                             History({inpDown, inpBack, inpForward, inpDown, inpHP});
                         },
                         fwnAirHP});
    }
    // The air reader is checked with the posture set to the air.
    Check(cases, FenwynAirReader, psAir);
}

// The air jump's flag: set by her air jump, cleared by every call of the ground reader.
TEST_F(FenwynReaders, TheGroundReaderClearsTheAirJumpFlag) {
    Own().WorkVars[0] = 1;
    // Every group shut, so no action is entered and the clearing shows it does not depend on one.
    for (uint8_t& g : Own().CancelOnNone) g = 0;
    FenwynGroundReader(0);
    EXPECT_EQ(Own().WorkVars[0], 0);
    Own().WorkVars[0] = 1;
    // The air reader keeps the flag, which is what limits her to one air jump per stay in the air.
    FenwynAirReader(0);
    EXPECT_EQ(Own().WorkVars[0], 1);
}

}  // namespace

}  // namespace fenwyn_readers_test
