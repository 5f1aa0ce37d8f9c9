#pragma once
// A finished fighter's record checked entry by entry: what her setup installs is her own, never a stand-in
// or a slot-reset default.
#include <cstddef>

#include "fighters/kit/fighter_def.h"

// Loads the character into slot 0 (its setup registered by the caller) and adds a test failure for every
// entry that is not the fighter's own: an override left on the common handler, a common action on a
// do-nothing default, an own action other than the routine the table names, a listed kind other than its
// table's routine, an unlisted kind other than the default kind, a kind that
// frees its object at once or is null, or a controller routine left on a default. The listed kinds must
// use distinctKindRoutines different routines (each its own, unless some share one).
void ExpectEveryEntryTheFightersOwn(const kit::FighterDef& def, size_t distinctKindRoutines);
