// Caldre's command readers on her loaded record: which action each pad state gives, the distance splits
// of her heavy normals, the dash taps by screen direction, the group and gauge gates, her object limits,
// and that a reader writes nothing but the action, its counter and the guard state.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/record_bytes.h"

namespace caldre_readers_test {

namespace {

using fighter_test::History;
using fighter_test::LiveObjects;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ShortHistory;

// Prepare sets her counter to this value. A case that expects it shows the reader kept the running
// action's counter, while the ReaderCase default of 0 shows an action started fresh.
constexpr int32_t kStartFrame = 7;
// Combined directions for the diagonal entries of the motion histories, such as down, down-back,
// back before a button.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// The opponent |dx| ahead of her on the right.
void OpponentAt(int32_t dx) { Opp().X = Own().X + dx; }
// She turns to face left and the opponent moves the same 12000 from Prepare to her other side;
// FighterDistance keeps Prepare's 12000.
void OpponentOnTheLeft() {
    Own().FacingRight = 0;
    Opp().X = Own().X - 12000;
}
// Puts her in the air reader's hands (Check picks it by posture). The cases read a positive
// velocityY as rising (1 rises, 0 falls), and a smaller y as higher (the dive needs y at most
// 14299).
void Air(int32_t velocityY, int32_t y) {
    Own().Posture = psAir;
    Own().Action = actAirNeutral;
    Own().VelocityY = velocityY;
    Own().Y = y;
}

// One row of Check. What labels the failure messages, Arrange runs after Prepare and before the
// snapshot, and Frame and GuardState default to a freshly started counter and no guard.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame = 0;
    uint8_t GuardState = gsNone;
};

// Each check runs one reader call on her loaded record and compares the action, counter and guard
// state, then every other byte.
class CaldreReaders : public CaldreSandbox {
protected:
    // Her stand at frame 7 with every group open without contact, the opponent 120 pixels ahead on her
    // right and idle, her histories empty and her gauge empty.
    static void Prepare() {
        // Starts each case from the sandbox's reset record, so no case sees what an earlier one
        // wrote.
        Fresh();
        TFighterRecord& r = Own();
        // 26000 against the opponent's 38000 at 409 puts him 12000 ahead, matching FighterDistance
        // at 411.
        r.X = 26000;
        r.Y = 20400;
        r.FacingRight = 1;
        r.Posture = psStand;
        r.Action = actStand;
        r.ActionFrame = kStartFrame;
        // With the cancel mode, gauge, dash permit and guard state cleared, a case reaches gauge
        // and permission rows only by setting them itself.
        r.CancelMode = cmNone;
        r.PowerGauge = 0;
        r.DashPermit = 0;
        r.GuardState = gsNone;
        // Opens every cancel group; OnlyGroups in a case narrows them to the listed ones.
        for (uint8_t& g : r.CancelOnNone) g = 1;
        // Empty histories mean no button or motion is read unless a case writes one with History
        // or ShortHistory.
        for (int32_t& e : r.InputHistory) e = 0;
        for (int32_t& e : r.ShortHistory) e = 0;
        Opp().X = 38000;
        // The opponent's attack is off, so holding back walks rather than guards unless a case
        // turns it on.
        Opp().AttackOff = 1;
        // This is one past the guard reach: the cases show 11999 guards and 12000 walks.
        FighterDistance = 12000;
    }

