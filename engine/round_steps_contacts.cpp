// Steps 34..43 of the round's frame: the contacts, the K.O. and the gauges, the frame's hit-stops and
// super flashes, and the timers.
#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/fighter_hits.h"
#include "engine/fighter_upkeep.h"
#include "engine/freezes.h"
#include "engine/hit_boxes.h"
#include "engine/object_hits.h"
#include "engine/round_steps.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"

namespace {

constexpr int32_t kCameraRightmost = 32000;
constexpr int32_t kFlash1Stop = 12;
constexpr int32_t kFlash2Stop = 16;
constexpr int32_t kSuperPointRise = 16;

void LatchBoth() {
    LatchObjectHits(0);
    LatchObjectHits(1);
}

void ClampCameraX() { CameraX = std::clamp(CameraX, 0, kCameraRightmost); }

}  // namespace

void StepObjectClashes() {
    const TFighterObject* const p1 = FighterRecords[0].Objects;
    const TFighterObject* const p2 = FighterRecords[1].Objects;
    for (int32_t i = 0; i < kObjectSlots; ++i) {
        // A row whose object is free stays so: no pair of it is resolved, so nothing can revive it.
        if (p1[i].Live == 0) continue;
        // Liveness is read as each pair comes up: a clash may end either object.
        for (int32_t j = 0; j < kObjectSlots; ++j) {
            if (p1[i].Live != 0 && p2[j].Live != 0) ResolveObjectClash(i, j);
        }
    }
    LatchBoth();
}

void StepObjectHits() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        const TFighterObject* const objects = FighterRecords[side].Objects;
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            if (objects[k].Live == 0) continue;
            const int32_t target = objects[k].HitsOwner != 0 ? side : OpponentSlot(side);
            ResolveObjectHits(side, target, k);
        }
    }
    LatchBoth();
}

void StepFighterHits() {
    ResolveFighterHits();
    UpdateHitBoxes(0);
    UpdateHitBoxes(1);
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        if (FighterRecords[slot].GrabOpponent != 0) FighterRecords[OpponentSlot(slot)].Action = actHeld;
    }
}

void StepFirstHit() {
    if (FighterRecords[0].CancelMode == cmHit || FighterRecords[1].CancelMode == cmHit) FirstHitAwarded = 1;
}

void StepKnockOutAndRegeneration() {
    RegisterKnockOutAndRegenerate(0);
    RegisterKnockOutAndRegenerate(1);
}

void StepGaugeGains() {
    GainCapsAndStocks(0);
    GainCapsAndStocks(1);
}

void StepClampCamera() { ClampCameraX(); }

void StepHitStops() {
    // Each request is halved before any sum, so a trade of 12 and 16 stops for 6 + 8.
    if (HighTempoMode != 0) {
        FighterHitStop[0] /= 2;
        FighterHitStop[1] /= 2;
    }
    if (FighterHitPair[0] > 0) {
        HitStop(FighterHitPair[1] > 0 ? WrapAdd32(FighterHitStop[0], FighterHitStop[1]) : FighterHitStop[0]);
    } else if (FighterHitPair[1] > 0) {
        HitStop(FighterHitStop[1]);
    }
    if (HighTempoMode != 0) {
        ObjectHitStop[0] /= 2;
        ObjectHitStop[1] /= 2;
    }
    // Called in every frame; a length of 0 returns at once.
    HitStop(WrapAdd32(ObjectHitStop[0], ObjectHitStop[1]));
    FighterHitStop[0] = 0;
    FighterHitStop[1] = 0;
    ObjectHitStop[0] = 0;
    ObjectHitStop[1] = 0;
}

void StepSuperFlashes() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        const TPoint at = FighterPixelPos[slot];
        switch (FighterRecords[slot].SuperFlashLevel) {
            case 1:
                // Without a free effect slot only the picture is lost; the stop still runs.
                SpawnEffect(at.X, at.Y, fxSuperFlash1, 0);
                HitStop(kFlash1Stop);
                break;
            case 2:
                SpawnEffect(at.X, at.Y, fxSuperFlash2, 0);
                HitStop(kFlash2Stop);
                break;
            case 3:
                SuperFreeze(WrapSub32(at.X, CameraPixelX),
                            WrapSub32(WrapSub32(at.Y, CameraPixelY), kSuperPointRise));
                break;
            default: break;
        }
    }
}

void StepTimers() {
    TickFighterTimers();
    ClampCameraX();
    ClampFightersToScreen();
}
