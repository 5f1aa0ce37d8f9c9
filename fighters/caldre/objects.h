#pragma once
// Caldre's object kinds as tables: the fade effect, the hopping bursts, the sparks and their chains, the
// eruptions, the orbs and their charge-ups, the vanish burst, the counter flare, the diving shot and its
// impact (objects_shots.cpp); the satellites and the aimed shot they become (objects_satellites.cpp); the
// seeds, cores and shards of her supers (objects_supers.cpp). Her setup stores each at its kind number
// and the fade effect into every other entry.
#include <cstdint>

#include "fighters/kit/kind_script.h"
#include "framework/record.h"

extern const kit::KindDef kCaldreFade;      // 1, and 0, 37..127
extern const kit::KindDef kCaldreHopBurst;  // 2
extern const kit::KindDef kCaldreSpark3;    // 3..10: two chains of four sparks
extern const kit::KindDef kCaldreSpark4;
extern const kit::KindDef kCaldreSpark5;
extern const kit::KindDef kCaldreSpark6;
extern const kit::KindDef kCaldreSpark7;
extern const kit::KindDef kCaldreSpark8;
extern const kit::KindDef kCaldreSpark9;
extern const kit::KindDef kCaldreSpark10;
extern const kit::KindDef kCaldreEruption;         // 11
extern const kit::KindDef kCaldreGreatEruption;    // 12
extern const kit::KindDef kCaldreLobCharge;        // 13
extern const kit::KindDef kCaldreLobbedOrb;        // 14
extern const kit::KindDef kCaldreHoveringMine;     // 15
extern const kit::KindDef kCaldreDriftingOrb;      // 16
extern const kit::KindDef kCaldreVanishBurst;      // 17
extern const kit::KindDef kCaldreMineCharge;       // 18
extern const kit::KindDef kCaldreDriftCharge;      // 19
extern const kit::KindDef kCaldreFirstSatellite;   // 20
extern const kit::KindDef kCaldreSecondSatellite;  // 21
extern const kit::KindDef kCaldreConvergingSeed;   // 22
extern const kit::KindDef kCaldreConvergingCore;   // 23
extern const kit::KindDef kCaldreConvergingShard;  // 24
extern const kit::KindDef kCaldreOrbitingSeed;     // 25
extern const kit::KindDef kCaldreOrbitingCore;     // 26
extern const kit::KindDef kCaldreOrbitingShard;    // 27
extern const kit::KindDef kCaldreCounterFlare;     // 28
extern const kit::KindDef kCaldreAimedShot;        // 29
extern const kit::KindDef kCaldreDivingShot;       // 30
extern const kit::KindDef kCaldreDiveImpact;       // 31
extern const kit::KindDef kCaldrePullingEruption;  // 32
extern const kit::KindDef kCaldreFallingSeed;      // 33
extern const kit::KindDef kCaldreFallingCore;      // 34
extern const kit::KindDef kCaldreFallingShard;     // 35
extern const kit::KindDef kCaldreHeavyHopBurst;    // 36

// The kind every vanishing object turns into, and the one the satellites fire as.
inline constexpr int32_t cdkVanishBurst = 17;
inline constexpr int32_t cdkAimedShot = 29;

// Her objects' sounds play where she stands, not where the object is.
void CaldreSoundAtOwner(int32_t slot, int32_t sound);
// An angle of 1024 steps a turn from any value: only its low bits count.
inline int16_t CaldreAngle(int64_t a) { return static_cast<int16_t>(static_cast<uint64_t>(a) & 1023u); }
// Switches the object's attack on in every call whose frame is a multiple of n (n > 0).
inline void CaldreArmEvery(TFighterObject& o, int32_t n) {
    if (n > 0 && o.Frame % n == 0) o.AttackOff = 0;
}
