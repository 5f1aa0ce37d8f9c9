#pragma once
// uqa's object kinds as tables: the volley shots and their hit chains, the air volleys, the heavy shot
// and its trail, the sparks, puffs, bursts, clone and thrown objects; the ring shots, lock-on rings and
// target markers, the bombs and the rain; the scatter objects, homing shots and blasts, and the top
// super's lines, pillars and flames. Her setup stores each at its kind number.
#include <cstdint>

#include "fighters/kit/kind_script.h"

// Shots, puffs, sparks and the single objects of her specials.
extern const kit::KindDef kUqaDefaultEffect;  // 1 (also 0 and 96..127)
extern const kit::KindDef kUqaVolley2;        // the volley lattice, one def a kind
extern const kit::KindDef kUqaVolley3;
extern const kit::KindDef kUqaVolley4;
extern const kit::KindDef kUqaVolley5;
extern const kit::KindDef kUqaVolley6;
extern const kit::KindDef kUqaHeavyShot7;
extern const kit::KindDef kUqaHeavyShot8;
extern const kit::KindDef kUqaHeavyShot9;
extern const kit::KindDef kUqaVanishPuff;  // 10
extern const kit::KindDef kUqaVolley11;
extern const kit::KindDef kUqaVolley12;
extern const kit::KindDef kUqaVolley13;
extern const kit::KindDef kUqaVolley14;
extern const kit::KindDef kUqaVolley15;
extern const kit::KindDef kUqaVolley16;
extern const kit::KindDef kUqaVolley17;
extern const kit::KindDef kUqaVolley18;
extern const kit::KindDef kUqaVolley19;
extern const kit::KindDef kUqaVolley20;
extern const kit::KindDef kUqaAirVolley21;
extern const kit::KindDef kUqaAirVolley22;
extern const kit::KindDef kUqaAirVolley23;
extern const kit::KindDef kUqaAirVolley24;
extern const kit::KindDef kUqaAirVolley25;
extern const kit::KindDef kUqaAirVolley26;
extern const kit::KindDef kUqaAirVolley27;
extern const kit::KindDef kUqaAirVolley28;
extern const kit::KindDef kUqaAirVolley29;
extern const kit::KindDef kUqaAirVolley30;
extern const kit::KindDef kUqaAirVolley31;
extern const kit::KindDef kUqaAirVolley32;
extern const kit::KindDef kUqaAirVolley33;
extern const kit::KindDef kUqaAirVolley34;
extern const kit::KindDef kUqaAirVolley35;
extern const kit::KindDef kUqaGroundBurst;  // 36
extern const kit::KindDef kUqaTrailPuff;    // 37
extern const kit::KindDef kUqaArmStrike;    // 38
extern const kit::KindDef kUqaSmokePuff;    // 42
extern const kit::KindDef kUqaMirrorClone;  // 56
extern const kit::KindDef kUqaThrownFar;    // 59
extern const kit::KindDef kUqaThrownNear;   // 60
extern const kit::KindDef kUqaBreakUpFar;   // 61
extern const kit::KindDef kUqaBreakUpNear;  // 62
extern const kit::KindDef kUqaShortSmoke;   // 66
extern const kit::KindDef kUqaFlurry;       // 68
extern const kit::KindDef kUqaGroundFlash;  // 69
extern const kit::KindDef kUqaBurstFlash;   // 82
extern const kit::KindDef kUqaHitSpark;     // 93

// Ring shots, lock-on rings and markers; the bombs and the rain.
extern const kit::KindDef kUqaBomb43;
extern const kit::KindDef kUqaBomb44;
extern const kit::KindDef kUqaBomb45;
extern const kit::KindDef kUqaDebris46;
extern const kit::KindDef kUqaDebris47;
extern const kit::KindDef kUqaDebris48;
extern const kit::KindDef kUqaSmoulder;  // 49
extern const kit::KindDef kUqaBomb50;
extern const kit::KindDef kUqaBomb51;
extern const kit::KindDef kUqaRainOnHer;       // 52
extern const kit::KindDef kUqaRainOnOpponent;  // 53
extern const kit::KindDef kUqaRainLanded;      // 54
extern const kit::KindDef kUqaRain;            // 55
extern const kit::KindDef kUqaExplosion;       // 67
extern const kit::KindDef kUqaRingShot70;
extern const kit::KindDef kUqaLockOnRing71;
extern const kit::KindDef kUqaRingShot72;
extern const kit::KindDef kUqaLockOnRing73;
extern const kit::KindDef kUqaRingShot74;
extern const kit::KindDef kUqaLockOnRing75;
extern const kit::KindDef kUqaMarker;  // 76
extern const kit::KindDef kUqaRingShot78;
extern const kit::KindDef kUqaRingShot79;

// Scatter objects, homing shots and blasts; the marker super's and the top super's objects.
extern const kit::KindDef kUqaMarkerSuperEffect;  // 39
extern const kit::KindDef kUqaOrbitFront;         // 40
extern const kit::KindDef kUqaOrbitBack;          // 41
extern const kit::KindDef kUqaSparkle;            // 57
extern const kit::KindDef kUqaSparkleFade;        // 58
extern const kit::KindDef kUqaScatter;            // 63
extern const kit::KindDef kUqaHomingShot;         // 64
extern const kit::KindDef kUqaBlast;              // 65
extern const kit::KindDef kUqaSlowScatter;        // 77
extern const kit::KindDef kUqaSlowHomingShot;     // 80
extern const kit::KindDef kUqaSlowBlast;          // 81
extern const kit::KindDef kUqaPillar;             // 83
extern const kit::KindDef kUqaSweepLine;          // 84
extern const kit::KindDef kUqaLine85;
extern const kit::KindDef kUqaLine86;
extern const kit::KindDef kUqaLine87;
extern const kit::KindDef kUqaLine88;
extern const kit::KindDef kUqaFlame;     // 89
extern const kit::KindDef kUqaFlameTop;  // 90
extern const kit::KindDef kUqaEmber;     // 91
extern const kit::KindDef kUqaJoltShot;  // 92
extern const kit::KindDef kUqaWaveUp;    // 94
extern const kit::KindDef kUqaWaveDown;  // 95

// Colours of the flash on a target her objects hit.
inline constexpr int32_t kUqaFlashRed = 160;
inline constexpr int32_t kUqaFlashGreen = 56;
inline constexpr int32_t kUqaFlashBlue = -8;
