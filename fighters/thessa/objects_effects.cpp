// Thessa's sparks and effects: the hit spark (also every kind she has no handler of her own for), the
// orb with its snare and trail, the super's strikes and aura, the small sparks that fly by their slot,
// the palette pulse, the stage blackout and the effects of her rising and diving moves.
#include "fighters/thessa/objects.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"

namespace {

using namespace kit;

// Absolute difference of two coordinates, taken in 64 bits so that opposite extremes cannot
// overflow and clamped to INT32_MAX, e.g. Distance(-5, 3) = 8.
int32_t Distance(int32_t a, int32_t b) {
    const int64_t d = static_cast<int64_t>(a) - b;
    return d < 0 ? (-d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(-d)) : static_cast<int32_t>(d);
}

// The orb stops the owner's run-up as it leaves, and opens into the snare next to the opponent.
void OrbHook(int32_t slot, int32_t index) {
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opponent = FighterRecords[OpponentSlot(slot)];
    TFighterObject& o = r.Objects[index];
    // Only on the orb's first frame is the owner's horizontal velocity zeroed; later frames leave
    // it alone.
    if (o.Frame == 0) r.VelocityX = 0;
    // Both gaps must be under their limits at once, e.g. orb at X 10000 with the opponent at 11500
    // (gap 1500) and a vertical gap under 3200 opens the snare early; otherwise NextKindAt(96, 15)
    // opens it at frame 96, and landing first turns the orb into kind 25.
    if (Distance(o.X, opponent.X) < 2400 && Distance(o.Y, opponent.Y) < 3200) o.NextKind = 15;
}

// Once the strike has connected (its attack latched off), the victim turns round every frame.
void SpinOpponent(int32_t slot, int32_t index) {
    // Until the strike's AttackOff reads 1 the hook does nothing.
    if (FighterRecords[slot].Objects[index].AttackOff != 1) return;
    TFighterRecord& opponent = FighterRecords[OpponentSlot(slot)];
    // XOR with 1 flips only bit 0, so a facing of 0 or 1 alternates on every frame the hook runs.
    opponent.FacingRight = static_cast<uint8_t>(opponent.FacingRight ^ 1u);
}

// The aura stays on its owner, whom nothing pushes while it shows.
void AuraHook(int32_t slot, int32_t index) {
    TFighterRecord& r = FighterRecords[slot];
    TFighterObject& o = r.Objects[index];
    // Set again each frame rather than once, and never cleared here.
    r.PushOff = 1;
    // Copying the owner's position every frame keeps the aura on the owner even while the owner
    // moves.
    o.X = r.X;
    o.Y = r.Y;
}

// Sparks fly by their own slot index, so sparks in different slots spread apart.
void SparkSpeeds(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // Slot index times 32, wrapped to 0..1023, e.g. index 3 gives 96; index 32 wraps to 0 and
    // repeats slot 0's direction.
    const auto angle = static_cast<int16_t>((32 * index) & 1023);
    // Multiplied before dividing, so the table value is scaled to a quarter with truncation toward
    // zero.
    o.SpeedX = FixedSin(angle) * 24 / 96;
    o.VelocityY = FixedCos(angle) * 24 / 96;
}
void EmberSpeeds(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // Both speeds are negative and grow with the slot, e.g. index 0 gives -24/-64 and index 2
    // gives -36/-88.
    o.SpeedX = -24 - 6 * index;
    o.VelocityY = -64 - 12 * index;
}
void GlitterSpeeds(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // Index 1 gives SpeedX -32 and VelocityY -48 - 24 = -72.
    o.SpeedX = -16 - 16 * index;
    o.VelocityY = -48 - 24 * index;
}

// Four flashes of the owner's palette in every 24 frames.
void PulseOwner(int32_t slot, int32_t index) {
    struct Pulse {
        int32_t At, Red, Green, Blue;
    };
    static constexpr Pulse kPulses[] = {
        {0, 200, 400, 800}, {5, 200, 800, 400}, {11, 200, 800, 400}, {17, 800, 200, 400}};
    TFighterRecord& r = FighterRecords[slot];
    // Position in a 24-frame cycle, e.g. frame 29 gives 5 and picks the second entry (200, 800,
    // 400).
    const int32_t f = r.Objects[index].Frame % 24;
    for (const Pulse& p : kPulses) {
        // The four At values differ, so at most one entry matches a frame even though the loop
        // does not break.
        if (f != p.At) continue;
        // Each match starts a 6-frame flash with that entry's colour levels.
        r.PaletteFlashFrames = 6;
        r.PaletteFlashRed = p.Red;
        r.PaletteFlashGreen = p.Green;
        r.PaletteFlashBlue = p.Blue;
    }
}

// Sets the flag on each frame the hook runs; nothing here clears it.
void HideOwnersStage(int32_t slot, int32_t) { FighterRecords[slot].HideStage = 1; }

// Kind 1.
constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 19, .Div = 2}};
// Kinds 20 (spark) and 22 (glitter) per objects.h; the glitter rule carries Phase 2 and a circle
// placement, and the impact burst below repeats this pair with Radius 128 instead of 90.
constexpr ChildRule kHitSparkChildren[] = {
    {.Kind = 20, .Every = 4},
    {.Kind = 22, .Every = 4, .Phase = 2, .Circle = true, .Angle = 64, .Radius = 90, .Divisor = 64},
};

}  // namespace

