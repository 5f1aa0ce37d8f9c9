#pragma once
// Objects' contacts of a frame, before the fighters' own: player 1's objects against player 2's, then
// every live object against the fighter it targets, each pass followed by the latch that switches off
// an object's attack once it connected.
#include <cstdint>

// Player 1's object P1Index against player 2's object P2Index: push, strike or clash. Indices outside
// 0..63 do nothing.
void ResolveObjectClash(int32_t P1Index, int32_t P2Index);
// Every object of Slot that connected this frame, unless MultiHit, gets its attack switched off.
void LatchObjectHits(int32_t Slot);
// Object Index of Owner against fighter Target (the opponent, or Owner for an object that hits its own
// fighter): reaction, spark, hit-stop, combo, damage and gauges, spawns, kind changes and the first
// picture. Owner and Target outside 0..1 or an index outside 0..63 do nothing.
void ResolveObjectHits(int32_t Owner, int32_t Target, int32_t Index);
