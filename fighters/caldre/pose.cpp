// Caldre's round-start pose: 57 frames standing in her first cell, then the stand. She never leaves the
// floor, so the landing action she names is never taken.
#include "fighters/caldre/attacks.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"

using namespace kit;

namespace {

constexpr ActionRow kPoseRows[] = {{.At = FramesFrom(0), .Cell = 0}};

}  // namespace

constexpr ActionDef kCaldreRoundIntro{.Name = "round-start pose",
                                      .AttackLevel = 0,
                                      .LandingAction = actKnockedDown,
                                      .AttackOffEveryFrame = true,
                                      .Rows = kPoseRows,
                                      .End = GoesTo(57, actStand)};
