#pragma once
// A move-list row played as a player plays it: each way of its input entered through her pad in the
// fight's own round loop (the reach kit's tries), from a standing start at a distance the row allows,
// with the gauge the row names (none when it names none), the opponent idle, attacking or attacked by as
// the needs say; and what her readers start at the press, compared with the row's action. The move is
// then played on until it is over, and what it took from the gauge is held against the row's cost: a row
// without one must take nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/move_doc.h"
#include "tools/reach/reach_fight.h"

namespace movelist {

// Each keypad position of a motion is held this many frames.
inline constexpr int32_t kStepFrames = 2;
// A row with no distance item is played this far apart (px): past every split of every fighter.
inline constexpr int32_t kMiddleDistance = 80;
// How far what a move took may be from its written cost (gauge points): its own frames' small gains.
inline constexpr int32_t kCostTolerance = 200;

struct TPlayed {
    std::string Way;  // the way played, as written
    bool Ok = false;
    bool StartedRight = false;  // the row's action started as the row says (what it took aside)
    int32_t Started = 0;        // what her readers started at the press (0: nothing)
    int32_t Stayed = 0;         // ... her action then, when they started nothing
    int32_t Px = 0;             // the distance her readers saw at the press
    int32_t Taken = -1;   // gauge points the move took, from the press until it was over (-1: not measured)
    std::string Problem;  // why not ok
};

// The first move started from the press on while the button is down: by her readers, or by the move
// they left her in (a dash that turns into its attack when a button comes during it); 0 for none.
int32_t MoveStartedAtPress(const reach::TOutcome& o);

// The try that plays one way of the row (in the air at the first moment its needs name); false with why
// it cannot be played. Its BeforeReaders and Pad are free for the caller's own looks only where the row
// needs no life mark.
bool RowTry(int32_t fighter, const TMoveRow& row, const TWay& way, reach::TTry* t, std::string* problem);

// Frames after leaving the floor to the top of a jump (7, 8 or 9; held: the full jump, else a hop), on
// the loaded pair; -1 when she never leaves the floor.
int32_t JumpTop(char jump, bool held);

// Every way of the row, on the loaded pair (the fighter in side 0).
std::vector<TPlayed> PlayRow(int32_t fighter, const TMoveRow& row);

}  // namespace movelist
