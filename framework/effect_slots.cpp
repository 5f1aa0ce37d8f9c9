/*
 * Holds the effect slot table and the two ways slots change hands. SpawnEffect claims the
 * lowest-numbered free slot, and FreeEffectSlots releases every slot in one of two forms. The
 * registered reset rebuilds the table as start-up leaves it.
 */
#include "framework/effect_slots.h"

#include "platform/reset.h"

namespace {
// A free slot with Behind 0 and every other field zero, as the game-start free-all leaves it.
constexpr TEffectSlot kFree{0, 0, 0, 0, 0, -1, 0, 0};
}  // namespace

// Free from program start, like the reset leaves them.
TEffectSlot EffectSlots[kEffectSlots] = {
    kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree,
    kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree,
    kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree,
};

int32_t SpawnEffect(int32_t x, int32_t y, int32_t kind, int32_t behind) {
    if (kind < fxFirstKind || kind > fxLastKind || (behind != 0 && behind != 1)) return -1;
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        TEffectSlot& e = EffectSlots[s];
        // Lowest index first: with slots 0 and 2 free, a spawn takes 0.
        if (e.State != -1) continue;
        e.Age = 0;
        e.X = x;
        e.Y = y;
        e.Kind = kind;
        e.Behind = behind;
        e.State = 0;
        return s;
    }
    return -1;
}

void FreeEffectSlots(TEffectFreeForm form) {
    for (TEffectSlot& e : EffectSlots) {
        // The match-start form keeps X, Y, Kind, Side and Variant and puts every slot in the
        // behind layer.
        if (form == effMatchStart) {
            e.Age = 0;
            e.Behind = 1;
            e.State = -1;
        } else {
            e.X = 0;
            e.Y = 0;
            e.Age = 0;
            e.Kind = 0;
            e.Behind = 0;
            e.State = -1;
        }
    }
}

namespace {

// As start-up leaves them: every slot free in the GAME > START form, Side and Variant zero.
void ResetEffectSlots() {
    // Zeroing whole slots first clears Side and Variant, which neither free form touches.
    for (TEffectSlot& e : EffectSlots) e = TEffectSlot{};
    FreeEffectSlots(effGameStart);
}

TORVE_REGISTER_RESET(ResetEffectSlots);

}  // namespace
