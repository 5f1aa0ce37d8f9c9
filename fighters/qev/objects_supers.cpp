// The objects of qev's supers: the spiral emitters and their shots (and a shot scattered by an enemy
// object), the flash at his side, the sweep that runs in from behind the view and back, the falling and
// landed strike, and the long rush.
#include <cstdint>

#include "fighters/qev/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using namespace kit;

// The offset v * sin(angle) div 96 (or cos), toward zero; angles are 16-bit, 1024 steps a turn.
int32_t Spiral(int64_t v, int32_t angle, bool cosine) {
    // Masking through uint32_t wraps any angle, negative ones included, into one turn: 1048 gives
    // 24 and -24 gives 1000.
    const auto a = static_cast<int16_t>(static_cast<uint32_t>(angle) & 1023u);
    // The product is formed in 64 bits before the division by 96, so large radii times the table
    // value do not overflow; integer division truncates toward zero, so small negative offsets
    // round up to 0.
    return static_cast<int32_t>(v * (cosine ? FixedCos(a) : FixedSin(a)) / 96);
}

// Both emitters strike on every fifth frame.
void EmitterStrikes(TFighterObject& o) {
    // This only clears AttackOff, on frames 0, 5, 10 and so on; it never sets it, so between those
    // frames the flag keeps whatever the engine or a contact left there.
    if (o.Frame % 5 == 0) o.AttackOff = 0;
}
// The spiral emitter's shots come from kSpiralChildren in its table, so its hook only handles the
// strike timing.
void SpiralEmitter(int32_t slot, int32_t index) { EmitterStrikes(ObjectOf(slot, index)); }
// The drift emitter's spiral runs the sine forward and the cosine backward, so its shots sweep an
// ellipse rather than a circle: its offset is its own.
void DriftEmitter(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    EmitterStrikes(o);
    const int32_t f = o.Frame;
    // Adding 1024 is one whole turn, so after the mask in Spiral the angles are 24f and -24f. At
    // frame 3 the radius is 30, the X angle is 72 and the Y angle is 952.
    o.ChildOffsetX = Spiral(10 * static_cast<int64_t>(f), 1024 + 24 * f, false);
    o.ChildOffsetY = Spiral(10 * static_cast<int64_t>(f), 1024 - 24 * f, true);
    // ChildKind is only written on even frames and never cleared here, so kind 13 stays named from
    // frame 0 on.
    if (f % 2 == 0) o.ChildKind = 13;
}

// Spiral shots fly at one of eight speeds by their slot; their guard damage wears off as they go.
void SpiralShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    // Written on every call, so this is the only speed the spiral shot has; its table passes speed
    // 0, which maps to OF::None. Slot 5 gives 520 + 320 = 840, and the eight speeds run from 520
    // to 968.
    o.SpeedX = 520 + 64 * (index % 8);
    // Frame 0 gives 68 and frame 40 gives 58; the table sets no GuardDamage, so this value is the
    // only one.
    o.GuardDamage = 68 - o.Frame / 4;
}
// Drift shots drift at one of four heights by their slot.
void DriftShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    // Frame 0 keeps the zero that kShotRows sets. From frame 1 on, slots give -64, -32, 0 or 32 by
    // index mod 4, and the value is rewritten every call.
    if (o.Frame >= 1) o.VelocityY = 32 * (index % 4) - 64;
    // Drops twice as fast as the spiral shot's: frame 40 gives 28.
    o.GuardDamage = 48 - o.Frame / 2;
}
// A struck shot flies off by its slot.
void Scatter(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    // The launch is applied once; after frame 0 the shot moves under gravity, since its table
    // leaves NoGravity at 0.
    if (o.Frame != 0) return;
    o.ImpulseX = 64 * index - 240;
    // Slot 2 gives ImpulseX -112 and VelocityY 552; each higher slot pushes 64 further forward and
    // 96 higher.
    o.VelocityY = 96 * index + 360;
}

