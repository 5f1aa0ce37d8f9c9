// Qev's setup: one table that the kit stores into his side's record.
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/qev/moves.h"
#include "fighters/qev/normals.h"
#include "fighters/qev/objects.h"
#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/sound_banks.h"

namespace {

// Both tables serve twice: as his own actions 1324 and 1306 and as the BackStep and LandLong
// overrides, so the common number and his own number run the same rows.
constexpr kit::Routine kBackStep = kit::Data<kQevBackStep>();
constexpr kit::Routine kLongLanding = kit::Data<kQevLongLanding>();

// 68 pairs of number and routine; 1291, 1304, 1315..1317 and 1320..1323 have no entry, and
// DefaultOwn gives them the same jab table as qevStandLP. qevFarHK and qevCloseHK both take
// kQevStandHK, so they run the same rows.
constexpr kit::OwnAction kOwnActions[] = {
    {qevStandLP, kit::Data<kQevJab>()},
    {qevStandLK, kit::Data<kQevStandLK>()},
    {qevFarHK, kit::Data<kQevStandHK>()},
    {qevCloseHP, kit::Data<kQevCloseHP>()},
    {qevFarHP, kit::Data<kQevFarHP>()},
    {qevForwardLP, kit::Data<kQevForwardLP>()},
    {qevMaxSuperLight, kit::Data<kQevMaxSuperLight>()},
    {qevMaxSuperHeavy, kit::Data<kQevMaxSuperHeavy>()},
    {qevSuperLK, kit::Data<kQevSuperLK>()},
    {qevSuperHK, kit::Data<kQevSuperHK>()},
    {qevCrouchLP, kit::Data<kQevCrouchLP>()},
    {qevCrouchLK, kit::Data<kQevCrouchLK>()},
    {qevCrouchHP, kit::Data<kQevCrouchHP>()},
    {qevCrouchHK, kit::Data<kQevCrouchHK>()},
    {qevCloseHK, kit::Data<kQevStandHK>()},
    {qevAirDiveSuper, kit::Data<kQevAirDiveSuper>()},
    {qevAirLP, kit::Data<kQevAirLP>()},
    {qevAirHP, kit::Data<kQevAirHP>()},
    {qevAirLK, kit::Data<kQevAirLK>()},
    {qevAirHK, kit::Data<kQevAirHK>()},
    {qevSecondJumpUp, KIT_CODE(QevSecondJumpUp)},
    {qevSecondJumpForward, KIT_CODE(QevSecondJumpForward)},
    {qevSecondJumpBack, KIT_CODE(QevSecondJumpBack)},
    {qevDash, KIT_CODE(QevDash)},
    {qevLongLanding, kLongLanding},
    {qevDashHP, kit::Data<kQevDashHP>()},
    {qevDashHK, kit::Data<kQevDashHK>()},
    {qevThrow, kit::Data<kQevThrow>()},
    {qevThrowFirst, kit::Data<kQevThrowHold>()},
    {qevThrowSecond, kit::Data<kQevThrowToss>()},
    {qevAirThrow, kit::Data<kQevAirThrow>()},
    {qevAirThrowFirst, kit::Data<kQevAirThrowHold>()},
    {qevAirThrowSecond, kit::Data<kQevAirThrowSlam>()},
    {qevDashLP, kit::Data<kQevDashLP>()},
    {qevDashLK, kit::Data<kQevDashLK>()},
    {qevBackStep, kBackStep},
    // The specials, their follow-ups, the supers and the super chain, 1325..1356.
    {1325, kit::Data<kQevRollLightStart>()},
    {1326, kit::Data<kQevRollLight>()},
    {1327, kit::Data<kQevRollHeavyStart>()},
    {1328, kit::Data<kQevRollHeavy>()},
    {1329, kit::Data<kQevRollLeap>()},
    {1330, kit::Data<kQevRollSlide>()},
    {1331, kit::Data<kQevRollEx>()},
    {1332, kit::Data<kQevRollGuarded>()},
    {1333, kit::Data<kQevRollDone>()},
    {1334, kit::Data<kQevSpinLight>()},
    {1335, kit::Data<kQevSpinHeavy>()},
    {1336, kit::Data<kQevSpinEx>()},
    {1337, kit::Data<kQevAirSpinHang>()},
    {1338, kit::Data<kQevAirSpinSink>()},
    {1339, kit::Data<kQevAirSpiral>()},
    {1340, kit::Data<kQevAirTumble>()},
    {1341, kit::Data<kQevShotLight>()},
    {1342, kit::Data<kQevShotHeavy>()},
    {1343, kit::Data<kQevShotEx>()},
    {qevCrouchSpecial, kit::Data<kQevSlide>()},
    {1345, kit::Data<kQevAirSpinHop>()},
    {1346, kit::Data<kQevAirSpinDive>()},
    {1347, kit::Data<kQevAirDive>()},
    {1348, kit::Data<kQevAirDiveBounce>()},
    {1349, kit::Data<kQevSuperChain>()},
    {1350, kit::Data<kQevSuperChainSlide>()},
    {1351, kit::Data<kQevSuperChainHold>()},
    {1352, kit::Data<kQevSuperChainThrow>()},
    {1353, kit::Data<kQevTopSuper>()},
    {1354, kit::Data<kQevAirSuperSpare>()},
    {1355, kit::Data<kQevAirSuperLK>()},
    {1356, kit::Data<kQevAirSuperHK>()},
};
// Adding or removing an entry without changing kQevOwnActions in the header stops the build.
static_assert(std::size(kOwnActions) == kQevOwnActions);

// One entry per kind from 2 to 36 in order; kinds 0, 1 and above 36 get DefaultKind.
constexpr kit::KindEntry kKinds[] = {
    {2, kit::KindData<kQevObjectShotLight>()},
    {3, kit::KindData<kQevObjectShotHeavy>()},
    {4, kit::KindData<kQevObjectBurstLight>()},
    {5, kit::KindData<kQevObjectBurstHeavy>()},
    {6, kit::KindData<kQevObjectSparkLight>()},
    {7, kit::KindData<kQevObjectSparkHeavy>()},
    {8, kit::KindData<kQevObjectHitFlash>()},
    {9, kit::KindData<kQevObjectSpiralEmitter>()},
    {10, kit::KindData<kQevObjectSpiralShot>()},
    {11, kit::KindData<kQevObjectScatteredShot>()},
    {12, kit::KindData<kQevObjectDriftEmitter>()},
    {13, kit::KindData<kQevObjectDriftShot>()},
    {14, kit::KindData<kQevObjectSuperFlash>()},
    {15, kit::KindData<kQevObjectReboundLight>()},
    {16, kit::KindData<kQevObjectReboundHeavy>()},
    {17, kit::KindData<kQevObjectExShotLight>()},
    {18, kit::KindData<kQevObjectExShotHeavy>()},
    {19, kit::KindData<kQevObjectExBurstLight>()},
    {20, kit::KindData<kQevObjectExBurstHeavy>()},
    {21, kit::KindData<kQevObjectExHitFlash>()},
    {22, kit::KindData<kQevObjectExReboundLight>()},
    {23, kit::KindData<kQevObjectExReboundHeavy>()},
    {24, kit::KindData<kQevObjectSweep>()},
    {25, kit::KindData<kQevObjectSweepWaiting>()},
    {26, kit::KindData<kQevObjectSweepReturn>()},
    {27, kit::KindData<kQevObjectSweepSpent>()},
    {28, kit::KindData<kQevObjectFallingStrike>()},
    {29, kit::KindData<kQevObjectLandedStrike>()},
    {30, kit::KindData<kQevObjectRush>()},
    {31, kit::KindData<kQevObjectLandBurstLight>()},
    {32, kit::KindData<kQevObjectLandBurstHeavy>()},
    {33, kit::KindData<kQevObjectRising>()},
    {34, kit::KindData<kQevObjectExLandBurstLight>()},
    {35, kit::KindData<kQevObjectExLandBurstHeavy>()},
    {36, kit::KindData<kQevObjectExRising>()},
};
// 36 - 2 + 1 = 35 entries; a missing or extra entry fails here.
static_assert(std::size(kKinds) == qvkLastKind - qvkFirstKind + 1);

// Kinds 0..29 allow one live object each; 30 on stay 0 (nothing of his may be asked for there).
constexpr uint8_t kKindLimits[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Keyed by number, not by position, so the shared jump and swing sounds under the fs constants sit
// beside his own 0..7.
constexpr kit::SoundEntry kSounds[] = {
    {0, "QEV\\QEV_01.wav"},
    {1, "QEV\\QEV_02.wav"},
    {2, "QEV\\QEV_03.wav"},
    {3, "QEV\\QEV_04.wav"},
    {4, "QEV\\QEV_05.wav"},
    {5, "QEV\\QEV_06.wav"},
    {6, "QEV\\QEV_07.wav"},
    {7, "QEV\\QEV_08.wav"},
    {fsJump, "comonse\\jump_normal.wav"},
    {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// Palette 0 uses QEV_PA1.BMP; palettes 1..7 all reuse this file, and all eight effect palettes
// reuse kEffectPalette.
constexpr std::string_view kPalette = "QEV\\QEV_PA2.BMP";
constexpr std::string_view kEffectPalette = "QEV\\QEV_eff.BMP";

// Two quotes of three lines: the same first line, an empty second, different third lines.
constexpr std::string_view kQuoteCells[] = {
    "Too dizzy?", "", "Come back when ready", "Too dizzy?", "", "Twice the jump, pal.",
};

// Handed whole to kit::ApplyFighterDef. Several slots share one routine: QevGroundReader serves
// both ground and crouch readers, QevAirborne all four airborne states, QevRecovery both
// recoveries, and LandLong is the same table as own action 1306. FirstLimitKind 0 with 30 limits
// covers kinds 0..29, which takes in the shot kinds and the super objects NoSuperObject checks.
// QuoteCount 2 matches the six cells read as two quotes of three lines.
constexpr kit::FighterDef kQev{
    .Name = "qev",
    .CharacterId = kQevId,
    .DefaultOwn = kit::Data<kQevJab>(),
    .DefaultKind = kit::KindData<kQevDefaultKind>(),
    .CpuThink = KIT_CODE(QevCpuThink),
    .GaugeHook = KIT_CODE(QevGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(QevStand),
            .Crouch = KIT_CODE(QevCrouch),
            .StandUp = KIT_CODE(QevStandUp),
            .CrouchDown = KIT_CODE(QevCrouchDown),
            .TurnStand = KIT_CODE(QevTurnStand),
            .TurnCrouch = KIT_CODE(QevTurnCrouch),
            .JumpUp = KIT_CODE(QevJumpUp),
            .JumpForward = KIT_CODE(QevJumpForward),
            .JumpBack = KIT_CODE(QevJumpBack),
            .Land = kit::Data<kQevLand>(),
            .LandLong = kLongLanding,
            .AirNeutral = KIT_CODE(QevAirborne),
            .AirForward = KIT_CODE(QevAirborne),
            .AirBack = KIT_CODE(QevAirborne),
            .AirAfterAttack = KIT_CODE(QevAirborne),
            .WakeUp = kit::Data<kQevWakeUp>(),
            .BackStep = kBackStep,
            .WalkForward = KIT_CODE(QevWalkForward),
            .WalkBack = KIT_CODE(QevWalkBack),
            .RoundIntro = kit::Data<kQevRoundIntro>(),
            .LandRecover = KIT_CODE(QevRecovery),
            .KnockdownRecover = KIT_CODE(QevRecovery),
        },
    .GroundReader = KIT_CODE(QevGroundReader),
    .CrouchReader = KIT_CODE(QevGroundReader),
    .AirReader = KIT_CODE(QevAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 0,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 92,
            .GroundFriction = 68,
            .SpeedPercent = 107,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 108,
            .RoundRecoveryBonus = 5,
            .RoundMinimumLife = 44,
            .SwingRate = 14,
            .SwingAmount = 9,
            .GuardMaxGainOnCrush = 11000,
            .StockDamageBonus = 2,
            .GravityStart = 24,
            .GravityGrowth = 1.12,
            .ImpactDamage = 2200,
            .CpuRange = 3600,
            .CpuDashMargin = 800,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "QEV\\QEV.GPC",
            .EffectSheet = "QEV\\QEV_eff.GPC",
            .SpriteData = "QEV\\QEV",
            .EffectData = "QEV\\QEV_EFF",
            .CommonCells = "QEV\\QEV.DGE",
            .Palettes = {"QEV\\QEV_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 2,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4096,
    .EffectSheetHeight = 2048,
};

}  // namespace

// Returns the same static table SetupQev applies, so the roster and tools read what a slot
// receives.
const kit::FighterDef& QevDef() { return kQev; }

// Stores the table into the given slot's record; the readers stored there act only for slots 0 and
// 1.
void SetupQev(int32_t slot) { kit::ApplyFighterDef(slot, kQev); }
