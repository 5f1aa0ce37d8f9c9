/*
 * Tests the helpers over each fighter's object table: the per-kind live limit check, clearing one
 * object's motion and reaction fields, resetting its line trail, and the range guards these share
 * with ObjectAt. Every test writes straight into FighterRecords and reads the result back. The
 * limit test calls plat::ResetAllState before each case so that objects from the previous case are
 * not counted. The other tests set up only the object they inspect and compare it with a copy
 * taken before the call.
 */
#include "framework/object_slots.h"

#include <gtest/gtest.h>

#include "platform/reset.h"
#include "record_snapshot.h"

namespace {

// Fills Objects[0..live) as live objects of the kind, then the next freed entries with the same
// kind and Live 0; for example live 1 and freed 5 makes entry 0 live and entries 1 to 5 freed.
// There is no bounds check, so live plus freed must stay within the 64 entries.
void PlaceObjects(int32_t slot, int32_t kind, int32_t live, int32_t freed) {
    int32_t index = 0;
    for (int32_t i = 0; i < live; ++i, ++index) {
        FighterRecords[slot].Objects[index].Kind = kind;
        FighterRecords[slot].Objects[index].Live = 1;
    }
    // Freed slots keep their old kind; they must not count.
    for (int32_t i = 0; i < freed; ++i, ++index) {
        FighterRecords[slot].Objects[index].Kind = kind;
        FighterRecords[slot].Objects[index].Live = 0;
    }
}

// The expected result is true exactly when the live count of the kind is below its limit: limit 2
// with one live gives 1 < 2, true, while limit 64 with all 64 live gives 64 < 64, false. Limit 200
// is admitted because 64 entries can never reach it.
TEST(ObjectKindBelowLimit, CountsLiveObjectsOfTheKindAgainstTheLimit) {
    struct Case {
        const char* name;
        int32_t limit;
        int32_t live;
        int32_t freed;
        bool expected;
    };
    const Case cases[] = {
        {"limit 0, nothing on screen", 0, 0, 0, false},
        {"limit 1, none live", 1, 0, 0, true},
        {"limit 1, one live", 1, 1, 0, false},
        {"limit 2, one live", 2, 1, 0, true},
        {"limit 2, one live and freed ones of the kind", 2, 1, 5, true},
        {"limit 2, two live", 2, 2, 0, false},
        // Read as an unsigned byte: 200 is not a negative limit.
        {"limit 200, all 64 live", 200, 64, 0, true},
        {"limit 255, none live", 255, 0, 0, true},
        {"limit 64, all 64 live", 64, 64, 0, false},
    };
    for (const Case& c : cases) {
        // Without this reset, up to 64 live objects left by the previous case would be added to
        // this case's count.
        plat::ResetAllState();
        const int32_t kind = 9;
        // The limit table holds bytes, so 200 and 255 are stored as they are and must be read back
        // as unsigned values.
        FighterRecords[0].ObjectKindLimits[kind] = static_cast<uint8_t>(c.limit);
        PlaceObjects(0, kind, c.live, c.freed);
        EXPECT_EQ(ObjectKindBelowLimit(0, kind), c.expected) << c.name;
    }
}

// With the limit of kind 3 on side 1 set to 1, ten objects of kind 4 on side 1 and ten of kind 3
// on side 0 still leave side 1 admitted. This shows the count is taken per side and per kind.
TEST(ObjectKindBelowLimit, OtherKindsAndTheOtherSideDoNotCount) {
    FighterRecords[1].ObjectKindLimits[3] = 1;
    PlaceObjects(1, 4, 10, 0);  // another kind on the same side
    PlaceObjects(0, 3, 10, 0);  // the same kind on the other side
    EXPECT_TRUE(ObjectKindBelowLimit(1, 3));
}

// Every limit is set to 255, so only the range checks can refuse. Kind 128 is refused and 127
// admitted, which bounds the kinds to 0..127, and slots -1 and 4 are both refused.
TEST(ObjectKindBelowLimit, KindOrSlotOutsideTheTablesIsNeverAdmitted) {
    for (uint8_t& limit : FighterRecords[0].ObjectKindLimits) limit = 255;
    for (int32_t kind : {-1, 128, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(ObjectKindBelowLimit(0, kind)) << "kind " << kind;
    }
    EXPECT_TRUE(ObjectKindBelowLimit(0, 127));
    EXPECT_FALSE(ObjectKindBelowLimit(-1, 1));
    EXPECT_FALSE(ObjectKindBelowLimit(4, 1));
}

// The 0x5A fill makes every byte differ from the zeros and ones the functions under test write. X
// and Y are then set because ResetObjectTrail copies them into the line points.
void FillObject(TFighterObject& o) {
    std::memset(static_cast<void*>(&o), 0x5A, sizeof(o));
    o.X = 12000;
    o.Y = 20400;
    o.Kind = 17;
    o.Frame = 33;
    o.Live = 1;
    o.Facing = 1;
    o.Gravity = 24.0;
}

TEST(InitObjectSlot, ClearsMotionAndReactionFieldsOnly) {
    TFighterObject& o = FighterRecords[0].Objects[5];
    FillObject(o);
    // Whole-object copy taken before the call, used at the end for the byte comparison.
    TFighterObject before = o;
    InitObjectSlot(0, 5);

    EXPECT_EQ(o.MomentumX, 0);
    EXPECT_EQ(o.ImpulseX, 0);  // a push the last life never used
    EXPECT_EQ(o.SpeedX, 0);
    EXPECT_EQ(o.VelocityY, 0);
    EXPECT_EQ(o.PushStrength, 1);
    EXPECT_EQ(o.NoDamage, 0);
    EXPECT_EQ(o.DrawBehind, 0);
    EXPECT_EQ(o.KindAfterHit, 0);
    EXPECT_EQ(o.KindAfterGuarded, 0);
    EXPECT_EQ(o.StruckKinds[0], 0);
    EXPECT_EQ(o.StruckKinds[1], 0);
    EXPECT_EQ(o.StruckKinds[2], 0);
    EXPECT_EQ(o.KindOnLanding, 0);
    EXPECT_EQ(o.SpawnKindOnHit, 0);
    EXPECT_EQ(o.SpawnKindOnGuard, 0);

    // Put the cleared fields back and the rest must be byte for byte as before.
    o.MomentumX = before.MomentumX;
    o.ImpulseX = before.ImpulseX;
    o.SpeedX = before.SpeedX;
    o.VelocityY = before.VelocityY;
    o.PushStrength = before.PushStrength;
    o.NoDamage = before.NoDamage;
    o.DrawBehind = before.DrawBehind;
    o.KindAfterHit = before.KindAfterHit;
    o.KindAfterGuarded = before.KindAfterGuarded;
    for (int i = 0; i < 3; ++i) o.StruckKinds[i] = before.StruckKinds[i];
    o.KindOnLanding = before.KindOnLanding;
    o.SpawnKindOnHit = before.SpawnKindOnHit;
    o.SpawnKindOnGuard = before.SpawnKindOnGuard;
    // The fill also reached padding bytes, and the field assignments above leave padding alone, so
    // a write anywhere outside the listed fields, padding included, makes memcmp differ.
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&o), static_cast<const void*>(&before), sizeof(o)), 0);
}

