// Fenwyn's supers as frame-band tables: the conjured striker and its early release, the four turrets, the
// air dive with its ground blow and back hop, the two shot streams and the homing spiral. Hooks do what a
// constant write cannot: the mash check, the circling spawn points, the spiral's aim.
#include <cstdint>
#include <span>

#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/gauge_costs.h"
#include "fighters/fenwyn/move_hooks.h"
#include "fighters/kit/kit.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"

using namespace kit;

namespace {

// Cancel base of the air dive, its ground blow and the three AirShots defs. RunAction writes the
// def's Base before the row, so a row's own Cancel, such as kMaxOnly, is written after it on that
// frame.
constexpr Cancels kSupersOnContact = GH(Groups(cgSuper, cgMaxSuper));
constexpr Cancels kMaxOnly = N(Group(cgMaxSuper));
constexpr FieldSet kHurtOff{F::HurtOff, 1};

// Fills the first six values with one reaction code and the seventh with the class. This matches
// the six-code Attack literals below.
void WriteBytes(int32_t slot, uint8_t code, uint8_t cls) {
    const uint8_t v[kAttackValueCount] = {code, code, code, code, code, code, cls};
    SetAttackBytes(slot, v);
}

// The angle the circling spawn points use: 128 a frame, kept to 16 bits.
int16_t SpinAngle(int32_t frame) { return static_cast<int16_t>(static_cast<uint32_t>(frame) * 128u); }

// Only SpawnKind is written. RunAction has already run the def's Fixed hook this frame, so each
// request spawns at the offsets that hook computed for the current ActionFrame.
template <int32_t Kind>
void RequestKind(int32_t slot) {
    FighterRecords[slot].SpawnKind = Kind;
}

// ---- 1286 and 1287: the conjured striker --------------------------------------------------------------

// Four light punches within 30 entries bring it down early.
void MashBringsItDown(int32_t slot) {
    // Checked only through the row of frames 6 to 59, so a mash outside that window changes
    // nothing. A match sets NextAction and leaves Action alone.
    if (MatchInputHistory(slot, 30, {inpLP, inpLP, inpLP, inpLP}))
        FighterRecords[slot].NextAction = fwnDownDownSuperSecond;
}

// Indexed by the whole ActionFrame, not the frame within a band. With LoopFrames 4, frame 5 gives
// (5/4) mod 4 = 1, cell 151, and frame 17 gives 4 mod 4 = 0, cell 150.
constexpr int32_t kConjureLoop[] = {150, 151, 152, 153};
// Frame 0 pays and turns with the attack off, and frame 5 asks for object 9 at Y offset -8000. The
// mash window lasts through frame 59, then cells 154 to 158 play in fixed bands. The def's
// NextAt(126) comes 66 frames after that wind-down starts.
constexpr ActionRow kConjureRows[] = {
    {.At = Frame(0),
     .Cell = 156,
     .Off = true,
     .Extras = {kHurtOff, {F::TurnRequest, 1}},
     .Call = KIT_HOOK((FenwynPayAndFlash<kFenwynMaxCost, 3>))},
    {.At = Frame(1), .Cell = 157, .Extras = {kHurtOff}},
    {.At = Frame(2), .CellLoop = kConjureLoop, .LoopFrames = 4},
    {.At = Frames(3, 4), .Cell = 158, .Extras = {kHurtOff}},
    {.At = Frame(5), .CellLoop = kConjureLoop, .LoopFrames = 4, .Spawn = SpawnRequest{9, 0, -8000}},
    {.At = Frames(6, 59), .CellLoop = kConjureLoop, .LoopFrames = 4, .Call = KIT_HOOK(MashBringsItDown)},
    {.At = Frames(60, 67), .Cell = 154},
    {.At = Frames(68, 75), .Cell = 155},
    {.At = Frames(76, 81), .Cell = 156},
    {.At = Frames(82, 89), .Cell = 157},
    {.At = FramesFrom(90), .Cell = 158, .Extras = {kHurtOff}},
};
// The conjure's wind-down bands from frame 60, shifted to start at 0. NextAt(66) gives the
// wind-down the same 66 frames it has in the conjure, 60 to 126.
constexpr ActionRow kReleaseRows[] = {
    {.At = Frames(0, 7), .Cell = 154},   {.At = Frames(8, 15), .Cell = 155},
    {.At = Frames(16, 21), .Cell = 156}, {.At = Frames(22, 29), .Cell = 157},
    {.At = FramesFrom(30), .Cell = 158},
};

// ---- 1288, 1289, 1322, 1323: the turrets -------------------------------------------------------------

void PayAndClearHistory(int32_t slot) {
    FenwynPayAndFlash<kFenwynMaxCost, 3>(slot);
    ClearInputHistories(slot);
}
// One open-ended row per instantiation. Kind, X and Flip go straight into the SpawnRequest, so the
// four turret defs differ only in these arguments and their names.
template <int32_t Kind, int32_t X, bool Flip>
constexpr ActionRow kTurretRows[] = {
    {.At = FramesFrom(0),
     .Cell = 167,
     .Off = true,
     .Extras = {{F::TurnRequest, 1}},
     .Spawn = SpawnRequest{Kind, X, 0, Flip},
     .Call = KIT_HOOK(PayAndClearHistory)},
};
// The end rule sets NextAction to standing once the counter reaches 1, that is, after the first
// call.
constexpr ActionDef Turret(const char* name, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 4,
                     .Every = {{F::Afterimages, 1}},
                     .Base = kClosed,
                     .Rows = rows,
                     .End = NextAt(1, actStand)};
}

