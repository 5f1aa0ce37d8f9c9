// Wyx's setup: one table that the kit stores into her side's record.
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/landings.h"
#include "fighters/wyx/objects.h"
#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/sound_banks.h"

namespace {

// Each entry pairs one of Wyx's own action ids with either a frame-band table (kit::Data) or a
// coded routine (KIT_CODE, used only for wyxDash and wyxBackDash). Ids and data names do not
// always match: wyxRushLP plays kWyxFireballLight, and wyxAirSuperLK and wyxAirSuperHK both play
// kWyxAirDive. The action ids used by the chains in specials.cpp, such as wyxAirDownDownKick,
// wyxKickExSecond and wyxKickExThird, must stay mapped to the spin tables they name.
constexpr kit::OwnAction kOwnActions[] = {
    {wyxFarLP, kit::Data<kWyxFarLP>()},
    {wyxStandLK, kit::Data<kWyxStandLK>()},
    {wyxStandHK, kit::Data<kWyxStandHK>()},
    {wyxCloseHP, kit::Data<kWyxCloseHP>()},
    {wyxFarHP, kit::Data<kWyxFarHP>()},
    {wyxCrouchLP, kit::Data<kWyxCrouchLP>()},
    {wyxCrouchSpare, kit::Data<kWyxCrouchSpare>()},
    {wyxCrouchLK, kit::Data<kWyxCrouchLK>()},
    {wyxCrouchHP, kit::Data<kWyxCrouchHP>()},
    {wyxSweep, kit::Data<kWyxSweep>()},
    {wyxAirLP, kit::Data<kWyxAirLP>()},
    {wyxAirHP, kit::Data<kWyxAirHP>()},
    {wyxAirLKNeutral, kit::Data<kWyxAirLKNeutral>()},
    {wyxAirHK, kit::Data<kWyxAirHK>()},
    {wyxAirLK, kit::Data<kWyxAirLK>()},
    {wyxRushLP, kit::Data<kWyxFireballLight>()},
    {wyxRushHP, kit::Data<kWyxFireballHeavy>()},
    {wyxAirRush, kit::Data<kWyxAirFireball>()},
    {wyxDash, KIT_CODE(WyxDash)},
    {wyxLongLanding, kit::Data<kWyxLongLanding>()},
    {wyxDashGrab, kit::Data<kWyxDashGrab>()},
    {wyxJumpKick, kit::Data<kWyxJumpKick>()},
    {wyxThrow, kit::Data<kWyxThrow>()},
    {wyxThrowCarry, kit::Data<kWyxThrowCarry>()},
    {wyxThrowSlam, kit::Data<kWyxThrowSlam>()},
    {wyxDownDownLP, kit::Data<kWyxRisingLight>()},
    {wyxDownDownHP, kit::Data<kWyxRisingHeavy>()},
    {wyxDownDownEx, kit::Data<kWyxRisingEx>()},
    {wyxDashFlipForward, kit::Data<kWyxFlipForward>()},
    {wyxDashFlipBack, kit::Data<kWyxFlipBack>()},
    {wyxNearLP, kit::Data<kWyxNearLP>()},
    {wyxQuarterBackLK, kit::Data<kWyxDiveLight>()},
    {wyxQuarterBackHK, kit::Data<kWyxDiveHeavy>()},
    {wyxQuarterBackKickEx, kit::Data<kWyxDiveEx>()},
    {wyxBackDash, KIT_CODE(WyxBackDash)},
    {wyxQuarterBackLP, kit::Data<kWyxLungeLight>()},
    {wyxQuarterBackHP, kit::Data<kWyxLungeHeavy>()},
    {wyxQuarterBackPunchEx, kit::Data<kWyxLungeEx>()},
    {wyxAirSuperLK, kit::Data<kWyxAirDive>()},
    {wyxSuper, kit::Data<kWyxRushLunge>()},
    {wyxSuperSecond, kit::Data<kWyxRushBlows>()},
    {wyxSuperThird, kit::Data<kWyxRushStrikes>()},
    {wyxSuperFourth, kit::Data<kWyxRushUppercut>()},
    {wyxSuperFifth, kit::Data<kWyxRushRise>()},
    {wyxGuardCancelLK, kit::Data<kWyxTeleportShort>()},
    {wyxAirSuperHK, kit::Data<kWyxAirDive>()},
    {wyxAirSuperFollowUp, kit::Data<kWyxCarry>()},
    {wyxDiveKick, kit::Data<kWyxDiveKick>()},
    {wyxTopSuper, kit::Data<kWyxCounterStance>()},
    {wyxTopSuperFollowUp, kit::Data<kWyxBlast>()},
    {wyxGuardCancelHK, kit::Data<kWyxTeleportLong>()},
    {wyxDownDownKick, kit::Data<kWyxSpinFirst>()},
    {wyxAirDownDownKick, kit::Data<kWyxSpinSecond>()},
    {wyxAirDownDownFollowUp, kit::Data<kWyxSpinThird>()},
    {wyxDownDownKickEx, kit::Data<kWyxRisingSpinFirst>()},
    {wyxKickExSecond, kit::Data<kWyxRisingSpinSecond>()},
    {wyxKickExThird, kit::Data<kWyxRisingSpinThird>()},
    {wyxDashGrabHold, kit::Data<kWyxDashGrabHold>()},
    {wyxDashGrabFinish, kit::Data<kWyxDashGrabFinish>()},
};
// Adding or removing a row without changing kWyxOwnActions, or the other way round, stops the
// build here instead of shifting the table against its count.
static_assert(std::size(kOwnActions) == kWyxOwnActions);

// Kind numbers run 1 to 11 in order, one per entry. Spawns and hit effects in the move tables
// refer to these numbers, for example HitSpawnKind 9 and 8 in the heavy lunge.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kWyxDecoration>()},     {2, kit::KindData<kWyxFireball>()},
    {3, kit::KindData<kWyxFireballBlast>()},  {4, kit::KindData<kWyxStandingBlast>()},
    {5, kit::KindData<kWyxStandingFinish>()}, {6, kit::KindData<kWyxRidingEffect>()},
    {7, kit::KindData<kWyxUltimateBlast>()},  {8, kit::KindData<kWyxHitFlashLong>()},
    {9, kit::KindData<kWyxHitFlashShort>()},  {10, kit::KindData<kWyxAirShot>()},
    {11, kit::KindData<kWyxAirShotFinish>()},
};
// The table must cover the kind range exactly: with 11 entries, wykLastKind - wykFirstKind has to
// be 10, or the build fails.
static_assert(std::size(kKinds) == wykLastKind - wykFirstKind + 1);

