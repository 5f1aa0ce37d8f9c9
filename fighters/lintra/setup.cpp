// Lintra's setup: one table that the kit stores into her side's record.
#include <array>
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/lintra/lintra_units.h"
#include "fighters/lintra/objects_effects.h"
#include "fighters/lintra/objects_shots.h"
#include "framework/sound_banks.h"

namespace {

// Each routine another number shares is named once here, so building it swaps it in at every number.
constexpr kit::Routine kStandLP = kit::Data<kLintraStandLP>();
// A code routine rather than a data table, like LintraDash and the hops. This one value fills all
// four air overrides in kLintra: AirNeutral, AirForward, AirBack and AirAfterAttack.
constexpr kit::Routine kAirborne = KIT_CODE(LintraAirborne);            // 50, 60, 70, 71
// Used twice: as the lnLongLanding own action and as the LandLong override. A long landing reached
// either way therefore runs the same routine.
constexpr kit::Routine kLongLanding = kit::Data<kLintraLongLanding>();  // 81 and 1306
// Both lnAirHK and lnAirHKNeutral map to this one table. The neutral and the directed air heavy
// kick behave identically, and changing one changes both.
constexpr kit::Routine kAirHK = kit::Data<kLintraAirHK>();              // 1300, 1301
// Both lnGrab and lnGrabSecond run this routine. Its grab rows send a hit or a guard to lnGrabHold
// whichever number started it, so both entries lead into the same swinging hold.
constexpr kit::Routine kGrab = kit::Data<kLintraGrab>();                // 1309, 1312

// Each entry pairs an action number with the routine that runs it. The number is written out in
// every entry rather than taken from the entry's position. A routine may appear under several
// numbers through the shared constants above. kStandLP here is the same value the definition uses
// as DefaultOwn.
constexpr kit::OwnAction kOwnActions[] = {
    {lnStandLP, kStandLP},
    {lnStandLK, kit::Data<kLintraStandLK>()},
    {lnStandHK, kit::Data<kLintraStandHK>()},
    {lnStandHP, kit::Data<kLintraStandHP>()},
    {lnForwardLP, kLintraForwardLP},
    {lnOverhead, kLintraOverhead},
    {lnCrouchLP, kit::Data<kLintraCrouchLP>()},
    {lnCrouchUnused, kLintraCrouchUnused},
    {lnCrouchLK, kit::Data<kLintraCrouchLK>()},
    {lnCrouchHP, kit::Data<kLintraCrouchHP>()},
    {lnCrouchHK, kit::Data<kLintraCrouchHK>()},
    {lnAirLP, kit::Data<kLintraAirLP>()},
    {lnAirHPRising, kit::Data<kLintraRisingAirHP>()},
    {lnAirLK, kit::Data<kLintraDiveKick>()},
    {lnAirHK, kAirHK},
    {lnAirHKNeutral, kAirHK},
    {lnAirHPFalling, kit::Data<kLintraFallingAirHP>()},
    {lnDash, KIT_CODE(LintraDash)},
    {lnLongLanding, kLongLanding},
    {lnDashLP, kLintraRush},
    {lnDashHP, kLintraLunge},
    {lnGrab, kGrab},
    {lnGrabHold, kit::Data<kLintraGrabHold>()},
    {lnThrowSecond, kit::Data<kLintraThrowFinish>()},
    {lnGrabSecond, kGrab},
    {lnDashLK, kLintraSlide},
    {lnDashHK, kLintraStepStrike},
    {lnBackSpecialLP, kit::Data<kLintraDashingStrike>()},
    {lnBackSpecialHP, kit::Data<kLintraLungingStrike>()},
    {lnStockShotLP, kit::Data<kLintraFlatShot>()},
    {lnStockShotHP, kit::Data<kLintraLowShot>()},
    {lnBackDash, kLintraBackDash},
    {lnBackDashLanding, kLintraBackDashLanding},
    {lnSuper, kit::Data<kLintraFlurry>()},
    {lnStockShotFollow, kit::Data<kLintraFollowShot>()},
    {lnFullStockSuper, kit::Data<kLintraBarrageStart>()},
    {lnFullStockFollow, kit::Data<kLintraBarrage>()},
    {lnAirSpecialLP, kit::Data<kLintraAirThrowLong>()},
    {lnAirSpecialHP, kit::Data<kLintraAirThrowSteep>()},
    {lnAirSpecialFollowLP, kit::Data<kLintraHopLong>()},
    {lnAirSpecialFollowHP, kit::Data<kLintraHopSteep>()},
    {lnReload, kit::Data<kLintraReload>()},
    {lnAirSuper, kit::Data<kLintraAirSuper>()},
    {lnLongHop, KIT_CODE(LintraLongHop)},
    {lnHopStrikeTakeOff, KIT_CODE(LintraHopStrikeTakeOff)},
    {lnHopStrike, KIT_CODE(LintraHopStrike)},
    {lnShortHop, KIT_CODE(LintraShortHop)},
    {lnDashEnd, kit::Data<kLintraDashEnd>()},
};
// Checks only the entry count against kLintraOwnActions. Adding a number without a row, or a row
// without raising the count, fails to compile. The check does not catch a number listed twice or
// one left out while another is duplicated.
static_assert(std::size(kOwnActions) == kLintraOwnActions);

// Her object kinds; 0 and every number above the last run the default kind.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kLintraFlatStreak>()},
    {2, kit::KindData<kLintraLowStreak>()},
    {3, kit::KindData<kLintraLobbedStreak>()},
    {4, kit::KindData<kLintraSprayShot>()},
    {5, kit::KindData<kLintraThrownLong>()},
    {6, kit::KindData<kLintraThrownSteep>()},
    {7, kit::KindData<kLintraFloorLong>()},
    {8, kit::KindData<kLintraFloorSteep>()},
    {9, kit::KindData<kLintraRisingShot>()},
    {10, kit::KindData<kLintraDebrisFar>()},
    {11, kit::KindData<kLintraDebrisNear>()},
    {12, kit::KindData<kLintraGroundShot>()},
    {13, kit::KindData<kLintraSuperThrownLong>()},
    {14, kit::KindData<kLintraSuperThrownSteep>()},
    {15, kit::KindData<kLintraSuperFloorLong>()},
    {16, kit::KindData<kLintraSuperFloorSteep>()},
    {17, kit::KindData<kLintraSpraySpark>()},
    {lnkStrikeSpark, kit::KindData<kLintraStrikeSparkEven>()},
    {lnkStrikeSpark + 1, kit::KindData<kLintraStrikeSparkOdd>()},
};

