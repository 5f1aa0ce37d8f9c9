#pragma once
// Calling thessa's handlers one frame at a time: her two sides, entering an action at a frame, her
// handler of an action and one call with the frame's defaults restored first.
#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/frame_steps.h"
#include "framework/record.h"

namespace thessa_test {

inline TFighterRecord& Own() { return FighterRecords[0]; }
inline TFighterRecord& Opp() { return FighterRecords[1]; }

inline void Enter(int32_t slot, int32_t action, int32_t frame = 0) {
    TFighterRecord& r = FighterRecords[slot];
    r.Action = action;
    r.PrevAction = action;
    r.ActionFrame = frame;
    r.NextAction = -1;
}

inline TActionHandler HandlerOf(int32_t action) {
    const kit::Routine* r = kit::RoutineAt(ThessaDef(), action);
    return r != nullptr ? r->Run : nullptr;
}

inline void CallOnce(TActionHandler handler) {
    ApplyFighterFrameDefaults();
    handler(0);
}

}  // namespace thessa_test
