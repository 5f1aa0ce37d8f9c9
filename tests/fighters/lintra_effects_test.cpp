// Lintra's effect kinds, one handler call at a time as the object pass makes it and in whole frames where
// the engine's motion, landing and object-against-object resolution decide: the floor objects lying still
// and harmless for 124 frames, the kinds an enemy object strikes them into, the debris thrown up and back
// that is gone when it lands, and the hop strike's flickering sparks that stay where they were put.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace lintra_effects_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::Call;
using object_test::Put;

// An enemy object for the strikes: on a sheet-0 cell, attack on. ArmStriker gives side 1's sheet-0 cells
// an attack box round the anchor (the sandbox's cells have hurt boxes only).
constexpr int32_t kStrikerKind = 100;
void EnemyStriker(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.Sheet = 0;
    o.Cell = 203;
    o.Posture = psCrouch;
    o.AttackOff = 0;
    o.HurtOff = 1;
    o.PushOff = 1;
    o.Damage = 100;
    o.HitStrength = 100;
    const uint8_t bytes[kAttackValueCount] = {20, 20, 20, 20, 20, 20, acAir};
    SetObjectAttackBytes(slot, index, bytes);
}

void ArmStriker() {
    FighterRecords[1].ObjectKindHandlers[kStrikerKind] = EnemyStriker;
    fighter_test::ArmAllCells(1, TBox{-40, -90, 40, 10});
}

class LintraEffects : public LintraSandbox {
protected:
    void SetUp() override {
        LintraSandbox::SetUp();
        ClearObjects();
    }
    static void ClearObjects() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) o.Live = 0;
        }
    }
    // Side 0's object of the kind lying on the floor at x, still.
    static TFighterObject& OnFloor(int32_t index, int32_t kind, int32_t x) {
        TFighterObject& o = Put(index, kind);
        o.X = x;
        o.Y = kFloorY;
        o.Posture = psStand;
        return o;
    }
    // The cell each call shows, from frame 0 until the object ends (at most `calls`).
    static std::vector<int32_t> CellsOf(int32_t kind, int32_t calls) {
        TFighterObject& o = Put(5, kind);
        std::vector<int32_t> cells;
        for (int32_t i = 0; i < calls && o.Live != 0; ++i) {
            Call(5);
            cells.push_back(o.Cell);
        }
        return cells;
    }
};

std::vector<int32_t> Repeat(std::initializer_list<std::pair<int32_t, int32_t>> runs) {
    std::vector<int32_t> v;
    for (const auto& [value, count] : runs) v.insert(v.end(), static_cast<size_t>(count), value);
    return v;
}

