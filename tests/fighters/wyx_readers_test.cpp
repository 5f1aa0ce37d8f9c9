// Wyx's command readers on her loaded record: which action each pad state gives, the group gates, the
// gauge thresholds and the order in which later rows win.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_readers_test {

namespace {

using fighter_test::History;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ShortHistory;

// Stand frame that Prepare gives her. Actions that keep running (guard pose, walk back, an
// unanswered guard reaction) still show this frame or the one they were given after the reader
// runs. New moves show frame 0.
constexpr int32_t kStartFrame = 7;

// Zeroes all three cancel tables for every group, so no group is open whatever contact the current
// action has made.
void CloseAll() {
    for (int32_t g = 0; g < cgCount; ++g)
        Own().CancelOnNone[g] = Own().CancelOnGuard[g] = Own().CancelOnHit[g] = 0;
}
// Sets up a guard reaction with no group open. The guard cancel cases show that it depends only on
// the action, its frame (0 to 9 pass, 10 does not) and the gauge (10000 passes, 9999 does not),
// not on the cancel tables.
void GuardReaction(int32_t action, int32_t frame, int32_t gauge) {
    CloseAll();
    Own().Action = action;
    Own().ActionFrame = frame;
    Own().PowerGauge = gauge;
    // Motion read by the guard cancel rows: neutral, down press, down-forward, forward, then LK.
    History({inpNeutral, inpDownPress, inpDown | inpForward, inpForward, inpLK});
}
// Puts her airborne in the given jump action. Cases that use it set Air so the loop calls
// WyxAirReader instead of the ground reader.
void Air(int32_t action) {
    Own().Posture = psAir;
    Own().Action = action;
}

// One row of the table test: a label for failure messages, extra setup applied after Prepare, and
// the action and frame expected after one reader call.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame;
    bool Air = false;
};

class WyxReaders : public WyxSandbox {
protected:
    void SetUp() override {
        WyxSandbox::SetUp();
        Fresh();
    }
    // Her stand at frame 7 with every group open without contact, the opponent 120 pixels ahead and idle.
    static void Prepare() {
        // Prepare is run again before every table row, so no row inherits holds, histories or
        // positions from the row before it.
        Fresh();
        TFighterRecord& r = Own();
        // The two X values are 12000 apart, which agrees with FighterDistance below; the case
        // labels count that as 120 pixels, at 100 units a pixel.
        r.X = 26000;
        r.FacingRight = 1;
        r.Posture = psStand;
        r.Action = actStand;
        r.ActionFrame = kStartFrame;
        r.CancelMode = cmNone;
        for (int32_t g = 0; g < cgCount; ++g) r.CancelOnNone[g] = 1;
        // Both histories start empty, so the rows see only the inputs they write.
        for (int32_t& e : r.InputHistory) e = 0;
        for (int32_t& e : r.ShortHistory) e = 0;
        Opp().X = 38000;
        // An opponent with AttackOff 1 stops holding back from turning into a guard pose. The
        // guard rows clear it to 0.
        Opp().AttackOff = 1;
        FighterDistance = 12000;
    }
};

