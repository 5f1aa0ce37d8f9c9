// Stand-in for the object kinds of hers not built yet: the kind frees its object at once.
#include "fighters/uqa/pending.h"

const kit::KindDef kUqaPendingKind{.Name = "pending kind", .BoxesOff = true, .End = kit::LifeOf(0)};
