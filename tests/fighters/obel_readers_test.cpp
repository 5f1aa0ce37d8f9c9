// Obel's command readers on a freshly loaded pair: which action each pad state gives, where a later
// command wins across groups, the distance splits, the guard poses, the double-tap windows, the dash
// checks that only a forced permit reaches, the gauge edges and the shot his live shots hold back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/obel_sandbox.h"
#include "tests/fighters/reader_cases.h"
#include "tests/fighters/reader_script.h"

namespace obel_readers_test {

namespace {

using fighter_test::History;
using fighter_test::LiveObjects;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;

// Cases that end on this frame count expect the fighter's action and its count untouched; cases
// that expect a new action leave it out.
constexpr int32_t kStartFrame = fighter_test::kReaderStartFrame;
// Each combined constant adds the plain held direction to its press or only flag, so an entry
// carrying a motion step also reads as that direction held; the two diagonals are plain held
// pairs.
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t kDownOnly = inpDownOnly | inpDown;
constexpr int32_t kDownPress = inpDownPress | inpDown;
constexpr int32_t kForwardOnly = inpForwardOnly | inpForward;
constexpr int32_t kBackOnly = inpBackOnly | inpBack;

// A double tap whose first press lies `first` entries back and whose last press is entry 0, or entry 1
// when a button follows it.
void Tap(int32_t press, int32_t first, int32_t button = 0) {
    // Entry `first` takes the opening press and the entry after it a neutral gap, so the two
    // presses read as separate taps; first must be at least 2, or 3 with a button, or the writes
    // below land on the gap.
    Own().ShortHistory[first] = press;
    Own().ShortHistory[first - 1] = inpNeutral;
    // With a button the closing press moves to entry 1 and the button is ORed into entry 0 on top
    // of what it held; e.g. Tap(inpRightPress, 3, inpLP) gives a press at 3, neutral at 2, a press
    // at 1 and LP at 0.
    Own().ShortHistory[button != 0 ? 1 : 0] = press;
    Own().ShortHistory[0] |= button;
}
// Only X moves; FighterDistance keeps the 12000 the check sets, so the near and far normals below
// follow this gap, read without its sign (-2399 is still near).
void Apart(int32_t dx) { Opp().X = Own().X + dx; }

using fighter_test::ReaderCase;

// Every reader test builds a list of cases and runs it through the shared checker with this
// fixture's reset and defaults.
class ObelReaders : public ObelSandbox {
protected:
    // Each case from a stand at frame 7 (the shared reader cases' start), dash permit off and
    // FighterDistance 12000.
    static void Check(const std::vector<ReaderCase>& cases, TActionHandler reader, uint8_t posture) {
        // The unary plus turns each captureless lambda into a plain function pointer for the
        // checker, so neither may capture; Fresh goes in as the reset and the second lambda as the
        // defaults.
        fighter_test::CheckReaderCases(
            cases, reader, posture, actStand, +[] { Fresh(); },
            +[] {
                // With the permit off only cases that force it reach the dash checks; 12000 sits
                // just outside the guard-pose reach, since the walk cases give a guard pose at
                // 11999 and a walk at 12000.
                Own().DashPermit = 0;
                FighterDistance = 12000;
            });
    }
};

// Every trigger the other tests use is loaded at once: closed groups must turn all of them away,
// leaving the stand and its count.
TEST_F(ObelReaders, NothingChangesWhileEveryGroupIsClosed) {
    const auto everything = [] {
        // An empty list closes every command group.
        OnlyGroups({});
        Own().HoldUp = Own().HoldDown = Own().HoldBack = Own().HoldLP = Own().HoldLK = 3;
        // 30000 lies above every gauge edge tested here (20000 at most), and distance 100 with the
        // opponent's attack on lies inside the guard-pose reach.
        Own().PowerGauge = 30000;
        Opp().AttackOff = 0;
        FighterDistance = 100;
        // History lists entries oldest first: the last one given becomes entry 0, as the "two
        // entries back" normals show.
        History({kDownPress, inpNeutral, kDownPress, inpLP | inpHP | inpLK | inpHK});
        // Written after History, the tap takes entries 0 to 2 over.
        Tap(inpRightPress, 2);
    };
    // The air reader gets the same load in the air posture and must also keep the stand.
    Check({{"ground", everything, actStand, kStartFrame}}, ObelGroundReader, psStand);
    Check({{"air", everything, actStand, kStartFrame}}, ObelAirReader, psAir);
    // Contact opens another row: the guarded row alone is read after a guarded hit.
    Check({{"guarded row",
            [] {
                OnlyGroups({});
                // The guarded cancel mode with the normal group's guard cancel set reopens that
                // group alone, so LP gives the jab though OnlyGroups shut everything.
                Own().CancelMode = cmGuarded;
                Own().CancelOnGuard[cgNormal] = 1;
                History({inpLP});
            },
            oblJab}},
          ObelGroundReader, psStand);
}

TEST_F(ObelReaders, NormalsSplitByDistanceUnlessBackIsHeld) {
    // The outer lambda copies its arguments into the case's lambda, which runs long after press
    // has returned.
    const auto press = [](int32_t dx, int32_t button, bool back = false) {
        return [=] {
            Apart(dx);
            if (back) Own().HoldBack = 1;
            History({button});
        };
    };
    // Splits seen below: LK turns far at a gap of 2400, HP and HK at 3200; back held gives the
    // near normal at any gap.
    const std::vector<ReaderCase> cases = {
        {"LP", press(5000, inpLP), oblJab},
        {"LK at 2399", press(2399, inpLK), oblNearLK},
        {"LK at 2400", press(2400, inpLK), oblFarLK},
        {"LK at -2399", press(-2399, inpLK), oblNearLK},
        {"LK far, back held", press(30000, inpLK, true), oblNearLK},
        {"HP at 3199", press(3199, inpHP), oblNearHP},
        {"HP at 3200", press(3200, inpHP), oblFarHP},
        {"HP far, back held", press(30000, inpHP, true), oblNearHP},
        {"HK at 3199", press(3199, inpHK), oblNearHK},
        {"HK at 3200", press(3200, inpHK), oblFarHK},
        {"HK far, back held", press(30000, inpHK, true), oblNearHK},
        {"LP two entries back",
         [] {
             // A button is still read two entries back but not three.
             History({inpLP, 0, 0});
         },
         oblJab},
        {"LP three entries back",
         [] {
             History({inpLP, 0, 0, 0});
         },
         actStand, kStartFrame},
        {"forward + LP, command group shut",
         [] {
             // With the command group shut, forward + LP falls to the forward normal.
             OnlyGroups({cgMove, cgNormal});
             Own().HoldForward = 1;
             History({inpLP});
         },
         oblForwardLP},
        {"down + forward + LP, command group shut: the crouching jab comes later",
         [] {
             // Here down + forward + LP gives the crouching jab, but with every group open the
             // command normal, so the command group's answer comes later and wins.
             OnlyGroups({cgMove, cgNormal});
             Own().HoldDown = Own().HoldForward = 1;
             History({inpLP});
         },
         oblCrouchLP},
        {"down + forward + LP",
         [] {
             Own().HoldDown = Own().HoldForward = 1;
             History({inpLP});
         },
         oblCrouchForwardLP},
        {"down + HK",
         [] {
             Own().HoldDown = 1;
             History({inpHK});
         },
         oblCrouchHK},
        {"forward + HP",
         [] {
             Own().HoldForward = 1;
             History({inpHP});
         },
         oblForwardHP},
        {"LP with LK held: the throw",
         [] {
             // LK held while LP is pressed gives the throw instead of the jab.
             Own().HoldLK = 2;
             History({inpLP});
         },
         oblThrow},
        {"up + LP: the jump",
         [] {
             // Up held wins over the LP pressed on the same entry.
             Own().HoldUp = 1;
             History({inpLP});
         },
         actJumpUp},
        {"up + back + forward", [] { Own().HoldUp = Own().HoldForward = Own().HoldBack = 1; }, actJumpBack},
    };
    Check(cases, ObelGroundReader, psStand);
}

TEST_F(ObelReaders, WalksKeepTheCountAndGuardPosesStartAtZero) {
    // Back held, the opponent's attack on (AttackOff 0), at the given FighterDistance.
    const auto threat = [](int32_t distance, bool down) {
        return [=] {
            Own().HoldBack = 1;
            if (down) Own().HoldDown = 1;
            Opp().AttackOff = 0;
            FighterDistance = distance;
        };
    };
    // The guard poses need an attack on and a distance under 12000; without them back walks and
    // down crouches.
    const std::vector<ReaderCase> cases = {
        {"back", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"forward", [] { Own().HoldForward = 1; }, actWalkForward, kStartFrame},
        {"back while crouching",
         [] {
             Own().HoldBack = 1;
             // Crouching, back does not walk: the stand stays with its count.
             Own().Posture = psCrouch;
         },
         actStand, kStartFrame},
        {"back near an attack", threat(11999, false), actGuardPoseStand},
        {"back at 12000 from an attack", threat(12000, false), actWalkBack, kStartFrame},
        {"down + back near an attack", threat(11999, true), actGuardPoseCrouch},
        {"down + back at 12000 from an attack", threat(12000, true), actCrouchDown},
        {"back near a quiet opponent",
         [] {
             Own().HoldBack = 1;
             // At distance 100 with the opponent's attack off, back just walks.
             FighterDistance = 100;
         },
         actWalkBack, kStartFrame},
        {"back in guard stun",
         [] {
             // The action the fighter is in is kept with its count though back is held near an
             // attack.
             Own().Action = 120;
             Own().Posture = psCrouch;
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             FighterDistance = 100;
         },
         120, kStartFrame},
        {"down", [] { Own().HoldDown = 1; }, actCrouchDown},
        {"down while turning crouched",
         [] {
             // Holding down during the crouched turn leaves that turn running.
             Own().Action = actTurnCrouch;
             Own().HoldDown = 1;
         },
         actTurnCrouch, kStartFrame},
    };
    Check(cases, ObelGroundReader, psStand);
}

TEST_F(ObelReaders, DoubleTapsHopTowardTheOpponentAndStepBackAway) {
    // Apart sets the opponent's side, which decides whether the tap counts as toward or away.
    const auto tap = [](int32_t press, int32_t first, int32_t dx) {
        return [=] {
            Apart(dx);
            Tap(press, first);
        };
    };
    // Windows: toward the opponent a right tap reads over 16 entries and a left tap over 12; away,
    // the back step reads over 14.
    const std::vector<ReaderCase> cases = {
        {"right tap, opponent right", tap(inpRightPress, 2, 5000), oblHop},
        {"right tap over 16 entries", tap(inpRightPress, 16, 5000), oblHop},
        {"right tap over 17 entries", tap(inpRightPress, 17, 5000), actStand, kStartFrame},
        {"right tap, opponent left", tap(inpRightPress, 2, -5000), oblBackStep},
        {"left tap, opponent left", tap(inpLeftPress, 2, -5000), oblHop},
        {"left tap over 12 entries", tap(inpLeftPress, 12, -5000), oblHop},
        {"left tap over 13 entries", tap(inpLeftPress, 13, -5000), actStand, kStartFrame},
        // Away from the opponent the jump group reads 14 entries.
        {"left tap over 14 entries, opponent right", tap(inpLeftPress, 14, 5000), oblBackStep},
        {"left tap over 15 entries, opponent right", tap(inpLeftPress, 15, 5000), actStand, kStartFrame},
        {"right tap over 14 entries, opponent left, normals shut",
         [] {
             // With only the jump group open a right tap away still steps back, so the back step
             // is read in that group.
             OnlyGroups({cgJumpDash});
             Tap(inpRightPress, 14);
             Apart(-5000);
         },
         oblBackStep},
        {"right tap broken by down",
         [] {
             // Tap with first 3 leaves entry 1 free; a down written there breaks the pair.
             Tap(inpRightPress, 3);
             Own().ShortHistory[1] = inpDown;
         },
         actStand, kStartFrame},
    };
    Check(cases, ObelGroundReader, psStand);
}

// Nothing sets the dash permit in play; forced, the jump group's dash checks answer.
TEST_F(ObelReaders, DashChecksAnswerOnlyAForcedPermit) {
    // The default first of 3 keeps the neutral gap at entry 2, with the last press on entry 1 and
    // the button on entry 0.
    const auto dash = [](bool permit, int32_t button, int32_t first = 3) {
        return [=] {
            OnlyGroups({cgJumpDash});
            Own().DashPermit = permit ? 1 : 0;
            Tap(inpRightPress, first, button);
        };
    };
    // With the permit the button picks the dash attack; LP's window is shorter than the tap's (13
    // entries gives the plain hop) while HK's still reads 14.
    const std::vector<ReaderCase> cases = {
        {"right tap", dash(false, 0), actStand, kStartFrame},
        {"right tap, permitted", dash(true, 0), oblHop},
        {"right tap + LP, permitted", dash(true, inpLP), oblDashLP},
        {"right tap + LP over 13 entries, permitted", dash(true, inpLP, 13), oblHop},
        {"right tap + HP, permitted", dash(true, inpHP), oblDashHP},
        {"right tap + HK over 14 entries, permitted", dash(true, inpHK, 14), oblDashHK},
        {"right tap + HK", dash(false, inpHK), actStand, kStartFrame},
        {"left tap, opponent left, permitted",
         [] {
             // A left tap toward an opponent on the left hops within its 12 entries.
             OnlyGroups({cgJumpDash});
             Own().DashPermit = 1;
             Apart(-5000);
             Tap(inpLeftPress, 12);
         },
         oblHop},
    };
    Check(cases, ObelGroundReader, psStand);
}

TEST_F(ObelReaders, GaugeMovesStartAtTheirEdgesAndTheLastCheckWins) {
    // HK with HP held turns into the top super from 20000 up; below it the far HK comes at the
    // fixture's default gap.
    const auto top = [](int32_t gauge) {
        return [=] {
            Own().PowerGauge = gauge;
            Own().HoldHP = 3;
            History({inpHK});
        };
    };
    // Down, neutral, down press, then LP with LP and LK held: from 20000 the max super, below it
    // the throw that LK held gives.
    const auto maxSuper = [](int32_t gauge) {
        return [=] {
            Own().PowerGauge = gauge;
            Own().HoldLP = Own().HoldLK = 3;
            History({inpDown, inpNeutral, kDownPress, inpLP});
        };
    };
    // A quarter forward motion ending in HP with LP held: the gauge shot from 8000, the plain HP
    // shot below.
    const auto ex = [](int32_t gauge) {
        return [=] {
            Own().PowerGauge = gauge;
            Own().HoldLP = 1;
            History({kDownOnly, inpDownForward, kForwardOnly, inpHP});
        };
    };
    // Two quarter forward motions ending in LP: from 10000 the double quarter move, below it the
    // jab.
    const auto super = [](int32_t gauge) {
        return [=] {
            Own().PowerGauge = gauge;
            History({kDownOnly, kForwardOnly, kDownOnly, kForwardOnly, inpLP});
        };
    };
    const std::vector<ReaderCase> cases = {
        {"HK with HP held at 19999", top(19999), oblFarHK},
        {"HK with HP held at 20000", top(20000), oblTopSuper},
        {"down-down with LP + LK held at 19999: the throw", maxSuper(19999), oblThrow},
        {"down-down with LP + LK held at 20000", maxSuper(20000), oblMaxSuper},
        {"forward motion + HP, LP held, at 7999", ex(7999), oblShotHP},
        {"forward motion + HP, LP held, at 8000", ex(8000), oblShotEx},
        {"double forward motion + LP at 9999", super(9999), oblJab},
        {"double forward motion + LP at 10000", super(10000), oblDoubleQuarterLP},
        {"the gauge shot does not restart itself",
         [ex] {
             // Calling ex builds its setup; then only the gauge group stays open and the fighter
             // is already in the gauge shot, which keeps running with its count.
             ex(8000)();
             OnlyGroups({cgEx});
             Own().Action = oblShotEx;
         },
         oblShotEx, kStartFrame},
        {"the power-up",
         [] {
             Own().PowerGauge = 10000;
             History({inpForwardPress | inpForward, inpBack, inpDown, kForwardOnly, inpHP});
         },
         oblPowerUp},
    };
    Check(cases, ObelGroundReader, psStand);
}

TEST_F(ObelReaders, TheShotWaitsForRoomAndNeverRestartsItself) {
    // Puts `live` shots out before the quarter forward + LP motion.
    const auto shot = [](int32_t live) {
        return [=] {
            LiveObjects(obkShot, live);
            History({kDownOnly, inpDownForward, kForwardOnly, inpLP});
        };
    };
    // One live shot still allows the shot; two turn the motion into the jab, read from the LP
    // alone.
    const std::vector<ReaderCase> cases = {
        {"no shot out", shot(0), oblShotLP},
        {"one shot out", shot(1), oblShotLP},
        {"two shots out: the jab", shot(2), oblJab},
        {"while it runs",
         [shot] {
             // Already in the shot with only the special group open, the same motion leaves it and
             // its count alone.
             shot(0)();
             OnlyGroups({cgSpecial});
             Own().Action = oblShotLP;
         },
         oblShotLP, kStartFrame},
        {"back motion + HP",
         [] {
             History({kDownOnly, inpDownBack, kBackOnly, inpHP});
         },
         oblQuarterBackHP},
        {"forward motion + HK",
         [] {
             History({kDownOnly, inpDownForward, kForwardOnly, inpHK});
         },
         oblQuarterForwardKick},
    };
    Check(cases, ObelGroundReader, psStand);
}

TEST_F(ObelReaders, TheAirReaderGuardsStrikesAndSpecials) {
    const std::vector<ReaderCase> cases = {
        {"back near an attack: the pose keeps the count",
         [] {
             // In the air the guard pose comes even at 30000 and keeps the count, where the ground
             // pose starts as a new action below 12000.
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             FighterDistance = 30000;
         },
         actGuardPoseAir, kStartFrame},
        {"LP", [] { History({inpLP}); }, oblAirLP},
        {"LK", [] { History({inpLK}); }, oblAirLK},
        {"HP", [] { History({inpHP}); }, oblAirHP},
        {"HK", [] { History({inpHK}); }, oblAirHK},
        {"back + HP",
         [] {
             Own().HoldBack = 1;
             History({inpHP});
         },
         oblAirBackHP},
        {"up: no jump in the air", [] { Own().HoldUp = 1; }, actStand, kStartFrame},
        {"forward motion + LP",
         [] {
             History({kDownPress, inpDownForward, kForwardOnly, inpLP});
         },
         oblAirForwardLP},
        {"back motion + HK",
         [] {
             History({kDownOnly, inpDownBack, kBackOnly, inpHK});
         },
         oblAirDiveHK},
        {"kick gauge move",
         [] {
             // With 8000 gauge and LK held, the back motion + HK gives the kick gauge move instead
             // of the dive.
             Own().PowerGauge = 8000;
             Own().HoldLK = 1;
             History({kDownPress, inpDownBack, kBackOnly, inpHK});
         },
         oblAirKickEx},
        {"kick gauge move while its follow-up runs",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLK = 1;
             // Running this action with only the gauge group open, the same input leaves it and
             // its count alone.
             Own().Action = oblAirKickEx + 2;
             OnlyGroups({cgEx});
             History({kDownPress, inpDownBack, kBackOnly, inpHK});
         },
         oblAirKickEx + 2, kStartFrame},
        {"air super",
         [] {
             Own().PowerGauge = 10000;
             History({kDownPress, inpDownForward, kDownPress, kForwardOnly, inpHP});
         },
         oblAirSuperHP},
    };
    Check(cases, ObelAirReader, psAir);
}

}  // namespace

}  // namespace obel_readers_test
