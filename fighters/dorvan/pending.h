#pragma once
// Stand-ins at the numbers his specials, supers and object kinds will fill.
#include "fighters/kit/action_def.h"
#include "fighters/kit/kind_script.h"

extern const kit::ActionDef kDorvanPendingAction;
extern const kit::KindDef kDorvanPendingKind;
