// Thessa's setup: one table that the kit stores into her side's record.
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/thessa/gauge.h"
#include "fighters/thessa/landings.h"
#include "fighters/thessa/normals.h"
#include "fighters/thessa/objects.h"
#include "fighters/thessa/specials.h"
#include "fighters/thessa/supers.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/sound_banks.h"

namespace {

// Each entry binds one of her action ids either to a data definition or, for the dash, the back
// dash and the ground dash attack, to code. The readers pick from these ids. The list also holds
// follow-up actions that no reader chooses directly.
constexpr kit::OwnAction kOwnActions[] = {
    {thsStandLP, kit::Data<kThessaJab>()},
    {thsStandLK, kit::Data<kThessaStandLK>()},
    {thsStandHK, kit::Data<kThessaStandHK>()},
    {thsCloseHP, kit::Data<kThessaCloseHP>()},
    {thsDownDownLP, kit::Data<kThessaRisingLight>()},
    {thsDownDownEx, kit::Data<kThessaRisingRush>()},
    {thsFarHP, kit::Data<kThessaFarHP>()},
    {thsLungeHP, kit::Data<kThessaLunge>()},
    {thsTopSuperLP, kit::Data<kThessaTopSuperQuick>()},
    {thsTopSuperFinish, kit::Data<kThessaTopSuperFinish>()},
    {thsCrouchLP, kit::Data<kThessaCrouchLP>()},
    {thsCrouchLPForward, kit::Data<kThessaCrouchLPForward>()},
    {thsCrouchLK, kit::Data<kThessaCrouchLK>()},
    {thsCrouchHP, kit::Data<kThessaCrouchHP>()},
    {thsSweep, kit::Data<kThessaSweep>()},
    {thsDownDownHP, kit::Data<kThessaRisingHeavy>()},
    {thsLungeFollowUp, kit::Data<kThessaLungeFollowUp>()},
    {thsAirLP, kit::Data<kThessaAirLP>()},
    {thsAirHP, kit::Data<kThessaAirHP>()},
    {thsAirLK, kit::Data<kThessaAirLK>()},
    {thsAirHK, kit::Data<kThessaAirHK>()},
    {thsAirLPSecond, kit::Data<kThessaAirLPSecond>()},
    {thsQuarterBackLK, kit::Data<kThessaDiveLight>()},
    {thsQuarterBackHK, kit::Data<kThessaDiveHeavy>()},
    {thsQuarterBackKickEx, kit::Data<kThessaGaugeDive>()},
    {thsDash, KIT_CODE(ThessaDash)},
    {thsLongLanding, kit::Data<kThessaLongLanding>()},
    {thsDashHP, kit::Data<kThessaDashSlam>()},
    {thsDashHK, kit::Data<kThessaDashKick>()},
    {thsThrow, kit::Data<kThessaThrow>()},
    {thsThrowCarry, kit::Data<kThessaThrowCarry>()},
    {thsThrowSlam, kit::Data<kThessaThrowSlam>()},
    {thsAirQuarterBackLK, kit::Data<kThessaAirDiveLight>()},
    {thsAirQuarterBackHK, kit::Data<kThessaAirDiveHeavy>()},
    {thsAirQuarterBackEx, kit::Data<kThessaAirGaugeDive>()},
    {thsShotLP, kit::Data<kThessaShotReturning>()},
    {thsShotHP, kit::Data<kThessaShotDetonating>()},
    {thsBlastEx, kit::Data<kThessaBlastLine>()},
    {thsDashLP, kit::Data<kThessaDashStrike>()},
    {thsAirSuperLP, kit::Data<kThessaAirSuperLight>()},
    {thsBackLP, kit::Data<kThessaBackLP>()},
    {thsHalfCircleLP, kit::Data<kThessaLungeLight>()},
    {thsHalfCircleHP, kit::Data<kThessaLungeHeavy>()},
    {thsHalfCircleEx, kit::Data<kThessaChargeBlow>()},
    {thsBackDash, KIT_CODE(ThessaBackDash)},
    {thsAirSuperHP, kit::Data<kThessaAirSuperHeavy>()},
    {thsShortLanding, kit::Data<kThessaShortLanding>()},
    {thsChainFirst, kit::Data<kThessaRushFirst>()},
    {thsChainSecond, kit::Data<kThessaRushSecond>()},
    {thsChainThird, kit::Data<kThessaRushThird>()},
    {thsSuper, kit::Data<kThessaOrbSuper>()},
    {thsSuperSecond, kit::Data<kThessaTeleportStrike>()},
    {thsSuperThird, kit::Data<kThessaSpinFinish>()},
    {thsSuperHidden, kit::Data<kThessaRushStrike>()},
    {thsTopSuperHP, kit::Data<kThessaTopSuperSlow>()},
    {thsAirSpecialLanding, kit::Data<kThessaAirSpecialLanding>()},
    {thsDashAttackGround, KIT_CODE(ThessaDashAttack)},
    {thsGrabLunge, kit::Data<kThessaLowGrab>()},
    {thsGrabFollowUp, kit::Data<kThessaGrabFollowUp>()},
    {thsGrabSuper, kit::Data<kThessaGrabSuperEnding>()},
    {thsDashAttackLanding, kit::Data<kThessaDashAttackLanding>()},
};
// The table length must equal kThessaOwnActions, so adding or dropping an entry without changing
// that constant fails to compile. Ids are not checked for duplicates.
static_assert(std::size(kOwnActions) == kThessaOwnActions);

// The number in each entry is the kind the object definitions switch to. For example, 1 is the hit
// spark, 3 the vanishing shot, 5 the explosion, 6 the ground blast, 29 the impact burst and 31 the
// fading shot. Kinds 31 and 33 share one definition.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kThessaHitSpark>()},
    {2, kit::KindData<kThessaReturningShot>()},
    {3, kit::KindData<kThessaShotVanishing>()},
    {4, kit::KindData<kThessaDetonatingShot>()},
    {5, kit::KindData<kThessaShotExplosion>()},
    {6, kit::KindData<kThessaGroundBlast>()},
    {7, kit::KindData<kThessaDivingShot7>()},
    {8, kit::KindData<kThessaDivingShot8>()},
    {9, kit::KindData<kThessaBlastEmitter>()},
    {10, kit::KindData<kThessaDivingShot10>()},
    {11, kit::KindData<kThessaRoundStartEffect>()},
    {12, kit::KindData<kThessaDivingShot12>()},
    {13, kit::KindData<kThessaDivingShot13>()},
    {14, kit::KindData<kThessaLobbedOrb>()},
    {15, kit::KindData<kThessaSnare>()},
    {16, kit::KindData<kThessaOrbTrailPuff>()},
    {17, kit::KindData<kThessaSpinningStrike>()},
    {18, kit::KindData<kThessaSpiralBurst>()},
    {19, kit::KindData<kThessaFinishingAura>()},
    {20, kit::KindData<kThessaSpark>()},
    {21, kit::KindData<kThessaEmber>()},
    {22, kit::KindData<kThessaGlitter>()},
    {23, kit::KindData<kThessaPalettePulse>()},
    {24, kit::KindData<kThessaStageBlackout>()},
    {25, kit::KindData<kThessaOrbBlast>()},
    {26, kit::KindData<kThessaDiveEffect>()},
    {27, kit::KindData<kThessaFirstHitEffect>()},
    {28, kit::KindData<kThessaSecondHitEffect>()},
    {29, kit::KindData<kThessaImpactBurst>()},
    {30, kit::KindData<kThessaGrabParting>()},
    {31, kit::KindData<kThessaShotFading>()},
    {32, kit::KindData<kThessaGaugeParting>()},
    {33, kit::KindData<kThessaShotFading>()},
};
// Only the entry count is compared with the kind range; the numbering inside the table is not
// checked.
static_assert(std::size(kKinds) == thkLastKind - thkFirstKind + 1);

