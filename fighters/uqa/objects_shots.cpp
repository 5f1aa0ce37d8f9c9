// uqa's shots and the single objects of her specials: the default effect, the ground volley's five sizes
// with their hit chains and the heavy shot with its trail, the air volleys, the puffs and the hit spark,
// the ground burst of her top shot, the arm strike, the mirror clone, the thrown objects and the flurry.
#include <cstdint>
#include <span>

#include "fighters/kit/helpers.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using namespace kit;

// Builds an attack whose six reaction bytes all hold the same code. The class defaults to mid, and
// the thrown objects pass acHigh. The six slots take the same order as the first six bytes that
// the mirror clone copies: standing, crouching and airborne, then the three counter-hit cases.
constexpr ObjectAttack SixOf(uint8_t code, uint8_t cls = acMid) {
    return ObjectAttack{cls, {code, code, code, code, code, code}};
}

// ---- The ground volley lattice (2..20) and the heavy shot (7..9) ----

// One row of the lattice: damage D - 32 f, strength, speed V - f, the reaction, the first of four cells,
// the life and the kind it shrinks into, the kind a contact steps it to, and a one-frame hit-stop.
struct TVolley {
    const char* Name;
    int32_t Damage;
    int32_t DamageStep;
    int32_t Strength;
    int32_t Speed;
    int32_t SpeedStep;
    // The reaction code is used for all six defender cases.
    uint8_t Code;
    // Only 18, 42, 34 and 38 pick their own table in VolleyCells. Any other value, 46 included,
    // falls back to the cells from 46.
    int32_t Cell;
    int32_t Life;
    // Next is the kind the shot becomes when its Life runs out. OnContact is the kind it becomes
    // after a hit, a guard or being struck.
    int32_t Next;
    int32_t OnContact;
    // When false, both hit-stop entries become OF::None. The fixed-size Every list keeps its shape
    // but sets nothing for them.
    bool HitStop;
};

// Each table shows four pictures from its base, changing every third frame. It covers frames 0 to
// 90, which is longer than any volley's life.
constexpr KindCell kVolleyCells18[] = {{.At = Frames(0, 90), .Base = 18, .Div = 3, .Mod = 4}};
constexpr KindCell kVolleyCells42[] = {{.At = Frames(0, 90), .Base = 42, .Div = 3, .Mod = 4}};
constexpr KindCell kVolleyCells34[] = {{.At = Frames(0, 90), .Base = 34, .Div = 3, .Mod = 4}};
constexpr KindCell kVolleyCells38[] = {{.At = Frames(0, 90), .Base = 38, .Div = 3, .Mod = 4}};
constexpr KindCell kVolleyCells46[] = {{.At = Frames(0, 90), .Base = 46, .Div = 3, .Mod = 4}};
// Uses the same pictures as kVolleyCells46 but runs to frame 95, because heavy shot 7 lives 90
// frames.
constexpr KindCell kHeavyShotCells[] = {{.At = Frames(0, 95), .Base = 46, .Div = 3, .Mod = 4}};

// Maps a base to one of the static tables, so the span can live in a constexpr KindDef.
constexpr std::span<const KindCell> VolleyCells(int32_t base) {
    switch (base) {
        case 18: return kVolleyCells18;
        case 42: return kVolleyCells42;
        case 34: return kVolleyCells34;
        case 38: return kVolleyCells38;
        default: return kVolleyCells46;
    }
}

constexpr KindDef ShotDef(const TVolley& v, int32_t level, int32_t guardDamage,
                          std::span<const KindCell> cells, std::span<const ChildRule> children,
                          KindHook hook) {
    const OF hitStop = v.HitStop ? OF::CustomHitStop : OF::None;
    const OF hitStopFrames = v.HitStop ? OF::HitStopFrames : OF::None;
    return KindDef{
        .Name = v.Name,
        .Every = {{OF::AttackLevel, level},
                  {OF::AttackOff, 0},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::RunsInFreeze, 0},
                  {OF::Posture, 2},
                  {OF::KindAfterHit, v.OnContact},
                  {OF::KindAfterGuarded, v.OnContact},
                  {OF::StruckKinds, v.OnContact},
                  {OF::SpawnKindOnHit, uqkHitSpark},
                  {OF::SpawnKindOnGuard, uqkHitSpark},
                  {OF::HitStrength, v.Strength},
                  {hitStop, 1},
                  {hitStopFrames, 1}},
        .Attack = SixOf(v.Code),
        .ByFrame = {{OF::Damage, v.Damage, v.DamageStep},
                    {OF::SpeedX, v.Speed, v.SpeedStep},
                    {guardDamage != 0 ? OF::GuardDamage : OF::None, guardDamage, 0}},
        .Flash = true,
        .FlashRed = kUqaFlashRed,
        .FlashGreen = kUqaFlashGreen,
        .FlashBlue = kUqaFlashBlue,
        .Cells = cells,
        .Children = children,
        .Hook = hook,
        .End = NextKindAt(v.Life, v.Next),
    };
}