// ---- 1296, 1312, 1313: the air dive, its ground blow and the back hop ----------------------------------

void DiveBytes(int32_t slot) { WriteBytes(slot, hrSlam, acAir); }
// Frame 12's hook repeats the velocity hook that frame 0 also calls, then pays the super cost. The
// payment falls just after the band of frames 1 to 11, whose row cancel opens both super groups.
void HalveAndPay(int32_t slot) {
    FenwynHalveVelocityX(slot);
    FenwynPayAndFlash<kFenwynSuperCost, 2>(slot);
}
// Frame 0 locks the air posture, turns gravity off and sets VelocityY 480. Frame 12 pays. Frame 13
// alone switches the slam on, since an attack is switched on only on a band's first frame, and
// sets VelocityY -1260. Landing ends the dive, or LandingFallback at 160.
constexpr ActionRow kDiveRows[] = {
    {.At = Frame(0),
     .Cell = 101,
     .Off = true,
     .Extras = {kHurtOff, {F::NoGravity, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 480}},
     .Cancel = kMaxOnly,
     .Call = KIT_HOOK(FenwynHalveVelocityX)},
    {.At = Frames(1, 11), .Cell = 101, .Extras = {kHurtOff}, .Cancel = N(Groups(cgSuper, cgMaxSuper))},
    {.At = Frame(12),
     .Cell = 101,
     .Off = true,
     .Extras = {kHurtOff, {F::NoGravity, 1}},
     .Call = KIT_HOOK(HalveAndPay)},
    {.At = Frame(13),
     .Cell = 92,
     .On = Attack{acAir, {hrSlam, hrSlam, hrSlam, hrSlam, hrSlam, hrSlam}, 14500, 80},
     .Extras = {kHurtOff},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, -1260}},
     .Sound = 1,
     .Cancel = GH(Groups(cgSpecial, cgMaxSuper))},
    {.At = Frames(14, 25), .Cell = 92, .Extras = {kHurtOff}},
    {.At = FramesFrom(26), .Cell = 92},
};

// Runs as the Fixed hook, so on every call before the spawn schedule. The scheduled bursts write
// zero offsets again on their frames.
void GroundBlowData(int32_t slot) {
    WriteBytes(slot, hrLaunch, acHigh);
    TFighterRecord& r = FighterRecords[slot];
    r.SpawnOffsetX = 0;
    r.SpawnOffsetY = 0;
}
// A burst on every sixth frame from 1, every second one flipped.
constexpr ScheduledSpawn kGroundBlowBursts[] = {
    {Frame(1), SpawnRequest{44, 0, 0, true}},
    {Frame(7), SpawnRequest{44, 0, 0}},
};
// Only frame 0 switches the launch on and sets HurtOff. From frame 1 the row just keeps cell 92,
// and the def's schedule supplies the bursts.
constexpr ActionRow kGroundBlowRows[] = {
    {.At = Frame(0),
     .Cell = 92,
     .On = Attack{acHigh, {hrLaunch, hrLaunch, hrLaunch, hrLaunch, hrLaunch, hrLaunch}, 9800, 90},
     .Extras = {kHurtOff},
     .Cancel = GH(Groups(cgSpecial, cgMaxSuper))},
    {.At = FramesFrom(1), .Cell = 92},
};