// Kinds 1..24; the others keep whatever an earlier fighter left.
constexpr uint8_t kKindLimits[] = {32, 1, 1, 1, 1, 8, 3, 3, 1, 3, 1, 3, 3, 1, 1, 4, 8, 6, 1, 1, 4, 4, 1, 1};

constexpr kit::SoundEntry kSounds[] = {
    {0, "thessa\\thessa_01.wav"},         {1, "thessa\\thessa_02.wav"},
    {2, "thessa\\thessa_03.wav"},         {3, "thessa\\thessa_04.wav"},
    {4, "thessa\\thessa_05.wav"},         {5, "thessa\\thessa_06.wav"},
    {fsJump, "comonse\\jump_normal.wav"}, {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},    {fsSwing3, "comonse\\kara03.wav"},
};

// The first palette slot uses PA1 and the other seven all use this PA2 file, while every effect
// palette slot uses the same effect file.
constexpr std::string_view kPalette = "THESSA\\THESSA_PA2.BMP";
constexpr std::string_view kEffectPalette = "THESSA\\THESSA_eff.BMP";

// Quote q is cells 3q .. 3q + 2; an unused line is empty.
constexpr std::string_view kQuoteCells[] = {
    "A dance is only as long as its partner lasts.",
    "You kept pace for a while.",
    "Rest now.",
    "Too slow to catch the wind.",
    "Try again when you can see me.",
    "",
    "Next.",
    "",
    "",
    "I never lose the rhythm.",
    "Not even for a moment.",
    "",
};