    // Each case on a fresh record: the reader chosen by her posture, then action, counter and guard state,
    // and no byte written outside them.
    static void Check(const std::vector<ReaderCase>& cases) {
        // The snapshot object is static and reused, and it is taken again for each case.
        static TRecordImage before;
        for (const ReaderCase& c : cases) {
            Prepare();
            c.Arrange();
            // Taken after Arrange, so the case's own setup is never counted as a stray write.
            before.Take(Own());
            // Postures from psAir upward go to the air reader, the rest to the ground reader.
            if (Own().Posture >= psAir) {
                CaldreAirReader(0);
            } else {
                CaldreGroundReader(0);
            }
            EXPECT_EQ(Own().Action, c.Action) << c.What;
            EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
            EXPECT_EQ(Own().GuardState, c.GuardState) << c.What;
            // Any byte changed outside ReaderRanges counts, so a reader touching anything beyond
            // its action, counter and guard state fails here.
            EXPECT_EQ(StrayBytes(before, Own(), ReaderRanges()), 0u) << c.What;
        }
    }
};

// Walking keeps the counter at 7 while crouching restarts it at 0. Guarding needs back held, the
// opponent's attack on and the distance below 12000.
TEST_F(CaldreReaders, MovesAndGuardPoses) {
    Check({
        {"nothing held", [] {}, actStand, kStartFrame},
        {"back walks, frame kept", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"forward walks, frame kept", [] { Own().HoldForward = 1; }, actWalkForward, kStartFrame},
        {"down crouches", [] { Own().HoldDown = 1; }, actCrouchDown, 0},
        {"back at 11999 from an attacker guards standing",
         [] {
             // FighterDistance is the value the guard reads, not the X gap, which stays 12000
             // here.
             FighterDistance = 11999;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseStand, kStartFrame, gsStand},
        {"down and back in reach guard crouching",
         [] {
             FighterDistance = 100;
             Opp().AttackOff = 0;
             Own().HoldBack = Own().HoldDown = 1;
         },
         actGuardPoseCrouch, kStartFrame, gsCrouch},
        {"back at 12000 walks",
         [] {
             // Attack on but FighterDistance left at Prepare's 12000: just out of reach, so she
             // walks.
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actWalkBack, kStartFrame},
        {"in the air, back against an attack: the air guard",
         [] {
             Air(300, 15000);
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseAir, kStartFrame, gsStand},
        {"the air guard never replaces a guard reaction",
         [] {
             // Already in a guard reaction, she keeps it with counter 7 and guard state none
             // instead of taking the air guard pose.
             Air(300, 15000);
             Own().Action = actGuardStandLight;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardStandLight, kStartFrame},
    });
}

// History lists entries oldest first, so its last element lands in entry 0, as the barrage test
// reads back at InputHistory[0].
TEST_F(CaldreReaders, NormalsByButtonDownAndDistance) {
    Check({
        {"LP", [] { History({inpLP}); }, cldStandLP},
        {"LP three entries back is too old",
         [] {
             // LP lands in entry 3 here; the button must be newer than that to count.
             History({inpLP, 0, 0, 0});
         },
         actStand, kStartFrame},
        {"LK", [] { History({inpLK}); }, cldStandLK},
        {"HP at |dx| 3999: near",
         [] {
             // The heavy punch splits by the X gap between the fighters, not by FighterDistance:
             // 3999 near, 4000 far.
             OpponentAt(3999);
             History({inpHP});
         },
         cldNearHP},
        {"HP at |dx| 4000: far",
         [] {
             OpponentAt(4000);
             History({inpHP});
         },
         cldFarHP},
        {"HP at 4000 with back held: near",
         [] {
             // Holding back chooses the near punch even at a gap where it would be far.
             OpponentAt(4000);
             Own().HoldBack = 1;
             History({inpHP});
         },
         cldNearHP},
        {"HP at |dx| 3999 on her left: near",
         [] {
             // On her left at 3999 it is still near, so the split uses the absolute gap.
             OpponentOnTheLeft();
             Opp().X = Own().X - 3999;
             History({inpHP});
         },
         cldNearHP},
        {"HK at |dx| 2799: near",
         [] {
             // The heavy kick splits lower: 2799 near, 2800 far.
             OpponentAt(2799);
             History({inpHK});
         },
         cldNearHK},
        {"HK at |dx| 2800: far",
         [] {
             OpponentAt(2800);
             History({inpHK});
         },
         cldFarHK},
        {"down LP", [] { Own().HoldDown = 1, History({inpLP}); }, cldCrouchLP},
        {"down LK", [] { Own().HoldDown = 1, History({inpLK}); }, cldCrouchLK},
        {"down and forward LK",
         [] {
             // Down with forward changes only the light kick; down-forward with LP still gives the
             // crouching punch at 552.
             Own().HoldDown = Own().HoldForward = 1;
             History({inpLK});
         },
         cldCrouchForwardLK},
        {"down HP", [] { Own().HoldDown = 1, History({inpHP}); }, cldCrouchHP},
        {"down HK: the crouching kick, not the standing one",
         [] {
             // Even at a near gap, holding down gives the crouching kick rather than a standing
             // near one.
             OpponentAt(100);
             Own().HoldDown = 1;
             History({inpHK});
         },
         cldCrouchHK},
        {"LP and HK together: the later row wins", [] { History({inpLP | inpHK}); }, cldFarHK},
        {"forward LP: the command punch (group 2 after group 1)",
         [] {
             // Group 2 is read after group 1, so its command punch replaces the plain LP.
             Own().HoldForward = 1;
             History({inpLP});
         },
         cldForwardLP},
        {"forward LK", [] { Own().HoldForward = 1, History({inpLK}); }, cldForwardLK},
        {"down and forward LP: no command punch",
         [] {
             Own().HoldDown = Own().HoldForward = 1;
             History({inpLP});
         },
         cldCrouchLP},
        {"LP with LK held: the throw", [] { Own().HoldLK = 1, History({inpLP}); }, cldThrow},
        {"LK with LP held: the throw", [] { Own().HoldLP = 1, History({inpLK}); }, cldThrow},
        {"group 1 closed: LP does nothing",
         [] {
             // With the normal group closed, LP changes nothing and the counter stays at 7.
             OnlyGroups({cgMove, cgJumpDash});
             History({inpLP});
         },
         actStand, kStartFrame},
    });
}

// Dashes follow the tap's screen side against the opponent's side: toward him dashes, away
// back-dashes.
TEST_F(CaldreReaders, DashTapsByScreenDirection) {
    Check({
        {"right tap within 16, opponent on the right: the dash",
         [] {
             // ShortHistory also lists oldest first: press, neutral, press, with the last press in
             // entry 0.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         cldDash},
        {"right tap starting at entry 16",
         [] {
             // Seventeen entries put the first press at entry 16, the oldest a tap may start from;
             // eighteen at 582 put it at 17 and fail.
             ShortHistory(
                 {inpRightPress, inpNeutral, inpRightPress, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         cldDash},
        {"right tap starting at entry 17 is too old",
         [] {
             ShortHistory(
                 {inpRightPress, inpNeutral, inpRightPress, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         actStand, kStartFrame},
        {"right tap, opponent on the left: the back dash",
         [] {
             OpponentOnTheLeft();
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         cldBackDash},
        {"left tap, opponent on the right: the back dash",
         [] {
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         cldBackDash},
        {"left tap, opponent on the left: the dash",
         [] {
             OpponentOnTheLeft();
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         cldDash},
        {"an entry holding down voids the tap",
         [] {
             // Any entry holding down, or the opposite side, between the presses voids the tap.
             ShortHistory({inpRightPress, inpDown, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"an entry holding left voids the right tap",
         [] {
             ShortHistory({inpRightPress, inpLeft, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"right tap and LP facing left, the opponent on the right: the dash punch",
         [] {
             // She faces left and taps right with the opponent on the right; LP is written to both
             // histories.
             Own().FacingRight = 0;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
             History({inpLP});
         },
         cldDashLP},
        {"right tap and LP away from an opponent on the left, group 1 alone: the dash punch",
         [] {
             // Same right tap facing left, but the opponent now sits on the left; group 1 alone
             // still gives the dash punch.
             OnlyGroups({cgNormal});
             OpponentOnTheLeft();
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
             History({inpLP});
         },
         cldDashLP},
        {"the same with group 3 open: its back dash is read later and wins",
         [] {
             // With group 3 also open, its back dash is read after group 1 and overrides the dash
             // punch.
             OpponentOnTheLeft();
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
             History({inpLP});
         },
         cldBackDash},
        {"right tap and LK",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLK});
         },
         cldDashLK},
        {"right tap and HP",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHP});
         },
         cldDashHP},
        {"right tap and HK",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHK});
         },
         cldDashHK},
        {"left tap and LP: the plain back dash, no dash attack",
         [] {
             // A tap away from the opponent with LP gives the back dash, not a dash attack.
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress, inpLP});
             History({inpLP});
         },
         cldBackDash},
        {"group 1 closed, group 3 open: a tap away backs off",
         [] {
             // With only group 3 open, a tap away from the opponent still backs off, while a tap
             // toward him at 671 does nothing.
             OnlyGroups({cgJumpDash});
             OpponentOnTheLeft();
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         cldBackDash},
        {"group 1 closed, group 3 open: a left tap away backs off",
         [] {
             OnlyGroups({cgJumpDash});
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         cldBackDash},
        {"group 1 closed, group 3 open: a tap toward does nothing",
         [] {
             OnlyGroups({cgJumpDash});
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"group 1 closed, group 3 open: the permission lets the tap toward dash",
         [] {
             OnlyGroups({cgJumpDash});
             // DashPermit lets the tap toward the opponent dash with group 1 closed, and at 686
             // lets a dash attack through too.
             Own().DashPermit = 1;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         cldDash},
        {"the permission lets a dash attack through too",
         [] {
             OnlyGroups({cgJumpDash});
             Own().DashPermit = 1;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHK});
         },
         cldDashHK},
        {"up and forward: the forward jump", [] { Own().HoldUp = Own().HoldForward = 1; }, actJumpForward},
        {"up and back: the back jump", [] { Own().HoldUp = Own().HoldBack = 1; }, actJumpBack},
        {"up and LP: the jump (group 3 after group 1)",
         [] {
             // Group 3 is read after group 1, so the jump overrides LP.
             Own().HoldUp = 1;
             History({inpLP});
         },
         actJumpUp},
    });
}

// Gauge rows compare against fixed amounts: 8000 for the gauge specials, 10000 and 20000 for
// supers, and under 10000 for the charge.
TEST_F(CaldreReaders, SpecialsAndTheirGauges) {
    Check({
        {"HP and HK held at gauge 9999: the gauge charge",
         [] {
             // The charge needs the gauge below 10000: 9999 charges, 10000 does nothing at 710.
             Own().PowerGauge = 9999;
             Own().HoldHP = Own().HoldHK = 1;
         },
         cldGaugeCharge},
        {"HP and HK held at gauge 10000: nothing",
         [] {
             Own().PowerGauge = 10000;
             Own().HoldHP = Own().HoldHK = 1;
         },
         actStand, kStartFrame},
        {"down, down-forward, forward, LP",
         [] {
             // Down, down-forward, forward then a button; the button chooses the special.
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
         },
         cldLowThrust},
        {"down, down-forward, forward, HP",
         [] {
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
         },
         cldHeavyLowThrust},
        {"down, down-back, back, LP",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpLP});
         },
         cldAdvancingBurst},
        {"down, down-back, back, LK",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpLK});
         },
         cldReturningBurst},
        {"down, down-back, back, HP",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHP});
         },
         cldSkyStrikeBehind},
        {"down, down-back, back, HK",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHK});
         },
         cldSkyStrikeAhead},
        {"the dark dash motion at gauge 7999: only the kick",
         [] {
             // At 7999 the special is out of reach but LK in entry 0 still reads as the standing
             // kick.
             Own().PowerGauge = 7999;
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpLK});
         },
         cldStandLK},
        {"the dark dash motion at gauge 8000",
         [] {
             Own().PowerGauge = 8000;
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpLK});
         },
         cldDarkDash},
        {"the counter dash motion at gauge 8000",
         [] {
             Own().PowerGauge = 8000;
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpHK});
         },
         cldCounterDash},
        {"the gauge double thrust: HP with LP held",
         [] {
             // LP held with HP on the motion, at 8000, gives the double thrust instead of the
             // heavy thrust.
             Own().PowerGauge = 8000;
             Own().HoldLP = 1;
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
         },
         cldDoubleLowThrust},
        {"the gauge double thrust is not restarted by its own motion",
         [] {
             // Only the gauge group is open and she is already in the double thrust: the motion
             // leaves it running at counter 7.
             OnlyGroups({cgEx});
             Own().PowerGauge = 8000;
             Own().Action = cldDoubleLowThrust;
             Own().HoldLP = 1;
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
         },
         cldDoubleLowThrust, kStartFrame},
        {"the triple burst with LP held",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLP = 1;
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHP});
         },
         cldTripleBurst},
        {"the scatter burst with LK held",
         [] {
             Own().PowerGauge = 8000;
             Own().HoldLK = 1;
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHK});
         },
         cldScatterBurst},
        {"the scatter burst at 7999: the plain burst",
         [] {
             // Below 8000 the held LK is ignored and HK on the motion gives the plain sky strike.
             Own().PowerGauge = 7999;
             Own().HoldLK = 1;
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHK});
         },
         cldSkyStrikeAhead},
    });
}

