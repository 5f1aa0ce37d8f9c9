#include "engine/ko_freezes.h"

#include "platform/reset.h"

// The freezes' frames belong to the round loop; until it fills them they run no frame.
void KoFreezeWhite(int32_t /*frames*/) {}
void KoFreezeTunnel(int32_t /*frames*/) {}
void KoFreezeAkebono(int32_t /*frames*/) {}

TKoFreeze KoFreezes[kfCount] = {KoFreezeWhite, KoFreezeTunnel, KoFreezeAkebono};
uint8_t KoRegistered[kFightingSlots] = {};

int32_t KoFreezeForLevel(int32_t lastHitLevel) {
    switch (lastHitLevel) {
        case 1: return kfWhite;
        case 2: return kfTunnel;
        case 3:
        case 4: return kfAkebono;
        default: return -1;
    }
}

namespace {

void ResetKoFreezes() {
    KoFreezes[kfWhite] = KoFreezeWhite;
    KoFreezes[kfTunnel] = KoFreezeTunnel;
    KoFreezes[kfAkebono] = KoFreezeAkebono;
    for (uint8_t& mark : KoRegistered) mark = 0;
}

}  // namespace

TORVE_REGISTER_RESET(ResetKoFreezes);
