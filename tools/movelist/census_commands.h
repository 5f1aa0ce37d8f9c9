#pragma once
// The census's inputs: for each command a reader asks (codes that must appear in order in a history),
// the pad frames a player holds to make it match, and those frames with other directions and buttons
// held or pressed at their end, as a player may hold them while the command comes out.
#include <cstdint>
#include <vector>

#include "framework/input_history.h"

namespace movelist {

struct TCommand {
    TInputHistoryKind History = TInputHistoryKind::Input;
    int32_t Frames = 0;
    int32_t BreakMask = -1;
    std::vector<int32_t> Codes;  // oldest first

    bool operator==(const TCommand& o) const {
        return History == o.History && Frames == o.Frames && BreakMask == o.BreakMask && Codes == o.Codes;
    }
};

// A pad word a frame (pad bits, as facing right), oldest first.
using TPads = std::vector<uint16_t>;

// The frames that make the codes appear in order, a frame a code (the fighter faces right, so the screen
// directions of the short history are hers); a frame that lets go of an input is put between two codes
// where the later one needs its press. False when no pad gives one of the codes (down with up held alone,
// a neutral entry with a button).
bool PadsFor(const std::vector<int32_t>& codes, TPads* pads);

// Two commands that a reader asks together, as one list of codes each way they can both come out: their
// ends in the same frames where no code forbids what the other holds, or one after the other.
std::vector<std::vector<int32_t>> MergedCodes(const std::vector<int32_t>& a, const std::vector<int32_t>& b);

// The frames with each of the eight directions (or none) and each set of the four buttons added at the
// end: pressed in the last frame, or held from a few frames before it, the directions and the buttons
// each either way. Plain: nothing added, or one direction or one button in the last frame.
struct TExtraPads {
    TPads Pads;
    bool Plain = false;
};
std::vector<TExtraPads> WithExtras(const TPads& pads);

}  // namespace movelist
