// Stand-ins for the numbers her normals, specials, shooting moves and object kinds will fill. Entering
// one is harmless: the action stands her back up on the next frame, the kind frees its object at once.
#include "fighters/uqa/pending.h"

#include "framework/constants.h"

const kit::ActionDef kUqaPendingAction{.Name = "pending move",
                                       .AttackOffEveryFrame = true,
                                       .Base = kit::kClosed,
                                       .End = kit::NextAt(0, actStand)};

const kit::KindDef kUqaPendingKind{.Name = "pending kind", .BoxesOff = true, .End = kit::LifeOf(0)};
