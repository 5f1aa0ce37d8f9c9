#pragma once
// Replay files of the memory archive: "VEK2#n.FLG" (n = 0..89) in the executable folder's root, each the
// 72,024-byte image of a TReplayRecord, little-endian, field by field: the 24-byte header, then 36,000
// input words (bit 15 is player 2's heavy kick, not a sign). Every file is untrusted: a short one fills
// what it holds over zeros, a longer one is read as its first 72,024 bytes, and FrameCount is clamped to
// the words the file really holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/saved_data.h"

inline constexpr int32_t kReplaySlotCount = 90;
inline constexpr size_t kReplayHeaderSize = 24;
inline constexpr size_t kReplayFileSize = 72024;
// Words 0..35998: the recorder never writes the last one.
inline constexpr int32_t kMaxReplayWords = 35999;

// "VEK2#" n ".FLG", n in decimal without leading zeros.
inline constexpr char kReplayFileLead[] = "VEK2#";
inline constexpr char kReplayFileTail[] = ".FLG";
std::string ReplayFileName(int32_t slot);

// When the file exists: entry := its first 24 bytes over zeros, with Present := 1 unless the file's own
// byte 14 says otherwise, FrameCount clamped. Otherwise Present := 0 and the rest is left alone.
void ReadReplayHeader(std::string_view fileName, TReplayHeader& entry);

// When the file exists: record := its first 72,024 bytes over zeros, FrameCount clamped, Present := 1,
// and the recording's training and guard switches become TrainingMode and GuardDisabled; true. Without
// a file nothing changes; false.
bool LoadReplay(std::string_view fileName, TReplayRecord& record);

// Writes the record's 72,024 bytes atomically: a failed save leaves the old file as it was (and tells
// the player). True when written.
bool SaveReplay(const TReplayRecord& record, std::string_view fileName);

// Deletes a slot's file; false when there was none or it stays.
bool DeleteReplay(std::string_view fileName);
