// Lintra's command readers on a freshly loaded pair: which action each pad state gives, where a later
// command wins across groups, the heavy punches that read this frame's press only, the hops, the double
// taps by where the opponent stands, the stock gates of her gun moves, the gauge edges, the air guard; and
// the hop strike typed on the pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/reader_cases.h"
#include "tests/fighters/reader_script.h"

namespace lintra_readers_test {

namespace {

using fighter_test::DoubleTap;
using fighter_test::History;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ReaderCase;

// Cases that expect no change also expect the action frame to still read this start frame, which
// shows the reader left the counter alone.
constexpr int32_t kStartFrame = fighter_test::kReaderStartFrame;
constexpr int32_t kDownForward = inpDown | inpForward;
constexpr int32_t kDownBack = inpDown | inpBack;
// A history entry built from this code reads both as a fresh press of down and as down held.
constexpr int32_t kDownPress = inpDownPress | inpDown;
// Forward-only plus the forward hold marks the end of a quarter circle forward, after the
// down-forward diagonal.
constexpr int32_t kForwardOnly = inpForwardOnly | inpForward;
constexpr int32_t kBackOnly = inpBackOnly | inpBack;

// Ground and air readers are driven one call at a time here, not through whole frames; the last
// test in this suite is the exception.
class LintraReaders : public LintraSandbox {
protected:
    // Each case from the action at frame 7 (see reader_cases.h) with a full stock.
    static void Check(const std::vector<ReaderCase>& cases, TActionHandler reader, uint8_t posture,
                      int32_t action = actStand) {
        // The unary plus turns each capture-free lambda into a plain function pointer, which the
        // helper takes. Every case starts from Fresh() and a full stock; the gun cases overwrite
        // the stock in their own setup.
        fighter_test::CheckReaderCases(
            cases, reader, posture, action, +[] { Fresh(); },
            +[] { Own().WorkVars[kLintraStockVar] = kLintraFullStock; });
    }
};

TEST_F(LintraReaders, NothingChangesWhileEveryGroupIsClosed) {
    // Every input that would give an action somewhere below, with all groups closed. Both readers
    // must leave the action and its start frame as they were.
    const auto everything = [] {
        OnlyGroups({});
        Own().HoldUp = Own().HoldDown = Own().HoldBack = Own().HoldLP = Own().HoldLK = 3;
        Own().PressHP = 1;
        Own().PowerGauge = 30000;
        Opp().AttackOff = 0;
        History({inpDown, kDownPress, inpLP | inpHP | inpLK | inpHK});
        DoubleTap(inpRightPress);
    };
    Check({{"ground", everything, actStand, kStartFrame}}, LintraGroundReader, psStand);
    Check({{"air", everything, actStand, kStartFrame}}, LintraAirReader, psAir);
    // After a guarded hit only the guarded row counts.
    Check({{"guarded row",
            [] {
                // All groups stay closed, so the LK can only come through the guarded-hit cancel
                // row for normals.
                OnlyGroups({});
                Own().CancelMode = cmGuarded;
                Own().CancelOnGuard[cgNormal] = 1;
                History({inpLK});
            },
            lnStandLK}},
          LintraGroundReader, psStand);
}

TEST_F(LintraReaders, GroundNormalsAndTheLastMatchWins) {
    // Builds a setup with a single history entry and the down and forward holds set as asked. The
    // last history entry is the newest one.
    const auto press = [](int32_t code, bool down = false, bool forward = false) {
        return [=] {
            History({code});
            Own().HoldDown = down ? 1 : 0;
            Own().HoldForward = forward ? 1 : 0;
        };
    };
    const std::vector<ReaderCase> cases = {
        {"LP", press(inpLP), lnStandLP},
        {"LK", press(inpLK), lnStandLK},
        {"HK", press(inpHK), lnStandHK},
        {"LP pressed two entries back",
         [] {
             // The LP sits two entries before the newest and still counts.
             History({inpLP, 0, 0});
         },
         lnStandLP},
        {"LP three entries back is gone",
         [] {
             // One entry further back, past what the reader looks at, so nothing happens.
             History({inpLP, 0, 0, 0});
         },
         actStand, kStartFrame},
        {"HP pressed this frame", [] { Own().PressHP = 1; }, lnStandHP},
        {"HP of the last frame gives nothing",
         [] {
             // The heavy punch reads only PressHP, never the history. An HP one entry back
             // therefore gives no action.
             History({inpHP, 0});
         },
         actStand, kStartFrame},
        {"down LP", press(inpLP, true), lnCrouchLP},
        {"down LK", press(inpLK, true), lnCrouchLK},
        {"down HP", [] { Own().PressHP = Own().HoldDown = 1; }, lnCrouchHP},
        {"down HK", press(inpHK, true), lnCrouchHK},
        {"forward LP", press(inpLP, false, true), lnForwardLP},
        {"down-forward LP", press(inpLP, true, true), lnCrouchLP},
        {"back held walks on", [] { Own().HoldBack = 1; }, actWalkBack, kStartFrame},
        {"down held goes down", [] { Own().HoldDown = 1; }, actCrouchDown},
        {"up jumps", [] { Own().HoldUp = 1; }, actJumpUp},
        {"up-back jumps back", [] { Own().HoldUp = Own().HoldBack = 1; }, actJumpBack},
    };
    // Down-forward LP comes out as the crouching LP, so down wins over forward when both are held.
    Check(cases, LintraGroundReader, psStand);
    // Crouched, a held direction does not walk and down does not go down again.
    Check({{"crouched back", [] { Own().HoldBack = Own().HoldDown = 1; }, actCrouch, kStartFrame}},
          LintraGroundReader, psCrouch, actCrouch);
}

TEST_F(LintraReaders, BothLightButtonsHopAndDoubleTapsDashByWhereTheOpponentStands) {
    const auto lights = [](bool forward) {
        return [=] {
            // Both lights are pressed in the same entry and held. Only forward held decides
            // between the short hop and the long hop.
            History({inpLP | inpLK});
            Own().HoldLP = Own().HoldLK = 1;
            Own().HoldForward = forward ? 1 : 0;
        };
    };
    const std::vector<ReaderCase> cases = {
        {"LP with LK held",
         [] {
             // A single light press counts as both when the other button is already held.
             History({inpLP});
             Own().HoldLK = 1;
         },
         lnShortHop},
        {"LK with LP held",
         [] {
             History({inpLK});
             Own().HoldLP = 1;
         },
         lnShortHop},
        {"both, forward held", lights(true), lnLongHop},
        {"both, jumps closed",
         [] {
             History({inpLP | inpLK});
             Own().HoldLP = Own().HoldLK = 1;
             // Group 3 is left out, which closes the hops. Of the two normals that match the same
             // entry, LK wins because it is matched after LP.
             OnlyGroups({0, 1, 2, 4, 5, 6, 7});
         },
         lnStandLK},
        {"right tap, opponent right", [] { DoubleTap(inpRightPress); }, lnDash},
        {"left tap, opponent right", [] { DoubleTap(inpLeftPress); }, lnBackDash},
        {"right tap, opponent left",
         [] {
             DoubleTap(inpRightPress);
             // Taps are by screen side, not facing. With the opponent 5000 to the left, a right
             // tap moves away from them and becomes the back dash.
             Opp().X = Own().X - 5000;
         },
         lnBackDash},
        {"left tap, opponent left",
         [] {
             DoubleTap(inpLeftPress);
             Opp().X = Own().X - 5000;
         },
         lnDash},
    };
    Check(cases, LintraGroundReader, psStand);
}

TEST_F(LintraReaders, GunMovesWaitForTheirStock) {
    const auto qcf = [](int32_t button, int32_t stock) {
        return [=] {
            // Down, down-forward, forward, then the button: one quarter circle forward.
            History({inpDown, kDownForward, kForwardOnly, button});
            Own().WorkVars[kLintraStockVar] = stock;
        };
    };
    const auto doubleQcf = [](int32_t button, int32_t stock, int32_t gauge) {
        return [=] {
            // The second quarter has no diagonal entry. Its last three entries are also read as a
            // single shot motion, which is the fallback when the super is refused.
            History({inpDown, kDownForward, kForwardOnly, inpDown, kForwardOnly, button});
            Own().WorkVars[kLintraStockVar] = stock;
            Own().PowerGauge = gauge;
        };
    };
    const std::vector<ReaderCase> cases = {
        {"LP shot, one stock", qcf(inpLP, 1), lnStockShotLP},
        {"HP shot, one stock", qcf(inpHP, 1), lnStockShotHP},
        {"LP shot refused at 0", qcf(inpLP, 0), lnStandLP},
        {"LK ignores the motion", qcf(inpLK, 1), lnStandLK},
        {"HP shot refused at -1", qcf(inpHP, -1), actStand, kStartFrame},
        {"super, six stocks", doubleQcf(inpLP, 6, 10000), lnFullStockSuper},
        {"super with HP", doubleQcf(inpHP, 6, 10000), lnFullStockSuper},
        {"super refused at five stocks", doubleQcf(inpLP, 5, 30000), lnStockShotLP},
        {"super refused at 9999", doubleQcf(inpLP, 6, 9999), lnStockShotLP},
        {"reload, HP with HK held",
         [] {
             History({inpHP});
             Own().HoldHK = 1;
             // Reload is taken at zero stock, and it is still taken at full stock in the next
             // case, so stock gates it neither way.
             Own().WorkVars[kLintraStockVar] = 0;
         },
         lnReload},
        {"reload, HK with HP held, full stock",
         [] {
             History({inpHK});
             Own().HoldHP = 1;
         },
         lnReload},
    };
    Check(cases, LintraGroundReader, psStand);
}

TEST_F(LintraReaders, BackMotionsGrabAndTheGaugeMoves) {
    const auto topSuper = [](int32_t gauge, bool both) {
        return [=] {
            // Down, release, then down pressed again. The light buttons only need to be held and
            // never appear in the history.
            History({inpDown, 0, kDownPress});
            Own().HoldLP = 1;
            Own().HoldLK = both ? 1 : 0;
            Own().PowerGauge = gauge;
        };
    };
    const std::vector<ReaderCase> cases = {
        {"quarter back LP",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpLP});
         },
         lnBackSpecialLP},
        {"quarter back HP",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpHP});
         },
         lnBackSpecialHP},
        {"grab",
         [] {
             // Forward, down, then back-only with HP is read as the grab, not as the quarter-back
             // special.
             History({inpForward, inpDown, kBackOnly, inpHP});
         },
         lnGrab},
        {"double quarter back",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpDown, kBackOnly, inpHP});
             Own().PowerGauge = 10000;
         },
         lnSuper},
        {"hop strike at 20000", topSuper(20000, true), lnHopStrikeTakeOff},
        {"hop strike refused at 19999", topSuper(19999, true), actStand, kStartFrame},
        {"hop strike needs LK held too", topSuper(30000, false), actStand, kStartFrame},
    };
    Check(cases, LintraGroundReader, psStand);
}

