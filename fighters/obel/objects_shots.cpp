// Obel's shots: the falling shot with its burst and fade, the shot and its slowed remainder, the four
// short hits of his stream, and the diving shot with the blast it leaves where it lands.
#include "fighters/obel/object_rows.h"
#include "fighters/obel/objects.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;
using namespace obel_rows;

// The shots are armed again on every third frame.
void ArmEveryThirdFrame(int32_t slot, int32_t index) {
    // Takes a reference into the fighter's record, so the write below changes the live object and
    // not a copy.
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // AttackOff is cleared on frames 0, 3, 6, 9 and so on. Anything that sets it to nonzero in
    // between, for example on frame 4, stays in force until frame 6.
    if (o.Frame % 3 == 0) o.AttackOff = 0;
}

// The slowed shot keeps a third of its flight and hits harder once past its frame 20.
void SlowedShotFrame(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // This runs once, on frame 0. Integer division truncates toward zero, so a momentum of 200
    // becomes 66 and -200 becomes -66.
    if (o.Frame == 0) o.MomentumX /= 3;
    // From frame 21 on, the attack bytes and PushStrength are written again on every frame, not
    // just once. This overrides the kind's ObjectAttack values of 31 and its PushStrength of 0 for
    // the rest of its life.
    if (o.Frame > 20) {
        // The array must hold exactly kAttackValueCount entries, because SetObjectAttackBytes
        // takes the array as a whole.
        const uint8_t values[kAttackValueCount] = {50, 50, 50, 50, 50, 50, acHigh};
        SetObjectAttackBytes(slot, index, values);
        o.PushStrength = 1;
    }
    // The slowed shot's hook replaces the plain one. It has to call the re-arm itself, or it would
    // lose the every-third-frame re-arm that the straight shot gets.
    ArmEveryThirdFrame(slot, index);
}

// A single cell entry applies from frame 0 for the whole life of the falling shot.
constexpr KindCell kFallingShotCells[] = {{.At = FramesFrom(0), .Base = 7, .Div = 1, .Mod = 16}};
// The start from rest, then the launch forward; it falls at a steady speed under gravity.
constexpr KindRow kFallingShotRows[] = {
    DutyRow(0),
    StillRow(),
    {.At = Frame(0), .Set = {{OF::ImpulseX, 320}}},
    {.At = FramesFrom(0), .Set = {{OF::VelocityY, -320}}},
    ArmRow(0),
    ArmRow(3),
    ArmRow(6),
};

}  // namespace

// Hit, guard, being struck and landing all lead to the same next kind, 32. Whichever way the
// falling shot ends, it gives way to that one kind. The launch comes from the ImpulseX row on
// frame 0 only, while the VelocityY row is rewritten on every frame from frame 0. Its ArmRow
// entries re-arm it at frames 0, 3 and 6.
constexpr KindDef kObelFallingShot{
    .Name = "falling shot",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 1},
              {OF::HurtOff, 0},
              {OF::Posture, 2},
              {OF::GuardDamage, 120},
              {OF::Damage, 2600},
              {OF::HitStrength, 80},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::KindAfterHit, 32},
              {OF::KindAfterGuarded, 32},
              {OF::StruckKinds, 32},
              {OF::KindOnLanding, 32},
              {OF::PushStrength, 1}},
    .Attack = ObjectAttack{acHigh, {20, 20, 20, 20, 20, 20}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kFallingShotCells,
    .Rows = kFallingShotRows,
    .End = NextKindAt(72, 6),
};

namespace {
// This cell uses Div 2 with no Mod, unlike the falling shot's Div 1 and Mod 16.
constexpr KindCell kShotBurstCells[] = {{.At = FramesFrom(0), .Base = 47, .Div = 2}};
// The burst is armed at frames 0, 2, 4 and 6 within its LifeOf(8), so it can strike up to four
// times. Its PushStrength of 0 replaces the falling shot's 1.
constexpr KindRow kShotBurstRows[] = {DutyRow(), StillRow(), SparkRow(), ArmRow(0),
                                      ArmRow(2), ArmRow(4),  ArmRow(6)};
}  // namespace

constexpr KindDef kObelShotBurst{
    .Name = "falling shot burst",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 1},
              {OF::HurtOff, 0},
              {OF::Posture, 2},
              {OF::GuardDamage, 55},
              {OF::Damage, 2400},
              {OF::HitStrength, 50},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::PushStrength, 0}},
    .Attack = ObjectAttack{acHigh, {30, 30, 30, 30, 30, 40}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kShotBurstCells,
    .Rows = kShotBurstRows,
    .Sound = 0,
    .End = LifeOf(8),
};

namespace {
// The fade reuses the falling shot's blending and posture but has its own cell entry.
constexpr KindCell kShotFadeCells[] = {{.At = FramesFrom(0), .Base = 15, .Div = 3, .Mod = 8}};
constexpr KindRow kFadeRows[] = {DutyRow(), StillRow()};
}  // namespace

