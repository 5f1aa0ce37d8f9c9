#pragma once
// Crouching hit reactions: frame bands of CommonCells entries 12..15 read by one runner. They turn toward
// the opponent only while it is on the ground, and hand the fighter back to its crouch through
// NextAction, so the crouch starts at frame 0.
#include <cstdint>

#include "framework/reaction_core.h"

struct TCrouchingReaction {
    int32_t Action;
    int32_t Frames;
    int32_t PushFactor;    // P
    int32_t CornerFactor;  // E
    int32_t ThrowProtection;
    int32_t BandCount;
    TCellBand Bands[kMaxCellBands];
};

// One frame of a crouching reaction. Frame 0 shows its cell, stands a grounded fighter on the floor,
// turns it toward a grounded opponent and pushes. From the call whose increment reaches the frame count
// (or finds the counter past it) NextAction := actCrouch.
void RunCrouchingReaction(int32_t slot, const TCrouchingReaction& row);

// Row for the action, or nullptr.
const TCrouchingReaction* FindCrouchingReaction(int32_t action);

void DoHitCrouchLight(int32_t slot);
void DoHitCrouchLoop(int32_t slot);
void DoHitCrouchMedium(int32_t slot);
void DoHitCrouchHeavy(int32_t slot);
void DoHitCrouchHeavyLong(int32_t slot);
