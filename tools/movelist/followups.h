#pragma once
// The census of follow-ups: what a move's own code (and her readers, where the move leaves a group
// open) starts from a player's input while the move still holds her. Each move of her list is played in
// the fight's round loop in three scenes: where it surely misses (as far apart as the screen allows, a
// close version at its bound over a crouching opponent, or near as the opponent jumps away), and as near
// as the two stand against an opponent who walks in (her blow hits) or guards crouched (it is guarded);
// an air move in a hop and in a full jump, pressed near the top and just after leaving the floor. Every
// move a follow-up starts is followed in turn, played from where that follow-up starts it, until no new
// move comes. At every frame of a move whose input the game reads (a look-out on the input matching
// tells which buttons and directions it asks), each asked button is pressed with the stick at each of
// the nine positions, two asked buttons together (with the stick let go and where the move holds it),
// each direction alone; and her own button is held through the move. What starts is what differs from
// the move played alone: a new action, or the same one from its first frame. From the frame on which she
// is as free as when standing (back in a common action, or every group open) nothing is a follow-up.
//
// What a find needs comes from the frame the game read it on: where the move misses, none; near, before
// the move has connected (her cancel state still clear), the opponent near; after, the contact the move
// had then (a hit, a guard). A stick position is named as she faces at the press.
//
// Frames are the move's own, the frame her readers started it on being 1 (for a move of her list, the
// frame of its press).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "tools/movelist/move_doc.h"
#include "tools/reach/reach_fight.h"

namespace movelist {

enum TScene : uint8_t { kAsPlayed, kMiss, kHitNear, kGuardedNear, kScenes };

// What a press found had needed when the game read it: nothing (the move missing), the opponent near
// (the move not yet connected), or the move's hit or guard.
enum TContactKind : uint8_t { kNoContact, kHitContact, kGuardContact, kNearContact, kContactKinds };
// An air move's jump: a hop (or none, on the floor) or a full (held) jump, the move pressed near the
// top, or just after she left the floor.
enum TJumpKind : uint8_t { kHopOrFloor, kFullJump, kHopEarly, kFullEarly, kJumpKinds };
inline bool IsFullJump(int32_t jump) { return jump == kFullJump || jump == kFullEarly; }
inline bool IsEarly(int32_t jump) { return jump == kHopEarly || jump == kFullEarly; }
// A stick position ("4") in words ("back"), as she faces.
std::string DirectionWord(char digit);

inline int32_t JumpOf(bool fullJump, bool early) {
    return (fullJump ? kFullJump : kHopOrFloor) + (early ? 2 : 0);
}

// A move is followed to its end, up to this frame; one that does not end by itself by then (a run or a
// stance held on) for its first kHeldOnFrames. The intro names both.
inline constexpr int32_t kMostFollowFrames = 150;
// The first frame of a move a follow-up is pressed on: the frame after her own press (her button let go
// after one frame, where the press is another's).
inline constexpr int32_t kFirstFollowFrame = 2;
inline constexpr int32_t kHeldOnFrames = 60;

// The cancel groups the move list names: specials, gauge specials, supers, largest supers.
inline constexpr int32_t kCancelGroups[] = {cgSpecial, cgEx, cgSuper, cgMaxSuper};
inline constexpr int32_t kCancelClasses = 4;

// A motion move of hers pressed during a move: on which of its frames it comes out at once, by what the
// press needed then.
struct TMotionFrames {
    int32_t Action = 0;
    std::string Input;  // the way it was pressed ("236LP")
    int32_t Class = 0;  // its cancel class
    std::vector<int32_t> Frames[kContactKinds];
};

struct TMoveFacts {
    int32_t Action = 0;
    int32_t Line = 0;                // the row it was played from (0: a move entered from another)
    bool Played[kScenes] = {};       // the scene came about as set (a miss missed, a hit near hit)
    int32_t FreeFrom[kScenes] = {};  // the first frame she is free (0: not before the try's end)
    // Her motion moves out of it on the floor, each on the frames it comes out at once (a move with no
    // play where it missed: what comes out before it connects needs nothing the census can tell).
    std::vector<TMotionFrames> Motions;
    bool MotionMissPlayed = false;
    // A move entered from another: the way in its plays came by ("from" action, and the press: "`LP`",
    // "`HP` held", or a stick position let go, "4 let go"), and how many ways in the census found.
    int32_t WayInFrom = 0;
    std::string WayIn;
    int32_t WaysIn = 0;
};

// A find that is no chain of the move's own but a quirk of how the game reads: letting go of the stick
// the move holds (a tap of back let go is a back dash), or a press read together with the move's own
// button, still fresh (`LK` just after the jab's `LP` is the throw's `LP+LK`).
enum class TFollowQuirk : uint8_t { None, Release, WithOwnPress };

struct TFollowFind {
    int32_t From = 0;
    std::string Input;  // "LP", "2LP", "LP+HP", "6" (the stick alone), or the move's button held ("HP");
                        // a release: the stick let go ("4": back, let go)
    bool Held = false;  // ... kept down from the move's own press
    int32_t Into = 0;   // the action started (From again: the move restarted)
    TFollowQuirk Quirk = TFollowQuirk::None;
    std::string Way;          // a release from another way into the move than its first row: its input
    uint16_t OwnButtons = 0;  // the move's own buttons (what a press with the own press is read with)
    // The move had a play where it missed, by jump: where it had none (a run that always reaches the
    // opponent), what works before it connects needs nothing that the census can tell.
    bool MissPlayed[kJumpKinds] = {};
    // The frames of the press that start it, by the jump and by what the move had done in the play.
    std::vector<int32_t> Frames[kJumpKinds][kContactKinds];
};

// A follow-up as its table row says it: the frames on which it works with the need it has.
struct TFollowRange {
    std::vector<int32_t> Frames;
    TContactNeed Contact = TContactNeed::None;
    bool FullJump = false;
    bool Early = false;
};
// A find's rows: the frames it works on a miss (no need), those that need the opponent near, then those
// that need the move to connect (contact: on a hit and on a guard; hit; guarded), for a hop, then what a
// full jump adds, then what an early press adds.
std::vector<TFollowRange> RangesOf(const TFollowFind& f);

struct TPlayedMoves;  // every play of every move followed, as the census played it

struct TFollowCensus {
    std::vector<TMoveFacts> Moves;
    std::vector<TFollowFind> Finds;
    std::shared_ptr<const TPlayedMoves> Played;
    int64_t Tries = 0;
    int64_t Frames = 0;
};

// Her move's "free from": as its row plays it, or (a move entered from another that the row's own play
// does not reach) where it misses; 0 when she is not free before the census's end.
int32_t FreeFromOf(const TMoveFacts& m);

// The rows the census plays: one per own action, on the floor or in a jump, one stroke, played from
// a plain start (no guard, no opponent's blow, no life mark first).
bool FollowsRow(const TMoveRow& row);

// A special or a super: entered by a motion (not a double tap) and a button on the floor, at any
// distance, from a plain start.
bool IsMotionRow(const TMoveRow& row);
std::vector<const TMoveRow*> MotionRows(const TSection& section);

// A dash or a step: taps of the stick on the floor, no button ("656", "45", "454").
bool IsDashRow(const TMoveRow& row);

// A normal or a command normal: one button, on the floor, with the stick at most at one position.
bool IsNormalRow(const TMoveRow& row);

// The cancel class of a motion row, by the table it stands in (Specials, Gauge specials, Supers, Largest
// supers); -1 for another.
int32_t CancelClassOf(const TMoveRow& row);

// On the loaded pair (the fighter in side 0, thessa in side 1), each followed row's first way.
TFollowCensus TakeFollowCensus(int32_t fighter, const TSection& section);

// How a follow-up row is pressed besides its input: buttons kept from the move's press (held, or let go
// on the frame), or the input pressed several times.
struct TFollowHow {
    bool Held = false;
    bool LetGo = false;
    int32_t Presses = 1;
};

// Follow-ups tried as the rows list them, on the loaded pair: the move played as the census played it
// with the contact and jump the row needs, and the input pressed at one of its frames. Play returns what
// started (0: nothing), or -1 with why when no such play of the move comes about or the frame is not one
// of the move's before she is free.
// One of her specials or supers as her cancel rows count it.
struct TCancelMotion {
    std::string Input;  // "236LP"
    int32_t Class = 0;  // its cancel class
    int32_t Action = 0;
};

// When a press played by a follow-up player acted.
struct TPressTiming {
    int32_t Unread = 0;  // pressed where nothing of hers reads a press: what it started all the same
    bool Later = false;  // what it started came out after the frame that follows the press
};

class TFollowPlayer {
public:
    TFollowPlayer(int32_t fighter, const TSection& section, const TFollowCensus& census);
    ~TFollowPlayer();
    TFollowPlayer(const TFollowPlayer&) = delete;
    TFollowPlayer& operator=(const TFollowPlayer&) = delete;

