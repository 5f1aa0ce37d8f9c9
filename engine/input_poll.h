#pragma once
// The once-a-frame input poll: the pads of the human sides, the button assignment, the replay hooks,
// then press flags, hold counters and both input histories of both sides.
#include <cstdint>

// InputFlags entries of player 1; player 2 adds 8. Left and right are screen directions.
inline constexpr int32_t pfUp = 0;
inline constexpr int32_t pfLeft = 1;
inline constexpr int32_t pfDown = 2;
inline constexpr int32_t pfRight = 3;
inline constexpr int32_t pfLP = 4;
inline constexpr int32_t pfLK = 5;
inline constexpr int32_t pfHP = 6;
inline constexpr int32_t pfHK = 7;
inline constexpr int32_t kPlayerFlagStride = 8;

// Logical buttons: the values of the button assignment.
inline constexpr int32_t btnLP = 0;
inline constexpr int32_t btnLK = 1;
inline constexpr int32_t btnHP = 2;
inline constexpr int32_t btnHK = 3;
inline constexpr int32_t btnPP = 4;  // light and heavy punch
inline constexpr int32_t btnKK = 5;  // light and heavy kick
inline constexpr int32_t btnLL = 6;  // light punch and light kick
inline constexpr int32_t btnHH = 7;  // heavy punch and heavy kick
inline constexpr int32_t kLogicalButtons = 8;

// Physical pad button (1..8) behind trigger entry k of the assignment.
inline constexpr int32_t kTriggerPhysicalButton[kLogicalButtons] = {1, 3, 2, 4, 5, 6, 7, 8};

// One frame of input:
//  1. the press flags of each human side := 0;
//  2. JOY is polled when side 0 is human, JOY2 when side 1 is;
//  3. both pads' held buttons become logical buttons through PadAssignment (values outside 0..7 ignored),
//     and the combined buttons add their two parts;
//  4. InputFlags := directions and the four attack buttons of both players;
//  5. replay playback replaces the flags, or recording appends them;
//  6. each human side: press flags, hold counters (up to 65536) and previous states, with back and forward
//     taken from the screen directions by its facing; an input counts as pressed only when it went down
//     since the side's last poll, so a side that was not polled last time (the computer played it, or
//     after CountHeldButtonsAsHeld) takes whatever it holds now as held;
//  7. both sides, human or computer: one new word in InputHistory (facing-relative) and ShortHistory
//     (screen directions), exactly inpNeutral when no direction is held and no button went down.
void PollInput();

// Whether a side's start button was held at its last poll. A side the computer plays is not polled: its
// pad keeps whatever it held when the side went to the computer, and that never counts.
bool StartHeld(int32_t side);

// For the screens that follow a pause that read the pads itself and quit the match: at each side's next
// poll, in whichever loop polls next, what its pad holds counts as held, not as pressed.
void CountHeldButtonsAsHeld();
