// Caldre's setup: one table that the kit stores into her side's record.
#include <array>
#include <iterator>
#include <string_view>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/caldre/landings.h"
#include "fighters/caldre/objects.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/own_actions.h"
#include "framework/sound_banks.h"

namespace {

// Her own actions, one entry for every number of her range but the unlisted ones.
constexpr kit::OwnAction kBuilt[] = {
    {cldStandLP, kit::Data<kCaldreStandLP>()},
    {cldStandLK, kit::Data<kCaldreStandLK>()},
    {cldFarHK, kit::Data<kCaldreFarHK>()},
    {cldNearHP, kit::Data<kCaldreNearHP>()},
    {cldFarHP, kit::Data<kCaldreFarHP>()},
    {cldStraightDive, kit::Data<kCaldreStraightDive>()},
    {cldForwardDive, kit::Data<kCaldreForwardDive>()},
    {cldTurningDive, kit::Data<kCaldreTurningDive>()},
    {cldDiveLanding, kit::Data<kCaldreDiveLanding>()},
    {cldDiveLandingFar, kit::Data<kCaldreDiveLandingFar>()},
    {cldCrouchLP, kit::Data<kCaldreCrouchLP>()},
    {cldCrouchForwardLK, kit::Data<kCaldreCrouchForwardLK>()},
    {cldCrouchLK, kit::Data<kCaldreCrouchLK>()},
    {cldCrouchHP, kit::Data<kCaldreCrouchHP>()},
    {cldCrouchHK, kit::Data<kCaldreCrouchHK>()},
    {cldNearHK, kit::Data<kCaldreNearHK>()},
    {cldRisingAirLP, kit::Data<kCaldreRisingAirLP>()},
    {cldAirHP, kit::Data<kCaldreAirHP>()},
    {cldAirLK, kit::Data<kCaldreAirLK>()},
    {cldAirHK, kit::Data<kCaldreAirHK>()},
    {cldFallingAirLP, kit::Data<kCaldreFallingAirLP>()},
    {cldDashHP, kit::Data<kCaldreDashHP>()},
    {cldDashHK, kit::Data<kCaldreDashHK>()},
    {cldDashLP, kit::Data<kCaldreDashLP>()},
    {cldDashLK, kit::Data<kCaldreDashLK>()},
    {cldLowParryStrike, kit::Data<kCaldreLowParryStrike>()},
    {cldForwardLP, kit::Data<kCaldreForwardLP>()},
    {cldForwardLK, kit::Data<kCaldreForwardLK>()},
    {cldLowThrust, kit::Data<kCaldreLowThrust>()},
    {cldHeavyLowThrust, kit::Data<kCaldreHeavyLowThrust>()},
    {cldDoubleLowThrust, kit::Data<kCaldreDoubleLowThrust>()},
    {cldAdvancingBurst, kit::Data<kCaldreAdvancingBurst>()},
    {cldReturningBurst, kit::Data<kCaldreReturningBurst>()},
    {cldSkyStrikeBehind, kit::Data<kCaldreSkyStrikeBehind>()},
    {cldSkyStrikeAhead, kit::Data<kCaldreSkyStrikeAhead>()},
    {cldTripleBurst, kit::Data<kCaldreTripleBurst>()},
    {cldScatterBurst, kit::Data<kCaldreScatterBurst>()},
    {cldAdvancingBurst2, kit::Data<kCaldreAdvancingBurst2>()},
    {cldAdvancingBurst3, kit::Data<kCaldreAdvancingBurst3>()},
    {cldShortBurst3, kit::Data<kCaldreShortBurst3>()},
    {cldReturningBurst2, kit::Data<kCaldreReturningBurst2>()},
    {cldReturningBurst3, kit::Data<kCaldreReturningBurst3>()},
    {cldRearBurst3, kit::Data<kCaldreRearBurst3>()},
    {cldAirShot, kit::Data<kCaldreAirShot>()},
    {cldAirHeavyShot, kit::Data<kCaldreAirHeavyShot>()},
    {cldAirGaugeShot, kit::Data<kCaldreAirGaugeShot>()},
    {cldAirBarrage, kit::Data<kCaldreAirBarrage>()},
    {cldAirHeavyBarrage, kit::Data<kCaldreAirHeavyBarrage>()},
    {cldAirRush, kit::Data<kCaldreAirRush>()},
    {cldAirHeavyRush, kit::Data<kCaldreAirHeavyRush>()},
    {cldAirGaugeRush, kit::Data<kCaldreAirGaugeRush>()},
    {cldRushFlurry, kit::Data<kCaldreRushFlurry>()},
    {cldRushFinisher, kit::Data<kCaldreRushFinisher>()},
    {cldThrow, kit::Data<kCaldreThrow>()},
    {cldThrowHold, kit::Data<kCaldreThrowHold>()},
    {cldThrowSecond, kit::Data<kCaldreLungingStrike>()},
    {cldThrowSecondStart, kit::Data<kCaldreLungingThrow>()},
    {cldSeize, kit::Data<kCaldreSeize>()},
    {cldSeizeHold, kit::Data<kCaldreSeizeHold>()},
    {cldSeizeFinish, kit::Data<kCaldreSeizeRelease>()},
    {cldSatellites, kit::Data<kCaldreSatellites>()},
    {cldQuakeFirst, kit::Data<kCaldreSingleQuake>()},
    {cldQuakeSecond, kit::Data<kCaldreRapidQuake>()},
    {cldGaugeCharge, kit::Data<kCaldreGaugeCharge>()},
    {cldFirstGrabSuper, kit::Data<kCaldreDragGrab>()},
    {cldDrag, kit::Data<kCaldreDrag>()},
    {cldDragLift, kit::Data<kCaldreDragLift>()},
    {cldDragFinish, kit::Data<kCaldreDragFinish>()},
    {cldRecoilHop, kit::Data<kCaldreRecoilHop>()},
    {cldCommandGrab, kit::Data<kCaldreCommandGrab>()},
    {cldCommandLift, kit::Data<kCaldreCommandLift>()},
    {cldCommandSlam, kit::Data<kCaldreCommandSlam>()},
    {cldCommandRecoil, kit::Data<kCaldreRecoilHop>()},
    {cldQuakeThird, kit::Data<kCaldreBurstQuake>()},
    {cldDash, KIT_CODE(CaldreDash)},
    {cldLongLanding, kit::Data<kCaldreLongLanding>()},
    {cldDarkDash, KIT_CODE(CaldreDarkDash)},
    {cldCounterDash, KIT_CODE(CaldreCounterDash)},
    {cldCounterBurst, kit::Data<kCaldreCounterBurst>()},
    {cldBackDash, KIT_CODE(CaldreBackDash)},
};

// Finds the routine for one action number by a linear scan of kBuilt, run at compile time while
// kOwnActions is built. The first matching entry wins, so a number listed twice keeps its first
// routine. cldCommandRecoil and cldRecoilHop are separate numbers that both resolve to
// kCaldreRecoilHop.
constexpr kit::Routine OwnRoutine(int32_t action) {
    for (const kit::OwnAction& a : kBuilt) {
        if (a.Action == action) return a.Handler;
    }
    // A number the scan does not find falls back to the stand LP data, the same routine kCaldre
    // gives as DefaultOwn. Any number that reaches here without an entry plays her standing light
    // punch instead of stopping the build.
    return kit::Data<kCaldreStandLP>();
}
// Checks only the entry count against kCaldreOwnActions, the same count that sizes kOwnActions. A
// new move needs its row here and that constant raised together. The numbers the entries carry are
// left to OwnRoutine's lookup.
static_assert(std::size(kBuilt) == kCaldreOwnActions, "every own number has its move");

// Every number of the range except the unlisted ones, ascending.
constexpr auto kOwnActions =
    kit::OwnActionsExcept<kCaldreOwnActions>(cldFirstOwn, cldLastOwn, kCaldreUnlisted, OwnRoutine);
// With the table ascending, its last entry has to be the top of the range. This fails to compile
// if cldLastOwn is among the unlisted numbers or if the table ends before reaching it.
static_assert(kOwnActions.back().Action == cldLastOwn);

// Object kinds by number, 1 to 36 in order; a SpawnRequest's first field and the readers'
// BelowLimit calls name kinds by these numbers. For example, the low thrusts request kind 2, the
// ground bursts 11, 12 and 32, and the sky strikes 30, while AirShotRoom watches 13 to 16 and 18.
// Kind 1 is also the DefaultKind in kCaldre.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kCaldreFade>()},
    {2, kit::KindData<kCaldreHopBurst>()},
    {3, kit::KindData<kCaldreSpark3>()},
    {4, kit::KindData<kCaldreSpark4>()},
    {5, kit::KindData<kCaldreSpark5>()},
    {6, kit::KindData<kCaldreSpark6>()},
    {7, kit::KindData<kCaldreSpark7>()},
    {8, kit::KindData<kCaldreSpark8>()},
    {9, kit::KindData<kCaldreSpark9>()},
    {10, kit::KindData<kCaldreSpark10>()},
    {11, kit::KindData<kCaldreEruption>()},
    {12, kit::KindData<kCaldreGreatEruption>()},
    {13, kit::KindData<kCaldreLobCharge>()},
    {14, kit::KindData<kCaldreLobbedOrb>()},
    {15, kit::KindData<kCaldreHoveringMine>()},
    {16, kit::KindData<kCaldreDriftingOrb>()},
    {17, kit::KindData<kCaldreVanishBurst>()},
    {18, kit::KindData<kCaldreMineCharge>()},
    {19, kit::KindData<kCaldreDriftCharge>()},
    {20, kit::KindData<kCaldreFirstSatellite>()},
    {21, kit::KindData<kCaldreSecondSatellite>()},
    {22, kit::KindData<kCaldreConvergingSeed>()},
    {23, kit::KindData<kCaldreConvergingCore>()},
    {24, kit::KindData<kCaldreConvergingShard>()},
    {25, kit::KindData<kCaldreOrbitingSeed>()},
    {26, kit::KindData<kCaldreOrbitingCore>()},
    {27, kit::KindData<kCaldreOrbitingShard>()},
    {28, kit::KindData<kCaldreCounterFlare>()},
    {29, kit::KindData<kCaldreAimedShot>()},
    {30, kit::KindData<kCaldreDivingShot>()},
    {31, kit::KindData<kCaldreDiveImpact>()},
    {32, kit::KindData<kCaldrePullingEruption>()},
    {33, kit::KindData<kCaldreFallingSeed>()},
    {34, kit::KindData<kCaldreFallingCore>()},
    {35, kit::KindData<kCaldreFallingShard>()},
    {36, kit::KindData<kCaldreHeavyHopBurst>()},
};
// Counts the entries against the kind range, so a kind added at the end needs cdkLastKind moved
// with it. The count alone does not catch a repeated or skipped number.
static_assert(std::size(kKinds) == cdkLastKind - cdkFirstKind + 1);

