#pragma once
// Qor's object kinds as tables. His setup stores the flash (kind 1) into every kind first, then each def
// at its number.
#include "fighters/kit/kind_script.h"

// Hit remnants and the item gauge.
extern const kit::KindDef kQorFlash;        // 1, and 0 and 37..127
extern const kit::KindDef kQorSecondFlash;  // 2
extern const kit::KindDef kQorBurst;        // 3
extern const kit::KindDef kQorSpark;        // 4
extern const kit::KindDef kQorSmallBurst;   // 6
extern const kit::KindDef kQorRisingSpark;  // 7
extern const kit::KindDef kQorItem;         // 8
extern const kit::KindDef kQorLyingItem;    // 9
extern const kit::KindDef kQorCaughtItem;   // 10

// The recall: a remnant called back, its homing trail, its absorption.
extern const kit::KindDef kQorRecalled;  // 11
extern const kit::KindDef kQorHoming;    // 12
extern const kit::KindDef kQorAbsorbed;  // 13
