/*
 * Checks the bounds-checked accessors into a fighter record's per-cell tables. The pointer forms
 * return the address of the stored array entry, or nullptr when the sheet or cell falls outside
 * the table. The OrZero forms return a copy that reads all zero in that case. Sprite rects span
 * sheets 0-1 and cells 0-511, cell boxes span sheets 0-1 and cells 0-1023, and anchors span cells
 * 0-1023.
 */
#include "framework/cell_access.h"

#include <gtest/gtest.h>

namespace {

TEST(CellAccess, SpriteRectsExistForSheets0To1AndCells0To511) {
    TFighterRecord& r = FighterRecords[0];
    struct Case {
        int32_t sheet;
        int32_t cell;
        bool exists;
    };
    // 1023 is a valid cell for boxes and anchors but lies past the 512 sprite cells.
    const Case cases[] = {
        {0, 0, true},  {1, 511, true}, {0, 512, false},  {0, -1, false},
        {2, 0, false}, {-1, 0, false}, {1, 1023, false}, {0, INT32_MIN, false},
    };
    for (const Case& c : cases) {
        const TSpriteRect* p = SpriteRectAt(r, c.sheet, c.cell);
        if (c.exists) {
            // Comparing with the element's address shows the result is the stored entry, not a
            // copy.
            EXPECT_EQ(p, &r.SpriteRects[c.sheet][c.cell]) << c.sheet << "/" << c.cell;
        } else {
            EXPECT_EQ(p, nullptr) << c.sheet << "/" << c.cell;
        }
    }
}

TEST(CellAccess, BoxesExistForSheets0To1AndCells0To1023) {
    TFighterRecord& r = FighterRecords[1];
    struct Case {
        int32_t sheet;
        int32_t cell;
        bool exists;
    };
    const Case cases[] = {
        {0, 0, true}, {1, 1023, true}, {0, 512, true}, {0, 1024, false}, {1, -1, false}, {2, 5, false},
    };
    for (const Case& c : cases) {
        const TCellBoxes* p = CellBoxesAt(r, c.sheet, c.cell);
        if (c.exists) {
            EXPECT_EQ(p, &r.CellBoxes[c.sheet][c.cell]) << c.sheet << "/" << c.cell;
        } else {
            EXPECT_EQ(p, nullptr) << c.sheet << "/" << c.cell;
        }
    }
}

TEST(CellAccess, AnchorsExistForCells0To1023) {
    TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(CellAnchorAt(r, 0), &r.CellAnchors[0]);
    EXPECT_EQ(CellAnchorAt(r, 1023), &r.CellAnchors[1023]);
    EXPECT_EQ(CellAnchorAt(r, 1024), nullptr);
    EXPECT_EQ(CellAnchorAt(r, -1), nullptr);
}

// Out-of-range cells read exactly like an empty record of the file: all zero.
TEST(CellAccess, OutOfRangeCopiesAreAllZero) {
    TFighterRecord& r = FighterRecords[0];
    // The last valid entries get non-zero values, so the in-range reads below prove they reach
    // stored data.
    r.SpriteRects[1][511] = TSpriteRect{1, 2, 3, 4, 5, 6, 7};
    r.CellBoxes[0][1023].LandingCell = 9;
    r.CellAnchors[1023] = TCellAnchor{-4, 8};

    EXPECT_EQ(SpriteRectOrZero(r, 1, 511).FootHeight, 7);
    EXPECT_EQ(CellBoxesOrZero(r, 0, 1023).LandingCell, 9);
    EXPECT_EQ(CellAnchorOrZero(r, 1023).X, -4);

    // Each out-of-range read sits one step past a bound: cell 512, sheet 2 and anchor 1024.
    const TSpriteRect rect = SpriteRectOrZero(r, 1, 512);
    EXPECT_EQ(rect.Left | rect.Top | rect.Right | rect.Bottom | rect.OffsetX | rect.OffsetY | rect.FootHeight,
              0);
    const TCellBoxes boxes = CellBoxesOrZero(r, 2, 0);
    EXPECT_EQ(boxes.LandingCell, 0);
    EXPECT_EQ(boxes.HurtBox1.X2, 0);
    const TCellAnchor anchor = CellAnchorOrZero(r, 1024);
    EXPECT_EQ(anchor.X | anchor.Y, 0);
}

TEST(CellAccess, WritableAccessReachesTheSameEntry) {
    TFighterRecord& r = FighterRecords[3];
    // Writes go through the returned pointers and are then read straight from the arrays.
    SpriteRectAt(r, 0, 100)->Right = 42;
    CellBoxesAt(r, 1, 900)->PushBox.Y1 = -3;
    CellAnchorAt(r, 7)->Y = 12;
    EXPECT_EQ(r.SpriteRects[0][100].Right, 42);
    EXPECT_EQ(r.CellBoxes[1][900].PushBox.Y1, -3);
    EXPECT_EQ(r.CellAnchors[7].Y, 12);
    // The writable form still refuses cell 512.
    EXPECT_EQ(SpriteRectAt(r, 0, 512), nullptr);
}

}  // namespace