// Kind 1 only; every other limit is left as it was.
constexpr uint8_t kKindLimits[] = {kLintraKind1Limit};

// Slot 0 takes her second clip and slot 1 her first.
constexpr kit::SoundEntry kSounds[] = {
    {0, "LINTRA\\LINTRA_02.wav"},         {1, "LINTRA\\LINTRA_01.wav"},
    {2, "LINTRA\\LINTRA_03.wav"},         {3, "LINTRA\\LINTRA_04.wav"},
    {4, "LINTRA\\LINTRA_05.wav"},         {5, "LINTRA\\LINTRA_06.wav"},
    {fsJump, "comonse\\jump_normal.wav"}, {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},    {fsSwing3, "comonse\\kara03.wav"},
};

// Named once because seven of the eight palette slots use it. In kLintra only slot 0 takes the PA1
// file, and the rest all point at this path.
constexpr std::string_view kPalette = "LINTRA\\LINTRA_PA2.BMP";
// Fills all eight effect palette slots, so every palette choice shares one effect palette.
constexpr std::string_view kEffectPalette = "LINTRA\\LINTRA_eff.BMP";

// One quote that is shown (cells 0-2); cells 3-23 are written but never shown: 11 and 14 empty, and 3, 9,
// 18 and 21 the same line.
constexpr std::string_view kRepeated = "Reload.";
// Each string_view keeps its own length, so the byte counts noted on the first three cells are the
// lengths the views carry. kRepeated is a single view placed in four cells. Editing it changes
// every one of them together.
constexpr std::string_view kQuoteCells[] = {
    "Six shots.",                          // 10 bytes
    "and one more spare",                  // 18
    "Count them next time you stand up.",  // 34
    kRepeated,
    "Low and fast,",
    "then high and faster.",
    "The stock is never empty",
    "when the aim is true.",
    "Hop, strike, land.",
    kRepeated,
    "Keep your guard up",
    "",
    "or keep your distance.",
    "Neither saved you.",
    "",
    "One more hop",
    "and the sky was mine.",
    "The last shot is always",
    kRepeated,
    "the one you do not see.",
    "Stand back.",
    kRepeated,
    "Again?",
    "Then load up.",
};
// Fixes the table at exactly 24 cells. Adding or removing a line without matching the count stops
// the build.
static_assert(std::size(kQuoteCells) == 24);

