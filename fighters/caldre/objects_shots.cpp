// Caldre's shots and effects: the fade effect (every kind without a handler of its own), the hopping
// bursts, the two spark chains, the eruptions, the orbs and their charge-ups, the vanish burst, the
// counter flare, the diving shot and its impact. Many of them spray sparks while she moves.
#include <cstdint>

#include "fighters/caldre/objects.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

// Does nothing when IsFighterSlot rejects the slot. Otherwise the position handed to PlaySoundAt
// is the owner's X, so a shot far across the stage sounds from her side.
void CaldreSoundAtOwner(int32_t slot, int32_t sound) {
    if (!IsFighterSlot(slot)) return;
    PlaySoundAt(slot, sound, FighterRecords[slot].X);
}

namespace {

using namespace kit;

// What a kind does beyond its table: its sound on the first frame (at her X), its attack switched on
// every n frames, and the sparks it sprays from an offset on every third frame of her current action.
inline constexpr int32_t kNoSound = -1;
// Because -1 marks "no spray", no entry can spray from an offset of exactly -1. Kind 17's SprayY
// of 0 is a real offset, so the vanish burst does spray.
inline constexpr int32_t kNoSpray = -1;
// One row per kind. ShotExtras applies only the first row whose Kind matches and stops there, so a
// kind listed twice would only get its first row.
struct TShotExtras {
    int32_t Kind;
    int32_t Sound;
    // Passed straight to CaldreArmEvery, which ignores any value of 0 or less. With 0, the attack
    // stays as the kind's table leaves it.
    int32_t ArmEvery;
    int32_t SprayY;  // kNoSpray: none; the spray's X offset is always 0
};
// Hopping bursts 2 and 36 play sound 0, re-arm every 6 frames and spray from Y offset 400.
// Eruptions 11, 12 and 32 play sound 1, never re-arm and spray from 1600. The drifting orb 16 only
// re-arms every 8 frames. The vanish burst 17 only sprays. The counter flare 28 plays sound 3 and
// re-arms every 3 frames. The diving shot 30 only plays sound 0. Each kind given kExtrasHook below
// has its row here.
constexpr TShotExtras kExtras[] = {
    {2, 0, 6, 400},       {36, 0, 6, 400},      {11, 1, 0, 1600},
    {12, 1, 0, 1600},     {32, 1, 0, 1600},     {16, kNoSound, 8, kNoSpray},
    {17, kNoSound, 0, 0}, {28, 3, 3, kNoSpray}, {30, 0, 0, kNoSpray},
};

// Sparks 3..10 by the object's own frame, while her action counter is a multiple of 3.
void SpraySparks(int32_t slot, TFighterObject& o, int32_t dy) {
    // Gated on her ActionFrame rather than the object's Frame, so the spray follows the rhythm of
    // her current action. It gives at most one spark request every third frame of that action.
    if (FighterRecords[slot].ActionFrame % 3 != 0) return;
    o.ChildOffsetX = 0;
    o.ChildOffsetY = dy;
    // The choice runs from the object's own Frame. Frames 0..2 give kind 3, 3..5 give kind 4, and
    // so on to frames 21..23, which give kind 10. Frame 24 wraps back to 3, so the eight spark
    // kinds cycle every 24 object frames.
    o.ChildKind = 3 + (o.Frame / 3) % 8;
}

// Searches kExtras for the object's current Kind on each call. A kind without a row passes through
// untouched.
void ShotExtras(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    for (const TShotExtras& e : kExtras) {
        if (e.Kind != o.Kind) continue;
        // Only on the object's own frame 0, so each object plays its sound once.
        if (e.Sound != kNoSound && o.Frame == 0) CaldreSoundAtOwner(slot, e.Sound);
        // Runs on every call. With ArmEvery 6 it clears AttackOff on frames 0, 6, 12 and so on,
        // letting the object strike again after a contact has switched its attack off.
        CaldreArmEvery(o, e.ArmEvery);
        if (e.SprayY != kNoSpray) SpraySparks(slot, o, e.SprayY);
        return;
    }
}
// The single hook shared by every kind with a row in kExtras. It is built once so the definitions
// below can all name it.
constexpr KindHook kExtrasHook = KIT_KIND_HOOK(ShotExtras);

// The cells of an eight-picture run that skips cell 14: 11, 12, 13, 15 .. 19 by F div 4.
constexpr KindCell kChargeCells[] = {{.At = Frames(0, 11), .Base = 11, .Div = 4},
                                     {.At = FramesFrom(12), .Base = 15, .Div = 4, .FromBandStart = true}};
// Orbs, the aimed shot and shards: 20 + ((F div 3) mod 4).
constexpr KindCell kOrbCells[] = {{.At = FramesFrom(0), .Base = 20, .Div = 3, .Mod = 4}};

}  // namespace

