/*
 * Turns a fighter slot's record into a small test fighter. SetupTestFighter writes handlers,
 * tuning and file names, and ApplyTestFighterData writes the common cells and sheet-0 foot heights
 * in place of loading files. The kOverrides table is the one source for the 22 override handlers,
 * which are generated one per row at compile time, and for the cell and foot-height lookups. The
 * controller routines only count their calls in WorkVars, and the two hold actions put the
 * opponent in actHeld.
 */
#include "tools/testfighter/test_fighter.h"

#include <array>
#include <iterator>
#include <utility>

#include "framework/attack.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/short_string.h"

namespace {

constexpr int32_t kCharacterId = kTestFighterId;

// Cell is what the handler shows every frame; ReturnsToStand marks the rows that ask for actStand
// after kTestReturnFrames frames.
struct TOverride {
    int32_t Action;
    int32_t Cell;
    bool ReturnsToStand;
};

// The 22 common overrides, in the order the setup installs them; each shows its own cell.
constexpr TOverride kOverrides[] = {
    {actStand, 10, false},          {actCrouch, 11, false},
    {actStandUp, 12, false},        {actCrouchDown, 13, false},
    {actTurnStand, 14, false},      {actTurnCrouch, 15, false},
    {actJumpUp, 16, false},         {actJumpForward, 17, false},
    {actJumpBack, 18, false},       {actLand, 19, false},
    {actLandLong, 20, false},       {actAirNeutral, 21, false},
    {actAirForward, 22, false},     {actAirBack, 23, false},
    {actAirAfterAttack, 24, false}, {actWakeUp, 25, true},
    {actBackStep, 26, true},        {actWalkForward, 27, false},
    {actWalkBack, 28, false},       {actRoundIntro, 29, true},
    {actLandRecover, 30, true},     {actKnockdownRecover, 31, false},
};

// Foot heights of the override cells; the common cells 100 + n stand at 2 + n mod 5.
constexpr int32_t kOverrideFootHeight = 1;

// Linear search over the 22 rows; it returns the first row with that action, or nullptr when none
// has it.
const TOverride* FindOverride(int32_t action) {
    for (const TOverride& o : kOverrides) {
        if (o.Action == action) return &o;
    }
    return nullptr;
}

// Adding through uint32_t makes INT32_MAX wrap to INT32_MIN instead of being signed overflow.
int32_t Bump(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }

// All zero; RunOverride writes it every frame, so each cancel entry is set to zero on every call.
constexpr uint8_t kAllShut[kCancelValueCount] = {};

// Each call shuts the cancel flags, sets AttackOff, shows the row's cell and counts a frame. For a
// returning row whose count starts at 0, the fourth call brings ActionFrame to 4 and asks for
// actStand, and so does every later call.
void RunOverride(int32_t slot, const TOverride& o) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetCancelFlags(slot, kAllShut);
    r.AttackOff = 1;
    r.Cell = o.Cell;
    r.ActionFrame = Bump(r.ActionFrame);
    if (o.ReturnsToStand && r.ActionFrame >= kTestReturnFrames) r.NextAction = actStand;
}

// Handlers are plain routines taking the slot: one instance per row of the override table.
template <size_t I>
void Override(int32_t slot) {
    // The row index is a template argument, so the handler fits TActionHandler, which takes only
    // the slot.
    RunOverride(slot, kOverrides[I]);
}

// Expands to {Override<0>, ..., Override<21>}, so index i of the array runs row i of kOverrides.
template <size_t... I>
constexpr std::array<TActionHandler, sizeof...(I)> MakeOverrideHandlers(std::index_sequence<I...>) {
    return {Override<I>...};
}

// The array's size follows the table, so a row added to kOverrides gets its handler here without
// further edits.
constexpr auto kOverrideHandlers = MakeOverrideHandlers(std::make_index_sequence<std::size(kOverrides)>());

// The count goes through Bump, so it wraps rather than overflowing.
void CountCall(int32_t slot, int32_t workVar) {
    if (!IsFighterSlot(slot)) return;
    int32_t& v = FighterRecords[slot].WorkVars[workVar];
    v = Bump(v);
}

// The computer player only counts: it must never draw a random number, so tests of the shared helpers
// see exactly their own draws.
void TestCpuThink(int32_t slot) { CountCall(slot, kTestCpuThinkCalls); }
void TestGroundReader(int32_t slot) { CountCall(slot, kTestGroundReaderCalls); }
void TestCrouchReader(int32_t slot) { CountCall(slot, kTestCrouchReaderCalls); }
void TestAirReader(int32_t slot) { CountCall(slot, kTestAirReaderCalls); }
// Does nothing, so no gauge state changes through this hook.
void TestGaugeHook(int32_t) {}

// Writes the same constants on every setup; nothing here depends on the slot or the opponent.
void WriteTuning(TFighterRecord& r) {
    r.GuardMaxGainOnCrush = 10000;
    r.StockDamageBonus = 1;
    r.GravityStart = 48;
    r.GravityGrowth = 1.0;
    r.RoundRecoveryBonus = 10;
    r.RoundMinimumLife = 30;
    r.SwingRate = 3;
    r.SwingAmount = 8;
    r.ImpactDamage = 1500;
    r.DamageDealtPercent = 100;
    r.DamageTakenPercent = 100;
    r.AirDrag = 20;
    r.GroundFriction = 400;
    r.SpeedPercent = 100;
    r.CpuRange = 6000;
    r.CpuDashMargin = 2000;
}