// Kinds 1..7; the others keep whatever an earlier fighter left.
constexpr uint8_t kKindLimits[] = {32, 1, 1, 1, 1, 1, 1};

// Slots 0 to 4 hold Wyx's own files. The rest are filed under shared sound ids, so a row that
// plays fsSwing3, as every special's strike frame does, gets the file registered here.
constexpr kit::SoundEntry kSounds[] = {
    {0, "wyx\\wyx_01.wav"},
    {1, "wyx\\wyx_02.wav"},
    {2, "wyx\\wyx_03.wav"},
    {3, "wyx\\wyx_04.wav"},
    {4, "wyx\\wyx_05.wav"},
    {fsJump, "comonse\\jump_normal.wav"},
    {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// The fighter definition lists this one path in all eight palette slots, so every palette choice
// loads the same file.
constexpr std::string_view kPalette = "wyx\\wyx_PA1.BMP";
// Filled into all eight effect palette slots in the same way.
constexpr std::string_view kEffectPalette = "wyx\\wyx_eff.BMP";

// Quote q is cells 3q .. 3q + 2; an unused line is empty. Every quote has at least two lines.
constexpr std::string_view kQuoteCells[] = {
    "Blink again.",
    "The wind chose its sides.",
    "You fought well, for someone below.",
    "Feet on the floor, eh?",
    "I was never where you aimed, see",
    "",
    "Catch me? No",
    "Up here, slowpoke.",
    "",
    "Too heavy.",
    "Learn to fall before you leap up",
    "",
    "A feather hits it.",
    "You struck every shadow I left",
    "but never the one that was me.",
    "Next time, look up before you jump",
    "The sky keeps my score",
    "",
    "That was a pleasant climb.",
    "Again some other day",
    "when your feet learn to fly, maybe",
};
// These are hand-counted lengths for kQuoteCells, one per cell in the same order, with 0 for each
// empty cell. For example, "Blink again." is 12 characters, and it matches the first entry, 12.
constexpr size_t kQuoteLengths[] = {12, 25, 35, 22, 32, 0,  12, 18, 0,  10, 32,
                                    0,  18, 30, 30, 34, 22, 0,  26, 20, 34};
// Both arrays must have 21 entries: 7 quotes of 3 cells each, which matches QuoteCount in kWyx.
static_assert(std::size(kQuoteCells) == std::size(kQuoteLengths));
// Walks every cell at compile time and compares its actual size with the hand-written length. It
// stops at the first mismatch.
constexpr bool QuoteLengthsHold() {
    for (size_t i = 0; i < std::size(kQuoteCells); ++i) {
        if (kQuoteCells[i].size() != kQuoteLengths[i]) return false;
    }
    return true;
}
// Editing a quote's text without fixing its length in kQuoteLengths stops the build here.
static_assert(QuoteLengthsHold());

// Gathers everything the kit needs for Wyx: tables through kit::Data and routines through
// KIT_CODE. Several slots share one routine: all four air states use WyxAirborne, BackStep reuses
// WyxBackDash, both ground and crouch readers use WyxGroundReader, and both recoveries use
// WyxRecovery. FirstLimitKind 1 together with the seven kKindLimits entries covers kinds 1 to 7.
// LandLong is the same table that wyxLongLanding maps to in kOwnActions.
constexpr kit::FighterDef kWyx{
    .Name = "wyx",
    .CharacterId = kWyxId,
    .DefaultOwn = kit::Data<kWyxFarLP>(),
    .DefaultKind = kit::KindData<kWyxDecoration>(),
    .CpuThink = KIT_CODE(WyxCpuThink),
    .GaugeHook = KIT_CODE(WyxGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(WyxStand),
            .Crouch = KIT_CODE(WyxCrouch),
            .StandUp = KIT_CODE(WyxStandUp),
            .CrouchDown = KIT_CODE(WyxCrouchDown),
            .TurnStand = KIT_CODE(WyxTurnStand),
            .TurnCrouch = KIT_CODE(WyxTurnCrouch),
            .JumpUp = KIT_CODE(WyxJumpUp),
            .JumpForward = KIT_CODE(WyxJumpForward),
            .JumpBack = KIT_CODE(WyxJumpBack),
            .Land = kit::Data<kWyxLand>(),
            .LandLong = kit::Data<kWyxLongLanding>(),
            .AirNeutral = KIT_CODE(WyxAirborne),
            .AirForward = KIT_CODE(WyxAirborne),
            .AirBack = KIT_CODE(WyxAirborne),
            .AirAfterAttack = KIT_CODE(WyxAirborne),
            .WakeUp = kit::Data<kWyxWakeUp>(),
            .BackStep = KIT_CODE(WyxBackDash),
            .WalkForward = KIT_CODE(WyxWalkForward),
            .WalkBack = KIT_CODE(WyxWalkBack),
            .RoundIntro = kit::Data<kWyxRoundIntro>(),
            .LandRecover = KIT_CODE(WyxRecovery),
            .KnockdownRecover = KIT_CODE(WyxRecovery),
        },
    .GroundReader = KIT_CODE(WyxGroundReader),
    .CrouchReader = KIT_CODE(WyxGroundReader),
    .AirReader = KIT_CODE(WyxAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 1,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 130,
            .GroundFriction = 130,
            .SpeedPercent = 90,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 102,
            .RoundRecoveryBonus = 7,
            .RoundMinimumLife = 53,
            .SwingRate = 7,
            .SwingAmount = 4,
            .GuardMaxGainOnCrush = 9000,
            .StockDamageBonus = 1,
            .GravityStart = 40,
            .GravityGrowth = 0.08,
            .ImpactDamage = 2100,
            .CpuRange = 5200,
            .CpuDashMargin = 6500,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "wyx\\wyx.GPC",
            .EffectSheet = "wyx\\wyx_eff.GPC",
            .SpriteData = "wyx\\wyx",
            .EffectData = "wyx\\wyx_EFF",
            .CommonCells = "wyx\\wyx.DGE",
            .Palettes = {kPalette, kPalette, kPalette, kPalette, kPalette, kPalette, kPalette, kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 7,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4800,
    .EffectSheetHeight = 2480,
};

}  // namespace

// kWyx lives in the anonymous namespace with static storage. The returned reference therefore
// stays valid for the whole run, and this is the only way code outside this file can reach the
// table.
const kit::FighterDef& WyxDef() { return kWyx; }

// Hands the slot and the fixed definition to kit::ApplyFighterDef. This function does nothing else
// itself.
void SetupWyx(int32_t slot) { kit::ApplyFighterDef(slot, kWyx); }
