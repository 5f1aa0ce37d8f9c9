// Dorvan's command readers on a freshly loaded pair: which action each pad state gives, where a later
// command wins, the distance splits, the guard poses, the double taps, the gauge edges and the air shots
// his live shots hold back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/dorvan_sandbox.h"
#include "tests/fighters/reader_script.h"

namespace dorvan_readers_test {

namespace {

using fighter_test::History;
using fighter_test::LiveObjects;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ShortHistory;

// Check enters the stand at this frame, so a case that expects frame 7 proves the reader left the
// action alone, while a reader that starts an action restarts its count at 0.
constexpr int32_t kStartFrame = 7;
// Diagonals are the two direction bits ORed together, as the motion histories below need them.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Puts the opponent dx ahead of Dorvan on X, or behind him when dx is negative; Apart(3299) and
// Apart(3300) sit on either side of the light kick's split.
void Apart(int32_t dx) { Opp().X = Own().X + dx; }

// One reader check: an arrangement and what the record must hold after a single reader call. The
// Frame default of 0 is the frame of a freshly started action.
struct ReaderCase {
    const char* What;
    // Runs after Check's defaults, so it can override any of them, such as the distance, the
    // opponent's attack state or the open groups.
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame = 0;
    uint8_t GuardState = gsNone;
};

class DorvanReaders : public DorvanSandbox {
protected:
    // For each case: reload the pair, enter the stand at kStartFrame, set the posture, open every
    // group, clear both histories, the gauge and the guard state, then apply the case's
    // arrangement. The reader is called once for side 0 and the action, frame and guard state are
    // compared. The defaults must come before Arrange, or they would undo it.
    void Check(const std::vector<ReaderCase>& cases, TActionHandler reader, uint8_t posture) {
        for (const ReaderCase& c : cases) {
            Fresh();
            TFighterRecord& r = Own();
            fighter_test::Enter(0, actStand, kStartFrame);
            r.Posture = posture;
            // Every group is open, so a case that shuts one, such as cgCommand, shows exactly what
            // that group gates.
            for (uint8_t& g : r.CancelOnNone) g = 1;
            r.CancelMode = cmNone;
            for (int32_t& e : r.InputHistory) e = 0;
            for (int32_t& e : r.ShortHistory) e = 0;
            r.PowerGauge = 0;
            r.GuardState = gsNone;
            // With the opponent's attack off and the distance at 12000, holding back walks. The
            // guard cases switch the attack on and, on the ground, bring the distance down to
            // 11999.
            Opp().AttackOff = 1;
            FighterDistance = 12000;
            c.Arrange();
            reader(0);
            EXPECT_EQ(r.Action, c.Action) << c.What;
            EXPECT_EQ(r.ActionFrame, c.Frame) << c.What;
            EXPECT_EQ(r.GuardState, c.GuardState) << c.What;
        }
    }
};

// When several commands fit one pad state, the later reading wins: down beats forward for LP, a
// special motion beats the jump, and the jump beats a plain LP.
TEST_F(DorvanReaders, LaterCommandsWinOverEarlierOnes) {
    const std::vector<ReaderCase> cases = {
        {"nothing", [] {}, actStand, kStartFrame},
        {"LP", [] { History({inpLP}); }, dvnStandLP},
        {"down + LP",
         [] {
             Own().HoldDown = 3;
             History({inpLP});
         },
         dvnCrouchLP},
        {"forward + LP",
         [] {
             Own().HoldForward = 3;
             History({inpLP});
         },
         dvnForwardLP},
        {"forward + LP, command group shut",
         [] {
             // With the command group shut, the forward LP is not read and the plain stand LP is
             // left.
             Own().HoldForward = 3;
             Own().CancelOnNone[cgCommand] = 0;
             History({inpLP});
         },
         dvnStandLP},
        {"forward + down + LP",
         [] {
             Own().HoldForward = Own().HoldDown = 3;
             History({inpLP});
         },
         dvnCrouchLP},
        {"forward + HP",
         [] {
             Own().HoldForward = 3;
             History({inpHP});
         },
         dvnForwardHP},
        {"LP with LK held",
         [] {
             // The throw needs both light buttons. The two cases give it one way round and then
             // the other: LP pressed with LK held, and an LK press with LP held.
             Own().HoldLK = 2;
             History({inpLP});
         },
         dvnThrow},
        {"LK two entries after LP held",
         [] {
             Own().HoldLP = 2;
             History({inpLK, 0, 0});
         },
         dvnThrow},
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
             History({inpDownPress | inpDown, inpNeutral, inpDown, inpLP});
         },
         dvnDownDownLP},
        {"back motion + HK",
         [] {
             History({inpDownOnly | inpDown, inpDownBack, inpBack, inpHK});
         },
         dvnBackMotionHK},
        {"forward motion + LK",
         [] {
             History({inpDownOnly | inpDown, inpDownForward, inpForward, inpLK});
         },
         dvnForwardShotLK},
    };
    Check(cases, DorvanGroundReader, psStand);
}

