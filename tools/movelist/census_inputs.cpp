/*
 * Turns a pad sequence into the input state side 0's record holds after it, by driving the game's
 * own input poll, and copies that state in and out of a record. RecordInputState saves both sides'
 * input state, her facing and both computer flags, makes her face right and both sides
 * player-driven, polls one frame per pad word, reads her state, then puts all of it back.
 * InputStateOf and PutInputState both walk kFields, so each index of TInputState's arrays names
 * the same input either way.
 */
#include "tools/movelist/census_inputs.h"

#include <algorithm>

#include "engine/input_poll.h"
#include "engine/logic_frame.h"

namespace movelist {
namespace {

// The pad inputs in the record's order: up, down, back, forward, LP, HP, LK, HK.
struct TPadFields {
    uint8_t TFighterRecord::*Press;
    uint8_t TFighterRecord::*Prev;
    int32_t TFighterRecord::*Hold;
};
// This order fixes what Press[i], Prev[i] and Hold[i] mean; both copy functions use it, so a
// reorder stays consistent between them.
constexpr TPadFields kFields[8] = {
    {&TFighterRecord::PressUp, &TFighterRecord::PrevUp, &TFighterRecord::HoldUp},
    {&TFighterRecord::PressDown, &TFighterRecord::PrevDown, &TFighterRecord::HoldDown},
    {&TFighterRecord::PressBack, &TFighterRecord::PrevBack, &TFighterRecord::HoldBack},
    {&TFighterRecord::PressForward, &TFighterRecord::PrevForward, &TFighterRecord::HoldForward},
    {&TFighterRecord::PressLP, &TFighterRecord::PrevLP, &TFighterRecord::HoldLP},
    {&TFighterRecord::PressHP, &TFighterRecord::PrevHP, &TFighterRecord::HoldHP},
    {&TFighterRecord::PressLK, &TFighterRecord::PrevLK, &TFighterRecord::HoldLK},
    {&TFighterRecord::PressHK, &TFighterRecord::PrevHK, &TFighterRecord::HoldHK},
};

}  // namespace

TInputState InputStateOf(const TFighterRecord& r) {
    TInputState s;
    std::copy(std::begin(r.InputHistory), std::end(r.InputHistory), s.InputHistory);
    std::copy(std::begin(r.ShortHistory), std::end(r.ShortHistory), s.ShortHistory);
    for (int32_t i = 0; i < 8; ++i) {
        s.Press[i] = r.*kFields[i].Press;
        s.Prev[i] = r.*kFields[i].Prev;
        s.Hold[i] = r.*kFields[i].Hold;
    }
    return s;
}

void PutInputState(const TInputState& s, TFighterRecord& r) {
    std::copy(std::begin(s.InputHistory), std::end(s.InputHistory), r.InputHistory);
    std::copy(std::begin(s.ShortHistory), std::end(s.ShortHistory), r.ShortHistory);
    for (int32_t i = 0; i < 8; ++i) {
        r.*kFields[i].Press = s.Press[i];
        r.*kFields[i].Prev = s.Prev[i];
        r.*kFields[i].Hold = s.Hold[i];
    }
}

TInputState RecordInputState(const TPads& pads) {
    TFighterRecord& own = FighterRecords[0];
    TFighterRecord& opp = FighterRecords[1];
    const TInputState ownBefore = InputStateOf(own);
    const TInputState oppBefore = InputStateOf(opp);
    const uint8_t facing = own.FacingRight;
    const uint8_t computer[2] = {own.IsComputer, opp.IsComputer};
    // Facing right makes the pad's right read as forward, as TPads assumes.
    own.FacingRight = 1;
    own.IsComputer = opp.IsComputer = 0;
    ClearInputHistories(0);
    // One poll with both pads empty, then clearing the histories again, means the first pad word
    // is polled after a frame with nothing held and empty histories.
    SetPadKeys(1, 0);
    SetPadKeys(0, 0);
    PollInput();
    ClearInputHistories(0);
    for (uint16_t pad : pads) {
        SetPadKeys(0, pad);
        PollInput();
    }
    const TInputState s = InputStateOf(own);
    // The poll also touches side 1, so both records are restored, not only hers.
    SetPadKeys(0, 0);
    PutInputState(ownBefore, own);
    PutInputState(oppBefore, opp);
    own.FacingRight = facing;
    own.IsComputer = computer[0];
    opp.IsComputer = computer[1];
    return s;
}

}  // namespace movelist