// The whole character in one constant, handed to the kit at setup. Several slots deliberately
// share a routine. GroundReader and CrouchReader use the same reader, LandRecover and
// KnockdownRecover share kLintraRecovery, and BackStep reuses the back dash that lnBackDash also
// runs. Only kinds from lnkLimitedKind on take limits from kKindLimits, which has one entry. The
// two palette arrays hold eight entries each, one per colour slot.
constexpr kit::FighterDef kLintra{
    .Name = "lintra",
    .CharacterId = kLintraId,
    .DefaultOwn = kStandLP,
    .DefaultKind = kit::KindData<kLintraDefaultKind>(),
    .CpuThink = KIT_CODE(LintraCpuThink),
    .GaugeHook = KIT_CODE(LintraGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(LintraStand),
            .Crouch = KIT_CODE(LintraCrouch),
            .StandUp = KIT_CODE(LintraStandUp),
            .CrouchDown = KIT_CODE(LintraCrouchDown),
            .TurnStand = kLintraTurnStand,
            .TurnCrouch = kLintraTurnCrouch,
            .JumpUp = KIT_CODE(LintraJumpUp),
            .JumpForward = KIT_CODE(LintraJumpForward),
            .JumpBack = KIT_CODE(LintraJumpBack),
            .Land = kit::Data<kLintraLand>(),
            .LandLong = kLongLanding,
            .AirNeutral = kAirborne,
            .AirForward = kAirborne,
            .AirBack = kAirborne,
            .AirAfterAttack = kAirborne,
            .WakeUp = kLintraWakeUp,
            .BackStep = kLintraBackDash,
            .WalkForward = KIT_CODE(LintraWalkForward),
            .WalkBack = KIT_CODE(LintraWalkBack),
            .RoundIntro = kLintraRoundIntro,
            .LandRecover = kLintraRecovery,
            .KnockdownRecover = kLintraRecovery,
        },
    .GroundReader = KIT_CODE(LintraGroundReader),
    .CrouchReader = KIT_CODE(LintraGroundReader),
    .AirReader = KIT_CODE(LintraAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = lnkLimitedKind,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 100,
            .GroundFriction = 100,
            .SpeedPercent = 100,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 105,
            .RoundRecoveryBonus = 4,
            .RoundMinimumLife = 55,
            .SwingRate = 4,
            .SwingAmount = 4,
            .GuardMaxGainOnCrush = 22000,
            .StockDamageBonus = 0,
            .GravityStart = 25,
            .GravityGrowth = 0.72,
            .ImpactDamage = 3800,
            .CpuRange = 6200,
            .CpuDashMargin = 4400,
        },
    .Names =
        {
            .PortraitSheet = "SELECT\\SEL_lintra.GPC",
            .SpriteSheet = "lintra\\lintra.GPC",
            .EffectSheet = "LINTRA\\LINTRA_eff.GPC",
            .SpriteData = "lintra\\lintra",
            .EffectData = "lintra\\lintra_EFF",
            .CommonCells = "lintra\\lintra.DGE",
            .Palettes = {"LINTRA\\LINTRA_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 1,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 5600,
    .EffectSheetHeight = 2480,
};

}  // namespace

// Returns a reference to a namespace-scope constant with static storage. The reference stays valid
// for the program's whole run, and readers see the same definition that SetupLintra applies.
const kit::FighterDef& LintraDef() { return kLintra; }

// Passes the slot straight to kit::ApplyFighterDef along with the one shared definition. No range
// check on the slot is made here, so a valid slot must be supplied by the caller.
void SetupLintra(int32_t slot) { kit::ApplyFighterDef(slot, kLintra); }
