/*
 * Tests for standing fighters and their objects on the floor line, and for clamping the two
 * fighting records inside the screen around CameraX. Each test writes straight into the shared
 * FighterRecords array, then calls SnapToGround, SnapObjectToGround or ClampFightersToScreen and
 * reads the new Y or X back. The results follow Y = 20400 - 100 * foot height, so the floor line
 * itself is 20400.
 */
#include "framework/fighter_placement.h"

#include <gtest/gtest.h>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"

namespace {

// Only sheet 0 is read. Its foot height of 15 gives 20400 - 1500 = 18900 for every CellSheet,
// whereas sheet 1's 40 would have given 16400.
TEST(CommonActionsSnapToGround, UsesSheetZeroWhateverCellSheetSays) {
    TFighterRecord& r = FighterRecords[1];
    r.SpriteRects[0][7].FootHeight = 15;
    r.SpriteRects[1][7].FootHeight = 40;
    r.Cell = 7;
    for (int32_t sheet : {0, 1, 5}) {
        r.CellSheet = sheet;
        r.Y = 0;
        SnapToGround(1);
        EXPECT_EQ(r.Y, 18900) << sheet;
    }
}

// A cell outside the table reads as an empty entry: foot height 0.
TEST(CommonActionsSnapToGround, CellsOutsideTheTableStandAtTheFloorLine) {
    TFighterRecord& r = FighterRecords[0];
    // Every in-range sheet-0 cell gets foot height 3, so any cell read from the table lands on
    // 20100 and cannot be mistaken for the empty result 20400.
    for (int32_t c = 0; c < kSpriteRectCells; ++c) r.SpriteRects[0][c].FootHeight = 3;
    // This also covers the first entry of sheet 1, which is where a read running past the end of
    // sheet 0 would land.
    r.SpriteRects[1][0].FootHeight = 3;
    for (int32_t cell : {-1, 512, 5000, INT32_MIN}) {
        r.Cell = cell;
        r.Y = 1;
        SnapToGround(0);
        EXPECT_EQ(r.Y, 20400) << cell;
    }
    // Cell 511 is the last one inside the table: 20400 - 3 * 100 = 20100.
    r.Cell = 511;
    SnapToGround(0);
    EXPECT_EQ(r.Y, 20100);
}

// A negative foot height moves the fighter down: 20400 + 4 * 100 = 20800.
TEST(CommonActionsSnapToGround, NegativeFootHeightSinksBelowTheFloor) {
    TFighterRecord& r = FighterRecords[0];
    r.SpriteRects[0][2].FootHeight = -4;
    r.Cell = 2;
    SnapToGround(0);
    EXPECT_EQ(r.Y, 20800);
}

TEST(CommonActionsSnapToGround, ObjectsUseTheirOwnSheetAndCell) {
    struct Case {
        int32_t sheet;
        int32_t cell;
        int32_t y;
    };
    TFighterRecord& r = FighterRecords[0];
    r.SpriteRects[0][9].FootHeight = 2;
    r.SpriteRects[1][9].FootHeight = 6;
    // Sheet 0 gives 20400 - 200 = 20200 and sheet 1 gives 20400 - 600 = 19800. Sheets 2 and -1,
    // and cell 512, read as empty and give 20400.
    const Case cases[] = {{0, 9, 20200}, {1, 9, 19800}, {2, 9, 20400}, {-1, 9, 20400}, {1, 512, 20400}};
    for (const Case& c : cases) {
        TFighterObject& o = r.Objects[63];
        o.Sheet = c.sheet;
        o.Cell = c.cell;
        o.Y = 0;
        SnapObjectToGround(0, 63);
        EXPECT_EQ(o.Y, c.y) << c.sheet << "/" << c.cell;
    }
    // These object and slot indices carry no expectation; the calls only have to return.
    SnapObjectToGround(0, 64);
    SnapObjectToGround(0, -1);
    SnapObjectToGround(7, 0);
}

// CameraX 1000: a fighter facing right stays within 3200 .. 30804 + 2 * Posture, one facing left within
// 3196 - 2 * Posture .. 30800.
TEST(CommonActionsClamp, BoundsDependOnFacingAndPosture) {
    struct Case {
        uint8_t facingRight;
        uint8_t posture;
        int32_t x;
        int32_t clamped;
    };
    const Case cases[] = {
        {1, psStand, 0, 3200},      {1, psStand, 40000, 30804}, {1, psAir, 40000, 30808},
        {1, psAir, 3199, 3200},     {1, psStand, 20000, 20000}, {0, psStand, 0, 3196},
        {0, psAirLocked, 0, 3190},  {0, psStand, 30801, 30800}, {0, psAir, 30801, 30800},
        {1, psStand, 30804, 30804},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset state, so no earlier case's record or camera carries over.
        plat::ResetAllState();
        CameraX = 1000;
        TFighterRecord& r = FighterRecords[1];
        r.FacingRight = c.facingRight;
        r.Posture = c.posture;
        r.X = c.x;
        ClampFightersToScreen();
        EXPECT_EQ(r.X, c.clamped) << int(c.facingRight) << "/" << int(c.posture) << "/" << c.x;
    }
}

// The record in actHeld keeps X 100, while the other record, at the same X, is pulled up to the
// left bound of 3200.
TEST(CommonActionsClamp, HeldFighterIsLeftWhereTheHolderPutIt) {
    CameraX = 1000;
    FighterRecords[0].Action = actHeld;
    FighterRecords[0].X = 100;
    FighterRecords[1].X = 100;
    FighterRecords[1].FacingRight = 1;
    ClampFightersToScreen();
    EXPECT_EQ(FighterRecords[0].X, 100);
    EXPECT_EQ(FighterRecords[1].X, 3200);
}

TEST(CommonActionsClamp, OnlyTheTwoFightingSlotsMove) {
    CameraX = 32000;
    FighterRecords[2].X = 0;
    FighterRecords[3].X = 0;
    ClampFightersToScreen();
    EXPECT_EQ(FighterRecords[2].X, 0);
    EXPECT_EQ(FighterRecords[3].X, 0);
    // The left-facing bound is CameraX + 2196: 3196 at CameraX 1000, and 34196 at CameraX 32000.
    EXPECT_EQ(FighterRecords[0].X, 34196);  // facing left after reset, posture 0
}

}  // namespace
