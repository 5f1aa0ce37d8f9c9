/*
 * Runs the object pass over every fighting slot's object array. ServeSpawnRequests turns a
 * fighter's SpawnKind into a live slot. ApplyObjectDefaults frees slots whose Kind is 0 and resets
 * the per-frame request fields, so a kind handler has to set them again on every frame it wants
 * them. RunObjects restarts trails of new objects, runs each live handler and then applies its
 * turn, motion and NextKind requests, serves ChildKind requests, and finally steps each slot
 * through friction or gravity by Posture. MarkProjectileThreat only ever sets ProjectileThreat.
 */
#include "engine/object_frame.h"

#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/motion.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/wrap_math.h"

namespace {

// Keeps the handler table lookup in range; the stored Kind is left as written.
int32_t ClampKind(int32_t kind) { return std::clamp(kind, 0, kObjectKinds - 1); }

// Lowest slot with Live 0, or -1 when every slot is live.
int32_t FirstFreeObject(const TFighterRecord& r) {
    for (int32_t k = 0; k < kObjectSlots; ++k) {
        if (r.Objects[k].Live == 0) return k;
    }
    return -1;
}

// A kind a handler or a landing wrote may lie outside the table; only the lookup is clamped.
void RunKindHandler(int32_t side, int32_t index) {
    TFighterRecord& r = FighterRecords[side];
    r.ObjectKindHandlers[ClampKind(r.Objects[index].Kind)](side, index);
}

void BoxesOff(TFighterObject& o) {
    o.AttackOff = 1;
    o.HurtOff = 1;
    o.PushOff = 1;
}

void ApplyObjectRequests(int32_t side, int32_t index) {
    TFighterObject& o = FighterRecords[side].Objects[index];
    const int32_t opponentX = FighterRecords[OpponentSlot(side)].X;
    // TurnRequest 1 faces the opposing fighter and leaves Facing alone when both X are equal.
    // TurnRequest 2 flips Facing.
    if (o.TurnRequest == 1) {
        if (opponentX > o.X) o.Facing = 1;
        if (opponentX < o.X) o.Facing = 0;
    }
    if (o.TurnRequest == 2) o.Facing = o.Facing != 0 ? 0 : 1;
    o.Direction = o.Facing == 1 ? 1 : -1;

    // ImpulseX is given relative to facing. It is signed by Direction, accumulated into MomentumX
    // and cleared, so it applies once.
    o.ImpulseX = WrapMul32(o.ImpulseX, o.Direction);
    o.MomentumX = WrapAdd32(o.MomentumX, o.ImpulseX);
    // SpeedX 300 facing left with MomentumX 50 moves X by -300+50=-250.
    o.X = WrapAdd32(WrapAdd32(o.X, WrapMul32(o.SpeedX, o.Direction)), o.MomentumX);
    o.ImpulseX = 0;

    // A NextKind of 0 or more restarts the slot as that kind. The kind is written after
    // InitObjectSlot, so the init cannot overwrite it.
    if (o.NextKind >= 0) {
        InitObjectSlot(side, index);
        o.Kind = ClampKind(o.NextKind);
        o.Frame = 0;
        o.NextKind = -1;
        BoxesOff(o);
    }
}

void SpawnChild(int32_t side, int32_t parent) {
    TFighterRecord& r = FighterRecords[side];
    const int32_t c = FirstFreeObject(r);
    if (c < 0) return;  // the parent keeps asking until the defaults clear the request
    TFighterObject& p = r.Objects[parent];
    TFighterObject& o = r.Objects[c];
    // Kind and RunsInFreeze are written before InitObjectSlot; facing, position and boxes are
    // written after it.
    o.Kind = ClampKind(p.ChildKind);
    if (p.ChildRunsInFreeze != 0) o.RunsInFreeze = 1;
    InitObjectSlot(side, c);
    // ChildFlip mirrors the parent's facing; otherwise the child copies it.
    o.Facing = p.ChildFlip != 0 ? (p.Facing != 0 ? 0 : 1) : p.Facing;
    BoxesOff(o);
    o.X = WrapAdd32(p.X, WrapMul32(p.ChildOffsetX, p.Direction));
    o.Y = WrapAdd32(p.Y, p.ChildOffsetY);
    o.Live = 1;
    o.Frame = 0;
    // Cleared only once a slot was found, so a full array leaves the request pending.
    p.ChildKind = 0;
    ResetObjectTrail(side, c);
    // The child's handler runs at once. Its turn and motion requests are not applied in this pass.
    RunKindHandler(side, c);
}

}  // namespace

