#pragma once
// The scene of the contact tests: the test fighter on both sides, standing on a body cell at one height,
// attack bytes made to order, and the effect slots searched by kind.
#include <cstdint>

#include "engine/fighter_loading.h"
#include "framework/data_records.h"
#include "framework/effect_slots.h"
#include "framework/fighter_setups.h"
#include "tools/testfighter/test_fighter.h"

inline constexpr int32_t kBodyCell = kTestCommonCellBase;  // a common cell: hurt and push boxes, no attack
inline constexpr int32_t kGroundY = 200;

inline int32_t CommonCell(int32_t entry) { return kTestCommonCellBase + entry; }

inline bool LoadTestSide(int32_t slot) { return LoadFighter(slot, kTestFighterId); }

inline TAttackBytes Attack(uint8_t cls, uint8_t stand, uint8_t crouch, uint8_t air, uint8_t cStand,
                           uint8_t cCrouch, uint8_t cAir) {
    return TAttackBytes{cls, stand, crouch, air, cStand, cCrouch, cAir};
}
inline TAttackBytes Attack(uint8_t cls, uint8_t code) {
    return Attack(cls, code, code, code, code, code, code);
}

// The first busy effect slot of kind, or -1.
inline int32_t FindEffect(int32_t kind) {
    for (int32_t n = 0; n < kEffectSlots; ++n) {
        if (EffectSlots[n].State == 0 && EffectSlots[n].Kind == kind) return n;
    }
    return -1;
}