// The ground and crouch readers share one function. All four air states use ThessaAirborne, and
// both recoveries use ThessaRecovery. The back step reuses ThessaBackDash, as the thsBackDash
// entry does. With FirstLimitKind 1, the limit at index i belongs to kind i + 1: index 0 gives
// kind 1 a limit of 32, and index 8 gives the emitter (kind 9) a limit of 1. QuoteCount 4 with
// three cells per quote needs the 12 entries of kQuoteCells.
constexpr kit::FighterDef kThessa{
    .Name = "thessa",
    .CharacterId = kThessaId,
    .DefaultOwn = kit::Data<kThessaJab>(),
    .DefaultKind = kit::KindData<kThessaHitSpark>(),
    .CpuThink = KIT_CODE(ThessaCpuThink),
    .GaugeHook = KIT_CODE(ThessaGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(ThessaStand),
            .Crouch = KIT_CODE(ThessaCrouch),
            .StandUp = KIT_CODE(ThessaStandUp),
            .CrouchDown = KIT_CODE(ThessaCrouchDown),
            .TurnStand = KIT_CODE(ThessaTurnStand),
            .TurnCrouch = KIT_CODE(ThessaTurnCrouch),
            .JumpUp = KIT_CODE(ThessaJumpUp),
            .JumpForward = KIT_CODE(ThessaJumpForward),
            .JumpBack = KIT_CODE(ThessaJumpBack),
            .Land = kit::Data<kThessaLand>(),
            .LandLong = kit::Data<kThessaLongLanding>(),
            .AirNeutral = KIT_CODE(ThessaAirborne),
            .AirForward = KIT_CODE(ThessaAirborne),
            .AirBack = KIT_CODE(ThessaAirborne),
            .AirAfterAttack = KIT_CODE(ThessaAirborne),
            .WakeUp = kit::Data<kThessaWakeUp>(),
            .BackStep = KIT_CODE(ThessaBackDash),
            .WalkForward = KIT_CODE(ThessaWalkForward),
            .WalkBack = KIT_CODE(ThessaWalkBack),
            .RoundIntro = kit::Data<kThessaRoundIntro>(),
            .LandRecover = KIT_CODE(ThessaRecovery),
            .KnockdownRecover = KIT_CODE(ThessaRecovery),
        },
    .GroundReader = KIT_CODE(ThessaGroundReader),
    .CrouchReader = KIT_CODE(ThessaGroundReader),
    .AirReader = KIT_CODE(ThessaAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 1,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 100,
            .GroundFriction = 100,
            .SpeedPercent = 100,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 100,
            .RoundRecoveryBonus = 8,
            .RoundMinimumLife = 50,
            .SwingRate = 10,
            .SwingAmount = 5,
            .GuardMaxGainOnCrush = 15000,
            .StockDamageBonus = 2,
            .GravityStart = 24,
            .GravityGrowth = 0.98,
            .ImpactDamage = 1400,
            .CpuRange = 7800,
            .CpuDashMargin = 2200,
        },
    .Names =
        {
            .PortraitSheet = "SELECT\\SEL_THESSA.GPC",
            .SpriteSheet = "THESSA\\THESSA.GPC",
            .EffectSheet = "THESSA\\THESSA_eff.GPC",
            .SpriteData = "THESSA\\THESSA",
            .EffectData = "THESSA\\THESSA_EFF",
            .CommonCells = "THESSA\\THESSA.DGE",
            .Palettes = {"THESSA\\THESSA_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 4,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4800,
    .EffectSheetHeight = 4000,
};

}  // namespace

// The reference points to a namespace-scope constant, so it stays valid for the whole program.
const kit::FighterDef& ThessaDef() { return kThessa; }

// The whole setup is a single kit call with the table above, aimed at one fighter slot.
void SetupThessa(int32_t slot) { kit::ApplyFighterDef(slot, kThessa); }
