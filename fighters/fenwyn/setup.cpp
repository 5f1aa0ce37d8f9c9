// Fenwyn's setup: one table that the kit stores into her side's record.
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/fenwyn/objects.h"
#include "fighters/kit/kit.h"
#include "framework/sound_banks.h"

namespace {

// The names below keep the table's sharing visible: one routine per name, stored at every number listed
// with it.
constexpr kit::Routine kAirborne = KIT_CODE(FenwynAirborne);            // 50, 60, 70, 71
// This one routine is used both as the fwnLongLanding own action and as the LandLong override in
// kFenwyn.
constexpr kit::Routine kLongLanding = kit::Data<kFenwynLongLanding>();  // 81 and 1306
constexpr kit::Routine kRecovery = KIT_CODE(FenwynRecovery);            // 590 and 600
constexpr kit::Routine kBackStep = KIT_CODE(FenwynBackStep);            // 700 and 1324
// kFenwyn also uses this routine as DefaultOwn.
constexpr kit::Routine kFarLP = kit::Data<kFenwynFarLP>();      // 1280 and every number without a move
// Although named far HK, this holds the stand HK data. The table stores it for both fwnFarHK and
// fwnCloseHK, so the close and far HK run the same routine.
constexpr kit::Routine kFarHK = kit::Data<kFenwynStandHK>();    // 1282 and 1295
constexpr kit::Routine kStandHP = kit::Data<kFenwynStandHP>();  // 1283 and 1284

// Each entry pairs one of her action numbers with its routine, and an entry may reuse a routine
// shared with another number. For example, fwnChainedHP runs the stand HP. The count must stay
// equal to kFenwynOwnActions.
constexpr kit::OwnAction kOwnActions[] = {
    {fwnFarLP, kFarLP},
    {fwnStandLK, kit::Data<kFenwynStandLK>()},
    {fwnFarHK, kFarHK},
    {fwnStandHP, kStandHP},
    {fwnChainedHP, kStandHP},
    {fwnCloseLP, kit::Data<kFenwynCloseLP>()},
    {fwnDownDownSuper, kit::Data<kFenwynConjure>()},
    {fwnDownDownSuperSecond, kit::Data<kFenwynConjureRelease>()},
    {fwnTurretLP, kit::Data<kFenwynTurretAhead>()},
    {fwnTurretHP, kit::Data<kFenwynTurretNear>()},
    {fwnCrouchLP, kit::Data<kFenwynCrouchLP>()},
    {fwnForwardCrouchLP, kit::Data<kFenwynForwardCrouchLP>()},
    {fwnCrouchLK, kit::Data<kFenwynCrouchLK>()},
    {fwnCrouchHP, kit::Data<kFenwynCrouchHP>()},
    {fwnCrouchHK, kit::Data<kFenwynSweep>()},
    {fwnCloseHK, kFarHK},
    {fwnAirSuperKick, kit::Data<kFenwynAirDive>()},
    {fwnAirLP, kit::Data<kFenwynAirLP>()},
    {fwnAirHP, kit::Data<kFenwynAirHP>()},
    {fwnAirLK, kit::Data<kFenwynAirLK>()},
    {fwnAirHK, kit::Data<kFenwynAirHK>()},
    {fwnAirJumpUp, KIT_CODE(FenwynAirJumpUp)},
    {fwnAirJumpForward, KIT_CODE(FenwynAirJumpForward)},
    {fwnAirJumpBack, KIT_CODE(FenwynAirJumpBack)},
    {fwnHop, KIT_CODE(FenwynHop)},
    {fwnLongLanding, kLongLanding},
    {fwnSpareA, kit::Data<kFenwynSpareA>()},
    {fwnSpareB, kit::Data<kFenwynSpareB>()},
    {fwnThrow, kit::Data<kFenwynThrow>()},
    {fwnThrowHit, kit::Data<kFenwynThrowHold>()},
    {fwnThrowFinish, kit::Data<kFenwynThrowFinish>()},
    {fwnAirSuperLanding, kit::Data<kFenwynGroundBlow>()},
    {fwnAirSuperLandingSecond, kit::Data<kFenwynBackHop>()},
    {fwnForwardCrouchHP, kit::Data<kFenwynForwardCrouchHP>()},
    {fwnLeap, kit::Data<kFenwynLeap>()},
    {fwnLeapLanding, kit::Data<kFenwynLeapLanding>()},
    {fwnSpareC, kit::Data<kFenwynSpareC>()},
    {fwnSpareD, kit::Data<kFenwynSpareD>()},
    {fwnAirSuperLP, kit::Data<kFenwynStreamAhead>()},
    {fwnAirSuperHP, kit::Data<kFenwynStreamAround>()},
    {fwnTurretHK, kit::Data<kFenwynTurretFar>()},
    {fwnTurretLK, kit::Data<kFenwynTurretFarAhead>()},
    {fwnBackStep, kBackStep},
    {fwnPowerUp, kit::Data<kFenwynPowerUp>()},
    {fwnPowerUpEndLanding, kit::Data<kFenwynExhausted>()},
    {fwnPowerUpEnd, kit::Data<kFenwynForcedFlight>()},
    {fwnQuarterBackLP, kit::Data<kFenwynLightRush>()},
    {fwnQuarterBackHP, kit::Data<kFenwynHeavyRush>()},
    {fwnQuarterBackEx, kit::Data<kFenwynExRush>()},
    {fwnDownDownLP, kit::Data<kFenwynLightSpin>()},
    {fwnDownDownHP, kit::Data<kFenwynHeavySpin>()},
    {fwnDownDownEx, kit::Data<kFenwynExSpin>()},
    {fwnAirQuarterBackLP, kit::Data<kFenwynLightHover>()},
    {fwnAirQuarterBackHP, kit::Data<kFenwynHeavyHover>()},
    {fwnAirQuarterBackEx, kit::Data<kFenwynExHover>()},
    {fwnQuarterForwardLP, kit::Data<kFenwynLightThrow>()},
    {fwnQuarterForwardHP, kit::Data<kFenwynHeavyThrow>()},
    {fwnQuarterForwardEx, kit::Data<kFenwynExThrow>()},
    {fwnAirMaxSuper, kit::Data<kFenwynSpiral>()},
};
// This fails the build when an entry is added or dropped without changing kFenwynOwnActions. It
// does not detect a duplicated or wrong action number.
static_assert(std::size(kOwnActions) == kFenwynOwnActions);

// Her kinds in any order; Kinds() stores them in the order of kFenwynKinds. Kinds 8 and 21 share the
// debris routine.
constexpr kit::KindRoutine kDebris = kit::KindData<kFenwynObjectDebris>();
// Each entry holds a kind number and its routine. Any order works because KindFor searches the
// whole table. Kinds 8 and 21 deliberately share kDebris.
constexpr kit::KindEntry kKindTable[] = {
    {2, kit::KindData<kFenwynObjectLongLob>()},
    {3, kit::KindData<kFenwynObjectHighLob>()},
    {4, kit::KindData<kFenwynObjectLongBurst>()},
    {5, kit::KindData<kFenwynObjectHighBurst>()},
    {fwkPowerUp, kit::KindData<kFenwynPowerUpTimer>()},
    {fwkPowerUpEnd, kit::KindData<kFenwynPowerUpEnd>()},
    {15, kit::KindData<kFenwynObjectLongBounce>()},
    {16, kit::KindData<kFenwynObjectHighBounce>()},
    {17, kit::KindData<kFenwynObjectGaugeShot>()},
    {18, kit::KindData<kFenwynObjectBackHop>()},
    {19, kit::KindData<kFenwynObjectLastHop>()},
    {20, kit::KindData<kFenwynObjectSpareBurst>()},
    {8, kDebris},
    {21, kDebris},
    {22, kit::KindData<kFenwynObjectEmitter22>()},
    {24, kit::KindData<kFenwynObjectEmitter24>()},
    {26, kit::KindData<kFenwynObjectEmitter26>()},
    {28, kit::KindData<kFenwynObjectHitBox28>()},
    {29, kit::KindData<kFenwynObjectHitBox29>()},
    {30, kit::KindData<kFenwynObjectHitBox30>()},
    {31, kit::KindData<kFenwynObjectHitBox31>()},
    {32, kit::KindData<kFenwynObjectHitBox32>()},
    {33, kit::KindData<kFenwynObjectHitBox33>()},
    {34, kit::KindData<kFenwynObjectHitBox34>()},
    {35, kit::KindData<kFenwynObjectHitBox35>()},
    {36, kit::KindData<kFenwynObjectEffect36>()},
    {37, kit::KindData<kFenwynObjectEffect37>()},
    {38, kit::KindData<kFenwynObjectEffect38>()},
    {39, kit::KindData<kFenwynObjectEffect39>()},
    {40, kit::KindData<kFenwynObjectBurst40>()},
    {41, kit::KindData<kFenwynObjectBurst41>()},
    {42, kit::KindData<kFenwynObjectRestingDebris>()},
    {43, kit::KindData<kFenwynObjectSpark>()},
    {44, kit::KindData<kFenwynObjectBurst44>()},
    {45, kit::KindData<kFenwynObjectBurst45>()},
    {46, kit::KindData<kFenwynObjectBurst46>()},
    {47, kit::KindData<kFenwynObjectBurst47>()},
    {65, kit::KindData<kFenwynObjectBurst65>()},
    {66, kit::KindData<kFenwynObjectBurst66>()},
    {fwkConjureForming, kit::KindData<kFenwynObjectConjureForming>()},
    {fwkConjureFalling, kit::KindData<kFenwynObjectConjureFalling>()},
    {fwkConjureBlow, kit::KindData<kFenwynObjectConjureBlow>()},
    {fwkConjureHovering, kit::KindData<kFenwynObjectConjureHovering>()},
    {fwkTurretOpening, kit::KindData<kFenwynObjectTurretOpening>()},
    {fwkTurretFiring, kit::KindData<kFenwynObjectTurretFiring>()},
    {fwkTurretClosing, kit::KindData<kFenwynObjectTurretClosing>()},
    {fwkLurcherOpening, kit::KindData<kFenwynObjectLurcherOpening>()},
    {fwkLurcherFiring, kit::KindData<kFenwynObjectLurcherFiring>()},
    {fwkLurcherClosing, kit::KindData<kFenwynObjectLurcherClosing>()},
    {fwkShot, kit::KindData<kFenwynObjectShot>()},
    {fwkTurretStruck, kit::KindData<kFenwynObjectTurretStruck>()},
    {fwkShotFast, kit::KindData<kFenwynObjectShotFast>()},
    {fwkRicochet, kit::KindData<kFenwynObjectRicochet>()},
    {fwkShotSlow, kit::KindData<kFenwynObjectShotSlow>()},
    {fwkLobbedTrail, kit::KindData<kFenwynObjectLobbedTrail>()},
    {fwkAimedTrail, kit::KindData<kFenwynObjectAimedTrail>()},
    {fwkTrailBurst, kit::KindData<kFenwynObjectTrailBurst>()},
    {fwkTrailTurret, kit::KindData<kFenwynObjectTrailTurret>()},
    {fwkFixedTrail, kit::KindData<kFenwynObjectFixedTrail>()},
    {fwkHomingTrail, kit::KindData<kFenwynObjectHomingTrail>()},
};
// This returns the first entry's routine for the kind. With no match it returns a
// value-initialized KindRoutine, which the static_assert below rules out for every kind in
// kFenwynKinds.
constexpr kit::KindRoutine KindFor(int32_t kind) {
    for (const kit::KindEntry& e : kKindTable) {
        if (e.Kind == kind) return e.Handler;
    }
    return kit::KindRoutine{};
}
// Kind numbers only: a sanitizer build cannot compare routine addresses at compile time.
constexpr bool IsInKindTable(int32_t kind) {
    // Only kind numbers are compared here, never handlers, so the check can run in constant
    // evaluation.
    for (const kit::KindEntry& e : kKindTable) {
        if (e.Kind == kind) return true;
    }
    return false;
}
// This is true only if each number in kFenwynKinds appears in kKindTable. Together with the equal
// counts, a table entry for a kind that is not listed would leave some listed kind without an
// entry and fail the build.
constexpr bool EveryListedKindHasARoutine() {
    for (const int32_t kind : kFenwynKinds) {
        if (!IsInKindTable(kind)) return false;
    }
    return true;
}
// Both checks run at compile time. A kind missing from the table, or a table whose size differs
// from kFenwynKindCount, stops the build rather than leaving an empty routine.
static_assert(std::size(kKindTable) == kFenwynKindCount && EveryListedKindHasARoutine());
// This rebuilds the table in kFenwynKinds order. Slot i holds kFenwynKinds[i] with the routine
// KindFor finds for it.
constexpr std::array<kit::KindEntry, kFenwynKindCount> Kinds() {
    std::array<kit::KindEntry, kFenwynKindCount> kinds{};
    for (size_t i = 0; i < kinds.size(); ++i) kinds[i] = {kFenwynKinds[i], KindFor(kFenwynKinds[i])};
    return kinds;
}
// Because kKinds is constexpr, the reordering and all the lookups happen during compilation.
constexpr auto kKinds = Kinds();
// Kinds() reads kFenwynKinds[i] for every i below kFenwynKindCount, so this check keeps those
// reads in bounds.
static_assert(std::size(kFenwynKinds) == kFenwynKindCount);

// Kinds 0..63; 64..127 are not written (the load has cleared them).
constexpr uint8_t kKindLimits[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1,  // 0..21
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 1, 1,  // 22..43
    4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 6, 6, 8,        // 44..63
};
// This keeps one limit per kind from 0 to 63, so the row comments line up with kind numbers. For
// example, kind 17, which GroundEx checks, is the only 2 in the first row. Kinds 60 to 62, which
// AirShotsFree checks, are 6.
static_assert(std::size(kKindLimits) == 64);

// Each entry pairs a sound number with a file path. Numbers 0 to 4 come from her own folder, and
// the named fs slots come from the shared folder.
constexpr kit::SoundEntry kSounds[] = {
    {0, "fenwyn\\fenwyn_01.wav"},      {1, "fenwyn\\fenwyn_02.wav"},
    {2, "fenwyn\\fenwyn_03.wav"},      {3, "fenwyn\\fenwyn_04.wav"},
    {4, "fenwyn\\fenwyn_05.wav"},      {fsJump, "comonse\\jump_normal.wav"},
    {fsSwing1, "comonse\\kara01.wav"}, {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// Palettes 1 to 7 all load this one file; only palette 0 has a file of its own.
constexpr std::string_view kSecondPalette = "fenwyn\\fenwyn_PA2.BMP";
// Every one of the eight effect palettes loads this same file.
constexpr std::string_view kEffectPalette = "fenwyn\\fenwyn_eff.BMP";

// Quote 0 is three lines; quote 1 is one line and two empty ones.
constexpr std::string_view kQuoteCells[] = {
    "The sky was mine all along.",
    "You only ever aimed at where I was,",
    "never at where I was going to land.",
    "Light feet win long fights.",
    "",
    "",
};

// This is the whole fighter in one constant, which SetupFenwyn stores into a side's record.
// Several slots share routines: all four air states use kAirborne, both recoveries use kRecovery,
// and the standing and crouching readers are the same function. QuoteCount 2 goes with six quote
// cells, three for each quote.
constexpr kit::FighterDef kFenwyn{
    .Name = "fenwyn",
    .CharacterId = kFenwynId,
    .DefaultOwn = kFarLP,
    .DefaultKind = kit::KindData<kFenwynObjectDefaultKind>(),
    .CpuThink = KIT_CODE(FenwynCpuThink),
    .GaugeHook = KIT_CODE(FenwynGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(FenwynStand),
            .Crouch = KIT_CODE(FenwynCrouch),
            .StandUp = KIT_CODE(FenwynStandUp),
            .CrouchDown = KIT_CODE(FenwynCrouchDown),
            .TurnStand = KIT_CODE(FenwynTurnStand),
            .TurnCrouch = KIT_CODE(FenwynTurnCrouch),
            .JumpUp = KIT_CODE(FenwynJumpUp),
            .JumpForward = KIT_CODE(FenwynJumpForward),
            .JumpBack = KIT_CODE(FenwynJumpBack),
            .Land = kit::Data<kFenwynLand>(),
            .LandLong = kLongLanding,
            .AirNeutral = kAirborne,
            .AirForward = kAirborne,
            .AirBack = kAirborne,
            .AirAfterAttack = kAirborne,
            .WakeUp = kit::Data<kFenwynWakeUp>(),
            .BackStep = kBackStep,
            .WalkForward = KIT_CODE(FenwynWalkForward),
            .WalkBack = KIT_CODE(FenwynWalkBack),
            .RoundIntro = kit::Data<kFenwynRoundIntro>(),
            .LandRecover = kRecovery,
            .KnockdownRecover = kRecovery,
        },
    // One reader serves standing and crouching.
    .GroundReader = KIT_CODE(FenwynGroundReader),
    .CrouchReader = KIT_CODE(FenwynGroundReader),
    .AirReader = KIT_CODE(FenwynAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 0,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 98,
            .GroundFriction = 472,
            .SpeedPercent = 102,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 120,
            .RoundRecoveryBonus = -5,
            .RoundMinimumLife = 44,
            .SwingRate = 16,
            .SwingAmount = 15,
            .GuardMaxGainOnCrush = 16000,
            .StockDamageBonus = 0,
            .GravityStart = 24,
            .GravityGrowth = 0.8,
            .ImpactDamage = 4200,
            .CpuRange = 4000,
            .CpuDashMargin = 800,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "fenwyn\\fenwyn.GPC",
            .EffectSheet = "fenwyn\\fenwyn_eff.GPC",
            .SpriteData = "fenwyn\\fenwyn",
            .EffectData = "fenwyn\\fenwyn_EFF",
            .CommonCells = "fenwyn\\fenwyn.DGE",
            .Palettes = {"fenwyn\\fenwyn_PA1.BMP", kSecondPalette, kSecondPalette, kSecondPalette,
                         kSecondPalette, kSecondPalette, kSecondPalette, kSecondPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 2,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4096,
    .EffectSheetHeight = 3200,
};

}  // namespace

// This returns a reference to the single constant, which lives for the whole program.
const kit::FighterDef& FenwynDef() { return kFenwyn; }

// The definition is applied to any slot passed in, but only slots 0 and 1 get command reading,
// since both readers ignore other slots.
void SetupFenwyn(int32_t slot) { kit::ApplyFighterDef(slot, kFenwyn); }
