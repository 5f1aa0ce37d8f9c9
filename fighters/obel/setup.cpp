// Obel's setup: one table that the kit stores into his side's record.
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/obel/attacks.h"
#include "fighters/obel/landings.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "fighters/obel/objects.h"
#include "framework/sound_banks.h"

namespace {

// The names below keep the table's sharing visible: one routine per name, stored at every number listed
// with it.
constexpr kit::Routine kAirborne = KIT_CODE(ObelAirborne);            // 50, 60, 70, 71
// One data def fills two places, the LandLong override and own number 1306, so a change to
// kObelLongLanding reaches both.
constexpr kit::Routine kLongLanding = kit::Data<kObelLongLanding>();  // 81 and 1306
// Fills both LandRecover and KnockdownRecover in the overrides below.
constexpr kit::Routine kRecovery = KIT_CODE(ObelRecovery);            // 590 and 600
// Fills the BackStep override and own number 1324, so the override and that own number run the
// same routine.
constexpr kit::Routine kBackStep = KIT_CODE(ObelBackStep);            // 700 and 1324
// Stored only at own number 1305 of kOwnActions.
constexpr kit::Routine kHop = KIT_CODE(ObelHop);                      // 1305
// Besides row 1280, this is DefaultOwn in kObel.
constexpr kit::Routine kJab = kit::Data<kObelJab>();                  // 1280, 1317 and past 1356

// Every own number from 1280 to 1356 but 1317, which runs the jab's handler like every number past 1356.
constexpr kit::OwnAction kOwnActions[] = {
    {1280, kJab},
    {1281, kit::Data<kObelFarLK>()},
    {1282, kit::Data<kObelFarHK>()},
    {1283, kit::Data<kObelNearHP>()},
    {1284, kit::Data<kObelFarHP>()},
    {1285, kit::Data<kObelForwardLP>()},
    {1286, kit::Data<kObelJab2>()},
    {1287, kit::Data<kObelDownDownLP>()},
    {1288, kit::Data<kObelDownDownHP>()},
    {1289, kit::Data<kObelDownDownEx>()},
    {1290, kit::Data<kObelCrouchLP>()},
    {1291, kit::Data<kObelRushHP>()},
    {1292, kit::Data<kObelCrouchLK>()},
    {1293, kit::Data<kObelCrouchHP>()},
    {1294, kit::Data<kObelSweep>()},
    {1295, kit::Data<kObelNearHK>()},
    {1296, kit::Data<kObelRushLP>()},
    {1297, kit::Data<kObelAirLP>()},
    {1298, kit::Data<kObelAirHP>()},
    {1299, kit::Data<kObelAirLK>()},
    {1300, kit::Data<kObelAirHK>()},
    {1301, kit::Data<kObelShortRush>()},
    {1302, kit::Data<kObelLongRush>()},
    {1303, kit::Data<kObelGaugeRush>()},
    {1304, kit::Data<kObelNearLK>()},
    {1305, kHop},
    {1306, kLongLanding},
    {1307, kit::Data<kObelDashHP>()},
    {1308, kit::Data<kObelDashHK>()},
    {1309, kit::Data<kObelThrow>()},
    {1310, kit::Data<kObelThrowSlam>()},
    {1311, kit::Data<kObelGrab2Throw>()},
    {1312, kit::Data<kObelGrab2>()},
    {1313, kit::Data<kObelAirBackHP>()},
    {1314, kit::Data<kObelCrouchForwardLP>()},
    {1315, kit::Data<kObelBackStepStrike>()},
    {1316, kit::Data<kObelAirSuperHP>()},
    {1318, kit::Data<kObelDashLP>()},
    {1319, kit::Data<kObelDashLK>()},
    {1320, kit::Data<kObelShot>()},
    {1321, kit::Data<kObelCharge>()},
    {1322, kit::Data<kObelShotEx>()},
    {1323, kit::Data<kObelAirSuperLP>()},
    {1324, kBackStep},
    {1325, kit::Data<kObelAirShot>()},
    {1326, kit::Data<kObelAirStream>()},
    {1327, kit::Data<kObelAirShotEx>()},
    {1328, kit::Data<kObelSpin>()},
    {1329, kit::Data<kObelHeavySpin>()},
    {1330, kit::Data<kObelGaugeSpin>()},
    {1331, kit::Data<kObelMaxSuper>()},
    {1332, kit::Data<kObelFlight>()},
    {1333, kit::Data<kObelTopSuper>()},
    {1334, kit::Data<kObelAirDiveLK>()},
    {1335, kit::Data<kObelAirDiveHK>()},
    {1336, kit::Data<kObelAirKickEx>()},
    {1337, kit::Data<kObelAirKickExLK>()},
    {1338, kit::Data<kObelAirKickExHK>()},
    {1339, kit::Data<kObelRebound>()},
    {1340, kit::Data<kObelCommandGrab>()},
    {1341, kit::Data<kObelLift>()},
    {1342, kit::Data<kObelRelease1>()},
    {1343, kit::Data<kObelRelease2>()},
    {1344, kit::Data<kObelRelease3>()},
    {1345, kit::Data<kObelRelease4>()},
    {1346, kit::Data<kObelRelease5>()},
    {1347, kit::Data<kObelPowerUp>()},
    {1348, kit::Data<kObelSpinStart>()},
    {1349, kit::Data<kObelHeavySpinStart>()},
    {1350, kit::Data<kObelRush>()},
    {1351, kit::Data<kObelPose>()},
    {1352, kit::Data<kObelFollowUpRush>()},
    {1353, kit::Data<kObelAirDiveTwin>()},
    {1354, kit::Data<kObelAirDiveEx2>()},
    {1355, kit::Data<kObelDashStrike>()},
    {1356, kit::Data<kObelFarHKHeld>()},
};
// 1280 to 1316 gives 37 rows and 1318 to 1356 gives 39, so the table has 76. The build fails if a
// row is added or dropped without kObelOwnActions changing with it.
static_assert(std::size(kOwnActions) == kObelOwnActions);

// Kinds 1-39; the dive's flashes (24-31) share one routine, the wire figure (34, 35) another.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kObelRushBlast>()},        {2, kit::KindData<kObelGroundShot>()},
    {3, kit::KindData<kObelShotEnd>()},          {4, kit::KindData<kObelChainBlast>()},
    {5, kit::KindData<kObelFallingShot>()},      {6, kit::KindData<kObelShotFade>()},
    {7, kit::KindData<kObelStraightShot>()},     {8, kit::KindData<kObelSlowedShot>()},
    {9, kit::KindData<kObelHitSpark>()},         {10, kit::KindData<kObelStreamHit10>()},
    {11, kit::KindData<kObelStreamHit11>()},     {12, kit::KindData<kObelStreamHit12>()},
    {13, kit::KindData<kObelStreamHit13>()},     {14, kit::KindData<kObelDivingShot>()},
    {15, kit::KindData<kObelLandingBlast>()},    {16, kit::KindData<kObelParticle>()},
    {17, kit::KindData<kObelChainDown>()},       {18, kit::KindData<kObelChainUp>()},
    {19, kit::KindData<kObelChainImpact>()},     {20, kit::KindData<kObelShortChainDown>()},
    {21, kit::KindData<kObelShortChainUp>()},    {22, kit::KindData<kObelPuff>()},
    {23, kit::KindData<kObelScreenGlow>()},      {24, kit::KindData<kObelDiveFlash>()},
    {25, kit::KindData<kObelDiveFlash>()},       {26, kit::KindData<kObelDiveFlash>()},
    {27, kit::KindData<kObelDiveFlash>()},       {28, kit::KindData<kObelDiveFlash>()},
    {29, kit::KindData<kObelDiveFlash>()},       {30, kit::KindData<kObelDiveFlash>()},
    {31, kit::KindData<kObelDiveFlash>()},       {32, kit::KindData<kObelShotBurst>()},
    {33, kit::KindData<kObelHomingLightning>()}, {34, kit::KindData<kObelWireFigure>()},
    {35, kit::KindData<kObelWireFigure>()},      {36, kit::KindData<kObelSteeredShot>()},
    {37, kit::KindData<kObelBlastFlare>()},      {38, kit::KindData<kObelPowerUpLightning>()},
    {39, kit::KindData<kObelStageBlank>()},
};
// The 39 rows are keyed 1 to 39 explicitly, so obkFirstKind to obkLastKind must span exactly 39
// kinds. A new kind needs a row here and a wider range there.
static_assert(std::size(kKinds) == obkLastKind - obkFirstKind + 1);