// The strikes' damage and strength cycle with the frame; each names the kind its landing turns it into.
struct TStrike {
    int32_t Kind;
    int32_t Damage, DamageStep;      // Damage + DamageStep * (F mod 6)
    int32_t Strength, StrengthStep;  // Strength + StrengthStep * (F mod 4)
    int32_t Landing;
    bool FromBehindView;  // X placed behind the view on the first frame
};
// Kinds 24 (sweep), 26 (return), 28 (falling), 29 (landed) and 30 (rush). For kind 26 at frame 8,
// damage is 8000 + 640 * 2 = 9280 and strength is 75 + 3 * 0 = 75. Only kind 28 names a landing
// kind (29); the rest write 0.
constexpr TStrike kStrikes[] = {
    {24, 1000, 240, 60, 2, 0, true},   {26, 8000, 640, 75, 3, 0, false}, {28, 8000, 240, 60, 2, 29, false},
    {29, 12000, 240, 64, 2, 0, false}, {30, 4000, 540, 62, 3, 0, true},
};
// The view is 320 px wide: behind it by 96 px on the side the object runs from.
constexpr int32_t kBehindLeft = -9600;
// 41600 is 320 + 96 px in the same hundredths as -9600, so the object starts 96 px past the right
// edge.
constexpr int32_t kBehindRight = 41600;

// Scans kStrikes for the object's kind. A kind not in the table is left untouched; a match
// overwrites Damage, HitStrength and KindOnLanding on every call.
void Strike(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    for (const TStrike& s : kStrikes) {
        if (s.Kind != o.Kind) continue;
        const int32_t f = o.Frame;
        o.Damage = s.Damage + s.DamageStep * (f % 6);
        o.HitStrength = s.Strength + s.StrengthStep * (f % 4);
        o.KindOnLanding = s.Landing;
        // Runs only on frame 0 and only for kinds 24 and 30. Facing 1 starts left of CameraX, any
        // other facing starts right of it.
        if (s.FromBehindView && f == 0) o.X = CameraX + (o.Facing == 1 ? kBehindLeft : kBehindRight);
        return;
    }
}

// The sweep turns back on its 14th frame, or earlier once 60 px beyond the stage edge ahead of it.
void SweepTurn(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    // Facing 1 tests the right limit and facing 0 the left; any other facing value is never far,
    // leaving only the frame limit.
    const bool far = o.Facing == 1 ? o.X > 70000 : o.Facing == 0 && o.X < -6000;
    // NextKind is set again on every call from frame 14 on; the sweep's table has no End, so this
    // switch is what ends it.
    if (o.Frame >= 14 || far) o.NextKind = 26;
}

// Shared by all five kinds in kStrikes, which is why Strike looks the kind up rather than taking
// its values as arguments.
constexpr KindHook kStrikeHook = KIT_KIND_HOOK(Strike);

// Used by the super flash: it zeroes all three motion values on frame 0 so the flash stays where
// it was placed.
constexpr KindRow kStillStart[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::VelocityY, 0}}}};

// Emitters 9 and 12.
constexpr KindCell kEmitterCells[] = {{.At = FramesFrom(0), .Base = 274, .Div = 3, .Mod = 6}};
// Frame 0 stops all motion and sets UnblockableAirborne; frames 0 to 11 also set
// UnblockableCrouching.
constexpr KindRow kEmitterRows[] = {
    {.At = Frame(0),
     .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::VelocityY, 0}, {OF::UnblockableAirborne, 1}}},
    {.At = Frames(0, 11), .Set = {{OF::UnblockableCrouching, 1}}},
};
// Kind 10 every fourth frame on a growing circle. The drift emitter passes no child table and
// places its shots through ChildOffsetX/Y and ChildKind from its hook instead.
constexpr ChildRule kSpiralChildren[] = {
    {.Kind = 10, .Every = 4, .Circle = true, .Angle = -30, .Radius = 24, .RadiusStep = 4, .Divisor = 96}};

// A speedX of 0 becomes OF::None, so nothing writes SpeedX and the spiral emitter stays put.
// KindOnLanding is forced to 0 each frame through ByFrame.
constexpr KindDef EmitterDef(const char* name, int32_t guardDamage, int32_t speedX, int32_t damage,
                             int32_t strength, const ObjectAttack& attack,
                             std::span<const ChildRule> children, KindHook hook, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4},
                  {OF::Posture, 2},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Sheet, 0},
                  {OF::NoGravity, 1},
                  {OF::LowGaugeGain, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 3},
                  {OF::HitsDowned, 0},
                  {OF::PushStrength, 0},
                  {OF::GuardDamage, guardDamage},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength}},
        .Attack = attack,
        .ByFrame = {{OF::KindOnLanding, 0, 0}, {speedX != 0 ? OF::SpeedX : OF::None, speedX, 0}},
        .Cells = kEmitterCells,
        .Rows = kEmitterRows,
        .Children = children,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

}  // namespace

