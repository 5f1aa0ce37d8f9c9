// Replay files: the byte layout, names found without regard to case, damaged files read within their
// own bytes, failed saves keeping the old file, and deletion.
#include "shell/replay_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "tests/framework/temp_data_folder.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

// Builds an unsigned value from width bytes, low byte first; for example, the bytes FE FF FF FF
// give 0xFFFFFFFE, which is how player 2's character of -2 reads back at offset 20.
uint32_t ReadLe(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    uint32_t value = 0;
    for (size_t b = 0; b < width; ++b) value |= uint32_t{bytes[offset + b]} << (8 * b);
    return value;
}

// Writes the low byte first and keeps only width bytes of value; for example, 0x8001 at width 2
// becomes 01 80.
void PutLe(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, size_t width) {
    for (size_t b = 0; b < width; ++b) bytes[offset + b] = static_cast<uint8_t>(value >> (8 * b));
}

// A file image: header fields as given, word k = k * 3 + 1 (so a misplaced word shows).
std::vector<uint8_t> FileImage(size_t size, int32_t frameCount, uint8_t present) {
    // Each header field is written only when the image is long enough to hold it, so the 0-byte
    // and 10-byte cases keep a zeroed or partial header.
    std::vector<uint8_t> bytes(size, 0);
    if (size >= 4) PutLe(bytes, 0, static_cast<uint32_t>(frameCount), 4);
    if (size >= 15) bytes[14] = present;
    // Offset 16 is player 1's character, as the saved-record test lays it out; the damaged-file
    // cases expect this 3 back.
    if (size >= 24) PutLe(bytes, 16, 3, 4);
    // A word is written only when both of its bytes fit; a 100-byte image holds words 0 to 37
    // (word 37 ends at byte 99), which gives the "38 words held" case.
    for (size_t k = 0; 24 + 2 * k + 1 < size; ++k)
        PutLe(bytes, 24 + 2 * k, static_cast<uint32_t>(k * 3 + 1), 2);
    return bytes;
}

// Records live outside the stack, as the game's own do.
TReplayRecord& Scratch(int32_t which = 0) {
    // The array is static, so it keeps its contents from one test to the next; each test clears or
    // assigns a record before use, and index 1 keeps the loaded copy apart from the saved one.
    static TReplayRecord records[2];
    return records[which];
}

class ReplayFiles : public ::testing::Test {
protected:
    // Every helper turns a slot into a file name through ReplayFileName, so the tests use the same
    // spelling as the code under test; There checks that exact spelling only.
    void Put(int32_t slot, const std::vector<uint8_t>& bytes) const {
        folder_.Write(ReplayFileName(slot), bytes);
    }
    std::vector<uint8_t> File(int32_t slot) const { return folder_.Read(ReplayFileName(slot)); }
    bool There(int32_t slot) const { return fs::exists(folder_.Path() / ReplayFileName(slot)); }

    TempDataFolder folder_;
};

TEST_F(ReplayFiles, NamesCountSlotsInDecimalWithoutLeadingZeros) {
    const struct {
        int32_t slot;
        const char* name;
    } cases[] = {{0, "VEK2#0.FLG"}, {7, "VEK2#7.FLG"}, {10, "VEK2#10.FLG"}, {89, "VEK2#89.FLG"}};
    for (const auto& c : cases) EXPECT_EQ(ReplayFileName(c.slot), c.name);
}

