#pragma once
// Air hit reactions: the fighter is thrown up and back, tumbling through CommonCells 46, 45, 44 ... one
// entry every four frames, and lands into a knockdown. If it is still airborne when the reaction runs
// out, the fighter's own air handler takes over the fall.
#include <cstdint>

struct TAirReaction {
    int32_t Action;
    int32_t Frames;
    int32_t PushFactor;    // P
    int32_t CornerFactor;  // E
    int32_t CornerLow;     // the lighter reactions push the attacker from farther off the left wall
    int32_t LaunchSpeed;   // VelocityY on frame 0, upward
    int32_t ThrowProtection;
};

// One frame of an air reaction. LandingAction := actKnockedDown every frame. Frame 0, in order: turn
// toward a grounded opponent, push, cell 46, a turn request once the opponent's combo passes two hits,
// the corner push (x0.75 against an airborne opponent), posture psAirLocked and the launch speed. When
// the counter reaches the frame count: counter 0 and actAirBack, speeds untouched.
void RunAirReaction(int32_t slot, const TAirReaction& row);

// Row for the action, or nullptr.
const TAirReaction* FindAirReaction(int32_t action);

void DoHitAirLight(int32_t slot);
void DoHitAirLightByAir(int32_t slot);
void DoHitAirMinor(int32_t slot);
void DoHitAirMedium(int32_t slot);
void DoHitAirMediumByAir(int32_t slot);
void DoHitAirHeavy(int32_t slot);
void DoHitAirHeavyByAir(int32_t slot);
