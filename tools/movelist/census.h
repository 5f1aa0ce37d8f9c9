#pragma once
// The census of a fighter's moves: every action her ground, crouch and air readers (the controller slots
// of her record) can start from a player's input, found from the readers themselves.
//
// Her readers are called in states the round loop really brings about (standing, crouched, a dozen
// moments of each jump, in a guard reaction, while the opponent's attack is out, with her life at a mark
// her readers look for), at each gauge level a reader tests and at a distance on each side of every split,
// with her pad state in place of the live one. The pad states are those that player inputs leave through
// the game's own input poll: for every command a reader asks (watched through the input matching's
// look-out), the frames that make it match, and those with any direction and any buttons held or pressed
// at their end; two commands of which the second is asked only when the first matched are also played
// together. A command first asked on the way is added, until no reader asks a new one. An input counts
// where its earlier frames, read in the same state, would not already have started another move, or
// where, played for real from that state, it still starts its own (a dash that turns into its attack).
// The states also include the air after each move found, high jumps, and what a match's start gives her
// (fighter_marks.h). The walks, the crouch and the guard poses (the movement every fighter shares) are
// left out.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace movelist {

struct TCensusFind {
    int32_t Action = 0;
    std::string Name;   // as fighter_dump prints it
    std::string Input;  // the frames of one input that starts it, e.g. "2 1 4 4+LP"
    std::string Where;  // the state it started from
};

struct TCensus {
    std::vector<TCensusFind> Found;  // by action number
    // Standing and crouching: the distances (px, as her readers measure them) from which a button (with
    // or without a direction) starts something else than nearer.
    std::vector<std::pair<std::string, std::vector<int32_t>>> Splits;
    int32_t Commands = 0;  // commands the readers asked
    int32_t Inputs = 0;    // pad states played
    int64_t Calls = 0;     // reader calls
};

// On the loaded pair (the fighter in side 0, thessa in side 1), after reach::OpenArena and LoadPair.
TCensus TakeCensus(int32_t fighter);

// The walks, the crouch and the guard poses: the movement the README explains for every fighter.
bool IsSharedMovement(int32_t action);

// An action's name as fighter_dump prints it ("jab (data)", "ThessaDash"); "" when she has none.
std::string ActionName(int32_t fighter, int32_t action);

}  // namespace movelist
