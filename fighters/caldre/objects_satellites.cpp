// Caldre's satellites: the pair that swings round her along the two diagonals, re-armed every 30 frames,
// living 300 frames less the frames they spent disarmed, gone when she is hit, and fired as aimed shots
// when she presses one heavy button while holding the other.
#include <cmath>
#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/objects.h"
#include "framework/float_convert.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr int32_t kSatelliteLife = 300;
// Her hit reactions, guard crushes, holds and knockdowns.
constexpr int32_t kFirstHitAction = 180;
constexpr int32_t kLastHitAction = 442;

// One heavy button pressed within her last two entries while she holds the other.
bool FiresSatellites(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    return (MatchInputHistory(slot, 2, {inpHP}) && r.HoldHK > 0) ||
           (MatchInputHistory(slot, 2, {inpHK}) && r.HoldHP > 0);
}

void Satellite(int32_t slot, int32_t index) {
    TFighterRecord& owner = FighterRecords[slot];
    TFighterObject& o = owner.Objects[index];
    const int64_t f = o.Frame;
    const bool first = o.Kind == cdkSatelliteFirst;
    if (first) owner.Afterimages = 1;

    // Mirror images about her horizontal line: the first above her as far as the second is below.
    const int64_t r = f + 200;
    const int64_t s1 = FixedSin(CaldreAngle(1024 - 24 * f));
    const int64_t s2 = FixedSin(CaldreAngle(24 * f));
    const int64_t ahead = first ? -s1 * r / 96 : s2 * r / 96;
    o.X = static_cast<int32_t>(o.Facing == 1 ? owner.X + ahead : owner.X - ahead);
    o.Y = static_cast<int32_t>(first ? owner.Y - s2 * r / 96 : owner.Y + s2 * r / 96);
    // One passes behind the fighters while the other passes in front, swapping every 24 frames.
    const bool backHalf = f % 48 >= 24;
    o.DrawBehind = (first ? backHalf : !backHalf) ? 1 : 0;

    if (owner.Action >= kFirstHitAction && owner.Action <= kLastHitAction) o.NextKind = cdkVanishBurst;
    // Every contact releases a spark where it struck.
    o.SpawnKindOnHit = static_cast<int32_t>(3 + (f / 8) % 8);
    o.SpawnKindOnGuard = o.SpawnKindOnHit;
    if (FiresSatellites(slot)) o.NextKind = cdkAimedShot;
    if (f % 30 == (first ? 0 : 5)) o.AttackOff = 0;
    // Work1 counts the calls spent disarmed: each shortens the satellite's life by one.
    if (f == 0) o.Work1 = 0;
    if (o.AttackOff != 0) o.Work1 = static_cast<int32_t>(static_cast<uint32_t>(o.Work1) + 1u);
}

void SatelliteLife(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (static_cast<int64_t>(o.Frame) + o.Work1 > kSatelliteLife) o.NextKind = cdkVanishBurst;
}

constexpr KindCell kSatelliteCells[] = {
    {.At = Frames(0, 11), .Base = 11, .Div = 4},
    {.At = Frames(12, 31), .Base = 15, .Div = 4, .FromBandStart = true},
    {.At = FramesFrom(32), .Base = 20, .Div = 3, .Mod = 4},
};
constexpr KindRow kSatelliteRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 2}}}};

constexpr KindDef SatelliteDef(const char* name) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::AttackLevel, 3},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::GuardDamage, 50},
                  {OF::LowGaugeGain, 1},
                  {OF::Posture, 2},
                  {OF::MomentumX, 0},
                  {OF::NoGravity, 1},
                  {OF::KindAfterHit, 0},
                  {OF::KindAfterGuarded, 0},
                  {OF::StruckKinds, 0},
                  {OF::KindOnLanding, 0}},
        .Attack = ObjectAttack{0, {30, 30, 40, 30, 30, 40}},
        .ByFrame = {{OF::Damage, 2200, 0}, {OF::HitStrength, 66, 0}, {OF::HitsDowned, 1, 0}},
        .Cells = kSatelliteCells,
        .Rows = kSatelliteRows,
        .Hook = KIT_KIND_HOOK(Satellite),
        .After = KIT_KIND_HOOK(SatelliteLife),
    };
}

// Aimed on its first frame at where the opponent stands, in extended precision: the cosine of the
// horizontal share sets the forward speed (864 to 1600), the sine of the vertical share the climb or dive.
void AimedShot(int32_t slot, int32_t index) {
    TFighterRecord& owner = FighterRecords[slot];
    TFighterObject& o = owner.Objects[index];
    owner.Afterimages = 1;
    if (o.Frame == 0) {
        const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
        auto share = [](int64_t delta) {
            const int64_t v = RoundFloat(static_cast<long double>(delta) / 400.0L);
            return v == 0 ? int64_t{1} : v;
        };
        const int64_t dx = share(static_cast<int64_t>(opp.X) - o.X);
        const int64_t dy = share(static_cast<int64_t>(opp.Y) - o.Y);
        const long double fx = static_cast<long double>(dx);
        const long double fy = static_cast<long double>(dy);
        int64_t d = RoundFloat(std::sqrt(fx * fx + fy * fy));
        if (d == 0) d = 1;
        const long double ld = static_cast<long double>(d);
        o.Work1 = static_cast<int32_t>(TruncFloat(std::cos(fx / ld) * 1600.0L));
        o.Work2 = static_cast<int32_t>(TruncFloat(std::sin(fy / ld) * 1600.0L));
    }
    o.SpeedX = o.Work1;
    o.VelocityY = o.Work2;
}

constexpr KindCell kShotCells[] = {{.At = FramesFrom(0), .Base = 20, .Div = 2, .Mod = 4}};
constexpr KindRow kShotRows[] = {{.At = Frame(0), .Set = {{OF::AttackOff, 0}, {OF::TurnRequest, 1}}}};

}  // namespace

constexpr KindDef kCaldreFirstSatellite = SatelliteDef("first satellite");
constexpr KindDef kCaldreSecondSatellite = SatelliteDef("second satellite");

constexpr KindDef kCaldreAimedShot{
    .Name = "aimed shot",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::Sheet, 1},
              {OF::AttackLevel, 3},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::KindAfterHit, cdkVanishBurst},
              {OF::KindAfterGuarded, cdkVanishBurst},
              {OF::StruckKinds, cdkVanishBurst},
              {OF::KindOnLanding, cdkVanishBurst},
              {OF::Damage, 5000},
              {OF::HitStrength, 60},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{1, {40, 40, 40, 40, 40, 40}},
    .Cells = kShotCells,
    .Rows = kShotRows,
    .Hook = KIT_KIND_HOOK(AimedShot),
    .End = NextKindAt(120, cdkVanishBurst),
};