// Per objects.h, this def is also stored for every kind without a handler of its own, so it is the
// fallback effect: no boxes, attack level 0, 24 frames of life.
constexpr KindDef kThessaHitSpark{
    .Name = "hit spark",
    .Every = {{OF::VelocityY, 0},
              {OF::MomentumX, 0},
              {OF::NoGravity, 1},
              {OF::AttackLevel, 0},
              {OF::RunsInFreeze, 1},
              {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kSparkCells,
    .Children = kHitSparkChildren,
    .Sound = 0,
    .End = LifeOf(24),
};

namespace {
constexpr KindCell kRoundStartCells[] = {{.At = FramesFrom(0), .Base = 185, .Div = 4}};
}  // namespace

constexpr KindDef kThessaRoundStartEffect{
    .Name = "round-start effect",
    .Every = {{OF::AttackLevel, 0}, {OF::Posture, 2}, {OF::Sheet, 0}, {OF::SpeedX, 87}, {OF::VelocityY, -87}},
    .BoxesOff = true,
    .Cells = kRoundStartCells,
    .End = LifeOf(32),
};

namespace {
constexpr KindCell kOrbCells[] = {{.At = FramesFrom(0), .Base = 155}};
// The row fires only at frame 0, giving the launch impulse once; the Every set's NoGravity 0 then
// lets the orb fall until it lands or becomes the snare.
constexpr KindRow kOrbRows[] = {
    {.At = Frame(0), .Set = {{OF::ImpulseX, 560}, {OF::VelocityY, 440}, {OF::Posture, 3}}}};
constexpr ChildRule kOrbTrail[] = {{.Kind = 16, .Every = 4, .Y = -300}};
}  // namespace

constexpr KindDef kThessaLobbedOrb{
    .Name = "lobbed orb",
    .Every = {{OF::AttackLevel, 3}, {OF::Sheet, 0}, {OF::KindOnLanding, 25}, {OF::NoGravity, 0}},
    .BoxesOff = true,
    .Cells = kOrbCells,
    .Rows = kOrbRows,
    .Children = kOrbTrail,
    .Hook = KIT_KIND_HOOK(OrbHook),
    .End = NextKindAt(96, 15),
};

namespace {
// The first four bands play once; from frame 16 the last band counts from its own start rather
// than from frame 0.
constexpr KindCell kSnareCells[] = {
    {.At = Frames(0, 3), .Base = 157},
    {.At = Frames(4, 7), .Base = 158},
    {.At = Frames(8, 12), .Base = 159},
    {.At = Frames(13, 15), .Base = 160},
    {.At = FramesFrom(16), .Base = 161, .Div = 4, .FromBandStart = true},
};
}  // namespace

// Hurt and push boxes are off and the attack is live from frame 0; KindOnLanding 1 turns the snare
// into the hit spark if it lands.
constexpr KindDef kThessaSnare{
    .Name = "snare",
    .Every = {{OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::Damage, 1200},
              {OF::HitStrength, 100},
              {OF::KindOnLanding, 1},
              {OF::Sheet, 0},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0}},
    .Attack = ObjectAttack{acAir, {30, 30, 40, 30, 30, 40}},
    .Cells = kSnareCells,
    .AttackOnAt = 0,
    .End = LifeOf(56),
};

namespace {
// Eight bands stepping Base 171 to 178, the last held from frame 28 to the end of the 32-frame
// life.
constexpr KindCell kPuffCells[] = {
    {.At = Frames(0, 3), .Base = 171},   {.At = Frames(4, 7), .Base = 172},
    {.At = Frames(8, 12), .Base = 173},  {.At = Frames(13, 15), .Base = 174},
    {.At = Frames(16, 19), .Base = 175}, {.At = Frames(20, 23), .Base = 176},
    {.At = Frames(24, 27), .Base = 177}, {.At = FramesFrom(28), .Base = 178},
};
}  // namespace

constexpr KindDef kThessaOrbTrailPuff{
    .Name = "orb trail puff",
    .Every =
        {{OF::AttackLevel, 3}, {OF::Posture, 2}, {OF::NoGravity, 1}, {OF::Sheet, 0}, {OF::VelocityY, -40}},
    .BoxesOff = true,
    .Cells = kPuffCells,
    .End = LifeOf(32),
};

namespace {
constexpr KindCell kStrikeCells[] = {{.At = FramesFrom(0), .Base = 61, .Div = 4}};
}  // namespace

// Works with SpinOpponent: AttackOnAt 0 makes the strike live at once, and after it connects and
// AttackOff latches to 1 the victim's facing flips every frame for the rest of its 32 frames.
constexpr KindDef kThessaSpinningStrike{
    .Name = "spinning strike",
    .Every = {{OF::AttackLevel, 3},
              {OF::LowGaugeGain, 1},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::ForceReaction, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 1},
              {OF::Damage, 2200},
              {OF::HitStrength, 45},
              {OF::PushStrength, 0},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0}},
    .Attack = ObjectAttack{acMid, {60, 60, 60, 60, 60, 60}},
    .Cells = kStrikeCells,
    .AttackOnAt = 0,
    .Hook = KIT_KIND_HOOK(SpinOpponent),
    .End = LifeOf(32),
};

