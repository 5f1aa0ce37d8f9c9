// Qev's command readers on a prepared side: which action each pad state gives, the group gates, the
// gauge thresholds, the object limits, the order in which later conditions win and the second-jump flag.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/qev_sandbox.h"
#include "tests/fighters/reader_script.h"

namespace qev_readers_test {

namespace {

using fighter_test::History;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ShortHistory;

// A nonzero start frame, so a row that keeps the current action and its counter (frame 7) can be
// told apart from one that starts a new action at frame 0.
constexpr int32_t kStartFrame = 7;
constexpr int32_t kDownDownBack[] = {inpDownPress, inpBackOnly, inpDownPress, inpBackOnly};

// The super motion (down-back twice) and then the button.
void SuperMotion(int32_t button) {
    // The four motion entries go in as the first four history entries and the button as the fifth,
    // so the button is the newest entry.
    History({kDownDownBack[0], kDownDownBack[1], kDownDownBack[2], kDownDownBack[3], button});
}
// Marks the first slot whose Live is 0 as live with the given kind. If every slot is already live,
// nothing changes. Prepare frees all slots, so in these tests the first slot is always taken.
void LiveObject(int32_t kind) {
    for (TFighterObject& o : Own().Objects) {
        if (o.Live == 0) {
            o.Live = 1;
            o.Kind = kind;
            return;
        }
    }
}

// One table row. What labels a failure, Arrange runs after Prepare, and Action and Frame are what
// side 0's record must hold after one reader call.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame;
};

class QevReaders : public QevSandbox {
protected:
    // Preparing here as well means a test that skips Check, like the second-jump flag test, still
    // starts from the standing state with the flag cleared.
    void SetUp() override {
        QevSandbox::SetUp();
        Prepare(psStand, actStand);
    }
    // Standing (or airborne) at X 26000 facing right, every group open, nothing pressed or held, the
    // opponent 120 pixels ahead with its attack off.
    static void Prepare(uint8_t posture, int32_t action) {
        TFighterRecord& r = Own();
        // The opponent's X of 38000 leaves a gap of 12000. The distance rows set Opp().X to pick
        // the gap from this 26000.
        r.X = 26000;
        r.FacingRight = 1;
        r.Posture = posture;
        r.Action = action;
        r.ActionFrame = kStartFrame;
        // Every entry of CancelOnNone set to 1 is what opens every group here; rows that need a
        // single group narrow them with OnlyGroups.
        for (uint8_t& g : r.CancelOnNone) g = 1;
        r.CancelMode = cmNone;
        // 8000 is exactly enough for the gauge special and below the 10000 the super rows need.
        // Those rows raise or lower it themselves.
        r.PowerGauge = 8000;
        // Slot 0 is the second-jump flag. Clearing it lets an up press in the air give the second
        // jump unless a row sets it back to 1.
        r.WorkVars[0] = 0;
        // Side 0's histories start empty, so the only entries the reader can see are the ones the
        // row writes.
        ClearInputHistories(0);
        // No objects live, so the limit rows decide exactly which kinds are out.
        for (TFighterObject& o : r.Objects) o.Live = 0;
        Opp().X = 38000;
        // With the attack off, holding back does not guard. The air guard row turns it on.
        Opp().AttackOff = 1;
    }
    static void Check(const std::vector<ReaderCase>& cases, uint8_t posture, int32_t action,
                      TActionHandler reader) {
        // Each row prepares the side again, so nothing a row sets, whether a live object, the
        // gauge or the groups, carries into the next one.
        for (const ReaderCase& c : cases) {
            // The reader's own posture and action come first; a row's Arrange may then overwrite
            // Action or Posture for its case.
            Prepare(posture, action);
            c.Arrange();
            reader(0);
            EXPECT_EQ(Own().Action, c.Action) << c.What;
            EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
        }
    }
};

TEST_F(QevReaders, GroundCommandsAndWhichOneWins) {
    const std::vector<ReaderCase> cases = {
        {"nothing", [] {}, actStand, kStartFrame},
        {"forward walks with the idle's counter", [] { Own().HoldForward = 3; }, actWalkForward, kStartFrame},
        {"back walks", [] { Own().HoldBack = 3; }, actWalkBack, kStartFrame},
        {"down and forward crouch",
         [] {
             // Down with forward crouches and restarts the counter at 0, unlike the walk rows,
             // which keep frame 7.
             Own().HoldDown = 1;
             Own().HoldForward = 1;
         },
         actCrouchDown, 0},
        {"down leaves the crouch alone",
         [] {
             // In the crouch, its turn and its guard pose, holding down keeps both the action and
             // its counter.
             Own().Action = actCrouch;
             Own().HoldDown = 1;
         },
         actCrouch, kStartFrame},
        {"down leaves the crouching turn alone",
         [] {
             Own().Action = actTurnCrouch;
             Own().HoldDown = 1;
         },
         actTurnCrouch, kStartFrame},
        {"down leaves the crouching guard alone",
         [] {
             Own().Action = actGuardPoseCrouch;
             Own().HoldDown = 1;
         },
         actGuardPoseCrouch, kStartFrame},
        {"down in a crouch with the walk group open",
         [] {
             // Posture is crouch but the action is still actStand. The crouch is entered again, so
             // only the three crouch actions above keep the action.
             Own().Posture = psCrouch;
             Own().HoldDown = 1;
             Own().HoldBack = 1;
         },
         actCrouchDown, 0},
        {"LP", [] { History({inpLP}); }, qevStandLP, 0},
        {"LP three entries old",
         [] {
             // LP followed by two empty entries is still read; with three after it, the next row
             // gets nothing.
             History({inpLP, 0, 0});
         },
         qevStandLP, 0},
        {"LP four entries old is too old",
         [] {
             History({inpLP, 0, 0, 0});
         },
         actStand, kStartFrame},
        {"HP at 4000 is far", [] { History({inpHP}); }, qevFarHP, 0},
        {"HP at 3999 is close",
         [] {
             History({inpHP});
             // A gap of 3999 gives the close HP; Prepare's gap of 12000 gives the far one.
             Opp().X = 29999;
         },
         qevCloseHP, 0},
        {"HP with back held is close at any distance",
         [] {
             History({inpHP});
             // Back held gives the close HP even at a gap of 34000.
             Own().HoldBack = 1;
             Opp().X = 60000;
         },
         qevCloseHP, 0},
        {"HK at 2800 is far",
         [] {
             History({inpHK});
             // A gap of 2800 is far and 2799 is close, so HK's line sits lower than the 3999 close
             // HP row.
             Opp().X = 28800;
         },
         qevFarHK, 0},
        {"HK at 2799 is close",
         [] {
             History({inpHK});
             Opp().X = 28799;
         },
         qevCloseHK, 0},
        {"down + HK",
         [] {
             History({inpHK});
             Own().HoldDown = 1;
         },
         qevCrouchHK, 0},
        {"down + forward + HK: the command group wins",
         [] {
             // With down and forward held, the same HK reads as the crouching special, not the
             // crouching HK: the later group's result stands.
             History({inpHK});
             Own().HoldDown = 1;
             Own().HoldForward = 1;
         },
         qevCrouchSpecial, 0},
        {"forward + LP",
         [] {
             History({inpLP});
             Own().HoldForward = 1;
         },
         qevForwardLP, 0},
        {"LP while LK is held throws",
         [] {
             // LK held turns the LP into the throw instead of the standing LP.
             History({inpLP});
             Own().HoldLK = 1;
         },
         qevThrow, 0},
        {"up", [] { Own().HoldUp = 1; }, actJumpUp, 0},
        {"up + back",
         [] {
             Own().HoldUp = 1;
             Own().HoldBack = 1;
         },
         actJumpBack, 0},
        {"rightward double tap toward the opponent dashes",
         [] {
             // FacingRight stays 1 in all four double-tap rows. Only the opponent's X (38000 to
             // the right, 14000 to the left) decides between dash and back step.
             ShortHistory({inpRightPress | inpRight, inpNeutral, inpRightPress | inpRight});
         },
         qevDash, 0},
        {"rightward double tap away from the opponent steps back",
         [] {
             ShortHistory({inpRightPress | inpRight, inpNeutral, inpRightPress | inpRight});
             Opp().X = 14000;
         },
         qevBackStep, 0},
        {"leftward double tap away from the opponent steps back",
         [] {
             ShortHistory({inpLeftPress | inpLeft, inpNeutral, inpLeftPress | inpLeft});
         },
         qevBackStep, 0},
        {"rightward double tap and LP with the opponent on the left",
         [] {
             // These two rows fix, with the opponent on the left, which tap direction followed by
             // LP gives the dash attack.
             ShortHistory({inpRightPress | inpRight, inpNeutral, inpRightPress | inpRight, inpLP});
             Opp().X = 14000;
         },
         qevDashLP, 0},
        {"leftward double tap and LP toward the opponent: the dash, no dash attack",
         [] {
             ShortHistory({inpLeftPress | inpLeft, inpNeutral, inpLeftPress | inpLeft, inpLP});
             Opp().X = 14000;
         },
         qevDash, 0},
        {"quarter circle forward LP",
         [] {
             // The roll takes the LP after down, down-forward and forward.
             History({inpDownOnly | inpDown, inpDown | inpForward, inpForwardOnly | inpForward, inpLP});
         },
         qevRollLP, 0},
        {"back, down, down-forward HP",
         [] {
             // The shot motion starts from back before the down and down-forward steps.
             History({inpBack, inpDownOnly | inpDown, inpDown | inpForward, inpHP});
         },
         qevShotHP, 0},
    };
    Check(cases, psStand, actStand, QevGroundReader);
}

TEST_F(QevReaders, GaugeAndObjectLimits) {
    // One shot motion shared by the limit rows. They capture it by reference, which holds because
    // Check runs every row before the lambda goes out of scope.
    const auto shotLP = [] { History({inpBack, inpDownOnly | inpDown, inpDown | inpForward, inpLP}); };
    const std::vector<ReaderCase> cases = {
        {"shot with no shot of his out", shotLP, qevShotLP, 0},
        // Refused, the LP of the normals group stands.
        {"shot refused while kind 2 lives",
         [&] {
             shotLP();
             // A live light shot refuses the shot, and with the normals group open the same LP
             // gives the standing LP instead.
             LiveObject(qvkShotLight);
         },
         qevStandLP, 0},
        {"shot refused while kind 4 lives",
         [&] {
             shotLP();
             LiveObject(qvkShotLightBurst);
         },
         qevStandLP, 0},
        {"shot allowed while only kind 3 lives",
         [&] {
             shotLP();
             // A live heavy shot does not block the light shot.
             LiveObject(qvkShotHeavy);
         },
         qevShotLP, 0},
        {"gauge special at 7999 refused",
         [] {
             History({inpDownOnly | inpDown, inpDown | inpForward, inpForwardOnly | inpForward, inpHP});
             Own().HoldLP = 1;
             Own().PowerGauge = 7999;
             // Only the gauge group is open, so a refusal leaves the stand and frame 7.
             OnlyGroups({cgEx});
         },
         actStand, kStartFrame},
        {"gauge special at 8000",
         [] {
             // At Prepare's 8000 the same input goes through, so 8000 is the lowest gauge that
             // allows it.
             History({inpDownOnly | inpDown, inpDown | inpForward, inpForwardOnly | inpForward, inpHP});
             Own().HoldLP = 1;
             OnlyGroups({cgEx});
         },
         qevRollEx, 0},
        {"super at 9999 refused",
         [] {
             SuperMotion(inpLK);
             // At 9999 the super is refused and the LK falls to the normals group.
             Own().PowerGauge = 9999;
         },
         qevStandLK, 0},
        {"super at 10000",
         [] {
             SuperMotion(inpLK);
             Own().PowerGauge = 10000;
         },
         qevSuperLK, 0},
        {"super refused while kind 24 lives",
         [] {
             SuperMotion(inpHK);
             Own().PowerGauge = 10000;
             // Only the super group is open, so a blocking object leaves the stand untouched.
             LiveObject(24);
             OnlyGroups({cgSuper});
         },
         actStand, kStartFrame},
        {"super refused while kind 29 lives",
         [] {
             SuperMotion(inpHK);
             Own().PowerGauge = 10000;
             LiveObject(29);
             OnlyGroups({cgSuper});
         },
         actStand, kStartFrame},
        {"super chain is not restarted while it runs",
         [] {
             SuperMotion(inpHP);
             Own().PowerGauge = 10000;
             // The chain already running keeps frame 7, so the same input does not restart it.
             Own().Action = qevSuperChain;
             OnlyGroups({cgSuper});
         },
         qevSuperChain, kStartFrame},
        {"top super at 31999 refused",
         [] {
             SuperMotion(inpLK);
             // HK held with the super motion and LK is what selects the top super.
             Own().HoldHK = 1;
             // 31999 is refused and 32000 goes through.
             Own().PowerGauge = 31999;
             OnlyGroups({cgMaxSuper});
         },
         actStand, kStartFrame},
        {"top super at 32000",
         [] {
             SuperMotion(inpLK);
             Own().HoldHK = 1;
             Own().PowerGauge = 32000;
             OnlyGroups({cgMaxSuper});
         },
         qevTopSuper, 0},
        {"top super refused while kind 26 lives",
         [] {
             SuperMotion(inpLK);
             Own().HoldHK = 1;
             Own().PowerGauge = 32000;
             // Kind 26 live blocks the top super even at 32000.
             LiveObject(26);
             OnlyGroups({cgMaxSuper});
         },
         actStand, kStartFrame},
        {"maximum super at 20000",
         [] {
             // A down entry, then a down press, with HP and HK held; this row shows only that
             // 20000 is enough.
             History({inpDown, inpDownPress});
             Own().HoldHP = 1;
             Own().HoldHK = 1;
             Own().PowerGauge = 20000;
             OnlyGroups({cgMaxSuper});
         },
         qevMaxSuperHeavy, 0},
    };
    Check(cases, psStand, actStand, QevGroundReader);
}

TEST_F(QevReaders, AirCommandsAndTheSecondJumpFlag) {
    const std::vector<ReaderCase> cases = {
        {"up pressed: second jump", [] { Own().PressUp = 1; }, qevSecondJumpUp, 0},
        {"up pressed with forward held",
         [] {
             // The held direction picks the forward or back second jump; with no direction held it
             // goes straight up.
             Own().PressUp = 1;
             Own().HoldForward = 1;
         },
         qevSecondJumpForward, 0},
        {"up pressed with back held",
         [] {
             Own().PressUp = 1;
             Own().HoldBack = 1;
         },
         qevSecondJumpBack, 0},
        {"up only held", [] { Own().HoldUp = 30; }, actAirNeutral, kStartFrame},
        {"up pressed after a second jump",
         [] {
             Own().PressUp = 1;
             // With the flag already set, the press is ignored, so only one second jump is allowed
             // until the flag is cleared.
             Own().WorkVars[0] = 1;
         },
         actAirNeutral, kStartFrame},
        {"HK in the air", [] { History({inpHK}); }, qevAirHK, 0},
        {"LP while LK is held throws in the air",
         [] {
             History({inpLP});
             Own().HoldLK = 1;
         },
         qevAirThrow, 0},
        {"back against an attack guards with the counter kept",
         [] {
             Own().HoldBack = 1;
             // With the opponent's attack on, holding back guards in the air and keeps frame 7.
             Opp().AttackOff = 0;
         },
         actGuardPoseAir, kStartFrame},
        {"down, down-back, back HK",
         [] {
             History({inpDown, inpDown | inpBack, inpBackOnly | inpBack, inpHK});
         },
         qevAirSpecialHKBack, 0},
        {"air super",
         [] {
             // Prepare's 8000 is below what the super needs, so the row raises the gauge to 10000.
             SuperMotion(inpLP);
             Own().PowerGauge = 10000;
         },
         qevAirDiveSuper, 0},
    };
    Check(cases, psAir, actAirNeutral, QevAirReader);
}

TEST_F(QevReaders, TheGroundReaderClearsTheSecondJumpFlagEvenWithEveryGroupClosed) {
    Own().WorkVars[0] = 1;
    // An empty list closes every group, so no command can be read.
    OnlyGroups({});
    // The ground reader clears the flag regardless of open groups.
    QevGroundReader(0);
    EXPECT_EQ(Own().WorkVars[0], 0);
    // The flag is set again because the ground reader just cleared it; the air reader leaves it at
    // 1.
    Own().WorkVars[0] = 1;
    QevAirReader(0);
    EXPECT_EQ(Own().WorkVars[0], 1);
}

}  // namespace

}  // namespace qev_readers_test
