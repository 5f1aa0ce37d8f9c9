// One pad: joystick and keys into held flags and the state word.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/joykeyex2.h"
#include "platform/input.h"
#include "platform/vk.h"

namespace {

namespace vk = plat::vk;

constexpr uint32_t kCentre = 32767;  // the headless joystick's range is 0..65535
// Half the half range Setup reads, truncated: 32767 / 2 = 16383, so 16384..49150 counts as centre
// on each axis.
constexpr uint32_t kQuarter = 16383;

// Expected held flags for one stick position, one per direction.
struct Held {
    bool left, right, up, down;
};

struct DeadZoneCase {
    uint32_t x, y;
    Held held;
};

// Exactly kQuarter from the centre is still neutral and one step further holds; corners hold two
// directions, y 0 being up.
TEST(InputComponent, DeadZoneEdgesBelongToTheCentre) {
    const DeadZoneCase cases[] = {
        {kCentre, kCentre, {false, false, false, false}},
        {kCentre - kQuarter, kCentre, {false, false, false, false}},
        {kCentre - kQuarter - 1, kCentre, {true, false, false, false}},
        {kCentre + kQuarter, kCentre, {false, false, false, false}},
        {kCentre + kQuarter + 1, kCentre, {false, true, false, false}},
        {kCentre, kCentre - kQuarter, {false, false, false, false}},
        {kCentre, kCentre - kQuarter - 1, {false, false, true, false}},
        {kCentre, kCentre + kQuarter + 1, {false, false, false, true}},
        {0, 65535, {true, false, false, true}},
        {65535, 0, {false, true, true, false}},
    };
    // The stick is set before each fresh Setup; the asserts check the 32767 centre and half range
    // the cases assume.
    for (const DeadZoneCase& c : cases) {
        plat::SetJoystick(0, c.x, c.y, 0);
        TJOYKEYEX2 pad{};
        pad.Setup(1);
        ASSERT_EQ(pad.CenterX, static_cast<int32_t>(kCentre));
        ASSERT_EQ(pad.HalfRangeX, static_cast<int32_t>(kCentre));
        pad.Poll();
        // Flags count as held when nonzero; failures print the position.
        EXPECT_EQ(pad.LeftHeld != 0, c.held.left) << c.x << "," << c.y;
        EXPECT_EQ(pad.RightHeld != 0, c.held.right) << c.x << "," << c.y;
        EXPECT_EQ(pad.UpHeld != 0, c.held.up) << c.x << "," << c.y;
        EXPECT_EQ(pad.DownHeld != 0, c.held.down) << c.x << "," << c.y;
    }
}

// The dead zone is HalfRange / 2 in integer division: 41 gives 20, so around centre 100 the span
// 80..120 is neutral and 79 and 121 hold.
TEST(InputComponent, OddHalfRangeTruncatesTheDeadZone) {
    plat::SetJoystick(1, 0, 0, 0);
    TJOYKEYEX2 pad{};
    pad.Setup(0);
    // Poll uses these fields as set, without re-reading the ranges.
    pad.CenterX = 100;
    pad.HalfRangeX = 41;  // quarter 20, not 20.5 or 21
    pad.CenterY = 100;
    pad.HalfRangeY = 41;
    const struct {
        uint32_t x;
        uint16_t word;
    } cases[] = {{80, 0}, {79, padLeft}, {120, 0}, {121, padRight}};
    for (const auto& c : cases) {
        plat::SetJoystick(1, c.x, 100, 0);
        EXPECT_EQ(pad.Poll(), c.word) << c.x;
    }
}

// Keys and stick are OR-ed, not cancelled: stick right plus the Left key holds both.
TEST(InputComponent, KeysAndStickAddUp) {
    plat::SetJoystick(0, 65535, kCentre, 0);  // stick right
    TJOYKEYEX2 pad{};
    pad.Setup(1);
    SetDefaultPadKeys();
    pad.LeftKey = vk::Left;
    plat::SetKeyState(vk::Left, true);
    EXPECT_EQ(pad.Poll(), padLeft | padRight);
    EXPECT_EQ(pad.LeftHeld, 1);
    EXPECT_EQ(pad.RightHeld, 1);
    EXPECT_EQ(pad.DirectionBits, padLeft | padRight);
    EXPECT_EQ(pad.ButtonBits, 0);
}

// Joystick button bit n gives padButton1 << n; bit 8 also sets StartHeld.
TEST(InputComponent, JoystickButtonsAndStart) {
    TJOYKEYEX2 pad{};
    plat::SetJoystick(0, kCentre, kCentre, 0);
    pad.Setup(1);
    for (int bit = 0; bit <= 8; ++bit) {
        plat::SetJoystick(0, kCentre, kCentre, 1u << bit);
        const uint16_t word = pad.Poll();
        EXPECT_EQ(word, static_cast<uint16_t>(padButton1 << bit)) << bit;
        for (int b = 0; b < kPadButtons; ++b) EXPECT_EQ(pad.ButtonHeld[b], b == bit ? 1 : 0) << bit;
        EXPECT_EQ(pad.StartHeld, bit == 8 ? 1 : 0) << bit;
        // ButtonBits keeps only the first four buttons at 16 << bit: bit 2 gives 64, bits 4..8
        // give 0.
        EXPECT_EQ(pad.ButtonBits, bit < 4 ? (16 << bit) : 0) << bit;
        EXPECT_EQ(pad.DirectionBits, 0);
    }
    // Bits above start mean nothing.
    plat::SetJoystick(0, kCentre, kCentre, 0xFFFFFE00u);
    // Only bits 0..8 are read, so the higher bits alone give 0.
    EXPECT_EQ(pad.Poll(), 0);
}

TEST(InputComponent, WithoutAJoystickTheKeysAloneDrive) {
    SetDefaultPadKeys();
    // Numpad 2 is button 2 in the default map, hence the key-only word padButton1 << 1.
    plat::SetKeyState(vk::Numpad2, true);

    // No joystick at all.
    JOY.Setup(1);
    EXPECT_EQ(JOY.JoystickPresent, 0);
    EXPECT_EQ(JOY.Poll(), padButton1 << 1);

    // A joystick that stops answering after the set-up.
    plat::SetJoystick(0, 0, 0, 0x1FF);
    JOY.Setup(1);
    EXPECT_EQ(JOY.JoystickPresent, 1);
    EXPECT_EQ(JOY.Poll(), padLeft | padUp | 0x1FF0);
    // Once the joystick vanishes, Poll falls back to the keys alone.
    plat::RemoveJoystick(0);
    EXPECT_EQ(JOY.Poll(), padButton1 << 1);

    // One that appears after a set-up that could not read its ranges stays out.
    plat::RemoveJoystick(0);
    // Setup found no joystick, and Poll does not look again, so the one set next is ignored.
    JOY.Setup(1);
    plat::SetJoystick(0, 0, 0, 1);
    EXPECT_EQ(JOY.Poll(), padButton1 << 1);
}

TEST(InputComponent, SetupPicksTheJoystickAndClearsTheState) {
    // Index 0 is absent: JOY.Setup(1) keeps id 0 and reads keys only, JOY2.Setup(0) gets id 1.
    plat::SetJoystick(1, 0, kCentre, 0);  // only the second joystick, pushed left
    SetDefaultPadKeys();
    JOY.Setup(1);
    JOY2.Setup(0);
    EXPECT_EQ(JOY.JoystickId, 0);
    EXPECT_EQ(JOY2.JoystickId, 1);
    EXPECT_EQ(JOY.Poll(), 0);
    EXPECT_EQ(JOY2.Poll(), padLeft);
    EXPECT_EQ(JOY2.StateHistory[0], padLeft);
    // A new Setup clears the word and the history.
    JOY2.Setup(0);
    EXPECT_EQ(JOY2.StateWord, 0);
    EXPECT_EQ(JOY2.StateHistory[0], 0);
}

TEST(InputComponent, HistoryKeepsTheNewestFirstAndTheLastEntryZero) {
    SetDefaultPadKeys();
    JOY.Setup(1);
    plat::SetKeyState(vk::Up, true);
    JOY.Poll();
    plat::SetKeyState(vk::Up, false);
    plat::SetKeyState(vk::Down, true);
    // 200 polls, the last 199 with Down, filling every entry the shift reaches; the last entry
    // stays 0.
    for (int i = 0; i < 199; ++i) JOY.Poll();
    EXPECT_EQ(JOY.StateHistory[0], padDown);
    EXPECT_EQ(JOY.StateHistory[178], padDown);
    EXPECT_EQ(JOY.StateHistory[kPadStateHistory - 1], 0);

    // The first poll's word walks down to entry 178 and no further.
    JOY.Setup(1);
    plat::SetKeyState(vk::Down, false);
    plat::SetKeyState(vk::Up, true);
    JOY.Poll();
    plat::SetKeyState(vk::Up, false);
    // 179 polls put Up at index 178; entry 177 holds the second poll's empty word.
    for (int i = 0; i < 178; ++i) JOY.Poll();
    EXPECT_EQ(JOY.StateHistory[178], padUp);
    EXPECT_EQ(JOY.StateHistory[177], 0);
    JOY.Poll();
    // One more poll drops Up instead of moving it to 179.
    EXPECT_EQ(JOY.StateHistory[178], 0);
    EXPECT_EQ(JOY.StateHistory[179], 0);
}

// A key and the word each pad gives with only it down.
struct KeyCase {
    uint8_t key;
    uint16_t joy;   // JOY's state word with only this key down
    uint16_t joy2;  // JOY2's
};

// Presses and releases each key in turn so each row sees it alone; map only labels failures.
void ExpectKeyTable(const std::vector<KeyCase>& cases, const char* map) {
    JOY.Setup(1);
    JOY2.Setup(0);
    for (const KeyCase& c : cases) {
        plat::SetKeyState(c.key, true);
        EXPECT_EQ(JOY.Poll(), c.joy) << map << " key 0x" << std::hex << int{c.key};
        EXPECT_EQ(JOY2.Poll(), c.joy2) << map << " key 0x" << std::hex << int{c.key};
        plat::SetKeyState(c.key, false);
    }
}

// Player 1: arrows, numpad and Escape; player 2: letters and Pause; P and F4 drive neither.
TEST(InputComponent, DefaultKeyMap) {
    SetDefaultPadKeys();
    ExpectKeyTable(
        {
            {vk::Up, padUp, 0},
            {vk::Down, padDown, 0},
            {vk::Left, padLeft, 0},
            {vk::Right, padRight, 0},
            {vk::Numpad1, 16, 0},
            {vk::Numpad4, 128, 0},
            {vk::Numpad5, 256, 0},
            {vk::Numpad8, 2048, 0},
            {vk::Escape, padStart, 0},
            {'D', 0, padUp},
            {'X', 0, padDown},
            {'Z', 0, padLeft},
            {'C', 0, padRight},
            {'V', 0, 16},
            {'M', 0, 128},
            {'H', 0, 256},
            {'L', 0, 2048},
            {vk::Pause, 0, padStart},
            {'P', 0, 0},
            {vk::F4, 0, 0},
        },
        "default");
}

// The alternative map binds some keys on both pads, so a row can expect a word on each.
TEST(InputComponent, AlternativeKeyMapSharesKeys) {
    SetAlternativePadKeys();
    ExpectKeyTable(
        {
            {'Y', padUp, 0},
            {'N', padDown, 0},
            {'G', padLeft, 0},
            {'J', padRight, 0},
            {'Q', 16, 0},
            {'A', 32, 0},
            {'W', 64, 0},
            {'S', 128, 0},
            {vk::Space, 256, 0},
            {vk::F1, 512, 0},
            {vk::F2, 1024, 0},
            {vk::Escape, padStart, 0},
            {vk::Numpad8, 0, padUp},
            {vk::Numpad2, 0, padDown},
            {vk::Numpad4, 0, padLeft},
            {vk::Numpad6, 0, padRight},
            {'I', 0, 16},
            {'K', 0, 32},
            {'O', 0, 64},
            {vk::F3, 0, 512},
            {vk::F4, 0, 1024},  // also the exit key
            // P is player 1's button 8 and player 2's buttons 5 and 8 and start, all at once.
            {'P', 2048, 256 | 2048 | padStart},
            {'L', 0, 128},
        },
        "alternative");
}

}  // namespace
