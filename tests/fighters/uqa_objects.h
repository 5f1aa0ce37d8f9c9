#pragma once
// uqa's object kinds one handler call at a time, as the object pass makes them: an object put into one of
// side 0's slots, a call with the per-frame values restored first, and the frames a run arms its attack.
#include <cstdint>
#include <vector>

#include "engine/object_frame.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/object_calls.h"

namespace uqa_test {

// A live object of the kind in side 0's slot at frame f, at (30000, 15000), on a freshly reset slot.
inline TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
    InitObjectSlot(0, index);
    return fighter_test::PutObject(index, kind, f, 30000);
}
inline void Call(int32_t index) { fighter_test::CallObject(index); }
// The frames (on entry) on which a run of the kind from frame 0 arms its attack; a contact after each
// call is played by switching the attack off again.
inline std::vector<int32_t> ArmedFrames(int32_t kind, int32_t calls) {
    TFighterObject& o = Put(4, kind);
    std::vector<int32_t> armed;
    for (int32_t i = 0; i < calls && o.Live != 0 && o.NextKind < 0; ++i) {
        const int32_t f = o.Frame;
        Call(4);
        if (o.AttackOff == 0) armed.push_back(f);
        o.AttackOff = 1;
    }
    return armed;
}

}  // namespace uqa_test
