#pragma once
// The settings file "SD001,CFG" in the current folder: the images of Settings, PadAssignment and
// SaveReserve, 916 bytes, little-endian, no header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "framework/saved_data.h"

inline constexpr char kSettingsFileName[] = "SD001,CFG";
inline constexpr size_t kSaveDataSize = sizeof(TSaveData);  // 916
inline constexpr int32_t kLaunchCountLimit = 65536;

using TSaveImage = std::array<uint8_t, kSaveDataSize>;

// The file image of the three records, field by field at their file offsets.
TSaveImage EncodeSaveData(const TSaveData& data);
// Overlays the first (at most 916) bytes over data; fields the bytes do not reach keep their values, a
// field they reach in part takes those bytes. Bytes past 916 are ignored.
void DecodeSaveData(std::span<const uint8_t> bytes, TSaveData* data);

// What a new file holds: the default settings (GameSpeed 16), triggers 0..7, all else zero.
TSaveData DefaultSaveData();

// The configuration screen's ranges, which a settings file is held to as well.
inline constexpr uint8_t kSlowestGameSpeed = 54;
inline constexpr uint8_t kFastestGameSpeed = 120;
inline constexpr uint8_t kGameSpeedStep = 3;
inline constexpr uint8_t kMostFrameSkip = 5;
inline constexpr uint8_t kMostRoundsToWin = 5;
// The smallest frame skip the menu allows at a game speed: above 90 frames a second every frame cannot
// be drawn, so at least every other one is skipped.
uint8_t LeastFrameSkip(uint8_t gameSpeed);

// Keeps every setting the configuration screen or the launcher shows within what they allow:
// GameSpeed from 54 up on the menu's step of 3 (the nearest, at most 120; below 54 is form creation's
// affair, which starts it at 60), FrameSkip 1..5 and at least 2 above speed 90, RoundsToWin 1..5,
// Handicap[0..1] 0..100, LaunchCount 0..65536; Translucency, training (Switches[0]), CenterNoZoom and
// Scanlines other than 0 are 1, Use640x480 other than 1 is 0. Trigger entries outside 0..7 stay (the
// input poll ignores them); every other byte stays. Returns what was changed ("" when nothing).
std::string ClampSettings(TGameSettings* settings);

// What reading the settings file found, to be shown and written once the start is known to go on.
struct TConfigFindings {
    bool Welcome = false;    // there was no file: the welcome box, once it is written
    std::string Problem;     // told once about the file ("" nothing)
    bool WriteBack = false;  // the file is written with the settings in use
};

// Reads the file into Settings, PadAssignment and SaveReserve over the defaults, then clamps; shows and
// writes nothing. Without a file: the defaults, to be welcomed and written. A file that cannot be read
// (not a regular file, a read error, no read permission): the defaults, to be told once with the word
// that this run does not save them; the file is left alone for the whole run. A file of
// another size than 916 bytes (its start taken over the defaults) or with settings out of range (the
// clamped values): to be told in one message and written back.
TConfigFindings ReadConfig();
// Acts on what ReadConfig found: the one message, the file written, then the welcome box when the new
// file was written (a failed write is told instead).
void SettleConfig(const TConfigFindings& found);
// Writes the three records atomically (through a symbolic link, keeping the file's permission bits; a
// file its owner made read-only is not replaced). On failure the old file stays and the player is told
// the file and the reason, once a run however many saves fail. A file the run could not read is never
// written (nothing more is told). True when written.
bool SaveConfig();

// One more GAME START: LaunchCount grows while below 65536.
void CountLaunch(TGameSettings* settings);
