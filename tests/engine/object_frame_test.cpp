// The object pass on bare records: kind handlers are test routines that log their calls and make the
// requests a case needs.
#include "engine/object_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/battle_globals.h"
#include "framework/record.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace {

// One entry of the handler log: the side and slot the handler was called for, and the object's
// stored kind at that moment, which is not clamped, so kinds outside the table show up as they
// are.
struct TCall {
    int32_t Side;
    int32_t Index;
    int32_t Kind;
};
// Filled in call order by every test handler; SetUp clears it, so each case reads only its own
// frame's calls.
std::vector<TCall> objectCalls;

constexpr int32_t kQuiet = 1;       // does nothing
constexpr int32_t kParent = 2;      // asks for a kChild child every frame
constexpr int32_t kChild = 3;       // asks for a kGrandchild child
constexpr int32_t kGrandchild = 4;  // does nothing
constexpr int32_t kLastKind = 127;  // logs like every kind

// Logs the object's stored Kind rather than the table index, so the test at kinds 300 and -5 can
// see the raw value survive the handler call.
void LogKind(int32_t side, int32_t index) {
    objectCalls.push_back({side, index, FighterRecords[side].Objects[index].Kind});
}
// Sets ChildKind again on every call. The pass puts it back to 0 once the child is made (checked
// after RunObjects), so a repeated request shows up only as a new call.
void ParentKind(int32_t side, int32_t index) {
    LogKind(side, index);
    FighterRecords[side].Objects[index].ChildKind = kChild;
}
void ChildKind(int32_t side, int32_t index) {
    LogKind(side, index);
    FighterRecords[side].Objects[index].ChildKind = kGrandchild;
}

// SetUp is also called again at the top of each table case to reset the global records and the log
// between cases.
class ObjectFrame : public ::testing::Test {
protected:
    // Every handler slot on both sides logs, and two are replaced. Every object slot is reset with
    // Posture 2. Fighter 0 stands at 20000 and fighter 1 at 40000, so side 0's opponent is at
    // 40000, the point the turn cases face toward.
    void SetUp() override {
        objectCalls.clear();
        objectCalls.reserve(512);
        for (int32_t side = 0; side < 2; ++side) {
            TFighterRecord& r = FighterRecords[side];
            for (TObjectHandler& h : r.ObjectKindHandlers) h = LogKind;
            r.ObjectKindHandlers[kParent] = ParentKind;
            r.ObjectKindHandlers[kChild] = ChildKind;
            for (TFighterObject& o : r.Objects) {
                o = TFighterObject{};
                o.Posture = 2;  // airborne and weightless: no floor snap
            }
        }
        FighterRecords[0].X = 20000;
        FighterRecords[1].X = 40000;
        // Puts the freshly zeroed slots into the state the defaults give free slots, so tests
        // start from what a real frame would see.
        ApplyObjectDefaults();
    }
    // Returns a reference into the global records, so what a test writes is what the pass reads.
    static TFighterObject& Obj(int32_t side, int32_t index) { return FighterRecords[side].Objects[index]; }
    // Frame 5 and facing right with direction +1 are non-zero starting values. They let a reset to
    // frame 0 or a turn show up in the checks; the default x of 30000 lies between the two
    // fighters.
    static void MakeLive(int32_t side, int32_t index, int32_t kind, int32_t x = 30000) {
        TFighterObject& o = Obj(side, index);
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 5;
        o.X = x;
        o.Y = 10000;
        o.Facing = 1;
        o.Direction = 1;
    }
    // Counts live slots only, so a freed slot keeping an old kind is not counted.
    static int32_t CountKind(int32_t side, int32_t kind) {
        int32_t n = 0;
        for (const TFighterObject& o : FighterRecords[side].Objects) n += (o.Live != 0 && o.Kind == kind);
        return n;
    }
};

