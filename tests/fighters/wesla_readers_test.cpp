// Wesla's command readers on a freshly loaded pair: the guard poses within reach, normals with the heavy
// kick split by distance, her dashes among the normals, the throw, the kick flurries, the shots held back
// by a live one, the gauge moves that a running one does not restart, the air rows; and commands typed on
// the pad through whole frames, the guard-stun answer among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/reader_cases.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_readers_test {

namespace {

using fighter_test::DoubleTap;
using fighter_test::History;
using fighter_test::LiveObjects;
using fighter_test::OnlyGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::ReaderCase;
using wesla_test::Play;
using wesla_test::Stay;

constexpr int32_t kStartFrame = fighter_test::kReaderStartFrame;
constexpr int32_t kDownForward = inpDown | inpForward;
constexpr int32_t kDownBack = inpDown | inpBack;
constexpr int32_t kDownPress = inpDownPress | inpDown;
constexpr int32_t kForwardOnly = inpForwardOnly | inpForward;
constexpr int32_t kBackOnly = inpBackOnly | inpBack;
constexpr int32_t kBothKicks = inpLK | inpHK;

class WeslaReaders : public WeslaSandbox {
protected:
    // Each case from the action at frame 7 (see reader_cases.h), the guard-pose distance 5000.
    static void Check(const std::vector<ReaderCase>& cases, TActionHandler reader, uint8_t posture,
                      int32_t action = actStand) {
        fighter_test::CheckReaderCases(
            cases, reader, posture, action, +[] { Fresh(); }, +[] { FighterDistance = 5000; });
    }
};

TEST_F(WeslaReaders, GuardPosesNormalsDashesAndTheThrow) {
    const auto attacked = [](int32_t distance, bool down) {
        return [=] {
            Own().HoldBack = 1;
            Own().HoldDown = down ? 1 : 0;
            Opp().AttackOff = 0;
            FighterDistance = distance;
        };
    };
    const std::vector<ReaderCase> cases = {
        {"guard pose", attacked(11999, false), actGuardPoseStand, kStartFrame},
        {"crouching guard pose", attacked(11999, true), actGuardPoseCrouch, kStartFrame},
        {"out of reach: the back walk", attacked(12000, false), actWalkBack, kStartFrame},
        {"a button overrides the guard pose",
         [&] {
             attacked(100, false)();
             History({inpLP});
         },
         wsStandLP},
        {"HK far", [] { History({inpHK}); }, wsFarHK},
        {"HK near",
         [] {
             History({inpHK});
             Opp().X = Own().X + 2799;
         },
         wsNearHK},
        {"HK far with back held",
         [] {
             History({inpHK});
             Own().HoldBack = 1;
         },
         wsNearHK},
        {"HP this frame", [] { Own().PressHP = 1; }, wsStandHP},
        {"HP of the last frame",
         [] {
             History({inpHP, 0});
         },
         actStand, kStartFrame},
        {"down HK",
         [] {
             History({inpHK});
             Own().HoldDown = 1;
         },
         wsCrouchHK},
        {"right tap", [] { DoubleTap(inpRightPress); }, wsDash},
        {"left tap", [] { DoubleTap(inpLeftPress); }, wsBackDash},
        {"throw, LK held, LP three back",
         [] {
             History({inpLP, 0, 0, 0});
             Own().HoldLK = 1;
         },
         wsThrow},
        {"jump forward", [] { Own().HoldUp = Own().HoldForward = 1; }, actJumpForward},
    };
    Check(cases, WeslaGroundReader, psStand);
    // The dashes go with the normals: jumps closed, a tap still dashes; normals closed, it does not.
    Check({{"jumps closed",
            [] {
                OnlyGroups({cgNormal});
                DoubleTap(inpRightPress);
            },
            wsDash},
           {"normals closed",
            [] {
                OnlyGroups({cgJumpDash});
                DoubleTap(inpRightPress);
            },
            actStand, kStartFrame}},
          WeslaGroundReader, psStand);
}

TEST_F(WeslaReaders, SpecialsFlurriesAndTheShotsHeldBack) {
    const auto four = [](int32_t kick, bool down) {
        return [=] {
            History({kick, 0, 0,    0, 0, 0, 0, 0, kick, 0,    0, 0, 0, 0,
                     0,    0, kick, 0, 0, 0, 0, 0, 0,    kick, 0, 0, 0});
            Own().HoldDown = down ? 1 : 0;
        };
    };
    const auto shot = [](int32_t button, int32_t kind) {
        return [=] {
            History({inpDown, kDownBack, kBackOnly, button});
            if (kind != 0) LiveObjects(kind, 1);
        };
    };
    const std::vector<ReaderCase> cases = {
        {"four LK", four(inpLK, false), wsLKFlurry},
        {"four HK", four(inpHK, false), wsHKFlurry},
        {"four LK, down held", four(inpLK, true), actCrouchDown},
        {"HP with HK held",
         [] {
             History({inpHP});
             Own().HoldHK = 1;
         },
         wsHeavies},
        {"quarter forward LK",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpLK});
         },
         wsForwardLK},
        {"quarter back HK",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpHK});
         },
         wsHighRush},
        {"LP shot", shot(inpLP, 0), wsShotLP},
        {"HP shot", shot(inpHP, 0), wsShotHP},
        {"LP shot, a rising shot lives", shot(inpLP, wskRisingShot), wsStandLP},
        {"HP shot, a sinking shot lives", shot(inpHP, wskSinkingShot), actStand, kStartFrame},
    };
    Check(cases, WeslaGroundReader, psStand);
}

