#pragma once
// The routines of lintra's that another fighter's setup installs as they are (never copied): her turns,
// wake-up, recovery roll, back dash and its landing, forward light punch, overhead, crouching low strike,
// dash attacks, round-start pose, air normals' fall and push hooks, default object kind, stock gauge and
// the body of her computer player.
#include <cstdint>
#include <span>

#include "fighters/kit/action_def.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/kit/kind_script.h"

void LintraTurnStand(int32_t slot);                     // 31
void LintraTurnCrouch(int32_t slot);                    // 32
void LintraRecovery(int32_t slot);                      // 590, 600
void LintraBackDash(int32_t slot);                      // 700, 1324
extern const kit::ActionDef kLintraWakeUpDef;           // 450
extern const kit::ActionDef kLintraBackDashLandingDef;  // 1325
extern const kit::ActionDef kLintraForwardLPDef;        // 1284
extern const kit::ActionDef kLintraOverheadDef;         // 1287, entered by nothing of hers
extern const kit::ActionDef kLintraCrouchUnusedDef;     // 1291, entered by nothing of hers
// The dash attacks: nothing of hers enters them.
extern const kit::ActionDef kLintraRushDef;        // 1307, three hits
extern const kit::ActionDef kLintraLungeDef;       // 1308, one hit
extern const kit::ActionDef kLintraSlideDef;       // 1318
extern const kit::ActionDef kLintraStepStrikeDef;  // 1319

// Movement and pose routines as setup-table entries.
inline constexpr kit::Routine kLintraTurnStand = KIT_CODE(LintraTurnStand);
inline constexpr kit::Routine kLintraTurnCrouch = KIT_CODE(LintraTurnCrouch);
inline constexpr kit::Routine kLintraWakeUp = kit::Data<kLintraWakeUpDef>();
inline constexpr kit::Routine kLintraRecovery = KIT_CODE(LintraRecovery);
inline constexpr kit::Routine kLintraBackDash = KIT_CODE(LintraBackDash);
inline constexpr kit::Routine kLintraBackDashLanding = kit::Data<kLintraBackDashLandingDef>();
inline constexpr kit::Routine kLintraForwardLP = kit::Data<kLintraForwardLPDef>();
inline constexpr kit::Routine kLintraOverhead = kit::Data<kLintraOverheadDef>();
inline constexpr kit::Routine kLintraCrouchUnused = kit::Data<kLintraCrouchUnusedDef>();
inline constexpr kit::Routine kLintraRush = kit::Data<kLintraRushDef>();
inline constexpr kit::Routine kLintraLunge = kit::Data<kLintraLungeDef>();
inline constexpr kit::Routine kLintraSlide = kit::Data<kLintraSlideDef>();
inline constexpr kit::Routine kLintraStepStrike = kit::Data<kLintraStepStrikeDef>();
// Her air normals' per-frame hooks: 1.2 more fall a frame from a high jump (JumpKind 2), and the same with
// the heavy punches' push, 2 above 280 across either way, else 1.
void LintraHighJumpFall(int32_t slot);
void LintraAirHeavyPunchPush(int32_t slot);
// The round-start pose fills her stock.
extern const kit::ActionDef kLintraRoundIntroDef;  // 580
inline constexpr kit::Routine kLintraRoundIntro = kit::Data<kLintraRoundIntroDef>();

// Any kind without a handler of its own: a still, harmless object that is gone after two frames.
extern const kit::KindDef kLintraDefaultKind;

// The stock gauge: her WorkVars[0] as stock dots, 0 when negative.
void LintraGaugeHook(int32_t slot);

// The computer player's body takes the few injections in which one fighter differs from the other: lists
// of codes newest first, as they are injected.
struct TLintraCpuTable {
    bool TapsTowardWhenFar;                  // the double tap when far and the opponent is quiet
    std::span<const int32_t> FirstBandLow;   // first band, draws 5-6
    std::span<const int32_t> SecondBandLow;  // second band, draws 10-11
    std::span<const int32_t> CloseThrow;     // second band, draws 126-149, close to a grounded opponent
};
extern const TLintraCpuTable kLintraCpuTable;
void LintraCpuBody(int32_t slot, const TLintraCpuTable& table);

// The computer player: the body with her own table.
void LintraCpuThink(int32_t slot);
