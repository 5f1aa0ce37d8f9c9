// Stand-ins for the moves and round-start pose still to come (see pending.h). Entering one is harmless:
// the action stands her back up on the next frame.
#include "fighters/wesla/pending.h"

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"

const kit::ActionDef kWeslaPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};