// Volleys strike at level 1 and add no guard damage, no children and no hook.
constexpr KindDef VolleyDef(const TVolley& v) { return ShotDef(v, 1, 0, VolleyCells(v.Cell), {}, {}); }

// The heavy shot slows by 32 a frame but never below 50.
void HeavyShotSpeed(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    // Kind 7's speed falls as 1120 - 32 f and first drops below 50 at f = 34 (1120 - 1088 = 32).
    // From then on the hook holds it at 50, so the shot keeps creeping forward.
    if (o.SpeedX < 50) o.SpeedX = 50;
}
// Spawns child kind 37 every 8 frames, offset 400 in X.
constexpr ChildRule kHeavyShotTrail[] = {{.Kind = 37, .Every = 8, .X = 400}};

}  // namespace

// Sizes shrink 6 -> 5 -> 4 -> 3 -> 2 -> 10 at their life ends; each contact steps one kind down the chain.
constexpr KindDef kUqaVolley2 =
    VolleyDef({"volley shot 2", 6400, -32, 55, 240, -1, hrMedium, 18, 60, 10, 10, false});
// After 30 frames it shrinks to 2. Its first contact moves it to 11. Its damage falls from 4800 to
// 3872 by frame 29 (4800 - 32 × 29).
constexpr KindDef kUqaVolley3 =
    VolleyDef({"volley shot 3", 4800, -32, 55, 280, -1, hrMedium, 42, 30, 2, 11, true});
// Kind 3 after one contact. Its life end and any further contact both lead to 10.
constexpr KindDef kUqaVolley11 =
    VolleyDef({"volley shot 11", 4800, -32, 55, 280, -1, hrMedium, 42, 30, 10, 10, false});
// Lasts 20 frames, then shrinks to 3. A contact moves it to 12.
constexpr KindDef kUqaVolley4 =
    VolleyDef({"volley shot 4", 3600, -32, 55, 320, -1, hrHeavy, 34, 20, 3, 12, true});
// Kind 4 after one contact. Its life end and the next contact both lead to 15.
constexpr KindDef kUqaVolley12 =
    VolleyDef({"volley shot 12", 3600, -32, 55, 320, -1, hrHeavy, 34, 20, 15, 15, true});
// The last contact state of kind 4. It ends as 10 after 12 frames or at its next contact.
constexpr KindDef kUqaVolley15 =
    VolleyDef({"volley shot 15", 3600, -32, 55, 320, -1, hrHeavy, 34, 12, 10, 10, false});
// Lasts 15 frames, then shrinks to 4. A contact moves it to 13.
constexpr KindDef kUqaVolley5 =
    VolleyDef({"volley shot 5", 2800, -32, 60, 360, -1, hrHeavy, 38, 15, 4, 13, true});
// Kind 5 after one contact. When its life ends it becomes 12, the one-contact state of the next
// size down. Shrinking and counting contacts therefore stay consistent across the lattice.
constexpr KindDef kUqaVolley13 =
    VolleyDef({"volley shot 13", 2800, -32, 60, 360, -1, hrHeavy, 38, 15, 12, 16, true});
// Kind 5 after two contacts. Its life end leads to 15 and another contact leads to 18.
constexpr KindDef kUqaVolley16 =
    VolleyDef({"volley shot 16", 2800, -32, 60, 360, -1, hrHeavy, 38, 15, 15, 18, true});
// Kind 5 after three contacts. It leads to 10 either way.
constexpr KindDef kUqaVolley18 =
    VolleyDef({"volley shot 18", 2800, -32, 60, 360, -1, hrHeavy, 38, 12, 10, 10, false});
// The largest size, at speed 400 falling by 1 a frame. It lasts 44 frames and then becomes 5. Its
// contacts go 6 → 14 → 17 → 19 → 20 → 10, so it takes five contacts in all.
constexpr KindDef kUqaVolley6 =
    VolleyDef({"volley shot 6", 2680, -32, 60, 400, -1, hrHeavy, 46, 44, 5, 14, true});
// Kind 6 after one contact. After 12 frames it becomes 13, and a contact moves it to 17.
constexpr KindDef kUqaVolley14 =
    VolleyDef({"volley shot 14", 2680, -32, 60, 400, -1, hrHeavy, 46, 12, 13, 17, true});
// Kind 6 after two contacts. Its life end leads to 16 and a contact leads to 19.
constexpr KindDef kUqaVolley17 =
    VolleyDef({"volley shot 17", 2680, -32, 60, 400, -1, hrHeavy, 46, 12, 16, 19, true});
