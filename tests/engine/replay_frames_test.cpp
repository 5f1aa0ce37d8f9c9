// Replay hooks: one word per frame into and out of the replay buffer, and their place in the poll.
#include "engine/replay_frames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input_poll.h"
#include "engine/joykeyex2.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/input.h"
#include "platform/vk.h"

namespace {

namespace vk = plat::vk;

// Clears every flag, then sets the listed indices to 1. Indices written as 8 + a flag address the
// upper half of InputFlags; the replay word keeps that half in its upper bits.
void SetFlags(std::initializer_list<int> set) {
    ClearInputFlags();
    for (int i : set) InputFlags[i] = 1;
}

// Copies all kInputFlagCount flags so a test can compare the whole set in one EXPECT.
std::array<uint8_t, kInputFlagCount> Flags() {
    std::array<uint8_t, kInputFlagCount> f{};
    for (int i = 0; i < kInputFlagCount; ++i) f[i] = InputFlags[i];
    return f;
}

// Bit i of a word is flag i. Here bit 0 is pfUp, bit 3 is pfRight and bit 15 is 8 + pfHK, giving
// 0x8009. An all-clear frame still stores a 0 word and advances Position and FrameCount. The
// header copies both characters and the two mode settings as they are at record time.
TEST(ReplayFrames, RecordingPacksTheFlagsAndStampsTheHeader) {
    FighterRecords[0].CharacterId = 3;
    FighterRecords[1].CharacterId = 16;
    TrainingMode = 1;
    GuardDisabled = 1;
    Replay.Mode = rmRecord;
    SetFlags({pfUp, pfRight, 8 + pfHK});
    RecordReplayFrame();
    SetFlags({});
    RecordReplayFrame();
    EXPECT_EQ(static_cast<uint16_t>(Replay.Inputs[0]), 0x8009);
    EXPECT_EQ(Replay.Inputs[1], 0);
    EXPECT_EQ(Replay.Position, 2);
    EXPECT_EQ(Replay.FrameCount, 2);
    EXPECT_EQ(Replay.Mode, rmRecord);
    EXPECT_EQ(Replay.Present, 1);
    EXPECT_EQ(Replay.Player1Character, 3);
    EXPECT_EQ(Replay.Player2Character, 16);
    EXPECT_EQ(Replay.TrainingModeSaved, 1);
    EXPECT_EQ(Replay.GuardDisabledSaved, 1);
}

// Starting at kLastReplayWord, one more word is written, but Position and FrameCount stay at
// 35999. The next call switches to rmOff. The sentinel 0x1234 in the buffer's final word stays, so
// nothing is written past the last word.
TEST(ReplayFrames, RecordingStopsAfterTheLastWord) {
    Replay.Mode = rmRecord;
    Replay.Position = kLastReplayWord;
    Replay.FrameCount = kLastReplayWord;
    Replay.Inputs[kReplayInputWords - 1] = 0x1234;
    SetFlags({pfLP});
    RecordReplayFrame();
    EXPECT_EQ(Replay.Inputs[kLastReplayWord], 1 << pfLP);
    EXPECT_EQ(Replay.Position, 35999);
    EXPECT_EQ(Replay.FrameCount, 35999);
    EXPECT_EQ(Replay.Mode, rmRecord);
    RecordReplayFrame();
    EXPECT_EQ(Replay.Mode, rmOff);
    EXPECT_EQ(Replay.Position, 35999);
    EXPECT_EQ(Replay.FrameCount, 35999);
    EXPECT_EQ(Replay.Inputs[kReplayInputWords - 1], 0x1234);

    // A position that never came from recording writes nothing either.
    Replay = TReplayRecord{};
    // A negative Position turns recording off without writing, and FrameCount stays 0.
    Replay.Mode = rmRecord;
    Replay.Position = -1;
    RecordReplayFrame();
    EXPECT_EQ(Replay.Mode, rmOff);
    EXPECT_EQ(Replay.FrameCount, 0);
}

// The flags set beforehand (pfDown, pfLK, 8 + pfUp) are all cleared. Only the two bits of 0x8001
// remain: bit 0 as pfUp and bit 15 as 8 + pfHK. Position 2 is below FrameCount 3, so the word
// plays and Position becomes 3.
TEST(ReplayFrames, PlaybackReplacesEveryFlag) {
    Replay.Mode = rmPlay;
    Replay.FrameCount = 3;
    Replay.Position = 2;
    Replay.Inputs[2] = static_cast<int16_t>(0x8001);
    SetFlags({pfDown, pfLK, 8 + pfUp});
    PlayReplayFrame();
    std::array<uint8_t, kInputFlagCount> expected{};
    expected[pfUp] = 1;
    expected[8 + pfHK] = 1;
    EXPECT_EQ(Flags(), expected);
    EXPECT_EQ(Replay.Position, 3);
    EXPECT_EQ(Replay.Mode, rmPlay);
}

// A word plays only when the position is at least 0, below FrameCount, and below 35999; the
// 35999/36000 row shows the last limit. Every word is 0xFFFF, so a played frame sets 8 + pfHK. A
// refused frame turns playback off and leaves the pads' pfLeft as it was.
TEST(ReplayFrames, PlaybackEndsWhereNothingWasRecorded) {
    const struct {
        int32_t position, frameCount;
        bool plays;
    } cases[] = {
        {0, 1, true},    {1, 1, false},        {5, 3, false},         {0, 0, false},
        {-1, 10, false}, {35998, 36000, true}, {35999, 36000, false}, {40000, 100000, false},
    };
    for (const auto& c : cases) {
        Replay = TReplayRecord{};
        Replay.Mode = rmPlay;
        Replay.Position = c.position;
        Replay.FrameCount = c.frameCount;
        for (int16_t& w : Replay.Inputs) w = static_cast<int16_t>(0xFFFF);
        SetFlags({pfLeft});
        PlayReplayFrame();
        if (c.plays) {
            EXPECT_EQ(Replay.Mode, rmPlay) << c.position << "/" << c.frameCount;
            EXPECT_EQ(Replay.Position, c.position + 1) << c.position << "/" << c.frameCount;
            EXPECT_EQ(InputFlags[8 + pfHK], 1) << c.position << "/" << c.frameCount;
        } else {
            EXPECT_EQ(Replay.Mode, rmOff) << c.position << "/" << c.frameCount;
            EXPECT_EQ(Replay.Position, c.position) << c.position << "/" << c.frameCount;
            std::array<uint8_t, kInputFlagCount> pads{};
            pads[pfLeft] = 1;
            EXPECT_EQ(Flags(), pads) << c.position << "/" << c.frameCount;
        }
    }
}

// Both sides' histories over a few frames of pad input.
struct Snapshot {
    // The histories and hold counters of both sides, joined into one vector so two runs compare
    // with a single ==.
    std::vector<int32_t> words;
    bool operator==(const Snapshot&) const = default;
};

// Side 0's words come first: 8 history words, 8 short-history words, HoldBack, then HoldLP; side
// 1's follow in the same order.
Snapshot TakeSnapshot() {
    Snapshot s;
    for (int32_t side = 0; side < 2; ++side) {
        const TFighterRecord& r = FighterRecords[side];
        s.words.insert(s.words.end(), r.InputHistory, r.InputHistory + 8);
        s.words.insert(s.words.end(), r.ShortHistory, r.ShortHistory + 8);
        s.words.push_back(r.HoldBack);
        s.words.push_back(r.HoldLP);
    }
    return s;
}

// Recording and playback must start from the same side state, or the snapshots would differ even
// when the replay is right. Side 0 faces right and side 1 faces left.
void ResetSides() {
    for (int32_t side = 0; side < 2; ++side) {
        TFighterRecord& r = FighterRecords[side];
        r.FacingRight = side == 0 ? 1 : 0;
        for (int32_t& w : r.InputHistory) w = 0;
        for (int32_t& w : r.ShortHistory) w = 0;
        r.PrevBack = r.PrevLP = r.PrevHK = r.PrevDown = 0;
        r.HoldBack = r.HoldLP = r.HoldHK = r.HoldDown = 0;
    }
}

struct ScriptFrame {
    std::vector<uint8_t> keys;
};

// Six frames mixing arrow, numpad and letter keys. The empty frame records an all-clear word
// between presses.
const ScriptFrame kScript[] = {
    {{vk::Left}}, {{vk::Left, vk::Numpad1}}, {{'X'}}, {{'X', 'M'}}, {{}}, {{vk::Numpad1, 'V'}},
};

// While recording, each key is down only during its own PollInput, so every frame stores exactly
// that frame's keys. FrameCount must equal the six script frames.
TEST(ReplayFrames, RecordedFightPlaysBackWithoutThePads) {
    JOY.Setup(1);
    JOY2.Setup(0);
    SetDefaultPadKeys();
    ResetSides();
    Replay.Mode = rmRecord;
    for (const ScriptFrame& f : kScript) {
        for (uint8_t k : f.keys) plat::SetKeyState(k, true);
        PollInput();
        for (uint8_t k : f.keys) plat::SetKeyState(k, false);
    }
    const Snapshot recorded = TakeSnapshot();
    EXPECT_EQ(Replay.FrameCount, static_cast<int32_t>(std::size(kScript)));

    // Playback: both sides human, nobody at the pads but a stray key that must not count.
    ResetSides();
    Replay.Mode = rmPlay;
    Replay.Position = 0;
    // Numpad4 stays held through playback. The equal snapshot and HoldHK 0 show that played frames
    // take their input from the recording, not from the keyboard.
    plat::SetKeyState(vk::Numpad4, true);
    for (size_t i = 0; i < std::size(kScript); ++i) PollInput();
    EXPECT_EQ(TakeSnapshot(), recorded);
    EXPECT_EQ(FighterRecords[0].HoldHK, 0);
    EXPECT_EQ(Replay.Mode, rmPlay);

    // The recording is used up: the next frame ends playback and the pads count again.
    PollInput();
    EXPECT_EQ(Replay.Mode, rmOff);
    EXPECT_EQ(FighterRecords[0].PressHK, 1);
}

}  // namespace
