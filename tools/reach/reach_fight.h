#pragma once
// One blow tried as a fight plays it: two fighters loaded from the game's data, a later round started with
// both standing at a distance facing each other, the attacker's move entered through her pad and her own
// readers (or started as her reader would start it), and the round loop's own steps run frame by frame
// until the hit resolution finds a contact (a hit, a guarded hit or a hold) or the move is over. The
// opponent stands idle, holds down, or holds down and back. The round loop draws nothing while it measures;
// what the pictures showed at the contact is drawn afterwards (reach_pictures.h).
//
// The move list's rows are played the same way: other jumps, motions in the air, a gauge level, a second
// input after the first (or after a guard), a try that plays on through contacts, and a look at the
// fight just before the readers of each frame.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/joykeyex2.h"
#include "framework/data_records.h"
#include "tools/reach/reach_misses.h"

namespace reach {

// Pad bits as the game's default keys give them: pad buttons 1-4 are LP, HP, LK, HK. Directions are
// written as for a fighter facing right (forward is right); a try mirrors them for one facing left.
inline constexpr uint16_t kLP = padButton1;
inline constexpr uint16_t kHP = padButton1 << 1;
inline constexpr uint16_t kLK = padButton1 << 2;
inline constexpr uint16_t kHK = padButton1 << 3;
inline constexpr uint16_t kForward = padRight;
inline constexpr uint16_t kBack = padLeft;

// The round frame at which a move is entered: a crouch has settled by then (a longer motion before it
// puts it later).
inline constexpr int32_t kPressFrame = 12;
// Frames a pressed button stays down.
inline constexpr int32_t kPressLength = 2;

// Directions held for some frames, one step of a motion.
struct TPadStep {
    uint16_t Bits = 0;
    int32_t Frames = 0;
};
// Enough for the longest motion a reader asks for (a double half circle with its button).
inline constexpr int32_t kLeadSteps = 16;

// A forward jump as a player makes it: up and forward held from the press until she leaves the floor and
// released then (the hop: a short hop for those whose jump is cut short when up is let go early), or held
// until she lands (the held jump: the full jump, and for some a slowed fall).
enum class TJump : uint8_t { None, Hop, Held };

// How a move is entered.
struct TEntry {
    // A motion played just before the press, its last step ending as the button goes down and held with
    // it (steps with no frames are skipped). With a jump it is played in the air, before the press there.
    std::array<TPadStep, kLeadSteps> Lead{};
    uint16_t Hold = 0;      // pad directions held (down for a crouching move)
    int32_t HoldLead = -1;  // held from this many frames before the press on (-1: from the first frame)
    uint16_t Button = 0;    // pad buttons (or directions) pressed, with Hold, at the press for two frames
    int32_t Action = 0;     // not 0: this action starts at the press in place of the readers' choice
    // A forward jump first, played as Jump says; Button is then pressed PressAfter frames after she left
    // the floor.
    TJump Jump = TJump::None;
    int32_t PressAfter = 0;
    uint16_t JumpBits = padUp | kForward;  // the jump's directions: up-forward, up, or up-back
    bool LetGo = false;  // the motion's last step ends as the press comes instead of being held with it
    // A second entry: its directions are for the way she faces as it starts (a first move may have turned
    // her round), not for the way she faced at the try's start.
    bool AsSheFaces = false;
};

// When a try's second entry starts: once she can act again after the first (she is back in a common
// action outside the reactions), once she is in a guard reaction, or once she rises or falls in the air.
enum class TWhen : uint8_t { CanAct, GuardReaction, Rising, Falling };

// How the opponent waits: standing, crouching (down held), guarding crouched (down and back held, as a
// player guards a low), walking forward (forward held: a fighter walking forward does not guard), or
// jumping back over and over (up-back held).
enum class TStance : uint8_t { Standing, Crouching, CrouchGuarding, WalkingForward, JumpingBack };

enum class TContact : uint8_t { None, Hit, Guarded, Held };

// Which of her blows a try is about: any (her first contact ends it), or only one she made unguardable
// standing (a low) or crouching (an overhead); then her other blows land as the fight plays them and the
// try goes on (a string's high opening before its sweep), and a contact of one of her objects, which no
// guard rule marks, is not the judged one.
enum class TJudged : uint8_t { AnyBlow, Low, Overhead };

struct TTry {
    int32_t Distance = 0;     // pixels between the two anchors at the start
    bool FacingRight = true;  // the attacker starts on the left
    TStance Opponent = TStance::Standing;
    bool Cornered = false;  // the opponent starts against the stage's wall behind her (off: round the middle)
    TEntry Entry;
    // The opponent's blow, for a counter stance: her buttons (with the directions held) pressed this many
    // frames after the attacker's press; a contact counts only once the attacker has started
    // CounterAction.
    uint16_t OpponentButton = 0;
    uint16_t OpponentHold = 0;
    int32_t OpponentPressAfter = 0;
    int32_t CounterAction = 0;
    bool Computer = false;      // the attacker is played by her computer player instead (Entry unused)
    uint32_t Seed = 0;          // the random generator's seed at the press, for the computer player
    int32_t Frames = 0;         // frames run after the press at most (0: until the move is over)
    bool KeepPictures = false;  // note the pictures shown at the contact (TOutcome::Shown)
    bool Trace = false;         // note the attacker frame by frame after the press (TOutcome::Trace)
    TJudged Judged = TJudged::AnyBlow;
    int32_t Gauge = -1;  // the attacker's power gauge at the start (-1: full, so every super can pay)
    // A second entry (no jump of its own) for a try that plays through, played from the frame after
    // ThenWhen first holds once the first entry's press is over: "A, then B", or a guard first. Started is
    // then what its press starts.
    bool HasThen = false;
    TEntry Then;
    TWhen ThenWhen = TWhen::CanAct;
    // Contacts do not end the try: it ends once the last press's frames are over (what the readers
    // start is all that is asked).
    bool PlayThrough = false;
    int32_t PlayOn = 0;  // ... and, longer than that, this many frames after the last press
    // ... or, with PlayOn as its cap, until her move is over: she is back in a common action with nothing
    // of hers live (what the gauge gave is then the whole move's: TOutcome::GaugeTaken).
    bool PlayToTheEnd = false;
    // Called every frame just before the command readers' step, with the frames after the press.
    std::function<void(int32_t after)> BeforeReaders;
    // Her pad each frame from what the entries give (directions as for her facing right): a follow-up's
    // press and stick laid over the move's own input (nullptr: as the entries give it).
    std::function<uint16_t(int32_t after, uint16_t pad)> Pad;
    // Called once each frame is over; true ends the try there (what was asked is known).
    std::function<bool(int32_t after)> Until;
};

// What a fighter showed: both layers, facing, and the pixel place the hit test used.
struct TShown {
    int32_t Cell = 0, Sheet = 0, BackCell = 0, BackSheet = 0;
    bool FacingRight = true;
    int32_t X = 0, Y = 0;
    TCellBoxes Boxes{};  // as the hit test used them (mirrored when facing left)
};

// One contact: what it was, whether one of her objects made it, when, and (with KeepPictures) what both
// fighters showed then, the attacker first.
struct TSeen {
    TContact Contact = TContact::None;
    bool ByObject = false;
    int32_t Frame = -1;  // frames after the press
    TShown Shown[2];
};

// One frame of the attacker after the press: her attack and push boxes' place relative to where she
// started.
struct TTraceFrame {
    int32_t Frame = 0;  // after the press
    bool AttackOn = false;
    bool Airborne = false;
    int32_t X = 0;  // her anchor from where she started, pixels toward the opponent
    // The same in hundredths of a pixel: which way the push between the bodies shoves her goes by it.
    int32_t Hundredths = 0;
    int32_t Y = 0;              // her anchor's height, pixels, y down
    TBox Attack1{}, Attack2{};  // world pixels, x from her starting anchor toward the opponent, y down
    TBox Push{};                // the same
    int32_t Cell = 0;           // the cell she shows
};
// A try runs this many frames after the press at most (a move, its follow-ups and what it sent out are
// over by then, and so is the longest held jump, a slowed fall's); the trace can note them all.
inline constexpr int32_t kMoveFrames = 150;
inline constexpr int32_t kTraceFrames = kMoveFrames;

struct TOutcome {
    // The contact that ended the try: her first, or with a judged blow the first of that blow.
    TContact Contact = TContact::None;
    bool ByObject = false;  // one of her objects made the contact
    int32_t Frame = -1;     // frames after the press at the contact
    TSeen First;            // her first contact of any blow (the one above unless a blow is judged)
    // A judged blow that did not land: why.
    TMissCause Miss = TMissCause::None;
    int32_t Started = 0;  // her action right after her button went down
    // The action her readers started at the press and in each frame after it while the button is down
    // (0: none started then; a walk or guard pose taken then counts as started).
    int32_t ReaderStarts[kPressLength + 1] = {};
    // Her action at the end of each of those frames where it is another than at the frame's start (a
    // move's own frames may start the next one), else 0.
    int32_t FrameStarts[kPressLength + 1] = {};
    bool OpponentAttacking = false;  // the opponent's attack was on at the press
    bool ThenPressed = false;        // the second entry's press came
    // What her power gauge gave from the last press's readers on: each step's drop added, its rises (the
    // few points a frame gains, a hit's gain) left out, so a payment counts whole whatever else fills it.
    int32_t GaugeTaken = 0;
    int32_t PressDistance = 0;  // the anchors' distance her readers saw at the press, 1/100 pixel
    bool Countered = false;     // her counter stance was struck and started its counter action
    bool Airborne = false;      // she was off the floor at the contact
    bool Landed = false;        // a jump-in: she was back on the floor before any contact
    // Seen while her attack was on, before any contact: the attack's guard rules and whether it grabs.
    bool UnguardableStand = false;
    bool UnguardableCrouch = false;
    bool UnguardableAir = false;
    bool Grabs = false;           // a grab or throw code, or a hold
    bool GrabsUnguarded = false;  // ... that the standing opponent cannot guard
    int32_t CounterAction = 0;    // a counter stance: the action a blow that strikes her would start
    uint8_t CounterFields = 0;    // which blows it answers: 1 strikes, 2 lows, 4 air attacks
    int32_t CounterFirst = -1;    // ... from this frame after the press to this one
    int32_t CounterLast = -1;
    TShown Shown[2];  // with KeepPictures: the attacker and the opponent at the contact
    int32_t TraceCount = 0;
    TTraceFrame Trace[kTraceFrames];
};

// Called for each side once a try has placed the fighters (nullptr, as the reach table leaves it: not
// called): what a match's start gives a fighter that the tries, which start past the round-start pose,
// would otherwise leave out.
extern void (*RoundStartFacts)(int32_t slot);

// The display devices (pictures are drawn for the measures), the roster and the math tables, on the
// platform's data folder. False with a message when the devices cannot be made.
bool OpenArena(std::string* error);
// The attacker into side 0 and the opponent into side 1 from the data folder (a side already holding the
// fighter is kept). False with the file's complaint when one cannot be loaded.
bool LoadPair(int32_t attacker, int32_t opponent, std::string* error);

// Pad bits for one facing: as written (for facing right), or with left and right swapped.
uint16_t Mirrored(uint16_t bits, bool facingRight);

// Plays one try on the loaded pair from a fresh start.
TOutcome Try(const TTry& t);

// The fight as it stood at the start of a frame of a try (`After`: the frames after the press), with the
// try's own state: a try whose pads are the same up to that frame plays on from it, in place of playing
// the round from its start again.
struct TSavedFight;
using TSavedFights = std::vector<std::shared_ptr<const TSavedFight>>;
// Plays the try as Try does, saving the fight at the start of each frame from `fromAfter` to `toAfter`.
TOutcome TrySaving(const TTry& t, int32_t fromAfter, int32_t toAfter, TSavedFights* saved);
// Plays `t` on from a saved frame of another try: `t` is that try with only its pad changed from the saved
// frame on, and its callbacks (the entries, distance and opponent are the saved try's).
TOutcome TryFrom(const TTry& t, const TSavedFight& saved);
// The frames after the press a saved fight starts.
int32_t SavedAfter(const TSavedFight& saved);

// How the opponent shows at the press of a try: standing or crouching at rest, `distance` pixels ahead of
// the attacker who faces right.
TShown OpponentAtRest(TStance stance, int32_t distance);

// The distance at which a computer attacker stops walking in, pixels (her CpuRange, rounded down).
int32_t ComputerRange();

// The farthest apart the two can stand, pixels: the screen holds both in view.
int32_t FarthestApart();

}  // namespace reach
