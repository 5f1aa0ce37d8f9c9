#pragma once
// Jump-ins at a standing opponent, played as a player plays them through the engine's own round loop: up
// and forward held until she leaves the floor (the hop) or until she lands (the held jump), a button
// pressed on the way down. And the same jump's arc as the reach table measures it, with its reasons why
// nothing meets from some distances.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/constants.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_jumparc.h"

namespace jump_in_scenario {

// What a jump-in came to: the round frame the opponent was struck and what the jumper was doing then, the
// frame she landed again and on which side of the opponent.
struct TJumpInSeen {
    int32_t StruckAt = -1;
    int32_t StruckBy = 0;
    bool StruckInTheAir = false;
    int32_t LandedAt = -1;
    bool LandedBehind = false;
};

}  // namespace jump_in_scenario

template <int32_t Jumper, int32_t Opponent>
class JumpInScenarioOf : public RoundScenarioOf<Jumper, Opponent> {
protected:
    using Base = RoundScenarioOf<Jumper, Opponent>;
    static constexpr int32_t kJumpFrame = 10;  // round frame she presses up and forward
    static constexpr int32_t kLeft = 20000;    // her place, 1/100 px
    static constexpr int32_t kFrames = 200;    // round frames played: the longest held jump has landed

    // Her forward jump from `distance` px, `button` (none: 0) pressed for two frames `pressAfter` frames
    // after she leaves the floor, the opponent's guard switched off.
    static jump_in_scenario::TJumpInSeen PlayJumpIn(int32_t distance, uint16_t button, int32_t pressAfter,
                                                    reach::TJump jump = reach::TJump::Hop) {
        using round_scenario::P1;
        using round_scenario::P2;
        Base::Start(kLeft, kLeft + distance * 100, 0);
        Base::SwitchGuardOff();
        const int32_t life = P2().Life + P2().Stamina;
        jump_in_scenario::TJumpInSeen seen;
        int32_t leftFloorAt = -1;
        Base::Play(kFrames, {}, [&](int32_t frame) {
            const bool airborne = P1().Posture >= psAir;
            if (leftFloorAt < 0 && airborne) leftFloorAt = frame;
            if (leftFloorAt >= 0 && !airborne && seen.LandedAt < 0) {
                seen.LandedAt = frame;
                seen.LandedBehind = P1().X > P2().X;
            }
            if (seen.StruckAt < 0 && P2().Life + P2().Stamina < life) {
                seen.StruckAt = frame;
                seen.StruckBy = P1().Action;
                seen.StruckInTheAir = airborne;
            }
            // The pad of the next frame: up and forward until she is off the floor (held on until she lands,
            // for the held jump), then the button for two frames at the moment.
            const bool holding = leftFloorAt < 0 || (jump == reach::TJump::Held && seen.LandedAt < 0);
            uint16_t pad = holding && frame + 1 >= kJumpFrame ? padUp | padRight : 0;
            const int32_t inAir = leftFloorAt < 0 ? -1 : frame - leftFloorAt;
            if (button != 0 && inAir >= pressAfter && inAir < pressAfter + 2) pad |= button;
            SetPad(0, pad);
        });
        return seen;
    }
};

// The pair loaded as the reach table loads it.
template <int32_t Jumper, int32_t Opponent>
class JumpArcOf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(reach::OpenArena(&error)) << error;
        ASSERT_TRUE(reach::LoadPair(Jumper, Opponent, &error)) << error;
    }

    // Her forward jump's arc beside the opponent standing, as the reach table measures it.
    static reach::TJumpArc MeasuredArc(reach::TJump kind = reach::TJump::Hop) {
        reach::TTry jump;
        jump.Distance = reach::FarthestApart();
        jump.Entry.Jump = kind;
        jump.Trace = true;
        const reach::TShown opponent = reach::OpponentAtRest(reach::TStance::Standing, jump.Distance);
        return reach::ArcOf(reach::Try(jump), opponent.Boxes);
    }

    match_test::DataFolder folder_;
};