// Kind 6 after three contacts. Its life end leads to 18 and a contact leads to 20.
constexpr KindDef kUqaVolley19 =
    VolleyDef({"volley shot 19", 2680, -32, 60, 400, -1, hrHeavy, 46, 12, 18, 20, true});
// The fifth contact of the largest size. Its damage stays at 6000 with a step of 0, it knocks
// down, and it leads to 10 either way.
constexpr KindDef kUqaVolley20 =
    VolleyDef({"volley shot 20", 6000, 0, 60, 400, -1, hrKnockdown, 46, 12, 10, 10, false});
// The heavy shot: 7 -> 8 -> 9 -> 10, by contact or life end alike.
constexpr KindDef kUqaHeavyShot7 =
    ShotDef({"heavy shot 7", 8000, -32, 60, 1120, -32, hrHeavy, 46, 90, 8, 8, false}, 2, 280, kHeavyShotCells,
            kHeavyShotTrail, KIT_KIND_HOOK(HeavyShotSpeed));
// Strikes at level 2 with 220 guard damage. Its speed is 420 less 2 a frame, and it becomes 9
// after 12 frames or at a contact.
constexpr KindDef kUqaHeavyShot8 = ShotDef(
    {"heavy shot 8", 6400, -32, 60, 420, -2, hrHeavy, 46, 12, 9, 9, false}, 2, 220, kHeavyShotCells, {}, {});
// A guard damage of 0 drops the GuardDamage line. This last step knocks down and becomes 10 after
// 16 frames.
constexpr KindDef kUqaHeavyShot9 =
    ShotDef({"heavy shot 9", 3200, -32, 60, 420, -2, hrKnockdown, 46, 16, 10, 10, false}, 2, 0,
            kHeavyShotCells, {}, {});

namespace {

// ---- The air volleys (21..35): climbing forward at 45 degrees and slowing ----

struct TAirVolley {
    const char* Name;
    int32_t Damage;
    int32_t DamageStep;
    int32_t Strength;
    // SpeedX starts at Speed and VelocityY at -Speed, and they step -1 and +1 a frame. Both keep
    // the same size, so the path stays diagonal while it slows. At Speed 120 and frame 4, for
    // example, the values are 116 and -116.
    int32_t Speed;
    uint8_t Code;
    bool EveryFourth;  // armed on frames 0, 4, 8, ...; else on every frame
    bool Unguardable;  // unguardable in the air
    bool HitStop;      // a one-frame hit-stop
    // The number of frames before the shot ends or becomes Next.
    int32_t Life;
    int32_t Next;       // 0: the shot ends at its life end
    int32_t OnContact;  // 0: a contact leaves it as it is
    int32_t Cell;       // 0: the four cycling cells from 204
};

// The four-frame arming of the spent shots.
void ArmEveryFourth(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    // AirVolleyDef leaves AttackOff out of Every for these shots, so clearing it here on frames 0,
    // 4, 8 and so on is what arms them.
    if (o.Frame % 4 == 0) o.AttackOff = 0;
}

// Four pictures from 204, changing every second frame. Used when Cell is 0 or any value other than
// 52, 53 or 50.
constexpr KindCell kAirVolleyCells[] = {{.At = FramesFrom(0), .Base = 204, .Div = 2, .Mod = 4}};
constexpr KindCell kAirCell52[] = {{.At = Frames(0, 90), .Base = 52}};
constexpr KindCell kAirCell53[] = {{.At = Frames(0, 90), .Base = 53}};
constexpr KindCell kAirCell50[] = {{.At = Frames(0, 90), .Base = 50}};

// Maps Cell to a static table. Values 52, 53 and 50 each show one fixed picture for frames 0 to
// 90.
constexpr std::span<const KindCell> AirCells(int32_t cell) {
    switch (cell) {
        case 52: return kAirCell52;
        case 53: return kAirCell53;
        case 50: return kAirCell50;
        default: return kAirVolleyCells;
    }
}

// An OnContact of 0 turns all three contact lines into OF::None. A Next of 0 makes the shot simply
// expire after Life frames. EveryFourth both drops the AttackOff line and installs ArmEveryFourth.
constexpr KindDef AirVolleyDef(const TAirVolley& v) {
    // The three contact fields are chosen together, so a shot either changes on every kind of
    // contact or on none.
    const OF contact = v.OnContact > 0 ? OF::KindAfterHit : OF::None;
    const OF contactGuarded = v.OnContact > 0 ? OF::KindAfterGuarded : OF::None;
    const OF contactStruck = v.OnContact > 0 ? OF::StruckKinds : OF::None;
    return KindDef{
        .Name = v.Name,
        .Every = {{OF::AttackLevel, 1},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::RunsInFreeze, 0},
                  {OF::Posture, 2},
                  {OF::HitStrength, v.Strength},
                  {v.EveryFourth ? OF::None : OF::AttackOff, 0},
                  {v.Unguardable ? OF::UnblockableAirborne : OF::None, 1},
                  {v.HitStop ? OF::CustomHitStop : OF::None, 1},
                  {v.HitStop ? OF::HitStopFrames : OF::None, 1},
                  {contact, v.OnContact},
                  {contactGuarded, v.OnContact},
                  {contactStruck, v.OnContact}},
        .Attack = SixOf(v.Code),
        .ByFrame = {{OF::Damage, v.Damage, v.DamageStep},
                    {OF::SpeedX, v.Speed, -1},
                    {OF::VelocityY, -v.Speed, 1}},
        .Flash = true,
        .FlashRed = kUqaFlashRed,
        .FlashGreen = kUqaFlashGreen,
        .FlashBlue = kUqaFlashBlue,
        .Cells = AirCells(v.Cell),
        .Hook = v.EveryFourth ? KIT_KIND_HOOK(ArmEveryFourth) : KindHook{},
        .End = v.Next > 0 ? NextKindAt(v.Life, v.Next) : LifeOf(v.Life),
    };
}

}  // namespace