namespace {
// Cell 1 + F div 2 with no Mod, so across its 32-frame life it steps through cells 1 to 16 (frame
// 31 gives 1 + 15).
constexpr KindCell kFadeCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 2}};
}  // namespace

// AttackOff is set on every call and there is no hook, so this kind only animates for its 32
// frames.
constexpr KindDef kCaldreFade{
    .Name = "fade effect",
    .Every = {{OF::RunsInFreeze, 0}, {OF::Sheet, 1}, {OF::Posture, 2}, {OF::AttackOff, 1}},
    .Cells = kFadeCells,
    .End = LifeOf(32),
};

namespace {
constexpr ObjectAttack kHopAttack{1, {20, 20, 20, 20, 20, 20}};
// Cells 28 + F div 3, which runs 28 to 35 over the burst's 24 frames (frame 23 gives 28 + 7).
constexpr KindCell kHopCells[] = {{.At = FramesFrom(0), .Base = 28, .Div = 3}};
// Set down on its first frame, thrown up on its second.
constexpr KindRow HopRow(int32_t impulseX) {
    // Posture 3 with VelocityY 380 launches it on frame 1. The definition keeps NoGravity 0, so it
    // comes back down afterwards.
    return {.At = Frame(1),
            .Set = {{OF::Posture, 3}, {OF::VelocityY, 380}, {OF::ImpulseX, impulseX}, {OF::MomentumX, 0}}};
}
// The light and heavy tables differ only in the horizontal impulse passed to HopRow: 120 here, 160
// for the heavy burst.
constexpr KindRow kHopRows[] = {{.At = Frame(0), .Set = {{OF::Posture, 0}}}, HopRow(120)};
constexpr KindRow kHeavyHopRows[] = {{.At = Frame(0), .Set = {{OF::Posture, 0}}}, HopRow(160)};

// Both bursts share damage 2400, strength 32 and a 4-frame hit stop. The light one passes level 1,
// no low gauge gain and push 1; the heavy one passes level 2, gain 1 and push 2.
constexpr KindDef HopDef(const char* name, int32_t level, std::span<const KindRow> rows, int32_t lowGain,
                         int32_t push) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::Posture, 2},
                  {OF::NoGravity, 0},
                  {OF::AttackLevel, level},
                  {OF::Damage, 2400},
                  {OF::HitStrength, 32},
                  {OF::GuardDamage, 50},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 4},
                  {OF::HitsDowned, 1}},
        .Attack = kHopAttack,
        .ByFrame = {{OF::LowGaugeGain, lowGain, 0}, {OF::PushStrength, push, 0}},
        .Cells = kHopCells,
        .Rows = rows,
        .Hook = kExtrasHook,
        .End = LifeOf(24),
    };
}
}  // namespace

constexpr KindDef kCaldreHopBurst = HopDef("hopping burst", 1, kHopRows, 0, 1);
constexpr KindDef kCaldreHeavyHopBurst = HopDef("heavy hopping burst", 2, kHeavyHopRows, 1, 2);

namespace {
// A spark is thrown up from a standstill and lands as the next spark of its chain.
constexpr KindRow SparkThrow(int32_t velocityY, int32_t impulseX) {
    // velocityY sets how high the spark goes and impulseX how far it is pushed sideways. The
    // negative impulses of sparks 7, 9 and 10 send those sparks the other way.
    return {
        .At = Frame(0),
        .Set = {{OF::Posture, 3}, {OF::MomentumX, 0}, {OF::VelocityY, velocityY}, {OF::ImpulseX, impulseX}}};
}
constexpr KindRow kSpark3[] = {SparkThrow(580, 120)};
constexpr KindRow kSpark4[] = {SparkThrow(620, 200)};
constexpr KindRow kSpark5[] = {SparkThrow(320, 80)};
constexpr KindRow kSpark6[] = {SparkThrow(230, 280)};
constexpr KindRow kSpark7[] = {SparkThrow(540, -160)};
constexpr KindRow kSpark8[] = {SparkThrow(620, 160)};
constexpr KindRow kSpark9[] = {SparkThrow(340, -60)};
constexpr KindRow kSpark10[] = {SparkThrow(220, -320)};
// Each strip is eight cells, Base + (F div 4) mod 8. The two chains share the strips link for
// link: sparks 3 and 7 use 36, 4 and 8 use 44, 5 and 9 use 52, and 6 and 10 use 60.
constexpr KindCell kSparkCells36[] = {{.At = FramesFrom(0), .Base = 36, .Div = 4, .Mod = 8}};
constexpr KindCell kSparkCells44[] = {{.At = FramesFrom(0), .Base = 44, .Div = 4, .Mod = 8}};
constexpr KindCell kSparkCells52[] = {{.At = FramesFrom(0), .Base = 52, .Div = 4, .Mod = 8}};
constexpr KindCell kSparkCells60[] = {{.At = FramesFrom(0), .Base = 60, .Div = 4, .Mod = 8}};

// Any contact or landing turns the spark into next. A spark 3 that lands becomes 4, then 5, then
// 6. The last link of each chain passes 0, the entry her setup fills with the fade effect.
constexpr KindDef SparkDef(const char* name, std::span<const KindRow> thrown, std::span<const KindCell> cells,
                           int32_t next) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::NoGravity, 0},
                  {OF::KindAfterHit, next},
                  {OF::KindAfterGuarded, next},
                  {OF::StruckKinds, next},
                  {OF::KindOnLanding, next}},
        .BoxesOff = true,
        .Cells = cells,
        .Rows = thrown,
        .End = LifeOf(32),
    };
}
}  // namespace

