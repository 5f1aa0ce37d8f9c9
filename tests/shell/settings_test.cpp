// The settings file: the new file with its welcome box, the byte layout, short, long and damaged files,
// the clamps on load, failed saves and the launch count.
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "tests/framework/temp_data_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/other_user.h"

namespace {

namespace fs = std::filesystem;

// Copies a save image into the same byte-vector type that File() and the file builders return, so
// one EXPECT_EQ compares image and file, and gtest prints both sides when they differ.
std::vector<uint8_t> ToBytes(const TSaveImage& image) {
    return std::vector<uint8_t>(image.begin(), image.end());
}

// Encodes the three globals in use as one TSaveData, giving the exact bytes a save would write
// now; tests compare it with the file on disk or with an encoded expectation.
TSaveImage CurrentImage() { return EncodeSaveData(TSaveData{Settings, PadAssignment, SaveReserve}); }

// What the form's creation does around its check of the start's files.
void ReadAndSettle() { SettleConfig(ReadConfig()); }

// Writes the value low byte first through its unsigned bit pattern: -2 becomes 0xFFFFFFFE and
// lands as FE FF FF FF. There is no bounds check, so offset + 4 must not pass bytes.size().
void PutInt32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (size_t b = 0; b < 4; ++b) bytes[offset + b] = static_cast<uint8_t>(u >> (8 * b));
}

// A file as an edited or older game might have left it: every byte random, but the clamped fields in
// range so that it loads unchanged.
std::vector<uint8_t> ArbitraryValidFile(uint32_t seed) {
    // A fixed seed makes each file the same on every run, so a seed named in a failure can be
    // rebuilt.
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(kSaveDataSize);
    // Each byte keeps the low 8 bits of one 32-bit draw, so unread fields, reserves and pad bytes
    // hold arbitrary values that must survive a load and save unchanged.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    // Only the fields that loading clamps are pinned. Speed 99 with frame skip 4 is a pair the
    // speed and frame-skip cases below keep as they are.
    bytes[0] = 4;               // FrameSkip
    bytes[1] = 99;              // GameSpeed
    bytes[3] = 1;               // Use640x480
    bytes[4] = 3;               // RoundsToWin
    bytes[5] = 1;               // CenterNoZoom
    bytes[8] = 0;               // Translucency
    bytes[10] = 0;              // Scanlines
    // Setting just the first switch: the table of load cases shows Switches[1] has no reader, so
    // the rest may stay random.
    bytes[12] = 1;              // Switches[0]: training
    // 7 lies inside 0..65536 and the handicaps inside 0..100, the ranges the load cases clamp to.
    PutInt32(bytes, 524, 7);    // LaunchCount
    PutInt32(bytes, 268, 55);   // Handicap[0]
    PutInt32(bytes, 272, 100);  // Handicap[1]
    return bytes;
}

// gtest builds a new fixture for each test, so every test starts with its own empty
// TempDataFolder; the tests rely on the settings code reading and writing kSettingsFileName inside
// it.
class SettingsFile : public ::testing::Test {
protected:
    std::vector<uint8_t> File() const { return folder_.Read(kSettingsFileName); }
    bool FileThere() const { return fs::exists(folder_.Path() / kSettingsFileName); }
    void WriteFile(const std::vector<uint8_t>& bytes) const { folder_.Write(kSettingsFileName, bytes); }

    // Holds the folder for the test's whole life; the helpers above and many tests build paths
    // from folder_.Path().
    TempDataFolder folder_;
};

// With an empty folder, one read and settle must show exactly one information box, write the
// defaults, and leave them in use.
TEST_F(SettingsFile, WithoutAFileTheDefaultsAreWrittenAfterOneWelcomeBox) {
    ReadAndSettle();

    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(plat::MessageBoxAt(0).caption, "*** W E L C O M E ***");
    EXPECT_EQ(plat::MessageBoxAt(0).text, "セーブデータが存在しないので新規作成しました");
    EXPECT_EQ(plat::MessageBoxAt(0).icon, plat::BoxIcon::Information);

    const std::vector<uint8_t> file = File();
    // 916 is the three sections end to end: settings at 0..531 (532 bytes), pad assignment at
    // 532..595 (64) and the reserve at 596..915 (320).
    ASSERT_EQ(file.size(), 916u);
    EXPECT_EQ(file, ToBytes(EncodeSaveData(DefaultSaveData())));
    EXPECT_EQ(file, ToBytes(CurrentImage()));
    // The defaults, byte by byte where they are not zero.
    std::vector<uint8_t> expected(916, 0);
    expected[0] = 1;      // FrameSkip
    expected[1] = 16;     // GameSpeed: start-up raises it to 60
    expected[2] = 4;      // Reserved2
    expected[4] = 2;      // RoundsToWin
    expected[7] = 1;      // Reserved7
    expected[11] = 100;   // DamageRate
    expected[268] = 100;  // Handicap[0]
    expected[272] = 100;  // Handicap[1]
    // Each trigger defaults to its own index, so trigger k of each player maps to k.
    for (uint8_t k = 0; k < 8; ++k) {
        expected[564 + k] = k;  // Player1Triggers
        expected[580 + k] = k;  // Player2Triggers
    }
    EXPECT_EQ(file, expected);
    // Settling leaves the new file's 16 in memory as well; the raise to 60 happens outside
    // ReadConfig and SettleConfig.
    EXPECT_EQ(Settings.GameSpeed, 16);

    // The next start finds the file: no second box.
    ReadAndSettle();
    // The second start finds a full, in-range file, so it adds no box and leaves the bytes as they
    // were.
    EXPECT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(File(), expected);
}