// The fade sets AttackOff and HurtOff to 1 in Every and has no Attack, no Hook and no ArmRow.
// Nothing in this kind ever clears AttackOff again.
constexpr KindDef kObelShotFade{
    .Name = "falling shot fade",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 2}},
    .Cells = kShotFadeCells,
    .Rows = kFadeRows,
    .End = LifeOf(24),
};

namespace {
// This is the same cell entry as the diving shot's, with Base 31, Div 1 and Mod 8.
constexpr KindCell kShotCells[] = {{.At = FramesFrom(0), .Base = 31, .Div = 1, .Mod = 8}};
// From frame 0, StruckKinds and KindOnLanding are set to 8 on every frame. Together with
// KindAfterHit and KindAfterGuarded in Every, all four outcomes lead to kind 8. The row's
// PushStrength of -3 is the only PushStrength this kind sets.
constexpr KindRow kShotRows[] = {
    DutyRow(),
    StillRow(),
    {.At = Frame(0), .Set = {{OF::ImpulseX, 20}}},
    SparkRow(),
    {.At = FramesFrom(0), .Set = {{OF::StruckKinds, 8}, {OF::KindOnLanding, 8}, {OF::PushStrength, -3}}},
};
}  // namespace

// Every sets ImpulseX to 32 while the frame-0 row sets it to 20. Which one the object sees depends
// on the order in which the framework applies Every and the rows. Its hook re-arms it every third
// frame, so it can strike again at frames 3, 6 and so on during its LifeOf(72).
constexpr KindDef kObelStraightShot{
    .Name = "shot",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 2},
              {OF::HurtOff, 0},
              {OF::Posture, 2},
              {OF::GuardDamage, 160},
              {OF::LowGaugeGain, 1},
              {OF::ImpulseX, 32},
              {OF::SpeedX, 200},
              {OF::Damage, 3200},
              {OF::HitStrength, 80},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::KindAfterHit, 8},
              {OF::KindAfterGuarded, 8}},
    .Attack = ObjectAttack{acHigh, {30, 30, 30, 40, 40, 40}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kShotCells,
    .Rows = kShotRows,
    .Sound = 0,
    .Hook = KIT_KIND_HOOK(ArmEveryThirdFrame),
    .End = LifeOf(72),
};

namespace {
// This reuses the straight shot's Base 31 and Mod 8 with Div 2 instead of 1.
constexpr KindCell kSlowedShotCells[] = {{.At = FramesFrom(0), .Base = 31, .Div = 2, .Mod = 8}};
// Unlike the straight shot's rows, there is no StillRow here. VelocityY is zeroed once on frame 0,
// the same frame on which the hook divides MomentumX by 3.
constexpr KindRow kSlowedShotRows[] = {
    DutyRow(),
    SparkRow(),
    {.At = Frame(0), .Set = {{OF::VelocityY, 0}, {OF::PushStrength, -2}}},
};
}  // namespace

// PushStrength is set in three places: 0 in Every, -2 on frame 0 and 1 from frame 21 in the hook.
// Its LifeOf(24) leaves frames 21 to 23 with the stronger bytes of 50.
constexpr KindDef kObelSlowedShot{
    .Name = "slowed shot",
    .Every = {{OF::PushStrength, 0},
              {OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 2},
              {OF::HurtOff, 0},
              {OF::Posture, 2},
              {OF::GuardDamage, 35},
              {OF::LowGaugeGain, 1},
              {OF::Damage, 3880},
              {OF::HitStrength, 33},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2}},
    .Attack = ObjectAttack{acHigh, {31, 31, 31, 31, 31, 31}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kSlowedShotCells,
    .Rows = kSlowedShotRows,
    .Sound = 0,
    .Hook = KIT_KIND_HOOK(SlowedShotFrame),
    .End = LifeOf(24),
};