// With a life of 4 and arming every fourth frame, it can strike only on frame 0. It is unguardable
// in the air and then expires.
constexpr KindDef kUqaAirVolley21 =
    AirVolleyDef({"air volley 21", 6400, -32, 55, 120, hrHeavy, true, true, false, 4, 0, 0, 0});
// Armed on every frame for 8 frames. A contact turns it into 26, which has 4 frames less life.
constexpr KindDef kUqaAirVolley22 =
    AirVolleyDef({"air volley 22", 4800, -32, 55, 140, hrHeavy, false, true, true, 8, 0, 26, 0});
// The spent form of 22. Its 4 frames leave only frame 0 armed, and it can be guarded in the air.
constexpr KindDef kUqaAirVolley26 =
    AirVolleyDef({"air volley 26", 4800, -32, 55, 140, hrHeavy, true, false, false, 4, 0, 0, 0});
// Lasts 12 frames. A contact turns it into 27.
constexpr KindDef kUqaAirVolley23 =
    AirVolleyDef({"air volley 23", 3600, -32, 55, 160, hrHeavy, false, true, true, 12, 0, 27, 0});
// The spent form of 23. Its 8 frames arm it on frames 0 and 4.
constexpr KindDef kUqaAirVolley27 =
    AirVolleyDef({"air volley 27", 3600, -32, 55, 160, hrHeavy, true, false, true, 8, 0, 0, 0});
// Lasts 16 frames. A contact turns it into 28.
constexpr KindDef kUqaAirVolley24 =
    AirVolleyDef({"air volley 24", 2800, -32, 60, 180, hrHeavy, false, true, true, 16, 0, 28, 0});
// The spent form of 24. It is armed on frames 0, 4 and 8, and knocks down.
constexpr KindDef kUqaAirVolley28 =
    AirVolleyDef({"air volley 28", 2800, -32, 60, 180, hrKnockdown, true, false, true, 12, 0, 0, 0});
// Lasts 20 frames. A contact turns it into 29.
constexpr KindDef kUqaAirVolley25 =
    AirVolleyDef({"air volley 25", 2680, -32, 60, 200, hrHeavy, false, true, true, 20, 0, 29, 0});
// The spent form of 25. It is armed on frames 0, 4, 8 and 12, and knocks down.
constexpr KindDef kUqaAirVolley29 =
    AirVolleyDef({"air volley 29", 2680, -32, 60, 200, hrKnockdown, true, false, true, 16, 0, 0, 0});
// 30..35 have handlers, but nothing she does ever spawns 30, 31 or 32.
constexpr KindDef kUqaAirVolley30 =
    AirVolleyDef({"air volley 30", 3600, -32, 55, 160, hrHeavy, false, false, false, 6, 10, 10, 52});
// Shows picture 52 and becomes 33 after 6 frames or at a contact.
constexpr KindDef kUqaAirVolley31 =
    AirVolleyDef({"air volley 31", 2800, -32, 60, 180, hrHeavy, false, false, true, 6, 33, 33, 52});
// Shows picture 53 and becomes 10 after 6 frames or at a contact.
constexpr KindDef kUqaAirVolley33 =
    AirVolleyDef({"air volley 33", 2800, -32, 60, 180, hrHeavy, false, false, false, 6, 10, 10, 53});
// The start of the chain 32 → 34 → 35 → 10. Each step lasts 6 frames or ends at a contact.
constexpr KindDef kUqaAirVolley32 =
    AirVolleyDef({"air volley 32", 2680, -32, 60, 200, hrHeavy, false, false, true, 6, 34, 34, 52});
