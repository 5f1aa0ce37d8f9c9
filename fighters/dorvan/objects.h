#pragma once
// Dorvan's object kinds as tables. The setup stores the default into every entry, then his own kinds.
#include "fighters/kit/kind_script.h"

// Any kind without a handler of its own: a still, harmless object that is gone after its first frame.
extern const kit::KindDef kDorvanDefaultKind;
