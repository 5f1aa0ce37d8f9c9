#pragma once
// The rows obel's kind tables share: the duties every kind writes, the start from rest, the spark his hits
// raise, the one-hit arming frames, the push bands, the flare his blasts leave, and his flash colours.
#include <cstdint>

#include "fighters/kit/kind_script.h"

namespace obel_rows {

// His hits tint the victim blue.
inline constexpr int32_t kFlashRed = 4;
inline constexpr int32_t kFlashGreen = -8;
inline constexpr int32_t kFlashBlue = 240;

// What every kind of his writes each frame: sheet 1, no pushing, gravity off and waiting through
// freezes unless asked.
constexpr kit::KindRow DutyRow(int32_t noGravity = 1, int32_t runsInFreeze = 0) {
    using kit::OF;
    return {
        .At = kit::FramesFrom(0),
        .Set = {
            {OF::Sheet, 1}, {OF::PushOff, 1}, {OF::NoGravity, noGravity}, {OF::RunsInFreeze, runsInFreeze}}};
}
// On the first frame the kind starts from rest.
constexpr kit::KindRow StillRow() {
    using kit::OF;
    return {.At = kit::Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::VelocityY, 0}}};
}
// A hit raises a spark (kind 9) that runs through the hit's stop.
constexpr kit::KindRow SparkRow() {
    using kit::OF;
    return {.At = kit::FramesFrom(0), .Set = {{OF::SpawnKindOnHit, 9}, {OF::ChildRunsInFreeze, 1}}};
}
// The attack armed for one more hit on frame f, or switched off.
constexpr kit::KindRow ArmRow(int32_t f) { return {.At = kit::Frame(f), .Set = {{kit::OF::AttackOff, 0}}}; }
constexpr kit::KindRow DisarmRow(int32_t f) {
    return {.At = kit::Frame(f), .Set = {{kit::OF::AttackOff, 1}}};
}
// The push of the three frames from `first`.
constexpr kit::KindRow PushRow(int32_t first, int32_t push) {
    return {.At = kit::Frames(first, first + 2), .Set = {{kit::OF::PushStrength, push}}};
}
// The flare (kind 37) a blast leaves where it starts.
inline constexpr kit::ChildRule kFlareChild[] = {{.Kind = 37, .At = kit::Frame(0)}};

}  // namespace obel_rows