namespace {
// Children are kind 1, the hit spark, spawned every 2 frames on a circle that starts at Radius 64
// with a RadiusStep of 16.
constexpr ChildRule kSpiral[] = {
    {.Kind = 1, .Every = 2, .Circle = true, .Angle = 44, .Radius = 64, .RadiusStep = 16, .Divisor = 32}};
}  // namespace

constexpr KindDef kThessaSpiralBurst{
    .Name = "spiral burst",
    .Every = {{OF::VelocityY, 0}, {OF::MomentumX, 0}, {OF::RunsInFreeze, 1}, {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kSparkCells,
    .Children = kSpiral,
    .End = LifeOf(24),
};

namespace {
constexpr KindCell kAuraCells[] = {{.At = FramesFrom(0), .Base = 70, .Div = 4}};
// From frame 7 onward the aura is drawn behind; frames 0 to 6 keep the default set in Every.
constexpr KindRow kAuraRows[] = {{.At = FramesFrom(7), .Set = {{OF::DrawBehind, 1}}}};
}  // namespace

// Lasts 48 frames, so the owner is unpushable for that long through AuraHook.
constexpr KindDef kThessaFinishingAura{
    .Name = "finishing aura",
    .Every = {{OF::VelocityY, 0}, {OF::MomentumX, 0}, {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kAuraCells,
    .Rows = kAuraRows,
    .Hook = KIT_KIND_HOOK(AuraHook),
    .End = LifeOf(48),
};

namespace {
// The three loops share Div 2 and Mod 8 and differ only in Base, so each of the three spark kinds
// cycles through its own run of cells.
constexpr KindCell kSparkLoop[] = {{.At = FramesFrom(0), .Base = 82, .Div = 2, .Mod = 8}};
constexpr KindCell kEmberLoop[] = {{.At = FramesFrom(0), .Base = 90, .Div = 2, .Mod = 8}};
constexpr KindCell kGlitterLoop[] = {{.At = FramesFrom(0), .Base = 98, .Div = 2, .Mod = 8}};
}  // namespace

// The spark uses the light blend, the ember the additive one and the glitter no blend entry.
constexpr KindDef kThessaSpark{
    .Name = "spark",
    .Every = {{OF::AttackLevel, 0},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::KindOnLanding, 0},
              {OF::BlendFlags, kThessaBlendLight},
              {OF::MomentumX, 0}},
    .BoxesOff = true,
    .Cells = kSparkLoop,
    .Hook = KIT_KIND_HOOK(SparkSpeeds),
    .End = LifeOf(16),
};

constexpr KindDef kThessaEmber{
    .Name = "ember",
    .Every = {{OF::AttackLevel, 0},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::KindOnLanding, 0},
              {OF::BlendFlags, kThessaBlendAdd}},
    .BoxesOff = true,
    .Cells = kEmberLoop,
    .Hook = KIT_KIND_HOOK(EmberSpeeds),
    .End = LifeOf(16),
};

constexpr KindDef kThessaGlitter{
    .Name = "glitter",
    .Every = {{OF::AttackLevel, 0}, {OF::Posture, 2}, {OF::NoGravity, 1}, {OF::KindOnLanding, 0}},
    .BoxesOff = true,
    .Cells = kGlitterLoop,
    .Hook = KIT_KIND_HOOK(GlitterSpeeds),
    .End = LifeOf(16),
};

// No cells, so only the hook shows: 300 frames of life cover twelve full 24-frame cycles plus half
// of a thirteenth.
constexpr KindDef kThessaPalettePulse{
    .Name = "palette pulse",
    .Every = {{OF::AttackLevel, 0}, {OF::Posture, 1}},
    .BoxesOff = true,
    .Hook = KIT_KIND_HOOK(PulseOwner),
    .End = LifeOf(300),
};

namespace {
constexpr KindCell kBlackoutCells[] = {{.At = FramesFrom(0), .Base = 105, .Div = 2}};
}  // namespace

// Runs during freeze, and for each of its 16 frames the hook keeps the owner's stage hidden.
constexpr KindDef kThessaStageBlackout{
    .Name = "stage blackout",
    .Every = {{OF::AttackLevel, 0}, {OF::RunsInFreeze, 1}, {OF::NoGravity, 1}, {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kBlackoutCells,
    .Hook = KIT_KIND_HOOK(HideOwnersStage),
    .End = LifeOf(16),
};

namespace {
// Shared recipe for the move effects: attack level 1, no boxes, runs in freeze, no gravity, no
// blend, drawn in front; callers pick only the name, life and cells.
constexpr KindDef MoveEffect(const char* name, int32_t life, std::span<const KindCell> cells) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 1},
                  {OF::RunsInFreeze, 1},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, 0},
                  {OF::Posture, 2},
                  {OF::DrawBehind, 0}},
        .BoxesOff = true,
        .Cells = cells,
        .End = LifeOf(life),
    };
}
constexpr KindCell kDiveEffectCells[] = {{.At = FramesFrom(0), .Base = 47, .Div = 3}};
constexpr KindCell kFirstHitCells[] = {{.At = FramesFrom(0), .Base = 150, .Div = 3}};
constexpr KindCell kSecondHitCells[] = {{.At = FramesFrom(0), .Base = 154, .Div = 3}};
}  // namespace

