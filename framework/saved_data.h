#pragma once
// Layouts of the records the game keeps on disk: the settings file image (settings, pad assignment,
// reserved block) and a replay. Field offsets equal file offsets; the file code still reads and writes
// them field by field in little-endian order.
#include <cstddef>
#include <cstdint>

struct TGameSettings {
    uint8_t FrameSkip;  // draw every n-th frame; 0 draws all
    uint8_t GameSpeed;  // frames per second of every loop
    uint8_t Reserved2;
    uint8_t Use640x480;    // 0/1
    uint8_t RoundsToWin;   // 1..5
    uint8_t CenterNoZoom;  // 0/1
    uint8_t Reserved6;
    uint8_t Reserved7;
    uint8_t Translucency;  // 0/1
    uint8_t Reserved9;
    uint8_t Scanlines;      // 0/1
    uint8_t DamageRate;     // percent
    uint8_t Switches[128];  // element 0: training mode
    uint8_t Reserved140[128];
    int32_t Handicap[64];  // elements 0 and 1: life percent of players 1 and 2
    int32_t LaunchCount;
    int32_t Reserved528;
};
static_assert(sizeof(TGameSettings) == 532);
static_assert(offsetof(TGameSettings, DamageRate) == 11);
static_assert(offsetof(TGameSettings, Switches) == 12);
static_assert(offsetof(TGameSettings, Reserved140) == 140);
static_assert(offsetof(TGameSettings, Handicap) == 268);
static_assert(offsetof(TGameSettings, LaunchCount) == 524);
static_assert(offsetof(TGameSettings, Reserved528) == 528);

inline constexpr int32_t kTriggerCount = 8;

struct TPadAssignment {
    uint8_t Spare0[32];
    uint8_t Player1Triggers[kTriggerCount];  // logical button 0..7 per physical button 1, 3, 2, 4, 5..8
    uint8_t Spare40[8];
    uint8_t Player2Triggers[kTriggerCount];
    uint8_t Spare56[8];
};
static_assert(sizeof(TPadAssignment) == 64);
static_assert(offsetof(TPadAssignment, Player1Triggers) == 32);
static_assert(offsetof(TPadAssignment, Player2Triggers) == 48);

struct TSaveReserve {
    uint8_t Bytes[320];
};
static_assert(sizeof(TSaveReserve) == 320);

// The whole settings file.
struct TSaveData {
    TGameSettings Settings;
    TPadAssignment PadAssignment;
    TSaveReserve SaveReserve;
};
static_assert(sizeof(TSaveData) == 916);
static_assert(offsetof(TSaveData, PadAssignment) == 532);
static_assert(offsetof(TSaveData, SaveReserve) == 596);

// The first 24 bytes of a replay.
struct TReplayHeader {
    int32_t FrameCount;  // words recorded
    int32_t Position;    // next word to record or play
    int32_t Mode;        // rm* constants
    uint8_t TrainingModeSaved;
    uint8_t GuardDisabledSaved;
    uint8_t Present;
    uint8_t Padding15;
    int32_t Player1Character;
    int32_t Player2Character;
};
static_assert(sizeof(TReplayHeader) == 24);

inline constexpr int32_t kReplayInputWords = 36000;

// A replay in memory and on disk: the header fields, then one input word per frame (bit i = InputFlags[i]).
struct TReplayRecord {
    int32_t FrameCount;
    int32_t Position;
    int32_t Mode;
    uint8_t TrainingModeSaved;
    uint8_t GuardDisabledSaved;
    uint8_t Present;
    uint8_t Padding15;
    int32_t Player1Character;
    int32_t Player2Character;
    int16_t Inputs[kReplayInputWords];
};
static_assert(sizeof(TReplayRecord) == 72024);
static_assert(offsetof(TReplayRecord, Mode) == offsetof(TReplayHeader, Mode));
static_assert(offsetof(TReplayRecord, Present) == offsetof(TReplayHeader, Present));
static_assert(offsetof(TReplayRecord, Player2Character) == offsetof(TReplayHeader, Player2Character));
static_assert(offsetof(TReplayRecord, Inputs) == 24);

// Settings as a new settings file holds them (GameSpeed 16: start-up raises it to 60).
constexpr TGameSettings DefaultGameSettings() {
    TGameSettings s{};
    s.FrameSkip = 1;
    s.GameSpeed = 16;
    s.Reserved2 = 4;
    s.RoundsToWin = 2;
    s.Reserved7 = 1;
    s.DamageRate = 100;
    s.Handicap[0] = 100;
    s.Handicap[1] = 100;
    return s;
}

// Trigger entries 0..7 for both players; the spare bytes are left alone.
constexpr void SetDefaultTriggers(TPadAssignment& pads) {
    for (int32_t k = 0; k < kTriggerCount; ++k) {
        pads.Player1Triggers[k] = static_cast<uint8_t>(k);
        pads.Player2Triggers[k] = static_cast<uint8_t>(k);
    }
}