// Kinds 0..23; 24..127 keep the limit 0 loading left them.
constexpr uint8_t kKindLimits[] = {
    1, 4, 2, 1, 1, 1, 1, 1, 1,  // 0..8
    4, 1, 1, 1, 1, 1, 1,        // 9..15
    4, 4, 4, 4, 4, 4, 4,        // 16..22
    1,                          // 23
};
// With FirstLimitKind set to 0 in kObel, entry i is the limit for kind i. The assert pins the
// table to kinds 0 to 23, so a missed or extra entry fails the build.
static_assert(std::size(kKindLimits) == 24);

// Slots 0 to 2 hold Obel's own files and the rest reuse the common bank under the framework's ids.
// The action rows play fsSwing1 and fsSwing3 and kVoice by these ids.
constexpr kit::SoundEntry kSounds[] = {
    {0, "obel\\obel_01.wav"},          {1, "obel\\obel_02.wav"},
    {2, "obel\\obel_03.wav"},          {fsJump, "comonse\\jump_normal.wav"},
    {fsSwing1, "comonse\\kara01.wav"}, {fsSwing2, "comonse\\kara02.wav"},
    {fsSwing3, "comonse\\kara03.wav"},
};

// One palette file is repeated in all eight Palettes slots of kObel, so every colour choice loads
// the same file.
constexpr std::string_view kPalette = "obel\\obel_PA1.BMP";
// Repeated in all eight EffectPalettes slots, the same way as kPalette.
constexpr std::string_view kEffectPalette = "obel\\obel_eff.BMP";

