// Qev's supers: the ground supers and the top super that call up large objects, the two maximum supers
// with their emitters, the air supers that hang him in place, and the air dive that strikes with his own
// attack. Hooks pay and start the flash on the flash frame; the objects come through the rows' requests.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qev/moves.h"
#include "fighters/qev/normals.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace qev_normals;
using namespace qev_moves;

namespace {

// Builds a spawn request from an object kind and an x, y offset; being constexpr, it can fill the
// Spawn field of the constant row tables below.
constexpr SpawnRequest Spawn(int32_t kind, int32_t x, int32_t y) { return SpawnRequest{kind, x, y}; }

// Used by the ground supers, the air supers and the dive super. It pays 10000 with a third
// argument of 2, against 20000 and 3 for the maximum supers and 32000 and 3 for the top super.
// Each hook sits in a single-frame row, so it runs once per move.
void PaySuper(int32_t slot) { PayAndFlash(slot, 10000, 2); }
// Called on the flash frame of both maximum supers: frame 22 for the light one, frame 19 for the
// heavy one.
void PayMaxSuper(int32_t slot) { PayAndFlash(slot, 20000, 3); }
// The top super also empties the gauge's capacity, which the match raises again over time.
void PayTopSuper(int32_t slot) {
    // Runs on frame 19 of the top super, the same row that requests the kind-30 object.
    PayAndFlash(slot, 32000, 3);
    // Set to zero rather than reduced, so the capacity is gone whatever its value was before.
    FighterRecords[slot].PowerGaugeMax = 0;
}

// ---- 1288, 1289: ground supers ----------------------------------------------------------------------

template <int32_t Kind, int32_t X>
constexpr ActionRow kGroundSuperRows[] = {
    {.At = Frames(0, 2), .Cell = 263, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = kSupersOnly},
    {.At = Frames(3, 4), .Cell = 264, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(5, 6), .Cell = 265},
    {.At = Frames(7, 8), .Cell = 266},
    {.At = Frame(9),
     .Cell = 266,
     .Spawn = Spawn(Kind, X, Kind == 24 ? -30000 : -28000),
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frame(10), .Cell = 266},
    {.At = Frames(11, 12), .Cell = 267},
    {.At = Frames(13, 14), .Cell = 268},
    {.At = Frames(15, 16), .Cell = 269},
    {.At = Frames(17, 18), .Cell = 270},
    {.At = Frames(19, 20), .Cell = 271},
    {.At = Frames(21, 22), .Cell = 272},
    {.At = Frames(23, 24), .Cell = 273},
};

// ---- 1353: top super --------------------------------------------------------------------------------

constexpr ActionRow kTopSuperRows[] = {
    {.At = Frames(0, 2), .Cell = 263, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(3, 4), .Cell = 264, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(5, 6), .Cell = 265},
    {.At = Frames(7, 18), .Cell = 266},
    {.At = Frame(19), .Cell = 266, .Spawn = Spawn(30, -32000, -28000), .Call = KIT_HOOK(PayTopSuper)},
    {.At = Frame(20), .Cell = 266},
    {.At = Frames(21, 22), .Cell = 267},
    {.At = Frames(23, 24), .Cell = 268},
    {.At = Frames(25, 26), .Cell = 269},
    {.At = Frames(27, 28), .Cell = 270},
    {.At = Frames(29, 30), .Cell = 271},
    {.At = Frames(31, 32), .Cell = 272},
    {.At = Frames(33, 34), .Cell = 273},
};

// ---- 1286, 1287: maximum supers ---------------------------------------------------------------------

// The heavy one runs three frames quicker from its flash on; both stay untouchable to the end of 270.
constexpr ActionRow kMaxSuperLightRows[] = {
    {.At = Frames(0, 3), .Cell = 263, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(4, 7), .Cell = 264, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(8, 11), .Cell = 265, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(12, 21), .Cell = 266, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(22),
     .Cell = 266,
     .Extras = {{F::HurtOff, 1}},
     .Spawn = Spawn(14, 0, 0),
     .Call = KIT_HOOK(PayMaxSuper)},
    {.At = Frame(23), .Cell = 267, .Extras = {{F::HurtOff, 1}}, .Spawn = Spawn(9, 3800, -800)},
    {.At = Frames(24, 30), .Cell = 267, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(31, 36), .Cell = 268, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(37, 42), .Cell = 269, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(43, 48), .Cell = 267, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(49, 54), .Cell = 268, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(55, 60), .Cell = 269, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(61, 66), .Cell = 270, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(67, 72), .Cell = 271},
    {.At = Frames(73, 78), .Cell = 272},
    {.At = Frames(79, 84), .Cell = 273},
};
// Matches the light table row for row, with every frame from the flash on moved three earlier. The
// flash and kind-14 request come on frame 19 instead of 22, the second object on 20 instead of 23,
// and HurtOff ends with the 270 row at 63 instead of 66. The second object is kind 12 where the
// light one asks for kind 9, both at (3800, -800). Cells 267 to 269 play twice before 270 to 273.
constexpr ActionRow kMaxSuperHeavyRows[] = {
    {.At = Frames(0, 3), .Cell = 263, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(4, 7), .Cell = 264, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(8, 11), .Cell = 265, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(12, 18), .Cell = 266, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(19),
     .Cell = 266,
     .Extras = {{F::HurtOff, 1}},
     .Spawn = Spawn(14, 0, 0),
     .Call = KIT_HOOK(PayMaxSuper)},
    {.At = Frame(20), .Cell = 267, .Extras = {{F::HurtOff, 1}}, .Spawn = Spawn(12, 3800, -800)},
    {.At = Frames(21, 27), .Cell = 267, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(28, 33), .Cell = 268, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(34, 39), .Cell = 269, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(40, 45), .Cell = 267, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(46, 51), .Cell = 268, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(52, 57), .Cell = 269, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(58, 63), .Cell = 270, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(64, 69), .Cell = 271},
    {.At = Frames(70, 75), .Cell = 272},
    {.At = Frames(76, 81), .Cell = 273},
};

// ---- 1354, 1355, 1356: air supers -------------------------------------------------------------------

template <int32_t Kind, int32_t X, int32_t Y, bool OpenLate>
constexpr ActionRow kAirSuperRows[] = {
    {.At = Frame(0), .CellLoop = kRoll, .LoopFrames = 2, .Off = true, .Extras = {{F::InvulnerableTime, 5}}},
    {.At = Frame(1), .CellLoop = kRoll, .LoopFrames = 2, .Extras = {{F::ThrowProtection, 4}}},
    {.At = Frames(2, 6), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frames(7, 9), .Cell = 303},
    {.At = Frames(10, 11), .Cell = 304},
    {.At = Frame(12), .Cell = 305, .Spawn = Spawn(Kind, X, Y), .Call = KIT_HOOK(PaySuper)},
    {.At = Frames(13, 15), .Cell = 305},
    {.At = Frames(16, 20), .Cell = 305, .Cancel = OpenLate ? CancelChoice(kOpen) : CancelChoice{}},
    {.At = FramesFrom(21), .Cell = 305},
};

// ---- 1296: air dive super ---------------------------------------------------------------------------

constexpr ActionRow kDiveSuperRows[] = {
    {.At = Frames(0, 3),
     .Cell = 128,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::NoGravity, 1}},
     .Motion = {{F::VelocityY, 0}, {F::VelocityX, 0}},
     .Cancel = kSupersOnly},
    {.At = Frame(4),
     .Cell = 239,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::NoGravity, 1}},
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frames(5, 8), .Cell = 239, .Extras = {{F::HurtOff, 1}, {F::NoGravity, 1}}},
    {.At = Frames(9, 10), .Cell = 240, .Extras = {{F::HurtOff, 1}, {F::NoGravity, 1}}},
    {.At = Frame(11),
     .Cell = 241,
     .On = Hit(acAir, hrKnockdown, hrKnockdown, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, 18000, 90),
     .Extras = {{F::HurtOff, 1}, {F::NoClash, 1}, {F::UnguardableCrouch, 1}},
     .Motion = {{F::ImpulseX, 1700}, {F::VelocityY, -60}},
     .Sound = 0,
     .Cancel = GH(Groups(cgSpecial, cgMaxSuper))},
    // He dives through the opponent; the speed is set again before every gravity step.
    {.At = FramesFrom(12),
     .Cell = 241,
     .Extras = {{F::UnguardableCrouch, 1}, {F::PushOff, 1}, {F::NoClash, 1}},
     .Motion = {{F::VelocityY, -60}}},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kQevSuperLK{.Name = "super, light",
                                .Posture = psStand,
                                .AttackLevel = 2,
                                .Every = {{F::Afterimages, 1}},
                                .Start = {{F::TurnRequest, 1}},
                                .Rows = kGroundSuperRows<24, 0>,
                                .End = NextAt(25, actStand)};
