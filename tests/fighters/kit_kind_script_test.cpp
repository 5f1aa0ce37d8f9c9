// The object-kind interpreter with made-up kinds: the order of one call, cells by band, child rules with
// their circle offsets, frame-dependent fields, hooks that rewrite the counter, and the ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/kit/kit.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"

namespace kit_kind_script_test {

namespace {

using namespace kit;

// What a hook saw of the object when it ran.
struct TSeen {
    int32_t Frame, Cell, ChildKind, AttackOff, Damage;
};
std::vector<TSeen> Seen;
std::vector<int32_t> SeenAfter;

void Note(int32_t slot, int32_t index) {
    const TFighterObject& o = FighterRecords[slot].Objects[index];
    Seen.push_back({o.Frame, o.Cell, o.ChildKind, o.AttackOff, o.Damage});
}
void NoteAfter(int32_t slot, int32_t index) {
    SeenAfter.push_back(FighterRecords[slot].Objects[index].Frame);
}
void JumpTo20(int32_t slot, int32_t index) { FighterRecords[slot].Objects[index].Frame = 20; }

class KitKindScriptTest : public testing::Test {
protected:
    void SetUp() override {
        InitMathTables();
        Seen.clear();
        SeenAfter.clear();
        Spawn(3);
    }
    static TFighterObject& Obj(int32_t index = 3) { return FighterRecords[0].Objects[index]; }
    static void Spawn(int32_t index) {
        TFighterObject& o = Obj(index);
        o.Live = 1;
        o.Kind = 40;
        o.Frame = 0;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        o.X = 30000;
        o.Y = 15000;
    }
    // One call at frame f, with the round loop's per-frame values restored first.
    static void RunAt(const KindDef& def, int32_t f, int32_t index = 3) {
        TFighterObject& o = Obj(index);
        o.Frame = f;
        o.Cell = 0;
        o.ChildKind = 0;
        o.ChildOffsetX = o.ChildOffsetY = 0;
        o.NextKind = -1;
        o.UpdatedThisFrame = 0;
        RunKind(0, index, def);
    }
};

// Boxes off every frame, the attack switched on at f 2 only, a cell, a child and a damage by f: the
// hook sees them all (steps 1-4 come before it), and the counter only after it.
constexpr KindCell kOrderCells[] = {{.At = FramesFrom(0), .Base = 40, .Div = 1}};
constexpr ChildRule kOrderChildren[] = {{.Kind = 9, .Every = 2}};
constexpr KindDef kOrder{.Name = "order",
                         .BoxesOff = true,
                         .ByFrame = {{OF::Damage, 1000, -100}},
                         .Cells = kOrderCells,
                         .Children = kOrderChildren,
                         .AttackOnAt = 2,
                         .Hook = KIT_KIND_HOOK(Note),
                         .After = KIT_KIND_HOOK(NoteAfter)};

TEST_F(KitKindScriptTest, HookSeesEverythingWrittenBeforeItAndTheCounterAfterIt) {
    for (int32_t f = 0; f < 4; ++f) RunAt(kOrder, f);
    ASSERT_EQ(Seen.size(), 4u);
    const TSeen want[] = {{0, 40, 9, 1, 1000}, {1, 41, 0, 1, 900}, {2, 42, 9, 0, 800}, {3, 43, 0, 1, 700}};
    for (int32_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Seen[f].Frame, want[f].Frame);
        EXPECT_EQ(Seen[f].Cell, want[f].Cell);
        EXPECT_EQ(Seen[f].ChildKind, want[f].ChildKind);
        EXPECT_EQ(Seen[f].AttackOff, want[f].AttackOff);
        EXPECT_EQ(Seen[f].Damage, want[f].Damage);
        EXPECT_EQ(SeenAfter[f], f + 1);
    }
    EXPECT_EQ(Obj().UpdatedThisFrame, 1);
    EXPECT_EQ(Obj().HurtOff, 1);
}

// A hook that rewrites the counter: the advance and the end read it fresh.
constexpr KindDef kJumping{.Name = "jumping", .Hook = KIT_KIND_HOOK(JumpTo20), .End = LifeOf(12)};

TEST_F(KitKindScriptTest, CounterAndEndAreReadAfterTheHook) {
    RunAt(kJumping, 0);
    EXPECT_EQ(Obj().Frame, 21);
    EXPECT_EQ(Obj().Live, 0);
}

constexpr KindDef kLives3{.Name = "lives 3", .End = LifeOf(3)};
constexpr KindDef kBecomes7{.Name = "becomes 7", .End = NextKindAt(3, 7)};

TEST_F(KitKindScriptTest, EndsWhenTheAdvancedCounterReachesItsCount) {
    const struct {
        const KindDef* def;
        int32_t f;
        uint8_t live;
        int32_t next;
    } cases[] = {
        {&kLives3, 1, 1, -1},   {&kLives3, 2, 0, -1},  {&kLives3, 40, 0, -1},  // entered past its count
        {&kBecomes7, 1, 1, -1}, {&kBecomes7, 2, 1, 7}, {&kBecomes7, 40, 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.def->Name << " f " << c.f);
        Spawn(3);
        RunAt(*c.def, c.f);
        EXPECT_EQ(Obj().Live, c.live);
        EXPECT_EQ(Obj().NextKind, c.next);
    }
}

// Cells: a loop from frame 0, a stretch counted from its own start, a gap with no cell.
constexpr KindCell kBandCells[] = {
    {.At = Frames(0, 9), .Base = 11, .Div = 2, .Mod = 4},
    {.At = Frames(10, 19), .Base = 50, .Div = 3, .FromBandStart = true},
    {.At = FramesFrom(24), .Base = 70},
};
constexpr KindDef kBands{.Name = "bands", .Cells = kBandCells};

TEST_F(KitKindScriptTest, CellsByBand) {
    const struct {
        int32_t f, cell;
    } cases[] = {{0, 11},  {1, 11},  {2, 12},  {7, 14}, {8, 11}, {9, 11},  {10, 50},
                 {12, 50}, {13, 51}, {19, 53}, {20, 0}, {23, 0}, {24, 70}, {500, 70}};
    for (const auto& c : cases) {
        RunAt(kBands, c.f);
        EXPECT_EQ(Obj().Cell, c.cell) << "f " << c.f;
    }
}

// Children: two rules on alternating phases and a circle; where both fire the later one wins.
constexpr ChildRule kCircleChildren[] = {
    {.Kind = 20, .Every = 4, .X = 5, .Y = 6},
    {.Kind = 22,
     .Every = 4,
     .Phase = 2,
     .X = -400,
     .Y = -1200,
     .Circle = true,
     .Angle = 128,
     .Radius = 90,
     .Divisor = 7},
    {.Kind = 6, .Every = 8, .At = Frames(0, 8), .XStep = 320},
};
constexpr KindDef kCircles{.Name = "circles", .Children = kCircleChildren};

TEST_F(KitKindScriptTest, ChildRulesByPhaseWithCircleOffsetsTruncatedTowardZero) {
    // The angle is 128 f: a quarter turn on f 2, three quarters on f 6 (sine -1023, so 90 x -1023 div 7
    // is -13152, not -13153), a full turn plus a quarter on f 10.
    const struct {
        int32_t f, kind, x, y;
    } cases[] = {
        {0, 6, 0, 0},
        {1, 0, 0, 0},
        {2, 22, -400 + 13152, -1200},
        {4, 20, 5, 6},
        {6, 22, -400 - 13152, -1200},
        {8, 6, 2560, 0},
        {10, 22, -400 + 13152, -1200},
        {12, 20, 5, 6},
        {16, 20, 5, 6},  // the third rule's band is over
    };
    ASSERT_EQ(FixedSin(256), 1023);
    ASSERT_EQ(FixedSin(768), -1023);
    ASSERT_EQ(FixedCos(256), 0);
    ASSERT_EQ(FixedCos(768), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        RunAt(kCircles, c.f);
        EXPECT_EQ(Obj().ChildKind, c.kind);
        if (c.kind == 0) continue;
        EXPECT_EQ(Obj().ChildOffsetX, c.x);
        EXPECT_EQ(Obj().ChildOffsetY, c.y);
    }
}

// Constants of every frame, extras by band, attack bytes and the hit flash.
constexpr KindRow kExtraRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::TurnRequest, 1}}},
    {.At = Frames(1, 2), .Set = {{OF::AttackOff, 1}}},
    {.At = FramesFrom(2), .Set = {{OF::DrawBehind, 1}}},
};
constexpr KindDef kExtras{
    .Name = "extras",
    .Every = {{OF::Posture, 2}, {OF::StruckKinds, 5}, {OF::AttackOff, 0}, {OF::Sheet, 0}},
    .Attack = ObjectAttack{acAir, {30, 31, 40, 50, 51, 60}},
    .Flash = true,
    .Rows = kExtraRows};