TEST_F(ReplayFiles, ASavedRecordIsTheFieldsAtTheirOffsetsAndReadsBackWhole) {
    TReplayRecord& record = Scratch();
    // Zeroing the whole struct first also zeroes its padding, which the byte-wise memcmp after the
    // load depends on.
    std::memset(&record, 0, sizeof(record));
    record.FrameCount = 600;
    record.Position = 600;
    record.Mode = rmRecord;
    record.TrainingModeSaved = 1;
    record.GuardDisabledSaved = 1;
    record.Present = 1;
    record.Player1Character = 3;
    record.Player2Character = -2;
    for (int32_t k = 0; k < kReplayInputWords; ++k) record.Inputs[k] = static_cast<int16_t>(k * 7);
    record.Inputs[5] = static_cast<int16_t>(0x8001);  // player 2's heavy kick and player 1's up
    record.Inputs[35999] = 0x1234;                    // never recorded, still written

    ASSERT_TRUE(SaveReplay(record, ReplayFileName(12)));
    const std::vector<uint8_t> file = File(12);
    // 72024 is the 24-byte header plus 36000 input words of two bytes each; the save writes every
    // word, whatever FrameCount says.
    ASSERT_EQ(file.size(), 72024u);
    EXPECT_EQ(ReadLe(file, 0, 4), 600u);
    EXPECT_EQ(ReadLe(file, 4, 4), 600u);
    EXPECT_EQ(ReadLe(file, 8, 4), 1u);
    EXPECT_EQ(file[12], 1);
    EXPECT_EQ(file[13], 1);
    EXPECT_EQ(file[14], 1);
    EXPECT_EQ(file[15], 0);
    EXPECT_EQ(ReadLe(file, 16, 4), 3u);
    EXPECT_EQ(ReadLe(file, 20, 4), 0xFFFFFFFEu);
    EXPECT_EQ(ReadLe(file, 24 + 2 * 1, 2), 7u);
    EXPECT_EQ(ReadLe(file, 24 + 2 * 5, 2), 0x8001u);
    EXPECT_EQ(ReadLe(file, 24 + 2 * 35999, 2), 0x1234u);

    // Both switches are cleared before the load, so the checks after it show the load set them
    // back to 1 from the record.
    TrainingMode = 0;
    GuardDisabled = 0;
    TReplayRecord& loaded = Scratch(1);
    std::memset(&loaded, 0, sizeof(loaded));
    ASSERT_TRUE(LoadReplay(ReplayFileName(12), loaded));
    EXPECT_EQ(std::memcmp(&loaded, &record, sizeof(record)), 0);
    EXPECT_EQ(static_cast<uint16_t>(loaded.Inputs[5]), 0x8001u);
    EXPECT_EQ(TrainingMode, 1) << "the recording's switches are in force again";
    EXPECT_EQ(GuardDisabled, 1);
}

TEST_F(ReplayFiles, NamesAreFoundWithoutRegardToCase) {
    Put(5, {});
    // After the rename only the lowercase spelling exists, so the header read below can find the
    // file only by matching the name without regard to case.
    fs::rename(folder_.Path() / "VEK2#5.FLG", folder_.Path() / "vek2#5.flg");
    TReplayHeader entry{};
    // The file is empty, yet the list still marks the slot present, the same as the "empty"
    // damaged case.
    ReadReplayHeader(ReplayFileName(5), entry);
    EXPECT_EQ(entry.Present, 1);

    // A save over it replaces that file rather than adding a second spelling.
    Scratch() = TReplayRecord{};
    ASSERT_TRUE(SaveReplay(Scratch(), ReplayFileName(5)));
    // The size under the lowercase name shows the full record went into the existing file.
    EXPECT_EQ(fs::file_size(folder_.Path() / "vek2#5.flg"), 72024u);
    EXPECT_FALSE(fs::exists(folder_.Path() / "VEK2#5.FLG"));

    EXPECT_TRUE(DeleteReplay(ReplayFileName(5)));
    EXPECT_FALSE(fs::exists(folder_.Path() / "vek2#5.flg"));
}