// Slot 0 is made live so slot 1 is the first free one. Facing follows the fighter's facing flipped
// by SpawnFlip. The x offset follows the fighter's direction: 20000 + 500 facing right, 20000 -
// 500 facing left. The y offset is added as is: 18000 - 700 = 17300. Kind 300 is expected to be
// clamped to kLastKind.
TEST_F(ObjectFrame, SpawnTakesFirstFreeSlotFacingAndPlacedByTheFighter) {
    struct Case {
        uint8_t FacingRight;
        uint8_t Flip;
        int32_t ExpectFacing;
        int32_t ExpectX;
    };
    const Case cases[] = {
        {1, 0, 1, 20000 + 500},
        {1, 1, 0, 20000 + 500},  // flipped, yet placed by the fighter's own direction
        {0, 0, 0, 20000 - 500},
        {0, 1, 1, 20000 - 500},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeLive(0, 0, kQuiet);
        TFighterRecord& f = FighterRecords[0];
        f.FacingRight = c.FacingRight;
        f.Direction = c.FacingRight ? 1 : -1;
        f.Y = 18000;
        f.SpawnKind = 300;
        f.SpawnFlip = c.Flip;
        f.SpawnOffsetX = 500;
        f.SpawnOffsetY = -700;
        // Leftover motion in the target slot; the spawn is expected to clear it to 0.
        Obj(0, 1).MomentumX = 99;
        ServeSpawnRequests();
        const TFighterObject& o = Obj(0, 1);
        EXPECT_EQ(o.Live, 1);
        EXPECT_EQ(o.Kind, kLastKind);
        EXPECT_EQ(o.Frame, 0);
        EXPECT_EQ(o.Facing, c.ExpectFacing);
        EXPECT_EQ(o.X, c.ExpectX);
        EXPECT_EQ(o.Y, 17300);
        EXPECT_EQ(o.MomentumX, 0);
        // All three box switches are expected to start off on a new object.
        EXPECT_EQ(o.AttackOff + o.HurtOff + o.PushOff, 3);
        EXPECT_EQ(CountKind(0, kLastKind), 1);  // one object per request
        EXPECT_EQ(Obj(1, 0).Live, 0);
    }
}

// Slot k sits at x 100*k, so slot 0 keeps x 0 and frame 5; any overwrite by the dropped request
// would change them.
TEST_F(ObjectFrame, SpawnWithEverySlotLiveIsDropped) {
    for (int32_t k = 0; k < kObjectSlots; ++k) MakeLive(0, k, kQuiet, 100 * k);
    FighterRecords[0].SpawnKind = kParent;
    ServeSpawnRequests();
    EXPECT_EQ(CountKind(0, kQuiet), kObjectSlots);
    EXPECT_EQ(CountKind(0, kParent), 0);
    EXPECT_EQ(Obj(0, 0).X, 0);
    EXPECT_EQ(Obj(0, 0).Frame, 5);
}

// Slot 3 is live with kind 0 and slot 4 with a normal kind. The defaults free slot 3 and reset its
// motion and damage to the free-slot values (0 and 1). Slot 4 keeps its motion and damage but has
// its pending requests reset: NextKind to -1 and ChildKind to 0.
TEST_F(ObjectFrame, DefaultsFreeKindZeroAndQuietFreeSlots) {
    MakeLive(0, 3, 0);
    Obj(0, 3).MomentumX = 400;
    Obj(0, 3).Damage = 9;
    MakeLive(0, 4, kQuiet);
    Obj(0, 4).MomentumX = 400;
    Obj(0, 4).Damage = 9;
    Obj(0, 4).NextKind = 7;
    Obj(0, 4).ChildKind = 7;
    ApplyObjectDefaults();
    EXPECT_EQ(Obj(0, 3).Live, 0);
    EXPECT_EQ(Obj(0, 3).MomentumX, 0);
    EXPECT_EQ(Obj(0, 3).Damage, 1);
    EXPECT_EQ(Obj(0, 4).Live, 1);
    EXPECT_EQ(Obj(0, 4).MomentumX, 400);  // a live object keeps its motion
    EXPECT_EQ(Obj(0, 4).Damage, 9);
    EXPECT_EQ(Obj(0, 4).NextKind, -1);
    EXPECT_EQ(Obj(0, 4).ChildKind, 0);
}