// Her airborne picture by vertical speed once the hop has begun.
void HopPose(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // This hook runs after the row is written, so its cell replaces any cell the row set.
    r.Cell = AirPoseCell(slot, r.VelocityY, r.ActionFrame);
}
// Frame 1 sets VelocityY 640 and ImpulseX -256. HopPose picks the cell from frame 2. At counter
// 32, Action becomes air-back and the counter resets to 0.
constexpr ActionRow kBackHopRows[] = {
    {.At = Frame(0), .Cell = 55, .Extras = {kHurtOff}},
    {.At = Frame(1),
     .Cell = 55,
     .Extras = {kHurtOff},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 640}, {F::ImpulseX, -256}}},
    {.At = Frames(2, 3), .Extras = {kHurtOff}, .Call = KIT_HOOK(HopPose)},
    {.At = FramesFrom(4), .Call = KIT_HOOK(HopPose)},
};

// ---- 1320, 1321: the shot streams -----------------------------------------------------------------------

// Ahead of her, swinging 512 either side of 12 pixels.
void SwingAhead(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Rewritten on every call as the Fixed hook. Division truncates toward zero.
    r.SpawnOffsetX = 1200 + FixedCos(SpinAngle(r.ActionFrame)) / 2;
    r.SpawnOffsetY = -900;
}
// Round her on a circle of twice the cosine scale.
void CircleAround(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The same 128-per-frame angle as SwingAhead, so both streams turn at one rate, centred on her
    // with no fixed offset.
    const int16_t a = SpinAngle(r.ActionFrame);
    r.SpawnOffsetX = 2 * FixedCos(a);
    r.SpawnOffsetY = 2 * FixedSin(a);
}
template <int32_t Kind>
void LastShot(int32_t slot) {
    // From frame 27 each call still requests a shot and sets FallAccel. The frame-27 call advances
    // the counter to 28, and GoesTo(28) then switches Action to air neutral.
    RequestKind<Kind>(slot);
    FighterRecords[slot].FallAccel = 24.0;
}
void PayAndTurn(int32_t slot) {
    FenwynPayAndFlash<kFenwynSuperCost, 2>(slot);
    FighterRecords[slot].TurnRequest = 1;
}

constexpr FieldSet kHold[] = {{F::VelocityX, 0}, {F::VelocityY, 0}};
// Frame 9 pays through Pay, and each of frames 10 to 26 requests one shot of Kind, 17 in all. Pay
// is a reference template argument, so the Hook needs static storage, which kPayStream and
// kPayStreamAndTurn have.
template <int32_t Kind, const Hook& Pay>
constexpr ActionRow kStreamRows[] = {
    {.At = Frame(0), .Cell = 101, .Off = true, .Motion = {kHold[0], kHold[1]}, .Cancel = kMaxOnly},
    {.At = Frames(1, 8), .Cell = 101},
    {.At = Frame(9), .Cell = 101, .Call = Pay},
    {.At = Frames(10, 26), .Cell = 101, .Call = KIT_HOOK(RequestKind<Kind>)},
    {.At = FramesFrom(27), .Cell = 101, .Call = KIT_HOOK(LastShot<Kind>)},
};
constexpr Hook kPayStream = KIT_HOOK((FenwynPayAndFlash<kFenwynSuperCost, 2>));
constexpr Hook kPayStreamAndTurn = KIT_HOOK(PayAndTurn);

// ---- 1344: the homing spiral ------------------------------------------------------------------------------

// A point turning once every 8 frames on a radius that grows with every frame.
void Spiral(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int16_t a = SpinAngle(r.ActionFrame);
    // The radius grows by 6 a frame from 50: frame 10 gives 110 and frame 59 gives 404.
    // Multiplying before dividing by 100 keeps precision at small radii.
    const int32_t radius = 6 * r.ActionFrame + 50;
    r.SpawnOffsetX = FixedCos(a) * radius / 100;
    r.SpawnOffsetY = FixedSin(a) * radius / 100;
}
// Aimed once, 8 pixels above the opponent: every shot of this spiral starts from this base velocity.
void AimSpiral(int32_t slot) {
    // Frame 9's hook pays, then aims at a point 800 above the opponent. The differences are formed
    // in 64 bits, divided by 64 and narrowed to int16 for FixedAngle.
    FenwynPayAndFlash<kFenwynMaxCost, 3>(slot);
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& o = FighterRecords[OpponentSlot(slot)];
    const auto dx = static_cast<int16_t>((static_cast<int64_t>(o.X) - r.X) / 64);
    const auto dy = static_cast<int16_t>((static_cast<int64_t>(o.Y) - 800 - r.Y) / 64);
    const int16_t a = FixedAngle(dx, dy);
    // Scaled by 800/1024 with the multiply first, so a cosine of 1024 gives 800. The Y component
    // is negated.
    r.WorkVars[1] = FixedCos(a) * 800 / 1024;
    r.WorkVars[2] = -(FixedSin(a) * 800 / 1024);
}
// Frames 0 to 8 hold still, frame 9 aims, and each frame from 10 requests kind 67. With the end at
// 60, that makes 50 requests, each at the Spiral offset for its frame.
constexpr ActionRow kSpiralRows[] = {
    {.At = Frame(0), .Cell = 101, .Off = true, .Motion = {kHold[0], kHold[1]}, .Cancel = kMaxOnly},
    {.At = Frames(1, 8), .Cell = 101, .Motion = {kHold[0], kHold[1]}},
    {.At = Frame(9), .Cell = 101, .Call = KIT_HOOK(AimSpiral)},
    {.At = FramesFrom(10), .Cell = 101, .Call = KIT_HOOK(RequestKind<67>)},
};

