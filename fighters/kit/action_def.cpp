/*
 * Plays one frame of a table-driven action. RunAction writes the def's fixed fields and base
 * cancel, then the row FindRow picks, then runs that row's hook, advances the counter and applies
 * the end rule. All state lives in the fighter record. The row helpers see the counter before its
 * increment; the end rule sees it after.
 */
#include "fighters/kit/action_def.h"

#include "framework/attack.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace kit {

namespace {

void SetFields(TFighterRecord& r, const FieldSet* fields, int32_t count) {
    for (int32_t i = 0; i < count; ++i) SetField(r, fields[i].Which, fields[i].Value);
}

// Non-negative remainder, so a loop or cycle never indexes below 0.
int32_t Wrap(int32_t v, int32_t n) {
    // Wrap(-3, 4) gives -3 + 4 = 1. n must be positive: the loop is non-empty and the cycle is
    // checked > 0.
    const int32_t m = v % n;
    return m < 0 ? m + n : m;
}

void WriteSpawn(TFighterRecord& r, const SpawnRequest& s) {
    r.SpawnKind = s.Kind;
    r.SpawnOffsetX = s.OffsetX;
    r.SpawnOffsetY = s.OffsetY;
    // A request without Flip leaves SpawnFlip as it was.
    if (s.Flip) r.SpawnFlip = 1;
}

void WriteFixed(int32_t slot, TFighterRecord& r, const ActionDef& def) {
    if (def.Action != kKeep) r.Action = def.Action;
    if (def.Posture != kKeep) r.Posture = static_cast<uint8_t>(def.Posture);
    if (def.AttackLevel != kKeep) r.AttackLevel = static_cast<uint8_t>(def.AttackLevel);
    if (def.LandingAction != kKeep) {
        // LandingAfterHop is consulted only when LandingAction itself is set.
        r.LandingAction =
            def.LandingAfterHop != kKeep && r.JumpKind != 0 ? def.LandingAfterHop : def.LandingAction;
    }
    if (def.ReportFrameData) SetFrameData(slot, def.Startup, def.Total);
    if (def.AttackOffEveryFrame) r.AttackOff = 1;
    SetFields(r, def.Every, kFixedFields);
    // The Start fields are written only while the counter is 0, on the first call.
    if (r.ActionFrame == 0) SetFields(r, def.Start, kStartFields);
    if (def.Fixed.Run != nullptr) def.Fixed.Run(slot);
}

void WriteSchedule(TFighterRecord& r, const ActionDef& def, int32_t frame) {
    if (def.Schedule.empty()) return;
    const int32_t f = def.ScheduleCycle > 0 ? Wrap(frame, def.ScheduleCycle) : frame;
    for (const ScheduledSpawn& s : def.Schedule) {
        if (s.At.Holds(f)) WriteSpawn(r, s.Spawn);
    }
}

void WriteRow(int32_t slot, TFighterRecord& r, const ActionDef& def, const ActionRow* row, int32_t frame) {
    // The band's first frame gates the one-shot parts: the attack switch-on and the sound.
    const bool first = row != nullptr && frame == row->At.First;
    if (row != nullptr) {
        if (!row->CellLoop.empty()) {
            const int32_t size = static_cast<int32_t>(row->CellLoop.size());
            const int32_t step = row->LoopFrames > 0 ? row->LoopFrames : 1;
            // Frame 9 with LoopFrames 4 and a four-cell loop gives index (9/4) mod 4 = 2.
            r.Cell = row->CellLoop[static_cast<size_t>(Wrap(frame / step, size))];
        } else if (row->Cell != kKeep) {
            r.Cell = row->Cell;
        }
        if (row->Sheet != kKeep) r.CellSheet = row->Sheet;
        if (row->On.has_value() && (first || row->OnEveryFrame)) {
            SwitchAttackOn(slot, *row->On);
        } else if (row->Off) {
            r.AttackOff = 1;
        }
        SetFields(r, row->Extras, kRowFields);
        SetFields(r, row->Motion, kRowMotion);
        if (row->HeldEntry != kKeep)
            r.HeldCell = FighterRecords[OpponentSlot(slot)].CommonCells.At(row->HeldEntry);
    }
    // The schedule runs even with no row, and before the row's spawn, so a row spawn on the same
    // frame overwrites it.
    WriteSchedule(r, def, frame);
    if (row == nullptr) return;
    if (row->Spawn.has_value()) WriteSpawn(r, *row->Spawn);
    if (row->Sound != kKeep && first) PlaySoundAt(slot, row->Sound, r.X);
    WriteCancelChoice(slot, row->Cancel);
    for (const Chain& c : row->Chains) ApplyChain(slot, c);
}

void ApplyEnd(TFighterRecord& r, const EndRule& end) {
    if (end.Kind == EndKind::None || r.ActionFrame < end.At) return;
    switch (end.Kind) {
        case EndKind::None: break;
        case EndKind::GoesTo:
        case EndKind::LandingFallback: r.Action = end.To; break;
        case EndKind::GoesToFrame0:
            r.Action = end.To;
            r.ActionFrame = 0;
            break;
        case EndKind::Next: r.NextAction = end.To; break;
    }
}

}  // namespace

const ActionRow* FindRow(const ActionDef& def, int32_t frame) {
    for (const ActionRow& row : def.Rows) {
        if (row.At.Holds(frame)) return &row;
    }
    return nullptr;
}

void RunAction(int32_t slot, const ActionDef& def) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    WriteFixed(slot, r, def);
    WriteCancelChoice(slot, def.Base);
    const int32_t frame = r.ActionFrame;
    const ActionRow* row = FindRow(def, frame);
    WriteRow(slot, r, def, row, frame);
    if (row != nullptr && row->Call.Run != nullptr) row->Call.Run(slot);
    // Incremented through unsigned arithmetic so the counter wraps instead of overflowing.
    r.ActionFrame = static_cast<int32_t>(static_cast<uint32_t>(r.ActionFrame) + 1u);
    // The end sees the advanced counter: GoesTo(16) fires after the call that ran frame 15.
    ApplyEnd(r, def.End);
}

}  // namespace kit
