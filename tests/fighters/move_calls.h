#pragma once
// Calling one of a fighter's handlers frame by frame in the sandbox (side 0) and noting what each call
// left: the frames a move switches its attack on, what it pays and where it ends.
//
//   EXPECT_EQ(fighter_test::PaymentsOf(QevDef(), qevSuperLK, 130), (std::vector<Payment>{{9, -10000, 2}}));
//   EXPECT_EQ(fighter_test::EndOf(QevDef(), qevSuperLK), (Ending{24, actStand}));
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <set>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"

namespace fighter_test {

// Enters the action at `from` and calls it once a frame while it keeps the action and has asked for no
// next one, at most `calls` times; `before` runs ahead of each call (to put back what contact would have
// changed, say), `after` sees the record the call left.
template <class Before, class After>
void PlayCalls(const kit::FighterDef& def, int32_t action, int32_t from, int32_t calls, Before before,
               After after) {
    Enter(0, action, from);
    for (int32_t i = 0; i < calls; ++i) {
        TFighterRecord& r = Own();
        const int32_t frame = r.ActionFrame;
        before(frame);
        CallCurrent(def);
        after(frame);
        if (r.NextAction >= 0 || r.Action != action) return;
    }
}

// The frames after whose call side 0's record passed `pick`.
template <class Pick>
std::set<int32_t> FramesWhere(const kit::FighterDef& def, int32_t action, int32_t calls, Pick pick) {
    std::set<int32_t> frames;
    PlayCalls(
        def, action, 0, calls, [](int32_t) {},
        [&](int32_t f) {
            if (pick(Own())) frames.insert(f);
        });
    return frames;
}
// The frames first..last, both included.
inline std::set<int32_t> Span(int32_t first, int32_t last) {
    std::set<int32_t> s;
    for (int32_t f = first; f <= last; ++f) s.insert(f);
    return s;
}

// The frames on which a call left the attack on although it was off before the call: the frames the
// action switches it on again.
inline std::vector<int32_t> ArmingFrames(const kit::FighterDef& def, int32_t action, int32_t calls) {
    std::vector<int32_t> frames;
    PlayCalls(
        def, action, 0, calls, [](int32_t) { Own().AttackOff = 1; },
        [&](int32_t f) {
            if (Own().AttackOff == 0) frames.push_back(f);
        });
    return frames;
}

// The frame of each call that changed the gauge, with the change and the flash level left.
struct Payment {
    int32_t Frame = 0;
    int32_t Change = 0;
    int32_t Flash = 0;
    bool operator==(const Payment&) const = default;
};
inline std::vector<Payment> PaymentsOf(const kit::FighterDef& def, int32_t action, int32_t calls,
                                       int32_t from = 0) {
    std::vector<Payment> paid;
    Own().PowerGauge = 40000;
    int32_t before = 0;
    PlayCalls(
        def, action, from, calls, [&](int32_t) { before = Own().PowerGauge; },
        [&](int32_t f) {
            const TFighterRecord& r = Own();
            if (r.PowerGauge != before) paid.push_back({f, r.PowerGauge - before, r.SuperFlashLevel});
        });
    return paid;
}
inline std::ostream& operator<<(std::ostream& os, const Payment& p) {
    return os << "{f" << p.Frame << " " << p.Change << " flash " << p.Flash << "}";
}

// The frame after whose call the action asked for its next action (or changed it), and where to.
struct Ending {
    int32_t Frame = -1;
    int32_t To = -1;
    bool operator==(const Ending&) const = default;
};
inline Ending EndOf(const kit::FighterDef& def, int32_t action, int32_t calls = 1200) {
    Ending e;
    PlayCalls(
        def, action, 0, calls, [](int32_t) {},
        [&](int32_t f) {
            const TFighterRecord& r = Own();
            if (r.NextAction >= 0)
                e = {f, r.NextAction};
            else if (r.Action != action)
                e = {f, r.Action};
        });
    return e;
}
inline std::ostream& operator<<(std::ostream& os, const Ending& e) {
    return os << "{f" << e.Frame << " -> " << e.To << "}";
}

// One action's object requests, frame by frame (SpawnRequestsOf).
struct SpawnCase {
    int32_t Action = 0;
    std::vector<SpawnCall> Requests;
};
inline void ExpectSpawnRequests(const kit::FighterDef& def, std::initializer_list<SpawnCase> cases,
                                int32_t calls) {
    for (const SpawnCase& c : cases) EXPECT_EQ(SpawnRequestsOf(def, c.Action, calls), c.Requests) << c.Action;
}

}  // namespace fighter_test