// Shows picture 53 and hands on to 35.
constexpr KindDef kUqaAirVolley34 =
    AirVolleyDef({"air volley 34", 2680, -32, 60, 200, hrHeavy, false, false, true, 6, 35, 35, 53});
// The end of the chain. Its damage stays at 6000, it knocks down, and it shows picture 50.
constexpr KindDef kUqaAirVolley35 =
    AirVolleyDef({"air volley 35", 6000, 0, 60, 200, hrKnockdown, false, false, false, 6, 10, 10, 50});

namespace {

// ---- Effects that never strike ----

constexpr KindCell kDefaultCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 2}};
constexpr KindCell kVanishCells[] = {{.At = FramesFrom(0), .Base = 22, .Div = 2}};
// Covers frames 0 to 15, exactly the trail puff's 16-frame life.
constexpr KindCell kTrailPuffCells[] = {{.At = Frames(0, 15), .Base = 65, .Div = 2, .Mod = 8}};
constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 268, .Div = 1}};
constexpr KindCell kBurstFlashCells[] = {{.At = FramesFrom(0), .Base = 236, .Div = 2, .Mod = 8}};
constexpr KindCell kSmokeCells[] = {{.At = FramesFrom(0), .Base = 84, .Div = 4}};
// Uses the same pictures from 84 as kSmokeCells, but at Div 1 instead of 4. Over its 8 frames it
// shows as many pictures as the long puff does in 32.
constexpr KindCell kShortSmokeCells[] = {{.At = FramesFrom(0), .Base = 84, .Div = 1}};
constexpr KindCell kGroundFlashCells[] = {{.At = FramesFrom(0), .Base = 190, .Div = 2, .Mod = 9}};

}  // namespace

// A picture with no boxes that plays for 32 frames.
constexpr KindDef kUqaDefaultEffect{
    .Name = "default effect",
    .Every = {{OF::Posture, 2}, {OF::AttackLevel, 0}, {OF::BlendFlags, 4}, {OF::CustomHitStop, 0}},
    .BoxesOff = true,
    .Cells = kDefaultCells,
    .End = LifeOf(32),
};
// Floats in place, with no gravity and no boxes, for 16 frames.
constexpr KindDef kUqaVanishPuff{
    .Name = "vanishing puff",
    .Every = {{OF::Posture, 2}, {OF::NoGravity, 1}, {OF::AttackLevel, 0}},
    .BoxesOff = true,
    .Attack = SixOf(hrLight),
    .Cells = kVanishCells,
    .End = LifeOf(16),
};
// Drifts at speed 160 with no boxes.
constexpr KindDef kUqaTrailPuff{
    .Name = "trail puff",
    .Every = {{OF::Posture, 2}, {OF::SpeedX, 160}, {OF::AttackLevel, 0}, {OF::BlendFlags, 2}},
    .BoxesOff = true,
    .Cells = kTrailPuffCells,
    .End = LifeOf(16),
};
// The spark runs in hit-stop; it keeps to the air so that it stays at the contact point whatever posture
// its slot last held.
constexpr KindDef kUqaHitSpark{
    .Name = "hit spark",
    .Every = {{OF::AttackLevel, 1}, {OF::RunsInFreeze, 1}, {OF::Posture, 2}},
    .BoxesOff = true,
    .Cells = kSparkCells,
    .End = LifeOf(14),
};
constexpr KindDef kUqaBurstFlash{
    .Name = "burst flash",
    .Every = {{OF::Posture, 1}, {OF::AttackLevel, 4}, {OF::BlendFlags, 2}},
    .BoxesOff = true,
    .Cells = kBurstFlashCells,
    .End = LifeOf(16),
};
namespace {
// A smoke puff hangs where it is put.
constexpr KindDef SmokeDef(const char* name, int32_t guardDamage, std::span<const KindCell> cells,
                           int32_t life) {
    // Zeroing vertical velocity, momentum and speed with gravity off keeps the puff where it is
    // spawned.
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::SpeedX, 0},
                  {OF::AttackLevel, 4},
                  {OF::BlendFlags, 16},
                  {OF::GuardDamage, guardDamage}},
        .BoxesOff = true,
        .Cells = cells,
        .End = LifeOf(life),
    };
}
}  // namespace

// Lasts 32 frames. The short puff below lasts 8.
constexpr KindDef kUqaSmokePuff = SmokeDef("smoke puff", 50, kSmokeCells, 32);
constexpr KindDef kUqaShortSmoke = SmokeDef("short smoke puff", 30, kShortSmokeCells, 8);
// Lies on the ground and plays nine pictures, two frames each, for its 18 frames.
constexpr KindDef kUqaGroundFlash{
    .Name = "ground flash",
    .Every = {{OF::Posture, 0}, {OF::AttackLevel, 0}, {OF::BlendFlags, 4}},
    .BoxesOff = true,
    .Cells = kGroundFlashCells,
    .End = LifeOf(18),
};