// ResetObjectTrail must clear both visual flags and put every LineFrom and LineTo point on (12000,
// 20400). The afterimage points, line colours, both counts and the line style must stay as set.
TEST(ResetObjectTrail, PutsAllLinePointsOnThePositionAndKeepsAfterimages) {
    TFighterObject& o = FighterRecords[1].Objects[63];
    FillObject(o);
    o.CustomVisual = 1;
    o.DrawAfterimages = 1;
    o.LineCount = 7;
    o.AfterimageCount = 4;
    o.LineStyle = lsLightning;
    // Each index gets its own values (i, -i), so a shifted or cleared afterimage entry shows up.
    for (int i = 0; i < kObjectLinePoints; ++i) {
        o.Afterimages[i] = TPoint{i, -i};
        o.LineColorA[i] = static_cast<uint8_t>(i);
    }
    ResetObjectTrail(1, 63);

    EXPECT_EQ(o.CustomVisual, 0);
    EXPECT_EQ(o.DrawAfterimages, 0);
    for (int i = 0; i < kObjectLinePoints; ++i) {
        EXPECT_EQ(o.LineFrom[i].X, 12000) << i;
        EXPECT_EQ(o.LineFrom[i].Y, 20400) << i;
        EXPECT_EQ(o.LineTo[i].X, 12000) << i;
        EXPECT_EQ(o.LineTo[i].Y, 20400) << i;
        EXPECT_EQ(o.Afterimages[i].X, i) << i;
        EXPECT_EQ(o.Afterimages[i].Y, -i) << i;
        EXPECT_EQ(o.LineColorA[i], i) << i;
    }
    EXPECT_EQ(o.LineCount, 7);
    EXPECT_EQ(o.AfterimageCount, 4);
    EXPECT_EQ(o.LineStyle, lsLightning);
}

// Index -1, 64 and INT32_MAX on slot 0, plus slots 4 and -1, must write nothing to records 0 or 3,
// and ObjectAt must give nullptr for them. Entry (3, 63) still resolves to its real address. The
// two snapshots can be held at once because RecordSnapshot keeps one buffer per slot.
TEST(ObjectSlotHelpers, IndexOrSlotOutOfRangeTouchesNothing) {
    RecordSnapshot slot0;
    slot0.Take(0);
    RecordSnapshot slot3;
    slot3.Take(3);
    for (int32_t index : {-1, 64, INT32_MAX}) {
        InitObjectSlot(0, index);
        ResetObjectTrail(0, index);
        EXPECT_EQ(ObjectAt(0, index), nullptr);
    }
    InitObjectSlot(4, 0);
    ResetObjectTrail(-1, 0);
    EXPECT_TRUE(slot0.Unchanged());
    EXPECT_TRUE(slot3.Unchanged());
    EXPECT_EQ(ObjectAt(3, 63), &FighterRecords[3].Objects[63]);
}

}  // namespace
