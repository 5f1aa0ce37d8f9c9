#pragma once
// The routines of lintra's that another fighter's setup installs as they are (never copied): her turns,
// wake-up, recovery roll, back dash and its landing, round-start pose, default object kind, stock gauge and
// computer player.
#include <cstdint>

#include "fighters/kit/fighter_def.h"
#include "fighters/kit/kind_script.h"
#include "fighters/lintra/pending.h"

// Movement and pose routines as setup-table entries; stand-ins until they are built.
inline constexpr kit::Routine kLintraTurnStand = kit::Data<kLintraPendingAction>();
inline constexpr kit::Routine kLintraTurnCrouch = kit::Data<kLintraPendingAction>();
inline constexpr kit::Routine kLintraWakeUp = kit::Data<kLintraPendingAction>();
inline constexpr kit::Routine kLintraRecovery = kit::Data<kLintraPendingAction>();         // 590, 600
inline constexpr kit::Routine kLintraBackDash = kit::Data<kLintraPendingAction>();         // 700 / 1324
inline constexpr kit::Routine kLintraBackDashLanding = kit::Data<kLintraPendingAction>();  // 1325
inline constexpr kit::Routine kLintraRoundIntro = kit::Data<kLintraPendingAction>();

// Any kind without a handler of its own: a still, harmless object that is gone after two frames.
extern const kit::KindDef kLintraDefaultKind;

// The stock gauge: her WorkVars[0] as stock dots, 0 when negative.
void LintraGaugeHook(int32_t slot);

// The computer player.
void LintraCpuThink(int32_t slot);