namespace {

// ---- The ground burst of her top shot (36) ----

// Lives only while its owner stays in the top shot; pushes the defender back and forth, slams until
// frame 84, then knocks down; one sound and one flash every 16 frames.
void GroundBurst(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    // Switches between blend 16 and blend 2 every four frames.
    o.BlendFlags = f % 8 < 4 ? 16 : 2;
    if (f % 16 == 0) PlaySoundAt(slot, 0, o.X);
    // Guard damage is 68 through frame 8 and 20 after that.
    o.GuardDamage = f <= 8 ? 68 : 20;
    // One 16-frame cycle pushes -1, +1, -2 and +2, each held for two frames with pauses between.
    // The pushes sum to zero, so the defender is shaken back and forth in place.
    static constexpr int32_t kPush[16] = {-1, -1, 0, 0, 1, 1, 0, 0, -2, -2, 0, 0, 2, 2, 0, 0};
    o.PushStrength = kPush[f % 16];
    const int32_t damage = 5200 - 26 * f;
    // At its last frame, 105, the damage is 5200 - 2730 = 2470. The floor of 800 is never reached
    // within the 106-frame life.
    o.Damage = damage < 800 ? 800 : damage;
    // Ends the burst as soon as its owner leaves the top shot, however many frames remain.
    if (FighterRecords[slot].Action != uqaGroundTopShot) o.Live = 0;
    // The attack bytes are rebuilt every frame, with six reactions followed by the class. Frames
    // before 84 slam, and frames from 84 on knock down.
    const uint8_t code = f < 84 ? hrSlam : hrKnockdown;
    const uint8_t bytes[] = {code, code, code, code, code, code, acMid};
    SetObjectAttackBytes(slot, index, bytes);
    // This overrides the kPush value set above for the knockdown frames.
    if (f >= 84) o.PushStrength = 0;
    // Re-armed on even frames up to 88. From 90 the closing pictures play with no new strikes.
    if (f % 2 == 0 && f < 90) o.AttackOff = 0;
}
// The burst opens through pictures 64 to 61, two frames each. It loops seven pictures from 54
// until frame 89, then closes back from 61 to 64, four frames each, ending with the 106-frame
// life.
constexpr KindCell kGroundBurstCells[] = {
    {.At = Frames(0, 1), .Base = 64},
    {.At = Frames(2, 3), .Base = 63},
    {.At = Frames(4, 5), .Base = 62},
    {.At = Frames(6, 7), .Base = 61},
    {.At = Frames(8, 89), .Base = 54, .Div = 2, .Mod = 7},
    {.At = Frames(90, 93), .Base = 61},
    {.At = Frames(94, 97), .Base = 62},
    {.At = Frames(98, 101), .Base = 63},
    {.At = Frames(102, 105), .Base = 64},
};
// Spawns child kind 82 every 16 frames, in step with the sound played on frames divisible by 16.
constexpr ChildRule kGroundBurstFlash[] = {{.Kind = 82, .Every = 16}};

}  // namespace

constexpr KindDef kUqaGroundBurst{
    .Name = "ground burst",
    .Every = {{OF::AttackLevel, 4},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::RunsInFreeze, 0},
              {OF::Posture, 1},
              {OF::HitStrength, 28},
              {OF::HitsDowned, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 0}},
    .Flash = true,
    .FlashRed = kUqaFlashRed,
    .FlashGreen = kUqaFlashGreen,
    .FlashBlue = kUqaFlashBlue,
    .Cells = kGroundBurstCells,
    .Children = kGroundBurstFlash,
    .Hook = KIT_KIND_HOOK(GroundBurst),
    .End = LifeOf(106),
};

namespace {

// ---- The arm strike (38) rides 28 px in front of its owner and 36 px below her position ----

void ArmStrike(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& owner = FighterRecords[slot];
    // 2800 units stand for the 28 px of the comment above. Placing the strike every frame keeps it
    // on the side she faces, even if she turns.
    o.X = owner.X + (owner.FacingRight != 0 ? 2800 : -2800);
    o.Y = owner.Y + 3600;
}
// Six pictures from 73, four frames each.
constexpr KindCell kArmStrikeCells[] = {{.At = FramesFrom(0), .Base = 73, .Div = 4, .Mod = 6}};

}  // namespace