constexpr KindDef kCaldreSpark3 = SparkDef("spark 3", kSpark3, kSparkCells36, 4);
constexpr KindDef kCaldreSpark4 = SparkDef("spark 4", kSpark4, kSparkCells44, 5);
constexpr KindDef kCaldreSpark5 = SparkDef("spark 5", kSpark5, kSparkCells52, 6);
constexpr KindDef kCaldreSpark6 = SparkDef("spark 6", kSpark6, kSparkCells60, 0);
constexpr KindDef kCaldreSpark7 = SparkDef("spark 7", kSpark7, kSparkCells36, 8);
constexpr KindDef kCaldreSpark8 = SparkDef("spark 8", kSpark8, kSparkCells44, 9);
constexpr KindDef kCaldreSpark9 = SparkDef("spark 9", kSpark9, kSparkCells52, 10);
constexpr KindDef kCaldreSpark10 = SparkDef("spark 10", kSpark10, kSparkCells60, 0);

namespace {
constexpr ObjectAttack kEruptionAttack{1, {40, 40, 40, 60, 60, 60}};
// 1, 2, 3 for three frames each, 4 while it strikes, then 5 .. 10 for three frames each.
constexpr KindCell kEruptionCells[] = {
    {.At = Frames(0, 8), .Base = 1, .Div = 3},
    {.At = Frames(9, 21), .Base = 4},
    {.At = Frames(22, 39), .Base = 5, .Div = 3, .FromBandStart = true},
};
// The same strip as the ground eruption, but cell 4 is held from frame 9 to 51. The run of cells 5
// to 10 then fills frames 52 to 69, the last of its 70-frame life.
constexpr KindCell kGreatEruptionCells[] = {
    {.At = Frames(0, 8), .Base = 1, .Div = 3},
    {.At = Frames(9, 51), .Base = 4},
    {.At = Frames(52, 69), .Base = 5, .Div = 3, .FromBandStart = true},
};
// Unblockable for standing opponents over frames 2..5, beginning when AttackOnAt switches the
// attack on. The attack is switched off again at frame 22, when the cells leave 4 for the
// fade-out.
constexpr KindRow kEruptionRows[] = {
    {.At = Frames(2, 5), .Set = {{OF::UnblockableStanding, 1}}},
    {.At = Frame(22), .Set = {{OF::AttackOff, 1}}},
};
// Adds unblockable-in-air over frames 6..8. It keeps striking until frame 38, although the strike
// cell lasts until 51.
constexpr KindRow kGreatEruptionRows[] = {
    {.At = Frames(2, 5), .Set = {{OF::UnblockableStanding, 1}}},
    {.At = Frames(6, 8), .Set = {{OF::UnblockableAirborne, 1}}},
    {.At = Frame(38), .Set = {{OF::AttackOff, 1}}},
};

// Only the great eruption passes hurtOff 0. The pulling eruption's push of -1 draws the opponent
// in, where the ground eruption's 1 pushes them away.
constexpr KindDef EruptionDef(const char* name, int32_t level, int32_t hurtOff, int32_t damage,
                              int32_t strength, int32_t guardDamage, int32_t push,
                              std::span<const KindCell> cells, std::span<const KindRow> rows, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::Posture, 0},
                  {OF::MomentumX, 0},
                  {OF::NoGravity, 0},
                  {OF::HurtOff, hurtOff},
                  {OF::AttackLevel, level},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength},
                  {OF::GuardDamage, guardDamage},
                  {OF::HitsDowned, 1},
                  {OF::PushStrength, push}},
        .Attack = kEruptionAttack,
        .Cells = cells,
        .Rows = rows,
        .AttackOnAt = 2,
        .Hook = kExtrasHook,
        .End = LifeOf(life),
    };
}
}  // namespace