namespace {
// All four stream hits share these rows and differ only in their cell Base and the numbers passed
// to StreamHit.
constexpr KindRow kStreamRows[] = {DutyRow(), StillRow(), SparkRow()};
constexpr KindCell kStreamCells10[] = {{.At = FramesFrom(0), .Base = 47}};
constexpr KindCell kStreamCells11[] = {{.At = FramesFrom(0), .Base = 48}};
constexpr KindCell kStreamCells12[] = {{.At = FramesFrom(0), .Base = 49}};
constexpr KindCell kStreamCells13[] = {{.At = FramesFrom(0), .Base = 50}};
// This goes in the sixth attack byte of every stream hit. It also goes in the third byte when it
// is passed as vsAirborne.
constexpr uint8_t kStreamAir = 41;

// One short hit of the stream: armed on its first frame only, three frames long.
constexpr KindDef StreamHit(const char* name, std::span<const KindCell> cells, int32_t guard, int32_t damage,
                            int32_t strength, int32_t push, uint8_t vsAirborne) {
    // The third and sixth attack bytes are the only ones that vary. With AttackOnAt 0 and
    // LifeOf(3), each hit has a single armed start in a three-frame life.
    return KindDef{.Name = name,
                   .Every = {{OF::BlendFlags, kObelBlendAdd},
                             {OF::AttackLevel, 1},
                             {OF::HurtOff, 0},
                             {OF::Posture, 2},
                             {OF::GuardDamage, guard},
                             {OF::Damage, damage},
                             {OF::HitStrength, strength},
                             {OF::CustomHitStop, 1},
                             {OF::HitStopFrames, 2},
                             {OF::PushStrength, push}},
                   .Attack = ObjectAttack{acHigh, {30, 30, vsAirborne, 30, 30, kStreamAir}},
                   .Flash = true,
                   .FlashRed = kFlashRed,
                   .FlashGreen = kFlashGreen,
                   .FlashBlue = kFlashBlue,
                   .Cells = cells,
                   .Rows = kStreamRows,
                   .Sound = 0,
                   .AttackOnAt = 0,
                   .End = LifeOf(3)};
}
}  // namespace

// For hits 10 and 12 the third byte is 30. For hits 11 and 13 it is kStreamAir, so both their
// third and sixth bytes are 41. Hit 11 pairs the highest damage, 4100, with the lowest strength,
// 10.
constexpr KindDef kObelStreamHit10 = StreamHit("stream hit 10", kStreamCells10, 100, 3200, 50, 2, 30);
constexpr KindDef kObelStreamHit11 = StreamHit("stream hit 11", kStreamCells11, 45, 4100, 10, 1, kStreamAir);
constexpr KindDef kObelStreamHit12 = StreamHit("stream hit 12", kStreamCells12, 65, 3800, 30, 2, 30);
constexpr KindDef kObelStreamHit13 = StreamHit("stream hit 13", kStreamCells13, 100, 3100, 22, 1, kStreamAir);

namespace {
// The shot begins armed through AttackOnAt 0 and has no ArmRow, so nothing in this kind re-arms it
// after that.
constexpr KindCell kDivingShotCells[] = {{.At = FramesFrom(0), .Base = 31, .Div = 1, .Mod = 8}};
// ImpulseX is zeroed on frame 0, and the movement comes from Every's SpeedX 400 and VelocityY
// -400. KindOnLanding 15 hands it on to another kind when it lands. Its hit stop of 20 frames is
// ten times that of the other shots.
constexpr KindRow kDivingShotRows[] = {
    DutyRow(0),
    {.At = Frame(0), .Set = {{OF::ImpulseX, 0}}},
    SparkRow(),
};
}  // namespace

constexpr KindDef kObelDivingShot{
    .Name = "diving shot",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 2},
              {OF::HurtOff, 0},
              {OF::Posture, 2},
              {OF::GuardDamage, 50},
              {OF::LowGaugeGain, 1},
              {OF::SpeedX, 400},
              {OF::VelocityY, -400},
              {OF::Damage, 6000},
              {OF::HitStrength, 80},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 20},
              {OF::KindOnLanding, 15}},
    .Attack = ObjectAttack{acHigh, {41, 41, 41, 41, 41, 41}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kDivingShotCells,
    .Rows = kDivingShotRows,
    .Sound = 0,
    .AttackOnAt = 0,
    .End = LifeOf(200),
};

namespace {
// The cell entry starts at Base 51 with Div 3 and no Mod.
constexpr KindCell kLandingBlastCells[] = {{.At = FramesFrom(0), .Base = 51, .Div = 3}};
// The blast is armed at frames 0, 3, 6, 9 and 12, which makes five arming points, and disarmed at
// 15. Frames 15 to 23 of its LifeOf(24) therefore cannot strike.
constexpr KindRow kLandingBlastRows[] = {
    DutyRow(), StillRow(), SparkRow(), ArmRow(0), ArmRow(3), ArmRow(6), ArmRow(9), ArmRow(12), DisarmRow(15),
};
}  // namespace

// HurtOff 1 and HitsDowned 1 are set only on this kind in the file. It is also the only kind here
// that spawns a child, kFlareChild.
constexpr KindDef kObelLandingBlast{
    .Name = "landing blast",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 2},
              {OF::HurtOff, 1},
              {OF::Posture, 0},
              {OF::GuardDamage, 60},
              {OF::Damage, 3800},
              {OF::HitStrength, 43},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 4},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{acHigh, {40, 40, 40, 40, 40, 40}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kLandingBlastCells,
    .Rows = kLandingBlastRows,
    .Children = kFlareChild,
    .Sound = 0,
    .End = LifeOf(24),
};
