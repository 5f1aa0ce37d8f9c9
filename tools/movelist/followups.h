#pragma once
// The census of follow-ups: what a move's own code (and her readers, where the move leaves a group
// open) starts from a player's input while the move still holds her. Each move of her list is played in
// the fight's round loop as its row plays it, in three scenes: at the row's distance (as it plays), and
// as near as the two stand against an opponent who stands (her blow hits) or guards crouched (it is
// guarded). At each frame of the move whose input the game reads (a look-out on the input matching tells
// which buttons and directions it asks), each asked button is pressed with the stick at each of the nine
// positions, two asked buttons together, each direction alone; and her own button is held through the
// move. What starts is what differs from the move played alone: a new action, or the same one from its
// first frame. From the frame on which she is as free as when standing (back in a common action, or
// every group open) nothing is a follow-up.
//
// Frames are the move's own, the frame of the press that started it being 1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "tools/movelist/move_doc.h"
#include "tools/reach/reach_fight.h"

namespace movelist {

enum TScene : uint8_t { kAsPlayed, kHitNear, kGuardedNear, kScenes };

// The cancel groups the move list names: specials, gauge specials, supers, largest supers.
inline constexpr int32_t kCancelGroups[] = {cgSpecial, cgEx, cgSuper, cgMaxSuper};
inline constexpr int32_t kCancelClasses = 4;

struct TMoveFacts {
    int32_t Action = 0;
    int32_t Line = 0;                // the row it was played from
    bool Played[kScenes] = {};       // the scene came about (near: her blow connected as the scene says)
    int32_t FreeFrom[kScenes] = {};  // the first frame she is free (0: not before the try's end)
    // A normal's frames, before she is free, on which each cancel class is open: each stretch starting
    // and ending on a frame where one of her motion moves does come out.
    std::vector<int32_t> Open[kScenes][kCancelClasses];
};

struct TFollowFind {
    int32_t From = 0;
    std::string Input;  // "LP", "2LP", "LP+HP", "6" (the stick alone), or the move's button held ("HP")
    bool Held = false;  // ... kept down from the move's own press
    int32_t Into = 0;   // the action started (From again: the move restarted)
    std::vector<int32_t> Frames[kScenes];  // the frames of the press that start it, per scene
};

struct TFollowCensus {
    std::vector<TMoveFacts> Moves;
    std::vector<TFollowFind> Finds;
    int64_t Tries = 0;
    int64_t Frames = 0;
};

// The rows the census plays: one per own action, on the floor or in a jump, one stroke, played from
// a plain start (no guard, no opponent's blow, no life mark first).
bool FollowsRow(const TMoveRow& row);

// A special or a super: entered by a motion (not a double tap) and a button on the floor, at any
// distance, from a plain start.
bool IsMotionRow(const TMoveRow& row);
std::vector<const TMoveRow*> MotionRows(const TSection& section);

// A normal or a command normal: one button, on the floor, with the stick at most at one position. Only
// these have cancel rows.
bool IsNormalRow(const TMoveRow& row);

// On the loaded pair (the fighter in side 0, thessa in side 1), each followed row's first way.
TFollowCensus TakeFollowCensus(int32_t fighter, const TSection& section);

// How a played scene shows a follow-up: where it started, as the needs column writes it ("" as played,
// "contact", "hit", "guarded").
std::string SceneNeeds(const TFollowFind& f);
// The frames the row lists for it: those of the scene its needs name.
const std::vector<int32_t>& SceneFrames(const TFollowFind& f);

// Follow-ups tried as the rows list them, on the loaded pair: the from-row's move played in a scene,
// and the input pressed at one of its frames. Each returns what started (0: nothing), or -1 with why
// when the scene does not come about or the frame is not one of the move's before she is free.
class TFollowPlayer {
public:
    TFollowPlayer(int32_t fighter, const TSection& section);
    ~TFollowPlayer();
    TFollowPlayer(const TFollowPlayer&) = delete;
    TFollowPlayer& operator=(const TFollowPlayer&) = delete;

    // A follow-up's input ("2LP", "LP+HK", "8") pressed at the frame, or a motion ("252LK", "656") whose
    // last position (or button) comes at the frame; held: the move's own button kept down from its press.
    int32_t Play(const TMoveRow& from, TScene scene, const std::string& input, bool held, int32_t frame,
                 std::string* problem);

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

}  // namespace movelist