// Every marker value is distinct, so a byte found at the wrong offset shows which field moved.
TEST_F(SettingsFile, FieldsSitAtTheirOffsetsLittleEndian) {
    TSaveData data = DefaultSaveData();
    data.Settings.Scanlines = 0xA1;
    data.Settings.Switches[0] = 0xA2;
    data.Settings.Switches[127] = 0xA3;
    data.Settings.Reserved140[0] = 0xA4;
    // -2 and INT32_MIN check two's complement little-endian storage: the sign bit of INT32_MIN
    // must appear as 0x80 in the fourth byte.
    data.Settings.Handicap[1] = -2;
    data.Settings.Handicap[63] = 0x11223344;
    data.Settings.LaunchCount = 0x01020304;
    data.Settings.Reserved528 = INT32_MIN;
    data.PadAssignment.Spare0[0] = 0xB1;
    data.PadAssignment.Player1Triggers[7] = 0xB2;
    data.PadAssignment.Spare40[0] = 0xB3;
    data.PadAssignment.Player2Triggers[0] = 0xB4;
    data.PadAssignment.Spare56[7] = 0xB5;
    data.SaveReserve.Bytes[0] = 0xC1;
    data.SaveReserve.Bytes[319] = 0xC2;
    const TSaveImage image = EncodeSaveData(data);

    struct Expect {
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // The offsets follow from the field sizes. Switches run from 12 to 139 (128 bytes), Handicap
    // starts at 268 so Handicap[63] sits at 268 + 63 * 4 = 520, and Player1Triggers starts at 564
    // so index 7 is 571.
    const Expect expects[] = {
        {10, {0xA1}},
        {12, {0xA2}},
        {139, {0xA3}},
        {140, {0xA4}},
        {272, {0xFE, 0xFF, 0xFF, 0xFF}},
        {520, {0x44, 0x33, 0x22, 0x11}},
        {524, {0x04, 0x03, 0x02, 0x01}},
        {528, {0x00, 0x00, 0x00, 0x80}},
        {532, {0xB1}},
        {571, {0xB2}},
        {572, {0xB3}},
        {580, {0xB4}},
        {595, {0xB5}},
        {596, {0xC1}},
        {915, {0xC2}},
    };
    // Streaming the offset names the failing byte when several markers sit side by side.
    for (const Expect& e : expects) {
        for (size_t b = 0; b < e.bytes.size(); ++b)
            EXPECT_EQ(image[e.offset + b], e.bytes[b]) << e.offset + b;
    }

    // back starts zeroed and must decode to data in full; the comparison spans the whole struct,
    // so any field the decoder skips shows up.
    TSaveData back{};
    DecodeSaveData(image, &back);
    EXPECT_EQ(std::memcmp(&back, &data, sizeof data), 0);
}

TEST_F(SettingsFile, AnArbitraryValidFileComesBackWithOnlyTheLaunchCountChanged) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::vector<uint8_t> original = ArbitraryValidFile(seed);
        // Starting at 41 makes the single increment visible as 42 in the four bytes at 524.
        PutInt32(original, 524, 41);
        WriteFile(original);

        ReadAndSettle();
        // CountLaunch and SaveConfig follow the settle in the order a run uses; the save must
        // succeed here.
        CountLaunch(&Settings);
        ASSERT_TRUE(SaveConfig());

        std::vector<uint8_t> expected = original;
        // Only the launch count's four bytes may differ; every random reserve and unread byte must
        // come back as it was.
        PutInt32(expected, 524, 42);
        EXPECT_EQ(File(), expected) << "seed " << seed;
    }
    // No seed's file is short or out of range, so none of the three runs may show a box.
    EXPECT_EQ(plat::MessageBoxCount(), 0);
}