// The light kick turns far at 3300 and the heavy kick at 2800. Holding back gives the near kick at
// any distance, and a negative offset splits the same way, since only the size of the gap counts.
TEST_F(DorvanReaders, KicksSplitByDistanceUnlessBackIsHeld) {
    const std::vector<ReaderCase> cases = {
        {"LK at 3299",
         [] {
             Apart(3299);
             History({inpLK});
         },
         dvnNearLK},
        {"LK at 3300",
         [] {
             Apart(3300);
             History({inpLK});
         },
         dvnFarLK},
        {"HK at 2799",
         [] {
             Apart(2799);
             History({inpHK});
         },
         dvnNearHK},
        {"HK at 2800",
         [] {
             Apart(2800);
             History({inpHK});
         },
         dvnFarHK},
        {"LK far with back held",
         [] {
             Apart(30000);
             Own().HoldBack = 1;
             History({inpLK});
         },
         dvnNearLK},
        {"HK far with back held",
         [] {
             Apart(30000);
             Own().HoldBack = 1;
             History({inpHK});
         },
         dvnNearHK},
        {"LK to the left at 3299",
         [] {
             Apart(-3299);
             History({inpLK});
         },
         dvnNearLK},
    };
    Check(cases, DorvanGroundReader, psStand);
}

// The walks and the guard poses leave the action frame at 7. The crouch start is new and begins at
// 0.
TEST_F(DorvanReaders, WalksAndGuardPosesKeepTheCount) {
    const std::vector<ReaderCase> cases = {
        {"back", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"forward", [] { Own().HoldForward = 1; }, actWalkForward, kStartFrame},
        {"back while crouching",
         [] {
             // Crouched and holding back with no attack near, he neither walks nor guards, so the
             // stand stays.
             Own().HoldBack = 1;
             Own().Posture = psCrouch;
         },
         actStand, kStartFrame},
        {"back near an attack",
         [] {
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             FighterDistance = 11999;
         },
         actGuardPoseStand, kStartFrame, gsStand},
        {"back at 12000 from an attack",
         [] {
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
         },
         actWalkBack, kStartFrame},
        {"down + back near an attack: the crouching pose stays",
         [] {
             Own().HoldBack = Own().HoldDown = 1;
             Opp().AttackOff = 0;
             FighterDistance = 11999;
         },
         actGuardPoseCrouch, kStartFrame, gsCrouch},
        // Crouched, so no walk overwrites the guard reaction before the test reads it.
        {"back in guard stun",
         [] {
             // With a guard reaction already running, the reader does not replace it, even with
             // back held close to a live attack.
             Own().Action = 120;
             Own().Posture = psCrouch;
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             FighterDistance = 100;
         },
         120, kStartFrame},
        {"down", [] { Own().HoldDown = 1; }, actCrouchDown},
        {"down while crouched",
         [] {
             Own().Action = actCrouch;
             Own().HoldDown = 1;
         },
         actCrouch, kStartFrame},
    };
    Check(cases, DorvanGroundReader, psStand);
}

