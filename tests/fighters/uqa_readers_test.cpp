// uqa's command readers on prepared records: which action each pad state gives, the order in which later
// conditions win, the taps and their breaks, the gauge thresholds, the moves that refuse to restart
// themselves and the object limits.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/record_bytes.h"

namespace uqa_readers_test {

namespace {

// Readers that start nothing leave ActionFrame at this value, so a case expecting kStartFrame
// checks that the frame was left alone, while a case that starts a move expects the ReaderCase
// default of 0.
constexpr int32_t kStartFrame = 7;
// Diagonals built by OR-ing the single directions, for motion entries written into the input
// history.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

using fighter_test::History;
using fighter_test::LiveObjects;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ShortHistory;

// One reader case. Arrange runs after Prepare and before the reader, so it only has to write what
// differs from the prepared baseline. Action, Frame and GuardState are the values expected
// afterwards, and What labels any failure. Frame defaults to 0, a freshly started action, and
// GuardState defaults to no guard.
struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame = 0;
    uint8_t GuardState = gsNone;
};

// Her own side at X 26000 facing right, the opponent at 38000 not attacking, standing in action 1 at
// frame 7 with every group open and no contact; limits as her setup writes them for the kinds read.
void Prepare(int32_t startAction) {
    // Reset before anything else for every case, so the history, gauge, groups and live objects a
    // case arranged do not reach the next one.
    plat::ResetAllState();
    TFighterRecord& r = Own();
    r.X = 26000;
    r.FacingRight = 1;
    // Only actStand gets the standing posture; any other start, such as the air reader's
    // actAirForward, is treated as airborne.
    r.Posture = startAction == actStand ? psStand : psAir;
    r.Action = startAction;
    r.ActionFrame = kStartFrame;
    // Every group starts open, so cases that test a closed group narrow the set with OnlyGroups.
    for (uint8_t& g : r.CancelOnNone) g = 1;
    // A limit of 1 for each volley kind means a single live object of that kind fills it;
    // LiveObjects(kind, 1) in the cases below relies on this.
    for (int32_t k = uqkVolleyFirst; k <= uqkHeavyVolleyLast; ++k) r.ObjectKindLimits[k] = 1;
    // The marker limit is set to the same constant the cases compare against, so "limit - 1" and
    // "limit" fall on either side of the refusal.
    r.ObjectKindLimits[uqkMarker] = kUqaMarkerLimit;
    // 38000 - 26000 = 12000, the same value written to FighterDistance below, with the opponent on
    // the side she faces.
    Opp().X = 38000;
    // A non-attacking opponent makes holding back a walk rather than a guard; guard cases switch
    // this back to 0.
    Opp().AttackOff = 1;
    // Written directly, so cases can move the distance threshold without moving the fighters.
    FighterDistance = 12000;
}

// Each case gets its own Prepare, then Arrange, then one reader call for side 0. All three outputs
// are checked even when the action is wrong, so a failure shows every field that differed under
// the case's label.
void Check(const std::vector<ReaderCase>& cases, TActionHandler reader, int32_t startAction) {
    for (const ReaderCase& c : cases) {
        Prepare(startAction);
        c.Arrange();
        reader(0);
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
        EXPECT_EQ(Own().GuardState, c.GuardState) << c.What;
    }
}

TEST(UqaReaders, GroundMovesAndGuardPoses) {
    const std::vector<ReaderCase> cases = {
        {"nothing held", [] {}, actStand, kStartFrame},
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
             // One below the 12000 the next case uses: 11999 guards and 12000 walks, which places
             // the guard range's edge between them.
             FighterDistance = 11999;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseStand, kStartFrame, gsStand},
        {"back at 12000 walks",
         [] {
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actWalkBack, kStartFrame},
        {"down and back guard low and do not crouch again",
         [] {
             // Well inside the guard range, so only the held down decides between the standing and
             // the crouching guard pose.
             FighterDistance = 100;
             Opp().AttackOff = 0;
             Own().HoldBack = Own().HoldDown = 1;
         },
         actGuardPoseCrouch, kStartFrame, gsCrouch},
        {"no guard pose over a guard reaction",
         [] {
             FighterDistance = 100;
             Opp().AttackOff = 0;
             // Starting in a guard reaction while crouched; the reader must keep this action and
             // its frame rather than laying a guard pose over it.
             Own().Action = actGuardAirHeavy;
             Own().Posture = psCrouch;
             Own().HoldBack = 1;
         },
         actGuardAirHeavy, kStartFrame},
        {"down crouches", [] { Own().HoldDown = 1; }, actCrouchDown, 0},
        {"down while turning crouched stays",
         [] {
             // Down during the crouched turn must not restart a crouch: the action and frame 7 are
             // expected unchanged.
             Own().Action = actTurnCrouch;
             Own().HoldDown = 1;
         },
         actTurnCrouch, kStartFrame},
        {"group 0 closed: no walk",
         [] {
             // Every group except 0 is left open, and holding forward then does nothing.
             OnlyGroups({1, 2, 3, 4, 5, 6, 7});
             Own().HoldForward = 1;
         },
         actStand, kStartFrame},
        {"open in the hit row only after a hit",
         [] {
             // In hit mode with only CancelOnHit's normal group open, the LP in the history is
             // read from the hit row.
             Own().CancelMode = cmHit;
             OnlyGroups({});
             Own().CancelOnHit[cgNormal] = 1;
             History({inpLP});
         },
         uqaStandLP},
        {"the no-contact row does not count after a hit",
         [] {
             // Hit mode with the hit row left as Prepare's reset made it: the fully open
             // CancelOnNone row must not be consulted, so LP does not start.
             Own().CancelMode = cmHit;
             History({inpLP});
         },
         actStand, kStartFrame},
    };
    Check(cases, UqaGroundReader, actStand);
}

TEST(UqaReaders, GroundNormalsAndCommands) {
    const std::vector<ReaderCase> cases = {
        {"LP", [] { History({inpLP}); }, uqaStandLP},
        {"LP three entries back is gone",
         [] {
             // The LP is followed by three neutral entries; the expected stand shows it has fallen
             // out of the window the normals read.
             History({inpLP, inpNeutral, inpNeutral, inpNeutral});
         },
         actStand, kStartFrame},
        {"LP and HK in the window: HK is read later",
         [] {
             // Both buttons are inside the window; HK is the later-checked condition and wins over
             // LP.
             History({inpLP, inpHK});
         },
         uqaStandHK},
        {"the same with down",
         [] {
             History({inpLP, inpHK});
             // Adding down turns the same HK win into the sweep, so the down check sits inside the
             // kick branch.
             Own().HoldDown = 1;
         },
         uqaSweep},
        {"HP in the history alone is not the standing HP", [] { History({inpHP}); }, actStand, kStartFrame},
        {"HP pressed this frame", [] { Own().PressHP = 1; }, uqaStandHP},
        {"down + HP pressed",
         [] {
             // The standing HP needs this frame's press; the case above shows that an HP entry in
             // the history alone is not enough.
             Own().PressHP = 1;
             Own().HoldDown = 1;
         },
         uqaCrouchHP},
        {"down + forward + LP",
         [] {
             History({inpLP});
             Own().HoldDown = Own().HoldForward = 1;
         },
         uqaCrouchLPForward},
        {"down + LK",
         [] {
             History({inpLK});
             Own().HoldDown = 1;
         },
         uqaCrouchLK},
        {"forward + HP pressed",
         [] {
             Own().PressHP = 1;
             Own().HoldForward = 1;
         },
         uqaForwardHP},
        {"forward + HK",
         [] {
             History({inpHK});
             Own().HoldForward = 1;
         },
         uqaForwardHK},
        {"up + forward with LP: the jump group comes later",
         [] {
             History({inpLP});
             Own().HoldUp = Own().HoldForward = 1;
         },
         actJumpForward},
        {"up + back", [] { Own().HoldUp = Own().HoldBack = 1; }, actJumpBack},
        {"LP while LK is held",
         [] {
             History({inpLP});
             // LP read while LK has been held for several frames gives the backward throw, not a
             // plain LP.
             Own().HoldLK = 4;
         },
         uqaThrowBack},
        {"LK while LP is held",
         [] {
             History({inpLK});
             // The mirror order, LK read while LP is held, gives the forward throw unless back is
             // held, as the next case shows.
             Own().HoldLP = 4;
         },
         uqaThrow},
        {"LK while LP and back are held",
         [] {
             History({inpLK});
             Own().HoldLP = 4;
             Own().HoldBack = 1;
         },
         uqaThrowBack},
    };
    Check(cases, UqaGroundReader, actStand);
}

TEST(UqaReaders, GroundTaps) {
    const std::vector<ReaderCase> cases = {
        {"right double tap, opponent to the right: run",
         [] {
             // Taps live in the short history. A double tap toward the opponent runs and one away
             // back-dashes, judged by where the opponent stands rather than by the facing flag.
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         uqaRun},
        {"right double tap, opponent to the left: back dash",
         [] {
             Opp().X = 10000;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress});
         },
         uqaBackDash},
        {"the first tap 16 entries back still counts",
         [] {
             // One right press, fifteen neutral entries, then the second press: the first tap sits
             // 16 entries back and still counts.
             ShortHistory({inpRightPress, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral,
                           inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral,
                           inpNeutral, inpNeutral, inpNeutral, inpRightPress});
         },
         uqaRun},
        {"17 entries back is too old",
         [] {
             // Sixteen neutral entries put the first tap 17 back, one past the window, so she
             // stands.
             ShortHistory({inpRightPress, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral,
                           inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral,
                           inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"an entry holding down between the taps voids it",
         [] {
             // A down entry between the presses voids the tap, even though both presses are inside
             // the window.
             ShortHistory({inpRightPress, inpDown, inpNeutral, inpRightPress});
         },
         actStand, kStartFrame},
        {"an entry holding left between the taps voids it",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpLeft, inpRightPress});
         },
         actStand, kStartFrame},
        {"left double tap, opponent to the right: back dash",
         [] {
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         uqaBackDash},
        {"left double tap, opponent to the left: run",
         [] {
             Opp().X = 10000;
             ShortHistory({inpLeftPress, inpNeutral, inpLeftPress});
         },
         uqaRun},
        {"facing left, right tap + LP: the dash attack all the same",
         [] {
             // The opponent is on the left and she faces left, yet a right double tap followed by
             // LP still gives the dash attack, so the attack branch does not depend on direction.
             Opp().X = 10000;
             Own().FacingRight = 0;
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
         },
         uqaDashLP},
        {"right tap + LK",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLK});
         },
         uqaDashLK},
        {"right tap + HP",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHP});
         },
         uqaDashHP},
        {"right tap + HK",
         [] {
             ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpHK});
         },
         uqaDashHK},
    };
    Check(cases, UqaGroundReader, actStand);
}