constexpr KindDef kQevObjectSpiralEmitter =
    EmitterDef("spiral emitter", 35, 0, 1884, 72, ObjectAttack{acHigh, {30, 30, 30, 30, 30, 30}},
               kSpiralChildren, KIT_KIND_HOOK(SpiralEmitter), 54);
// With an empty child table, every drift shot comes from DriftEmitter's ChildKind of 13.
constexpr KindDef kQevObjectDriftEmitter =
    EmitterDef("drift emitter", 26, 120, 1450, 65, ObjectAttack{acHigh, {30, 30, 41, 30, 30, 41}}, {},
               KIT_KIND_HOOK(DriftEmitter), 36);

namespace {
// Stops all motion on frame 0 and keeps the shot unblockable in the air for frames 0 to 3.
constexpr KindRow kShotRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::VelocityY, 0}}},
    {.At = Frames(0, 3), .Set = {{OF::UnblockableAirborne, 1}}},
};
// Both shot kinds share base 280 and a ten-cell loop; the spiral shot moves to its next cell every
// 3 frames and the drift shot every 2.
constexpr KindCell kSpiralShotCells[] = {{.At = FramesFrom(0), .Base = 280, .Div = 3, .Mod = 10}};
constexpr KindCell kDriftShotCells[] = {{.At = FramesFrom(0), .Base = 280, .Div = 2, .Mod = 10}};

// StruckKinds 11 turns a shot struck by an enemy object into the scattered shot, whose Scatter
// hook launches it by slot.
constexpr KindDef ShotDef(const char* name, int32_t speedX, int32_t damage, int32_t strength,
                          const ObjectAttack& attack, std::span<const KindCell> cells, int32_t hitAt,
                          KindHook hook) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4},
                  {OF::Posture, 2},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Sheet, 0},
                  {OF::NoGravity, 1},
                  {OF::LowGaugeGain, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 2},
                  {OF::StruckKinds, 11},
                  {OF::HitsDowned, 1},
                  {OF::PushStrength, 1},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength}},
        .Attack = attack,
        .ByFrame = {{OF::KindOnLanding, 0, 0}, {speedX != 0 ? OF::SpeedX : OF::None, speedX, 0}},
        .Cells = cells,
        .Rows = kShotRows,
        .Sound = 5,
        .AttackOnAt = hitAt,
        .Hook = hook,
        .End = LifeOf(44),
    };
}
}  // namespace

// The attack turns on from frame 2 here and from frame 1 for the drift shot; the drift shot's
// speed of 820 comes from ByFrame, while the spiral shot's speed comes from its hook.
constexpr KindDef kQevObjectSpiralShot =
    ShotDef("spiral shot", 0, 3420, 80, ObjectAttack{acHigh, {30, 30, 41, 30, 30, 40}}, kSpiralShotCells, 2,
            KIT_KIND_HOOK(SpiralShot));
constexpr KindDef kQevObjectDriftShot =
    ShotDef("drift shot", 820, 3160, 77, ObjectAttack{acHigh, {30, 30, 30, 30, 30, 30}}, kDriftShotCells, 1,
            KIT_KIND_HOOK(DriftShot));

namespace {
constexpr KindCell kScatteredCells[] = {{.At = FramesFrom(0), .Base = 280, .Div = 4, .Mod = 10}};
// The frame-0 row zeroes only the run-up; the launch comes from Scatter. AttackOff is cleared on
// frames 2 and 3.
constexpr KindRow kScatteredRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::Posture, 3}}},
    {.At = Frames(2, 3), .Set = {{OF::AttackOff, 0}}},
};
}  // namespace

constexpr KindDef kQevObjectScatteredShot{
    .Name = "scattered shot",
    .Every = {{OF::AttackLevel, 4},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 0},
              {OF::NoGravity, 0},
              {OF::LowGaugeGain, 1},
              {OF::GuardDamage, 125},
              {OF::Damage, 6400},
              {OF::HitStrength, 70},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::HitsDowned, 1},
              {OF::PushStrength, 1},
              {OF::KindOnLanding, 0}},
    .Attack = ObjectAttack{acHigh, {30, 30, 41, 30, 30, 41}},
    .Cells = kScatteredCells,
    .Rows = kScatteredRows,
    .Sound = 6,
    .Hook = KIT_KIND_HOOK(Scatter),
    .End = LifeOf(82),
};

