#include "engine/joykeyex2.h"

#include "platform/input.h"
#include "platform/reset.h"
#include "platform/vk.h"

TJOYKEYEX2 JOY;
TJOYKEYEX2 JOY2;

namespace {

void ResetPads() {
    JOY = TJOYKEYEX2{};
    JOY2 = TJOYKEYEX2{};
}
TORVE_REGISTER_RESET(ResetPads);

namespace vk = plat::vk;

// The 13 keys of one pad in field order: up, down, left, right, buttons 1..8, start.
struct TPadKeys {
    uint8_t Up, Down, Left, Right;
    uint8_t Buttons[kPadButtons];
    uint8_t Start;
};

constexpr TPadKeys kDefaultKeys[2] = {
    {vk::Up,
     vk::Down,
     vk::Left,
     vk::Right,
     {vk::Numpad1, vk::Numpad2, vk::Numpad3, vk::Numpad4, vk::Numpad5, vk::Numpad6, vk::Numpad7, vk::Numpad8},
     vk::Escape},
    {'D', 'X', 'Z', 'C', {'V', 'B', 'N', 'M', 'H', 'J', 'K', 'L'}, vk::Pause},
};

// P sits on several buttons at once; F4 on player 2's button 7 is also the exit key. Kept as it always was.
constexpr TPadKeys kAlternativeKeys[2] = {
    {'Y', 'N', 'G', 'J', {'Q', 'A', 'W', 'S', vk::Space, vk::F1, vk::F2, 'P'}, vk::Escape},
    {vk::Numpad8, vk::Numpad2, vk::Numpad4, vk::Numpad6, {'I', 'K', 'O', 'L', 'P', vk::F3, vk::F4, 'P'}, 'P'},
};

void GiveKeys(TJOYKEYEX2& pad, const TPadKeys& keys) {
    pad.UpKey = keys.Up;
    pad.DownKey = keys.Down;
    pad.LeftKey = keys.Left;
    pad.RightKey = keys.Right;
    for (int32_t b = 0; b < kPadButtons; ++b) pad.ButtonKeys[b] = keys.Buttons[b];
    pad.StartKey = keys.Start;
}

// Half of an axis range and its centre. The subtraction wraps like the unsigned register it came from, so
// a device reporting max below min gives a large range, never undefined arithmetic.
void AxisRange(uint32_t min, uint32_t max, int32_t* half, int32_t* center) {
    const uint32_t h = (max - min) >> 1;
    *half = static_cast<int32_t>(h);
    *center = static_cast<int32_t>(min + h);
}

void SetIf(bool condition, uint8_t* flag) {
    if (condition) *flag = 1;
}

}  // namespace

void TJOYKEYEX2::Setup(uint8_t which) {
    JoystickId = which == 1 ? 0 : 1;
    plat::JoystickCaps caps;
    RangesKnown = plat::JoystickGetCaps(JoystickId, &caps) ? 1 : 0;
    plat::JoystickPos pos;
    JoystickPresent = plat::JoystickGetPos(JoystickId, &pos) ? 1 : 0;
    AxisRange(caps.xMin, caps.xMax, &HalfRangeX, &CenterX);
    AxisRange(caps.yMin, caps.yMax, &HalfRangeY, &CenterY);
    StateWord = 0;
    for (uint16_t& word : StateHistory) word = 0;
}

uint16_t TJOYKEYEX2::Poll() {
    DirectionBits = 0;
    ButtonBits = 0;
    LeftHeld = RightHeld = UpHeld = DownHeld = 0;
    for (uint8_t& held : ButtonHeld) held = 0;
    StartHeld = 0;
    StateWord = 0;

    plat::JoystickPos pos;
    if (RangesKnown != 0 && plat::JoystickGetPos(JoystickId, &pos)) {
        // Dead zone: a quarter of the full range each side of the centre; the edges themselves are inside.
        const int64_t qx = HalfRangeX / 2;
        const int64_t qy = HalfRangeY / 2;
        const int64_t x = pos.x;
        const int64_t y = pos.y;
        if (x < CenterX - qx) {
            LeftHeld = 1;
        } else if (x > CenterX + qx) {
            RightHeld = 1;
        }
        if (y < CenterY - qy) {
            UpHeld = 1;
        } else if (y > CenterY + qy) {
            DownHeld = 1;
        }
        for (int32_t b = 0; b < kPadButtons; ++b) SetIf((pos.buttons >> b) & 1u, &ButtonHeld[b]);
        SetIf((pos.buttons >> kPadButtons) & 1u, &StartHeld);
    }

    SetIf(plat::KeyDown(LeftKey), &LeftHeld);
    SetIf(plat::KeyDown(RightKey), &RightHeld);
    SetIf(plat::KeyDown(UpKey), &UpHeld);
    SetIf(plat::KeyDown(DownKey), &DownHeld);
    for (int32_t b = 0; b < kPadButtons; ++b) SetIf(plat::KeyDown(ButtonKeys[b]), &ButtonHeld[b]);
    SetIf(plat::KeyDown(StartKey), &StartHeld);

    uint32_t word = 0;
    if (UpHeld) word |= padUp;
    if (DownHeld) word |= padDown;
    if (RightHeld) word |= padRight;
    if (LeftHeld) word |= padLeft;
    DirectionBits = static_cast<uint8_t>(word);
    for (int32_t b = 0; b < kPadButtons; ++b) {
        if (ButtonHeld[b]) word |= uint32_t{padButton1} << b;
    }
    ButtonBits = static_cast<uint8_t>(word & 0xF0u);
    if (StartHeld) word |= padStart;
    StateWord = static_cast<uint16_t>(word);

    for (int32_t i = kPadStateHistory - 2; i >= 1; --i) StateHistory[i] = StateHistory[i - 1];
    StateHistory[0] = StateWord;
    return StateWord;
}

void SetDefaultPadKeys() {
    GiveKeys(JOY, kDefaultKeys[0]);
    GiveKeys(JOY2, kDefaultKeys[1]);
}

void SetAlternativePadKeys() {
    GiveKeys(JOY, kAlternativeKeys[0]);
    GiveKeys(JOY2, kAlternativeKeys[1]);
}
