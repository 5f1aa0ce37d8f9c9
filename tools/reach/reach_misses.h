#pragma once
// Why a move's judged blow (its low or its overhead) did not land in a try, told from what the try saw
// frame by frame: her first contact, the frames her judged blow was on, where its boxes were then and how
// far the opponent had been pushed.
#include <cstdint>

#include "framework/data_records.h"

namespace reach {

enum class TMissCause : uint8_t {
    None,          // the judged blow landed (or the try judged no blow)
    Missed,        // nothing the try saw explains it: her blow does not reach
    PushedOut,     // a guarded first blow pushed the opponent out of the judged blow's reach
    AttackEnded,   // a guarded first contact ended the attack, and its judged frames came with it off
    LeapedOver,    // she was past the opponent, behind her, whenever the judged blow was on
    StraightDown,  // the judged blow is a dive straight down, which comes down short of her
    GuardUnturned  // she leapt past a guarding opponent, whose guard does not turn round to the blow
};

// Words for a cause: "the pushback of a guarded first blow", ...
const char* MissCauseText(TMissCause cause);
// Whether the cause lies in the move's own motion rather than in how far its pictures reach.
bool ByTheMovesMotion(TMissCause cause);

// One frame of a try as the hit tests saw it. Places are pixels from the attacker's anchor at the start,
// x toward the opponent, y down: her attack boxes, the opponent's hurt boxes, her anchor; how far the
// opponent had been pushed away from where she stood at the start; and whether the opponent was guarding
// and still faced the side the attacker started from.
struct TMissFrame {
    bool Flagged = false;   // her blow carried the judged flag (unguardable standing, or crouching)
    bool AttackOn = false;  // her attack was on
    bool Airborne = false;
    int32_t X = 0;
    int32_t OpponentX = 0;
    TBox Attack[2]{};
    TBox Hurt[2]{};
    int32_t Pushed = 0;
    bool Guarding = false;
    bool Unturned = true;
};

// Fed every frame of a try after the press, in order.
class TMissWatch {
public:
    // `guardedBefore`: her first contact of any blow came in an earlier frame and was guarded.
    void Frame(const TMissFrame& f, bool guardedBefore);
    // Why no judged blow landed; `guardedFirst`: her first contact of any blow was guarded.
    TMissCause Cause(bool guardedFirst) const;

private:
    int32_t judgedFrames_ = 0;  // frames her attack was on with the flag
    bool pushedOut_ = false;    // on such a frame her boxes would have met but for the push
    bool disarmed_ = false;     // after a guarded contact, a frame with the flag but the attack off
    bool grounded_ = false;     // a judged frame on the floor
    bool facing_ = false;       // a judged frame with her not yet past the opponent
    bool unturned_ = false;     // on one past her, her boxes would have met had the guard turned round
    bool moved_ = false;        // her anchor moved along x between judged frames
    int32_t firstX_ = 0;
};

}  // namespace reach