TEST_F(WyxReaders, EachPadStateGivesItsAction) {
    const ReaderCase cases[] = {
        {"LP and LK together: the throw",
         [] {
             Own().HoldLP = Own().HoldLK = 1;
             History({inpLP | inpLK});
         },
         wyxThrow, 0},
        {"LP and LK with the throw group closed: the kick",
         [] {
             Own().HoldLP = Own().HoldLK = 1;
             // Closing only the command group turns the same LP+LK press into the plain kick
             // instead of the throw.
             Own().CancelOnNone[cgCommand] = 0;
             History({inpLP | inpLK});
         },
         wyxStandLK, 0},
        {"down and LP: the crouching punch",
         [] {
             Own().HoldDown = 1;
             History({inpDown | inpLP});
         },
         wyxCrouchLP, 0},
        {"LP far: the far jab", [] { History({inpLP}); }, wyxFarLP, 0},
        {"LP within 32 pixels: the near jab",
         [] {
             // 3199 units is just under 32 pixels. Only Opp().X moves here, not FighterDistance,
             // so the jab's range is taken from the positions.
             Opp().X = Own().X + 3199;
             History({inpLP});
         },
         wyxNearLP, 0},
        {"HP at 38 pixels: the far heavy",
         [] {
             Opp().X = Own().X + 3800;
             History({inpHP});
         },
         wyxFarHP, 0},
        {"up and forward with a right double tap completing: the dash",
         [] {
             Own().HoldUp = Own().HoldForward = 1;
             // Up and forward are still held, yet the completed double tap wins over the forward
             // jump, as the next row shows.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         wyxDash, 0},
        {"up and forward alone: the forward jump", [] { Own().HoldUp = Own().HoldForward = 1; },
         actJumpForward, 0},
        {"right double tap and LP facing left: the forward flip",
         [] {
             Own().FacingRight = 0;
             Opp().X = Own().X - 12000;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
         },
         wyxDashFlipForward, 0},
        {"right double tap at equal X: the back dash",
         [] {
             // With the opponent at her own X, the right double tap reads as the back dash. The
             // next row, with the opponent to her left, shows that the tap's direction counts
             // relative to the opponent's side.
             Opp().X = Own().X;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         wyxBackDash, 0},
        {"left double tap toward an opponent on the left: the dash",
         [] {
             Opp().X = Own().X - 12000;
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         wyxDash, 0},
        {"guard pose inside 120 pixels keeps the frame",
         [] {
             // 11999 is just inside 120 pixels. Only FighterDistance changes here, so the guard
             // range is read from it rather than from the positions.
             FighterDistance = 11999;
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
         },
         actGuardPoseStand, kStartFrame},
        {"at 120 pixels she walks back instead",
         [] {
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
         },
         actWalkBack, kStartFrame},
        {"down with back in reach: the crouching guard pose, not the crouch",
         [] {
             FighterDistance = 11999;
             Own().HoldBack = Own().HoldDown = 1;
             Opp().AttackOff = 0;
         },
         actGuardPoseCrouch, kStartFrame},
        {"guard cancel on reaction frame 0 whatever the cancels",
         [] { GuardReaction(actGuardStandLight, 0, 10000); }, wyxGuardCancelLK, 0},
        {"guard cancel on reaction frame 9", [] { GuardReaction(actGuardCrouchHeavy, 9, 10000); },
         wyxGuardCancelLK, 0},
        {"no guard cancel on frame 10", [] { GuardReaction(actGuardStandLight, 10, 10000); },
         actGuardStandLight, 10},
        {"no guard cancel at gauge 9999", [] { GuardReaction(actGuardStandLight, 3, 9999); },
         actGuardStandLight, 3},
        {"no guard cancel in the air guard", [] { GuardReaction(actGuardAirLight, 3, 10000); },
         actGuardAirLight, 3},
        {"both kicks after down, neutral, down: the gauge kick",
         [] {
             // 8000 gauge is enough here; the later test shows this row beating the top super's
             // row at 20000.
             Own().PowerGauge = 8000;
             Own().HoldLK = Own().HoldHK = 1;
             History({inpDownPress, inpNeutral, inpDown});
         },
         wyxDownDownKickEx, 0},
        {"air LK after a neutral jump",
         [] {
             Air(actAirNeutral);
             History({inpLK});
         },
         wyxAirLKNeutral, 0, true},
        {"air LK after a forward jump",
         [] {
             Air(actAirForward);
             History({inpLK});
         },
         wyxAirLK, 0, true},
        {"air LP and LK together after a neutral jump",
         [] {
             Air(actAirNeutral);
             History({inpLP | inpLK});
         },
         wyxAirLK, 0, true},
        {"air HK with down held one frame",
         [] {
             Air(actAirNeutral);
             Own().HoldDown = 1;
             History({inpHK});
         },
         wyxAirHK, 0, true},
        {"air HK with down held two frames: the dive",
         [] {
             Air(actAirNeutral);
             // HoldDown counts frames held: one frame gives the air HK, two give the dive.
             Own().HoldDown = 2;
             History({inpHK});
         },
         wyxDiveKick, 0, true},
    };
    // Each row calls exactly one reader once on side 0, then checks both the chosen action and its
    // frame.
    for (const ReaderCase& c : cases) {
        Prepare();
        c.Arrange();
        if (c.Air) {
            WyxAirReader(0);
        } else {
            WyxGroundReader(0);
        }
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
    }
}

TEST_F(WyxReaders, TheGaugeKickWipesTheHistoriesFirst) {
    Prepare();
    // Gauge high enough for the top super as well, so only the history wipe decides which row
    // matches.
    Own().PowerGauge = 20000;
    Own().HoldLK = Own().HoldHK = 1;
    // The top super's motion is there as well; once wiped, its row no longer matches.
    History({inpDownPress, inpNeutral, inpDown, inpDownPress, inpNeutral, inpDownOnly, inpLP});
    Own().HoldLK = 1;
    WyxGroundReader(0);
    EXPECT_EQ(Own().Action, wyxDownDownKickEx);
    // A cleared first history entry shows the wipe happened, not just that the kick row came
    // first.
    EXPECT_EQ(Own().InputHistory[0], 0);
}

TEST_F(WyxReaders, AClosedGroupReadsNothing) {
    Prepare();
    // Every group is closed while holds, a motion and a full gauge are all present. The stand and
    // its frame must come through unchanged.
    CloseAll();
    Own().HoldUp = Own().HoldDown = Own().HoldBack = 1;
    Own().PowerGauge = 30000;
    History({inpDownPress, inpNeutral, inpDown, inpLP});
    WyxGroundReader(0);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, kStartFrame);
}

}  // namespace

}  // namespace wyx_readers_test
