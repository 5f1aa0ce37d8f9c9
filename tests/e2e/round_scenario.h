#pragma once
// A fighter against another through the engine's own round loop, from the build's generated data: the
// roster registered, both loaded, a later round started with both standing at given places, and player 1's
// pad scripted by round frame while a watch sees the end of every frame of the loop (round, hit-stop or
// super freeze).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/fighter_loading.h"
#include "engine/joykeyex2.h"
#include "engine/round_loop.h"
#include "engine/round_steps.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/battle_fixture.h"

namespace round_scenario {

inline TFighterRecord& P1() { return FighterRecords[0]; }
inline TFighterRecord& P2() { return FighterRecords[1]; }

// The default assignment: pad buttons 1, 2, 3, 4 are LP, HP, LK, HK.
inline constexpr uint16_t kLP = padButton1;
inline constexpr uint16_t kHP = padButton1 << 1;
inline constexpr uint16_t kLK = padButton1 << 2;
inline constexpr uint16_t kHK = padButton1 << 3;

struct TPadStep {
    int32_t Frame;  // round frame from which the bits hold, until the next step
    uint16_t Bits;
};

// Steps of the round loop (engine/round_steps.h) a test looks in after: the objects' clashes, the last step
// before the objects' hits are tested, and those hits.
inline constexpr int32_t kStepObjectClashes = 34;
inline constexpr int32_t kStepObjectHits = 35;

// Player 1's live objects of the kind: how many, and the first one's slot (-1 when none).
inline int32_t CountLive(int32_t kind) {
    int32_t n = 0;
    for (const TFighterObject& o : P1().Objects) n += o.Live != 0 && o.Kind == kind;
    return n;
}
inline int32_t FindObject(int32_t kind) {
    for (int32_t i = 0; i < kObjectSlots; ++i) {
        const TFighterObject& o = P1().Objects[i];
        if (o.Live != 0 && o.Kind == kind) return i;
    }
    return -1;
}

}  // namespace round_scenario

template <int32_t First, int32_t Second>
class RoundScenarioOf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
        RegisterRoster();
        // As a match's start does: every slot's gauges, limits and handlers from their defaults, not from
        // whatever an earlier scenario left.
        ResetFighterSlots();
        ASSERT_TRUE(LoadFighter(0, First));
        ASSERT_TRUE(LoadFighter(1, Second));
        InitMathTables();
    }

    // A later round (no intro lock), both standing at the given places with the given gauge.
    static void Start(int32_t x1, int32_t x2, int32_t gauge) {
        TBattleStart start;
        start.FirstRound = false;
        start.X[0] = x1;
        start.X[1] = x2;
        StartTestMatch(start);
        for (TFighterRecord* r : {&FighterRecords[0], &FighterRecords[1]}) {
            r->Action = actStand;
            r->ActionFrame = 0;
            r->PowerGauge = gauge;
        }
    }

    // The training's guard switch off, as a player practising a combo sets it: whoever stands free takes
    // what reaches her instead of guarding it. Training also refills both whenever both stand.
    static void SwitchGuardOff() {
        TrainingMode = 1;
        GuardDisabled = 1;
    }

    void TearDown() override {
        TrainingMode = 0;
        GuardDisabled = 0;
    }

    // Runs the round loop for the given number of round frames with player 1's pad scripted; Watch runs at
    // the end of every frame of the loop with the round frame's index.
    static void Play(int32_t frames, const std::vector<round_scenario::TPadStep>& pad,
                     const std::function<void(TFrameTag tag, int32_t frame)>& watch) {
        FrameLog log;
        log.Limit = frames * 4 + 400;
        int32_t round = 0;
        size_t next = 0;
        auto applyPad = [&]() {
            while (next < pad.size() && pad[next].Frame <= round) SetPad(0, pad[next++].Bits);
        };
        applyPad();
        log.OnFrame = [&](TFrameTag tag, int32_t) {
            if (watch) watch(tag, round);
            if (tag != TFrameTag::Round) return;
            ++round;
            if (round >= frames) {
                RequestMatchQuit();
                return;
            }
            applyPad();
        };
        RunBattle();
        ReleasePads();
        EXPECT_FALSE(log.LimitHit);
        EXPECT_EQ(round, frames);
    }

    // The same frames played by the round loop's own steps one at a time with nothing drawn: Look runs
    // after each step with its number (engine/round_steps.h) and the round frame's index, so a test sees
    // what a step found (the pictures shown as the hits are tested, before a hit changes them).
    static void PlaySteps(int32_t frames, const std::vector<round_scenario::TPadStep>& pad,
                          const std::function<void(int32_t step, int32_t frame)>& look) {
        NoWaitMode = 1;
        size_t next = 0;
        for (int32_t frame = 0; frame < frames; ++frame) {
            while (next < pad.size() && pad[next].Frame <= frame) SetPad(0, pad[next++].Bits);
            for (int32_t step = 1; step <= kRoundStepCount; ++step) {
                RoundSteps[step - 1]();
                if (look) look(step, frame);
            }
        }
        ReleasePads();
        NoWaitMode = 0;
    }

    // The same with a watch of the round frames only.
    static void Play(int32_t frames, const std::vector<round_scenario::TPadStep>& pad,
                     const std::function<void(int32_t frame)>& watch) {
        Play(frames, pad, [&](TFrameTag tag, int32_t frame) {
            if (tag == TFrameTag::Round && watch) watch(frame);
        });
    }

    match_test::DataFolder folder_;
};