// What the list and a load make of damaged files.
TEST_F(ReplayFiles, DamagedFilesAreReadWithinTheirOwnBytes) {
    const struct {
        const char* what;
        size_t size;
        int32_t claimed;
        uint8_t present;
        uint8_t listedPresent;
        int32_t frameCount;  // in the list and after a load
    } cases[] = {
        {"a whole file", 72024, 600, 1, 1, 600},
        {"short: 38 words held", 100, 600, 1, 1, 38},
        {"empty", 0, 0, 0, 1, 0},
        {"shorter than the header", 10, 600, 0, 1, 0},
        {"the present byte cleared", 72024, 600, 0, 0, 600},
        {"a negative count", 72024, -5, 1, 1, 0},
        {"a count past the last word", 72024, 36000, 1, 1, 35999},
        {"a huge count", 72024, 0x7FFFFFFF, 1, 1, 35999},
        {"longer than a record", 80000, 36000, 1, 1, 35999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = FileImage(c.size, c.claimed, c.present);
        Put(3, bytes);

        TReplayHeader entry{};
        // The stale 77 must be overwritten: it becomes 3 when the file holds that field and 0 when
        // it does not.
        entry.Player1Character = 77;  // a stale list entry
        ReadReplayHeader(ReplayFileName(3), entry);
        EXPECT_EQ(entry.Present, c.listedPresent);
        EXPECT_EQ(entry.FrameCount, c.frameCount);
        EXPECT_EQ(entry.Player1Character, c.size >= 20 ? 3 : 0);

        TReplayRecord& record = Scratch();
        // The 0xAB fill shows that words missing from the file come back as zero rather than as
        // leftover buffer bytes.
        std::memset(&record, 0xAB, sizeof(record));
        ASSERT_TRUE(LoadReplay(ReplayFileName(3), record));
        EXPECT_EQ(record.FrameCount, c.frameCount);
        EXPECT_EQ(record.Present, 1);
        // Words the file holds come from it; the rest are zero, not what the buffer held.
        for (int32_t k : {0, 37, 38, 35998, 35999}) {
            // end is the byte just past word k; for example, word 38 in the 100-byte file ends at
            // 24 + 76 + 2 = 102, which is past 100, so the expected value is 0.
            const size_t end = 24 + 2 * static_cast<size_t>(k) + 2;
            const uint16_t expected = end <= c.size ? static_cast<uint16_t>(k * 3 + 1) : 0;
            EXPECT_EQ(static_cast<uint16_t>(record.Inputs[k]), expected) << "word " << k;
        }
    }
}

TEST_F(ReplayFiles, WithoutAFileNothingIsRead) {
    TReplayHeader entry{};
    entry.Present = 1;
    entry.FrameCount = 120;
    entry.Player2Character = 4;
    ReadReplayHeader(ReplayFileName(0), entry);
    EXPECT_EQ(entry.Present, 0);
    // With no file the header read changes only Present and leaves every other field as the caller
    // had it.
    EXPECT_EQ(entry.FrameCount, 120) << "the list clears the rest itself";
    EXPECT_EQ(entry.Player2Character, 4);

    TReplayRecord& record = Scratch();
    std::memset(&record, 0, sizeof(record));
    record.FrameCount = 9;
    TrainingMode = 1;
    GuardDisabled = 1;
    // A failed load leaves the record and both global switches as they were.
    EXPECT_FALSE(LoadReplay(ReplayFileName(0), record));
    EXPECT_EQ(record.FrameCount, 9);
    EXPECT_EQ(record.Present, 0);
    EXPECT_EQ(TrainingMode, 1);
    EXPECT_EQ(GuardDisabled, 1);

    // A folder of that name is no replay.
    fs::create_directories(folder_.Path() / ReplayFileName(1));
    ReadReplayHeader(ReplayFileName(1), entry);
    EXPECT_EQ(entry.Present, 0);
    EXPECT_FALSE(LoadReplay(ReplayFileName(1), record));
    // Deleting refuses a directory and leaves it in place.
    EXPECT_FALSE(DeleteReplay(ReplayFileName(1)));
    EXPECT_TRUE(fs::is_directory(folder_.Path() / ReplayFileName(1)));

    // Nor a FIFO, which a plain open would wait on forever when the archive lists its slots.
    ASSERT_EQ(::mkfifo((folder_.Path() / ReplayFileName(5)).c_str(), 0600), 0);
    entry.Present = 1;
    ReadReplayHeader(ReplayFileName(5), entry);
    EXPECT_EQ(entry.Present, 0);
    EXPECT_FALSE(LoadReplay(ReplayFileName(5), record));
}

TEST_F(ReplayFiles, AFailedSaveKeepsTheSlotAsItWas) {
    const std::vector<uint8_t> old = FileImage(72024, 300, 1);
    Put(4, old);
    TReplayRecord& record = Scratch();
    std::memset(&record, 0, sizeof(record));
    record.FrameCount = 999;

    bool written = true;
    std::string err;
    {
        // The 1000-byte limit is below the 72024 bytes a record needs, so the write fails; Active
        // confirms that the limit actually took hold.
        const TFileSizeLimit diskFull(1000);
        ASSERT_TRUE(diskFull.Active());
        ::testing::internal::CaptureStderr();
        written = SaveReplay(record, ReplayFileName(4));
        err = ::testing::internal::GetCapturedStderr();
    }

    EXPECT_FALSE(written);
    EXPECT_NE(err.find("VEK2#4.FLG"), std::string::npos) << err;
    // A failed save reports itself both on stderr and in one message box, and each names the file.
    ASSERT_EQ(plat::MessageBoxCount(), 1) << "told to the player";
    EXPECT_NE(plat::MessageBoxAt(0).text.find("VEK2#4.FLG"), std::string::npos);
    EXPECT_NE(plat::MessageBoxAt(0).text.find("File too large"), std::string::npos) << "the reason";
    // The slot's old bytes survive the failed save unchanged.
    EXPECT_EQ(File(4), old);
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
        EXPECT_EQ(entry.path().filename(), "VEK2#4.FLG") << "no temporary file is left";
}

TEST_F(ReplayFiles, DeletingRemovesOnlyThatSlot) {
    Put(0, FileImage(72024, 1, 1));
    Put(1, FileImage(72024, 1, 1));
    EXPECT_TRUE(DeleteReplay(ReplayFileName(1)));
    EXPECT_TRUE(There(0));
    EXPECT_FALSE(There(1));
    // Once the file is gone, a second delete reports false.
    EXPECT_FALSE(DeleteReplay(ReplayFileName(1))) << "nothing left to delete";
}

}  // namespace
