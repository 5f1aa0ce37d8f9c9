// Obel's line-drawn kinds: the homing lightning (33) and its sprite twin (36), the wire figure that
// rises over the command grab's lift (34 and 35), and the power-up's lightning (38) that circles him for
// 280 frames and strengthens his attacks meanwhile. The lightnings draw the path of their last 16 frames;
// the engine puts every point on the object when it starts.
#include <cmath>
#include <cstdint>
#include <span>

#include "fighters/kit/lightning.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/object_rows.h"
#include "fighters/obel/objects.h"
#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using namespace kit;
using namespace obel_rows;

// Colours climb toward this palette index and never past it.
constexpr uint8_t kTopColour = 22;
constexpr int32_t kRampedSegments = 13;  // 0..12 climb as they fade; 13..15 are at the top at once

// A colour byte (the low byte of v), at most the top colour.
uint8_t Capped(uint32_t v) {
    const auto b = static_cast<uint8_t>(v & 0xFFu);
    return b > kTopColour ? kTopColour : b;
}

// Palette steps (of the byte) f - from, wrapping.
uint32_t StepsSince(int32_t f, int32_t from) {
    return static_cast<uint32_t>(f) - static_cast<uint32_t>(from);
}

// ---- The lightnings' trail colours ----

constexpr uint8_t kRampA[kObjectLinePoints] = {17, 17, 17, 18, 18, 19, 19, 20,
                                               20, 21, 21, 21, 21, 22, 22, 22};
constexpr uint8_t kRampB[kObjectLinePoints] = {19, 19, 19, 20, 20, 21, 21, 22,
                                               22, 22, 22, 22, 22, 22, 22, 22};

// When a lightning fades, and where its colours and line count start counting from.
struct TFade {
    int32_t After;  // fading on frames past this one
    int32_t From;   // colours gain f - From; LineCount is 14 - (f - From)
};
constexpr TFade kShotFade{40, 40};
constexpr TFade kPowerUpFade{240, 160};

// The ramp colours, climbing once the fade has started, and the line count running out with it: 14 -
// (f - From) even below 1, where the renderer draws nothing.
void FadeLines(TFighterObject& o, int32_t f, const TFade& fade) {
    const bool fading = f > fade.After;
    for (int32_t i = 0; i < kObjectLinePoints; ++i) {
        uint32_t a = kRampA[i];
        uint32_t b = kRampB[i];
        if (fading && i < kRampedSegments) {
            a += StepsSince(f, fade.From);
            b += StepsSince(f, fade.From);
        } else if (fading) {
            a = b = kTopColour;
        }
        o.LineColorA[i] = Capped(a);
        o.LineColorB[i] = Capped(b);
    }
    if (fading) o.LineCount = static_cast<int32_t>(14u - StepsSince(f, fade.From));
}

// ---- 33 and 36: shots steered by the opponent's position ----

// The steering of the shots: both deltas to the opponent over 400, rounded half to even, zeros counted as
// 1; each speed the cosine (or sine) of its delta over the rounded length, taken as radians, times the
// factor. As the quotients lie between -1 and 1 the cosine is positive: the shot never turns back.
void SteerToOpponent(int32_t slot, TFighterObject& o, int64_t factor) {
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    int64_t a = RoundFloat(static_cast<long double>(static_cast<int64_t>(opp.X) - o.X) / 400.0L);
    int64_t b = RoundFloat(static_cast<long double>(static_cast<int64_t>(opp.Y) - o.Y) / 400.0L);
    if (a == 0) a = 1;
    if (b == 0) b = 1;
    const auto la = static_cast<long double>(a);
    const auto lb = static_cast<long double>(b);
    int64_t d = RoundFloat(sqrtl(la * la + lb * lb));
    if (d == 0) d = 1;
    const auto ld = static_cast<long double>(d);
    const auto lf = static_cast<long double>(factor);
    o.SpeedX = static_cast<int32_t>(TruncFloat(cosl(la / ld) * lf));
    o.VelocityY = static_cast<int32_t>(TruncFloat(sinl(lb / ld) * lf));
}

