// uqa's setup: one table that the kit stores into her side's record. Her object kinds not built yet run
// the stand-in, which frees the object at once.
#include <array>
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/uqa/landings.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/pending.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/sound_banks.h"

namespace {

// Every own number from 1280 to 1376 but 1285, which runs the jab like every number past 1376.
constexpr kit::OwnAction kOwnActions[] = {
    {1280, kit::Data<kUqaJab>()},
    {1281, kit::Data<kUqaStandLK>()},
    {1282, kit::Data<kUqaStandHK>()},
    {1283, kit::Data<kUqaStandHP>()},
    {1284, KIT_CODE(UqaSecondJump)},
    {1286, kit::Data<kUqaDiveLandingStrike>()},
    {1287, kit::Data<kUqaForwardHP>()},
    {1288, kit::Data<kUqaLandingStrike>()},
    {1289, kit::Data<kUqaHeavyLandingStrike>()},
    {1290, kit::Data<kUqaCrouchLP>()},
    {1291, kit::Data<kUqaCrouchLPFwd>()},
    {1292, kit::Data<kUqaCrouchLK>()},
    {1293, kit::Data<kUqaCrouchHP>()},
    {1294, kit::Data<kUqaSweep>()},
    {1295, kit::Data<kUqaTopShot>()},
    {1296, kit::Data<kUqaMarkerSuper>()},
    {1297, kit::Data<kUqaAirLP>()},
    {1298, kit::Data<kUqaAirHP>()},
    {1299, kit::Data<kUqaAirLK>()},
    {1300, kit::Data<kUqaAirHK>()},
    {1301, kit::Data<kUqaAirHKNeutral>()},
    {1302, kit::Data<kUqaStanceLP>()},
    {1303, kit::Data<kUqaStanceHP>()},
    {1304, kit::Data<kUqaStanceEx>()},
    {1305, KIT_CODE(UqaRun)},
    {1306, kit::Data<kUqaLongLanding>()},
    {1307, kit::Data<kUqaDashHP>()},
    {1308, kit::Data<kUqaDashHK>()},
    {1309, kit::Data<kUqaThrow>()},
    {1310, kit::Data<kUqaThrowForward>()},
    {1311, kit::Data<kUqaThrowBackward>()},
    {1312, kit::Data<kUqaThrow>()},
    {1313, kit::Data<kUqaAirDive>()},
    {1314, kit::Data<kUqaSuperLP>()},
    {1315, kit::Data<kUqaLungeLP>()},
    {1316, kit::Data<kUqaLungeHP>()},
    {1317, kit::Data<kUqaLungeEx>()},
    {1318, kit::Data<kUqaDashLP>()},
    {1319, kit::Data<kUqaDashLK>()},
    {1320, kit::Data<kUqaLeapLK>()},
    {1321, kit::Data<kUqaLeapHK>()},
    {1322, kit::Data<kUqaLeapEx>()},
    {1323, kit::Data<kUqaLeapExDive>()},
    {1324, KIT_CODE(UqaBackDash)},
    {1325, kit::Data<kUqaChargeLP>()},
    {1326, kit::Data<kUqaStepLP1>()},
    {1327, kit::Data<kUqaStepLP2>()},
    {1328, kit::Data<kUqaStepLP3>()},
    {1329, kit::Data<kUqaStepLP4>()},
    {1330, kit::Data<kUqaStepLP5>()},
    {1331, kit::Data<kUqaHeavyShot>()},
    {1332, kit::Data<kUqaBounceLP>()},
    {1333, kit::Data<kUqaBounceHP>()},
    {1334, kit::Data<kUqaBounceEx>()},
    {1335, kit::Data<kUqaChargeHP>()},
    {1336, kit::Data<kUqaStepHP1>()},
    {1337, kit::Data<kUqaStepHP2>()},
    {1338, kit::Data<kUqaStepHP3>()},
    {1339, kit::Data<kUqaStepHP4>()},
    {1340, kit::Data<kUqaStepHP5>()},
    {1341, kit::Data<kUqaSuperHP>()},
    {1342, kit::Data<kUqaRunFollowUp>()},
    {1343, KIT_CODE(UqaAirDash)},
    {1344, KIT_CODE(UqaAirDash)},
    {1345, kit::Data<kUqaForwardHK>()},
    {1346, kit::Data<kUqaGrabDash>()},
    {1347, kit::Data<kUqaGrabLeap>()},
    {1348, kit::Data<kUqaGrabFall>()},
    {1349, kit::Data<kUqaGrabSlam>()},
    {1350, kit::Data<kUqaSuperGrab>()},
    {1351, kit::Data<kUqaSuperGrabHold>()},
    {1352, kit::Data<kUqaSuperGrabJump>()},
    {1353, kit::Data<kUqaSuperGrabSlam>()},
    {1354, kit::Data<kUqaSuperGrabFlip>()},
    {1355, kit::Data<kUqaAirCharge>()},
    {1356, kit::Data<kUqaStepAir1>()},
    {1357, kit::Data<kUqaStepAir2>()},
    {1358, kit::Data<kUqaStepAir3>()},
    {1359, kit::Data<kUqaStepAir4>()},
    {1360, kit::Data<kUqaStepAir5>()},
    {1361, kit::Data<kUqaAirHeavyShot>()},
    {1362, kit::Data<kUqaMirrorShot>()},
    {1363, kit::Data<kUqaAirThrow>()},
    {1364, kit::Data<kUqaCounterLP>()},
    {1365, kit::Data<kUqaCounterHP>()},
    {1366, kit::Data<kUqaCounterEx>()},
    {1367, kit::Data<kUqaAirGrabDash>()},
    {1368, kit::Data<kUqaRunStop>()},
    {1369, kit::Data<kUqaRingLP>()},
    {1370, kit::Data<kUqaRingHP>()},
    {1371, kit::Data<kUqaRingEx>()},
    {1372, kit::Data<kUqaRingLK>()},
    {1373, kit::Data<kUqaCashIn>()},
    {1374, kit::Data<kUqaPlanting>()},
    {1375, kit::Data<kUqaTopSuper>()},
    {1376, kit::Data<kUqaSuperLunge>()},
};
// The count must equal kUqaOwnActions, so adding or dropping a row means changing that constant as
// well. The numbers 1280..1376 with 1285 left out give 96 rows. Rows may share one definition:
// 1309 and 1312 both run kUqaThrow, and 1343 and 1344 both run UqaAirDash. 1306 and 1324 reappear
// in kUqa below as the LandLong and BackStep overrides.
static_assert(std::size(kOwnActions) == kUqaOwnActions);

// The kinds built so far; every other kind number runs the stand-in.
constexpr kit::KindEntry kBuiltKinds[] = {
    {1, kit::KindData<kUqaDefaultEffect>()},   {2, kit::KindData<kUqaVolley2>()},
    {3, kit::KindData<kUqaVolley3>()},         {4, kit::KindData<kUqaVolley4>()},
    {5, kit::KindData<kUqaVolley5>()},         {6, kit::KindData<kUqaVolley6>()},
    {7, kit::KindData<kUqaHeavyShot7>()},      {8, kit::KindData<kUqaHeavyShot8>()},
    {9, kit::KindData<kUqaHeavyShot9>()},      {10, kit::KindData<kUqaVanishPuff>()},
    {11, kit::KindData<kUqaVolley11>()},       {12, kit::KindData<kUqaVolley12>()},
    {13, kit::KindData<kUqaVolley13>()},       {14, kit::KindData<kUqaVolley14>()},
    {15, kit::KindData<kUqaVolley15>()},       {16, kit::KindData<kUqaVolley16>()},
    {17, kit::KindData<kUqaVolley17>()},       {18, kit::KindData<kUqaVolley18>()},
    {19, kit::KindData<kUqaVolley19>()},       {20, kit::KindData<kUqaVolley20>()},
    {21, kit::KindData<kUqaAirVolley21>()},    {22, kit::KindData<kUqaAirVolley22>()},
    {23, kit::KindData<kUqaAirVolley23>()},    {24, kit::KindData<kUqaAirVolley24>()},
    {25, kit::KindData<kUqaAirVolley25>()},    {26, kit::KindData<kUqaAirVolley26>()},
    {27, kit::KindData<kUqaAirVolley27>()},    {28, kit::KindData<kUqaAirVolley28>()},
    {29, kit::KindData<kUqaAirVolley29>()},    {30, kit::KindData<kUqaAirVolley30>()},
    {31, kit::KindData<kUqaAirVolley31>()},    {32, kit::KindData<kUqaAirVolley32>()},
    {33, kit::KindData<kUqaAirVolley33>()},    {34, kit::KindData<kUqaAirVolley34>()},
    {35, kit::KindData<kUqaAirVolley35>()},    {36, kit::KindData<kUqaGroundBurst>()},
    {37, kit::KindData<kUqaTrailPuff>()},      {38, kit::KindData<kUqaArmStrike>()},
    {42, kit::KindData<kUqaSmokePuff>()},      {56, kit::KindData<kUqaMirrorClone>()},
    {43, kit::KindData<kUqaBomb43>()},         {44, kit::KindData<kUqaBomb44>()},
    {45, kit::KindData<kUqaBomb45>()},         {46, kit::KindData<kUqaDebris46>()},
    {47, kit::KindData<kUqaDebris47>()},       {48, kit::KindData<kUqaDebris48>()},
    {49, kit::KindData<kUqaSmoulder>()},       {50, kit::KindData<kUqaBomb50>()},
    {51, kit::KindData<kUqaBomb51>()},         {52, kit::KindData<kUqaRainOnHer>()},
    {53, kit::KindData<kUqaRainOnOpponent>()}, {54, kit::KindData<kUqaRainLanded>()},
    {55, kit::KindData<kUqaRain>()},           {59, kit::KindData<kUqaThrownFar>()},
    {60, kit::KindData<kUqaThrownNear>()},     {61, kit::KindData<kUqaBreakUpFar>()},
    {62, kit::KindData<kUqaBreakUpNear>()},    {66, kit::KindData<kUqaShortSmoke>()},
    {68, kit::KindData<kUqaFlurry>()},         {67, kit::KindData<kUqaExplosion>()},
    {69, kit::KindData<kUqaGroundFlash>()},    {82, kit::KindData<kUqaBurstFlash>()},
    {70, kit::KindData<kUqaRingShot70>()},     {71, kit::KindData<kUqaLockOnRing71>()},
    {72, kit::KindData<kUqaRingShot72>()},     {73, kit::KindData<kUqaLockOnRing73>()},
    {74, kit::KindData<kUqaRingShot74>()},     {75, kit::KindData<kUqaLockOnRing75>()},
    {76, kit::KindData<kUqaMarker>()},         {78, kit::KindData<kUqaRingShot78>()},
    {79, kit::KindData<kUqaRingShot79>()},     {93, kit::KindData<kUqaHitSpark>()},
};

// Builds a dense table with one entry for each kind from uqkFirstKind to uqkLastKind. A kind's
// entry sits at index kind - uqkFirstKind, so uqkFirstKind lands at index 0 and each later kind
// one slot further on.
constexpr std::array<kit::KindEntry, uqkLastKind - uqkFirstKind + 1> KindTable() {
    // Value-initialised, so every slot is defined during constant evaluation before the two passes
    // fill it.
    std::array<kit::KindEntry, uqkLastKind - uqkFirstKind + 1> kinds{};
    // First pass: every kind in the range gets the kUqaPendingKind data under its own number. A
    // kind with no built entry therefore still carries the right Kind field.
    for (int32_t k = uqkFirstKind; k <= uqkLastKind; ++k) {
        kinds[static_cast<size_t>(k - uqkFirstKind)] = {k, kit::KindData<kUqaPendingKind>()};
    }
    // Second pass: each built entry overwrites its slot by index, so the order of kBuiltKinds does
    // not matter. In that table 42 is listed before 56, 56 before 43, 68 before 67, and 82 sits
    // between 69 and 70. If a kind appeared twice, the later row would win. Every built kind must
    // lie within uqkFirstKind..uqkLastKind, because its number becomes an array index.
    for (const kit::KindEntry& e : kBuiltKinds) kinds[static_cast<size_t>(e.Kind - uqkFirstKind)] = e;
    return kinds;
}
// Computed at compile time; kUqa's Kinds field refers to this array.
constexpr auto kKinds = KindTable();

// Kinds 1..81; 82..127 keep the limit 0 loading left them, so the readers never admit them.
constexpr uint8_t kKindLimits[] = {
    5,                                                                                    // 1
    1,  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 2-29
    1,  1, 1, 1, 1, 1, 1,                                                                 // 30-36
    4,                                                                                    // 37
    1,  1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                                                     // 38-48
    6,  6, 6, 6, 6, 6,                                                                    // 49-54
    1,  1,                                                                                // 55-56
    8,  8,                                                                                // 57-58
    4,  4, 4, 4, 4, 4, 4, 4, 4,                                                           // 59-67
    1,  1, 1, 1, 1, 1, 1, 1,                                                              // 68-75
    16,                                                                                   // 76
    1,  1, 1, 1, 1,                                                                       // 77-81
};
// Entry i holds the limit of kind FirstLimitKind + i, with FirstLimitKind set to 1 in kUqa. For
// example, kind 37 is at index 36 and reads 4, and kind 76 is at index 75 and reads 16. The assert
// keeps the row comments and the length in step: inserting a value without removing one shifts
// every later kind's limit.
static_assert(std::size(kKindLimits) == 81);

// Her own clips 01..17, clip 07 in the jump slot, then the common swings.
constexpr kit::SoundEntry kSounds[] = {
    {0, "uqa\\uqa_01.wav"},
    {1, "uqa\\uqa_02.wav"},
    {2, "uqa\\uqa_03.wav"},
    {3, "uqa\\uqa_04.wav"},
    {4, "uqa\\uqa_05.wav"},
    {5, "uqa\\uqa_06.wav"},
    {6, "uqa\\uqa_08.wav"},
    {7, "uqa\\uqa_09.wav"},
    {8, "uqa\\uqa_10.wav"},
    {9, "uqa\\uqa_11.wav"},
    {10, "uqa\\uqa_12.wav"},
    {11, "uqa\\uqa_13.wav"},
    {12, "uqa\\uqa_14.wav"},
    {13, "uqa\\uqa_15.wav"},
    {14, "uqa\\uqa_16.wav"},
    {15, "uqa\\uqa_17.wav"},
    {fsJump, "uqa\\uqa_07.wav"},
    {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// Palette slot 0 uses uqa_PA1.BMP, and the other seven palette slots all share this file.
constexpr std::string_view kPalette = "uqa\\uqa_PA2.BMP";
// All eight effect palette slots use this one file.
constexpr std::string_view kEffectPalette = "uqa\\uqa_eff.BMP";

// Quote q is cells 3q .. 3q + 2; an unused line is empty. Five quotes open with the same line.
constexpr std::string_view kOpening = "Marked.";
// Eight quotes of three cells make 24 cells, which matches QuoteCount = 8 in kUqa. For example,
// quote 3 is cells 9..11: the shared opening, the "Sixteen markers" line and an empty cell. Quote
// 2, at cells 6..8, has no opening line.
constexpr std::string_view kQuoteCells[] = {
    kOpening,
    "Every shot found its mark.",
    "",
    kOpening,
    "You ran, but the markers ran faster.",
    "Next time, keep moving.",
    "Distance is my friend, not yours.",
    "You never closed it.",
    "I saw this ending from the first shot.",
    kOpening,
    "Sixteen markers, and you walked into every one.",
    "",
    "Did you think the sky was safe?",
    "I was waiting up there.",
    "",
    "Count the lights next time.",
    "Each one was a promise.",
    "I keep my promises.",
    kOpening,
    "Hold still; it hurts less.",
    "Not that you listened.",
    kOpening,
    "That was the last light.",
    "Go home.",
};
// Ties the array length to three cells per quote. A new quote needs three more cells, with empty
// strings as padding, and a higher QuoteCount.
static_assert(std::size(kQuoteCells) == 24);

// The whole definition that kit::ApplyFighterDef writes into a side's slot; the tables above are
// reached through it. Several slots share code. The four air slots all run UqaAirborne, and both
// recovery slots run UqaRecoveryRoll. CrouchReader reuses UqaGroundReader, BackStep runs the same
// UqaBackDash as own action 1324, and LandLong uses the same kUqaLongLanding as own action 1306.
// DefaultOwn is kUqaJab, the same data as own action 1280. DefaultKind is kUqaDefaultEffect, the
// same data as kind 1.
constexpr kit::FighterDef kUqa{
    .Name = "uqa",
    .CharacterId = kUqaId,
    .DefaultOwn = kit::Data<kUqaJab>(),
    .DefaultKind = kit::KindData<kUqaDefaultEffect>(),
    .CpuThink = KIT_CODE(UqaCpuThink),
    .GaugeHook = KIT_CODE(UqaGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(UqaStand),
            .Crouch = KIT_CODE(UqaCrouch),
            .StandUp = KIT_CODE(UqaStandUp),
            .CrouchDown = KIT_CODE(UqaCrouchDown),
            .TurnStand = KIT_CODE(UqaTurnStand),
            .TurnCrouch = KIT_CODE(UqaTurnCrouch),
            .JumpUp = KIT_CODE(UqaJumpUp),
            .JumpForward = KIT_CODE(UqaJumpForward),
            .JumpBack = KIT_CODE(UqaJumpBack),
            .Land = kit::Data<kUqaLand>(),
            .LandLong = kit::Data<kUqaLongLanding>(),
            .AirNeutral = KIT_CODE(UqaAirborne),
            .AirForward = KIT_CODE(UqaAirborne),
            .AirBack = KIT_CODE(UqaAirborne),
            .AirAfterAttack = KIT_CODE(UqaAirborne),
            .WakeUp = kit::Data<kUqaWakeUp>(),
            .BackStep = KIT_CODE(UqaBackDash),
            .WalkForward = KIT_CODE(UqaWalkForward),
            .WalkBack = KIT_CODE(UqaWalkBack),
            .RoundIntro = kit::Data<kUqaRoundDrop>(),
            .LandRecover = KIT_CODE(UqaRecoveryRoll),
            .KnockdownRecover = KIT_CODE(UqaRecoveryRoll),
        },
    .GroundReader = KIT_CODE(UqaGroundReader),
    .CrouchReader = KIT_CODE(UqaGroundReader),
    .AirReader = KIT_CODE(UqaAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 1,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 105,
            .GroundFriction = 110,
            .SpeedPercent = 104,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 98,
            .RoundRecoveryBonus = 10,
            .RoundMinimumLife = 42,
            .SwingRate = 8,
            .SwingAmount = 8,
            .GuardMaxGainOnCrush = 12000,
            .StockDamageBonus = 3,
            .GravityStart = 23,
            .GravityGrowth = 1.4,
            .ImpactDamage = 1000,
            .CpuRange = 5200,
            .CpuDashMargin = 4400,
        },
    .Names =
        {
            .PortraitSheet = "SELECT\\SEL_UQA.GPC",
            .SpriteSheet = "UQA\\UQA.GPC",
            .EffectSheet = "uqa\\uqa_eff.GPC",
            .SpriteData = "UQA\\UQA",
            .EffectData = "UQA\\UQA_EFF",
            .CommonCells = "UQA\\UQA.DGE",
            .Palettes = {"uqa\\uqa_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 8,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4096,
    .EffectSheetHeight = 2480,
};

}  // namespace

// Returns a reference to the namespace-scope constant. It has static storage, so the reference
// stays valid for the life of the program.
const kit::FighterDef& UqaDef() { return kUqa; }

// Setting up a side takes only this call: it passes the slot and the full definition to
// kit::ApplyFighterDef.
void SetupUqa(int32_t slot) { kit::ApplyFighterDef(slot, kUqa); }
