#pragma once
// Cancel permissions as data: which of the eight groups are open without contact (N), after a guarded
// contact (G) and after a hit (H). Every write goes through SetCancelFlags with all 24 bytes, so a later
// write in the same frame replaces an earlier one completely.
//
//   N(Groups(3, 7))                 none{3-7}
//   GH(Groups(5, 7))                guard{5-7} hit{5-7}
//   N(Group(2) | Groups(4, 7))      none{2, 4-7}
//   N(Groups(3, 7)) | G(Group(1))   rows combine with |
//   C(Groups(3, 7))                 GH{3-7} while the attack is on, NGH{3-7} once it is off (contact)
//   Contact(A4, K4)                 any pair: the first while AttackOff is 0, the second when it is 1
//
// Named sets of a fighter are plain constants and may live in a header shared by its units:
//   inline constexpr kit::Cancels K4 = kit::NGH(kit::Groups(4, 7));
#include <cstdint>

#include "framework/constants.h"

namespace kit {

// Bit g stands for cancel group g (cgMove .. cgMaxSuper).
using GroupMask = uint32_t;

constexpr GroupMask Group(int32_t g) { return g >= 0 && g < cgCount ? (1u << g) : 0u; }
// Groups first..last, both included; an empty or out-of-range span gives what lies inside 0..7.
constexpr GroupMask Groups(int32_t first, int32_t last) {
    GroupMask m = 0;
    for (int32_t g = first; g <= last; ++g) m |= Group(g);
    return m;
}
inline constexpr GroupMask kAllGroups = 0xFFu;

struct Cancels {
    uint8_t None = 0;
    uint8_t Guard = 0;
    uint8_t Hit = 0;

    constexpr bool operator==(const Cancels&) const = default;
};

constexpr uint8_t MaskByte(GroupMask m) { return static_cast<uint8_t>(m & kAllGroups); }
constexpr Cancels N(GroupMask m) { return {MaskByte(m), 0, 0}; }
constexpr Cancels G(GroupMask m) { return {0, MaskByte(m), 0}; }
constexpr Cancels H(GroupMask m) { return {0, 0, MaskByte(m)}; }
constexpr Cancels GH(GroupMask m) { return {0, MaskByte(m), MaskByte(m)}; }
constexpr Cancels NGH(GroupMask m) { return {MaskByte(m), MaskByte(m), MaskByte(m)}; }
constexpr Cancels operator|(Cancels a, Cancels b) {
    return {static_cast<uint8_t>(a.None | b.None), static_cast<uint8_t>(a.Guard | b.Guard),
            static_cast<uint8_t>(a.Hit | b.Hit)};
}
inline constexpr Cancels kClosed{};

// What a row (or an action's base) does with the cancel permissions: nothing, one fixed set, or a choice
// by contact made after the row's attack write.
struct CancelChoice {
    enum class Mode : uint8_t { Keep, Fixed, Contact };

    Mode How = Mode::Keep;
    Cancels WhenOn{};   // Fixed: the set; Contact: while AttackOff is 0
    Cancels WhenOff{};  // Contact: when AttackOff is 1 (the attack connected or was switched off)

    constexpr CancelChoice() = default;
    // A plain set converts, so a table can say `.Cancel = N(Groups(3, 7))`.
    constexpr CancelChoice(Cancels fixed) : How(Mode::Fixed), WhenOn(fixed), WhenOff(fixed) {}
    constexpr CancelChoice(Mode how, Cancels whenOn, Cancels whenOff)
        : How(how), WhenOn(whenOn), WhenOff(whenOff) {}

    constexpr bool Writes() const { return How != Mode::Keep; }
    constexpr Cancels Pick(uint8_t attackOff) const {
        return How == Mode::Contact && attackOff != 0 ? WhenOff : WhenOn;
    }
};

constexpr CancelChoice Contact(Cancels whenOn, Cancels whenOff) {
    return CancelChoice(CancelChoice::Mode::Contact, whenOn, whenOff);
}
// The usual contact choice: cancellable on guard or hit while live, from every row after contact.
constexpr CancelChoice C(GroupMask m) { return Contact(GH(m), NGH(m)); }

// All 24 bytes through SetCancelFlags: none row, guard row, hit row.
void WriteCancels(int32_t slot, Cancels c);
// The choice as seen now (Keep writes nothing).
void WriteCancelChoice(int32_t slot, const CancelChoice& choice);

}  // namespace kit
