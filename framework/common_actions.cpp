/*
 * Builds a fighter's common action handlers from a fixed list of action and handler pairs.
 * InstallDefaultActions first fills every common entry with the light standing hit handler and
 * then writes each listed row over it. A number with no row keeps that fallback, and a later row
 * for the same number would replace an earlier one. The list is also exposed read-only, with its
 * size, so other code can walk it in install order.
 */
#include "framework/common_actions.h"

#include <iterator>

#include "framework/air_reactions.h"
#include "framework/crouch_reactions.h"
#include "framework/escape_jump.h"
#include "framework/forced_guards.h"
#include "framework/guard_crushes.h"
#include "framework/guard_poses.h"
#include "framework/guard_releases.h"
#include "framework/guard_stuns.h"
#include "framework/knockdown_flights.h"
#include "framework/lying_states.h"
#include "framework/stand_reactions.h"
#include "framework/wall_floor_states.h"

namespace {

// The guard releases use plain numbers 141..149, which lie between actGuardCrouchHeavy (140) and
// actGuardAirLight (150). Both kLyingDownAction and kLyingUntouchableAction map to DoLyingDown.
constexpr TCommonActionRow kCommonActions[] = {
    // Standing guard stuns
    {actGuardStandLight, DoGuardStandLight},
    {actGuardStandLightLow, DoGuardStandLightLow},
    {actGuardStandBrief, DoGuardStandBrief},
    {actGuardStandBriefLow, DoGuardStandBriefLow},
    {actGuardStandMedium, DoGuardStandMedium},
    {actGuardStandMediumLow, DoGuardStandMediumLow},
    {actGuardStandHeavy, DoGuardStandHeavy},
    {actGuardStandHeavyLow, DoGuardStandHeavyLow},
    // Crouching guard stuns
    {actGuardCrouchLight, DoGuardCrouchLight},
    {actGuardCrouchBrief, DoGuardCrouchBrief},
    {actGuardCrouchMedium, DoGuardCrouchMedium},
    {actGuardCrouchHeavy, DoGuardCrouchHeavy},
    // Guard releases
    {141, DoGuardReleaseStandLight},
    {142, DoGuardReleaseCrouchLight},
    {143, DoGuardReleaseAirLight},
    {144, DoGuardReleaseStandMedium},
    {145, DoGuardReleaseCrouchMedium},
    {146, DoGuardReleaseAirMedium},
    {147, DoGuardReleaseStandHeavy},
    {148, DoGuardReleaseCrouchHeavy},
    {149, DoGuardReleaseAirHeavy},
    // Air guard stuns
    {actGuardAirLight, DoGuardAirLight},
    {actGuardAirBrief, DoGuardAirBrief},
    {actGuardAirMedium, DoGuardAirMedium},
    {actGuardAirHeavy, DoGuardAirHeavy},
    // Forced guards and guard poses
    {kForcedGuardStandAction, DoForcedGuardStand},
    {kForcedGuardAirAction, DoForcedGuardAir},
    {actGuardPoseStand, DoGuardPoseStand},
    {actGuardPoseCrouch, DoGuardPoseCrouch},
    {actGuardPoseAir, DoGuardPoseAir},
    // Standing hits
    {actHitStandLight, DoHitStandLight},
    {actHitStandLoop, DoHitStandLoop},
    {actHitStandMedium, DoHitStandMedium},
    {actHitStandHeavy, DoHitStandHeavy},
    {actHitStandHeavyLong, DoHitStandHeavyLong},
    {actHitStandLowLight, DoHitStandLowLight},
    {actHitStandLowLoop, DoHitStandLowLoop},
    {actHitStandLowMedium, DoHitStandLowMedium},
    {actHitStandLowHeavy, DoHitStandLowHeavy},
    {actHitStandLowHeavyLong, DoHitStandLowHeavyLong},
    // Crouching hits
    {actHitCrouchLight, DoHitCrouchLight},
    {actHitCrouchLoop, DoHitCrouchLoop},
    {actHitCrouchMedium, DoHitCrouchMedium},
    {actHitCrouchHeavy, DoHitCrouchHeavy},
    {actHitCrouchHeavyLong, DoHitCrouchHeavyLong},
    // Air hits
    {actHitAirLight, DoHitAirLight},
    {actHitAirLightByAir, DoHitAirLightByAir},
    {actHitAirMinor, DoHitAirMinor},
    {actHitAirMedium, DoHitAirMedium},
    {actHitAirMediumByAir, DoHitAirMediumByAir},
    {actHitAirHeavy, DoHitAirHeavy},
    {actHitAirHeavyByAir, DoHitAirHeavyByAir},
    // Guard crushes
    {actGuardCrushStand, DoGuardCrushStand},
    {actGuardCrushCrouch, DoGuardCrushCrouch},
    {actGuardCrushAir, DoGuardCrushAir},
    // Knockdowns and bounces
    {actKnockdown, DoKnockdown},
    {actKnockdownShort, DoKnockdownShort},
    {actKnockdownDelayed, DoKnockdownDelayed},
    {actStaggerBack, DoStaggerBack},
    {actLaunch, DoLaunch},
    {actGroundBounce, DoGroundBounce},
    {actWallBounceFloat, DoWallBounceFloat},
    {actWallBounceSpin, DoWallBounceSpin},
    {actWallStick, DoWallStick},
    {actSlamDown, DoSlamDown},
    {actBlowAway, DoBlowAway},
    {actLaunchHigh, DoLaunchHigh},
    {actBlowAwayStick, DoBlowAwayStick},
    {actBlowAwayFast, DoBlowAwayFast},
    {actWallRebound, DoWallRebound},
    // Down and lying; 440 and 442 share a handler and keep their numbers apart
    {actKnockedDown, DoKnockedDown},
    {actKnockedDownHit, DoKnockedDownHit},
    {kLyingDownAction, DoLyingDown},
    {kLyingHitAction, DoLyingHit},
    {kLyingUntouchableAction, DoLyingDown},
    {kLyingDownShortAction, DoLyingDownShort},
    // Escape jump
    {kEscapeJumpAction, DoEscapeJump},
};

}  // namespace

void InstallCommonActionDefaults(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // The loop covers 0..actOwnBase-1, that is 0..1279. Entries from 1280 up are never written
    // here, so a fighter's own handlers stay as they were.
    for (int32_t a = 0; a < actOwnBase; ++a) r.ActionHandlers[a] = DoHitStandLight;
}

void InstallDefaultActions(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    // The defaults must come first. Each row then overwrites its own entry, and an unlisted common
    // number keeps DoHitStandLight.
    InstallCommonActionDefaults(slot);
    TFighterRecord& r = FighterRecords[slot];
    for (const TCommonActionRow& row : kCommonActions) {
        // The range check skips any row outside 0..1279, so the table never writes into the
        // fighter's own entries or past the common range.
        if (row.Action >= 0 && row.Action < actOwnBase) r.ActionHandlers[row.Action] = row.Handler;
    }
}

// This returns the start of the static array, which has no terminator, so pair it with
// CommonActionTableSize.
const TCommonActionRow* CommonActionTable() { return kCommonActions; }

// std::size takes the row count from the array itself, so adding a row needs no other change.
int32_t CommonActionTableSize() { return static_cast<int32_t>(std::size(kCommonActions)); }
