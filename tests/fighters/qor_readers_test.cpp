// Qor's command readers on its loaded record: which action each pad state gives when the last match of a
// call wins, the distance splits of its normals, the run and back dash by screen direction, the gauge and
// group gates, the figure limit and the hidden move's life ceiling, and that a reader writes nothing but
// the action, its counter, the guard state and (in the air) the normals' group.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/qor_sandbox.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/record_bytes.h"

namespace qor_readers_test {

namespace {

using fighter_test::History;
using fighter_test::LiveObjects;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ShortHistory;

// ActionFrame that Prepare gives the stand. A case that expects the reader to leave the action
// alone expects this value back, while a newly started action brings the counter to 0, the default
// of ReaderCase::Frame.
constexpr int32_t kStartFrame = 7;
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Moves the opponent dx units to Qor's right and leaves FighterDistance at Prepare's 12000. The
// near and far cases below differ only in X, so the distance split is read from the positions.
void OpponentAt(int32_t dx) { Opp().X = Own().X + dx; }
// Mirrors Prepare's layout: Qor faces left and the opponent stands 12000 units to its left. The
// screen-direction dash cases need both the facing and the position flipped.
void OpponentOnTheLeft() {
    Own().FacingRight = 0;
    Opp().X = Own().X - 12000;
}
// Puts Qor airborne in its air neutral action, which sends Check to the air reader. The cases use
// 300 to rise and -1 to fall, and jumpKind 0, 2 and 1 for the ordinary jump, high jump and special
// hop their names give.
void Air(int32_t velocityY, int32_t jumpKind = 0) {
    Own().Posture = psAir;
    Own().Action = actAirNeutral;
    Own().VelocityY = velocityY;
    Own().JumpKind = jumpKind;
}
// Histories list their entries oldest first with the button as the newest, so this reads down,
// down-forward, forward, then the press.
void QuarterForward(int32_t button) { History({inpDownOnly, inpDownForward, inpForwardOnly, button}); }
void DownDown(int32_t button) { History({inpDownPress, inpNeutral, inpDown, button}); }
void HalfCircleBack(int32_t button) { History({inpDownOnly, inpForwardPress, inpDownOnly, inpBack, button}); }
// Used only by the hidden-move cases, which need all four buttons held along with the down,
// down-press motion.
void HoldAllButtons() { Own().HoldLP = Own().HoldLK = Own().HoldHP = Own().HoldHK = 1; }

// One reader call's expectation: the action it should leave and the counter that goes with it.
// GuardState defaults to gsNone because only the guard-pose cases set one.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame = 0;
    uint8_t GuardState = gsNone;
};

class QorReaders : public QorSandbox {
protected:
    // Its stand at frame 7 with every group open without contact, the opponent 120 pixels ahead on its
    // right and idle, histories and gauge empty.
    static void Prepare() {
        // Fresh comes first so every case starts from the same record, whatever an earlier case's
        // Arrange changed.
        Fresh();
        TFighterRecord& r = Own();
        r.X = 26000;
        r.FacingRight = 1;
        r.Posture = psStand;
        r.Action = actStand;
        r.ActionFrame = kStartFrame;
        r.CancelMode = cmNone;
        r.PowerGauge = 0;
        r.GuardState = gsNone;
        r.LifeMax = 12000;
        // Every group is open in the no-contact mode. The cases that need a single group open
        // close the rest with OnlyGroups.
        for (uint8_t& g : r.CancelOnNone) g = 1;
        // Both histories are emptied so that only the entries a case's Arrange writes can match a
        // command.
        for (int32_t& e : r.InputHistory) e = 0;
        for (int32_t& e : r.ShortHistory) e = 0;
        // The opponent's X gap of 12000 agrees with FighterDistance. AttackOff = 1 keeps it idle,
        // so holding back walks instead of guarding.
        Opp().X = 38000;
        Opp().AttackOff = 1;
        FighterDistance = 12000;
    }

