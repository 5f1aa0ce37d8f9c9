#pragma once
// What a fighter shows while she moves: her own actions and common overrides played one by one in the
// fight's logic (no screen, no files: her boxes come from the generator's own tables), and a record of
// every handler call of side 0 and of every object showing a main-sheet cell. Also which action each
// attack button starts from standing (near and far), crouching and in the air, and which buttons enter
// which moves at the end of the commands her readers know, as her readers decide. The same fighter gives
// the same census on every run.
#include <array>
#include <compare>
#include <cstdint>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "tools/assets/fighter_art.h"

namespace assetkit {

// One call of side 0's action handler: what the handler saw and what it left.
struct TCensusCall {
    int32_t Action = 0;  // the action whose handler ran
    int32_t Frame = 0;   // ActionFrame when it ran
    int32_t Cell = 0;    // what the frame shows (an object may change it after the handler)
    int32_t Sheet = 0;
    bool AttackOn = false;
    bool ShotsOn = false;   // one of her objects strikes after the frame (in the run of this action)
    bool Grabbing = false;  // a grab or throw attack, or GrabOpponent
    bool Holding = false;   // the opponent held after the frame
    bool Flash = false;     // a super flash asked for
    uint8_t Posture = 0;
    uint8_t AttackLevel = 0;
    int32_t VelocityX = 0;  // forward positive
    int32_t VelocityY = 0;  // up positive
    int32_t Spawn = 0;      // object kind asked for (0: none)
    int32_t LandingAction = 0;
    bool FromDefinition = false;  // read from the action's rows, not played
    // Where a held opponent is put (its anchor from hers, hundredths of a pixel): forward and up.
    int32_t HeldForward = 0;
    int32_t HeldUp = 0;
    // How far she has moved forward since the run began, and how high above the floor she is, at the end of
    // the frame (hundredths of a pixel).
    int32_t Forward = 0;
    int32_t Up = 0;
    // The attack's marks: unguardable standing (a low), crouching (an overhead), in the air.
    bool Low = false;
    bool Overhead = false;
    bool AntiAir = false;
    bool operator==(const TCensusCall&) const = default;
};

// An object of side 0 showing a main-sheet cell, with the run it was seen in.
struct TCensusObjectCell {
    int32_t Action = 0;  // the action the run entered
    int32_t Kind = 0;
    int32_t Frame = 0;
    int32_t Cell = 0;
    bool AttackOn = false;
    bool operator==(const TCensusObjectCell&) const = default;
};

// Button order of TCensus::Buttons: light punch, heavy punch, light kick, heavy kick.
inline constexpr int32_t kCensusButtons = 4;
enum TCensusStart : uint8_t { csStandNear, csStandFar, csCrouch, csAir, csStartCount };

// A button that enters an own action at the end of a command (a motion, a held direction, a dash or a
// jump before it), read from the fight's logic with and without the press.
struct TCensusEntry {
    int32_t Action = 0;
    int32_t Button = 0;  // 0..3 in the order of TCensus::Buttons
    bool Air = false;    // pressed in the air
    auto operator<=>(const TCensusEntry&) const = default;
};

// Which own action a button starts, standing or crouching, at a distance from the opponent: from Apart
// (hundredths of a pixel between the anchors, as her reader saw it) on, until the next choice of the same
// start and button. Only csStandFar (standing, whatever the distance) and csCrouch are asked.
struct TCensusChoice {
    TCensusStart Start = csStandFar;
    int32_t Button = 0;
    int32_t Apart = 0;
    int32_t Action = 0;
    bool operator==(const TCensusChoice&) const = default;
};
// The distances the readers are asked at, hundredths of a pixel.
inline constexpr int32_t kChoiceNearest = 1400;
inline constexpr int32_t kChoiceFarthest = 12000;
inline constexpr int32_t kChoiceStep = 100;

// What the fighter's definition calls an own action ("air heavy kick").
struct TCensusName {
    int32_t Action = 0;
    const char* Name = nullptr;
};

struct TCensus {
    std::vector<TCensusCall> Calls;  // in run order, each run from frame 0 of the action it entered
    std::vector<TCensusObjectCell> ObjectCells;
    std::vector<int32_t> AttackingKinds;  // object kinds seen with their attack on (sorted)
    // The own action each button starts from each start; 0 where none starts.
    std::array<std::array<int32_t, kCensusButtons>, csStartCount> Buttons{};
    std::vector<TCensusEntry> Entries;   // sorted, each once
    std::vector<TCensusName> Names;      // added with the definition's rows (AddDefinitionCalls)
    std::vector<TCensusChoice> Choices;  // by start, button and distance
    int32_t CpuRange = 0;                // the distance her computer player walks in to (hundredths)
};

// Plays the fighter's actions. Changes the game's global fight state (the fighter records, effect slots,
// pads): programs call it before a fight, never during one.
TCensus TakeCensus(const kit::FighterDef& def, const TFighterArt& art);

}  // namespace assetkit