TEST_F(LintraReaders, AirNormalsSpecialsAndTheGuard) {
    const std::vector<ReaderCase> cases = {
        {"LP", [] { History({inpLP}); }, lnAirLP},
        {"LK", [] { History({inpLK}); }, lnAirLK},
        {"HP at the apex", [] { History({inpHP}); }, lnAirHPRising},
        {"HP falling",
         [] {
             History({inpHP});
             // Any downward speed picks the falling version; at zero, the apex, the rising one is
             // used.
             Own().VelocityY = -1;
         },
         lnAirHPFalling},
        {"HK from the neutral jump", [] { History({inpHK}); }, lnAirHKNeutral},
        {"HK after an LP stored in the call", [] { History({inpLP | inpHK}); }, lnAirHK},
        {"quarter forward LP",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpLP});
         },
         lnAirSpecialLP},
        {"quarter forward HP",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpHP});
         },
         lnAirSpecialHP},
        {"double quarter forward",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpDown, kDownForward, kForwardOnly, inpLP});
             Own().PowerGauge = 10000;
         },
         lnAirSuper},
        {"back against an attack: the guard, count kept",
         [] {
             Own().HoldBack = 1;
             // AttackOff at 0 means the opponent's attack box is on, which the air guard needs
             // along with back held.
             Opp().AttackOff = 0;
         },
         actGuardPoseAir, kStartFrame},
        {"a button matched in the same call wins",
         [] {
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             // A button matched in the same call outranks the guard.
             History({inpLK});
         },
         lnAirLK},
        {"no guard without an attack", [] { Own().HoldBack = 1; }, actAirNeutral, kStartFrame},
    };
    Check(cases, LintraAirReader, psAir, actAirNeutral);
    // From a forward jump, the same HK gives lnAirHK instead of the neutral one.
    Check({{"HK from a forward jump", [] { History({inpHK}); }, lnAirHK}}, LintraAirReader, psAir,
          actAirForward);
    Check({{"guard state",
            [] {
                Own().HoldBack = 1;
                Opp().AttackOff = 0;
                // The air guard also sets the guard state to standing, as the check after this
                // call shows.
                Own().GuardState = gsNone;
            },
            actGuardPoseAir, kStartFrame}},
          LintraAirReader, psAir, actAirNeutral);
    // Own() still holds the state the last case left.
    EXPECT_EQ(Own().GuardState, gsStand);
    // A guard reaction is never replaced.
    Check({{"in guard stun",
            [] {
                Own().HoldBack = 1;
                Opp().AttackOff = 0;
            },
            150, kStartFrame}},
          LintraAirReader, psAir, 150);
}

// Through whole frames, as a player types it: down tapped, then down again together with both light
// buttons; the hop those buttons also ask for is overruled by the later top command.
TEST_F(LintraReaders, TheHopStrikeTypedOnThePad) {
    Own().PowerGauge = 20000;
    // Every pad change needs a whole StepSandboxFrame before the reader can see it.
    SetSandboxPad(0, padkDown);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    // Both lights and down arrive together on this frame. The hop they also request is overruled
    // because the hop strike is matched later.
    SetSandboxPad(0, padkLP | padkLK | padkDown);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, lnHopStrikeTakeOff);
    SetSandboxPad(0, 0);
    // The take-off has to run its course into lnHopStrike. The 120-frame cap only keeps this loop
    // from running forever if it never does.
    for (int32_t i = 0; i < 120 && Own().Action == lnHopStrikeTakeOff; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, lnHopStrike);
    // Without the gauge the same keys give the short hop.
    Fresh();
    // 15000 is below the 20000 the hop strike needs, so the same keys give only the short hop.
    Own().PowerGauge = 15000;
    SetSandboxPad(0, padkDown);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    SetSandboxPad(0, padkLP | padkLK | padkDown);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, lnShortHop);
}

}  // namespace

}  // namespace lintra_readers_test
