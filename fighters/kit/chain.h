#pragma once
// Chain windows of a row: a button found in the input history within a window, held directions and other
// conditions, then a next action or a restart. A row's chains are tried in order and every one that
// holds writes, so the last that holds wins; a next written in the same frame as a restart still wins,
// since the round loop applies NextAction afterwards.
//
//   Press(inpLP, 2).Restart()                     LP/2: restart
//   Press(inpLP, 2).With(needDown).Next(1290)     LP/2 + down: next 1290
//   Press(inpLK, 4).With(needAfterContact).Next(1281)
//   Press(inpHP, 2).If(KIT_TEST(IsClose)).Next(1283)
#include <cstdint>

#include "fighters/kit/named.h"

namespace kit {

// Conditions a chain may add (all must hold). Directions are facing-relative hold counters above 0.
enum ChainNeed : uint32_t {
    needDown = 1u << 0,
    needNoDown = 1u << 1,
    needBack = 1u << 2,
    needNoBack = 1u << 3,
    needForward = 1u << 4,
    needNoForward = 1u << 5,
    needUp = 1u << 6,
    needNoUp = 1u << 7,
    needAfterContact = 1u << 8,   // AttackOff is set (1) when the chain is tried
    needBeforeContact = 1u << 9,  // AttackOff is 0
    needNoShortHop = 1u << 10,    // JumpKind is not 1
};
inline constexpr uint32_t kChainNeedBits = 11;

inline constexpr int32_t kRestart = -1;  // target meaning ActionFrame := -1 (frame 0 again next call)

struct Chain {
    int32_t Code = 0;    // an inp* code looked for in InputHistory; 0: no button test
    int32_t Window = 0;  // MatchInputHistory window
    uint32_t Needs = 0;  // ChainNeed bits
    Test When{};         // an extra condition, tried last
    int32_t Target = kRestart;
    Hook Then{};  // runs after the chain's write, when it holds

    constexpr Chain With(uint32_t needs) const {
        Chain c = *this;
        c.Needs |= needs;
        return c;
    }
    constexpr Chain If(Test t) const {
        Chain c = *this;
        c.When = t;
        return c;
    }
    constexpr Chain Next(int32_t action) const {
        Chain c = *this;
        c.Target = action;
        return c;
    }
    constexpr Chain Restart() const {
        Chain c = *this;
        c.Target = kRestart;
        return c;
    }
    constexpr Chain AndThen(Hook h) const {
        Chain c = *this;
        c.Then = h;
        return c;
    }
};

// A chain on a button pressed within window entries.
constexpr Chain Press(int32_t code, int32_t window) {
    Chain c;
    c.Code = code;
    c.Window = window;
    return c;
}
// A chain with no button test (conditions and predicate only).
constexpr Chain Always() { return Chain{}; }

// True when every condition of the chain holds for the slot now.
bool ChainHolds(int32_t slot, const Chain& c);
// Tries one chain; when it holds: NextAction := target or ActionFrame := -1, then its hook. Returns
// whether it held.
bool ApplyChain(int32_t slot, const Chain& c);

}  // namespace kit