void JoltOn(TFighterObject& o, int32_t f, int32_t index, int32_t divisor) {
    const TJolt j = Jolt(f, index, 144, divisor);
    o.SpeedX = j.X;
    o.VelocityY = j.Y;
}

// How a shot steers: its speed factor (Step f + Base) and its jolt's divisor.
struct TSteering {
    int32_t Step;
    int32_t Base;
    int32_t JoltDivisor;
};

// A jolt on every third frame; the trail follows the shot until f40, then fades.
void SteerShot(int32_t slot, int32_t index, const TSteering& s) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const int32_t f = o.Frame;
    SteerToOpponent(slot, o, s.Step * static_cast<int64_t>(f) + s.Base);
    if (f % 3 == 0) JoltOn(o, f, index, s.JoltDivisor);
    FadeLines(o, f, kShotFade);
    if (f <= kShotFade.After) StepObjectTrail(slot, index, kObjectLinePoints);
}
// 33: backward for its first five frames (the factor 72 f - 320), then ever faster.
void HomingLightning(int32_t slot, int32_t index) { SteerShot(slot, index, {72, -320, 600}); }
// 36: faster, facing the opponent every frame so its speed always carries it toward him; drawn as its
// sprite, its line fields kept as 33 keeps them.
void SteeredShot(int32_t slot, int32_t index) { SteerShot(slot, index, {100, -360, 500}); }

constexpr KindCell kLightningCells[] = {{.At = FramesFrom(0), .Base = 157, .Div = 3, .Mod = 4}};
constexpr KindRow kHomingLightningRows[] = {
    DutyRow(),
    {.At = Frame(0), .Set = {{OF::AttackOff, 0}, {OF::RunsInFreeze, 1}}},
    {.At = FramesFrom(kShotFade.After + 1), .Set = {{OF::AttackOff, 1}}},
};

constexpr KindCell kSteeredShotCells[] = {{.At = FramesFrom(0), .Base = 31}};
constexpr KindRow kSteeredShotRows[] = {
    DutyRow(),
    {.At = Frame(0), .Set = {{OF::AttackOff, 0}}},
    {.At = FramesFrom(61), .Set = {{OF::AttackOff, 1}}},
};

// One hit of 1600 (guard damage 66, a 3-frame stop); the lightning is drawn as its lines, the other as
// its sprite turning to face the opponent.
struct TShot {
    const char* Name;
    int32_t Level;
    uint8_t Code;
    int32_t Strength;
    int32_t StrengthStep;
    bool Lines;
};
constexpr KindDef ShotDef(const TShot& s, std::span<const KindCell> cells, std::span<const KindRow> rows,
                          KindHook hook, int32_t life) {
    const uint8_t c = s.Code;
    return KindDef{
        .Name = s.Name,
        .Every = {{OF::AttackLevel, s.Level},
                  {OF::HurtOff, 1},
                  {OF::Posture, 2},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 3},
                  {OF::GuardDamage, 66},
                  {OF::Damage, 1600},
                  {OF::LineStyle, lsLightning2},
                  {OF::LineCount, 14},
                  {s.Lines ? OF::CustomVisual : OF::None, 1},
                  {s.Lines ? OF::BlendFlags : OF::None, kObelBlendAdd},
                  {s.Lines ? OF::None : OF::TurnRequest, 1}},
        .Attack = ObjectAttack{acHigh, {c, c, c, c, c, c}},
        .ByFrame = {{OF::HitStrength, s.Strength, s.StrengthStep}},
        .Cells = cells,
        .Rows = rows,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

}  // namespace

constexpr KindDef kObelHomingLightning = ShotDef({"homing lightning", 2, 10, 28, 1, true}, kLightningCells,
                                                 kHomingLightningRows, KIT_KIND_HOOK(HomingLightning), 52);
constexpr KindDef kObelSteeredShot = ShotDef({"steered shot", 3, 40, 50, 0, false}, kSteeredShotCells,
                                             kSteeredShotRows, KIT_KIND_HOOK(SteeredShot), 80);

