#pragma once
// Dorvan's object kinds as tables: his straight shots and their bursts, the fan of sparks of his ground
// supers, the diagonal drop of his air super with its row of eruptions, and the effects of his top super,
// hops and dives. The setup stores the default into every entry, then his own kinds.
#include "fighters/kit/kind_script.h"

// On every frame: any contact leaves the object what it is (no kind after a hit, a guard or a strike).
inline constexpr kit::KindRow kDorvanContactLeavesIt = {
    .At = kit::FramesFrom(0),
    .Set = {{kit::OF::KindAfterHit, 0}, {kit::OF::KindAfterGuarded, 0}, {kit::OF::StruckKinds, 0}}};

// Any kind without a handler of its own: a still, harmless object that is gone after its first frame.
extern const kit::KindDef kDorvanDefaultKind;  // 0, 27..127

// Straight shots (odd) and the bursts they turn into (even).
extern const kit::KindDef kDorvanShot;            // 1
extern const kit::KindDef kDorvanShotBurst;       // 2
extern const kit::KindDef kDorvanFastShot;        // 3
extern const kit::KindDef kDorvanFastBurst;       // 4
extern const kit::KindDef kDorvanStrongShot;      // 5
extern const kit::KindDef kDorvanStrongBurst;     // 6
extern const kit::KindDef kDorvanAirShot;         // 7
extern const kit::KindDef kDorvanAirShotBurst;    // 8
extern const kit::KindDef kDorvanAirFastShot;     // 9
extern const kit::KindDef kDorvanAirFastBurst;    // 10
extern const kit::KindDef kDorvanAirStrongShot;   // 11
extern const kit::KindDef kDorvanAirStrongBurst;  // 12

// The fan of the ground supers: spawners, their line-drawn sparks and the blast a landing spark leaves.
extern const kit::KindDef kDorvanFanSpawnerLow;   // 13
extern const kit::KindDef kDorvanFanSparkLow;     // 14
extern const kit::KindDef kDorvanSparkBlast;      // 15
extern const kit::KindDef kDorvanFanSpawnerHigh;  // 19
extern const kit::KindDef kDorvanFanSparkHigh;    // 20

// The air super's drop, the row it lands into and the row's eruptions.
extern const kit::KindDef kDorvanDrop;      // 16
extern const kit::KindDef kDorvanEruption;  // 17
extern const kit::KindDef kDorvanDropRow;   // 18

// Effects without an attack: the slam's (they move and draw dorvan himself), the grab's and two dusts.
extern const kit::KindDef kDorvanSlamFront;  // 21
extern const kit::KindDef kDorvanSlamBack;   // 22
extern const kit::KindDef kDorvanGrabBack;   // 23
extern const kit::KindDef kDorvanGrabFront;  // 24
extern const kit::KindDef kDorvanHopDust;    // 25
extern const kit::KindDef kDorvanDiveDust;   // 26
