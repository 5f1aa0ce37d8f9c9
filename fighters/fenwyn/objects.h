/*
 * Declares every object kind table of Fenwyn, plus two blend flags her effect cells use; each
 * trailing number is the kind index, or indices, that a table serves. The tables refer to one
 * another by these numbers: bursts throw sparks of kind 43, debris lands as kind 42, and emitters
 * drop hit boxes 28 to 35.
 */
#pragma once
// Fenwyn's object kinds as tables: objects_shots.cpp (the default kind and her thrown projectiles),
// objects_bursts.cpp (bursts, sparks, debris, emitters and their hit boxes), objects_supers.cpp (the
// conjured object, the turrets and their shots), objects_trails.cpp (the line-trail shots and their
// landing burst), objects_powerup.cpp (the power-up's timer and its end).
#include <cstdint>

#include "fighters/kit/kind_script.h"

// Blend flags of her effect cells: additive and the light blend.
inline constexpr uint8_t kFenwynBlendAdd = 2;
// Hit boxes alternate these two blends, additive on even kinds 28 to 34 and light on odd ones.
// Burst 44 and effect cells 36 to 39 draw with blend 0.
inline constexpr uint8_t kFenwynBlendLight = 16;

extern const kit::KindDef kFenwynObjectDefaultKind;  // 0, 1, 6, 7, 23, 25, 27, 54, 68..127
extern const kit::KindDef kFenwynObjectLongLob;      // 2
extern const kit::KindDef kFenwynObjectHighLob;      // 3
extern const kit::KindDef kFenwynObjectLongBurst;    // 4
extern const kit::KindDef kFenwynObjectHighBurst;    // 5
extern const kit::KindDef kFenwynObjectLongBounce;   // 15
extern const kit::KindDef kFenwynObjectHighBounce;   // 16
extern const kit::KindDef kFenwynObjectGaugeShot;    // 17
extern const kit::KindDef kFenwynObjectBackHop;      // 18
extern const kit::KindDef kFenwynObjectLastHop;      // 19
extern const kit::KindDef kFenwynObjectSpareBurst;   // 20

extern const kit::KindDef kFenwynPowerUpTimer;  // 13
extern const kit::KindDef kFenwynPowerUpEnd;    // 14

// Kinds 8 and 21 share this table. Each piece's launch depends only on its slot index, and on
// landing it becomes kind 42.
extern const kit::KindDef kFenwynObjectDebris;         // 8 and 21
// Each emitter rides on its owner and drops hit boxes 28 to 35, 17600 ahead, on frames 8 to 15 of
// every 16. Emitter 22 lives 100 frames; emitters 24 and 26 live 60.
extern const kit::KindDef kFenwynObjectEmitter22;      // 22
extern const kit::KindDef kFenwynObjectEmitter24;      // 24
extern const kit::KindDef kFenwynObjectEmitter26;      // 26
// Each hit box lives two frames and gains 640 damage on the second. For example, box 28 does 1080
// and then 1720. Box 30 strikes only at f1.
extern const kit::KindDef kFenwynObjectHitBox28;       // 28
extern const kit::KindDef kFenwynObjectHitBox29;       // 29
extern const kit::KindDef kFenwynObjectHitBox30;       // 30
extern const kit::KindDef kFenwynObjectHitBox31;       // 31
extern const kit::KindDef kFenwynObjectHitBox32;       // 32
extern const kit::KindDef kFenwynObjectHitBox33;       // 33
extern const kit::KindDef kFenwynObjectHitBox34;       // 34
extern const kit::KindDef kFenwynObjectHitBox35;       // 35
// Effect cells 36 to 39 last two frames, never attack, and reset the blend to 0.
extern const kit::KindDef kFenwynObjectEffect36;       // 36
extern const kit::KindDef kFenwynObjectEffect37;       // 37
extern const kit::KindDef kFenwynObjectEffect38;       // 38
extern const kit::KindDef kFenwynObjectEffect39;       // 39
// A burst strikes on its listed frames, and only the first of them sounds. Damage is base plus
// step times (f mod 6). For burst 40 at f11 that gives 1000 + 240 × 5 = 2200, with strength 35 + 3
// × 3 = 44.
extern const kit::KindDef kFenwynObjectBurst40;        // 40
extern const kit::KindDef kFenwynObjectBurst41;        // 41
extern const kit::KindDef kFenwynObjectRestingDebris;  // 42
// A spark lives 32 frames and sinks at 16 + 16 × (slot mod 5); slot 7, for example, sinks at 48.
extern const kit::KindDef kFenwynObjectSpark;          // 43
extern const kit::KindDef kFenwynObjectBurst44;        // 44
extern const kit::KindDef kFenwynObjectBurst45;        // 45
extern const kit::KindDef kFenwynObjectBurst46;        // 46
extern const kit::KindDef kFenwynObjectBurst47;        // 47
extern const kit::KindDef kFenwynObjectBurst65;        // 65
extern const kit::KindDef kFenwynObjectBurst66;        // 66

extern const kit::KindDef kFenwynObjectConjureForming;   // 9
extern const kit::KindDef kFenwynObjectConjureFalling;   // 10
extern const kit::KindDef kFenwynObjectConjureBlow;      // 11
extern const kit::KindDef kFenwynObjectConjureHovering;  // 12
extern const kit::KindDef kFenwynObjectTurretOpening;    // 48
extern const kit::KindDef kFenwynObjectTurretFiring;     // 49
extern const kit::KindDef kFenwynObjectTurretClosing;    // 50
extern const kit::KindDef kFenwynObjectLurcherOpening;   // 51
extern const kit::KindDef kFenwynObjectLurcherFiring;    // 52
extern const kit::KindDef kFenwynObjectLurcherClosing;   // 53
extern const kit::KindDef kFenwynObjectShot;             // 55
extern const kit::KindDef kFenwynObjectTurretStruck;     // 56
extern const kit::KindDef kFenwynObjectShotFast;         // 57
extern const kit::KindDef kFenwynObjectRicochet;         // 58
extern const kit::KindDef kFenwynObjectShotSlow;         // 59

extern const kit::KindDef kFenwynObjectLobbedTrail;  // 60
extern const kit::KindDef kFenwynObjectAimedTrail;   // 61
extern const kit::KindDef kFenwynObjectTrailBurst;   // 62
extern const kit::KindDef kFenwynObjectTrailTurret;  // 63
extern const kit::KindDef kFenwynObjectFixedTrail;   // 64
extern const kit::KindDef kFenwynObjectHomingTrail;  // 67
