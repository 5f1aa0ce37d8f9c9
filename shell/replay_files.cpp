// Replay files: the record's fields at fixed little-endian offsets, read with bounds so that a damaged
// file never reaches past its own bytes.
#include "shell/replay_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "shell/game_start.h"

namespace {

constexpr size_t kInputsOffset = 24;

// Calls visit(fileOffset, field) for the header fields of a TReplayHeader or TReplayRecord.
template <class Record, class Visit>
void ForEachHeaderField(Record& r, Visit&& visit) {
    visit(0, r.FrameCount);
    visit(4, r.Position);
    visit(8, r.Mode);
    visit(12, r.TrainingModeSaved);
    visit(13, r.GuardDisabledSaved);
    visit(14, r.Present);
    visit(15, r.Padding15);
    visit(16, r.Player1Character);
    visit(20, r.Player2Character);
}

void Put(uint8_t* bytes, size_t offset, uint32_t value, size_t width) {
    for (size_t b = 0; b < width; ++b) bytes[offset + b] = static_cast<uint8_t>(value >> (8 * b));
}

// The field's bytes that lie below size, over zero.
uint32_t Get(const uint8_t* bytes, size_t size, size_t offset, size_t width) {
    uint32_t value = 0;
    for (size_t b = 0; b < width && offset + b < size; ++b) value |= uint32_t{bytes[offset + b]} << (8 * b);
    return value;
}

template <class Field>
void PutField(uint8_t* bytes, size_t offset, const Field& field) {
    Put(bytes, offset, static_cast<uint32_t>(field), sizeof(Field));
}

template <class Field>
void GetField(const uint8_t* bytes, size_t size, size_t offset, Field& field) {
    field = static_cast<Field>(Get(bytes, size, offset, sizeof(Field)));
}

// The words the file really holds, never more than the recorder writes.
int32_t WordsHeld(size_t fileSize) {
    if (fileSize < kInputsOffset) return 0;
    return static_cast<int32_t>(std::min<size_t>(kMaxReplayWords, (fileSize - kInputsOffset) / 2));
}

int32_t ClampFrameCount(int32_t frameCount, size_t fileSize) {
    return std::clamp(frameCount, 0, WordsHeld(fileSize));
}

// The first capacity bytes of the named file, over zeros in bytes, and the file's whole size. Nullopt
// when there is no such regular file or it cannot be read: a FIFO or a folder under a slot's name is an
// empty slot.
struct TReadResult {
    size_t got;
    size_t fileSize;
};

std::optional<TReadResult> ReadPrefix(std::string_view fileName, uint8_t* bytes, size_t capacity) {
    std::vector<uint8_t> read;
    uint64_t fileSize = 0;
    if (!plat::ReadFilePrefix(plat::Root::Executable, fileName, capacity, &read, &fileSize, nullptr))
        return std::nullopt;
    std::copy(read.begin(), read.end(), bytes);
    return TReadResult{read.size(), static_cast<size_t>(std::min<uint64_t>(fileSize, SIZE_MAX))};
}

}  // namespace

std::string ReplayFileName(int32_t slot) { return kReplayFileLead + std::to_string(slot) + kReplayFileTail; }

void ReadReplayHeader(std::string_view fileName, TReplayHeader& entry) {
    uint8_t bytes[kReplayHeaderSize];
    const std::optional<TReadResult> read = ReadPrefix(fileName, bytes, sizeof(bytes));
    if (!read) {
        entry.Present = 0;
        return;
    }
    entry = TReplayHeader{};
    entry.Present = 1;
    ForEachHeaderField(entry, [&](size_t offset, auto& field) {
        if (offset < read->got) GetField(bytes, read->got, offset, field);
    });
    entry.FrameCount = ClampFrameCount(entry.FrameCount, read->fileSize);
}

bool LoadReplay(std::string_view fileName, TReplayRecord& record) {
    std::vector<uint8_t> bytes(kReplayFileSize);
    const std::optional<TReadResult> read = ReadPrefix(fileName, bytes.data(), bytes.size());
    if (!read) return false;
    const size_t got = read->got;
    record = TReplayRecord{};
    ForEachHeaderField(record,
                       [&](size_t offset, auto& field) { GetField(bytes.data(), got, offset, field); });
    for (int32_t k = 0; k < kReplayInputWords; ++k) {
        const auto word = static_cast<uint16_t>(Get(bytes.data(), got, kInputsOffset + 2 * size_t(k), 2));
        record.Inputs[k] = static_cast<int16_t>(word);
    }
    record.FrameCount = ClampFrameCount(record.FrameCount, read->fileSize);
    record.Present = 1;
    TrainingMode = record.TrainingModeSaved;
    GuardDisabled = record.GuardDisabledSaved;
    return true;
}

bool SaveReplay(const TReplayRecord& record, std::string_view fileName) {
    std::vector<uint8_t> bytes(kReplayFileSize);
    ForEachHeaderField(record,
                       [&](size_t offset, const auto& field) { PutField(bytes.data(), offset, field); });
    for (int32_t k = 0; k < kReplayInputWords; ++k)
        Put(bytes.data(), kInputsOffset + 2 * size_t(k), static_cast<uint16_t>(record.Inputs[k]), 2);
    std::string error;
    if (!plat::WriteFileAtomic(plat::Root::Executable, fileName, bytes, &error)) {
        plat::TellProblem(kApplicationTitle, "the replay was not saved: " + error);
        return false;
    }
    return true;
}

bool DeleteReplay(std::string_view fileName) {
    std::string error;
    if (!plat::RemoveFile(plat::Root::Executable, fileName, &error)) {
        if (plat::FileExists(plat::Root::Executable, fileName))
            std::fprintf(stderr, "torve: the replay was not deleted: %s\n", error.c_str());
        return false;
    }
    return true;
}
