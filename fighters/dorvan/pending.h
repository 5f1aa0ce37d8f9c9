#pragma once
// Stand-in at the numbers his object kinds will fill.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kDorvanPendingKind;