TEST_F(SettingsFile, AFileOfAnotherSizeIsTakenFromItsStartToldOnceAndWrittenWhole) {
    const std::vector<uint8_t> full = ArbitraryValidFile(7);
    const TSaveImage defaults = EncodeSaveData(DefaultSaveData());
    struct Case {
        size_t size;
        const char* told;
    };
    // Sizes 0, 1, 300 and 915 are short; 1000 is long. Each expected text carries the size and the
    // 916 it should be.
    for (const Case c : {Case{0, "is 0 bytes, not 916 (the part it lacks takes the defaults)"},
                         Case{1, "is 1 bytes, not 916"}, Case{300, "is 300 bytes, not 916"},
                         Case{915, "is 915 bytes, not 916"},
                         Case{1000, "is 1000 bytes, not 916 (the bytes past them are dropped)"}}) {
        SCOPED_TRACE(c.size);
        // Whatever the memory held before does not leak into the fields the file does not reach.
        std::memset(&Settings, 0xEE, sizeof Settings);
        std::memset(&PadAssignment, 0xEE, sizeof PadAssignment);
        std::memset(&SaveReserve, 0xEE, sizeof SaveReserve);
        // The first min(size, 916) bytes come from the full file, and resize pads past 916 with
        // 0x5A. For 1000 that gives 916 real bytes and 84 of 0x5A, which loading must drop.
        std::vector<uint8_t> file(full.begin(),
                                  full.begin() + static_cast<std::ptrdiff_t>(std::min(c.size, full.size())));
        file.resize(c.size, 0x5A);
        WriteFile(file);
        plat::ForgetMessageBoxes();

        ::testing::internal::CaptureStderr();
        ReadAndSettle();
        const std::string err = ::testing::internal::GetCapturedStderr();

        const TSaveImage loaded = CurrentImage();
        // Byte i comes from the file when the file reached it and from the defaults otherwise. For
        // size 300, bytes 0..299 match full and 300..915 match the defaults; for 1000, all 916
        // match full.
        for (size_t i = 0; i < kSaveDataSize; ++i) {
            ASSERT_EQ(loaded[i], i < c.size ? full[i] : defaults[i]) << "byte " << i;
        }
        ASSERT_EQ(plat::MessageBoxCount(), 1) << "told once";
        EXPECT_NE(plat::MessageBoxAt(0).text.find(std::string("settings file \"SD001,CFG\" ") + c.told),
                  std::string::npos)
            << plat::MessageBoxAt(0).text;
        // Besides the box, the same finding goes to stderr as exactly one line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "headless, the one stderr line: " << err;
        // The settle rewrites the file as the whole 916-byte image in use, so a short file is
        // filled out and a long one is cut.
        EXPECT_EQ(File(), ToBytes(loaded)) << "the file now holds the whole image in use";

        // The next start finds nothing to tell.
        ReadAndSettle();
        EXPECT_EQ(plat::MessageBoxCount(), 1);
    }
    // The smallest files leave everything that matters at its default.
    WriteFile({});
    ReadAndSettle();
    EXPECT_EQ(Settings.DamageRate, 100);
    EXPECT_EQ(Settings.Handicap[0], 100);
    EXPECT_EQ(Settings.Handicap[1], 100);
    for (uint8_t k = 0; k < 8; ++k) {
        EXPECT_EQ(PadAssignment.Player1Triggers[k], k);
        EXPECT_EQ(PadAssignment.Player2Triggers[k], k);
    }
}

TEST_F(SettingsFile, AShortFileOutOfRangeTooIsToldInOneMessage) {
    std::vector<uint8_t> file = ToBytes(EncodeSaveData(DefaultSaveData()));
    file[4] = 9;  // RoundsToWin
    // Cutting to 100 bytes keeps byte 4, so the short file and the out-of-range field are found
    // together and must share one box.
    file.resize(100);
    WriteFile(file);

    ReadAndSettle();

    ASSERT_EQ(plat::MessageBoxCount(), 1);
    const std::string& text = plat::MessageBoxAt(0).text;
    EXPECT_NE(text.find("is 100 bytes, not 916"), std::string::npos) << text;
    EXPECT_NE(text.find("RoundsToWin 9 -> 5"), std::string::npos) << text;
    // The write-back is the full 916 bytes, with the clamped 5 in it.
    EXPECT_EQ(File().size(), kSaveDataSize);
    EXPECT_EQ(File()[4], 5);
}