// ---- 1325, 1327, 1326: the timed power-up, its forced end and the exhaustion -----------------------------

constexpr ActionRow kPowerUpRows[] = {
    {.At = Frame(0),
     .Cell = 167,
     .Off = true,
     .Extras = {{F::TurnRequest, 1}},
     .Spawn = SpawnRequest{fwkPowerUp, 0, 0},
     .Call = KIT_HOOK((FenwynPayAndFlash<kFenwynMaxCost, 3>))},
    {.At = FramesFrom(1), .Cell = 167},
};

// She is thrown back from the opponent by the push strength of the last blow she took (straight up for
// 0), in her first knockdown picture.
void ThrownOff(int32_t slot) {
    // Facing is updated first because Direction sets the push's sign: Direction 1 and push 3 give
    // VelocityX -600. A null reference counts as push 0. A SpeedPercent of 50 gives VelocityY 220.
    UpdateFacing(slot);
    TFighterRecord& r = FighterRecords[slot];
    const int64_t push = r.PushStrengthRef != nullptr ? *r.PushStrengthRef : 0;
    r.VelocityX = static_cast<int32_t>(-(static_cast<int64_t>(r.Direction) * push * 200));
    r.Cell = r.CommonCells.At(18);
    r.Posture = psAirLocked;
    r.VelocityY = r.SpeedPercent * 440 / 100;
}
template <int32_t Entry>
void KnockdownCell(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Cell = r.CommonCells.At(Entry);
}
// Common entries 18 to 21 play in bands until the landing action takes over. The rows set no cell
// of their own.
constexpr ActionRow kForcedFlightRows[] = {
    {.At = Frame(0), .Call = KIT_HOOK(ThrownOff)},
    {.At = Frames(1, 7), .Call = KIT_HOOK(KnockdownCell<19>)},
    {.At = Frames(8, 15), .Call = KIT_HOOK(KnockdownCell<20>)},
    {.At = FramesFrom(16), .Call = KIT_HOOK(KnockdownCell<21>)},
};

void EmptyGauge(int32_t slot) { FighterRecords[slot].PowerGauge = 0; }
// At 8 frames a cell one cycle lasts 64 frames, so NextAt(160) falls halfway through the third
// cycle.
constexpr int32_t kExhaustedLoop[] = {159, 160, 161, 162, 163, 164, 165, 166};
constexpr ActionRow kExhaustedRows[] = {
    {.At = Frame(0), .CellLoop = kExhaustedLoop, .LoopFrames = 8, .Call = KIT_HOOK(EmptyGauge)},
    {.At = FramesFrom(1), .CellLoop = kExhaustedLoop, .LoopFrames = 8},
};

// The shared shape of both streams and the spiral. Gravity is off every frame, and the offset hook
// runs on every call before the rows. GoesTo(end) switches to air neutral.
constexpr ActionDef AirShots(const char* name, int32_t level, Hook offsets, std::span<const ActionRow> rows,
                             int32_t end) {
    return ActionDef{.Name = name,
                     .Posture = psAir,
                     .AttackLevel = level,
                     .LandingAction = actLand,
                     .Every = {{F::HitsLying, 1}, {F::Afterimages, 1}, {F::PushOff, 1}, {F::NoGravity, 1}},
                     .Fixed = offsets,
                     .Base = kSupersOnContact,
                     .Rows = rows,
                     .End = GoesTo(end, actAirNeutral)};
}

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------------

