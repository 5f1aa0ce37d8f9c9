#pragma once
// Jump-ins: each air button pressed on the way down of a forward jump at an idle standing opponent. The
// jump is first played far from her with the button pressed at each moment of the fall, her attack boxes
// noted frame by frame; the distances at which those boxes would meet the opponent's hurt boxes are then
// played for real, and the pictures at each contact measured: one should meet her head or body with the
// limb touching, and none should land with the limb off her drawn body. From each distance a player jumps
// in from, every moment of the fall is played until one meets her; the jump's arc (reach_jumparc.h) says
// why none does from the others.
#include <cstdint>
#include <vector>

#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_jumparc.h"
#include "tools/reach/reach_pictures.h"

namespace reach {

// A blow meets the body when it meets her this high up her drawn height or higher: above the hips.
inline constexpr double kBodyShare = 0.45;
// The most a blow's picture may stand off the other's drawn body when it lands, whole pixels.
inline constexpr int32_t kTouching = 3;
// Whether the pictures came within kTouching of each other.
bool Touching(const TPictureMeasure& m);

// One jump-in played for real that connected before she landed.
struct TJumpTry {
    int32_t Distance = 0;    // where she jumped from, pixels
    int32_t PressAfter = 0;  // frames after leaving the floor
    TPictureMeasure Pictures;
};

struct TJumpIn {
    const char* Name = "";  // "j+HK"
    uint16_t Button = 0;
    int32_t Action = 0;    // the air action the button started (0: none)
    int32_t Contacts = 0;  // tries that connected before she landed
    bool Good = false;     // one of them with the limb touching her head or body
    TJumpTry Best;         // the good one (or the one meeting her highest)
    TJumpTry Farthest;     // the one whose limb stood farthest off her drawn body
    uint64_t BandMet = 0;  // bit i: meets her head or body from BandDistance(i)
};

// Whether a landed blow touched her head or body.
bool TouchesBody(const TPictureMeasure& m);

// The four air buttons on the loaded pair, the opponent standing, and the arc of the jump.
std::vector<TJumpIn> FindJumpIns(TJumpArc* arc);

// The band's distances some air button meets her from: bit i for BandDistance(i).
uint64_t BandMet(const std::vector<TJumpIn>& jumpIns);

}  // namespace reach