TEST_F(CaldreReaders, SupersTheirGaugesAndTheSatelliteLimit) {
    // Forward press, back, down, forward, HP, with a count of live satellites placed first. The
    // cases allow a new pair with 0 or 1 live but not 2.
    const auto satellites = [](int32_t gauge, int32_t live) {
        // At 9999 the super is refused and HP reads as the far punch, since Prepare's opponent is
        // 12000 ahead.
        Own().PowerGauge = gauge;
        LiveObjects(cdkSatelliteSecond, live);
        History({inpForwardPress, inpBack, inpDown, inpForwardOnly, inpHP});
    };
    // This grab needs 20000; at 19999 the LP reads as the standing punch.
    const auto grab = [](int32_t gauge) {
        Own().PowerGauge = gauge;
        History({inpBackPress, inpForward, inpDown, inpBackOnly, inpLP});
    };
    Check({
        {"the satellites at 10000", [&] { satellites(10000, 0); }, cldSatellites},
        {"the satellites at 9999: the heavy punch", [&] { satellites(9999, 0); }, cldFarHP},
        {"a second pair while one kind-21 satellite lives", [&] { satellites(10000, 1); }, cldSatellites},
        {"none while two live", [&] { satellites(10000, 2); }, cldFarHP},
        {"down, down with LP and LK held",
         [] {
             Own().PowerGauge = 10000;
             Own().HoldLP = Own().HoldLK = 1;
             History({inpDown, inpDownPress});
         },
         cldQuakeSecond},
        {"down, down with all four held: the first row blocks the second",
         [] {
             // With all four buttons held the result matches the LP and LK case, not the HP and HK
             // one at 833.
             Own().PowerGauge = 10000;
             Own().HoldLP = Own().HoldLK = Own().HoldHP = Own().HoldHK = 1;
             History({inpDown, inpDownPress});
         },
         cldQuakeSecond},
        {"down, down with HP and HK held",
         [] {
             Own().PowerGauge = 10000;
             Own().HoldHP = Own().HoldHK = 1;
             History({inpDown, inpDownPress});
         },
         cldQuakeFirst},
        {"the seize motion with HP",
         [] {
             Own().PowerGauge = 10000;
             History({inpDownPress, inpForwardOnly, inpDown, inpBack, inpHP});
         },
         cldSeize},
        {"the dragging grab at 20000", [&] { grab(20000); }, cldFirstGrabSuper},
        {"the dragging grab at 19999: the punch", [&] { grab(19999); }, cldStandLP},
    });
}

