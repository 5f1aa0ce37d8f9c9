#pragma once
// The setters every move calls each frame: attack bytes of the fighter or of one of its objects, the 24
// cancel bytes, frame data, and the cancel-group test the command readers use.
// Value lists have a fixed length checked at compile time: a list of 6 attack bytes or 23 cancel bytes
// does not compile.
#include <cstddef>
#include <cstdint>

#include "framework/record.h"

inline constexpr size_t kAttackValueCount = 7;
inline constexpr size_t kCancelValueCount = 24;

namespace fwdetail {
void StoreAttackBytes(int32_t slot, const uint8_t* values);
void StoreObjectAttackBytes(int32_t slot, int32_t object, const uint8_t* values);
void StoreCancelFlags(int32_t slot, const uint8_t* values);
}  // namespace fwdetail

// values[0..5]: reaction codes against a standing, crouching, airborne defender, then the same three
// against a defender whose own attack is on; values[6]: the attack class.
template <size_t N>
requires(N == kAttackValueCount) void SetAttackBytes(int32_t slot, const uint8_t (&values)[N]) {
    fwdetail::StoreAttackBytes(slot, values);
}

// The same into Objects[object].Attack; an object index outside 0..63 writes nothing.
template <size_t N>
requires(N == kAttackValueCount) void SetObjectAttackBytes(int32_t slot, int32_t object,
                                                           const uint8_t (&values)[N]) {
    fwdetail::StoreObjectAttackBytes(slot, object, values);
}

// values[0..7] -> CancelOnNone, values[8..15] -> CancelOnGuard, values[16..23] -> CancelOnHit, group g at
// index g of each block. All 24 are written, so a later call in the same frame replaces an earlier one.
template <size_t N>
requires(N == kCancelValueCount) void SetCancelFlags(int32_t slot, const uint8_t (&values)[N]) {
    fwdetail::StoreCancelFlags(slot, values);
}

// Start-up and total frames of the current attack; the reserved arguments are ignored.
void SetFrameData(int32_t slot, int16_t startup, int16_t total, int32_t reserved1 = 0, int32_t reserved2 = 0);

// Group g is open when the row chosen by CancelMode (none, guarded, hit) has it set. A group outside 0..7
// or a CancelMode outside 0..2 is closed.
bool CancelGroupOpen(int32_t slot, int32_t group);