// Its posture keeps it where it is put (the friction step would set it on the floor).
constexpr KindDef kUqaArmStrike{
    .Name = "arm strike",
    .Every = {{OF::AttackLevel, 2},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::Posture, 2},
              {OF::SpeedX, 0},
              {OF::VelocityY, 0},
              {OF::HitStrength, 36},
              {OF::GuardDamage, 180},
              {OF::HitsDowned, 1},
              {OF::NoClash, 1}},
    .Attack = SixOf(hrKnockdown),
    .ByFrame = {{OF::Damage, 13600, -120}},
    .Flash = true,
    .FlashRed = kUqaFlashRed,
    .FlashGreen = kUqaFlashGreen,
    .FlashBlue = kUqaFlashBlue,
    .Cells = kArmStrikeCells,
    .AttackOnAt = 0,
    .Hook = KIT_KIND_HOOK(ArmStrike),
    .End = LifeOf(24),
};

namespace {

// ---- The mirror clone (56): her image beyond the opponent ----

// Mirrored across the opponent, facing the other way, copying her picture, her attack and her object
// requests of this frame; a quarter of her damage.
void MirrorClone(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& owner = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    // Reflects her X about the opponent, with unsigned arithmetic so the sum wraps instead of
    // overflowing. For example, with the opponent at 50000 and her at 40000, the result is 60000,
    // the same distance on the far side.
    o.X = static_cast<int32_t>(2u * static_cast<uint32_t>(opp.X) - static_cast<uint32_t>(owner.X));
    o.Y = owner.Y;
    // Takes the opposite of her facing bit, so a FacingRight of 1 gives Facing 0.
    o.Facing = static_cast<uint8_t>(owner.FacingRight ^ 1u);
    o.Posture = owner.Posture;
    // Copies her seven attack bytes in the order SetObjectAttackBytes takes them: six reactions
    // and then the class.
    const TAttackBytes& a = owner.Attack;
    const uint8_t bytes[] = {a.VsStanding,         a.VsCrouching,       a.VsAirborne, a.CounterVsStanding,
                             a.CounterVsCrouching, a.CounterVsAirborne, a.AttackClass};
    SetObjectAttackBytes(slot, index, bytes);
    // The clone strikes only on frames when her own attack is on.
    o.AttackOff = owner.AttackOff;
    o.HitsDowned = owner.HitsLying;
    // Integer division, so 1001 damage becomes 250.
    o.Damage = owner.Damage / 4;
    o.Cell = owner.Cell;
    o.Sheet = owner.CellSheet;
    // Repeats her spawn request of this frame, so objects she spawns are spawned from the clone as
    // well, at the same offsets.
    o.ChildKind = owner.SpawnKind;
    o.ChildOffsetX = owner.SpawnOffsetX;
    o.ChildOffsetY = owner.SpawnOffsetY;
}

}  // namespace

// Strikes at level 3 with no hit-stop. It lasts 900 frames unless something else ends it.
constexpr KindDef kUqaMirrorClone{
    .Name = "mirror clone",
    .Every = {{OF::AttackLevel, 3},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::HitStrength, 50},
              {OF::GuardDamage, 30},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 0}},
    .Hook = KIT_KIND_HOOK(MirrorClone),
    .End = LifeOf(900),
};

namespace {

// ---- The thrown objects (59, 60) and their break-ups (61, 62) ----

void ThrowSound(int32_t slot, int32_t index) {
    // Plays sound 4 on the first frame, at the owner's X rather than the object's.
    if (ObjectOf(slot, index).Frame == 0) PlaySoundAt(slot, 4, FighterRecords[slot].X);
}
void BreakUpSound(int32_t slot, int32_t index) {
    // Plays sound 7 on the first frame, at the owner's X.
    if (ObjectOf(slot, index).Frame == 0) PlaySoundAt(slot, 7, FighterRecords[slot].X);
}

// A hit, a guard, being struck or landing all turn the far throw into break-up 61.
constexpr KindRow kThrownToFar[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::KindAfterHit, 61},
             {OF::KindAfterGuarded, 61},
             {OF::StruckKinds, 61},
             {OF::KindOnLanding, 61}}},
    {.At = FramesFrom(0), .Set = {{OF::PushOff, 1}}},
};
// The same four events turn the near throw into break-up 62.
constexpr KindRow kThrownToNear[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::KindAfterHit, 62},
             {OF::KindAfterGuarded, 62},
             {OF::StruckKinds, 62},
             {OF::KindOnLanding, 62}}},
    {.At = FramesFrom(0), .Set = {{OF::PushOff, 1}}},
};
// Two pictures from 137, switching every third frame.
constexpr KindCell kThrownFarCells[] = {{.At = FramesFrom(0), .Base = 137, .Div = 3, .Mod = 2}};
constexpr KindCell kThrownNearCells[] = {{.At = FramesFrom(0), .Base = 143, .Div = 3, .Mod = 2}};
// Spawns child kind 42 every 4 frames of the flight.
constexpr ChildRule kThrownSmoke[] = {{.Kind = 42, .Every = 4}};