// Each kind's pictures call by call, and how many calls it lives: the floor objects 124 with their second
// cell from frame 121, the debris 60 tumbling through four cells, the sparks 15 through eight.
TEST_F(LintraEffects, EachKindShowsItsCellsForItsLife) {
    std::vector<int32_t> tumble;
    for (int32_t f = 0; f < 60; ++f) tumble.push_back(211 + f % 4);
    const struct {
        int32_t Kind;
        std::vector<int32_t> Cells;
        int32_t Sheet;
    } cases[] = {
        {7, Repeat({{203, 121}, {204, 3}}), 0},
        {8, Repeat({{207, 121}, {208, 3}}), 0},
        {15, Repeat({{203, 121}, {204, 3}}), 0},
        {16, Repeat({{207, 121}, {208, 3}}), 0},
        {10, tumble, 0},
        {11, tumble, 0},
        {18, Repeat({{13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 2}, {20, 1}}), 1},
        {19, Repeat({{21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 2}, {28, 1}}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(CellsOf(c.Kind, 200), c.Cells);
        EXPECT_EQ(Own().Objects[5].Sheet, c.Sheet);
    }
}

// None of them ever switches an attack on; the floor objects alone can be struck; the levels are the
// throws' (the super's floor objects 3, the even spark 4).
TEST_F(LintraEffects, NoneAttacksAndOnlyTheFloorObjectsCanBeStruck) {
    const struct {
        int32_t Kind;
        int32_t Level;
        bool Struckable;
    } cases[] = {
        {7, 1, true},   {8, 1, true},   {15, 3, true},  {16, 3, true},
        {10, 1, false}, {11, 1, false}, {18, 4, false}, {19, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(ArmedFrames(c.Kind, 200), std::vector<int32_t>{});
        TFighterObject& o = Put(5, c.Kind);
        Call(5);
        EXPECT_EQ(o.AttackLevel, c.Level);
        EXPECT_EQ(o.HurtOff == 0, c.Struckable);
        EXPECT_EQ(o.PushOff, 1);
    }
}

// Struck by an enemy object in whole frames: the plain floor objects become debris (7 far, 8 near), the
// super's stay as they are; debris and sparks cannot be struck. The striker's attack is used up either way
// only where it struck.
TEST_F(LintraEffects, AnEnemyObjectStrikesFloorObjectsIntoDebris) {
    ArmStriker();
    const struct {
        int32_t Kind;
        int32_t Becomes;
    } cases[] = {{7, 10}, {8, 11}, {15, 15}, {16, 16}, {10, 10}, {18, 18}, {19, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        ClearObjects();
        TFighterObject& victim = OnFloor(4, c.Kind, 32000);
        victim.Frame = 3;
        TFighterObject& striker = Opp().Objects[0];
        striker = victim;
        striker.Kind = kStrikerKind;
        striker.Facing = 0;
        StepSandboxFrame();
        EXPECT_EQ(victim.Kind, c.Becomes);
        EXPECT_EQ(victim.Live, 1);
        EXPECT_EQ(victim.Frame, c.Becomes == c.Kind ? 4 : 0);
    }
}

// A floor object lies still for its 124 frames, however it was moving when it came down.
TEST_F(LintraEffects, FloorObjectsLieStillUntilTheirLifeEnds) {
    for (const int32_t kind : {7, 8, 15, 16}) {
        SCOPED_TRACE(kind);
        ClearObjects();
        TFighterObject& o = OnFloor(4, kind, 30000);
        o.MomentumX = 0;
        o.SpeedX = 900;
        o.VelocityY = -300;
        int32_t frames = 0;
        while (o.Live != 0 && frames < 200) {
            StepSandboxFrame();
            ++frames;
            if (o.Live != 0) {
                EXPECT_EQ(o.X, 30000) << frames;
                EXPECT_EQ(o.Kind, kind) << frames;
            }
        }
        EXPECT_EQ(frames, 124);
    }
}

// Debris is thrown up and back from where it was struck (the far kind lower and further back), tumbles,
// and is gone when it lands: it never lies on the floor as the object it was struck out of.
TEST_F(LintraEffects, DebrisFliesUpAndBackAndIsGoneWhenItLands) {
    ArmStriker();
    struct Flight {
        int32_t Top = 0;   // highest point above the floor
        int32_t Back = 0;  // how far behind its start, against its facing
        int32_t Frames = 0;
        int32_t KindAtEnd = 0;
    };
    const auto strikeAndFly = [](int32_t kind) {
        ClearObjects();
        TFighterObject& o = OnFloor(4, kind, 32000);
        TFighterObject& striker = Opp().Objects[0];
        striker = o;
        striker.Kind = kStrikerKind;
        striker.Facing = 0;
        StepSandboxFrame();
        EXPECT_NE(o.Kind, kind);
        striker.Live = 0;
        Flight f;
        const int32_t y = o.Y;
        const int32_t x = o.X;
        while (o.Live != 0 && o.Kind != 0 && f.Frames < 100) {
            StepSandboxFrame();
            ++f.Frames;
            if (y - o.Y > f.Top) f.Top = y - o.Y;
            f.Back = x - o.X;
        }
        f.KindAtEnd = o.Live != 0 ? o.Kind : 0;
        return f;
    };
    const Flight far = strikeAndFly(7);
    const Flight near = strikeAndFly(8);
    EXPECT_GT(far.Top, 0);
    EXPECT_GT(near.Top, far.Top);
    EXPECT_GT(far.Back, near.Back);
    EXPECT_GT(near.Back, 0);
    // The far piece comes down before its life runs out and is gone, not a floor object again.
    EXPECT_LT(far.Frames, 60);
    EXPECT_EQ(far.KindAtEnd, 0);
    EXPECT_LE(near.Frames, 60);
    EXPECT_EQ(near.KindAtEnd, 0);
}

// The sparks stay where they were put (no gravity, no speed) and flicker: additive on even frames, keyed
// on odd ones.
TEST_F(LintraEffects, SparksStayPutAndFlicker) {
    for (const int32_t kind : {lnkStrikeSpark, lnkStrikeSpark + 1}) {
        SCOPED_TRACE(kind);
        ClearObjects();
        TFighterObject& o = Put(4, kind);
        o.Y = 8000;
        std::vector<int32_t> blends;
        for (int32_t f = 0; f < 15; ++f) {
            StepSandboxFrame();
            if (o.Live == 0) break;
            blends.push_back(o.BlendFlags);
            EXPECT_EQ(o.X, 30000);
            EXPECT_EQ(o.Y, 8000);
            EXPECT_EQ(o.RunsInFreeze, 1);
        }
        EXPECT_EQ(blends, (std::vector<int32_t>{2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0}));
        EXPECT_EQ(o.Live, 0);
    }
}

// The hop strike in whole frames with the freezes on, against her mirror in range: the sparks it throws
// keep animating through each 6-frame hit-stop of its launches, one step a stopped frame.
TEST_F(LintraEffects, TheStrikeSparksAnimateThroughItsHitStops) {
    SetSandboxFreezes(true);
    fighter_test::FrameTags tags;
    Opp().X = Own().X + 6000;
    Own().PowerGauge = 20000;
    fighter_test::Enter(0, lnHopStrike);
    int32_t checked = 0;
    for (int32_t i = 0; i < 600 && Own().Action == lnHopStrike; ++i) {
        std::array<int32_t, kObjectSlots> before{};
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const TFighterObject& o = Own().Objects[k];
            const bool spark = o.Live != 0 && (o.Kind == lnkStrikeSpark || o.Kind == lnkStrikeSpark + 1);
            before[static_cast<size_t>(k)] = spark ? o.Frame : -1;
        }
        tags.Clear();
        StepSandboxFrame();
        if (tags.Count(TFrameTag::HitStop) != 6) continue;
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const int32_t was = before[static_cast<size_t>(k)];
            if (was < 0) continue;
            const TFighterObject& o = Own().Objects[k];
            SCOPED_TRACE(k);
            if (was + 7 >= 15) {
                EXPECT_EQ(o.Live, 0);
            } else {
                EXPECT_EQ(o.Frame, was + 7);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
    SetSandboxFreezes(false);
}

}  // namespace

}  // namespace lintra_effects_test
