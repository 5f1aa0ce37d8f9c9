#pragma once
// One of a fighter's 64 object slots: projectiles, sparks, markers, satellites, clones, line effects.
// Positions and speeds are in 1/100 pixel in the fighter's world space (y down, floor at 20400).
// "per frame: v" marks fields the round loop restores to v for every slot before the kind handlers run;
// "free slots: v" marks values restored only while Live is 0.
#include <cstdint>

#include "framework/data_records.h"

inline constexpr int32_t kObjectSlots = 64;
inline constexpr int32_t kObjectKinds = 128;
inline constexpr int32_t kObjectLinePoints = 16;

// Handler of one object kind: the fighter slot and the object index 0..63.
using TObjectHandler = void (*)(int32_t slot, int32_t index);

struct TFighterObject {
    int32_t X;
    int32_t Y;
    uint8_t Posture;  // 0/1 ground, 2 airborne, 3 launch this frame
    int32_t Cell;     // per frame: 0
    int32_t Sheet;    // per frame: 1
    int32_t Frame;    // 0 at every spawn and kind change
    int32_t Kind;     // 0..127; a live object of kind 0 is freed by the round loop

    // per frame: NoGravity 1, the rest of this run 0
    uint8_t NoGravity;
    uint8_t NoClash;
    uint8_t NoDamage;
    uint8_t HitsDowned;
    uint8_t KeepOwnerHitFlag;
    uint8_t ForceReaction;
    uint8_t UpdatedThisFrame;  // 1 from every kind handler, 0 from the round loop
    uint8_t HitsOwner;
    uint8_t CustomVisual;  // free slots: 0

    // Line and afterimage visual.
    TPoint LineFrom[kObjectLinePoints];
    TPoint LineTo[kObjectLinePoints];
    TPoint Afterimages[kObjectLinePoints];
    uint8_t LineColorA[kObjectLinePoints];
    uint8_t LineColorB[kObjectLinePoints];
    int32_t LineCount;
    int32_t AfterimageCount;
    uint8_t LineStyle;  // ls* constants
    uint8_t DrawAfterimages;

    // Boxes: 1 at every spawn and kind change and for free slots.
    uint8_t AttackOff;
    uint8_t HurtOff;
    uint8_t PushOff;
    uint8_t Facing;  // 1 right, 0 left (mirrored)

    // per frame: 0
    uint8_t UnblockableStanding;
    uint8_t UnblockableCrouching;
    uint8_t UnblockableAirborne;
    uint8_t MultiHit;
    uint8_t HitsWithoutContact;
    uint8_t DrawBehind;

    int32_t Direction;     // +1 facing right, else -1; recomputed after the kind handler
    int32_t PushStrength;  // free slots: 1
    uint8_t TurnRequest;   // per frame: 0
    uint8_t BlendFlags;    // per frame: 0
    int32_t GuardDamage;   // per frame: 100

    // Kind changes; per frame: 0 (NextKind -1), KindOnLanding kept.
    int32_t StruckKinds[3];
    int32_t KindAfterHit;
    int32_t KindAfterGuarded;
    int32_t NextKind;
    int32_t KindOnLanding;

    // Contact of this frame.
    int32_t HitResult;  // per frame: 0
    uint8_t HitThisFrame;
    int32_t ReactionCode;

    // Spawn requests; per frame: 0
    int32_t SpawnKindOnHit;
    int32_t SpawnKindOnGuard;
    int32_t ChildKind;
    int32_t ChildOffsetX;
    int32_t ChildOffsetY;
    uint8_t ChildFlip;
    uint8_t FlashTargetOnHit;

    TCellBoxes Boxes;  // this frame's boxes, mirrored when Facing is 0
    uint8_t AttackLevel;
    int32_t HitFlashRed;
    int32_t HitFlashGreen;
    int32_t HitFlashBlue;
    uint8_t HitFlashCycle;  // per frame: 0
    uint8_t LowGaugeGain;   // per frame: 0
    uint8_t CustomHitStop;  // per frame: 0
    int32_t HitStopFrames;

    TAttackBytes Attack;
    int32_t Damage;       // free slots: 1
    int32_t HitStrength;  // free slots: 10

    // Motion.
    int32_t ImpulseX;   // one-shot, facing-relative
    int32_t MomentumX;  // free slots: 0
    int32_t SpeedX;     // per frame: 0
    int32_t VelocityY;  // free slots: 0
    double Gravity;

    uint8_t Live;
    uint8_t RunsInFreeze;       // per frame: 0
    uint8_t ChildRunsInFreeze;  // per frame: 0
    int32_t Work1;              // kind-private; cleared at match start
    int32_t Work2;
};
