// Dorvan's default object kind: it parks the object (no motion, no boxes, no attack, the effect sheet's
// empty cell) and ends it after one frame, so a kind he has no handler for never lingers.
#include "fighters/dorvan/objects.h"

namespace {

using kit::OF;

constexpr kit::KindCell kDefaultCells[] = {{.At = kit::FramesFrom(0), .Base = 0}};

}  // namespace

const kit::KindDef kDorvanDefaultKind{.Name = "default kind",
                                      .Every = {{OF::VelocityY, 0},
                                                {OF::MomentumX, 0},
                                                {OF::NoGravity, 1},
                                                {OF::AttackLevel, 0},
                                                {OF::RunsInFreeze, 1},
                                                {OF::Posture, 2},
                                                {OF::Sheet, 1}},
                                      .BoxesOff = true,
                                      .Cells = kDefaultCells,
                                      .End = kit::LifeOf(1)};
