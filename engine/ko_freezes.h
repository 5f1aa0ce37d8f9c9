#pragma once
// The finishing freezes a knock-out starts, chosen by the last hit's level, and the per-round K.O. marks.
#include <cstdint>

#include "engine/battle_globals.h"

// A finishing freeze; the frame count passed is replaced by each freeze's own fixed length.
using TKoFreeze = void (*)(int32_t frames);

void KoFreezeWhite(int32_t frames);
void KoFreezeTunnel(int32_t frames);
void KoFreezeAkebono(int32_t frames);

enum TKoFreezeEntry : int32_t { kfWhite = 0, kfTunnel = 1, kfAkebono = 2, kfCount = 3 };

// The freezes the K.O. step calls; the three routines above at program start.
extern TKoFreeze KoFreezes[kfCount];

// Element s: side s was knocked out this round and must not be registered again.
extern uint8_t KoRegistered[kFightingSlots];

// The freeze for a last-hit level: 1 white, 2 tunnel, 3-4 dawn; -1 for none.
int32_t KoFreezeForLevel(int32_t lastHitLevel);