// Each case sets one field, in a file otherwise at its defaults, and checks the loaded value, the
// message, stderr and whether the file is rewritten.
TEST_F(SettingsFile, LoadingKeepsWhatTheScreensShowInTheirRangesSaysSoOnceAndWritesItBack) {
    struct Case {
        const char* what;
        size_t offset;
        // Selects a four-byte little-endian write through PutInt32 instead of a single byte.
        bool int32;
        int32_t stored;
        int32_t loaded;
        const char* told;  // the field's change as the message gives it; null: nothing to tell
    };
    // GameSpeed from 54 up is moved onto the nearest step of 3 (54, 57, ..., 120): 62 is 1 from 63
    // and 2 from 60, so it becomes 63. Below 54 nothing moves it. LaunchCount is kept within
    // 0..65536 and Handicap[0] and [1] within 0..100.
    const Case cases[] = {
        {"Player1Triggers[0] 9: the poll ignores it", 564, false, 9, 9, nullptr},
        {"Player2Triggers[7] 255", 587, false, 255, 255, nullptr},
        {"Handicap[0] 99999", 268, true, 99999, 100, "Handicap 1P 99999 -> 100"},
        {"Handicap[1] -5", 272, true, -5, 0, "Handicap 2P -5 -> 0"},
        {"Handicap[1] 0", 272, true, 0, 0, nullptr},
        {"Handicap[2] has no reader", 276, true, 99999, 99999, nullptr},
        {"RoundsToWin 0", 4, false, 0, 1, "RoundsToWin 0 -> 1"},
        {"RoundsToWin 9", 4, false, 9, 5, "RoundsToWin 9 -> 5"},
        {"RoundsToWin 5", 4, false, 5, 5, nullptr},
        {"FrameSkip 200", 0, false, 200, 5, "FrameSkip 200 -> 5"},
        {"FrameSkip 0: the menu's least is 1", 0, false, 0, 1, "FrameSkip 0 -> 1"},
        {"FrameSkip 1", 0, false, 1, 1, nullptr},
        {"FrameSkip 5", 0, false, 5, 5, nullptr},
        {"GameSpeed 255", 1, false, 255, 120, "GameSpeed 255 -> 120"},
        {"GameSpeed 121", 1, false, 121, 120, "GameSpeed 121 -> 120"},
        {"GameSpeed 120", 1, false, 120, 120, nullptr},
        {"GameSpeed 119 onto the step", 1, false, 119, 120, "GameSpeed 119 -> 120"},
        {"GameSpeed 61 to the nearer step below", 1, false, 61, 60, "GameSpeed 61 -> 60"},
        {"GameSpeed 62 to the nearer step above", 1, false, 62, 63, "GameSpeed 62 -> 63"},
        {"GameSpeed 55, which left would take to 52", 1, false, 55, 54, "GameSpeed 55 -> 54"},
        {"GameSpeed 54", 1, false, 54, 54, nullptr},
        {"GameSpeed 87", 1, false, 87, 87, nullptr},
        {"GameSpeed 53 stays: form creation raises it", 1, false, 53, 53, nullptr},
        {"GameSpeed 16 of a new file stays", 1, false, 16, 16, nullptr},
        {"Use640x480 2", 3, false, 2, 0, "Use640x480 2 -> 0"},
        {"Use640x480 1", 3, false, 1, 1, nullptr},
        {"Translucency 7", 8, false, 7, 1, "Translucency 7 -> 1"},
        {"Translucency 0", 8, false, 0, 0, nullptr},
        {"CenterNoZoom 3", 5, false, 3, 1, "CenterNoZoom 3 -> 1"},
        {"Scanlines 5", 10, false, 5, 1, "Scanlines 5 -> 1"},
        {"training 2", 12, false, 2, 1, "Training 2 -> 1"},
        {"Switches[1] has no reader", 13, false, 9, 9, nullptr},
        {"DamageRate 255 stays: the menu's largest", 11, false, 255, 255, nullptr},
        {"LaunchCount -3", 524, true, -3, 0, "LaunchCount -3 -> 0"},
        {"LaunchCount 70000", 524, true, 70000, 65536, "LaunchCount 70000 -> 65536"},
        {"LaunchCount 65536", 524, true, 65536, 65536, nullptr},
        {"Reserved528 has no reader", 528, true, -1, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = ToBytes(EncodeSaveData(DefaultSaveData()));
        // With the default frame skip of 1, a speed above 90 such as 120 would also bring
        // "FrameSkip 1 -> 2" into the message.
        file[0] = 2;  // a frame skip every speed allows: the speeds' cases change the speed alone
        std::vector<uint8_t> expected = file;
        if (c.int32) {
            PutInt32(file, c.offset, c.stored);
            PutInt32(expected, c.offset, c.loaded);
        } else {
            file[c.offset] = static_cast<uint8_t>(c.stored);
            expected[c.offset] = static_cast<uint8_t>(c.loaded);
        }
        WriteFile(file);
        // Boxes are not cleared between cases, so each case is measured against the count before
        // it.
        const int32_t boxesBefore = plat::MessageBoxCount();

        ::testing::internal::CaptureStderr();
        ReadAndSettle();
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(ToBytes(CurrentImage()), expected);
        // A field already in range must leave no box, no stderr and no write.
        if (c.told == nullptr) {
            EXPECT_EQ(plat::MessageBoxCount(), boxesBefore);
            EXPECT_EQ(err, "");
            EXPECT_EQ(File(), file) << "a file in range is never written by loading";
            continue;
        }
        // The new box sits at index boxesBefore. It must name the file and give the change, and
        // stderr must carry the same change on exactly one line.
        ASSERT_EQ(plat::MessageBoxCount(), boxesBefore + 1) << "told once";
        const std::string& text = plat::MessageBoxAt(boxesBefore).text;
        EXPECT_NE(text.find("\"SD001,CFG\""), std::string::npos) << text;
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
        EXPECT_NE(err.find(c.told), std::string::npos) << "headless, the one stderr line: " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(File(), expected) << "the file now holds what is used";
    }
}

// ClampSettings is called directly, and its returned text lists every change with FrameSkip before
// GameSpeed. The speed is stepped first and then decides the least frame skip: 92 becomes 93,
// which is above 90, so skip 1 becomes 2. 91 becomes 90, which allows skip 1.
TEST_F(SettingsFile, SpeedAndFrameSkipAreHeldToTheMenusStepsTogether) {
    struct Case {
        uint8_t speed, skip;          // in the file
        uint8_t speedUsed, skipUsed;  // after loading
        const char* told;             // the whole list of changes; null: nothing to tell
    };
    const Case cases[] = {
        {120, 1, 120, 2, "FrameSkip 1 -> 2"},  // above 90 the menu never leaves every frame drawn
        {93, 1, 93, 2, "FrameSkip 1 -> 2"},
        {90, 1, 90, 1, nullptr},
        {120, 0, 120, 2, "FrameSkip 0 -> 2"},
        {92, 1, 93, 2, "FrameSkip 1 -> 2, GameSpeed 92 -> 93"},  // the speed on its step decides
        {91, 1, 90, 1, "GameSpeed 91 -> 90"},
        {53, 0, 53, 1, "FrameSkip 0 -> 1"},  // played at 60
        {255, 200, 120, 5, "FrameSkip 200 -> 5, GameSpeed 255 -> 120"},
        {120, 5, 120, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " / " + std::to_string(c.skip));
        // Starting from the defaults means only the two fields under test differ.
        TGameSettings settings = DefaultGameSettings();
        settings.GameSpeed = c.speed;
        settings.FrameSkip = c.skip;
        const std::string told = ClampSettings(&settings);
        EXPECT_EQ(settings.GameSpeed, c.speedUsed);
        EXPECT_EQ(settings.FrameSkip, c.skipUsed);
        // The returned text is empty exactly when nothing changed.
        EXPECT_EQ(told, c.told == nullptr ? "" : c.told);
    }
}

TEST_F(SettingsFile, ReadingShowsAndWritesNothingUntilSettled) {
    // What the form's creation does when the start cannot go on: read, then stop before settling.
    struct Case {
        const char* what;
        // Prepares the settings path for one case; the no-file case leaves the folder empty.
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}},
        {"a fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"speed 61 and frame skip 0",
         [](const fs::path& file) {
             // Skip 0 and speed 61 both need clamping: 0 rises to 1 and 61 moves to the nearer
             // step, 60.
             TSaveImage image = EncodeSaveData(DefaultSaveData());
             image[0] = 0;
             image[1] = 61;
             std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), 916);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder_.Path() / kSettingsFileName;
        // Removes whatever the previous case left at the path: the file written by the previous
        // settle, or the fifo.
        fs::remove_all(file);
        c.make(file);
        // symlink_status does not follow the path, so a fifo counts as present before and after
        // the read.
        const bool existed = fs::exists(fs::symlink_status(file));
        // The bytes are read only from a regular file, since opening a fifo to read it could
        // block.
        const std::vector<uint8_t> before = fs::is_regular_file(file) ? File() : std::vector<uint8_t>{};
        plat::ForgetMessageBoxes();

        ::testing::internal::CaptureStderr();
        const TConfigFindings found = ReadConfig();
        const std::string err = ::testing::internal::GetCapturedStderr();

        // ReadConfig alone shows nothing, prints nothing, and neither creates nor removes nor
        // rewrites the file.
        EXPECT_EQ(plat::MessageBoxCount(), 0);
        EXPECT_EQ(err, "");
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), existed);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(File(), before);
        }
        // The globals already hold clamped values after the read alone; only telling and writing
        // wait for SettleConfig.
        EXPECT_GE(Settings.FrameSkip, 1) << "the settings in use are already in range";
        EXPECT_NE(Settings.GameSpeed, 61);

        ::testing::internal::CaptureStderr();
        // Boxes were cleared before the read, so the settle must add exactly one.
        SettleConfig(found);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(plat::MessageBoxCount(), 1) << "the welcome box or the one message";
    }
    // Settled, the last file holds what is used.
    EXPECT_EQ(File()[0], 1);
    EXPECT_EQ(File()[1], 60);
}

