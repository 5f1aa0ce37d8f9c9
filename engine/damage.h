#pragma once
// The arithmetic of a fighter contact: damage, strength, life damage, guard damage, counter, back-hit
// and first-hit bonuses, guard crush, stamina break, rage and both sides' power gauges. Hit resolution
// calls it once per frame after both contacts' reactions have been chosen.
#include <cstdint>

#include "engine/battle_globals.h"
#include "framework/data_records.h"

// What hit resolution found for one fighter as attacker.
struct TContactFacts {
    uint8_t FacingAway;   // the attacker hit while turned away from the defender
    uint8_t CleanHit;     // the attack box met the hurt box squarely
    uint8_t Counter;      // the defender was caught in its own attack
    TPoint ContactPoint;  // world pixels, where the labels and banners appear
};

// The results kept per attacker, for tests and for whoever reports them.
struct TContactFigures {
    int32_t RepeatPenalty;  // R, 0..90
    int32_t Damage;         // D
    int32_t Strength;       // S, 0..100
    int32_t LifeDamage;     // LD
    int32_t GuardDamage;    // G
};

// Runs the contact arithmetic for attackers 0 and 1. An attacker whose CancelMode is cmNone only gets
// its figures computed (and its LastHitStrength written). The figures are returned through out when
// given.
void ApplyContactDamage(const TContactFacts (&facts)[kFightingSlots], int32_t dvx, int32_t dvy,
                        TContactFigures (*out)[kFightingSlots] = nullptr);