constexpr KindDef kThessaDiveEffect = MoveEffect("dive effect", 18, kDiveEffectCells);
constexpr KindDef kThessaFirstHitEffect = MoveEffect("first-hit effect", 12, kFirstHitCells);
constexpr KindDef kThessaSecondHitEffect = MoveEffect("second-hit effect", 18, kSecondHitCells);

namespace {
constexpr KindCell kBurstCells[] = {{.At = FramesFrom(0), .Base = 173, .Div = 2}};
constexpr ChildRule kBurstChildren[] = {
    {.Kind = 20, .Every = 4},
    {.Kind = 22, .Every = 4, .Phase = 2, .Circle = true, .Angle = 64, .Radius = 128, .Divisor = 64},
};
}  // namespace

// The hit spark's pattern with an additive blend, a wider glitter circle and 32 frames of life
// instead of 24.
constexpr KindDef kThessaImpactBurst{
    .Name = "shot impact burst",
    .Every = {{OF::BlendFlags, kThessaBlendAdd},
              {OF::VelocityY, 0},
              {OF::MomentumX, 0},
              {OF::NoGravity, 1},
              {OF::AttackLevel, 0},
              {OF::RunsInFreeze, 1},
              {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kBurstCells,
    .Children = kBurstChildren,
    .Sound = 0,
    .End = LifeOf(32),
};
