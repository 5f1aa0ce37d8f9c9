/*
 * Does the per-frame work of the common reactions on FighterRecords. Opening steps shut the cancel
 * groups, switch the attack off and set the action. Push routines set the defender's velocity and,
 * at a stage edge, write the corner push through PushVelocityRef. Cell bands keyed by ActionFrame
 * pick the sprite. Products and negations of fighter values use the unsigned helpers, so overflow
 * wraps.
 */
#include "framework/reaction_core.h"

#include "framework/attack.h"
#include "framework/cpu_helpers.h"
#include "framework/float_convert.h"
#include "framework/record.h"

namespace {

// Fighter values may hold anything fighter code wrote: products wrap like 32-bit registers, computed
// unsigned so no signed overflow occurs.
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t WrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
int32_t WrapAbs(int32_t a) { return a < 0 ? WrapNeg(a) : a; }
int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Every cancel byte is zero, which means shut.
constexpr uint8_t kAllShut[kCancelValueCount] = {};

}  // namespace

void CloseReactionFrame(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    SetCancelFlags(slot, kAllShut);
    FighterRecords[slot].AttackOff = 1;
}

void BeginReactionFrame(int32_t slot, int32_t action) {
    if (!IsFighterSlot(slot)) return;
    CloseReactionFrame(slot);
    FighterRecords[slot].Action = action;
}

int32_t ReceivedPush(int32_t slot) {
    if (!IsFighterSlot(slot)) return 0;
    const int32_t* s = FighterRecords[slot].PushStrengthRef;
    return s != nullptr ? *s : 0;
}

void ApplyCornerPush(int32_t slot, const TCornerRule& rule) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    // Only X outside LowLimit..61750 gets a corner push; for example, X = 2000 against LowLimit
    // 2250 qualifies unless the opponent's NoPushback is set.
    if (!(r.X < rule.LowLimit || r.X > kCornerHighLimit) || opp.NoPushback != 0) return;
    if (r.PushVelocityRef == nullptr) return;
    // Example: opponent Direction 1, received push -3, Factor 2 gives -1 * 3 * 2 = -6.
    int32_t push = WrapMul(WrapMul(WrapNeg(opp.Direction), WrapAbs(ReceivedPush(slot))), rule.Factor);
    // Against an opponent above crouch posture with factor 0.5, the -6 above becomes -3.
    if (opp.Posture > psCrouch) push = Low32(TruncFloat(static_cast<double>(push) * rule.AirborneFactor));
    *r.PushVelocityRef = push;
}

void ApplyOwnPush(int32_t slot, int32_t pushFactor) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = WrapNeg(WrapMul(WrapMul(r.Direction, ReceivedPush(slot)), pushFactor));
}

void ApplyReactionPush(int32_t slot, int32_t pushFactor, const TCornerRule& rule) {
    ApplyOwnPush(slot, pushFactor);
    // The corner push runs second so that, while PushVelocityRef still aims at the defender's own
    // VelocityX, it replaces the own push.
    ApplyCornerPush(slot, rule);
}

int32_t CellBandEntry(const TCellBand* bands, int32_t count, int32_t frame) {
    if (bands == nullptr || frame < 0) return -1;
    // Reads at most four bands, whatever count says.
    const int32_t n = count < kMaxCellBands ? count : kMaxCellBands;
    for (int32_t b = 0; b < n; ++b) {
        // With bands {3, A} and {7, B}, frame 5 gives B and frame 8 gives -1.
        if (frame <= bands[b].LastFrame) return bands[b].Entry;
    }
    return -1;
}

void ShowCommonCell(int32_t slot, int32_t entry) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Cell = r.CommonCells.At(entry);
}

void AdvanceActionFrame(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // The increment is done in unsigned, so going past the largest value wraps without undefined
    // behaviour.
    r.ActionFrame = static_cast<int32_t>(static_cast<uint32_t>(r.ActionFrame) + 1u);
}

void FaceForStandingReaction(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    const TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    // Facings are compared as truth values, so any nonzero FacingRight counts as facing right.
    if (opp.Posture > psCrouch && (opp.FacingRight != 0) != (r.FacingRight != 0)) return;
    UpdateDirection(slot);
}

void FaceForLowOrAirReaction(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    if (FighterRecords[OpponentSlot(slot)].Posture < psAir) UpdateDirection(slot);
}
