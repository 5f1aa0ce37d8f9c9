// Lintra's default object kind: a still, harmless object (no boxes, no attack, the effect sheet's first
// cell, drawn with blend 4) that ends after two frames, so a kind without a handler never lingers.
#include "fighters/lintra/lintra_shared.h"

namespace {

using kit::OF;

constexpr kit::KindCell kDefaultCells[] = {{.At = kit::FramesFrom(0), .Base = 0}};

}  // namespace

const kit::KindDef kLintraDefaultKind{
    .Name = "default kind",
    .Every = {{OF::BlendFlags, 4}, {OF::AttackLevel, 0}, {OF::Posture, 2}, {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kDefaultCells,
    .End = kit::LifeOf(2)};