// Quotes 0 and 1 are two lines and an empty third; quote 2 is three lines.
constexpr std::string_view kQuoteCells[] = {
    "Slow and steady breaks the wall.",
    "You hit hard. I hit last.",
    "",
    "Every step back was a step up.",
    "Count them next time.",
    "",
    "The clock ran out on you,",
    "not on me.",
    "Stand up when you are ready.",
};

// Everything below is constexpr, so the whole def, with its tables, is fixed at compile time and
// ApplyFighterDef only copies it into a slot. QuoteCount 3 against the nine kQuoteCells means
// three cells per quote. The Overrides entries reuse the shared routines named above, with
// kAirborne filling all four air states.
constexpr kit::FighterDef kObel{
    .Name = "obel",
    .CharacterId = kObelId,
    .DefaultOwn = kJab,
    .DefaultKind = kit::KindData<kObelDefaultKind>(),
    .CpuThink = KIT_CODE(ObelCpuThink),
    .GaugeHook = KIT_CODE(ObelGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(ObelStand),
            .Crouch = KIT_CODE(ObelCrouch),
            .StandUp = KIT_CODE(ObelStandUp),
            .CrouchDown = KIT_CODE(ObelCrouchDown),
            .TurnStand = KIT_CODE(ObelTurnStand),
            .TurnCrouch = KIT_CODE(ObelTurnCrouch),
            .JumpUp = KIT_CODE(ObelJumpUp),
            .JumpForward = KIT_CODE(ObelJumpForward),
            .JumpBack = KIT_CODE(ObelJumpBack),
            .Land = kit::Data<kObelLand>(),
            .LandLong = kLongLanding,
            .AirNeutral = kAirborne,
            .AirForward = kAirborne,
            .AirBack = kAirborne,
            .AirAfterAttack = kAirborne,
            .WakeUp = kit::Data<kObelWakeUp>(),
            .BackStep = kBackStep,
            .WalkForward = KIT_CODE(ObelWalkForward),
            .WalkBack = KIT_CODE(ObelWalkBack),
            .RoundIntro = kit::Data<kObelRoundIntro>(),
            .LandRecover = kRecovery,
            .KnockdownRecover = kRecovery,
        },
    // One reader serves standing and crouching.
    .GroundReader = KIT_CODE(ObelGroundReader),
    .CrouchReader = KIT_CODE(ObelGroundReader),
    .AirReader = KIT_CODE(ObelAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .FirstLimitKind = 0,
    .KindLimits = kKindLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 97,
            .GroundFriction = 104,
            .SpeedPercent = 97,
            .DamageDealtPercent = 100,
            .DamageTakenPercent = 108,
            .RoundRecoveryBonus = 4,
            .RoundMinimumLife = 60,
            .SwingRate = 18,
            .SwingAmount = 6,
            .GuardMaxGainOnCrush = 9000,
            .StockDamageBonus = 3,
            .GravityStart = 24,
            .GravityGrowth = 0.98,
            .ImpactDamage = 3400,
            .CpuRange = 4100,
            .CpuDashMargin = 6200,
        },
    .Names =
        {
            .PortraitSheet = "NO",
            .SpriteSheet = "obel\\obel.GPC",
            .EffectSheet = "obel\\obel_eff.GPC",
            .SpriteData = "obel\\obel",
            .EffectData = "obel\\obel_EFF",
            .CommonCells = "obel\\obel.DGE",
            .Palettes = {kPalette, kPalette, kPalette, kPalette, kPalette, kPalette, kPalette, kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 3,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4800,
    .EffectSheetHeight = 5600,
};

}  // namespace

// The def has internal linkage and static storage, so the reference stays valid for the whole run
// and lets callers read the tables without applying them to a slot.
const kit::FighterDef& ObelDef() { return kObel; }

// Hands the whole def to kit::ApplyFighterDef for the given slot; nothing here checks the slot.
void SetupObel(int32_t slot) { kit::ApplyFighterDef(slot, kObel); }