void ServeSpawnRequests() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        TFighterRecord& f = FighterRecords[side];
        // A SpawnKind of 0 or less means no request.
        if (f.SpawnKind <= 0) continue;
        const int32_t k = FirstFreeObject(f);
        if (k < 0) continue;
        TFighterObject& o = f.Objects[k];
        o.Kind = ClampKind(f.SpawnKind);
        InitObjectSlot(side, k);
        BoxesOff(o);
        const uint8_t facing = f.FacingRight != 0 ? 1 : 0;
        // Facing comes from the fighter's FacingRight, mirrored when SpawnFlip is set.
        o.Facing = f.SpawnFlip != 0 ? (facing != 0 ? 0 : 1) : facing;
        o.X = WrapAdd32(f.X, WrapMul32(f.SpawnOffsetX, f.Direction));
        o.Y = WrapAdd32(f.Y, f.SpawnOffsetY);
        o.Live = 1;
        o.Frame = 0;
        ResetObjectTrail(side, k);
    }
}

void ApplyObjectDefaults() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            TFighterObject& o = FighterRecords[side].Objects[k];
            // Kind 0 frees the slot, whatever Live was.
            if (o.Kind == 0) {
                o.Live = 0;
                o.PushStrength = 1;
            }
            // A free slot's trail is stale until a spawn resets it; only live ones start theirs here.
            if (o.Live != 0 && o.Frame == 0) ResetObjectTrail(side, k);
            // Free slots get their hit values back to defaults, so a later spawn starts from them.
            if (o.Live == 0) {
                o.MomentumX = 0;
                o.VelocityY = 0;
                o.CustomVisual = 0;
                o.PushStrength = 1;
                o.Damage = 1;
                o.HitStrength = 10;
                BoxesOff(o);
                o.NoDamage = 0;
            }
            // Cleared for every slot each frame; a handler sets them again when it needs them.
            o.TurnRequest = 0;
            o.HitFlashCycle = 0;
            o.DrawBehind = 0;
            o.LowGaugeGain = 0;
            o.HitsWithoutContact = 0;
            o.SpeedX = 0;
            o.KindAfterHit = 0;
            o.KindAfterGuarded = 0;
            o.NextKind = -1;
            for (int32_t& struck : o.StruckKinds) struck = 0;
            o.Cell = 0;
            o.Sheet = 1;
            o.UnblockableStanding = 0;
            o.UnblockableCrouching = 0;
            o.UnblockableAirborne = 0;
            o.MultiHit = 0;
            o.SpawnKindOnHit = 0;
            o.SpawnKindOnGuard = 0;
            o.ChildKind = 0;
            o.ChildFlip = 0;
            o.ChildOffsetX = 0;
            o.ChildOffsetY = 0;
            o.HitResult = 0;
            // Objects ignore gravity unless their handler sets NoGravity to 0 this frame.
            o.NoGravity = 1;
            o.NoClash = 0;
            o.NoDamage = 0;
            o.HitsDowned = 0;
            o.KeepOwnerHitFlag = 0;
            // Percent applied to guard-gauge damage in ObjectDamage; 100 leaves it unchanged.
            o.GuardDamage = 100;
            o.ForceReaction = 0;
            o.RunsInFreeze = 0;
            o.ChildRunsInFreeze = 0;
            o.HitsOwner = 0;
            o.CustomHitStop = 0;
            o.FlashTargetOnHit = 0;
        }
    }
}

void RunObjects() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const TFighterObject& o = FighterRecords[side].Objects[k];
            // A live object at frame 0 starts its trail before its handler runs.
            if (o.Live != 0 && o.Frame == 0) ResetObjectTrail(side, k);
        }
    }
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            if (FighterRecords[side].Objects[k].Live == 0) continue;
            RunKindHandler(side, k);
            ApplyObjectRequests(side, k);
        }
    }
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t p = 0; p < kObjectSlots; ++p) {
            const TFighterObject& o = FighterRecords[side].Objects[p];
            // Served after every handler has run, so a ChildKind set this frame is spawned this
            // frame. A child placed at a higher index whose handler sets ChildKind is reached
            // later in the same loop.
            if (o.Live != 0 && o.ChildKind > 0) SpawnChild(side, p);
        }
    }
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            TFighterObject& o = FighterRecords[side].Objects[k];
            // Every slot is stepped, live or not. Posture below 2 counts as grounded, and the
            // gravity step receives the object's own VelocityY as its launch speed.
            if (o.Posture < 2) {
                StepObjectFriction(side, k);
            } else {
                StepObjectGravity(side, k, o.VelocityY);
            }
        }
    }
}

void MarkProjectileThreat() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        for (const TFighterObject& o : FighterRecords[side].Objects) {
            // Only set here, never cleared.
            if (o.Live != 0 && o.AttackOff == 0) ProjectileThreat[OpponentSlot(side)] = 1;
        }
    }
}