TEST_F(SettingsFile, ADamagedFileIsToldAsOneMessageListingEveryChange) {
    std::vector<uint8_t> file = ToBytes(EncodeSaveData(DefaultSaveData()));
    file[0] = 200;     // FrameSkip
    file[1] = 255;     // GameSpeed
    file[11] = 255;    // DamageRate: a byte cannot go past the menu's largest
    // A reserve byte changed away from its default must survive the clamp and the write-back.
    file[900] = 0x42;  // SaveReserve: kept
    WriteFile(file);

    ReadAndSettle();

    EXPECT_EQ(Settings.FrameSkip, 5);
    EXPECT_EQ(Settings.GameSpeed, 120);
    EXPECT_EQ(Settings.DamageRate, 255);
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_NE(plat::MessageBoxAt(0).text.find("FrameSkip 200 -> 5, GameSpeed 255 -> 120"), std::string::npos)
        << plat::MessageBoxAt(0).text;
    // The expected file is the damaged one with only the two clamped bytes replaced; DamageRate
    // 255 stays.
    file[0] = 5;
    file[1] = 120;
    EXPECT_EQ(File(), file);
    // The next start finds nothing to tell.
    ReadAndSettle();
    EXPECT_EQ(plat::MessageBoxCount(), 1);
}

// The whole life of the settings in a run: read and settled at the start, counted, saved at the end.
bool SettingsRun() {
    ReadAndSettle();
    CountLaunch(&Settings);
    return SaveConfig();
}