    // The air reader may also clear the normals' byte in each of the three cancel arrays. These
    // are byte arrays, so offsetof plus cgNormal addresses exactly that one byte.
    static std::vector<TRecordRange> AirReaderRanges() {
        std::vector<TRecordRange> ranges = ReaderRanges();
        ranges.push_back({offsetof(TFighterRecord, CancelOnNone) + cgNormal, 1});
        ranges.push_back({offsetof(TFighterRecord, CancelOnGuard) + cgNormal, 1});
        ranges.push_back({offsetof(TFighterRecord, CancelOnHit) + cgNormal, 1});
        return ranges;
    }

    // Each case gets a fresh Prepare, then its own arrangement, then a snapshot, then one call of
    // the reader that matches its posture. The snapshot object is reused, and Take overwrites it
    // on every case.
    static void Check(const std::vector<ReaderCase>& cases) {
        static TRecordImage before;
        for (const ReaderCase& c : cases) {
            Prepare();
            c.Arrange();
            before.Take(Own());
            // Any posture at or above psAir counts as airborne here, both for the choice of reader
            // and for the wider set of allowed bytes.
            const bool air = Own().Posture >= psAir;
            if (air) {
                QorAirReader(0);
            } else {
                QorGroundReader(0);
            }
            EXPECT_EQ(Own().Action, c.Action) << c.What;
            EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
            EXPECT_EQ(Own().GuardState, c.GuardState) << c.What;
            // StrayBytes counts changed bytes outside the allowed ranges. Any nonzero count means
            // the reader wrote a field it should not have.
            EXPECT_EQ(StrayBytes(before, Own(), air ? AirReaderRanges() : ReaderRanges()), 0u) << c.What;
        }
    }
};

TEST_F(QorReaders, MovesAndGuardPosesKeepTheCounter) {
    Check({
        {"nothing held", [] {}, actStand, kStartFrame},
        {"back walks", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"forward walks", [] { Own().HoldForward = 1; }, actWalkForward, kStartFrame},
        {"down crouches from the start", [] { Own().HoldDown = 1; }, actCrouchDown, 0},
        {"back against an attack in reach guards standing",
         [] {
             // Pairs an active attack with a distance one unit under Prepare's 12000. Both
             // together give the guard pose, and the counter stays at kStartFrame.
             FighterDistance = 11999;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseStand, kStartFrame, gsStand},
        {"down and back against an attack guard crouching",
         [] {
             FighterDistance = 100;
             Opp().AttackOff = 0;
             Own().HoldBack = Own().HoldDown = 1;
         },
         actGuardPoseCrouch, kStartFrame, gsCrouch},
        {"in the air, back against an attack",
         [] {
             Air(300);
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseAir, kStartFrame, gsStand},
    });
}

TEST_F(QorReaders, NormalsByButtonDownAndDistance) {
    // Reach is the distance at which a button switches from its near move to its far one. A gap
    // below Reach gives Near, and a gap of Reach or more gives Far.
    struct Split {
        int32_t Button, Reach, Near, Far;
    };
    for (const Split& s : {Split{inpLP, 2400, qrStandLP, qrFarLP}, Split{inpHP, 5600, qrNearHP, qrFarHP},
                           Split{inpHK, 4000, qrNearHK, qrFarHK}}) {
        // The Arrange lambdas capture nothing, so they can read the current button and reach only
        // through statics. These are assigned before each Check that uses them.
        static int32_t button, reach;
        button = s.Button;
        reach = s.Reach;
        Check({
            {"just inside", [] { OpponentAt(reach - 1), History({button}); }, s.Near},
            {"at the reach", [] { OpponentAt(reach), History({button}); }, s.Far},
            {"at the reach on its left",
             [] {
                 // Setting X to exactly reach on the left checks that the split measures the gap's
                 // size, not its signed value.
                 OpponentOnTheLeft();
                 Opp().X = Own().X - reach;
                 History({button});
             },
             s.Far},
            {"far with back held", [] { Own().HoldBack = 1, History({button}); }, s.Near},
        });
    }
    Check({
        {"LK", [] { History({inpLK}); }, qrStandLK},
        {"LP three entries back is too old",
         [] {
             // The press lies three entries before the newest one, outside the window the normals
             // look at, so Qor keeps standing.
             History({inpLP, 0, 0, 0});
         },
         actStand, kStartFrame},
        {"down LP", [] { Own().HoldDown = 1, History({inpLP}); }, qrCrouchLP},
        {"down LK", [] { Own().HoldDown = 1, History({inpLK}); }, qrCrouchLK},
        {"down HP", [] { Own().HoldDown = 1, History({inpHP}); }, qrCrouchHP},
        {"down HK", [] { Own().HoldDown = 1, History({inpHK}); }, qrCrouchHK},
        {"forward LP", [] { Own().HoldForward = 1, History({inpLP}); }, qrForwardLP},
        {"forward HP", [] { Own().HoldForward = 1, History({inpHP}); }, qrForwardHP},
        {"down-forward HP: the crouching heavy is overtaken",
         [] {
             Own().HoldDown = Own().HoldForward = 1;
             History({inpHP});
         },
         qrDownForwardHP},
        {"down-forward HP after a quarter circle: the rising special comes later and wins",
         [] {
             // The quarter-circle row is matched later in the same call than the down-forward
             // heavy punch, and the last match wins.
             Own().HoldDown = Own().HoldForward = 1;
             QuarterForward(inpHP);
         },
         qrFirstRising + 1},
        {"LP and LK together: the throw", [] { Own().HoldLP = Own().HoldLK = 1, History({inpLK | inpLP}); },
         qrThrow},
        {"LP and LK with only the normals open: the kick",
         [] {
             // Closing every group but the normals stops the throw, so the plain kick row is the
             // last match.
             OnlyGroups({cgNormal});
             Own().HoldLP = Own().HoldLK = 1;
             History({inpLK | inpLP});
         },
         qrStandLK},
    });
}

TEST_F(QorReaders, JumpsRunAndBackDashByScreenDirection) {
    Check({
        {"up", [] { Own().HoldUp = 1; }, actJumpUp},
        {"up and forward", [] { Own().HoldUp = Own().HoldForward = 1; }, actJumpForward},
        {"up and back", [] { Own().HoldUp = Own().HoldBack = 1; }, actJumpBack},
        {"right double tap toward the opponent runs",
         [] {
             // Taps are read from the short history, not the command history.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         qrRun},
        {"right double tap away from it back-dashes",
         [] {
             OpponentOnTheLeft();
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         qrBackDash},
        {"left double tap with the opponent on the right back-dashes",
         [] {
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         qrBackDash},
        {"left double tap toward the opponent on the left runs",
         [] {
             OpponentOnTheLeft();
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         qrRun},
        {"left taps 13 entries apart are too slow",
         [] {
             // Left taps fail at this spacing while the right taps in the next case still run, so
             // the tap window differs by screen direction.
             ShortHistory({inpLeftPress, inpNeutral, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, inpLeftPress});
         },
         actStand, kStartFrame},
        {"right taps 13 entries apart still run",
         [] {
             ShortHistory({inpRightPress, inpNeutral, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, inpRightPress});
         },
         qrRun},
        {"right tap tap HP: the dash punch",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHP});
         },
         qrDashHP},
        {"right tap tap HK even with the opponent on the left: the dash kick",
         [] {
             // The dash kick follows right taps whichever side the opponent is on.
             OpponentOnTheLeft();
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHK});
         },
         qrDashHK},
        {"left tap tap HP is no dash attack",
         [] {
             // With left taps the dash attack rows don't match, and the run row stands.
             OpponentOnTheLeft();
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress, inpHP});
         },
         qrRun},
    });
}

TEST_F(QorReaders, SpecialsAndTheirRestartGuards) {
    Check({
        {"quarter circle LP", [] { QuarterForward(inpLP); }, qrFirstRising},
        {"down down LP", [] { DownDown(inpLP); }, qrGroundSpecial},
        {"down down HP", [] { DownDown(inpHP); }, qrGroundSpecialNeutral},
        {"down down HP while it runs does not restart it",
         [] {
             // Only specials are open and the move is already running. The reader leaves both the
             // action and its counter as they were.
             OnlyGroups({cgSpecial});
             Own().Action = qrGroundSpecialNeutral;
             DownDown(inpHP);
         },
         qrGroundSpecialNeutral, kStartFrame},
        {"down down LP and HP together: row 28 keeps the 1284 of the same call",
         [] { DownDown(inpHP | inpLP); }, qrGroundSpecial},
        {"down down LK", [] { DownDown(inpLK); }, qrKickSpecialFirst},
        {"down down HK", [] { DownDown(inpHK); }, qrKickSpecialFirst + 1},
        {"down down LK begun 19 entries back is outside its 18",
         [] {
             // The motion starts 19 entries before the newest entry, one more than the 18 the kick
             // special looks back.
             History(
                 {inpDownPress, inpNeutral, inpDown, inpLK, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         actStand, kStartFrame},
    });
}

TEST_F(QorReaders, GaugeMovesNeedTheirGaugeTheirButtonsAndTheirGates) {
    Check({
        {"gauge quarter circle at 8000",
         [] {
             // 8000 gauge, with LP and HP held beside the motion's HP, gives the gauge version.
             // The next case shows 7999 falls back to the plain one.
             Own().PowerGauge = 8000;
             Own().HoldLP = Own().HoldHP = 1;
             QuarterForward(inpHP);
         },
         qrFirstRising + 2},
        {"gauge quarter circle at 7999 is the plain one",
         [] {
             Own().PowerGauge = 7999;
             Own().HoldLP = Own().HoldHP = 1;
             QuarterForward(inpHP);
         },
         qrFirstRising + 1},
        {"gauge down down HP",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLP = Own().HoldHP = 1;
             DownDown(inpHP);
         },
         qrGroundSpecialGauge},
        {"gauge down down HK",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLK = Own().HoldHK = 1;
             DownDown(inpHK);
         },
         qrKickSpecialLast},
        {"super at 10000 by HP",
         [] {
             Own().PowerGauge = 10000;
             HalfCircleBack(inpHP);
         },
         qrSuper},
        {"super at 10000 by LP",
         [] {
             Own().PowerGauge = 10000;
             HalfCircleBack(inpLP);
         },
         qrSuper},
        {"super at 9999 is out of reach",
         [] {
             // Only the super group stays open, so a half circle that fails its gauge check can't
             // fall through to another move.
             OnlyGroups({cgSuper});
             Own().PowerGauge = 9999;
             HalfCircleBack(inpHP);
         },
         actStand, kStartFrame},
        {"kick super",
         [] {
             Own().PowerGauge = 10000;
             HalfCircleBack(inpHK);
         },
         qrFirstSuperChain},
        {"kick super not while its chain runs",
         [] {
             // The kick super's chain is already running, so the same command doesn't restart it.
             OnlyGroups({cgSuper});
             Own().PowerGauge = 10000;
             Own().Action = qrFirstSuperChain + 2;
             HalfCircleBack(inpHK);
         },
         qrFirstSuperChain + 2, kStartFrame},
        {"figure super with no figure out",
         [] {
             Own().PowerGauge = 10000;
             // Live objects of kinds 34 and 35 don't count as a figure and don't block the super.
             LiveObjects(34, 1);
             LiveObjects(35, 1);
             HalfCircleBack(inpLK);
         },
         qrFigureSuper},
        {"figure super refused while a figure lives",
         [] {
             OnlyGroups({cgSuper});
             Own().PowerGauge = 10000;
             LiveObjects(qkFigure, 1);
             HalfCircleBack(inpLK);
         },
         actStand, kStartFrame},
        {"top super at 20000",
         [] {
             // The top super needs 20000 gauge, LP and LK held, and a down entry followed by a
             // down press.
             Own().PowerGauge = 20000;
             Own().HoldLP = Own().HoldLK = 1;
             History({inpDown, inpDownPress});
         },
         qrTopSuperStart},
        {"top super at 19999 is out of reach",
         [] {
             Own().PowerGauge = 19999;
             Own().HoldLP = Own().HoldLK = 1;
             History({inpDown, inpDownPress});
         },
         actStand, kStartFrame},
        {"hidden move at a ceiling of 8393",
         [] {
             // Only a LifeMax of exactly 8393 gives the hidden move. The two cases after this one
             // show 8392 and 8394 giving the top super.
             Own().PowerGauge = 20000;
             Own().LifeMax = 8393;
             HoldAllButtons();
             History({inpDown, inpDownPress});
         },
         qrHiddenMove},
        {"no hidden move at 8392: the top super",
         [] {
             Own().PowerGauge = 20000;
             Own().LifeMax = 8392;
             HoldAllButtons();
             History({inpDown, inpDownPress});
         },
         qrTopSuperStart},
        {"no hidden move at 8394: the top super",
         [] {
             Own().PowerGauge = 20000;
             Own().LifeMax = 8394;
             HoldAllButtons();
             History({inpDown, inpDownPress});
         },
         qrTopSuperStart},
    });
}

TEST_F(QorReaders, AirCommandsLastMatchWins) {
    Check({
        {"LK", [] { Air(300), History({inpLK}); }, qrAirLK},
        {"LP", [] { Air(300), History({inpLP}); }, qrAirLP},
        {"LK and LP: the kick skips the punch", [] { Air(300), History({inpLK | inpLP}); }, qrAirLK},
        {"LP while the air kick runs",
         [] {
             Air(300);
             // While the air kick runs, its row is skipped, so the LP row wins even though LK is
             // in the entry.
             Own().Action = qrAirLK;
             History({inpLK | inpLP});
         },
         qrAirLP},
        {"LK and HP: the heavy punch comes later", [] { Air(300), History({inpLK | inpHP}); }, qrAirHP},
        {"LK and HP with down held: the dive",
         [] {
             // Holding down turns the same LK and HP entry into the dive instead of the heavy
             // punch.
             Air(300);
             Own().HoldDown = 1;
             History({inpLK | inpHP});
         },
         qrAirDive},
        {"HK", [] { Air(300), History({inpHK}); }, qrAirHK},
        {"quarter circle LP rising", [] { Air(300, 2), QuarterForward(inpLP); }, qrAirSpecialLP},
        {"quarter circle LP falling from an ordinary jump", [] { Air(-1, 0), QuarterForward(inpLP); },
         qrAirSpecialLP},
        {"quarter circle LP falling from a high jump", [] { Air(-1, 2), QuarterForward(inpLP); },
         qrRisingAirSpecialLP},
        {"quarter circle HP falling from a special hop", [] { Air(-1, 1), QuarterForward(inpHP); },
         qrRisingAirSpecialHP},
        {"the air grab",
         [] {
             Air(300), History({inpForward, inpDownOnly, inpDownBack, inpHP});
         },
         qrAirGrab},
        {"quarter back LK",
         [] {
             Air(300), History({inpDownOnly, inpDownBack, inpBackOnly, inpLK});
         },
         qrAirBackSpecialLP},
        {"quarter back HK",
         [] {
             Air(300), History({inpDownOnly, inpDownBack, inpBackOnly, inpHK});
         },
         qrAirBackSpecialHP},
        {"gauge air special",
         [] {
             Air(300);
             Own().PowerGauge = 8000;
             Own().HoldLP = Own().HoldHP = 1;
             QuarterForward(inpHP);
         },
         qrAirSpecialGauge},
        {"air super",
         [] {
             Air(300);
             Own().PowerGauge = 10000;
             History({inpForward, inpBack, inpDownPress, inpForwardPress, inpHP});
         },
         qrAirSuper},
        {"air super at 9999 is out of reach",
         [] {
             Air(300);
             // Only supers are open, so at 9999 nothing starts, and the air neutral keeps its
             // counter.
             OnlyGroups({cgSuper});
             Own().PowerGauge = 9999;
             History({inpForward, inpBack, inpDownPress, inpForwardPress, inpHP});
         },
         actAirNeutral, kStartFrame},
    });
}

// An air normal closes the normals in all three modes, yet the rows after it in the same call still run.
TEST_F(QorReaders, AnAirNormalClosesItsGroupWithoutStoppingTheCall) {
    Prepare();
    Air(300);
    // All three modes open the normals, so the test can see each of them closed.
    Own().CancelOnGuard[cgNormal] = Own().CancelOnHit[cgNormal] = 1;
    // The last matching row, HK, sets the action even though an earlier normal row in the same
    // call already closed the group.
    History({inpLK | inpHP | inpHK});
    QorAirReader(0);
    EXPECT_EQ(Own().Action, qrAirHK);
    EXPECT_EQ(Own().CancelOnNone[cgNormal], 0);
    EXPECT_EQ(Own().CancelOnGuard[cgNormal], 0);
    EXPECT_EQ(Own().CancelOnHit[cgNormal], 0);
}

}  // namespace

}  // namespace qor_readers_test