const ActionDef kFenwynConjure{.Name = "conjured striker",
                               .Posture = psStand,
                               .AttackLevel = 4,
                               .Every = {{F::Afterimages, 1}},
                               .Base = kClosed,
                               .Rows = kConjureRows,
                               .End = NextAt(126, actStand)};
const ActionDef kFenwynConjureRelease{.Name = "conjured striker brought down",
                                      .Posture = psStand,
                                      .AttackLevel = 4,
                                      .Every = {{F::Afterimages, 1}},
                                      .Base = kClosed,
                                      .Rows = kReleaseRows,
                                      .End = NextAt(66, actStand)};
// Kind 48 at X 0 and kind 51 at X 3200, unflipped. The far versions flip the spawn at 28000 and
// 25600.
const ActionDef kFenwynTurretNear = Turret("aimed turret at her feet", kTurretRows<48, 0, false>);
const ActionDef kFenwynTurretAhead = Turret("lurching turret ahead", kTurretRows<51, 3200, false>);
const ActionDef kFenwynTurretFar =
    Turret("aimed turret far ahead, facing back", kTurretRows<48, 28000, true>);
const ActionDef kFenwynTurretFarAhead =
    Turret("lurching turret far ahead, facing back", kTurretRows<51, 25600, true>);

// The Fixed hook rewrites the slam reaction bytes on every call.
const ActionDef kFenwynAirDive{
    .Name = "air dive",
    .Posture = psAir,
    .AttackLevel = 3,
    .LandingAction = fwnAirSuperLanding,
    .Every = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::Afterimages, 1}, {F::PushOff, 1}},
    .Fixed = KIT_HOOK(DiveBytes),
    .Base = kSupersOnContact,
    .Rows = kDiveRows,
    .End = LandingFallback(160, actLandRecover)};
// ScheduleCycle 12 makes the schedule see ActionFrame mod 12. Bursts come on 1 (flipped), 7, 13
// (13 mod 12 = 1, flipped) and 19, and then NextAt(24) sets NextAction.
const ActionDef kFenwynGroundBlow{.Name = "dive's ground blow",
                                  .Posture = psStand,
                                  .AttackLevel = 3,
                                  .Every = {{F::HitsLying, 1},
                                            {F::HitsKnockedDown, 1},
                                            {F::KeepReaction, 1},
                                            {F::Afterimages, 1},
                                            {F::PushOff, 1}},
                                  .Fixed = KIT_HOOK(GroundBlowData),
                                  .Base = kSupersOnContact,
                                  .Schedule = kGroundBlowBursts,
                                  .ScheduleCycle = 12,
                                  .Rows = kGroundBlowRows,
                                  .End = NextAt(24, fwnAirSuperLandingSecond)};
const ActionDef kFenwynBackHop{.Name = "back hop",
                               .LandingAction = actLand,
                               .AttackOffEveryFrame = true,
                               .Base = kClosed,
                               .Rows = kBackHopRows,
                               .End = GoesToFrame0(32, actAirBack)};

const ActionDef kFenwynStreamAhead =
    AirShots("shot stream ahead", 3, KIT_HOOK(SwingAhead), kStreamRows<60, kPayStream>, 28);
const ActionDef kFenwynStreamAround =
    AirShots("shot stream around her", 3, KIT_HOOK(CircleAround), kStreamRows<61, kPayStreamAndTurn>, 28);
const ActionDef kFenwynSpiral = AirShots("homing spiral", 4, KIT_HOOK(Spiral), kSpiralRows, 60);

const ActionDef kFenwynPowerUp{.Name = "timed power-up",
                               .Posture = psStand,
                               .AttackLevel = 4,
                               .Every = {{F::Afterimages, 1}, {F::HurtOff, 1}},
                               .Base = kClosed,
                               .Rows = kPowerUpRows,
                               .End = NextAt(20, actStand)};
// No end of its own: the landing makes the exhaustion.
const ActionDef kFenwynForcedFlight{.Name = "power-up's forced flight",
                                    .LandingAction = fwnPowerUpEndLanding,
                                    .AttackOffEveryFrame = true,
                                    .Every = {{F::HurtOff, 1}, {F::ThrowProtection, 5}},
                                    .Base = kClosed,
                                    .Rows = kForcedFlightRows};
const ActionDef kFenwynExhausted{.Name = "exhausted",
                                 .Posture = psStand,
                                 .AttackLevel = 4,
                                 .AttackOffEveryFrame = true,
                                 .Every = {{F::Afterimages, 1}},
                                 .Base = kClosed,
                                 .Rows = kExhaustedRows,
                                 .End = NextAt(160, actStand)};