// Falls in an arc from a speed restated every frame, strikes once and breaks up on anything.
constexpr KindDef ThrownDef(const char* name, int32_t speedX, int32_t velocityY,
                            std::span<const KindRow> ends, std::span<const KindCell> cells, int32_t breakUp) {
    // Strikes high from frame 0 with 3400 damage. If nothing touches it within 100 frames, it
    // becomes breakUp anyway.
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 0},
                  {OF::SpeedX, speedX},
                  {OF::VelocityY, velocityY},
                  {OF::Damage, 3400},
                  {OF::HitStrength, 40},
                  {OF::AttackLevel, 1},
                  {OF::GuardDamage, 150},
                  {OF::PushStrength, 1},
                  {OF::HitsDowned, 1},
                  {OF::KeepOwnerHitFlag, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 1},
                  {OF::HurtOff, 0}},
        .Attack = SixOf(hrLight, acHigh),
        .Flash = true,
        .FlashRed = kUqaFlashRed,
        .FlashGreen = kUqaFlashGreen,
        .FlashBlue = kUqaFlashBlue,
        .Cells = cells,
        .Rows = ends,
        .Children = kThrownSmoke,
        .AttackOnAt = 0,
        .Hook = KIT_KIND_HOOK(ThrowSound),
        .End = NextKindAt(100, breakUp),
    };
}

constexpr KindCell kBreakUpFarCells[] = {{.At = FramesFrom(0), .Base = 139, .Div = 4}};
constexpr KindCell kBreakUpNearCells[] = {{.At = FramesFrom(0), .Base = 145, .Div = 4}};

constexpr KindDef BreakUpDef(const char* name, int32_t speedX, int32_t velocityY,
                             std::span<const KindCell> cells) {
    // Drifts with gravity off for 16 frames with no boxes. The sound plays on its first frame.
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::SpeedX, speedX},
                  {OF::VelocityY, velocityY},
                  {OF::AttackLevel, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Hook = KIT_KIND_HOOK(BreakUpSound),
        .End = LifeOf(16),
    };
}

}  // namespace

// The far throw has more horizontal speed than vertical. The near throw below swaps the two
// values.
constexpr KindDef kUqaThrownFar =
    ThrownDef("thrown object far", 400, -300, kThrownToFar, kThrownFarCells, 61);
constexpr KindDef kUqaThrownNear =
    ThrownDef("thrown object near", 300, -400, kThrownToNear, kThrownNearCells, 62);
// The drift speeds follow the same ratio as the throws: 40 to 30 for far, and 30 to 40 for near.
constexpr KindDef kUqaBreakUpFar = BreakUpDef("break-up far", 40, 30, kBreakUpFarCells);
constexpr KindDef kUqaBreakUpNear = BreakUpDef("break-up near", 30, 40, kBreakUpNearCells);

namespace {

// ---- The flurry (68): strikes on even frames, knocking down on f mod 4 = 0, delayed on 1 ----

void Flurry(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    // New bytes are written only on frames where f mod 4 is 0 or 1. Frames 2 and 3 keep the bytes
    // written on frame 1.
    if (f % 4 <= 1) {
        const uint8_t code = f % 4 == 0 ? hrKnockdown : hrKnockdownDelayed;
        const uint8_t bytes[] = {code, code, code, code, code, code, acMid};
        SetObjectAttackBytes(slot, index, bytes);
    }
    // Armed only on even frames. The strikes therefore fall on frames where f mod 4 is 0, which
    // knock down, and where it is 2, which still carry frame 1's delayed code.
    if (f % 2 == 0) o.AttackOff = 0;
}
// Six pictures from 184, four frames each.
constexpr KindCell kFlurryCells[] = {{.At = FramesFrom(0), .Base = 184, .Div = 4, .Mod = 6}};

}  // namespace

// Over 24 frames it strikes on frames 0, 2 and so on up to 22, which is twelve chances. Damage
// falls as 3800 - 80 f, to 2040 by frame 22.
constexpr KindDef kUqaFlurry{
    .Name = "flurry",
    .Every = {{OF::Posture, 2},
              {OF::SpeedX, 0},
              {OF::HitStrength, 25},
              {OF::AttackLevel, 2},
              {OF::GuardDamage, 14},
              {OF::HitsDowned, 0},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 0},
              {OF::HurtOff, 0},
              {OF::PushOff, 1}},
    .ByFrame = {{OF::Damage, 3800, -80}},
    .Flash = true,
    .FlashRed = kUqaFlashRed,
    .FlashGreen = kUqaFlashGreen,
    .FlashBlue = kUqaFlashBlue,
    .Cells = kFlurryCells,
    .Hook = KIT_KIND_HOOK(Flurry),
    .End = LifeOf(24),
};
