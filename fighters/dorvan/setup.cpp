// Dorvan's setup: one table that the kit stores into his side's record.
#include <iterator>
#include <string_view>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "fighters/dorvan/landings.h"
#include "fighters/dorvan/normals.h"
#include "fighters/dorvan/objects.h"
#include "fighters/dorvan/specials.h"
#include "fighters/kit/kit.h"
#include "framework/sound_banks.h"

namespace {

// Pairs each own action id with its data table, or with code for the two dashes. Some ids appear
// as bare numbers between the named ones. The static_assert below ties the entry count to
// kDorvanOwnActions, so adding or dropping a row means changing that constant too.
constexpr kit::OwnAction kOwnActions[] = {
    {dvnStandLP, kit::Data<kDorvanJab>()},
    {dvnNearLK, kit::Data<kDorvanNearLK>()},
    {dvnFarHK, kit::Data<kDorvanFarHK>()},
    {dvnStandHP, kit::Data<kDorvanStandHP>()},
    {dvnNearHK, kit::Data<kDorvanNearHK>()},
    {dvnFarLK, kit::Data<kDorvanFarLK>()},
    {dvnStandHPFollowUp, kit::Data<kDorvanStandHPFollowUp>()},
    {dvnCrouchLP, kit::Data<kDorvanCrouchLP>()},
    {dvnCrouchSpare, kit::Data<kDorvanCrouchSpare>()},
    {dvnCrouchLK, kit::Data<kDorvanCrouchLK>()},
    {dvnCrouchHP, kit::Data<kDorvanCrouchHP>()},
    {dvnCrouchHK, kit::Data<kDorvanCrouchHK>()},
    {dvnAirLP, kit::Data<kDorvanAirLP>()},
    {dvnAirHP, kit::Data<kDorvanAirHP>()},
    {dvnAirHK, kit::Data<kDorvanAirHK>()},
    {dvnAirLK, kit::Data<kDorvanAirLK>()},
    {dvnForwardShotLK, kit::Data<kDorvanShotLK>()},
    {dvnForwardShotHK, kit::Data<kDorvanShotHK>()},
    {dvnForwardShotEx, kit::Data<kDorvanShotEx>()},
    {dvnDash, KIT_CODE(DorvanDash)},
    {dvnLongLanding, kit::Data<kDorvanLongLanding>()},
    {dvnRunningGrab, kit::Data<kDorvanRunningGrab>()},
    {dvnLeapingStrike, kit::Data<kDorvanLeapingStrike>()},
    {dvnThrow, kit::Data<kDorvanThrow>()},
    {dvnThrowDone, kit::Data<kDorvanThrowDone>()},
    {dvnDownDownLP, kit::Data<kDorvanDashStrikeLP>()},
    {dvnDownDownHP, kit::Data<kDorvanDashStrikeHP>()},
    {dvnDownDownEx, kit::Data<kDorvanDashStrikeEx>()},
    {dvnForwardFlip, kit::Data<kDorvanForwardFlip>()},
    {dvnBackFlip, kit::Data<kDorvanBackFlip>()},
    {dvnForwardLP, kit::Data<kDorvanForwardLP>()},
    {dvnAirShotLK, kit::Data<kDorvanAirShotLK>()},
    {dvnAirShotHK, kit::Data<kDorvanAirShotHK>()},
    {dvnAirShotEx, kit::Data<kDorvanAirShotEx>()},
    {dvnBackDash, KIT_CODE(DorvanBackDash)},
    {dvnBackMotionLK, kit::Data<kDorvanHopLK>()},
    {dvnBackMotionHK, kit::Data<kDorvanHopHK>()},
    {dvnBackMotionEx, kit::Data<kDorvanHopEx>()},
    {dvnSuperLP, kit::Data<kDorvanFanSuperLP>()},
    {1329, kit::Data<kDorvanFanLP>()},
    {1330, kit::Data<kDorvanFanRecovery>()},
    {dvnAirSuper, kit::Data<kDorvanAirSuper>()},
    {1332, kit::Data<kDorvanAirSuperThrow>()},
    {1333, kit::Data<kDorvanAirSuperFall>()},
    {dvnSuperHP, kit::Data<kDorvanFanSuperHP>()},
    {1335, kit::Data<kDorvanFanHP>()},
    {dvnTopSuperLP, kit::Data<kDorvanTopSuperLP>()},
    {1337, kit::Data<kDorvanTopLeapLP>()},
    {1338, kit::Data<kDorvanTopGrab>()},
    {1339, kit::Data<kDorvanTopHold>()},
    {1340, kit::Data<kDorvanTopSlam>()},
    {1341, kit::Data<kDorvanTopRecovery>()},
    {dvnTopSuperHP, kit::Data<kDorvanTopSuperHP>()},
    {1343, kit::Data<kDorvanTopLeapHP>()},
    {dvnAirDownDownLK, kit::Data<kDorvanDiveLK>()},
    {dvnAirDownDownHK, kit::Data<kDorvanDiveHK>()},
    {1346, kit::Data<kDorvanDiveRebound>()},
    {1347, kit::Data<kDorvanDiveLanding>()},
    {dvnForwardHP, kit::Data<kDorvanCommandAttack>()},
    {dvnChargeSuper, kit::Data<kDorvanGrabSuper>()},
    {1350, kit::Data<kDorvanGrabHold>()},
    {1351, kit::Data<kDorvanGrabSlam>()},
    {dvnLastOwn, kit::Data<kDorvanGrabRecovery>()},
};
// Compilation fails if the table and kDorvanOwnActions disagree in count.
static_assert(std::size(kOwnActions) == kDorvanOwnActions);

// Ids 1 to 12 pair each shot (odd id) with its burst (the next even id). This matches the Burst
// and Expiry numbers in the shot kinds and the spawn ids 1, 3, 5, 7, 9 and 11 in the shot actions.
// Ids 25 and 26 are the hop dust and dive dust that the specials spawn.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kDorvanShot>()},
    {2, kit::KindData<kDorvanShotBurst>()},
    {3, kit::KindData<kDorvanFastShot>()},
    {4, kit::KindData<kDorvanFastBurst>()},
    {5, kit::KindData<kDorvanStrongShot>()},
    {6, kit::KindData<kDorvanStrongBurst>()},
    {7, kit::KindData<kDorvanAirShot>()},
    {8, kit::KindData<kDorvanAirShotBurst>()},
    {9, kit::KindData<kDorvanAirFastShot>()},
    {10, kit::KindData<kDorvanAirFastBurst>()},
    {11, kit::KindData<kDorvanAirStrongShot>()},
    {12, kit::KindData<kDorvanAirStrongBurst>()},
    {13, kit::KindData<kDorvanFanSpawnerLow>()},
    {14, kit::KindData<kDorvanFanSparkLow>()},
    {15, kit::KindData<kDorvanSparkBlast>()},
    {16, kit::KindData<kDorvanDrop>()},
    {17, kit::KindData<kDorvanEruption>()},
    {18, kit::KindData<kDorvanDropRow>()},
    {19, kit::KindData<kDorvanFanSpawnerHigh>()},
    {20, kit::KindData<kDorvanFanSparkHigh>()},
    {21, kit::KindData<kDorvanSlamFront>()},
    {22, kit::KindData<kDorvanSlamBack>()},
    {23, kit::KindData<kDorvanGrabBack>()},
    {24, kit::KindData<kDorvanGrabFront>()},
    {25, kit::KindData<kDorvanHopDust>()},
    {26, kit::KindData<kDorvanDiveDust>()},
};
// Keeps exactly one entry per id from dvkFirstKind to dvkLastKind; a kind added without its row,
// or a row without its id, stops the build.
static_assert(std::size(kKinds) == dvkLastKind - dvkFirstKind + 1);