constexpr KindDef kCaldreEruption =
    EruptionDef("ground eruption", 1, 1, 8220, 55, 180, 1, kEruptionCells, kEruptionRows, 40);
// Identical to the ground eruption except for the push of -1.
constexpr KindDef kCaldrePullingEruption =
    EruptionDef("pulling eruption", 1, 1, 8220, 55, 180, -1, kEruptionCells, kEruptionRows, 40);
constexpr KindDef kCaldreGreatEruption =
    EruptionDef("great eruption", 2, 0, 7200, 77, 200, 1, kGreatEruptionCells, kGreatEruptionRows, 70);

namespace {
// A charge-up holds still in the air, never strikes, and becomes its orb after 32 frames.
constexpr KindDef ChargeDef(const char* name, int32_t orb) {
    // MomentumX and VelocityY are zeroed on every call, and that is what keeps the charge-up in
    // place until it turns into the orb kind passed in.
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::Posture, 2},
                  {OF::MomentumX, 0},
                  {OF::VelocityY, 0},
                  {OF::NoGravity, 1}},
        .BoxesOff = true,
        .Cells = kChargeCells,
        .End = NextKindAt(32, orb),
    };
}
}  // namespace

// Charge-ups 13, 18 and 19 turn into kinds 14, 15 and 16: the lobbed orb, the hovering mine and
// the drifting orb.
constexpr KindDef kCaldreLobCharge = ChargeDef("lob charge-up", 14);
constexpr KindDef kCaldreMineCharge = ChargeDef("mine charge-up", 15);
constexpr KindDef kCaldreDriftCharge = ChargeDef("drift charge-up", 16);

namespace {
constexpr ObjectAttack kOrbAttack{1, {30, 30, 30, 40, 80, 80}};
// Both rows fire on frame 0. The first throws the orb up with VelocityY 640 and impulse 80 and
// keeps its attack off until AttackOnAt at frame 2. The second zeroes MomentumX.
constexpr KindRow kLobRows[] = {
    {.At = Frame(0), .Set = {{OF::AttackOff, 1}, {OF::Posture, 3}, {OF::VelocityY, 640}, {OF::ImpulseX, 80}}},
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}}},
};
constexpr KindRow kMineRows[] = {{.At = Frame(0), .Set = {{OF::AttackOff, 1}, {OF::MomentumX, 0}}}};

// Lobbed orb and hovering mine: one strike from frame 2, gone on any contact.
constexpr KindDef OrbDef(const char* name, int32_t noGravity, int32_t landing, std::span<const KindRow> rows,
                         int32_t life, int32_t speedAndRise) {
    // speedAndRise only acts as a flag. When it is nonzero, ByFrame zeroes VelocityY and SpeedX
    // and sets Posture 2 on each call. When it is zero, those lines become OF::None, so nothing
    // overwrites the flight that kLobRows set up.
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::HurtOff, 0},
                  {OF::NoGravity, noGravity},
                  {OF::AttackLevel, 1},
                  {OF::Damage, 9000},
                  {OF::HitStrength, 40},
                  {OF::HitsDowned, 1},
                  {OF::KindAfterHit, cdkVanishBurst},
                  {OF::KindAfterGuarded, cdkVanishBurst},
                  {OF::StruckKinds, cdkVanishBurst},
                  {OF::KindOnLanding, landing}},
        .Attack = kOrbAttack,
        // The mine holds still in every call; the lobbed orb keeps its flight.
        .ByFrame = {{speedAndRise != 0 ? OF::VelocityY : OF::None, 0, 0},
                    {speedAndRise != 0 ? OF::SpeedX : OF::None, 0, 0},
                    {speedAndRise != 0 ? OF::Posture : OF::None, 2, 0}},
        .Cells = kOrbCells,
        .Rows = rows,
        .AttackOnAt = 2,
        .End = NextKindAt(life, cdkVanishBurst),
    };
}
}  // namespace