TEST_F(SettingsFile, AFileThatCannotBeReadGivesTheDefaultsAndIsLeftAloneForTheWholeRun) {
    // A folder, a FIFO (which would block a plain open forever), or a file the disk fails to read: the
    // player's settings may be in it, so the run's defaults never go over it.
    const std::vector<uint8_t> file = ArbitraryValidFile(19);
    // Each kind is set up from a cleared path: a fifo, a non-empty folder, or a full file whose
    // reads fail with EIO.
    for (const std::string kind : {"folder", "fifo", "read error"}) {
        SCOPED_TRACE(kind);
        const fs::path path = folder_.Path() / kSettingsFileName;
        fs::remove_all(path);
        if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == "folder") {
            fs::create_directories(path / "inside");
        } else {
            WriteFile(file);
            plat::InjectReadError(kSettingsFileName, EIO);
        }
        // Filling Settings with 0xEE means a pass needs the defaults to replace what was in
        // memory.
        std::memset(&Settings, 0xEE, sizeof Settings);
        plat::ForgetMessageBoxes();

        ::testing::internal::CaptureStderr();
        const bool saved = SettingsRun();
        const std::string err = ::testing::internal::GetCapturedStderr();
        // The injected error is cleared right after the run, before File() reads the same name
        // below.
        plat::InjectReadError(kSettingsFileName, 0);

        EXPECT_FALSE(saved);
        // Expected is the defaults counted once, so LaunchCount goes from 0 to 1 while nothing is
        // saved.
        TSaveData expected = DefaultSaveData();
        CountLaunch(&expected.Settings);
        EXPECT_EQ(ToBytes(CurrentImage()), ToBytes(EncodeSaveData(expected))) << "the defaults, counted";
        ASSERT_EQ(plat::MessageBoxCount(), 1) << "told once: " << err;
        const std::string& text = plat::MessageBoxAt(0).text;
        EXPECT_NE(text.find("\"SD001,CFG\""), std::string::npos) << text;
        // A failed read reports the errno text; the fifo and the folder report that the path is
        // not a regular file.
        EXPECT_NE(text.find(kind == "read error" ? "Input/output error" : "not a regular file"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("the default settings are used, and this run does not save them"),
                  std::string::npos)
            << text;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "headless, the one stderr line: " << err;
        if (kind == "read error") {
            EXPECT_EQ(File(), file) << "byte for byte as it was";
        } else {
            EXPECT_FALSE(fs::is_regular_file(path)) << "left alone";
        }
        // Every entry left in the folder must carry the settings file's name.
        for (const auto& entry : fs::directory_iterator(folder_.Path()))
            EXPECT_EQ(entry.path().filename(), kSettingsFileName) << "no temporary file is left";
    }
}