TEST_F(WeslaReaders, GaugeMovesAreNotRestartedWhileTheyRun) {
    const auto kicksTwice = [](int32_t gauge) {
        return [=] {
            History({kBothKicks, 0, 0, kBothKicks, 0});
            Own().PowerGauge = gauge;
        };
    };
    const auto topSuper = [](bool light, bool heavy) {
        return [=] {
            History({inpDown, 0, kDownPress});
            Own().HoldLP = Own().HoldLK = light ? 1 : 0;
            Own().HoldHP = Own().HoldHK = heavy ? 1 : 0;
            Own().PowerGauge = 20000;
        };
    };
    const std::vector<ReaderCase> cases = {
        {"both kicks twice", kicksTwice(8000), wsKicksEx},
        {"both kicks twice at 7999", kicksTwice(7999), wsFarHK},
        {"forward ex",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpHK});
             Own().HoldLK = Own().HoldHK = 1;
             Own().PowerGauge = 8000;
         },
         wsForwardEx},
        {"back ex with both punches",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpHP});
             Own().HoldLP = Own().HoldHP = 1;
             Own().PowerGauge = 8000;
         },
         wsBackEx},
        {"super",
         [] {
             History({inpForwardPress, inpBack, kDownPress, inpForwardPress, inpLP});
             Own().PowerGauge = 10000;
         },
         wsSuper},
        {"top super, light buttons", topSuper(true, false), wsTopSuper},
        {"top super, all four", topSuper(true, true), wsTopSuperHeavy},
    };
    Check(cases, WeslaGroundReader, psStand);
    // A running gauge move keeps its count against the same input (only its gauge group open here: a
    // normal stored first in the same call would no longer be the running move).
    for (int32_t running : {wsKicksEx, wsKicksExFollow}) {
        const auto again = [&kicksTwice] {
            kicksTwice(8000)();
            OnlyGroups({cgEx});
        };
        Check({{"kicks again while running", again, running, kStartFrame}}, WeslaGroundReader, psStand,
              running);
    }
}

