// Wyx's effects: the decoration that keeps asking for more of itself (also every kind without a table of
// its own), the effect that rides above her and the two hit flashes in front of her. None of them
// attacks; each is drawn from her effect sheet and moves with no gravity.
#include <cstdint>

#include "fighters/wyx/objects.h"
#include "framework/record.h"

namespace {

using namespace kit;

// Where the riding effects sit above her feet.
constexpr int32_t kAboveHer = -2800;

// Put on her after this frame's move: `ahead` in front of her (by her facing), kAboveHer up.
template <int32_t Ahead>
void FollowHer(int32_t slot, int32_t index) {
    const TFighterRecord& r = FighterRecords[slot];
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.X = static_cast<int32_t>(static_cast<uint32_t>(r.X) +
                               static_cast<uint32_t>(r.FacingRight != 0 ? Ahead : -Ahead));
    o.Y = static_cast<int32_t>(static_cast<uint32_t>(r.Y) + static_cast<uint32_t>(kAboveHer));
}

// The every-frame fields of an effect: no attack, not struck, no gravity.
constexpr KindDef Effect(const char* name, int32_t level, int32_t blend, int32_t runsInFreeze,
                         std::span<const KindCell> cells, std::span<const KindRow> rows,
                         std::span<const ChildRule> children, int32_t sound, KindHook hook, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Sheet, 1},
                  {OF::Posture, 2},
                  {OF::AttackLevel, level},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, blend},
                  {OF::RunsInFreeze, runsInFreeze}},
        .BoxesOff = true,
        .Cells = cells,
        .Rows = rows,
        .Children = children,
        .Sound = sound,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

// Kind 1: it stands, and asks for kind 20 on itself and kind 22 on a circle of 14.4 px round it, each
// every fourth frame, two frames apart; both run this same table.
constexpr KindCell kDecorationCells[] = {{.At = FramesFrom(0), .Base = 19, .Div = 2}};
constexpr KindRow kDecorationRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::MomentumX, 0}, {OF::VelocityY, 0}}}};
constexpr ChildRule kDecorationChildren[] = {
    {.Kind = 20, .Every = 4, .Phase = 0},
    {.Kind = 22, .Every = 4, .Phase = 2, .Circle = true, .Angle = 64, .Radius = 90, .Divisor = 64},
};

// Kinds 6, 8 and 9: a spawn may leave a run in the slot; they stand on her instead.
constexpr KindRow kStillRows[] = {{.At = Frame(0), .Set = {{OF::MomentumX, 0}}}};
constexpr KindCell kRidingCells[] = {{.At = FramesFrom(0), .Base = 25, .Div = 1, .Mod = 21}};
constexpr KindCell kFlashLongCells[] = {{.At = FramesFrom(0), .Base = 63, .Div = 2}};
constexpr KindCell kFlashShortCells[] = {{.At = FramesFrom(0), .Base = 71, .Div = 2}};

}  // namespace

constexpr KindDef kWyxDecoration =
    Effect("decoration", 0, 0, 1, kDecorationCells, kDecorationRows, kDecorationChildren, 0, KindHook{}, 24);
constexpr KindDef kWyxRidingEffect = Effect("riding effect", 1, kWyxBlendAdd, 0, kRidingCells, kStillRows, {},
                                            1, KIT_KIND_HOOK(FollowHer<0>), 20);
constexpr KindDef kWyxHitFlashLong =
    Effect("long hit flash", 1, 0, 1, kFlashLongCells, kStillRows, {}, 4, KIT_KIND_HOOK(FollowHer<4200>), 16);
constexpr KindDef kWyxHitFlashShort = Effect("short hit flash", 1, 0, 1, kFlashShortCells, kStillRows, {}, 4,
                                             KIT_KIND_HOOK(FollowHer<4400>), 8);