TEST_F(SettingsFile, AFileItsOwnerMayNotReadIsLeftAloneForTheWholeRun) {
    // Root reads every file: the run is made as an ordinary user, who owns the file and its folder.
    const std::vector<uint8_t> file = ArbitraryValidFile(23);
    WriteFile(file);
    const fs::path path = folder_.Path() / kSettingsFileName;
    // Only the owner's write bit stays, so an owner who is not root cannot read the file.
    fs::permissions(path, fs::perms::owner_write);
    // When a second user exists, the folder and file are handed to it, so that user owns both.
    if (const std::optional<other_user::TUser> user = other_user::SecondUser()) {
        ASSERT_EQ(::chown(folder_.Path().c_str(), user->Uid, user->Gid), 0);
        ASSERT_EQ(::chown(path.c_str(), user->Uid, user->Gid), 0);
    }
    // 0 as it should be; else what went wrong.
    const int result = other_user::RunAsOrdinaryUser([] {
        const bool saved = SettingsRun();
        if (saved) return 1;
        if (plat::MessageBoxCount() != 1) return 2;
        const std::string& text = plat::MessageBoxAt(0).text;
        if (text.find("Permission denied") == std::string::npos) return 3;
        return text.find("this run does not save them") == std::string::npos ? 4 : 0;
    });
    ASSERT_NE(result, -1) << "could not run as an ordinary user";
    EXPECT_EQ(result, 0) << "1 saved, 2 not told once, 3 no reason, 4 not told that nothing is saved";
    // The owner's read bit is restored so this process can read the bytes back.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(File(), file) << "byte for byte as it was";
    // Exactly one entry, the untouched file, may remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 1) << "no temporary file is left";
}

TEST_F(SettingsFile, TheNameIsMatchedWithoutRegardToCase) {
    std::vector<uint8_t> file = ArbitraryValidFile(5);
    // The file is written under a lower-case name, and loading must still find it.
    folder_.Write("sd001,cfg", file);

    ReadAndSettle();
    EXPECT_EQ(ToBytes(CurrentImage()), file);
    Settings.FrameSkip = 3;
    ASSERT_TRUE(SaveConfig());

    file[0] = 3;
    EXPECT_EQ(folder_.Read("sd001,cfg"), file);
    // Saving must write the lower-case file and make no second file: an upper-case path may exist
    // only as the same file.
    EXPECT_FALSE(fs::exists(folder_.Path() / "SD001,CFG") &&
                 !fs::equivalent(folder_.Path() / "SD001,CFG", folder_.Path() / "sd001,cfg"));
}

TEST_F(SettingsFile, AFailedSaveIsNamedAndKeepsTheOldFile) {
    const std::vector<uint8_t> old = ArbitraryValidFile(3);
    WriteFile(old);
    // Changing a field means any write that did reach the disk would show as a changed file.
    Settings.FrameSkip = 5;

    bool written = true;
    std::string err;
    {
        // Room for the captured stderr line, not for the 916-byte file.
        const TFileSizeLimit diskFull(500);
        ASSERT_TRUE(diskFull.Active());
        ::testing::internal::CaptureStderr();
        written = SaveConfig();
        err = ::testing::internal::GetCapturedStderr();
    }

    EXPECT_FALSE(written);
    EXPECT_NE(err.find(kSettingsFileName), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line headless: " << err;
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_NE(plat::MessageBoxAt(0).text.find(kSettingsFileName), std::string::npos);
    EXPECT_NE(plat::MessageBoxAt(0).text.find("File too large"), std::string::npos) << "the reason";
    // The old file survives the failed save byte for byte.
    EXPECT_EQ(File(), old);
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename(), kSettingsFileName) << "no temporary file is left";
    }
}

