/*
 * Checks a chain against the slot's record and input history and, when every condition holds,
 * writes its target, either a restart through ActionFrame or a next action through NextAction,
 * then runs its hook. The checks return at the first failure, so the predicate runs only after the
 * button and every need bit pass.
 */
#include "fighters/kit/chain.h"

#include "framework/input_history.h"
#include "framework/record.h"

namespace kit {

bool ChainHolds(int32_t slot, const Chain& c) {
    if (!IsFighterSlot(slot)) return false;
    const TFighterRecord& r = FighterRecords[slot];
    // Code 0 skips the history lookup entirely.
    if (c.Code != 0 && !MatchInputHistory(slot, c.Window, {c.Code})) return false;
    const uint32_t n = c.Needs;
    if ((n & needDown) && !(r.HoldDown > 0)) return false;
    if ((n & needNoDown) && r.HoldDown != 0) return false;
    if ((n & needBack) && !(r.HoldBack > 0)) return false;
    if ((n & needNoBack) && r.HoldBack != 0) return false;
    if ((n & needForward) && !(r.HoldForward > 0)) return false;
    if ((n & needNoForward) && r.HoldForward != 0) return false;
    if ((n & needUp) && !(r.HoldUp > 0)) return false;
    if ((n & needNoUp) && r.HoldUp != 0) return false;
    if ((n & needAfterContact) && r.AttackOff == 0) return false;
    if ((n & needBeforeContact) && r.AttackOff != 0) return false;
    if ((n & needNoShortHop) && r.JumpKind == 1) return false;
    if (c.When.Run != nullptr && !c.When.Run(slot)) return false;
    return true;
}

bool ApplyChain(int32_t slot, const Chain& c) {
    if (!ChainHolds(slot, c)) return false;
    TFighterRecord& r = FighterRecords[slot];
    if (c.Target == kRestart) {
        r.ActionFrame = -1;
    } else {
        r.NextAction = c.Target;
    }
    // The hook runs after the write, so it sees the target already stored.
    if (c.Then.Run != nullptr) c.Then.Run(slot);
    return true;
}

}  // namespace kit