// A double tap means dash or back dash by where the opponent stands, not by the direction tapped.
// Apart(-5000) puts the opponent on the left, which swaps the two.
TEST_F(DorvanReaders, DoubleTapsDashTowardTheOpponentAndBackAway) {
    const std::vector<ReaderCase> cases = {
        {"right tap, opponent right",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         dvnDash},
        {"right tap, opponent left",
         [] {
             Apart(-5000);
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         dvnBackDash},
        {"left tap, opponent right",
         [] {
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         dvnBackDash},
        {"left tap, opponent left",
         [] {
             Apart(-5000);
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         dvnDash},
        {"right tap broken by down",
         [] {
             // Another direction between the two presses breaks the tap, and nothing is read.
             ShortHistory({inpRightPress, inpDown, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"left tap broken by right",
         [] {
             ShortHistory({inpLeftPress, inpRight, inpNeutral, inpLeftPress});
         },
         actStand, kStartFrame},
    };
    Check(cases, DorvanGroundReader, psStand);
}

// Each gauge move needs its full cost at the moment it is read: 8000 for the ex, 10000 for the
// super and 20000 for the top super. One point short, the same input gives the plain move that
// fits, such as the plain down-down HP or a stand punch.
TEST_F(DorvanReaders, GaugeMovesStartAtTheirEdges) {
    // Each helper returns a fresh arrangement that captures the gauge, so each case sets its own
    // gauge value.
    const auto ex = [](int32_t gauge) {
        return [gauge] {
            Own().PowerGauge = gauge;
            Own().HoldLP = Own().HoldHP = 1;
            History({inpDownPress | inpDown, inpNeutral, inpDown, inpHP});
        };
    };
    const auto super = [](int32_t gauge) {
        return [gauge] {
            Own().PowerGauge = gauge;
            History({inpForwardOnly | inpForward, inpDown, inpBack, inpHP});
        };
    };
    const auto maxSuper = [](int32_t gauge) {
        return [gauge] {
            Own().PowerGauge = gauge;
            History({inpForwardOnly | inpForward, inpDown, inpBack, inpForward, inpDown, inpBack, inpLP});
        };
    };
    const std::vector<ReaderCase> cases = {
        {"ex at 7999", ex(7999), dvnDownDownHP},
        {"ex at 8000", ex(8000), dvnDownDownEx},
        {"super at 9999", super(9999), dvnStandHP},
        {"super at 10000", super(10000), dvnChargeSuper},
        {"top at 19999", maxSuper(19999), dvnStandLP},
        {"top at 20000", maxSuper(20000), dvnTopSuperLP},
        // A running gauge move keeps only its gauge group open: the same input does not restart it.
        {"ex while it runs",
         [ex] {
             // This runs the ex arrangement first and then overrides the action and the groups on
             // top of it.
             ex(8000)();
             Own().Action = dvnDownDownEx;
             for (uint8_t& g : Own().CancelOnNone) g = 0;
             Own().CancelOnNone[cgEx] = 1;
         },
         dvnDownDownEx, kStartFrame},
    };
    Check(cases, DorvanGroundReader, psStand);
}

// Kind 1 blocks the air shot only once 32 of its objects are live. One live object of any of the
// odd kinds 3 to 11 blocks it, while kind 2 does not, and a blocked shot falls back to the plain
// air kick.
TEST_F(DorvanReaders, AirShotsWaitForHisLiveShots) {
    const auto shot = [](int32_t kind, int32_t count) {
        return [kind, count] {
            LiveObjects(kind, count);
            History({inpDownOnly | inpDown, inpDownForward, inpForward, inpLK});
        };
    };
    const std::vector<ReaderCase> cases = {
        {"no shot out", shot(1, 0), dvnAirShotLK},
        {"31 small shots", shot(1, 31), dvnAirShotLK},
        {"32 small shots", shot(1, 32), dvnAirLK},
        {"kind 3", shot(3, 1), dvnAirLK},
        {"kind 5", shot(5, 1), dvnAirLK},
        {"kind 7", shot(7, 1), dvnAirLK},
        {"kind 9", shot(9, 1), dvnAirLK},
        {"kind 11", shot(11, 1), dvnAirLK},
        {"a burst does not hold it", shot(2, 1), dvnAirShotLK},
        {"gauge shot with kind 5 out",
         [] {
             // The gauge air shot is held back by a live kind 5 object too, even though the gauge
             // covers its cost.
             LiveObjects(5, 1);
             Own().PowerGauge = 8000;
             // The gauge version is read from HK with LK held, together with 8000 gauge.
             Own().HoldLK = 1;
             History({inpDownOnly | inpDown, inpDownForward, inpForward, inpHK});
         },
         dvnAirHK},
        {"gauge shot",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLK = 1;
             History({inpDownOnly | inpDown, inpDownForward, inpForward, inpHK});
         },
         dvnAirShotEx},
        {"air guard needs no distance",
         [] {
             // The air guard is taken at a distance of 30000, far past the ground's 11999, and it
             // reports gsStand.
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             FighterDistance = 30000;
         },
         actGuardPoseAir, kStartFrame, gsStand},
    };
    // The air reader is run from the air posture with the same defaults as the ground cases.
    Check(cases, DorvanAirReader, psAir);
}

}  // namespace

}  // namespace dorvan_readers_test
