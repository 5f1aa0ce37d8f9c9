#pragma once
// One pad: a system joystick together with 13 keyboard keys that stand in for it. Poll samples both into
// 13 held flags and a state word; joystick and keys add up, neither clears the other. The launcher owns
// two of them, JOY for player 1 and JOY2 for player 2; nothing samples them but an explicit Poll.
#include <cstdint>

inline constexpr int32_t kPadStateHistory = 180;  // entry 0 the newest; entry 179 always stays 0
inline constexpr int32_t kPadButtons = 8;         // buttons 1..8; button 9 is start

// Bits of the state word.
inline constexpr uint16_t padUp = 1;
inline constexpr uint16_t padRight = 2;
inline constexpr uint16_t padDown = 4;
inline constexpr uint16_t padLeft = 8;
inline constexpr uint16_t padButton1 = 16;  // button n (1..8) is padButton1 << (n - 1)
inline constexpr uint16_t padStart = 4096;

class TJOYKEYEX2 {
public:
    uint8_t DirectionBits;  // direction part of the last state word
    uint8_t ButtonBits;     // buttons 1..4 of the last poll as 16, 32, 64, 128
    uint8_t JoystickId;     // 0 the first joystick, 1 the second
    uint16_t StateHistory[kPadStateHistory];
    uint16_t StateWord;
    uint8_t LeftHeld;
    uint8_t RightHeld;
    uint8_t UpHeld;
    uint8_t DownHeld;
    uint8_t ButtonHeld[kPadButtons];
    uint8_t StartHeld;
    uint8_t UpKey;  // virtual-key codes
    uint8_t DownKey;
    uint8_t LeftKey;
    uint8_t RightKey;
    uint8_t ButtonKeys[kPadButtons];
    uint8_t StartKey;
    uint8_t JoystickPresent;  // the joystick answered at Setup
    int32_t HalfRangeX;       // half the joystick's x range
    int32_t HalfRangeY;
    int32_t CenterX;
    int32_t CenterY;
    // Setup could read the joystick's ranges; without them the dead zone means nothing, so Poll then
    // leaves the joystick out and the keys alone drive the pad.
    uint8_t RangesKnown;

    // which 1: the first joystick, which 0 (or anything else): the second. Reads its ranges, notes whether
    // it answers, and clears the state word and its history.
    void Setup(uint8_t which);
    // Samples the joystick (when it answers) and the keys; returns StateWord.
    uint16_t Poll();
};

extern TJOYKEYEX2 JOY;   // player 1
extern TJOYKEYEX2 JOY2;  // player 2

// The key maps the launcher gives both pads: the default one at start-up, the alternative one on request.
void SetDefaultPadKeys();
void SetAlternativePadKeys();
