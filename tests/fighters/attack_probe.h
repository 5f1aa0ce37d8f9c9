#pragma once
// Probes for a fighter's attacks in the sandbox (side 0 attacking side 1), on top of the sandbox's own
// chain runner and group readings: the open groups of side 0, group masks by name, a reach box on every
// cell of the sheet, the opponent placed ahead with its guard switched off.
#include <cstdint>
#include <initializer_list>

#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"

namespace attack_probe {

using Open = fighter_test::OpenGroups;
inline Open OpenNow() { return fighter_test::OpenNow(0); }

// Group masks the tests name.
inline constexpr uint32_t k17 = 0xFEu;
inline constexpr uint32_t k27 = 0xFCu;
inline constexpr uint32_t k37 = 0xF8u;
inline constexpr uint32_t k47 = 0xF0u;
inline constexpr uint32_t k57 = 0xE0u;
inline constexpr uint32_t k67 = 0xC0u;

// Entered as a reader enters it: see fighter_test::CloseGroups.
inline void CloseGroups() { fighter_test::CloseGroups(0); }

// An attack box reaching 40 pixels ahead at body height on every cell of the side's sheet 0.
inline void ArmAllCells(int32_t slot = 0) { fighter_test::ArmAllCells(slot, TBox{0, -70, 40, -10}); }
// Side 1 dx (1/100 pixel) ahead of side 0.
inline void PlaceOpponent(int32_t dx) { FighterRecords[1].X = FighterRecords[0].X + dx; }
inline constexpr int32_t kClose = 3000;
inline constexpr int32_t kFar = 20000;
// Training with the guard switch: nobody guards.
void SwitchGuardOff();

using Outcome = fighter_test::ChainOutcome;
using ChainCase = fighter_test::ChainCase;
using fighter_test::ExpectChain;
using fighter_test::ExpectChains;
using fighter_test::RunWithPress;

// Side 0 plays the action in whole frames (entered as a reader enters it, every cell armed, `hold` held)
// with the unguarding opponent put back in reach before every frame: the hits it took.
int32_t HitsWhileInReach(int32_t action, uint32_t hold);

// A live attack whose first active frame finds the opponent at Distance (guard switched off or not): the
// contact mode it ends with, and the open groups of its later live frames after that contact or whiff.
struct ContactCase {
    const char* What;
    int32_t Action;
    uint32_t Hold;
    int32_t ActiveFrame;
    int32_t LastLive;
    int32_t Distance;
    bool GuardOff;
    int32_t Mode;
    Open AfterContact;
    Open AfterWhiff;
};
// One case in whole frames, side 0's cells all armed.
void ExpectContactCancel(const ContactCase& c);
// Each case from `fresh`.
void ExpectContactCancels(void (*fresh)(), std::initializer_list<ContactCase> cases);

}  // namespace attack_probe
