#pragma once
// One attack as data: class, the six reaction codes (standing, crouching, airborne defender, then the
// same three against a defender whose own attack is on), damage and hit strength.
//
//   constexpr kit::Attack kJab{acHigh, {10, 10, 10, 10, 10, 10}, 4800, 30};
//   kit::SwitchAttackOn(slot, kJab);   // codes first, class last through SetAttackBytes; AttackOff := 0
#include <cstdint>

namespace kit {

struct Attack {
    uint8_t Class = 0;
    uint8_t Codes[6] = {};
    int32_t Damage = 0;
    int32_t HitStrength = 0;
};

// An attack with one reaction code for all six (standing, crouching, airborne, and the same three as
// counter hits): most attacks are written so.
constexpr Attack Same(uint8_t cls, uint8_t code, int32_t damage, int32_t strength) {
    return Attack{cls, {code, code, code, code, code, code}, damage, strength};
}

// SetAttackBytes(codes..., class) alone: an attack restated on its later frames keeps its damage and
// strength and is not switched on again.
void WriteAttackBytes(int32_t slot, const Attack& a);
// WriteAttackBytes, Damage, HitStrength, without touching AttackOff.
void WriteAttack(int32_t slot, const Attack& a);
// WriteAttack, then AttackOff := 0.
void SwitchAttackOn(int32_t slot, const Attack& a);

}  // namespace kit
