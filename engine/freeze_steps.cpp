/*
 * Shared steps of the hit-stop and super-freeze loops, all working on the fighter records. Objects
 * marked RunsInFreeze run their kind handlers, and children they ask for are placed but left
 * still. The fighters get their boxes refreshed and grounded ones snapped to the floor, and their
 * positions are snapshotted for drawing. Stage palette entries 64 onward are swapped and shown,
 * and every freeze frame ends through EndFreezeFrame, which paces, counts and reports the frame.
 */
#include "engine/freeze_steps.h"

#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/hit_boxes.h"
#include "engine/palette_saves.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/wrap_math.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "render/devices.h"
#include "render/present.h"

namespace {

constexpr int32_t kFreezeCounterWrap = 64000;
constexpr int32_t kStageColoursFirst = 64;

// Out-of-range kinds are pulled to the table's ends: -3 runs handler 0, and a too-large kind runs
// the last one.
int32_t ClampKind(int32_t kind) { return std::clamp(kind, 0, kObjectKinds - 1); }

void RunKindHandler(int32_t side, int32_t index) {
    TFighterRecord& r = FighterRecords[side];
    r.ObjectKindHandlers[ClampKind(r.Objects[index].Kind)](side, index);
}

// Returns -1 when every slot is live.
int32_t FirstFreeObject(const TFighterRecord& r) {
    for (int32_t k = 0; k < kObjectSlots; ++k) {
        if (r.Objects[k].Live == 0) return k;
    }
    return -1;
}

// A child made during a freeze stands still until the round loop runs again.
void SpawnFreezeChild(int32_t side, int32_t parent) {
    TFighterRecord& r = FighterRecords[side];
    const int32_t c = FirstFreeObject(r);
    if (c < 0) return;  // the parent keeps asking
    TFighterObject& p = r.Objects[parent];
    TFighterObject& o = r.Objects[c];
    o.Kind = ClampKind(p.ChildKind);
    // The parent's Direction is rewritten here as +1 or -1 from its Facing, and is then used to
    // mirror the horizontal offset.
    p.Direction = p.Facing != 0 ? 1 : -1;
    o.Facing = p.ChildFlip != 0 ? (p.Facing != 0 ? 0 : 1) : p.Facing;
    // With wrapping arithmetic: parent X 30000, offset 1500, Direction -1 gives 28500.
    o.X = WrapAdd32(p.X, WrapMul32(p.ChildOffsetX, p.Direction));
    o.Y = WrapAdd32(p.Y, p.ChildOffsetY);
    o.Live = 1;
    o.Frame = 0;
    o.RunsInFreeze = 0;
    // Clearing the parent's request stops a second child being made; a full side leaves the
    // request standing instead.
    p.ChildKind = 0;
    o.ChildKind = 0;
    // The child starts with all three boxes off.
    o.AttackOff = 1;
    o.HurtOff = 1;
    o.PushOff = 1;
    // Runs after Kind is set, so the slot is set up for the child's kind.
    InitObjectSlot(side, c);
    ResetObjectTrail(side, c);
}

}  // namespace

// Looks only at Frame, so slots that are not live are reset too.
void ResetFreshObjectTrails() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            if (FighterRecords[side].Objects[k].Frame == 0) ResetObjectTrail(side, k);
        }
    }
}

void SettleFighters() {
    UpdateHitBoxes(0);
    UpdateHitBoxes(1);
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        // Only postures 0 and 1 are snapped; the air postures stay where they are.
        if (FighterRecords[s].Posture < 2) SnapToGround(s);
    }
}

void TakeFighterPixelPositions() {
    for (int32_t s = 0; s < kFightingSlots; ++s)
        FighterPixelPos[s] = TPoint{FighterRecords[s].X / 100, FighterRecords[s].Y / 100};
}

// All handlers run before any child is made, so requests set by this call's handlers are served in
// the same call.
void RunFreezeObjects() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const TFighterObject& o = FighterRecords[side].Objects[k];
            if (o.Live != 0 && o.RunsInFreeze != 0) RunKindHandler(side, k);
        }
    }
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t p = 0; p < kObjectSlots; ++p) {
            const TFighterObject& o = FighterRecords[side].Objects[p];
            // A free slot asks for nothing, whatever stale request it still holds: as in the round loop.
            if (o.Live != 0 && o.ChildKind > 0 && o.RunsInFreeze != 0) SpawnFreezeChild(side, p);
        }
    }
}

void RunCommandReader(int32_t Slot) {
    TFighterRecord& f = FighterRecords[Slot];
    TActionHandler reader = nullptr;
    switch (f.Posture) {
        case psStand: reader = f.GroundReader; break;
        case psCrouch: reader = f.CrouchReader; break;
        case psAir:
        case psAirLocked: reader = f.AirReader; break;
        default: break;
    }
    if (reader != nullptr) reader(Slot);
}

void RunActionHandler(int32_t Slot) {
    TFighterRecord& f = FighterRecords[Slot];
    // The held action and any index outside the table call nothing; a null entry in the table also
    // calls nothing.
    if (f.Action == actHeld || f.Action < 0 || f.Action >= actCount) return;
    const TActionHandler handler = f.ActionHandlers[f.Action];
    if (handler != nullptr) handler(Slot);
}

void ReattachDisplayPalette() { plat::AttachPalette(PrimarySurface, DDPalette); }

void ShowStageColours() {
    // Only the stage block of MasterPalette is pushed to the display palette, then re-attached so
    // the surface shows it.
    plat::SetEntries(DDPalette, kStageColoursFirst, kPaletteSaveCount, &MasterPalette[kStageColoursFirst]);
    ReattachDisplayPalette();
}

void CopyStageColours(plat::PaletteEntry* Palette, const plat::PaletteEntry* Block) {
    // Copies exactly kPaletteSaveCount entries starting at entry 64 of Palette.
    std::copy(Block, Block + kPaletteSaveCount, Palette + kStageColoursFirst);
}

void RestoreStageColours() {
    // All three palettes get the same saved block, so later copies between them cannot bring the
    // freeze colours back.
    CopyStageColours(MasterPalette, StagePaletteSave);
    CopyStageColours(ReferencePalette, StagePaletteSave);
    CopyStageColours(WorkingPalette, StagePaletteSave);
    ShowStageColours();
}

bool EndFreezeFrame(TFrameTag Tag) {
    PaceFrame();
    CountFpsFrame();
    // Counts 63999 to 64000, then 64000 wraps to 0.
    FrameCounter = FrameCounter < kFreezeCounterWrap ? FrameCounter + 1 : 0;
    // Messages are pumped before the observer runs, and the exit answer is returned only
    // afterwards, so the observer still sees the frame on which an exit was asked.
    const bool exit = plat::PumpMessages();
    NotifyFrameEnd(Tag);
    return exit;
}
