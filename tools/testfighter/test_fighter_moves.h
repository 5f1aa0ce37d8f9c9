#pragma once
// The test fighter made fightable, for the battle harness and the end-to-end matches: on top of its
// setup a ground reader that turns presses into a walk, a normal and a special, and a computer player
// that walks in and attacks with RandInt. Kept apart from SetupTestFighter, whose computer player must
// never draw a random number.
#include <cstdint>

// Walking uses the common walk actions (their overrides replaced by walking ones), so it never starts an
// own action, which the computer helpers take for a threat.
inline constexpr int32_t kTestNormalAction = 1302;   // guardable, on kTestAttackCell
inline constexpr int32_t kTestSpecialAction = 1303;  // AttackLevel 1, unguardable
inline constexpr int32_t kTestWalkStep = 250;        // 1/100 pixel a frame, facing-relative
inline constexpr int32_t kTestNormalDamage = 5000;
inline constexpr int32_t kTestSpecialDamage = 9000;
inline constexpr int32_t kTestCpuReach = 5000;  // the computer attacks from this distance in

// SetupTestFighter, then the moves and the controller routines above.
void SetupFightingTestFighter(int32_t slot);