// Kind 1 (his straight shot) may fly 32 at once; every other shot and burst, 1.
constexpr uint8_t kKindLimits[] = {32, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Ids 0 to 5 are his own clips, and the specials play 1 and 2 through kClip1 and kClip2. The other
// entries map shared sounds onto the framework's fs ids, and the actions use fsSwing3 on their
// strike frames.
constexpr kit::SoundEntry kSounds[] = {
    {0, "dorvan\\dorvan_01.wav"},         {1, "dorvan\\dorvan_02.wav"},
    {2, "dorvan\\dorvan_03.wav"},         {3, "dorvan\\dorvan_04.wav"},
    {4, "dorvan\\dorvan_05.wav"},         {5, "dorvan\\dorvan_06.wav"},
    {fsJump, "comonse\\jump_normal.wav"}, {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},    {fsSwing3, "comonse\\kara03.wav"},
};

// All eight palette slots below use this one file, and all eight effect palette slots use the next
// one, so every colour choice looks the same.
constexpr std::string_view kPalette = "dorvan\\dorvan_PA1.BMP";
constexpr std::string_view kEffectPalette = "dorvan\\dorvan_eff.BMP";

// Quote q is cells 3q .. 3q + 2; an unused line is empty. Ten quotes: the tenth is three empty lines, so
// one win in ten passes without a word.
constexpr std::string_view kQuoteCells[] = {
    "Stone does not bend, kid!!",
    "Neither did you, for long.",
    "",
    "Stand up again",
    "The ground knows my feet now",
    "Yours it has forgotten..",
    "I have broken rivers with these.",
    "You were less.",
    "",
    "Weight wins always",
    "Learn to carry your own...",
    "",
    "Slow is not the same",
    "as weak, as you learned the hard way",
    "today. Remember it tomorrow, too..",
    "Was that all you brought",
    "Bring a wall next time. Or two....",
    "",
    "My hammer hand is fine..",
    "My patience, on the other hand",
    "is a bit thin.",
    "Heavy rain..",
    "Heavy steps, heavy fists... You felt",
    "all three of them before you fell...",
    "Mountains do not hurry..",
    "They simply arrive, stay..",
    "until everything else has moved away..",
    "",
    "",
    "",
};
// Must equal a third of kQuoteCells; the static_assert below keeps the two in step when a quote is
// added.
constexpr uint8_t kQuoteCount = 10;
static_assert(std::size(kQuoteCells) == 3 * kQuoteCount);

// The whole fighter in one constant, handed to ApplyFighterDef per slot. Several states share one
// routine: all four air states use DorvanAirborne, both recoveries use DorvanRecovery, and the
// back step reuses DorvanBackDash, which is also own action dvnBackDash. The ground and crouch
// readers are the same function, which reads Down itself. KindLimits starts at FirstLimitKind 1,
// so its twelve entries cover kinds 1 to 12: kind 1 gets 32 and each of the others 1, which is
// what ShotsFree tests.
constexpr kit::FighterDef kDorvan{
    .Name = "dorvan",
    .CharacterId = kDorvanId,
    .DefaultOwn = kit::Data<kDorvanJab>(),
    .DefaultKind = kit::KindData<kDorvanDefaultKind>(),
    .CpuThink = KIT_CODE(DorvanCpuThink),
    .GaugeHook = KIT_CODE(DorvanGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(DorvanStand),
            .Crouch = KIT_CODE(DorvanCrouch),
            .StandUp = kit::Data<kDorvanStandUp>(),
            .CrouchDown = kit::Data<kDorvanCrouchDown>(),
            .TurnStand = kit::Data<kDorvanTurnStand>(),
            .TurnCrouch = kit::Data<kDorvanTurnCrouch>(),
            .JumpUp = KIT_CODE(DorvanJumpUp),
            .JumpForward = KIT_CODE(DorvanJumpForward),
            .JumpBack = KIT_CODE(DorvanJumpBack),
            .Land = kit::Data<kDorvanLand>(),
            .LandLong = kit::Data<kDorvanLongLanding>(),
            .AirNeutral = KIT_CODE(DorvanAirborne),
            .AirForward = KIT_CODE(DorvanAirborne),
            .AirBack = KIT_CODE(DorvanAirborne),
            .AirAfterAttack = KIT_CODE(DorvanAirborne),
            .WakeUp = kit::Data<kDorvanWakeUp>(),
            .BackStep = KIT_CODE(DorvanBackDash),
            .WalkForward = KIT_CODE(DorvanWalkForward),
            .WalkBack = KIT_CODE(DorvanWalkBack),
            .RoundIntro = kit::Data<kDorvanRoundIntro>(),
            .LandRecover = KIT_CODE(DorvanRecovery),
            .KnockdownRecover = KIT_CODE(DorvanRecovery),
        },
    .GroundReader = KIT_CODE(DorvanGroundReader),
    .CrouchReader = KIT_CODE(DorvanGroundReader),
    .AirReader = KIT_CODE(DorvanAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 1,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 122,
            .GroundFriction = 120,
            .SpeedPercent = 92,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 110,
            .RoundRecoveryBonus = 5,
            .RoundMinimumLife = 49,
            .SwingRate = 4,
            .SwingAmount = 6,
            .GuardMaxGainOnCrush = 9000,
            .StockDamageBonus = 1,
            .GravityStart = 28,
            .GravityGrowth = 0.62,
            .ImpactDamage = 2200,
            .CpuRange = 7000,
            .CpuDashMargin = 1400,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "dorvan\\dorvan.GPC",
            .EffectSheet = "dorvan\\dorvan_eff.GPC",
            .SpriteData = "dorvan\\dorvan",
            .EffectData = "dorvan\\dorvan_EFF",
            .CommonCells = "dorvan\\dorvan.DGE",
            .Palettes = {kPalette, kPalette, kPalette, kPalette, kPalette, kPalette, kPalette, kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = kQuoteCount,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4800,
    .EffectSheetHeight = 3200,
};

}  // namespace

// Returns a reference to this file's single constant, so every caller reads the same object.
const kit::FighterDef& DorvanDef() { return kDorvan; }

// Applies the table to one side. The readers it installs act only for slots 0 and 1.
void SetupDorvan(int32_t slot) { kit::ApplyFighterDef(slot, kDorvan); }
