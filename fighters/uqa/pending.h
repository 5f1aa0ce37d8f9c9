#pragma once
// Stand-ins for the moves and object kinds of hers that are not built yet: every number they will fill
// runs one of these, so each is safe to enter and leaves at once.
#include "fighters/kit/action_def.h"
#include "fighters/kit/kind_script.h"

// Closes every cancel group, keeps the attack off and asks for the stand (action 1).
extern const kit::ActionDef kUqaPendingAction;
// Frees its object on its first frame.
extern const kit::KindDef kUqaPendingKind;
