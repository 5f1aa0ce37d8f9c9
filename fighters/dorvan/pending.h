#pragma once
// Stand-ins at the numbers his normals, throw, specials, supers, round-start pose and object kinds will
// fill.
#include "fighters/kit/action_def.h"
#include "fighters/kit/kind_script.h"

extern const kit::ActionDef kDorvanPendingAction;
extern const kit::KindDef kDorvanPendingKind;