TEST_F(ObjectFrame, KindChangeClampsAndKindZeroIsFreedNextFrame) {
    struct Case {
        int32_t NextKind;
        int32_t ExpectKind;
        uint8_t LiveAfterDefaults;
    };
    // 200 is clamped to kLastKind. 0 is taken as a kind and then freed by the next defaults. 5 is
    // kept as is. -1 means no change, so frame 5, AttackOff 0 and KindOnLanding 9 all stay. A real
    // change resets the frame to 0, switches the attack off and clears KindOnLanding.
    const Case cases[] = {{200, kLastKind, 1}, {0, 0, 0}, {5, 5, 1}, {-1, kQuiet, 1}};
    for (const Case& c : cases) {
        SetUp();
        MakeLive(0, 2, kQuiet);
        Obj(0, 2).NextKind = c.NextKind;
        Obj(0, 2).AttackOff = 0;
        Obj(0, 2).KindOnLanding = 9;
        RunObjects();
        EXPECT_EQ(Obj(0, 2).Kind, c.ExpectKind) << c.NextKind;
        EXPECT_EQ(Obj(0, 2).Frame, c.NextKind >= 0 ? 0 : 5);
        EXPECT_EQ(Obj(0, 2).AttackOff, c.NextKind >= 0 ? 1 : 0);
        EXPECT_EQ(Obj(0, 2).KindOnLanding, c.NextKind >= 0 ? 0 : 9);
        EXPECT_EQ(Obj(0, 2).NextKind, -1);
        ApplyObjectDefaults();
        EXPECT_EQ(Obj(0, 2).Live, c.LiveAfterDefaults) << c.NextKind;
    }
}

// Side 0's kind 300 and side 1's kind -5 each run the handler at the clamped end of the table. For
// -5 that is index 0, replaced here by ParentKind, so its child in slot 1 shows that index 0 ran.
// The log order shows side 0's objects run before side 1's.
TEST_F(ObjectFrame, KindOutsideTheTableRunsTheClampedHandlerAndKeepsItsKind) {
    MakeLive(0, 0, 300);
    MakeLive(1, 0, -5);
    FighterRecords[1].ObjectKindHandlers[0] = ParentKind;  // stands out in the log
    RunObjects();
    ASSERT_GE(objectCalls.size(), 2u);
    EXPECT_EQ(objectCalls[0].Side, 0);
    EXPECT_EQ(objectCalls[0].Kind, 300);
    EXPECT_EQ(objectCalls[1].Side, 1);
    EXPECT_EQ(objectCalls[1].Kind, -5);
    EXPECT_EQ(Obj(0, 0).Kind, 300);
    EXPECT_EQ(Obj(1, 0).Kind, -5);
    EXPECT_EQ(Obj(1, 1).Live, 1);  // kind 0's handler asked for a child
    EXPECT_EQ(Obj(1, 1).Kind, kChild);
}