// These names are the ones WriteTestFighterFiles writes. Only palette entry 0 of each kind is
// named, and both sheets take kTestSheetHeight.
void NameFiles(TFighterRecord& r) {
    SetShortString(r.SpriteSheetName, kTestSpriteSheetName);
    SetShortString(r.EffectSheetName, kTestEffectSheetName);
    SetShortString(r.SpriteDataName, kTestSpriteDataName);
    SetShortString(r.EffectDataName, kTestEffectDataName);
    SetShortString(r.CommonCellsName, kTestCommonCellsName);
    SetShortString(r.PaletteNames[0], kTestPaletteName);
    SetShortString(r.EffectPaletteNames[0], kTestEffectPaletteName);
    r.SpriteSheetHeight = kTestSheetHeight;
    r.EffectSheetHeight = kTestSheetHeight;
}

// The held opponent's action is set directly. movesSelf 1 sets both HoldMovesSelf and
// HoldSameFacing. The frame is counted, but NextAction is never set, so the hold lasts until
// something else changes the action.
void Hold(int32_t slot, uint8_t movesSelf) {
    TFighterRecord& r = FighterRecords[slot];
    FighterRecords[OpponentSlot(slot)].Action = actHeld;
    r.HoldOffsetX = kTestHoldOffsetX;
    r.HoldOffsetY = kTestHoldOffsetY;
    r.HeldCell = kTestHeldCell;
    r.HeldPosture = 0;
    r.HoldMovesSelf = movesSelf;
    r.HoldSameFacing = movesSelf;
    r.ActionFrame = Bump(r.ActionFrame);
}
void TestHold(int32_t slot) { Hold(slot, 0); }
void TestCarry(int32_t slot) { Hold(slot, 1); }

// The child is requested only while Frame is 0; the count that follows keeps the request to the
// first frame.
void TestParentKind(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame == 0) {
        o.ChildKind = kTestChildKind;
        o.ChildOffsetX = kTestChildOffsetX;
    }
    o.Frame = Bump(o.Frame);
}
// With kTestChildFrames 3 and a count starting at 0, the third call asks for kTestChangedKind, and
// each later call asks again.
void TestChildKind(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.Frame = Bump(o.Frame);
    if (o.Frame >= kTestChildFrames) o.NextKind = kTestChangedKind;
}
void TestChangedKind(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.Frame = Bump(o.Frame);
}

}  // namespace

// The blanket fill of own actions and object kinds runs before the specific handlers, so the hold,
// object and override handlers replace what the fill put there. The push references point into
// this same record.
void SetupTestFighter(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.CharacterId = kCharacterId;
    r.PushVelocityRef = &r.VelocityX;
    r.PushStrengthRef = &r.PushStrength;
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) r.ActionHandlers[a] = DoReturnToStand;
    for (int32_t k = 0; k < kObjectKinds; ++k) r.ObjectKindHandlers[k] = DoFreeObject;
    r.ActionHandlers[kTestHoldAction] = TestHold;
    r.ActionHandlers[kTestCarryAction] = TestCarry;
    r.ObjectKindHandlers[kTestParentKind] = TestParentKind;
    r.ObjectKindHandlers[kTestChildKind] = TestChildKind;
    r.ObjectKindHandlers[kTestChangedKind] = TestChangedKind;
    r.GroundReader = TestGroundReader;
    r.CrouchReader = TestCrouchReader;
    r.AirReader = TestAirReader;
    r.CpuThink = TestCpuThink;
    r.GaugeHook = TestGaugeHook;
    for (size_t i = 0; i < std::size(kOverrides); ++i)
        r.ActionHandlers[kOverrides[i].Action] = kOverrideHandlers[i];
    WriteTuning(r);
    NameFiles(r);
}

// These are the same entries DgeFile encodes, so a record filled here matches one loaded from the
// written files.
void ApplyTestFighterData(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    for (int32_t n = 0; n < kCommonCellCount; ++n) r.CommonCells.Entries[n] = kTestCommonCellBase + n;
    for (int32_t cell = 0; cell < kSpriteRectCells; ++cell) {
        r.SpriteRects[0][cell].FootHeight = TestFighterFootHeight(cell);
    }
}

// Override cells are checked first and all stand at 1. Common cells 100 + n stand at 2 + n mod 5,
// for example cell 107 at 4. Every other cell is 0.
int32_t TestFighterFootHeight(int32_t cell) {
    for (const TOverride& o : kOverrides) {
        if (o.Cell == cell) return kOverrideFootHeight;
    }
    if (cell >= kTestCommonCellBase && cell < kTestCommonCellBase + kCommonCellCount) {
        return 2 + (cell - kTestCommonCellBase) % 5;
    }
    return 0;
}

// Looks the action up in kOverrides through FindOverride.
int32_t TestFighterOverrideCell(int32_t action) {
    const TOverride* o = FindOverride(action);
    return o != nullptr ? o->Cell : -1;
}