// Kinds 1..32; 0 and 33..127 keep no limit.
constexpr uint8_t kKindLimits[] = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,  // 1..12
                                   1, 1, 1, 1,                          // 13..16
                                   4,                                   // 17
                                   1, 1,                                // 18, 19
                                   2, 2,                                // 20, 21: the satellites
                                   1, 1,                                // 22, 23
                                   4,                                   // 24
                                   1, 1, 1, 1,                          // 25..28
                                   2,                                   // 29
                                   1, 1,                                // 30, 31
                                   8};                                  // 32
// Entry i is the limit for kind cdkFirstKind + i, so the 32 values cover kinds 1 to 32 and kinds
// 33 to 36 get none. The satellite kinds 20 and 21 allow two each, and the supers reader checks
// BelowLimit on cdkSatelliteSecond before the satellites. Kinds 13 to 16 and 18 allow one each;
// these are the kinds AirShotRoom checks before an air shot.
static_assert(std::size(kKindLimits) == cdkLastLimitKind - cdkFirstKind + 1);

// Sound numbers 0 to 4 take her own files, and the named fs numbers take files from the common
// folder. The doubled backslash in each literal is a single path separator.
constexpr kit::SoundEntry kSounds[] = {
    {0, "caldre\\caldre_01.wav"},      {1, "caldre\\caldre_02.wav"},
    {2, "caldre\\caldre_03.wav"},      {3, "caldre\\caldre_04.wav"},
    {4, "caldre\\caldre_05.wav"},      {fsJump, "comonse\\jump_normal.wav"},
    {fsSwing1, "comonse\\kara01.wav"}, {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// Palette slot 0 uses the PA1 file, and slots 1 to 7 all reuse this one, so every slot past the
// first loads the same file.
constexpr std::string_view kPalette = "CALDRE\\CALDRE_PA2.BMP";
// The effect palette is the same file for all eight slots.
constexpr std::string_view kEffectPalette = "CALDRE\\CALDRE_eff.BMP";

// Quote q is cells 3q .. 3q + 2; the first quote has two lines (cell 2 is empty), the others three.
constexpr std::string_view kQuoteCells[] = {
    "My satellites saw it all coming.",
    "Stay down and count the stars.",
    "",
    "You dashed in.",
    "I was already behind you,",
    "counting your mistakes.",
    "Orbit, strike, return.",
    "That is all it took",
    "to bring you down to earth.",
    "Next time, look up.",
    "The sky keeps watch for me",
    "and it never blinks.",
};

// The one definition that SetupCaldre applies and CaldreDef hands out. Several hooks are shared:
// all four air states run CaldreAirborne, both recoveries run CaldreRecoveryRoll, the back step
// and the cldBackDash action run CaldreBackDash, LandLong and cldLongLanding use the same data,
// and standing and crouching both read commands through CaldreGroundReader. QuoteCount 4 matches
// the twelve quote cells at three per quote.
constexpr kit::FighterDef kCaldre{
    .Name = "caldre",
    .CharacterId = kCaldreId,
    .DefaultOwn = kit::Data<kCaldreStandLP>(),
    .DefaultKind = kit::KindData<kCaldreFade>(),
    .CpuThink = KIT_CODE(CaldreCpuThink),
    .GaugeHook = KIT_CODE(CaldreGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(CaldreStand),
            .Crouch = KIT_CODE(CaldreCrouch),
            .StandUp = KIT_CODE(CaldreStandUp),
            .CrouchDown = KIT_CODE(CaldreCrouchDown),
            .TurnStand = KIT_CODE(CaldreTurnStand),
            .TurnCrouch = KIT_CODE(CaldreTurnCrouch),
            .JumpUp = KIT_CODE(CaldreJumpUp),
            .JumpForward = KIT_CODE(CaldreJumpForward),
            .JumpBack = KIT_CODE(CaldreJumpBack),
            .Land = kit::Data<kCaldreLand>(),
            .LandLong = kit::Data<kCaldreLongLanding>(),
            .AirNeutral = KIT_CODE(CaldreAirborne),
            .AirForward = KIT_CODE(CaldreAirborne),
            .AirBack = KIT_CODE(CaldreAirborne),
            .AirAfterAttack = KIT_CODE(CaldreAirborne),
            .WakeUp = kit::Data<kCaldreWakeUp>(),
            .BackStep = KIT_CODE(CaldreBackDash),
            .WalkForward = KIT_CODE(CaldreWalkForward),
            .WalkBack = KIT_CODE(CaldreWalkBack),
            .RoundIntro = kit::Data<kCaldreRoundIntro>(),
            .LandRecover = KIT_CODE(CaldreRecoveryRoll),
            .KnockdownRecover = KIT_CODE(CaldreRecoveryRoll),
        },
    .GroundReader = KIT_CODE(CaldreGroundReader),
    .CrouchReader = KIT_CODE(CaldreGroundReader),
    .AirReader = KIT_CODE(CaldreAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = cdkFirstKind,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 97,
            .GroundFriction = 100,
            .SpeedPercent = 100,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 97,
            .RoundRecoveryBonus = 12,
            .RoundMinimumLife = 50,
            .SwingRate = 6,
            .SwingAmount = 4,
            .GuardMaxGainOnCrush = 20000,
            .StockDamageBonus = 1,
            .GravityStart = 24,
            .GravityGrowth = 0.64,
            .ImpactDamage = 560,
            .CpuRange = 6000,
            .CpuDashMargin = 10000,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "CALDRE\\CALDRE.GPC",
            .EffectSheet = "CALDRE\\CALDRE_eff.GPC",
            .SpriteData = "CALDRE\\CALDRE",
            .EffectData = "CALDRE\\CALDRE_EFF",
            .CommonCells = "CALDRE\\CALDRE.DGE",
            .Palettes = {"CALDRE\\CALDRE_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 4,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4096,
    .EffectSheetHeight = 2048,
};

}  // namespace

// Returns a reference to the namespace-scope constant, so it stays valid for the whole run and
// callers see the same table that SetupCaldre applies.
const kit::FighterDef& CaldreDef() { return kCaldre; }

// Stores the whole definition into the given slot. The readers it installs act only for slots 0
// and 1 and return at once for any other.
void SetupCaldre(int32_t slot) { kit::ApplyFighterDef(slot, kCaldre); }