namespace {
constexpr KindCell kSuperFlashCells[] = {{.At = FramesFrom(0), .Base = 290, .Div = 3, .Mod = 12}};
}  // namespace

// Sets no hook and no attack; RunsInFreeze lets it keep animating while the game is frozen.
constexpr KindDef kQevObjectSuperFlash{
    .Name = "super flash",
    .Every = {{OF::AttackLevel, 4},
              {OF::Posture, 0},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 0},
              {OF::RunsInFreeze, 1},
              {OF::KindOnLanding, 0}},
    .Cells = kSuperFlashCells,
    .Rows = kStillStart,
    .End = LifeOf(36),
};

namespace {
// The sweep family runs along the ground at one speed on the effect sheet.
constexpr ObjectFieldSet kSweepGround[] = {{OF::AttackLevel, 3}, {OF::Posture, 0}, {OF::NoGravity, 0},
                                           {OF::HurtOff, 1},     {OF::PushOff, 1}, {OF::Sheet, 1},
                                           {OF::SpeedX, 2000}};
constexpr KindCell kSweepCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 2, .Mod = 4}};
constexpr KindCell kSpentCells[] = {{.At = FramesFrom(0), .Base = 5}};
// Pushes it forward at the start. kReturnRows pushes harder the other way and asks for a turn, so
// the return runs back the way it came.
constexpr KindRow kSweepRows[] = {{.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 4800}}}};
constexpr KindRow kReturnRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, -5800}, {OF::TurnRequest, 2}}}};
}  // namespace

// Sets no End: it runs until SweepTurn switches it to the return sweep (26), at frame 14 or
// earlier.
constexpr KindDef kQevObjectSweep{
    .Name = "sweep",
    .Every = {kSweepGround[0],
              kSweepGround[1],
              kSweepGround[2],
              kSweepGround[3],
              kSweepGround[4],
              kSweepGround[5],
              kSweepGround[6],
              {OF::AttackOff, 0},
              {OF::LowGaugeGain, 1},
              {OF::GuardDamage, 200},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 0},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{acHigh, {40, 40, 50, 40, 40, 50}},
    .Cells = kSweepCells,
    .Rows = kSweepRows,
    .Hook = kStrikeHook,
    .After = KIT_KIND_HOOK(SweepTurn),
};

// After a hit or a guard it becomes the spent sweep (27); otherwise it ends after its 60-frame
// life.
constexpr KindDef kQevObjectSweepReturn{
    .Name = "return sweep",
    .Every = {kSweepGround[0],
              kSweepGround[1],
              kSweepGround[2],
              kSweepGround[3],
              kSweepGround[4],
              kSweepGround[5],
              kSweepGround[6],
              {OF::AttackOff, 0},
              {OF::LowGaugeGain, 1},
              {OF::GuardDamage, 480},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 30},
              {OF::HitsDowned, 1},
              {OF::ForceReaction, 1}},
    .Attack = ObjectAttack{acHigh, {50, 50, 50, 50, 50, 50}},
    .ByFrame = {{OF::PushStrength, -1, 0}, {OF::KindAfterHit, 27, 0}, {OF::KindAfterGuarded, 27, 0}},
    .Cells = kSweepCells,
    .Rows = kReturnRows,
    .Hook = kStrikeHook,
    .End = LifeOf(60),
};

namespace {
// Same ground fields as the live sweeps, but with the attack off and the one fixed cell 5.
constexpr KindDef HarmlessSweep(const char* name, KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {kSweepGround[0],
                  kSweepGround[1],
                  kSweepGround[2],
                  kSweepGround[3],
                  kSweepGround[4],
                  kSweepGround[5],
                  kSweepGround[6],
                  {OF::AttackOff, 1},
                  {OF::GuardDamage, 240},
                  {OF::KindOnLanding, 0}},
        .Cells = kSpentCells,
        .End = end,
    };
}
}  // namespace

