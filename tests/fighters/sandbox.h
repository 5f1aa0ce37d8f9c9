#pragma once
// A fight without a screen for fighter tests: both sides loaded through LoadFighter from a temporary data
// folder, pads scripted through the headless key state, and logic frames stepped by the engine's and the
// framework's own routines in the round loop's order. No drawing and no pacing; the freezes only where a
// test switches them on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/logic_frame.h"  // StandStill

// The files a fighter's setup names, as the game spells them.
struct TSandboxFiles {
    std::vector<std::string> Sheets;       // ".GPC" sprite sheets (a small picture each)
    std::vector<std::string> DataNames;    // base names of ".SPT" and ".CRR" files
    std::vector<std::string> AnchorData;   // base names of ".axs" files
    std::vector<std::string> CommonCells;  // ".DGE" files
    std::vector<std::string> Sounds;       // WAV clips
};

// Writes every file of the set under dir (folders made, names as the game's case-blind lookup finds
// them), leaving out the one named skip. False, with the reason, when a file cannot be written.
bool WriteSandboxFiles(const std::string& dir, const TSandboxFiles& files, const std::string& skip = {},
                       std::string* error = nullptr);

// A data folder holding the set, written once per key and program run, removed at exit.
const std::string& SharedSandboxFolder(const std::string& key, const TSandboxFiles& files);

// Cells of the sandbox data: every sheet-0 cell has these boxes and foot height 0; common-action entry n
// holds cell kSandboxCommonCellBase + n.
inline constexpr int32_t kSandboxCommonCellBase = 600;
inline constexpr int32_t kSandboxHurtRight = 12;  // right edge of both hurt boxes, pixels

// Pad bits in screen directions.
inline constexpr uint32_t padkUp = 1;
inline constexpr uint32_t padkDown = 2;
inline constexpr uint32_t padkLeft = 4;
inline constexpr uint32_t padkRight = 8;
inline constexpr uint32_t padkLP = 16;
inline constexpr uint32_t padkLK = 32;
inline constexpr uint32_t padkHP = 64;
inline constexpr uint32_t padkHK = 128;

// Holds exactly the given pad bits on the side's keys until the next call (0 releases everything).
void SetSandboxPad(int32_t slot, uint32_t bits);
// Screen direction bit of forward / back for the side's current facing.
uint32_t ForwardBit(int32_t slot);
uint32_t BackBit(int32_t slot);

// Loads both sides (after a slot reset) and puts them at the match start: X 26000 and 38000 facing each
// other, standing in action 1 at frame 0 on the floor, the view between them, power gauge 8000. A load
// error propagates.
void LoadSandboxFighters(int32_t character0, int32_t character1);

// One logic frame of the round in the round loop's order (computer players, poll, locks, trail, boxes,
// readers, defaults, dispatch, bookkeeping, physics, spawns, holds, next actions, facing and motion,
// camera, objects, guard, contacts, K.O. and gauges, [freezes,] timers, each side's gauge hook where the
// HUD runs it, the frame counter), then the frame observer with the round's tag. With the freezes off the
// frame's hit-stop and flash requests are dropped unplayed; with them on the round loop's own hit-stop
// and super-flash steps play them, and the observer sees each freeze frame (tags hitstop, superfreeze).
void StepSandboxFrame();
void StepSandboxFrames(int32_t count);

// Freezes in the stepped frames: off unless a test switches them on; FighterSandbox::SetUp switches them
// off.
void SetSandboxFreezes(bool on);

// Fixture: pads reset to the default keys and assignment, devices created, freezes off. Subclasses choose
// the folder (UseFolder) and load.
class FighterSandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void UseFolder(const std::string& dir);
};