// Both ground supers share one row table: the light one with kind 24 at x 0, the heavy one with
// kind 28 at x -32000. The template picks y from the kind, so 24 gets -30000 and any other kind
// -28000; a new instance with another kind lands at -28000 unless that test changes. Frames 0 to 2
// allow only super cancels, HurtOff covers frames 0 to 4, and the flash comes on frame 9.
// NextAt(25) follows the last row, 23 to 24.
constexpr ActionDef kQevSuperHK{.Name = "super, heavy",
                                .Posture = psStand,
                                .AttackLevel = 2,
                                .Every = {{F::Afterimages, 1}},
                                .Start = {{F::TurnRequest, 1}},
                                .Rows = kGroundSuperRows<28, -32000>,
                                .End = NextAt(25, actStand)};
// Uses the ground supers' cells but holds 266 for frames 7 to 18, so the flash moves from frame 9
// to 19 and every later row ten frames on. NextAt(35) is again one past the last row. Unlike the
// ground supers, its first row opens no cancel. Its kind-30 object uses the heavy ground super's x
// of -32000 with y -28000.
constexpr ActionDef kQevTopSuper{.Name = "top super",
                                 .Posture = psStand,
                                 .AttackLevel = 4,
                                 .Every = {{F::Afterimages, 1}},
                                 .Start = {{F::TurnRequest, 1}},
                                 .Rows = kTopSuperRows,
                                 .End = NextAt(35, actStand)};
