#pragma once
// Stand-in for the object kinds of hers that are not built yet: every kind number runs it, so each is
// safe to ask for and leaves at once.
#include "fighters/kit/kind_script.h"

// Frees its object on its first frame.
extern const kit::KindDef kUqaPendingKind;
