// Thessa's air supers, four hops that each throw a diving shot with a strike that grows from light to a
// knockdown, and the gauge version of her grab ending that nothing enters.
#include <array>
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/thessa/supers.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/record.h"

using namespace kit;

namespace {

using kit::Same;

// Charges kThessaStockCost of gauge; both air supers reach it through PayStockAndFlash at frame 0,
// and the grab ending calls it directly at frame 7.
void PayStock(int32_t slot) { kit::PayGauge(slot, kThessaStockCost); }
// Pays before the flash starts, so the flash only follows a charge made in the same call.
void PayStockAndFlash(int32_t slot) {
    PayStock(slot);
    StartSuperFlash(slot);
}

// ---- 1319 and 1325 ----------------------------------------------------------------------------------

// Her diving shots are kinds 7, 8, 10, 12 and 13; the third hop always throws kind 10.
constexpr int32_t kThirdHopShot = 10;

// Holds only what differs between the light and heavy air supers; the third hop's shot is fixed by
// kThirdHopShot, and the later hops always rise 320 and push -60.
struct AirSuperShape {
    int32_t FirstShot;   // kind of the first hop's shot
    int32_t SecondShot;  // second hop
    int32_t LastShot;    // fourth hop
    int32_t FirstRise;   // VelocityY of the first hop
    int32_t FirstPush;   // ImpulseX of the first hop
    int32_t Damage;      // of each of the four strikes
};

// Every diving shot is spawned with the same second and third values, 1600 and 0, so only the kind
// changes from hop to hop.
constexpr SpawnRequest Shot(int32_t kind) { return SpawnRequest{kind, 1600, 0}; }

// Frames 0-10 keep every group shut; from 11 on, ex moves may cut in without contact.
constexpr Cancels kLate = N(Group(cgEx));

// Fills exactly 22 rows in order, one per assignment; adding a row means raising both array sizes,
// and removing one leaves a value-initialised row at the end. The hops land eight frames apart, at
// 2, 10, 18 and 26, with strike strengths rising light, medium, heavy, knockdown while the damage
// stays s.Damage.
constexpr std::array<ActionRow, 22> AirSuperRows(const AirSuperShape& s) {
    std::array<ActionRow, 22> rows{};
    size_t i = 0;
    // Frame 0 charges the gauge and starts the flash, then lifts her only slightly with VelocityY
    // 100 ahead of the first hop.
    rows[i++] = ActionRow{.At = Frame(0),
                          .Cell = 210,
                          .Off = true,
                          .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}, {F::SuperFlashLevel, 2}},
                          .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 100}},
                          .Call = KIT_HOOK(PayStockAndFlash)};
    rows[i++] = ActionRow{.At = Frame(1), .Cell = 210, .Off = true, .Extras = {{F::HurtOff, 1}}};
    // First hop.
    rows[i++] = ActionRow{
        .At = Frame(2),
        .Cell = 211,
        .On = Same(acAir, hrLight, s.Damage, 60),
        .Extras = {{F::HurtOff, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
        .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, s.FirstRise}, {F::ImpulseX, s.FirstPush}},
        .Spawn = Shot(s.FirstShot)};
    rows[i++] = ActionRow{.At = Frame(3),
                          .Cell = 211,
                          .Extras = {{F::HurtOff, 1}, {F::UnguardableCrouch, 1}, {F::HitsLying, 1}}};
    // From frame 4 the HurtOff entry is dropped, so she can be hit again until frame 17 sets it
    // once more.
    rows[i++] =
        ActionRow{.At = Frames(4, 5), .Cell = 212, .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}}};
    rows[i++] = ActionRow{.At = Frames(6, 7), .Cell = 210, .Off = true};
    rows[i++] = ActionRow{.At = Frames(8, 9), .Cell = 213, .Off = true};
    // Second hop.
    rows[i++] = ActionRow{.At = Frame(10),
                          .Cell = 214,
                          .On = Same(acAir, hrMedium, s.Damage, 60),
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}, {F::ImpulseX, -60}},
                          .Spawn = Shot(s.SecondShot)};
    // From here every later row carries kLate, so the ex cancel stays open through all three
    // remaining hops.
    rows[i++] = ActionRow{.At = Frame(11),
                          .Cell = 214,
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frames(12, 13), .Cell = 215, .Off = true, .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frames(14, 15), .Cell = 213, .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frame(16), .Cell = 210, .Off = true, .Cancel = kLate};
    // Sets HurtOff on the single frame just before the third hop; the hop rows themselves do not.
    rows[i++] =
        ActionRow{.At = Frame(17), .Cell = 210, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = kLate};
    // Third hop.
    rows[i++] = ActionRow{.At = Frame(18),
                          .Cell = 211,
                          .On = Same(acAir, hrHeavy, s.Damage, 60),
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}, {F::ImpulseX, -60}},
                          .Spawn = Shot(kThirdHopShot),
                          .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frame(19),
                          .Cell = 211,
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frames(20, 21),
                          .Cell = 212,
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frames(22, 23), .Cell = 210, .Off = true, .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frames(24, 25), .Cell = 213, .Off = true, .Cancel = kLate};
    // Fourth hop.
    rows[i++] = ActionRow{.At = Frame(26),
                          .Cell = 214,
                          .On = Same(acAir, hrKnockdown, s.Damage, 60),
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}, {F::ImpulseX, -60}},
                          .Spawn = Shot(s.LastShot),
                          .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frame(27),
                          .Cell = 214,
                          .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Cancel = kLate};
    rows[i++] = ActionRow{.At = Frames(28, 29), .Cell = 215, .Off = true, .Cancel = kLate};
    // Open-ended, so cell 213 holds from frame 30 until GoesTo(60) or a landing.
    rows[i++] = ActionRow{.At = FramesFrom(30), .Cell = 213, .Cancel = kLate};
    return rows;
}

