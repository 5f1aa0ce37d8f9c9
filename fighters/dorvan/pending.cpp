// Stand-ins for the numbers his specials, supers and object kinds will fill. Entering one is harmless:
// the action stands him back up on the next frame, the kind frees its object at once.
#include "fighters/dorvan/pending.h"

#include "framework/constants.h"

const kit::ActionDef kDorvanPendingAction{.Name = "pending move",
                                          .AttackOffEveryFrame = true,
                                          .Base = kit::kClosed,
                                          .End = kit::NextAt(0, actStand)};

const kit::KindDef kDorvanPendingKind{.Name = "pending kind", .BoxesOff = true, .End = kit::LifeOf(0)};