TEST(UqaReaders, GroundSpecialsGatesAndLimits) {
    // The [&] closures below capture this lambda by reference; that holds because Check runs them
    // before this function returns.
    const auto gauge = [](int32_t g) { Own().PowerGauge = g; };
    const std::vector<ReaderCase> cases = {
        {"quarter back + HK",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHK});
         },
         uqaQuarterBackHK},
        {"quarter back + LP",
         [] {
             // The motion here starts with the plain down bit rather than the down-only entry, and
             // is still accepted as the quarter back.
             History({inpDown, inpDownBack, inpBackOnly, inpLP});
         },
         uqaQuarterBackLP},
        {"quarter forward + LP",
         [] {
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
         },
         uqaVolleyLP},
        {"quarter forward + LP while a volley shot lives",
         [] {
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
             // One live shot of the last volley kind fills its limit of 1, so the motion falls
             // through to the plain LP.
             LiveObjects(uqkVolleyLast, 1);
         },
         uqaStandLP},
        {"down, down + HP",
         [] {
             History({inpDownPress, inpNeutral, inpDown, inpHP});
         },
         uqaDownDownHP},
        {"forward, down, down-back + HP within 28",
         [] {
             History({inpForward, inpDownOnly, inpDownBack, inpHP});
         },
         uqaTurnAroundHP},
        {"gauge 7999: no gauge special",
         [&] {
             // With LP held on the HP motion, 7999 gives only the plain HP special and 8000 the
             // gauge version, so the threshold is 8000.
             History({inpDown, inpDownBack, inpBackOnly, inpHP});
             Own().HoldLP = 1;
             gauge(7999);
         },
         uqaQuarterBackHP},
        {"gauge 8000",
         [&] {
             History({inpDown, inpDownBack, inpBackOnly, inpHP});
             Own().HoldLP = 1;
             gauge(8000);
         },
         uqaQuarterBackEx},
        {"gauge 9999: no super",
         [&] {
             // A five-entry motion that needs a gauge of 10000: 9999 leaves her standing.
             History({inpBackOnly, inpForward, inpDown, inpBack, inpHP});
             gauge(9999);
         },
         actStand, kStartFrame},
        {"gauge 10000",
         [&] {
             History({inpBackOnly, inpForward, inpDown, inpBack, inpHP});
             gauge(10000);
         },
         uqaBackSuper},
        {"gauge 19999: no top shot",
         [&] {
             // Both light buttons on the double down need 20000; 19999 starts nothing.
             History({inpDown, inpDownPress});
             Own().HoldLP = Own().HoldLK = 1;
             gauge(19999);
         },
         actStand, kStartFrame},
        {"gauge 20000",
         [&] {
             History({inpDown, inpDownPress});
             Own().HoldLP = Own().HoldLK = 1;
             gauge(20000);
         },
         uqaGroundTopShot},
        {"super LP within 36",
         [&] {
             History({inpForwardPress, inpBack, inpDownPress, inpForwardPress, inpLP});
             gauge(10000);
         },
         uqaSuperLP},
        {"super HP refused while in 1341",
         [&] {
             // Only the super group is open and she is already in the HP super, so the frame
             // staying at 7 shows the move was not restarted. The next case shows the LP super is
             // refused from it as well.
             History({inpForwardPress, inpBack, inpDownPress, inpForwardPress, inpHP});
             gauge(10000);
             OnlyGroups({cgSuper});
             Own().Action = uqaSuperHP;
         },
         uqaSuperHP, kStartFrame},
        {"super LP refused while in 1341",
         [&] {
             History({inpForwardPress, inpBack, inpDownPress, inpForwardPress, inpLP});
             gauge(10000);
             OnlyGroups({cgSuper});
             Own().Action = uqaSuperHP;
         },
         uqaSuperHP, kStartFrame},
        {"gauge volley",
         [&] {
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
             Own().HoldLP = 1;
             gauge(8000);
             OnlyGroups({cgEx});
         },
         uqaVolleyEx},
        {"gauge volley refused while one of its shots lives",
         [&] {
             History({inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
             Own().HoldLP = 1;
             gauge(8000);
             OnlyGroups({cgEx});
             // One shot kind inside the gauge volley's range filled to its limit of 1 is enough to
             // refuse the whole special.
             LiveObjects(uqkExVolleyFirst + 1, 1);
         },
         actStand, kStartFrame},
    };
    Check(cases, UqaGroundReader, actStand);

    // The kick gauge special refuses to start again from itself, its dive and the dive's landing strike.
    for (int32_t from : {uqaQuarterBackKickEx, uqaQuarterBackKickExDive, uqaKickExLandingStrike, actStand}) {
        Prepare(actStand);
        History({inpDown, inpDownBack, inpBackOnly, inpHK});
        Own().HoldLK = Own().HoldHK = 1;
        gauge(8000);
        OnlyGroups({cgEx});
        Own().Action = from;
        UqaGroundReader(0);
        EXPECT_EQ(Own().Action, from == actStand ? uqaQuarterBackKickEx : from) << from;
    }
    // The volley refuses while any one of its shot kinds is at its limit.
    for (int32_t kind = uqkVolleyFirst; kind <= uqkVolleyLast; ++kind) {
        Prepare(actStand);
        History({inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
        LiveObjects(kind, 1);
        UqaGroundReader(0);
        EXPECT_EQ(Own().Action, uqaStandLP) << kind;
    }
}

TEST(UqaReaders, Air) {
    const std::vector<ReaderCase> cases = {
        {"air guard needs no distance",
         [] {
             // Far beyond the 12000 the ground guard needs; in the air an attacking opponent and
             // back alone give the guard pose.
             FighterDistance = 50000;
             Opp().AttackOff = 0;
             Own().HoldBack = 1;
         },
         actGuardPoseAir, kStartFrame, gsStand},
        {"LP", [] { History({inpLP}); }, uqaAirLP},
        {"LK", [] { History({inpLK}); }, uqaAirLK},
        {"HP", [] { History({inpHP}); }, uqaAirHP},
        {"HK out of a forward jump", [] { History({inpHK}); }, uqaAirHK},
        {"HK out of the neutral jump",
         [] {
             Own().Action = actAirNeutral;
             History({inpHK});
         },
         uqaAirHKNeutral},
        {"down + HP",
         [] {
             History({inpHP});
             Own().HoldDown = 1;
         },
         uqaAirDownHP},
        {"up pressed: second jump", [] { Own().PressUp = 1; }, uqaSecondJump},
        {"up pressed in the second jump starts it again",
         [] {
             Own().Action = uqaSecondJump;
             Own().PressUp = 1;
         },
         uqaSecondJump},
        {"up held without a press", [] { Own().HoldUp = 9; }, actAirForward, kStartFrame},
        {"forward double tap",
         [] {
             History({inpForwardPress, inpNeutral, inpForwardPress});
         },
         uqaAirDashForward},
        {"back double tap",
         [] {
             History({inpBackPress, inpNeutral, inpBackPress});
         },
         uqaAirDashBack},
        {"forward tap broken by back",
         [] {
             // A back entry between the forward presses breaks the air dash; the next case shows
             // down does too.
             History({inpForwardPress, inpBack, inpNeutral, inpForwardPress});
         },
         actAirForward, kStartFrame},
        {"forward tap broken by down",
         [] {
             History({inpForwardPress, inpNeutral, inpDown, inpForwardPress});
         },
         actAirForward, kStartFrame},
        {"marker motion + LP",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpLP});
         },
         uqaMarkLP},
        {"marker motion + HK ignores the marker count",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpHK});
             // The marker count does not apply to HK: with the count at its limit the HK marker
             // still starts.
             LiveObjects(uqkMarker, kUqaMarkerLimit);
         },
         uqaMarkHK},
        {"marker motion + LP with 15 markers",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpLP});
             // One under the limit still marks; at the limit, in the next case, LP falls back to
             // the plain air LP.
             LiveObjects(uqkMarker, kUqaMarkerLimit - 1);
         },
         uqaMarkLP},
        {"marker motion + LP with 16 markers",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly, inpLP});
             LiveObjects(uqkMarker, kUqaMarkerLimit);
         },
         uqaAirLP},
        {"air throw of two pairs",
         [] {
             // The charge-shot motion read with HP gives the throw, which has no object check.
             History({inpDown, inpDownForward, inpForwardOnly, inpHP});
         },
         uqaAirThrow},
        {"marker gauge special refused in itself",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly});
             Own().HoldLP = Own().HoldHP = 1;
             Own().PowerGauge = 8000;
             Own().Action = uqaMarkEx;
             OnlyGroups({cgEx});
         },
         uqaMarkEx, kStartFrame},
        {"kick marker special",
         [] {
             History({inpDownOnly, inpDownBack, inpBackOnly});
             Own().HoldLK = Own().HoldHK = 1;
             Own().PowerGauge = 8000;
         },
         uqaMarkKickEx},
        {"no super group in the air",
         [] {
             History({inpBackOnly, inpForward, inpDown, inpBack, inpHP});
             Own().PowerGauge = 32000;
             OnlyGroups({cgSuper});
         },
         actAirForward, kStartFrame},
        {"heavy top super at 31999",
         [] {
             // Both heavy buttons on the double down with only the max-super group open: 31999
             // leaves the jump running and 32000 starts the heavy super.
             History({inpDown, inpDownPress});
             Own().HoldHP = Own().HoldHK = 1;
             Own().PowerGauge = 31999;
             OnlyGroups({cgMaxSuper});
         },
         actAirForward, kStartFrame},
        {"heavy top super at 32000",
         [] {
             History({inpDown, inpDownPress});
             Own().HoldHP = Own().HoldHK = 1;
             Own().PowerGauge = 32000;
             OnlyGroups({cgMaxSuper});
         },
         uqaAirTopSuperHeavy},
        {"light top super at 20000",
         [] {
             History({inpDown, inpDownPress});
             Own().HoldLP = Own().HoldLK = 1;
             Own().PowerGauge = 20000;
             OnlyGroups({cgMaxSuper});
         },
         uqaAirTopSuper},
    };
    Check(cases, UqaAirReader, actAirForward);
}

