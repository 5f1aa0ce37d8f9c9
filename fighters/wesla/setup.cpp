// Wesla's setup: one table that the kit stores into her side's record. What she shares with lintra is
// lintra's own routines, named in lintra_shared.h, never copies.
#include <array>
#include <iterator>
#include <string_view>

#include "fighters/kit/kit.h"
#include "fighters/kit/own_actions.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/wesla/objects.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/sound_banks.h"

namespace {

// Every number of hers runs her own routine or, where she shares it, lintra's. Each routine that more
// than one number runs is named once here.
constexpr kit::Routine kStandLP = kit::Data<kWeslaStandLP>();
// The overrides below give this one routine to the neutral, forward, back and after-attack air
// states alike, so a change to it reaches every jump arc she has.
constexpr kit::Routine kAirborne = KIT_CODE(WeslaAirborne);            // 50, 60, 70, 71
// The same data serves her own long-landing number and the LandLong override, so editing
// kWeslaLongLanding changes both.
constexpr kit::Routine kLongLanding = kit::Data<kWeslaLongLanding>();  // 81 and 1306
// Her back step is the heavy rising strike's data, not a move of its own: the BackStep override
// and wsHighRush both return this object.
constexpr kit::Routine kHighRush = kit::Data<kWeslaHighRush>();        // 1321, and the back step 700
// The air reader picks wsAirHKNeutral or wsAirHK by whether she was still in the neutral jump, but
// both numbers run this one table, so the choice only changes the Action number that other code
// reads.
constexpr kit::Routine kAirHK = kit::Data<kWeslaAirHK>();              // 1300, 1301
// The first grab and wsThrowSecond share this table; the hold and finish numbers get their own.
constexpr kit::Routine kThrow = kit::Data<kWeslaGrab>();               // 1309, 1312

// Maps each of her own action numbers to the routine it runs, and is evaluated at compile time for
// every number in the range that kWeslaUnlisted does not exclude. A number with no case here
// reaches the default, so the build fails instead of leaving a number with no routine.
constexpr kit::Routine OwnRoutine(int32_t action) {
    switch (action) {
        case wsStandLP: return kStandLP;
        case wsStandLPChain: return kit::Data<kWeslaRapidJab>();
        case wsStandLK: return kit::Data<kWeslaStandLK>();
        case wsStandLKChain: return kit::Data<kWeslaStandLKChain>();
        case wsFarHK: return kit::Data<kWeslaFarHK>();
        case wsStandHP: return kit::Data<kWeslaStandHP>();
        // Cases that return a kLintra name hand her lintra's routine itself, so an edit there
        // changes both fighters.
        case wsForwardLP: return kLintraForwardLP;
        case wsOverhead: return kLintraOverhead;
        case wsNearHK: return kit::Data<kWeslaNearHK>();
        case wsCrouchLP: return kit::Data<kWeslaCrouchLP>();
        case wsCrouchUnused: return kLintraCrouchUnused;
        case wsCrouchLK: return kit::Data<kWeslaCrouchLK>();
        case wsCrouchHP: return kit::Data<kWeslaCrouchHP>();
        case wsCrouchHK: return kit::Data<kWeslaSweep>();
        case wsAirLP: return kit::Data<kWeslaAirLP>();
        case wsAirHP: return kit::Data<kWeslaAirHP>();
        case wsAirLK: return kit::Data<kWeslaAirLK>();
        case wsAirDownHK: return kit::Data<kWeslaDownDive>();
        // Both air heavy kicks fall through to the one shared routine.
        case wsAirHK:
        case wsAirHKNeutral: return kAirHK;
        case wsLongLanding: return kLongLanding;
        case wsDash: return kit::Data<kWeslaDash>();
        case wsRush: return kLintraRush;
        case wsLunge: return kLintraLunge;
        case wsThrow:
        case wsThrowSecond: return kThrow;
        case wsThrowHold: return kit::Data<kWeslaThrowHold>();
        case wsThrowFinish: return kit::Data<kWeslaThrowFinish>();
        case wsSlide: return kLintraSlide;
        case wsStepStrike: return kLintraStepStrike;
        case wsHighRush: return kHighRush;
        case wsBackDash: return kLintraBackDash;
        case wsBackDashLanding: return kLintraBackDashLanding;
        case wsLKFlurry: return kit::Data<kWeslaLKFlurry>();
        case wsHKFlurry: return kit::Data<kWeslaHKFlurry>();
        case wsKicksEx: return kit::Data<kWeslaKicksEx>();
        case wsKicksExFollow: return kit::Data<kWeslaKicksExFollow>();
        case wsRushEx: return kit::Data<kWeslaRushEx>();
        case wsRushExLanding: return kit::Data<kWeslaRushExLanding>();
        case wsBackEx: return kit::Data<kWeslaBackEx>();
        case wsForwardEx: return kit::Data<kWeslaForwardEx>();
        case wsBackExShort: return kit::Data<kWeslaBackExShort>();
        case wsBackExMiddle: return kit::Data<kWeslaBackExMiddle>();
        case wsFlurryRecovery: return kit::Data<kWeslaFlurryRecovery>();
        case wsLowRush: return kit::Data<kWeslaLowRush>();
        case wsShotLP: return kit::Data<kWeslaShotLP>();
        case wsShotHP: return kit::Data<kWeslaShotHP>();
        // The air specials read the same two numbers as the ground specials, so one lunge table
        // starts from either.
        case wsForwardLK: return kit::Data<kWeslaLungeLK>();
        case wsForwardHK: return kit::Data<kWeslaLungeHK>();
        case wsSuper: return kit::Data<kWeslaSuperDash>();
        case wsSuperBlast: return kit::Data<kWeslaSuperBlast>();
        // The opener's end rule passes to wsHeavySweep and the sweep's passes to wsHeavyFinisher,
        // so this one number starts the whole heavy string.
        case wsHeavies: return kit::Data<kWeslaHeavyOpener>();
        case wsHeavySweep: return kit::Data<kWeslaHeavySweep>();
        case wsHeavyFinisher: return kit::Data<kWeslaHeavyFinisher>();
        case wsTopSuper: return kit::Data<kWeslaTopLunge>();
        case wsTopFlurry: return kit::Data<kWeslaTopFlurry>();
        case wsTopOpener: return kit::Data<kWeslaTopOpener>();
        case wsTopSweep: return kit::Data<kWeslaTopSweep>();
        case wsTopFinisher: return kit::Data<kWeslaTopFinisher>();
        case wsTopDouble: return kit::Data<kWeslaTopDouble>();
        case wsTopRise: return kit::Data<kWeslaTopRise>();
        // The air double strike hands a guard met late in the move to wsAirRebound, the next case.
        case wsAirBackLK: return kit::Data<kWeslaAirDouble>();
        case wsAirRebound: return kit::Data<kWeslaAirRebound>();
        // The air back heavy kick starts the hover, which passes to wsAirFlurry and then to
        // wsHoverOut by end rules alone.
        case wsAirBackHK: return kit::Data<kWeslaHoverIn>();
        case wsAirFlurry: return kit::Data<kWeslaAirFlurry>();
        case wsHoverOut: return kit::Data<kWeslaHoverOut>();
        case wsTopSuperHeavy: return kit::Data<kWeslaTopGrab>();
        case wsTopGrabFinisher: return kit::Data<kWeslaTopGrabFinisher>();
        case wsDiveRebound: return kit::Data<kWeslaDiveRebound>();
        // Adding a number to the range therefore needs either a case here or an entry in
        // kWeslaUnlisted.
        default: throw "an own number without its routine";  // a compile-time error in a constant
    }
}

// Every number of the range except the unlisted ones, ascending.
constexpr auto kOwnActions =
    kit::OwnActionsExcept<kWeslaOwnActions>(wsStandLP, wsLastOwn, kWeslaUnlisted, OwnRoutine);
// Fails if wsLastOwn is unlisted or the generated table stops short of the range's end.
static_assert(kOwnActions.back().Action == wsLastOwn);

// Each kind number must match the one objects.h gives: the shots name 5 through wskBlast for hit,
// guard, struck and landing, so moving the blast off 5 would turn them into another kind.
constexpr kit::KindEntry kKinds[] = {
    {1, kit::KindData<kWeslaSpark>()},       {2, kit::KindData<kWeslaGroundBurst>()},
    {3, kit::KindData<kWeslaRisingShot>()},  {4, kit::KindData<kWeslaPillar>()},
    {5, kit::KindData<kWeslaBlast>()},       {6, kit::KindData<kWeslaSinkingShot>()},
    {7, kit::KindData<kWeslaShortPillar>()}, {8, kit::KindData<kWeslaExplosion>()},
    {9, kit::KindData<kWeslaSuperPillar>()}, {10, kit::KindData<kWeslaBlackout>()},
};
// Catches a missing or extra entry, but not two entries with the same number in place of a lost
// one.
static_assert(std::size(kKinds) == wskLastKind - wskFirstKind + 1);

// Kinds 1, 3 and 6 only: a range from kind 1 would also clear the limits of kinds 2, 4 and 5.
constexpr kit::LimitPair kLimits[] = {{1, 5}, {3, 1}, {6, 1}};

// Clips 0 and 1 are her own files; the fs entries point her jump and swing sounds at the common
// bank that the fsSwing rows in specials.cpp play.
constexpr kit::SoundEntry kSounds[] = {
    {0, "wesla\\wesla_01.wav"},           {1, "wesla\\wesla_02.wav"},
    {fsJump, "comonse\\jump_normal.wav"}, {fsSwing1, "comonse\\kara01.wav"},
    {fsSwing2, "comonse\\kara02.wav"},    {fsSwing3, "comonse\\kara03.wav"},
};

// Seven of the eight palette slots name this one file; only the first uses PA1.
constexpr std::string_view kPalette = "wesla\\wesla_PA2.BMP";
// All eight effect palette slots name this one file.
constexpr std::string_view kEffectPalette = "wesla\\wesla_eff.BMP";

// Two quotes that are shown (cells 0-5, cell 2 empty); cells 6-23 are written but never shown: 11 and 14
// empty, and 9, 18 and 21 the same line.
constexpr std::string_view kRepeated = "Again.";
// Cells 9, 18 and 21 all hold the view kRepeated, so editing that one constant changes all three.
constexpr std::string_view kQuoteCells[] = {
    "Light on my feet, see?",  // 22 bytes
    "You never saw me move.",  // 22
    "",
    "Four kicks",              // 10
    "and you missed them.",    // 20
    "Count faster next time",  // 22
    "Low, then high,",
    "then low again.",
    "Guess wrong once",
    kRepeated,
    "and it is over.",
    "",
    "The rush comes",
    "from where you stand.",
    "",
    "Keep up",
    "if you can.",
    "Down twice,",
    kRepeated,
    "all four held.",
    "That is the finish.",
    kRepeated,
    "Stand up.",
    "One more round.",
};
// Adding or dropping a line breaks the build, which keeps each later line in its cell.
static_assert(std::size(kQuoteCells) == 24);

// CrouchReader is the ground reader too, so standing and crouching read the same commands and only
// its down-held checks tell them apart. Kinds, limit pairs and sounds come from the tables above,
// and every air state runs kAirborne.
constexpr kit::FighterDef kWesla{
    .Name = "wesla",
    .CharacterId = kWeslaId,
    .DefaultOwn = kStandLP,
    .DefaultKind = kit::KindData<kLintraDefaultKind>(),
    .CpuThink = KIT_CODE(WeslaCpuThink),
    .GaugeHook = KIT_CODE(LintraGaugeHook),
    .Overrides =
        {
            .Stand = KIT_CODE(WeslaStand),
            .Crouch = KIT_CODE(WeslaCrouch),
            .StandUp = KIT_CODE(WeslaStandUp),
            .CrouchDown = KIT_CODE(WeslaCrouchDown),
            .TurnStand = kLintraTurnStand,
            .TurnCrouch = kLintraTurnCrouch,
            .JumpUp = KIT_CODE(WeslaJumpUp),
            .JumpForward = KIT_CODE(WeslaJumpForward),
            .JumpBack = KIT_CODE(WeslaJumpBack),
            .Land = kit::Data<kWeslaLand>(),
            .LandLong = kLongLanding,
            .AirNeutral = kAirborne,
            .AirForward = kAirborne,
            .AirBack = kAirborne,
            .AirAfterAttack = kAirborne,
            .WakeUp = kLintraWakeUp,
            .BackStep = kHighRush,
            .WalkForward = KIT_CODE(WeslaWalkForward),
            .WalkBack = KIT_CODE(WeslaWalkBack),
            .RoundIntro = kLintraRoundIntro,
            .LandRecover = kLintraRecovery,
            .KnockdownRecover = kLintraRecovery,
        },
    .GroundReader = KIT_CODE(WeslaGroundReader),
    .CrouchReader = KIT_CODE(WeslaGroundReader),
    .AirReader = KIT_CODE(WeslaAirReader),
    .OwnActions = kOwnActions,
    .Kinds = kKinds,
    .LimitPairs = kLimits,
    .Sounds = kSounds,
    .Constants =
        {
            .AirDrag = 100,
            .GroundFriction = 100,
            .SpeedPercent = 100,
            .DamageDealtPercent = 90,
            .DamageTakenPercent = 106,
            .RoundRecoveryBonus = 3,
            .RoundMinimumLife = 60,
            .SwingRate = 4,
            .SwingAmount = 1,
            .GuardMaxGainOnCrush = 30000,
            .StockDamageBonus = 0,
            .GravityStart = 28,
            .GravityGrowth = 0.6,
            .ImpactDamage = 3600,
            .CpuRange = 6200,
            .CpuDashMargin = 4400,
        },
    .Names =
        {
            .PortraitSheet = "SELECT\\SEL_wesla.GPC",
            .SpriteSheet = "wesla\\wesla.GPC",
            .EffectSheet = "wesla\\wesla_eff.GPC",
            .SpriteData = "wesla\\wesla",
            .EffectData = "wesla\\wesla_EFF",
            .CommonCells = "wesla\\wesla.DGE",
            .Palettes = {"wesla\\wesla_PA1.BMP", kPalette, kPalette, kPalette, kPalette, kPalette, kPalette,
                         kPalette},
            .EffectPalettes = {kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette, kEffectPalette,
                               kEffectPalette, kEffectPalette, kEffectPalette},
        },
    .QuoteCount = 2,
    .QuoteCells = kQuoteCells,
    .SpriteSheetHeight = 4800,
    .EffectSheetHeight = 5360,
};

}  // namespace

// Hands out the table itself, which is a namespace-scope constant and so lasts for the whole
// program.
const kit::FighterDef& WeslaDef() { return kWesla; }

// The whole setup is this one call: every routine, kind, sound and constant comes from kWesla.
void SetupWesla(int32_t slot) { kit::ApplyFighterDef(slot, kWesla); }