TEST_F(KitKindScriptTest, EveryFrameConstantsAndBandExtras) {
    TFighterObject& o = Obj();
    o.MomentumX = 300;
    RunAt(kExtras, 0);
    EXPECT_EQ(o.MomentumX, 0);
    EXPECT_EQ(o.TurnRequest, 1);
    EXPECT_EQ(o.AttackOff, 0);
    EXPECT_EQ(o.DrawBehind, 0);
    EXPECT_EQ(o.Posture, 2);
    EXPECT_EQ(o.Sheet, 0);
    for (int32_t k : o.StruckKinds) EXPECT_EQ(k, 5);
    EXPECT_EQ(o.Attack.AttackClass, acAir);
    EXPECT_EQ(o.Attack.VsStanding, 30);
    EXPECT_EQ(o.Attack.VsAirborne, 40);
    EXPECT_EQ(o.Attack.CounterVsAirborne, 60);
    EXPECT_EQ(o.FlashTargetOnHit, 1);
    EXPECT_EQ(o.HitFlashRed, 128);
    EXPECT_EQ(o.HitFlashGreen, 64);
    EXPECT_EQ(o.HitFlashBlue, -16);

    o.MomentumX = 300;
    o.TurnRequest = 0;
    RunAt(kExtras, 2);
    EXPECT_EQ(o.MomentumX, 300);
    EXPECT_EQ(o.TurnRequest, 0);
    EXPECT_EQ(o.AttackOff, 1);  // the row comes after the constant
    EXPECT_EQ(o.DrawBehind, 1);
}

TEST_F(KitKindScriptTest, OutOfRangeSlotsAndIndicesAreLeftAlone) {
    for (const auto& [slot, index] : {std::pair{-1, 3}, {4, 3}, {0, -1}, {0, 64}}) {
        RunKind(slot, index, kJumping);
    }
    EXPECT_EQ(Obj().Frame, 0);
    EXPECT_EQ(Obj().Live, 1);
}

// The adapter puts the def into a record's kind table, and the round loop's object pass runs it.
TEST_F(KitKindScriptTest, AdapterIsAKindHandlerNamedByItsDef) {
    constexpr KindRoutine routine = KindData<kBecomes7>();
    EXPECT_EQ(routine.Run, (KindHandler<kBecomes7>));
    EXPECT_STREQ(KindRoutineName(routine), "becomes 7");
    EXPECT_STREQ(KindRoutineName(KindRoutine{}), "?");
    Obj().Frame = 2;
    routine.Run(0, 3);
    EXPECT_EQ(Obj().NextKind, 7);
}

}  // namespace

}  // namespace kit_kind_script_test