// In the air the charge shot needs room for every one of its shots; the throw of two pairs, on the same
// motion with HP, has no limit and comes whichever shot is live.
TEST(UqaReaders, AirThrowComesWithAChargeShotLive) {
    // For every volley kind, both buttons are tried with that kind at its limit: LP falls back to
    // the air LP, while HP still throws.
    for (int32_t kind = uqkVolleyFirst; kind <= uqkVolleyLast; ++kind) {
        for (const auto& [button, expected] : {std::pair{inpLP, uqaAirLP}, std::pair{inpHP, uqaAirThrow}}) {
            Prepare(actAirForward);
            History({inpDown, inpDownForward, inpForwardOnly, button});
            LiveObjects(kind, 1);
            UqaAirReader(0);
            EXPECT_EQ(Own().Action, expected) << "kind " << kind << ", button " << button;
        }
    }
}

TEST(UqaReaders, WriteOnlyActionFrameAndGuardState) {
    for (TActionHandler reader : {UqaGroundReader, UqaAirReader}) {
        // The posture and start action follow the reader, so each one runs from its own baseline.
        Prepare(reader == UqaGroundReader ? actStand : actAirForward);
        // Everything at once: every group open, a full gauge, a pile of history, held buttons.
        Own().PowerGauge = 32000;
        Own().HoldBack = Own().HoldDown = Own().HoldLP = Own().HoldHP = Own().HoldLK = Own().HoldHK = 3;
        Own().PressHP = Own().PressUp = 1;
        FighterDistance = 100;
        Opp().AttackOff = 0;
        // Each entry mixes several inputs so that as many reader branches as possible see a match.
        History(
            {inpDownPress, inpNeutral, inpDown, inpDownBack, inpBackOnly | inpBack, inpLP | inpHP | inpLK});
        ShortHistory({inpRightPress, inpNeutral, inpRightPress, inpLP});
        // The snapshot of the whole record is taken after all arranging and before the call, so
        // only the reader's own writes show up as changes.
        static TRecordImage before;
        before.Take(Own());
        reader(0);
        // Counts the bytes that changed outside the ranges ReaderRanges allows; any other field
        // the reader wrote would make this nonzero.
        EXPECT_EQ(StrayBytes(before, Own(), ReaderRanges()), 0u);
        // The frame must change, so the reader did start an action and the byte check above is not
        // passing only because nothing happened.
        EXPECT_NE(Own().ActionFrame, kStartFrame);
    }
}

}  // namespace

}  // namespace uqa_readers_test