    // A follow-up's input ("2LP", "LP+HK", "8", the stick as she faces at the press) pressed at the
    // frame, or a motion ("252LK", "656") whose last position (or button) comes at the frame, in the
    // census's play of the move in the jump asked and the scene the need names: a miss (none), near
    // before the move connects (near: the hit's scene, else the guard's), a hit, a guard (contact: both,
    // and it must start `want` in each). Returns what started (with `seen`, what the press needed when
    // the game read it).
    int32_t Play(int32_t from, TContactNeed contact, int32_t jump, const std::string& input,
                 const TFollowHow& how, int32_t frame, int32_t want, std::string* problem,
                 TContactKind* seen = nullptr);

    // The same press in one scene's play only (the stick as she faces): what started, and what the
    // press needed when the game read it (a miss: none; else near, or the contact the move had by then).
    // A press on a frame where nothing of hers reads one starts nothing, as the census has it; timing
    // tells what it starts all the same, and whether what started came out on a later frame than the
    // next (the press kept and acted on later).
    int32_t PlayIn(int32_t from, TScene scene, int32_t jump, const std::string& input, const TFollowHow& how,
                   int32_t frame, std::string* problem, TContactKind* seen = nullptr,
                   TPressTiming* timing = nullptr);

    // One of her specials or supers (by its input, "236LP") entered over the move in a scene's play on
    // the floor as the census enters it for her cancel rows: with a full gauge, what comes out at once
    // (0: nothing; -1: no such play or motion, or past the move's frames), with what the press needed.
    int32_t PlayCancel(int32_t from, TScene scene, const std::string& motion, int32_t frame,
                       TContactKind* seen = nullptr);
    // Her specials and supers as the census enters them.
    std::vector<TCancelMotion> CancelMotions() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

}  // namespace movelist