namespace {

// ---- 38: the power-up's lightning ----

// While it lives his attacks are at least level 3, each of his hits lowers the victim's combo scaling by 1,
// and an airborne opponent cannot guard his grounded attacks; for its first 30 frames neither fighter is
// protected from throws, for its first 120 he has one-hit armour. Written after his action handler, these
// win for the frame.
void StrengthenOwner(int32_t slot, int32_t f) {
    TFighterRecord& owner = FighterRecords[slot];
    if (owner.AttackLevel < 3) owner.AttackLevel = 3;
    owner.ComboCost = -1;
    if (owner.Posture == psStand || owner.Posture == psCrouch) owner.UnguardableAir = 1;
    if (f < 30) {
        owner.ThrowProtection = 0;
        FighterRecords[OpponentSlot(slot)].ThrowProtection = 0;
    }
    if (f < 120) owner.HitArmor = 1;
}

// Pulled toward him faster with age (34 a frame), so it overshoots and swings back, farther each time; on
// even frames the jolt replaces the pull. Its trail follows it every frame; past f240 it is invisible.
void PowerUpLightning(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const TFighterRecord& owner = FighterRecords[slot];
    const int32_t f = o.Frame;
    StrengthenOwner(slot, f);
    const int16_t angle = HeadingToward(o, owner.X, owner.Y, true);
    const int64_t speed = 34 * static_cast<int64_t>(f);
    o.Facing = 1;  // its speed in screen directions
    o.SpeedX = Along(FixedCos(angle), speed);
    o.VelocityY = Along(FixedSin(angle), speed);
    if (f % 2 == 0) JoltOn(o, f, index, 600);
    FadeLines(o, f, kPowerUpFade);
    StepObjectTrail(slot, index, kObjectLinePoints);
}

constexpr KindRow kDutyRows[] = {DutyRow()};

// A figure of lines that never strikes.
constexpr KindDef LineFigureDef(const char* name, int32_t level, uint8_t style, int32_t lines,
                                std::span<const KindCell> cells, KindHook hook, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::AttackOff, 1},
                  {OF::HurtOff, 1},
                  {OF::Posture, 2},
                  {OF::LineStyle, style},
                  {OF::CustomVisual, 1},
                  {OF::BlendFlags, kObelBlendAdd},
                  {OF::LineCount, lines}},
        .Cells = cells,
        .Rows = kDutyRows,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

}  // namespace

constexpr KindDef kObelPowerUpLightning =
    LineFigureDef("power-up lightning", 3, lsLightning, 14, kLightningCells, KIT_KIND_HOOK(PowerUpLightning),
                  obkPowerUpLife);

