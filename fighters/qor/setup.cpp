// Qor's setup: one table that the kit stores into its side's record.
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/kit/own_actions.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/movement.h"
#include "fighters/qor/objects.h"
#include "fighters/qor/objects_figures.h"
#include "fighters/qor/objects_scenes.h"
#include "fighters/qor/objects_shots.h"
#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/sound_banks.h"

namespace {

// Each routine that more than one number runs is named once here.
constexpr kit::Routine kFarLP = kit::Data<kQorFarLP>();    // 1327, and every own number without a move
// One shared constant feeds all four air overrides in kQor (AirNeutral, AirForward, AirBack and
// AirAfterAttack), so changing it changes every one of those states together.
constexpr kit::Routine kAirborne = KIT_CODE(QorAirborne);  // 50, 60, 70, 71
// The same routine serves as the own action qrLongLanding in OwnRoutine and as the LandLong
// override in kQor. A change here reaches both paths, which keeps the two landings identical.
constexpr kit::Routine kLongLanding = kit::Data<kQorLongLanding>();  // 81 and 1306
// Both LandRecover and KnockdownRecover in kQor point at this one routine, so the two recoveries
// always behave alike.
constexpr kit::Routine kRecovery = KIT_CODE(QorRecoveryRoll);        // 590, 600
// This routine is returned for qrBackDash by OwnRoutine and also set as the BackStep override. The
// backstep reached through the engine and the one reached as an own action therefore run the same
// code.
constexpr kit::Routine kBackDash = KIT_CODE(QorBackDash);            // 700 and 1324
// This single value is stored twice: as the routine of the first kKinds entry and as DefaultKind
// in kQor. Editing it moves kind 1 and the default kind together.
constexpr kit::KindRoutine kKind1 = kit::KindData<kQorFlash>();      // kind 1, and 0 and 37..127

// This maps an own action number to the routine that runs it; kOwnActions hands it to
// kit::OwnActionsExcept. The moves in a numbered chain are written as offsets from the chain's
// first constant (qrFirstRising + 1 … + 4, qrKickSpecialFirst + 1, qrFirstSuperChain + 1 and + 2,
// qrTopSuperStart + 1 and + 2). A reordering of those constants therefore shifts which data each
// case returns. Two labels that come out to the same value do not compile. qrFarLP returns the
// shared kFarLP rather than a fresh kit::Data call.
constexpr kit::Routine OwnRoutine(int32_t action) {
    switch (action) {
        case qrFarLP: return kFarLP;
        case qrStandLP: return kit::Data<kQorNearLP>();
        case qrStandLK: return kit::Data<kQorStandLK>();
        case qrNearHP: return kit::Data<kQorNearHP>();
        case qrFarHP: return kit::Data<kQorFarHP>();
        case qrNearHK: return kit::Data<kQorNearHK>();
        case qrFarHK: return kit::Data<kQorFarHK>();
        case qrForwardLP: return kit::Data<kQorForwardLP>();
        case qrForwardHP: return kit::Data<kQorForwardHP>();
        case qrDownForwardHP: return kit::Data<kQorDownForwardHP>();
        case qrLoopingStrike: return kit::Data<kQorLoopingStrike>();
        case qrCrouchLP: return kit::Data<kQorCrouchLP>();
        case qrCrouchLK: return kit::Data<kQorCrouchLK>();
        case qrCrouchHP: return kit::Data<kQorCrouchHP>();
        case qrCrouchHK: return kit::Data<kQorCrouchHK>();
        case qrCrouchUnused: return kit::Data<kQorCrouchUnused>();
        case qrAirLP: return kit::Data<kQorAirLP>();
        case qrAirHP: return kit::Data<kQorAirHP>();
        case qrAirLK: return kit::Data<kQorAirLK>();
        case qrAirHK: return kit::Data<kQorAirHK>();
        case qrAirUnused: return kit::Data<kQorAirUnused>();
        case qrAirDive: return kit::Data<kQorAirDive>();
        case qrDiveLanding: return kit::Data<kQorDiveLanding>();
        case qrDashHP: return kit::Data<kQorDashHP>();
        case qrDashHK: return kit::Data<kQorDashHK>();
        case qrDashUnused: return kit::Data<kQorDashUnused>();
        case qrGroundSpecial: return kit::Data<kQorDashStrike>();
        case qrGroundSpecialNeutral: return kit::Data<kQorDashStrikeHeavy>();
        case qrGroundSpecialGauge: return kit::Data<kQorDashStrikeGauge>();
        case qrFirstRising: return kit::Data<kQorRisingLP>();
        case qrFirstRising + 1: return kit::Data<kQorRisingHP>();
        case qrFirstRising + 2: return kit::Data<kQorRisingGauge>();
        case qrFirstRising + 3: return kit::Data<kQorDiveUnused>();
        case qrFirstRising + 4: return kit::Data<kQorDiveHP>();
        case qrLastRising: return kit::Data<kQorDiveGauge>();
        case qrKickSpecialFirst: return kit::Data<kQorVanish>();
        case qrKickSpecialFirst + 1: return kit::Data<kQorVanishDive>();
        case qrKickSpecialLast: return kit::Data<kQorVanishGauge>();
        case qrKickSpecialGauge: return kit::Data<kQorVanishBurst>();
        case qrThrow: return kit::Data<kQorThrow>();
        case qrThrowHold: return kit::Data<kQorThrowHold>();
        case qrUnguardableStrike: return kit::Data<kQorUnguardableStrike>();
        case qrSuper: return kit::Data<kQorRecall>();
        case qrCloneSuper: return kit::Data<kQorClone>();
        case qrAirSuper: return kit::Data<kQorAirSuper>();
        case qrFirstSuperChain: return kit::Data<kQorFarSummon>();
        case qrFirstSuperChain + 1: return kit::Data<kQorRush>();
        case qrFirstSuperChain + 2: return kit::Data<kQorRushLanding>();
        case qrFigureSuper: return kit::Data<kQorNearSummon>();
        case qrTopSuperStart: return kit::Data<kQorTopRise>();
        case qrTopSuperStart + 1: return kit::Data<kQorTopDive>();
        case qrTopSuperStart + 2: return kit::Data<kQorTopHit>();
        case qrTopSuperLanding: return kit::Data<kQorTopLanding>();
        case qrHiddenMove: return kit::Data<kQorHiddenMove>();
        case qrLongLanding: return kLongLanding;
        case qrBackDash: return kBackDash;
        case qrRun: return KIT_CODE(QorRun);
        case qrAirSpecialLanding: return kit::Data<kQorAirSpecialLanding>();
        case qrSecondStrike: return kit::Data<kQorSecondStrike>();
        case qrSecondStrikeHeavy: return kit::Data<kQorSecondStrikeHeavy>();
        case qrRunStop: return kit::Data<kQorRunStop>();
        case qrAirSpecialLP: return kit::Data<kQorAirShotLP>();
        case qrAirSpecialHP: return kit::Data<kQorAirShotHP>();
        case qrRisingAirSpecialLP: return kit::Data<kQorFallingShotLP>();
        case qrRisingAirSpecialHP: return kit::Data<kQorFallingShotHP>();
        case qrAirSpecialGauge: return kit::Data<kQorAirShotGauge>();
        case qrAirGrab: return kit::Data<kQorAirGrab>();
        case qrAirGrabHold: return kit::Data<kQorAirGrabHold>();
        case qrAirGrabRelease: return kit::Data<kQorAirGrabRelease>();
        case qrAirBackSpecialLP: return kit::Data<kQorFlipBack>();
        case qrAirBackSpecialHP: return kit::Data<kQorFlipForward>();
        // A number that is listed in the range but not in kQorUnlisted needs a case above.
        // Otherwise evaluating the constexpr kOwnActions reaches this throw.
        default: throw "an own number without its routine";  // a compile-time error in a constant
    }
}

// Every number of the range except the unlisted ones, ascending.
constexpr auto kOwnActions =
    kit::OwnActionsExcept<kQorOwnActions>(qrFirstOwn, qrLastOwn, kQorUnlisted, OwnRoutine);
// The entries are ascending, so back() is the highest number produced. This assert fails the build
// if qrLastOwn is dropped, for example by adding it to kQorUnlisted, or if the list stops short of
// the range's top.
static_assert(kOwnActions.back().Action == qrLastOwn);

// His object kinds, 1 to 36 in order; 0 and every number above the last run kind 1's flash.
constexpr kit::KindEntry kKinds[] = {
    {1, kKind1},
    {2, kit::KindData<kQorSecondFlash>()},
    {3, kit::KindData<kQorBurst>()},
    {4, kit::KindData<kQorSpark>()},
    {5, kit::KindData<kQorMirrorClone>()},
    {6, kit::KindData<kQorSmallBurst>()},
    {7, kit::KindData<kQorRisingSpark>()},
    {8, kit::KindData<kQorItem>()},
    {9, kit::KindData<kQorLyingItem>()},
    {10, kit::KindData<kQorCaughtItem>()},
    {11, kit::KindData<kQorRecalled>()},
    {12, kit::KindData<kQorHoming>()},
    {13, kit::KindData<kQorAbsorbed>()},
    {14, kit::KindData<kQorSteepShot>()},
    {15, kit::KindData<kQorFlatShot>()},
    {16, kit::KindData<kQorFloorBurst>()},
    {17, kit::KindData<kQorFloorBurstTwo>()},
    {18, kit::KindData<kQorBounceBurst>()},
    {19, kit::KindData<kQorGaugeShot>()},
    {20, kit::KindData<kQorGaugeFlatShot>()},
    {21, kit::KindData<kQorPuff>()},
    {22, kit::KindData<kQorBlackout>()},
    {23, kit::KindData<kQorFlyingPicture>()},
    {24, kit::KindData<kQorTopScene>()},
    {25, kit::KindData<kQorFinishPicture>()},
    {26, kit::KindData<kQorCentrePicture>()},
    {27, kit::KindData<kQorTopSceneAttacked>()},
    {28, kit::KindData<kQorBurstFan>()},
    {29, kit::KindData<kQorGaugeLongStop>()},
    {30, kit::KindData<kQorRushAppear>()},
    {31, kit::KindData<kQorRushFigure>()},
    {32, kit::KindData<kQorFigureVanish>()},
    {33, kit::KindData<kQorStandAppear>()},
    {34, kit::KindData<kQorGlideFigure>()},
    {35, kit::KindData<kQorStrikerFigure>()},
    {36, kit::KindData<kQorFanShot>()},
};
// The assert ties the row count (36 here) to the span of kind constants, so adding or removing a
// kind constant without a matching row fails the build. It checks only the count. The ordering and
// the numbers in each row are kept by hand.
static_assert(std::size(kKinds) == qkLastKind - qkFirstKind + 1);

// A scattered set of kinds; every other limit is left as it was.
constexpr kit::LimitPair kLimits[] = {
    {1, 32}, {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},
    {24, 1}, {25, 1}, {26, 1}, {33, 1}, {34, 1}, {35, 1},
};

// Each entry pairs a sound number with a file path. His own clips are 0 to 13, followed by four
// framework numbers (fsJump and three swings) that are pointed at common files. The backslashes
// are escaped path separators.
constexpr kit::SoundEntry kSounds[] = {
    {0, "QOR\\QOR_01.wav"},
    {1, "QOR\\QOR_02.wav"},
    {2, "QOR\\QOR_03.wav"},
    {3, "QOR\\QOR_04.wav"},
    {4, "QOR\\QOR_05.wav"},
    {5, "QOR\\QOR_06.wav"},
    {6, "QOR\\QOR_07.wav"},
    {7, "QOR\\QOR_08.wav"},
    {8, "QOR\\QOR_09.wav"},
    {9, "QOR\\QOR_10.wav"},
    {10, "QOR\\QOR_11.wav"},
    {11, "QOR\\QOR_12.wav"},
    {12, "QOR\\QOR_13.wav"},
    {13, "QOR\\QOR_14.wav"},
    {fsJump, "comonse\\jump_normal.wav"},
    {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// This constant fills palettes 2 to 8 of kQor.Names.Palettes, while the first palette is its own
// file. Naming it once keeps the seven repeated slots identical.
constexpr std::string_view kPalette = "QOR\\QOR_PA2.BMP";
// This constant fills all eight EffectPalettes slots of kQor.Names, so every palette index uses
// the same effect palette.
constexpr std::string_view kEffectPalette = "QOR\\QOR_eff.BMP";

// Quote q is cells 3q .. 3q + 2: two lines, one line, two lines; the other cells empty.
constexpr std::string_view kQuoteCells[] = {
    "Every part in its place.",    // 24 bytes
    "Yours ended up on the mat.",  // 26
    "",
    "Charged and done",  // 16
    "",
    "",
    "The gauge said I'd hit you",  // 26
    "and it never lies. Ha.",      // 22
    "",
};

// The whole fighter is gathered into one constexpr value: routines, overrides, readers, own
// actions, kinds, limits, sounds, tuning numbers, file names and quotes. QorDef exposes it
// read-only and SetupQor copies it into a side through kit::ApplyFighterDef. QuoteCount has to
// agree with kQuoteCells at three cells a quote: 3 quotes need 9 cells. For example, quote 1 uses
// cells 3 to 5, which hold the one-line "Charged and done" and two empty cells.
constexpr kit::FighterDef kQor{
    .Name = "qor",
    .CharacterId = kQorId,
    .DefaultOwn = kFarLP,
    .DefaultKind = kKind1,
    .CpuThink = KIT_CODE(QorCpuThink),
    .GaugeHook = KIT_CODE(QorGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(QorStand),
            .Crouch = KIT_CODE(QorCrouch),
            .StandUp = KIT_CODE(QorStandUp),
            .CrouchDown = KIT_CODE(QorCrouchDown),
            .TurnStand = KIT_CODE(QorTurnStand),
            .TurnCrouch = KIT_CODE(QorTurnCrouch),
            .JumpUp = KIT_CODE(QorJumpUp),
            .JumpForward = KIT_CODE(QorJumpForward),
            .JumpBack = KIT_CODE(QorJumpBack),
            .Land = kit::Data<kQorLand>(),
            .LandLong = kLongLanding,
            .AirNeutral = kAirborne,
            .AirForward = kAirborne,
            .AirBack = kAirborne,
            .AirAfterAttack = kAirborne,
            .WakeUp = kit::Data<kQorWakeUp>(),
            .BackStep = kBackDash,
            .WalkForward = KIT_CODE(QorWalkForward),
            .WalkBack = KIT_CODE(QorWalkBack),
            .RoundIntro = kit::Data<kQorRoundIntro>(),
            .LandRecover = kRecovery,
            .KnockdownRecover = kRecovery,
        },
    .GroundReader = KIT_CODE(QorGroundReader),
    .CrouchReader = KIT_CODE(QorGroundReader),
    .AirReader = KIT_CODE(QorAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .LimitPairs = kLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 104,
            .GroundFriction = 120,
            .SpeedPercent = 99,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 100,
            .RoundRecoveryBonus = 2,
            .RoundMinimumLife = 46,
            .SwingRate = 4,
            .SwingAmount = 2,
            .GuardMaxGainOnCrush = 7500,
            .StockDamageBonus = 0,
            .GravityStart = 24,
            .GravityGrowth = 0.98,
            .ImpactDamage = 2450,
            .CpuRange = 7600,
            .CpuDashMargin = 600,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "QOR\\QOR.GPC",
            .EffectSheet = "QOR\\QOR_eff.GPC",
            .SpriteData = "QOR\\QOR",
            .EffectData = "QOR\\QOR_EFF",
            .CommonCells = "QOR\\QOR.DGE",
            .Palettes = {"QOR\\QOR_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 3,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 8192,
    .EffectSheetHeight = 4096,
};

}  // namespace

// The reference points at a namespace-scope constant with static storage, so it stays valid for
// the life of the program and callers can only read it.
const kit::FighterDef& QorDef() { return kQor; }

// The slot is passed straight through to kit::ApplyFighterDef with kQor; this function does no
// work of its own beyond choosing the definition.
void SetupQor(int32_t slot) { kit::ApplyFighterDef(slot, kQor); }