TEST_F(SettingsFile, AMissingFileThatCannotBeCreatedGetsNoWelcomeButTheFailedSaveOnce) {
    // The root points at a folder that does not exist, so the settings file cannot be created
    // there.
    plat::SetRootFolder(plat::Root::Current, (folder_.Path() / "gone").string());

    ::testing::internal::CaptureStderr();
    ReadAndSettle();
    // Both the settle's write of the new file and this save fail, yet only one box may appear and
    // stderr gets one line.
    const bool savedAtTheEnd = SaveConfig();
    const std::string err = ::testing::internal::GetCapturedStderr();

    // No welcome: the box would say the file was made. The failed save alone, once for both saves.
    EXPECT_FALSE(savedAtTheEnd);
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_NE(plat::MessageBoxAt(0).text.find("the settings were not saved"), std::string::npos);
    EXPECT_NE(plat::MessageBoxAt(0).text.find(kSettingsFileName), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The defaults stay in use even though nothing could be written.
    EXPECT_EQ(ToBytes(CurrentImage()), ToBytes(EncodeSaveData(DefaultSaveData())));
}

TEST_F(SettingsFile, ASaveGoesThroughALinkAndKeepsTheFilesPermissions) {
    // The player keeps the settings elsewhere and links them in.
    const fs::path real = folder_.Path() / "elsewhere" / "torve.cfg";
    fs::create_directories(real.parent_path());
    const std::vector<uint8_t> file = ArbitraryValidFile(13);
    // The target is a full 916-byte file with mode 0640, set on the next lines and checked after
    // the save.
    std::ofstream(real, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 916);
    const fs::perms bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(real, bits);
    // The link target is relative, so it resolves against the folder that holds the link.
    fs::create_symlink("elsewhere/torve.cfg", folder_.Path() / kSettingsFileName);

    ReadAndSettle();
    EXPECT_EQ(ToBytes(CurrentImage()), file);
    Settings.FrameSkip = 3;
    ASSERT_TRUE(SaveConfig());

    std::vector<uint8_t> expected = file;
    expected[0] = 3;
    EXPECT_EQ(File(), expected) << "read back through the link";
    EXPECT_TRUE(fs::is_symlink(folder_.Path() / kSettingsFileName)) << "the link stays";
    // Saving through the link must keep the target's mode bits.
    EXPECT_EQ(fs::status(real).permissions(), bits);
    EXPECT_EQ(plat::MessageBoxCount(), 0);

    // A link that leads to a name not yet taken: the first start makes the file there.
    fs::remove(real);
    ReadAndSettle();
    EXPECT_TRUE(fs::is_regular_file(real));
    EXPECT_TRUE(fs::is_symlink(folder_.Path() / kSettingsFileName));
    EXPECT_EQ(File(), ToBytes(EncodeSaveData(DefaultSaveData())));
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(plat::MessageBoxAt(0).caption, "*** W E L C O M E ***");
}

TEST_F(SettingsFile, AFileMadeReadOnlyIsNotReplacedAndItsFailedSaveIsToldOnce) {
    // Held out of range, so the start wants to write it back as well as the end.
    std::vector<uint8_t> file = ArbitraryValidFile(17);
    // RoundsToWin 9 is clamped to 5, so the settle tries a write-back before the save at the end
    // of the run.
    file[4] = 9;  // RoundsToWin
    WriteFile(file);
    const fs::perms bits = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(folder_.Path() / kSettingsFileName, bits);

    ::testing::internal::CaptureStderr();
    ReadAndSettle();
    CountLaunch(&Settings);
    const bool savedAtTheEnd = SaveConfig();
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(savedAtTheEnd);
    EXPECT_EQ(Settings.RoundsToWin, 5) << "what is used is in range";
    // The first box reports the clamp; the second is the single report for both refused writes.
    ASSERT_EQ(plat::MessageBoxCount(), 2) << "the range, then the failed save once: " << err;
    EXPECT_NE(plat::MessageBoxAt(0).text.find("RoundsToWin 9 -> 5"), std::string::npos);
    const std::string& failed = plat::MessageBoxAt(1).text;
    EXPECT_NE(failed.find("the settings were not saved"), std::string::npos) << failed;
    EXPECT_NE(failed.find(kSettingsFileName), std::string::npos) << failed;
    EXPECT_NE(failed.find("read-only"), std::string::npos) << failed;
    // The file on disk keeps 9, and its read-only mode is unchanged.
    EXPECT_EQ(File(), file);
    EXPECT_EQ(fs::status(folder_.Path() / kSettingsFileName).permissions(), bits);
}

TEST_F(SettingsFile, LaunchCountGrowsWhileBelow65536) {
    struct Case {
        int32_t before;
        int32_t after;
    };
    // CountLaunch adds one only below 65536. 65535 becomes 65536 and then stays. 70000 and
    // INT32_MAX stay, so there is no overflow. Negative values still rise by one, as -3 to -2 and
    // INT32_MIN to INT32_MIN + 1.
    const Case cases[] = {{0, 1},
                          {41, 42},
                          {65535, 65536},
                          {65536, 65536},
                          {70000, 70000},
                          {-3, -2},
                          {INT32_MIN, INT32_MIN + 1},
                          {INT32_MAX, INT32_MAX}};
    for (const Case& c : cases) {
        TGameSettings s = DefaultGameSettings();
        s.LaunchCount = c.before;
        CountLaunch(&s);
        EXPECT_EQ(s.LaunchCount, c.after) << c.before;
        // The second count is checked only for values already at 65536 or above, which must not
        // move.
        CountLaunch(&s);
        if (c.after >= 65536) {
            EXPECT_EQ(s.LaunchCount, c.after) << "stays";
        }
    }
}

}  // namespace
