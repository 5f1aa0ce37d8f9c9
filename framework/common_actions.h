#pragma once
// Installing the common actions 0..1279 into a fighter record. Loading a fighter installs them before its
// setup runs, so the setup only overrides what it wants; the fighter's own entries 1280..2560 are left to
// the setup.
#include <cstdint>

#include "framework/record.h"

// ActionHandlers[0..1279] := DoHitStandLight, and nothing else: every number without a handler of its
// own plays the light standing hit reaction (and so becomes 180). The slot reset uses it alone.
void InstallCommonActionDefaults(int32_t slot);

// InstallCommonActionDefaults, then every row of the common-action table. Entries 1280..2560 untouched.
void InstallDefaultActions(int32_t slot);

struct TCommonActionRow {
    int32_t Action;
    TActionHandler Handler;
};

// The common-action table, in install order.
const TCommonActionRow* CommonActionTable();
int32_t CommonActionTableSize();