// Light throws kinds 7, 8, 10, 7 and heavy 8, 12, 10, 13; with all four strikes landing, light
// deals 4 x 2200 = 8800 and heavy 4 x 2000 = 8000.
constexpr auto kAirSuperLightRows = AirSuperRows(
    {.FirstShot = 7, .SecondShot = 8, .LastShot = 7, .FirstRise = 320, .FirstPush = -60, .Damage = 2200});
constexpr auto kAirSuperHeavyRows = AirSuperRows(
    {.FirstShot = 8, .SecondShot = 12, .LastShot = 13, .FirstRise = 480, .FirstPush = -120, .Damage = 2000});

// ---- 1339 -------------------------------------------------------------------------------------------

// The opponent, if held at all, stays crouched behind her.
void GrabEndingHold(int32_t slot) {
    // Writes the same three constants each call, overwriting any hold offsets or held posture set
    // by earlier moves.
    TFighterRecord& r = FighterRecords[slot];
    r.HoldOffsetX = -2800;
    r.HoldOffsetY = 800;
    r.HeldPosture = 0;
}

// Unlike the air supers, frame 7 pays with PayStock alone and StartSuperFlash is not called. The
// rows cover frames 0 to 37, 38 frames in all, matching Total 38 and GoesTo(38).
constexpr ActionRow kGrabSuperEndingRows[] = {
    {.At = Frames(0, 2), .Cell = 332, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(3, 6), .Cell = 333},
    {.At = Frame(7),
     .Cell = 333,
     .Extras = {{F::SuperFlashLevel, 2}, {F::HurtOff, 1}},
     .Call = KIT_HOOK(PayStock)},
    {.At = Frames(8, 9), .Cell = 334},
    {.At = Frame(10), .Cell = 335, .Spawn = SpawnRequest{32, 2400, -1600}},
    {.At = Frame(11), .Cell = 335},
    {.At = Frames(12, 16), .Cell = 336},
    {.At = Frames(17, 21), .Cell = 337},
    {.At = Frames(22, 25), .Cell = 338},
    {.At = Frames(26, 29), .Cell = 339},
    {.At = Frames(30, 37), .Cell = 340},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// Entered from a jump, she lands long; straight off the ground, short.
constexpr ActionDef kThessaAirSuperLight{.Name = "air super, light",
                                         .Action = thsAirSuperLP,
                                         .Posture = psAir,
                                         .AttackLevel = 3,
                                         .LandingAction = actLand,
                                         .LandingAfterHop = actLandLong,
                                         .ReportFrameData = true,
                                         .Startup = 3,
                                         .Total = 60,
                                         .Rows = kAirSuperLightRows,
                                         .End = GoesTo(60, actAirBack)};

// Differs from the light version only in Action and Rows. Startup 3 counts frames 0 to 2, up to
// the first hop's strike at frame 2.
constexpr ActionDef kThessaAirSuperHeavy{.Name = "air super, heavy",
                                         .Action = thsAirSuperHP,
                                         .Posture = psAir,
                                         .AttackLevel = 3,
                                         .LandingAction = actLand,
                                         .LandingAfterHop = actLandLong,
                                         .ReportFrameData = true,
                                         .Startup = 3,
                                         .Total = 60,
                                         .Rows = kAirSuperHeavyRows,
                                         .End = GoesTo(60, actAirBack)};

// Startup 11 counts frames 0 to 10, up to the kind 32 spawn at frame 10. GrabEndingHold is the
// Fixed hook, so the opponent's hold comes from its constants rather than from per-row fields.
constexpr ActionDef kThessaGrabSuperEnding{.Name = "grab ending, gauge",
                                           .Posture = psCrouch,
                                           .AttackLevel = 1,
                                           .ReportFrameData = true,
                                           .Startup = 11,
                                           .Total = 38,
                                           .Every = {{F::PushOff, 1}, {F::ComboCost, -8}},
                                           .Fixed = KIT_HOOK(GrabEndingHold),
                                           .Rows = kGrabSuperEndingRows,
                                           .End = GoesTo(38, actStand)};
