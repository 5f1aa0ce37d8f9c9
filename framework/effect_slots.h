#pragma once
// The 32 system effect slots (sparks, dust, banners, flashes). A spawner takes the first free slot and
// forgets it; the effect passes run it until its kind routine frees it.
#include <cstdint>

#include "framework/constants.h"

inline constexpr int32_t kEffectSlots = 32;
inline constexpr int32_t kBannerEffectSlot = 31;  // READY and K.O. banners are written here directly

struct TEffectSlot {
    int32_t X;  // world pixels
    int32_t Y;
    int32_t Age;      // frames since start; negative delays the effect
    int32_t Kind;     // fx* constants 1..25
    int32_t Behind;   // 1 pass behind the fighters, 0 in front
    int32_t State;    // -1 free, 0 in use
    int32_t Side;     // per kind: direction or mirroring
    int32_t Variant;  // per kind: sound, picture or banner direction
};
static_assert(sizeof(TEffectSlot) == 32);

extern TEffectSlot EffectSlots[kEffectSlots];

// Takes the first free slot (State -1, from 0 to 31) and writes Age 0, X, Y, Kind, Behind and State 0;
// Side and Variant keep the slot's old values for the caller to set. Returns the slot, or -1 when none
// is free. A kind outside 1..25 or a layer other than 0/1 would never run yet hold its slot until the
// next free-all, so such a request takes no slot and returns -1.
int32_t SpawnEffect(int32_t x, int32_t y, int32_t kind, int32_t behind);

enum TEffectFreeForm : int32_t {
    effGameStart = 0,   // X, Y, Age, Kind, Behind 0, State -1
    effMatchStart = 1,  // Age 0, Behind 1, State -1
};

void FreeEffectSlots(TEffectFreeForm form);