// Aerial rows start from Air(300, 15000) unless they test a threshold: rising, high enough to
// dive.
TEST_F(CaldreReaders, AirNormalsDivesAndSpecials) {
    // When a listed object kind is live the shot is refused and the LP in entry 0 falls back to
    // the rising punch.
    const auto shot = [](int32_t kind) {
        Air(300, 15000);
        if (kind != 0) LiveObjects(kind, 1);
        History({inpDown, inpDownForward, inpForwardOnly, inpLP});
    };
    Check({
        {"LP rising at VelocityY 1",
         [] {
             Air(1, 15000);
             History({inpLP});
         },
         cldRisingAirLP},
        {"LP at VelocityY 0: the falling punch",
         [] {
             Air(0, 15000);
             History({inpLP});
         },
         cldFallingAirLP},
        {"LK", [] { Air(300, 15000), History({inpLK}); }, cldAirLK},
        {"HP", [] { Air(300, 15000), History({inpHP}); }, cldAirHP},
        {"HK", [] { Air(300, 15000), History({inpHK}); }, cldAirHK},
        {"down HK at Y 14299: the dive",
         [] {
             // The dive needs y at most 14299; at 14300 the same input gives the air heavy kick.
             Air(300, 14299);
             Own().HoldDown = 1;
             History({inpHK});
         },
         cldFirstDive},
        {"down HK at Y 14300: too low for a dive",
         [] {
             Air(300, 14300);
             Own().HoldDown = 1;
             History({inpHK});
         },
         cldAirHK},
        {"down-forward HK: the forward dive",
         [] {
             // The forward and back dives follow cldFirstDive in order, one and two after it.
             Air(300, 10000);
             Own().HoldDown = Own().HoldForward = 1;
             History({inpHK});
         },
         cldFirstDive + 1},
        {"down-back HK: the back dive",
         [] {
             Air(300, 10000);
             Own().HoldDown = Own().HoldBack = 1;
             History({inpHK});
         },
         cldFirstDive + 2},
        {"no jumps or dashes in the air",
         [] {
             // Up and a dash tap in the air change nothing; air neutral keeps counter 7.
             Air(300, 15000);
             Own().HoldUp = 1;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         actAirNeutral, kStartFrame},
        {"the air shot", [&] { shot(0); }, cldAirShot},
        {"the air shot waits while a kind-18 object lives", [&] { shot(18); }, cldRisingAirLP},
        {"the air shot waits while a kind-13 object lives", [&] { shot(13); }, cldRisingAirLP},
        {"the air rush needs no room",
         [] {
             // A live kind-14 object does not stop the rush as it stops the shot.
             Air(300, 15000);
             LiveObjects(14, 1);
             History({inpDown, inpDownForward, inpForwardOnly, inpLK});
         },
         cldAirRush},
        {"the gauge air shot with LP held",
         [] {
             Air(300, 15000);
             Own().PowerGauge = 8000;
             Own().HoldLP = 1;
             History({inpDown, inpDownForward, inpForwardOnly, inpHP});
         },
         cldAirGaugeShot},
        {"the gauge air rush with LK held",
         [] {
             Air(300, 15000);
             Own().PowerGauge = 8000;
             Own().HoldLK = 1;
             History({inpDown, inpDownForward, inpForwardOnly, inpHK});
         },
         cldAirGaugeRush},
    });
}

// The barrages start on empty histories (and are not restarted by their own motion).
TEST_F(CaldreReaders, TheAirBarragesWipeTheHistoriesAsTheyStart) {
    // Called directly rather than through Check, since here the reader also writes the histories.
    for (const auto& [button, action] :
         {std::pair{inpLP, cldAirBarrage}, std::pair{inpHP, cldAirHeavyBarrage}}) {
        Prepare();
        Air(300, 15000);
        // 20000 starts the barrage; 19999 at 952 does not.
        Own().PowerGauge = 20000;
        History({inpDown, inpBackOnly, inpDown, inpBackOnly, button});
        // One short entry is written so its wipe can be seen at 948.
        ShortHistory({inpRightPress});
        CaldreAirReader(0);
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().ActionFrame, 0);
        // Every input history entry is cleared as the barrage starts, not just the newest.
        for (int32_t e : Own().InputHistory) EXPECT_EQ(e, 0);
        EXPECT_EQ(Own().ShortHistory[0], 0);

        Prepare();
        Air(300, 15000);
        Own().PowerGauge = 19999;
        History({inpDown, inpBackOnly, inpDown, inpBackOnly, button});
        CaldreAirReader(0);
        EXPECT_NE(Own().Action, action);
        // A refused barrage leaves the history as written, with the button still in entry 0.
        EXPECT_EQ(Own().InputHistory[0], button);
    }
    Prepare();
    // Only the max-super group open and already in the barrage: its own motion neither restarts it
    // nor wipes the history.
    OnlyGroups({cgMaxSuper});
    Air(300, 15000);
    Own().PowerGauge = 20000;
    Own().Action = cldAirBarrage;
    History({inpDown, inpBackOnly, inpDown, inpBackOnly, inpLP});
    CaldreAirReader(0);
    EXPECT_EQ(Own().Action, cldAirBarrage);
    EXPECT_EQ(Own().ActionFrame, kStartFrame);
    EXPECT_EQ(Own().InputHistory[0], inpLP);
}

}  // namespace

}  // namespace caldre_readers_test