// Asks for kind 14 at (0, 0) on the flash frame and kind 9 one frame later. NextAt(85) comes right
// after the last row, 79 to 84, so changing any row length here means moving this end and every
// later row's frames.
constexpr ActionDef kQevMaxSuperLight{.Name = "maximum super, light",
                                      .Posture = psStand,
                                      .AttackLevel = 4,
                                      .Every = {{F::Afterimages, 1}},
                                      .Start = {{F::TurnRequest, 1}},
                                      .Rows = kMaxSuperLightRows,
                                      .End = NextAt(85, actStand)};
// NextAt(82) follows the heavy table's last row, 76 to 81, three frames before the light one's
// end, in line with its earlier flash.
constexpr ActionDef kQevMaxSuperHeavy{.Name = "maximum super, heavy",
                                      .Posture = psStand,
                                      .AttackLevel = 4,
                                      .Every = {{F::Afterimages, 1}},
                                      .Start = {{F::TurnRequest, 1}},
                                      .Rows = kMaxSuperHeavyRows,
                                      .End = NextAt(82, actStand)};

// Zeroes both velocities and switches gravity off for the air supers. Each def copies the three
// entries into Every by index, so a fourth entry added here must also be added to each def by
// hand.
constexpr FieldSet kHanging[] = {{F::VelocityX, 0}, {F::VelocityY, 0}, {F::NoGravity, 1}};
// The only air super built with OpenLate true, so frames 16 to 20 open the kOpen cancel; it is
// also the only one lasting to 36. The light and heavy air supers end at 16, where that late row
// begins, so the flag would change nothing for them. Its object is kind 9 at (3800, -800), the
// request the light maximum super makes after its flash. In all three, frame 0 gives five frames
// of InvulnerableTime, frame 1 four of ThrowProtection, and frame 12 requests the object and pays.
constexpr ActionDef kQevAirSuperSpare{.Name = "air super, spare",
                                      .AttackLevel = 1,
                                      .LandingAction = actLand,
                                      .Every = {kHanging[0], kHanging[1], kHanging[2]},
                                      .Base = kAfterContact,
                                      .Rows = kAirSuperRows<9, 3800, -800, true>,
                                      .End = NextAt(36, actAirNeutral)};
// Kind 24 at (0, -30000), the same object and offset as the light ground super.
constexpr ActionDef kQevAirSuperLK{.Name = "air super, light",
                                   .AttackLevel = 1,
                                   .LandingAction = actLand,
                                   .Every = {kHanging[0], kHanging[1], kHanging[2]},
                                   .Base = kAfterContact,
                                   .Rows = kAirSuperRows<24, 0, -30000, false>,
                                   .End = NextAt(16, actAirNeutral)};
// Kind 28 with y -28000 as on the ground, but x -40000 instead of the ground heavy super's -32000.
constexpr ActionDef kQevAirSuperHK{.Name = "air super, heavy",
                                   .AttackLevel = 1,
                                   .LandingAction = actLand,
                                   .Every = {kHanging[0], kHanging[1], kHanging[2]},
                                   .Base = kAfterContact,
                                   .Rows = kAirSuperRows<28, -40000, -28000, false>,
                                   .End = NextAt(16, actAirNeutral)};

// Frames 0 to 3 stop him with both velocities zeroed and gravity off, and allow only super
// cancels; the payment comes on frame 4. Frame 11 is the strike: the hit switches on, ImpulseX
// 1700 drives him forward, VelocityY is set to -60, and cancels open into the special and
// maximum-super groups. From frame 12 HurtOff and NoGravity are dropped. The last row has no end
// of its own, so the action leaves by LandingAction actLandLong or by GoesTo at frame 120.
constexpr ActionDef kQevAirDiveSuper{
    .Name = "air dive super",
    .Posture = psAir,
    .AttackLevel = 3,
    .LandingAction = actLandLong,
    .Every = {{F::HitsLying, 1}, {F::Afterimages, 1}, {F::GuardDamagePercent, 400}},
    .Base = GH(Groups(6, 7)),
    .Rows = kDiveSuperRows,
    .End = GoesTo(120, actAirForward)};
