#pragma once
// Small helpers for readers, the computer player and handler code. Each is a thin call of a framework
// routine or a one-field test, so fighter code reads like its tables:
//
//   if (kit::GroupOpen(slot, cgNormal) && kit::Within(slot, inpLP, 2)) kit::Go(slot, 1280);
//   if (kit::Held(slot, kit::Pad::Back)) kit::GoKeepFrame(slot, actWalkBack);
//   if (kit::GaugeAbove(slot, kit::kExGauge) && kit::BelowLimit(slot, 9)) ...
//   int32_t r = kit::Draw(150);  kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
//   r.Cell = kit::AirPoseCell(slot, r.VelocityY, r.ActionFrame);
#include <climits>
#include <cstdint>
#include <initializer_list>

#include "framework/air_pose.h"
#include "framework/attack.h"
#include "framework/input_history.h"
#include "framework/object_slots.h"
#include "framework/random.h"
#include "framework/record.h"

namespace kit {

// An arrow to an action: Action := a and ActionFrame := 0.
inline void Go(int32_t slot, int32_t action) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[slot].Action = action;
    FighterRecords[slot].ActionFrame = 0;
}
// Frame kept: only Action := a.
inline void GoKeepFrame(int32_t slot, int32_t action) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[slot].Action = action;
}
// NextAction := a (the round loop starts it at frame 0).
inline void Next(int32_t slot, int32_t action) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[slot].NextAction = action;
}

enum class Pad : uint8_t { Up, Down, Back, Forward, LP, HP, LK, HK };

// The hold counter of a direction (facing-relative) or button.
inline int32_t HoldCount(int32_t slot, Pad p) {
    if (!IsFighterSlot(slot)) return 0;
    const TFighterRecord& r = FighterRecords[slot];
    switch (p) {
        case Pad::Up: return r.HoldUp;
        case Pad::Down: return r.HoldDown;
        case Pad::Back: return r.HoldBack;
        case Pad::Forward: return r.HoldForward;
        case Pad::LP: return r.HoldLP;
        case Pad::HP: return r.HoldHP;
        case Pad::LK: return r.HoldLK;
        case Pad::HK: return r.HoldHK;
    }
    return 0;
}
// Held: the hold counter is above 0.
inline bool Held(int32_t slot, Pad p) { return HoldCount(slot, p) > 0; }

// "LP/2": the code within window entries of InputHistory.
inline bool Within(int32_t slot, int32_t code, int32_t window) {
    return MatchInputHistory(slot, window, {code});
}
// A double tap or dash motion on the screen-direction history.
inline bool ShortTap(int32_t slot, int32_t window, int32_t breakMask, std::initializer_list<int32_t> codes) {
    return MatchShortHistory(slot, window, breakMask, codes);
}

// Gauge tests as the readers write them: "PowerGauge above n".
inline constexpr int32_t kExGauge = 7999;
inline constexpr int32_t kSuperGauge = 9999;
inline constexpr int32_t kMaxSuperGauge = 19999;
inline bool GaugeAbove(int32_t slot, int32_t n) {
    return IsFighterSlot(slot) && FighterRecords[slot].PowerGauge > n;
}
// Pays n from the gauge on the move's paying frame; saturates rather than wrapping a gauge some other
// code left near the bottom.
inline void PayGauge(int32_t slot, int32_t n) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int64_t g = static_cast<int64_t>(r.PowerGauge) - n;
    r.PowerGauge = g < INT32_MIN ? INT32_MIN : static_cast<int32_t>(g);
}

// The fighter's own airborne picture for a vertical speed: its CommonCells entry AirPoseEntry picks
// (0 for a slot outside 0..3). The caller passes the counter its frames alternate by.
inline int32_t AirPoseCell(int32_t slot, int32_t velocityY, int32_t frame) {
    if (!IsFighterSlot(slot)) return 0;
    return FighterRecords[slot].CommonCells.At(AirPoseEntry(velocityY, frame));
}

inline bool GroupOpen(int32_t slot, int32_t group) { return CancelGroupOpen(slot, group); }
inline bool BelowLimit(int32_t slot, int32_t kind) { return ObjectKindBelowLimit(slot, kind); }
inline int32_t Draw(int32_t n) { return RandInt(n); }
inline void Inject(int32_t slot, std::initializer_list<int32_t> codes) { InjectInputHistory(slot, codes); }
inline void ShortInject(int32_t slot, std::initializer_list<int32_t> codes) {
    InjectShortHistory(slot, codes);
}

// The opponent's attack is on (its AttackOff is 0).
inline bool OpponentAttacks(int32_t slot) {
    return IsFighterSlot(slot) && FighterRecords[OpponentSlot(slot)].AttackOff == 0;
}
// The opponent's X is greater than own X.
inline bool OpponentToRight(int32_t slot) {
    return IsFighterSlot(slot) && FighterRecords[OpponentSlot(slot)].X > FighterRecords[slot].X;
}
// |own X - opponent X|, saturated at INT32_MAX.
inline int32_t AbsDx(int32_t slot) {
    if (!IsFighterSlot(slot)) return 0;
    const int64_t d = static_cast<int64_t>(FighterRecords[slot].X) - FighterRecords[OpponentSlot(slot)].X;
    const int64_t a = d < 0 ? -d : d;
    return a > INT32_MAX ? INT32_MAX : static_cast<int32_t>(a);
}

}  // namespace kit
