/*
 * Gives the test fighter two walks, two attacks and two controllers. SetupFightingTestFighter puts
 * the moves into the fighter record's action table. Normal and Special both run through Swing,
 * which sets the cell, the attack switch and the damage fields from ActionFrame on every call,
 * then hands back to actStand at the end. FightingReader chooses an action from the record's
 * presses and holds, but only while the fighter stands or walks. FightingCpu clears the pad and
 * fills it again, for the reader to act on. Each controller counts its calls in a WorkVars slot.
 */
#include "tools/testfighter/test_fighter_moves.h"

#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tools/testfighter/test_fighter.h"

namespace {

constexpr uint8_t kAllShut[kCancelValueCount] = {};
constexpr int32_t kStandCell = 10;
constexpr int32_t kWalkForwardCell = 27;
constexpr int32_t kWalkBackCell = 28;
constexpr int32_t kCpuChoices = 16;

struct TSwing {
    int32_t Active;  // first frame the attack is on
    int32_t Length;  // frames the attack stays on
    int32_t Frames;  // the whole move
    int32_t Damage;
    int32_t Strength;
    uint8_t Level;
    bool Unguardable;
    uint8_t Bytes[kAttackValueCount];
};

constexpr TSwing kNormal{4,  3, 16,    kTestNormalDamage,
                         30, 0, false, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight, acHigh}};
constexpr TSwing kSpecial{8,  4, 30,   kTestSpecialDamage,
                          50, 1, true, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, acMid}};

// Adds one in unsigned arithmetic, so the largest int32 value wraps round instead of overflowing
// as a signed value would.
int32_t Bump(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }

void Swing(int32_t slot, const TSwing& s) {
    TFighterRecord& r = FighterRecords[slot];
    SetCancelFlags(slot, kAllShut);
    const int32_t f = r.ActionFrame;
    // For kNormal the attack is on at frames 4, 5 and 6, and the move lasts 16 frames.
    const bool active = f >= s.Active && f < s.Active + s.Length;
    r.Cell = active ? kTestAttackCell : kStandCell;
    // On once; a contact switches it off for the rest of the swing.
    if (f == s.Active) r.AttackOff = 0;
    // Inside the window only the first frame turns the attack on, so a contact that sets AttackOff
    // stays in force for the rest of the swing.
    if (!active) r.AttackOff = 1;
    SetAttackBytes(slot, s.Bytes);
    r.Damage = s.Damage;
    r.HitStrength = s.Strength;
    r.AttackLevel = s.Level;
    // These flags are only ever set here, never cleared.
    if (s.Unguardable) {
        r.UnguardableStand = 1;
        r.UnguardableCrouch = 1;
        r.UnguardableAir = 1;
    }
    r.ActionFrame = Bump(f);
    // For kNormal, once frame 15 has run ActionFrame becomes 16, and stand comes next.
    if (r.ActionFrame >= s.Frames) r.NextAction = actStand;
}

void Normal(int32_t slot) { Swing(slot, kNormal); }
void Special(int32_t slot) { Swing(slot, kSpecial); }

void Walk(int32_t slot, int32_t cell, int32_t step) {
    TFighterRecord& r = FighterRecords[slot];
    SetCancelFlags(slot, kAllShut);
    r.AttackOff = 1;
    r.Cell = cell;
    r.StepX = step;
    r.ActionFrame = Bump(r.ActionFrame);
}

void WalkForward(int32_t slot) { Walk(slot, kWalkForwardCell, kTestWalkStep); }
void WalkBack(int32_t slot) { Walk(slot, kWalkBackCell, -kTestWalkStep); }

bool Free(const TFighterRecord& r) {
    return r.Action == actStand || r.Action == actWalkForward || r.Action == actWalkBack;
}

// The last rule that holds wins: walking, then the normal, then the special.
void FightingReader(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    int32_t& calls = r.WorkVars[kTestGroundReaderCalls];
    calls = Bump(calls);
    // The call is counted before this check, so calls made during an attack are counted too.
    if (!Free(r)) return;
    int32_t next = actStand;
    if (r.HoldForward > 0) next = actWalkForward;
    if (r.HoldBack > 0) next = actWalkBack;
    if (r.PressLP != 0 || r.PressLK != 0) next = kTestNormalAction;
    if (r.PressHP != 0 || r.PressHK != 0) next = kTestSpecialAction;
    // ActionFrame restarts only when the action changes, so holding forward keeps the walk's
    // frames counting up.
    if (next != r.Action) {
        r.Action = next;
        r.ActionFrame = 0;
    }
}

// Walks in until within reach, then mostly jabs, sometimes goes for the special or steps back.
void FightingCpu(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    int32_t& calls = r.WorkVars[kTestCpuThinkCalls];
    calls = Bump(calls);
    // The pad is the computer's alone: nothing of the last frame carries over.
    r.PressUp = r.PressDown = r.PressBack = r.PressForward = 0;
    r.PressLP = r.PressHP = r.PressLK = r.PressHK = 0;
    r.HoldUp = r.HoldDown = r.HoldBack = r.HoldForward = 0;
    r.HoldLP = r.HoldHP = r.HoldLK = r.HoldHK = 0;
    if (!Free(r)) return;
    if (FighterDistance > kTestCpuReach) {
        r.HoldForward = 1;
        return;
    }
    // A roll of 0 to 2 jabs, 3 goes for the special, 4 steps back, and any other roll leaves the
    // pad empty, so the reader picks stand.
    const int32_t roll = RandInt(kCpuChoices);
    if (roll < 3) r.PressLP = 1;
    if (roll == 3) r.PressHP = 1;
    if (roll == 4) r.HoldBack = 1;
}

}  // namespace

void SetupFightingTestFighter(int32_t slot) {
    SetupTestFighter(slot);
    // SetupTestFighter runs first for any slot; the overrides are added only to a fighter slot.
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.ActionHandlers[actWalkForward] = WalkForward;
    r.ActionHandlers[actWalkBack] = WalkBack;
    r.ActionHandlers[kTestNormalAction] = Normal;
    r.ActionHandlers[kTestSpecialAction] = Special;
    r.GroundReader = FightingReader;
    r.CpuThink = FightingCpu;
}
