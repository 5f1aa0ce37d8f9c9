// Obel's blasts and shots: the default kind, the rush supers' blast with its flare, the ground shot and
// its end, and the blast of his special chain.
#include "fighters/obel/object_rows.h"
#include "fighters/obel/objects.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;
using namespace obel_rows;

// The rush blast is drawn behind the fighters in odd slots.
void BehindInOddSlots(int32_t slot, int32_t index) {
    // Runs each frame as the rush blast's hook: index 3 gives DrawBehind 1 and index 4 gives 0, so
    // blasts in neighbouring slots alternate layers.
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.DrawBehind = (index & 1) != 0 ? 1 : 0;
}

constexpr KindCell kDefaultCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 2}};
// Shared by the default kind and the flare: the common duties and nothing more.
constexpr KindRow kDutyRows[] = {DutyRow()};

}  // namespace

// Stored into every kind before the real defs, so 0 and 40..127 keep it; it neither strikes nor
// can be struck, and it ends after 32 frames.
constexpr KindDef kObelDefaultKind{
    .Name = "default kind",
    .Every =
        {
            {OF::AttackLevel, 0},
            {OF::AttackOff, 1},
            {OF::HurtOff, 1},
            {OF::Posture, 2},
        },
    .Cells = kDefaultCells,
    .Rows = kDutyRows,
    .End = LifeOf(32),
};

namespace {
constexpr KindCell kRushBlastCells[] = {{.At = FramesFrom(0), .Base = 51, .Div = 1, .Mod = 8}};
// Armed on frames 0, 3 and 6 and switched off on 9, so it gets at most three hits, one per arming.
// The push is -2 over frames 0..2, 2 over 3..5 and -3 over 6..8.
constexpr KindRow kRushBlastRows[] = {
    DutyRow(), StillRow(),   SparkRow(),     ArmRow(0),     ArmRow(3),
    ArmRow(6), DisarmRow(9), PushRow(0, -2), PushRow(3, 2), PushRow(6, -3),
};
}  // namespace

// Hits downed opponents with a one-frame stop. The flare (37) appears where it starts on frame 0,
// a spark (9) rises on each hit, and it ends after 24 frames.
constexpr KindDef kObelRushBlast{
    .Name = "rush blast",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::Posture, 0},
              {OF::GuardDamage, 8},
              {OF::LowGaugeGain, 1},
              {OF::Damage, 1500},
              {OF::HitStrength, 50},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 1},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{acHigh, {60, 60, 110, 60, 60, 40}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kRushBlastCells,
    .Rows = kRushBlastRows,
    .Children = kFlareChild,
    .Sound = 0,
    .Hook = KIT_KIND_HOOK(BehindInOddSlots),
    .End = LifeOf(24),
};

namespace {
constexpr KindCell kFlareCells[] = {{.At = FramesFrom(0), .Base = 112, .Div = 1, .Mod = 4}};
}  // namespace

// The flare has no attack and no hurt box, and lives 24 frames, as long as the blast that leaves
// it.
constexpr KindDef kObelBlastFlare{
    .Name = "blast flare",
    .Every =
        {
            {OF::AttackLevel, 3},
            {OF::AttackOff, 1},
            {OF::HurtOff, 1},
            {OF::Posture, 0},
        },
    .Cells = kFlareCells,
    .Rows = kDutyRows,
    .End = LifeOf(24),
};

namespace {
constexpr KindCell kGroundShotCells[] = {{.At = FramesFrom(0), .Base = 23, .Div = 1, .Mod = 4}};
// The launch: from rest, then one strong push forward; every later frame keeps a small one.
constexpr KindRow kGroundShotRows[] = {
    DutyRow(),
    StillRow(),
    {.At = Frame(0), .Set = {{OF::ImpulseX, 1200}}},
    SparkRow(),
    {.At = FramesFrom(0), .Set = {{OF::PushStrength, -2}}},
};
}  // namespace

// Can be struck, since HurtOff is 0. A hit or a guard turns it into its end (3), and if neither
// happens it becomes 3 on its own at frame 72.
constexpr KindDef kObelGroundShot{
    .Name = "ground shot",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 1},
              {OF::HurtOff, 0},
              {OF::Posture, 0},
              {OF::GuardDamage, 130},
              {OF::ImpulseX, 22},
              {OF::Damage, 5000},
              {OF::HitStrength, 80},
              {OF::KindAfterHit, 3},
              {OF::KindAfterGuarded, 3},
              {OF::StruckKinds, 3}},
    .Attack = ObjectAttack{acHigh, {30, 30, 40, 30, 30, 40}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kGroundShotCells,
    .Rows = kGroundShotRows,
    .Sound = 0,
    .AttackOnAt = 0,
    .End = NextKindAt(72, 3),
};

namespace {
constexpr KindCell kShotEndCells[] = {{.At = FramesFrom(0), .Base = 27, .Div = 3, .Mod = 4}};
constexpr KindRow kShotEndRows[] = {DutyRow(), StillRow()};
}  // namespace

// Starts from rest and can neither hit nor be hurt; it lives 12 frames.
constexpr KindDef kObelShotEnd{
    .Name = "ground shot end",
    .Every =
        {
            {OF::BlendFlags, kObelBlendAdd},
            {OF::AttackLevel, 1},
            {OF::AttackOff, 1},
            {OF::HurtOff, 1},
            {OF::Posture, 0},
        },
    .Cells = kShotEndCells,
    .Rows = kShotEndRows,
    .End = LifeOf(12),
};

namespace {
constexpr KindCell kChainBlastCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 3}};
// Uses the rush blast's arming pattern, so at most three hits, with pushes of -1, 2 and -2.
constexpr KindRow kChainBlastRows[] = {
    DutyRow(), StillRow(),   SparkRow(),     ArmRow(0),     ArmRow(3),
    ArmRow(6), DisarmRow(9), PushRow(0, -1), PushRow(3, 2), PushRow(6, -2),
};
}  // namespace

// Compared with the rush blast: level 1, 3100 a hit instead of 1500, a 4-frame stop instead of 1,
// SpeedX 80, no layering hook, and 18 frames instead of 24.
constexpr KindDef kObelChainBlast{
    .Name = "chain blast",
    .Every = {{OF::BlendFlags, kObelBlendAdd},
              {OF::AttackLevel, 1},
              {OF::HurtOff, 1},
              {OF::Posture, 0},
              {OF::GuardDamage, 120},
              {OF::Damage, 3100},
              {OF::HitStrength, 38},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 4},
              {OF::SpeedX, 80},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{acHigh, {40, 40, 40, 40, 40, 40}},
    .Flash = true,
    .FlashRed = kFlashRed,
    .FlashGreen = kFlashGreen,
    .FlashBlue = kFlashBlue,
    .Cells = kChainBlastCells,
    .Rows = kChainBlastRows,
    .Children = kFlareChild,
    .Sound = 0,
    .End = LifeOf(18),
};