TEST_F(WeslaReaders, AirRows) {
    const std::vector<ReaderCase> cases = {
        {"LP", [] { History({inpLP}); }, wsAirLP},
        {"HP", [] { History({inpHP}); }, wsAirHP},
        {"HK from the neutral jump", [] { History({inpHK}); }, wsAirHKNeutral},
        {"HK after LK in the same call", [] { History({inpLK | inpHK}); }, wsAirHK},
        {"down HK within four",
         [] {
             History({inpHK, 0, 0, 0});
             Own().HoldDown = 1;
         },
         wsAirDownHK},
        {"quarter forward HK",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpHK});
         },
         wsForwardHK},
        {"quarter back LK",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpLK});
         },
         wsAirBackLK},
        {"quarter back HK",
         [] {
             History({inpDown, kDownBack, kBackOnly, inpHK});
         },
         wsAirBackHK},
        {"forward ex",
         [] {
             History({inpDown, kDownForward, kForwardOnly, inpHK});
             Own().HoldLK = Own().HoldHK = 1;
             Own().PowerGauge = 8000;
         },
         wsForwardEx},
        {"air guard at any distance",
         [] {
             Own().HoldBack = 1;
             Opp().AttackOff = 0;
             FighterDistance = 60000;
         },
         actGuardPoseAir, kStartFrame},
    };
    Check(cases, WeslaAirReader, psAir, actAirNeutral);
    Check({{"HP again while in it", [] { History({inpHP}); }, wsAirHP, kStartFrame}}, WeslaAirReader, psAir,
          wsAirHP);
}

// Through whole frames, as a player types them: every pad state held for one frame, then released.
TEST_F(WeslaReaders, CommandsTypedOnThePad) {
    constexpr uint32_t kLK = padkLK, kDownLK = padkLK | padkDown, kDown = padkDown, kKicks = padkLK | padkHK;
    const struct {
        const char* What;
        int32_t Gauge;
        std::vector<uint32_t> Pads;
        std::vector<int32_t> Kept;
        int32_t Action;
    } cases[] = {
        {"four LK", 8000, {kLK, 0, 0, kLK, 0, 0, kLK, 0, 0, kLK, 0}, {wsLKFlurry}, wsLKFlurry},
        {"four LK, down held",
         8000,
         {kDownLK, kDown, kDown, kDownLK, kDown, kDown, kDownLK, kDown, kDown, kDownLK, kDown},
         {wsLKFlurry, wsCrouchLK},
         wsCrouchLK},
        {"both kicks twice", 8000, {kKicks, 0, 0, kKicks, 0}, {wsKicksEx}, wsKicksEx},
        // The gauge fills a little each frame; 7900 stays short of 8000 for these five, so the heavy kick
        // the first press gave runs on.
        {"both kicks twice, the gauge short", 7900, {kKicks, 0, 0, kKicks, 0}, {wsKicksEx}, wsFarHK},
        {"LP while LK is held", 8000, {kLK, kLK | padkLP}, {wsThrow}, wsThrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Fresh();
        Own().PowerGauge = c.Gauge;
        wesla_test::KicksStandAgain(0);
        for (int32_t a : c.Kept) Own().ActionHandlers[a] = Stay;
        Play(c.Pads);
        EXPECT_EQ(Own().Action, c.Action);
    }
}

// Blocking, the heavy kick held alone answers the guard stun with the back step, which is her rising rush.
TEST_F(WeslaReaders, HeavyKickAloneInGuardStunRunsTheRisingRush) {
    Fresh();
    Own().Action = actGuardStandMedium;
    Own().ActionFrame = 0;
    Own().GuardStunPoints = 10;
    Play({padkHK});
    EXPECT_EQ(Own().Action, actBackStep);
    EXPECT_EQ(Own().ActionHandlers[actBackStep], Own().ActionHandlers[wsHighRush]);
    // The rising strike's wind-up: untouchable, the counter running on under the back step's number.
    Play({0, 0});
    EXPECT_EQ(Own().Action, actBackStep);
    EXPECT_EQ(Own().HurtOff, 1);
    // The light kick with it is no answer of that kind.
    Fresh();
    Own().Action = actGuardStandMedium;
    Own().ActionFrame = 0;
    Own().GuardStunPoints = 10;
    Play({padkHK | padkLK});
    EXPECT_NE(Own().Action, actBackStep);
}

}  // namespace

}  // namespace wesla_readers_test
