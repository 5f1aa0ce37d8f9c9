// Obel's chains of his air supers: each link stands still and, one frame after it appears, puts the next
// link of its own kind one step on, so a chain grows diagonally across the view. A descending chain that
// passes the floor line bounces into the ascending one and leaves an impact where it turned; a link past a
// stage edge turns round into an impact; a link far above the view ends.
#include <cstdint>
#include <span>

#include "fighters/kit/motion.h"
#include "fighters/kit/stage_edge.h"
#include "fighters/obel/object_rows.h"
#include "fighters/obel/objects.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"

namespace {

using namespace kit;
using namespace obel_rows;

constexpr int32_t kImpactKind = 19;
// Above this a link is far over the view and ends.
constexpr int32_t kLinkCeilingY = -24000;

// What a link's hook needs beyond its table: the ascending kind it bounces into below the floor line (0:
// it has no floor test), and its cells, by (f div 2) mod 9: the first, then eight from the base.
struct TLink {
    int32_t Kind;
    int32_t Bounce;
    int32_t FirstCell;
    int32_t CellBase;
};
constexpr TLink kLinks[] = {
    {17, 18, 91, 75},
    {18, 0, 93, 83},
    {20, 21, 91, 75},
    {21, 0, 93, 83},
};

const TLink* LinkOf(int32_t kind) {
    for (const TLink& l : kLinks) {
        if (l.Kind == kind) return &l;
    }
    return nullptr;
}

// The cell, then the bounce below the floor line (the impact left where it turned, its own count started
// again), then the turn at a stage edge; a later kind request replaces an earlier one.
void LinkFrame(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const TLink* link = LinkOf(o.Kind);
    if (link == nullptr) return;
    const int32_t step = CycleIndex(o.Frame, 2, 9);
    o.Cell = step == 0 ? link->FirstCell : link->CellBase + step - 1;
    if (link->Bounce != 0 && o.Y > kFloorY) {
        o.NextKind = link->Bounce;
        o.ChildKind = kImpactKind;
        o.ChildOffsetX = 0;
        o.ChildOffsetY = 0;
        o.Frame = 0;
    }
    if (PastStageEdge(o)) {
        o.Facing = static_cast<uint8_t>(o.Facing ^ 1u);
        o.NextKind = kImpactKind;
    }
}

void EndAboveTheView(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Y < kLinkCeilingY) o.Live = 0;
}

// Off on its first frame, armed for its single hit from its second.
constexpr KindRow kLinkRows[] = {DutyRow(), DisarmRow(0), ArmRow(1)};

// The next link of the same kind, one step on, asked for on the second frame.
constexpr ChildRule kLongDown[] = {{.Kind = 17, .At = Frame(1), .X = 1200, .Y = 1200}};
constexpr ChildRule kLongUp[] = {{.Kind = 18, .At = Frame(1), .X = 1200, .Y = -1200}};
constexpr ChildRule kShortDown[] = {{.Kind = 20, .At = Frame(1), .X = 400, .Y = 400}};
constexpr ChildRule kShortUp[] = {{.Kind = 21, .At = Frame(1), .X = 400, .Y = -400}};

constexpr KindDef ChainLink(const char* name, std::span<const ChildRule> next, int32_t guard, int32_t damage,
                            int32_t strength, int32_t landsAs) {
    return KindDef{.Name = name,
                   .Every = {{OF::AttackLevel, 3},
                             {OF::HurtOff, 1},
                             {OF::Posture, 2},
                             {OF::GuardDamage, guard},
                             {OF::Damage, damage},
                             {OF::HitStrength, strength},
                             {OF::CustomHitStop, 1},
                             {OF::HitStopFrames, 2},
                             {OF::HitsDowned, 1},
                             {OF::KindOnLanding, landsAs}},
                   .Attack = ObjectAttack{acHigh, {40, 40, 40, 40, 40, 40}},
                   .Rows = kLinkRows,
                   .Children = next,
                   .Hook = KIT_KIND_HOOK(LinkFrame),
                   .After = KIT_KIND_HOOK(EndAboveTheView),
                   .End = LifeOf(18)};
}

// The impact is armed again on every even frame.
void ArmOnEvenFrames(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame % 2 == 0) o.AttackOff = 0;
}

constexpr KindCell kImpactCells[] = {{.At = FramesFrom(0), .Base = 47, .Div = 2, .Mod = 4}};
constexpr KindRow kImpactRows[] = {DutyRow()};

}  // namespace

constexpr KindDef kObelChainDown = ChainLink("chain down", kLongDown, 32, 2800, 45, 18);
constexpr KindDef kObelChainUp = ChainLink("chain up", kLongUp, 32, 2800, 45, 0);
constexpr KindDef kObelShortChainDown = ChainLink("short chain down", kShortDown, 28, 1900, 40, 21);
constexpr KindDef kObelShortChainUp = ChainLink("short chain up", kShortUp, 28, 1900, 40, 0);

constexpr KindDef kObelChainImpact{
    .Name = "chain impact",
    .Every = {{OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::Posture, 2},
              {OF::GuardDamage, 10},
              {OF::HitsDowned, 1},
              {OF::Damage, 1800},
              {OF::HitStrength, 58},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 1}},
    .Attack = ObjectAttack{acHigh, {40, 40, 40, 40, 40, 40}},
    .Cells = kImpactCells,
    .Rows = kImpactRows,
    .Hook = KIT_KIND_HOOK(ArmOnEvenFrames),
    .End = LifeOf(16),
};