// The lobbed orb has gravity on and lasts 180 frames; the mine has gravity off and lasts 260. Both
// become the vanish burst when their time is up or when they land.
constexpr KindDef kCaldreLobbedOrb = OrbDef("lobbed orb", 0, cdkVanishBurst, kLobRows, 180, 0);
constexpr KindDef kCaldreHoveringMine = OrbDef("hovering mine", 1, cdkVanishBurst, kMineRows, 260, 1);

// With gravity off, a SpeedX of 20 set on every call carries it slowly forward. Through its
// kExtras row it re-arms every 8 frames, so it can strike again and again until it vanishes at
// frame 240.
constexpr KindDef kCaldreDriftingOrb{
    .Name = "drifting orb",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::Sheet, 1},
              {OF::Posture, 2},
              {OF::HurtOff, 0},
              {OF::NoGravity, 1},
              {OF::SpeedX, 20},
              {OF::AttackLevel, 2},
              {OF::Damage, 1600},
              {OF::HitStrength, 20},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 1},
              {OF::KindOnLanding, cdkVanishBurst}},
    .Attack = ObjectAttack{1, {30, 30, 30, 40, 40, 40}},
    .Cells = kOrbCells,
    .Hook = kExtrasHook,
    .End = NextKindAt(240, cdkVanishBurst),
};

namespace {
// 24 + F div 4, giving cells 24 to 27 over its 16 frames.
constexpr KindCell kVanishCells[] = {{.At = FramesFrom(0), .Base = 24, .Div = 4}};
}  // namespace

// Its motion is zeroed on every call. Its kExtras row only sprays sparks from offset 0: it plays
// no sound and never re-arms.
constexpr KindDef kCaldreVanishBurst{
    .Name = "vanish burst",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::Sheet, 1},
              {OF::Posture, 2},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0},
              {OF::NoGravity, 1}},
    .BoxesOff = true,
    .Cells = kVanishCells,
    .Hook = kExtrasHook,
    .End = LifeOf(16),
};

namespace {
// 92 + (F div 3) mod 8, so its 24 frames run through the eight cells exactly once.
constexpr KindCell kFlareCells[] = {{.At = FramesFrom(0), .Base = 92, .Div = 3, .Mod = 8}};
}  // namespace

// Its kExtras row plays sound 3 on frame 0 and re-arms it on frames 0, 3, ..., 21. That gives
// eight points in its 24 frames at which it can strike.
constexpr KindDef kCaldreCounterFlare{
    .Name = "counter flare",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::Sheet, 1},
              {OF::Posture, 2},
              {OF::BlendFlags, 16},
              {OF::NoGravity, 1},
              {OF::HurtOff, 1},
              {OF::AttackLevel, 1},
              {OF::Damage, 1100},
              {OF::HitStrength, 90},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::HitsDowned, 1},
              {OF::PushStrength, 2}},
    .Attack = ObjectAttack{1, {30, 30, 30, 30, 30, 30}},
    .Flash = true,
    .FlashRed = 28,
    .FlashGreen = 8,
    .FlashBlue = 32,
    .FlashCycle = 1,
    .Cells = kFlareCells,
    .Hook = kExtrasHook,
    .End = LifeOf(24),
};

namespace {
// The dive is drawn with the single cell 100. The impact runs 101 + F div 3, which is 101 to 104
// over its 12 frames.
constexpr KindCell kDiveCells[] = {{.At = FramesFrom(0), .Base = 100}};
constexpr KindCell kImpactCells[] = {{.At = FramesFrom(0), .Base = 101, .Div = 3}};
}  // namespace

// Dives forward and down at a fixed speed; only the current frame's gravity adds to the descent.
constexpr KindDef kCaldreDivingShot{
    .Name = "diving shot",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::Sheet, 1},
              {OF::Posture, 2},
              {OF::NoGravity, 0},
              {OF::HurtOff, 0},
              {OF::SpeedX, 900},
              {OF::VelocityY, -900},
              {OF::KindOnLanding, 31},
              {OF::AttackLevel, 1},
              {OF::Damage, 9200},
              {OF::HitStrength, 60},
              {OF::GuardDamage, 300},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{0, {40, 40, 40, 40, 40, 40}},
    .Cells = kDiveCells,
    .AttackOnAt = 0,
    .Hook = kExtrasHook,
    .End = LifeOf(900),
};

// Kind 31, which the diving shot becomes when it lands. With its boxes off it only plays its cells
// for 12 frames.
constexpr KindDef kCaldreDiveImpact{
    .Name = "dive impact",
    .Every = {{OF::RunsInFreeze, 0}, {OF::Sheet, 1}, {OF::Posture, 0}},
    .BoxesOff = true,
    .Cells = kImpactCells,
    .End = LifeOf(12),
};