// Turn 1 faces the opponent at 40000: an object at 30000 ends facing right, one at 50000 facing
// left, and one at 40000 keeps its facing. Turn 2 flips the facing and turn 0 leaves it. Example,
// first case: dir +1, momentum 10 + 50 = 60, x = 30000 + 300 + 60 = 30360.
TEST_F(ObjectFrame, TurnDirectionAndMotionFollowTheHandler) {
    struct Case {
        int32_t ObjectX;
        uint8_t Turn;
        uint8_t Facing;
        int32_t ExpectFacing;
    };
    // The opponent of side 0 stands at 40000.
    const Case cases[] = {
        {30000, 1, 0, 1}, {50000, 1, 1, 0}, {40000, 1, 0, 0}, {40000, 1, 1, 1},
        {30000, 2, 1, 0}, {30000, 2, 0, 1}, {30000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeLive(0, 0, kQuiet, c.ObjectX);
        TFighterObject& o = Obj(0, 0);
        o.Facing = c.Facing;
        o.TurnRequest = c.Turn;
        o.SpeedX = 300;
        o.ImpulseX = 50;
        o.MomentumX = 10;
        RunObjects();
        const int32_t dir = c.ExpectFacing ? 1 : -1;
        EXPECT_EQ(o.Facing, c.ExpectFacing) << c.ObjectX << " " << int(c.Turn);
        EXPECT_EQ(o.Direction, dir);
        EXPECT_EQ(o.ImpulseX, 0);
        // Airborne and weightless: the drag of the gravity step does not apply.
        EXPECT_EQ(o.MomentumX, 10 + 50 * dir);
        EXPECT_EQ(o.X, c.ObjectX + 300 * dir + 10 + 50 * dir);
    }
}

// The child's handler runs once, right after it is made, whichever slot it lands in. Its own
// grandchild request is served that frame only when its slot comes after the parent's in the pass:
// slot 6 does, while slot 0 was already passed.
TEST_F(ObjectFrame, ChildAboveItsParentCanAskForItsOwnChildThatFrame) {
    struct Case {
        int32_t BusyBelowParent;  // slots 0..n-1 live before the parent at 5
        int32_t ExpectChildSlot;
        int32_t ExpectGrandchildren;
    };
    const Case cases[] = {{0, 0, 0}, {5, 6, 1}};
    for (const Case& c : cases) {
        SetUp();
        for (int32_t k = 0; k < c.BusyBelowParent; ++k) MakeLive(0, k, kQuiet);
        MakeLive(0, 5, kParent, 30000);
        // The parent faces left and never turns, so its direction stays -1 through the pass.
        Obj(0, 5).Facing = 0;
        Obj(0, 5).Direction = -1;
        RunObjects();
        const TFighterObject& child = Obj(0, c.ExpectChildSlot);
        EXPECT_EQ(child.Live, 1);
        EXPECT_EQ(child.Kind, kChild);
        EXPECT_EQ(CountKind(0, kGrandchild), c.ExpectGrandchildren) << c.BusyBelowParent;
        EXPECT_EQ(Obj(0, 5).ChildKind, 0);
        // The child's handler ran at once, after the parent's.
        int32_t childCalls = 0;
        for (const TCall& call : objectCalls) childCalls += (call.Kind == kChild);
        EXPECT_EQ(childCalls, 1);
    }
}

// TurnRequest 0 keeps the parent facing left, so the child's x offset is subtracted: 30000 - 800.
// The y offset is added as is. ChildFlip turns the child to face right. Kind 500 is clamped to
// kLastKind, and ChildRunsInFreeze is copied into the child's RunsInFreeze.
TEST_F(ObjectFrame, ChildIsPlacedByItsParentsDirection) {
    MakeLive(0, 0, kQuiet, 30000);
    TFighterObject& p = Obj(0, 0);
    p.Facing = 0;
    p.TurnRequest = 0;
    // A captureless lambda converts to the handler pointer type. It replaces only side 0's kQuiet
    // handler, and only until the next SetUp.
    FighterRecords[0].ObjectKindHandlers[kQuiet] = [](int32_t side, int32_t index) {
        TFighterObject& o = FighterRecords[side].Objects[index];
        o.ChildKind = 500;
        o.ChildFlip = 1;
        o.ChildOffsetX = 800;
        o.ChildOffsetY = -200;
        o.ChildRunsInFreeze = 1;
    };
    RunObjects();
    const TFighterObject& c = Obj(0, 1);
    EXPECT_EQ(c.Live, 1);
    EXPECT_EQ(c.Kind, kLastKind);
    EXPECT_EQ(c.Facing, 1);
    EXPECT_EQ(c.X, 30000 - 800);
    EXPECT_EQ(c.Y, 10000 - 200);
    EXPECT_EQ(c.RunsInFreeze, 1);
    EXPECT_EQ(c.Frame, 0);
}

// Every slot is live and slot 10 is turned into the parent, so its request finds no free slot and
// stays in ChildKind. Once slot 20 is freed and the defaults run, the next pass puts the child
// there.
TEST_F(ObjectFrame, ChildRequestWithoutFreeSlotIsKeptUntilTheDefaults) {
    for (int32_t k = 0; k < kObjectSlots; ++k) MakeLive(0, k, kQuiet);
    MakeLive(0, 10, kParent);
    RunObjects();
    EXPECT_EQ(Obj(0, 10).ChildKind, kChild);
    EXPECT_EQ(CountKind(0, kChild), 0);
    Obj(0, 20).Live = 0;
    ApplyObjectDefaults();
    RunObjects();
    EXPECT_EQ(Obj(0, 20).Kind, kChild);
    EXPECT_EQ(Obj(0, 20).Live, 1);
}

// Gravity is on and there is upward speed, yet a slot that is not live is skipped by the pass: y
// and posture stay put and no handler is called.
TEST_F(ObjectFrame, FreedAirborneSlotDoesNotFall) {
    MakeLive(0, 0, kQuiet);
    TFighterObject& o = Obj(0, 0);
    o.VelocityY = -900;
    o.NoGravity = 0;
    o.Live = 0;
    ApplyObjectDefaults();
    RunObjects();
    EXPECT_EQ(o.Y, 10000);
    EXPECT_EQ(o.Posture, 2);
    EXPECT_TRUE(objectCalls.empty());
}

// Only the object at frame 0 has its afterimage switch cleared; the one at frame 5 keeps it.
TEST_F(ObjectFrame, TrailResetAtFrameZeroOnly) {
    MakeLive(0, 0, kQuiet);
    MakeLive(0, 1, kQuiet);
    Obj(0, 0).Frame = 0;
    Obj(0, 0).DrawAfterimages = 1;
    Obj(0, 1).DrawAfterimages = 1;
    RunObjects();
    EXPECT_EQ(Obj(0, 0).DrawAfterimages, 0);
    EXPECT_EQ(Obj(0, 1).DrawAfterimages, 1);
}

// A live object with its attack on marks the opposite side's flag. A dead object, or one with its
// attack off, marks neither side.
TEST_F(ObjectFrame, ThreatMarksTheOpponentOfALiveArmedObject) {
    struct Case {
        int32_t Side;
        uint8_t Live;
        uint8_t AttackOff;
        uint8_t Expect0;
        uint8_t Expect1;
    };
    const Case cases[] = {{0, 1, 0, 0, 1}, {1, 1, 0, 1, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        // SetUp does not touch these flags, so each case clears them itself.
        ProjectileThreat[0] = ProjectileThreat[1] = 0;
        Obj(c.Side, 40).Live = c.Live;
        Obj(c.Side, 40).AttackOff = c.AttackOff;
        MarkProjectileThreat();
        EXPECT_EQ(ProjectileThreat[0], c.Expect0);
        EXPECT_EQ(ProjectileThreat[1], c.Expect1);
    }
}

}  // namespace

namespace {

// The lambda runs one frame's steps in order: spawn requests, then defaults, then the object pass.
// Positions and frame counts come from the loaded test fighter's data, named by the kit's
// constants.
TEST_F(ObjectFrame, TestFighterKindsSpawnAChildThatChangesKind) {
    ScopedTestFighter fighter;
    ASSERT_TRUE(LoadTestFighter(0));
    ASSERT_TRUE(LoadTestFighter(1));
    auto frame = [] {
        ServeSpawnRequests();
        ApplyObjectDefaults();
        RunObjects();
    };
    FighterRecords[0].SpawnKind = kTestParentKind;
    frame();
    // Cleared so later frames make no more parents; slot 2 staying free shows only one request was
    // served.
    FighterRecords[0].SpawnKind = 0;
    EXPECT_EQ(Obj(0, 0).Kind, kTestParentKind);
    EXPECT_EQ(Obj(0, 0).X, 26000);
    EXPECT_EQ(Obj(0, 1).Live, 1);
    EXPECT_EQ(Obj(0, 1).Kind, kTestChildKind);
    EXPECT_EQ(Obj(0, 1).X, 26000 + kTestChildOffsetX);
    EXPECT_EQ(Obj(0, 1).Frame, 1);  // its handler ran in the frame it was made
    // Counting the first frame, kTestChildFrames frames in all bring the child to its kind change,
    // which resets its frame to 0. One more frame advances it to 1.
    for (int32_t n = 1; n < kTestChildFrames; ++n) frame();
    EXPECT_EQ(Obj(0, 1).Kind, kTestChangedKind);
    EXPECT_EQ(Obj(0, 1).Frame, 0);
    EXPECT_EQ(Obj(0, 1).Live, 1);
    frame();
    EXPECT_EQ(Obj(0, 1).Frame, 1);
    EXPECT_EQ(Obj(0, 2).Live, 0);  // the parent asked only once
}

}  // namespace