constexpr KindDef kQevObjectSweepWaiting = HarmlessSweep("waiting sweep", NextKindAt(100, 26));
constexpr KindDef kQevObjectSweepSpent = HarmlessSweep("spent sweep", LifeOf(60));

namespace {
constexpr KindCell kFallingCells[] = {{.At = FramesFrom(0), .Base = 6, .Div = 2, .Mod = 4}};
// No launch: it falls under whatever gravity its slot holds.
constexpr KindRow kFallingRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 2400}, {OF::Posture, 2}}}};
}  // namespace

// Sets no End: VelocityY -2200 and SpeedX 1000 are rewritten every call, and it ends when it
// lands, since Strike gives kind 28 the landing kind 29.
constexpr KindDef kQevObjectFallingStrike{
    .Name = "falling strike",
    .Every = {{OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 1},
              {OF::LowGaugeGain, 1},
              {OF::GuardDamage, 400},
              {OF::NoGravity, 0},
              {OF::SpeedX, 1000},
              {OF::VelocityY, -2200},
              {OF::HitsDowned, 1},
              {OF::ForceReaction, 1},
              {OF::NoClash, 1},
              {OF::UnblockableCrouching, 1}},
    .Attack = ObjectAttack{acHigh, {40, 40, 40, 40, 40, 40}},
    .Cells = kFallingCells,
    .Rows = kFallingRows,
    .AttackOnAt = 0,
    .Hook = kStrikeHook,
};

namespace {
// Cells 10 to 12 each last four frames, then cell 13 holds from frame 12 on.
constexpr KindCell kLandedCells[] = {
    {.At = Frames(0, 3), .Base = 10},
    {.At = Frames(4, 7), .Base = 11},
    {.At = Frames(8, 11), .Base = 12},
    {.At = FramesFrom(12), .Base = 13},
};
// The strike holds still with its attack off for frames 0 to 3. It launches on frame 12, the same
// frame as AttackOnAt, and then runs at 3000.
constexpr KindRow kLandedRows[] = {
    {.At = Frames(0, 3), .Set = {{OF::MomentumX, 0}, {OF::Posture, 0}, {OF::AttackOff, 1}}},
    {.At = Frame(12), .Set = {{OF::SpeedX, 3400}, {OF::Posture, 3}, {OF::VelocityY, 3000}}},
    {.At = FramesFrom(13), .Set = {{OF::SpeedX, 3000}}},
};
}  // namespace

constexpr KindDef kQevObjectLandedStrike{
    .Name = "landed strike",
    .Every = {{OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 1},
              {OF::LowGaugeGain, 1},
              {OF::GuardDamage, 400},
              {OF::NoGravity, 0},
              {OF::HitsDowned, 1},
              {OF::UnblockableAirborne, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 32}},
    .Attack = ObjectAttack{acHigh, {60, 60, 60, 60, 60, 60}},
    .Cells = kLandedCells,
    .Rows = kLandedRows,
    .AttackOnAt = 12,
    .Hook = kStrikeHook,
    .End = LifeOf(90),
};

namespace {
constexpr KindCell kRushCells[] = {{.At = FramesFrom(0), .Base = 14, .Div = 1, .Mod = 16}};
// PushOff is 0 for frames 0 to 17, so only then does the rush push; from frame 18 on it is 1.
constexpr KindRow kRushRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 3600}}},
    {.At = Frames(0, 17), .Set = {{OF::PushOff, 0}}},
    {.At = FramesFrom(18), .Set = {{OF::PushOff, 1}}},
};
}  // namespace

// Live on every call, so it strikes again the frame after each contact.
constexpr KindDef kQevObjectRush{
    .Name = "rush",
    .Every = {{OF::AttackLevel, 4},
              {OF::AttackOff, 0},
              {OF::HurtOff, 1},
              {OF::Sheet, 1},
              {OF::LowGaugeGain, 1},
              {OF::GuardDamage, 60},
              {OF::PushStrength, 2},
              {OF::NoGravity, 0},
              {OF::Posture, 0},
              {OF::SpeedX, 1400},
              {OF::HitsDowned, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::ForceReaction, 1}},
    .Attack = ObjectAttack{acHigh, {50, 50, 50, 50, 50, 50}},
    .Cells = kRushCells,
    .Rows = kRushRows,
    .Hook = kStrikeHook,
    .End = LifeOf(65),
};
