// Stand-in for the object kinds still to come: the kind frees its object at once.
#include "fighters/dorvan/pending.h"

const kit::KindDef kDorvanPendingKind{.Name = "pending kind", .BoxesOff = true, .End = kit::LifeOf(0)};
