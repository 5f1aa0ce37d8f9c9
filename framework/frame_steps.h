#pragma once
// Frame steps of the round loop that touch only the fighter records. The round loop, the freezes and the
// test kit all call these same routines, so a frame means the same thing everywhere.
#include <cstdint>

// Per-frame defaults before the handlers, for slot 0 then slot 1, group by group: the request, flag and
// presentation fields go back to their resting values (NextAction -1, LandingAction actStand, ...), a held
// fighter whose holder has left its own action is dropped into actKnockdown, PrevPosture := Posture; then
// ShakeX and ShakeY := 0. PushStrength returns to 1 only for common actions or on frame 0 of an own one.
// HitArmor, CounterHitTaken, DrawInFront, AttackOff and Cell are left alone.
void ApplyFighterFrameDefaults();

// Slot 0 then slot 1: the handler of the current action, unless the action is actHeld or outside
// 0..2560. Afterwards HitArmor is cleared on each side whose Action differs from PrevAction.
void DispatchFighterActions();

// A NextAction of 0 or more becomes the action (clamped to 0..2560) at frame 0, with cgNormal shut in all
// three cancel rows; NextAction is left at 0 until the next frame's defaults.
void ApplyNextActions();