namespace {

// ---- 34 and 35: the wire figure ----

constexpr int32_t kFigureEdges = 12;
constexpr int32_t kFigureSegments = 13;  // the edges and the line back to him
constexpr int32_t kCorners = 8;

// The cube's corners as signs of its size, and the edges joining them.
constexpr int32_t kCornerSigns[kCorners][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
constexpr int32_t kEdges[kFigureEdges][2] = {{0, 1}, {0, 3}, {2, 1}, {2, 3}, {4, 5}, {4, 7},
                                             {6, 5}, {6, 7}, {0, 6}, {3, 5}, {1, 7}, {2, 4}};
// The colours its segments take as it bursts; segment 7 of the first list keeps its colour.
constexpr int32_t kKeep7 = -1;
constexpr int32_t kBurstA[kFigureSegments] = {17, 17, 17, 18, 18, 19, 19, kKeep7, 17, 17, 17, 18, 18};
constexpr int32_t kBurstB[kFigureSegments] = {19, 19, 19, 20, 20, 21, 21, 19, 19, 19, 20, 20, 21};

// The size grows to 5000 and then, past f81, bursts outward.
int32_t FigureSize(int32_t f) {
    const int64_t g = f;
    if (g > 81) return static_cast<int32_t>(256 * g - 5000);
    const int64_t m = 128 * g + 600;
    return m > 5000 ? 5000 : static_cast<int32_t>(m);
}

void FigureColours(TFighterObject& o, int32_t f) {
    for (int32_t i = 0; i < kFigureSegments; ++i) {
        uint32_t a = 16u + static_cast<uint32_t>(i);
        uint32_t b = 18u + static_cast<uint32_t>(i);
        if (f > 80) {
            if (kBurstA[i] != kKeep7) a = StepsSince(f, 80) + static_cast<uint32_t>(kBurstA[i]);
            b = StepsSince(f, 80) + static_cast<uint32_t>(kBurstB[i]);
        }
        o.LineColorA[i] = Capped(a);
        o.LineColorB[i] = Capped(b);
    }
}

struct TCorner {
    int32_t X = 0;
    int32_t Y = 0;
};

// A corner seen in perspective (the far face mirrored through the middle) and turned by t = 0.08 f radians
// in the x-y plane, then in the y-z plane; each step truncated.
TCorner Corner(const int32_t (&sign)[3], int32_t m, long double c, long double s) {
    const long double x = static_cast<long double>(sign[0]) * m;
    const long double y = static_cast<long double>(sign[1]) * m;
    const long double z = static_cast<long double>(sign[2]) * m;
    const long double depth = static_cast<long double>(m / 2) / z;
    const auto px = static_cast<long double>(TruncFloat(depth * 2 * x));
    const auto py = static_cast<long double>(TruncFloat(depth * 2 * y));
    const auto x1 = TruncFloat(c * px + s * py);
    const auto y1 = static_cast<long double>(TruncFloat(c * py - s * px));
    const auto y2 = TruncFloat(c * y1 - s * z);
    return TCorner{static_cast<int32_t>(x1), static_cast<int32_t>(y2)};
}

TPoint Offset(const TFighterObject& o, const TCorner& k) {
    return TPoint{static_cast<int32_t>(static_cast<uint32_t>(o.X) + static_cast<uint32_t>(k.X)),
                  static_cast<int32_t>(static_cast<uint32_t>(o.Y) + static_cast<uint32_t>(k.Y))};
}

// Rises faster with age, a turning cube of lines with its picture at each corner and a line down to him.
void WireFigure(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const TFighterRecord& owner = FighterRecords[slot];
    const int32_t f = o.Frame;
    o.Y = static_cast<int32_t>(static_cast<uint32_t>(o.Y) - static_cast<uint32_t>(f));
    if (f == 30) PlaySoundAt(slot, 2, o.X);
    o.DrawAfterimages = 1;
    o.AfterimageCount = kCorners;
    FigureColours(o, f);

    const int32_t m = FigureSize(f);
    const long double t = 4 * static_cast<long double>(f) * 0.02L;
    const long double c = cosl(t);
    const long double s = sinl(t);
    TCorner corners[kCorners];
    for (int32_t i = 0; i < kCorners; ++i) corners[i] = Corner(kCornerSigns[i], m, c, s);
    for (int32_t e = 0; e < kFigureEdges; ++e) {
        o.LineFrom[e] = Offset(o, corners[kEdges[e][0]]);
        o.LineTo[e] = Offset(o, corners[kEdges[e][1]]);
    }
    for (int32_t i = 0; i < kCorners; ++i) o.Afterimages[i] = Offset(o, corners[i]);
    o.LineFrom[kFigureEdges] = TPoint{o.X, o.Y};
    o.LineTo[kFigureEdges] = TPoint{owner.X, static_cast<int32_t>(static_cast<uint32_t>(owner.Y) - 160u)};
}

constexpr KindCell kFigureCells[] = {{.At = FramesFrom(0), .Base = 108, .Div = 2, .Mod = 4}};
// Sound 1 as it appears.
constexpr KindDef WireFigureDef() {
    KindDef def = LineFigureDef("wire figure", 2, lsLightning3, kFigureSegments, kFigureCells,
                                KIT_KIND_HOOK(WireFigure), 90);
    def.Sound = 1;
    def.SoundAt = 0;
    return def;
}

}  // namespace

constexpr KindDef kObelWireFigure = WireFigureDef();
