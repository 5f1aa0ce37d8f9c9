// Boxes of the shown cell, mirrored by facing, and the box rules every resolver shares.
#include "engine/hit_boxes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "framework/record.h"

namespace {

// Compares the two records byte for byte, so every field must match, LandingCell included, not
// only the boxes.
bool SameBoxes(const TCellBoxes& a, const TCellBoxes& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameRect(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// A cell whose five boxes are all off centre, so any mirroring shows in the X values. LandingCell
// 19 is a field that must come through mirroring unchanged.
TCellBoxes AttackCell() {
    TCellBoxes b{};
    b.AttackBox1 = TBox{10, -60, 40, -40};
    b.AttackBox2 = TBox{-5, -30, 50, -10};
    b.HurtBox1 = TBox{-12, -80, 12, -40};
    b.HurtBox2 = TBox{-14, -40, 20, 0};
    b.PushBox = TBox{-10, -75, 10, 0};
    b.LandingCell = 19;
    return b;
}

// The mirror the resolver is expected to produce: X1 becomes -X2 and X2 becomes -X1, so X1 stays
// the smaller edge and Y is untouched. AttackBox1 10..40, for example, becomes -40..-10. The old
// X1 is saved first because the new X2 needs it after X1 is overwritten.
TCellBoxes Mirrored(const TCellBoxes& b) {
    TCellBoxes m = b;
    for (TBox* box : {&m.AttackBox1, &m.AttackBox2, &m.HurtBox1, &m.HurtBox2, &m.PushBox}) {
        const int32_t x1 = box->X1;
        box->X1 = -box->X2;
        box->X2 = -x1;
    }
    return m;
}

TEST(HitBoxes, FacingLeftMirrorsBoxesAndAnchor) {
    TFighterRecord& r = FighterRecords[1];
    r.CellBoxes[0][40] = AttackCell();
    r.CellAnchors[40] = TCellAnchor{25, -60};
    r.Cell = 40;
    r.CellSheet = 0;

    r.FacingRight = 1;
    UpdateHitBoxes(1);
    EXPECT_TRUE(SameBoxes(r.CurrentBoxes, AttackCell()));
    EXPECT_EQ(r.Anchor[0], 25);
    EXPECT_EQ(r.Anchor[1], -60);

    // Facing left negates the anchor's X (25 to -25) along with the box edges; the anchor's Y
    // stays -60.
    r.FacingRight = 0;
    UpdateHitBoxes(1);
    EXPECT_EQ(r.CurrentBoxes.AttackBox1.X1, -40);
    EXPECT_EQ(r.CurrentBoxes.AttackBox1.X2, -10);
    EXPECT_EQ(r.CurrentBoxes.AttackBox1.Y1, -60);
    EXPECT_TRUE(SameBoxes(r.CurrentBoxes, Mirrored(AttackCell())));
    EXPECT_EQ(r.CurrentBoxes.LandingCell, 19);
    EXPECT_EQ(r.Anchor[0], -25);
    EXPECT_EQ(r.Anchor[1], -60);
    // The tables themselves never turn.
    EXPECT_TRUE(SameBoxes(r.CellBoxes[0][40], AttackCell()));
}

// Each live object reads its own Cell, Sheet and Facing rather than the record's. An object with
// Live 0 is skipped, so its PushBox keeps the 7s set below.
TEST(HitBoxes, ObjectsTakeTheirOwnCellAndFacing) {
    TFighterRecord& r = FighterRecords[0];
    r.CellBoxes[1][3] = AttackCell();
    // A decoy in sheet 0 of the same cell: if objects read the wrong sheet, this HurtBox1 would
    // show up in their boxes.
    r.CellBoxes[0][3].HurtBox1 = TBox{1, 2, 3, 4};
    TFighterObject& right = r.Objects[0];
    TFighterObject& left = r.Objects[1];
    TFighterObject& dead = r.Objects[63];
    for (TFighterObject* o : {&right, &left, &dead}) {
        o->Cell = 3;
        o->Sheet = 1;
        o->Live = 1;
    }
    right.Facing = 1;
    left.Facing = 0;
    dead.Live = 0;
    dead.Boxes.PushBox = TBox{7, 7, 7, 7};
    UpdateHitBoxes(0);
    EXPECT_TRUE(SameBoxes(right.Boxes, AttackCell()));
    EXPECT_TRUE(SameBoxes(left.Boxes, Mirrored(AttackCell())));
    EXPECT_EQ(dead.Boxes.PushBox.X1, 7);
}

// CellAnchors is indexed by cell alone, so a cell shown from sheet 1 still takes CellAnchors[12].
TEST(HitBoxes, AnchorGoesByTheCellWhateverTheSheet) {
    TFighterRecord& r = FighterRecords[0];
    r.CellBoxes[1][12] = AttackCell();
    r.CellAnchors[12] = TCellAnchor{-3, -50};
    r.Cell = 12;
    r.CellSheet = 1;
    r.FacingRight = 1;
    UpdateHitBoxes(0);
    EXPECT_TRUE(SameBoxes(r.CurrentBoxes, AttackCell()));
    EXPECT_EQ(r.Anchor[0], -3);
    EXPECT_EQ(r.Anchor[1], -50);
}

// Every table entry is filled with AttackCell and every anchor with 9s, so any read from the
// tables would leave non-zero values. Each out-of-range sheet or cell, including the extreme ints,
// must give all-zero boxes and a zero anchor for both the record and object 4, in both facings.
TEST(HitBoxes, CellsOutsideTheTablesReadEmpty) {
    const struct {
        int32_t sheet, cell;
    } cases[] = {{0, 1024}, {0, -1}, {1, 1024}, {2, 5}, {-1, 5}, {0, INT32_MIN}, {INT32_MAX, 0}};
    TFighterRecord& r = FighterRecords[0];
    for (auto& sheet : r.CellBoxes) {
        for (TCellBoxes& b : sheet) b = AttackCell();
    }
    for (TCellAnchor& a : r.CellAnchors) a = TCellAnchor{9, 9};
    for (const auto& c : cases) {
        for (int32_t facing : {0, 1}) {
            // Boxes and anchor are reset to non-zero values before each call, so each case proves
            // its own zeroing.
            r.CurrentBoxes = AttackCell();
            r.Anchor[0] = r.Anchor[1] = 5;
            r.Cell = c.cell;
            r.CellSheet = c.sheet;
            r.FacingRight = static_cast<uint8_t>(facing);
            r.Objects[4].Live = 1;
            r.Objects[4].Facing = static_cast<uint8_t>(facing);
            r.Objects[4].Cell = c.cell;
            r.Objects[4].Sheet = c.sheet;
            r.Objects[4].Boxes = AttackCell();
            UpdateHitBoxes(0);
            EXPECT_TRUE(SameBoxes(r.CurrentBoxes, TCellBoxes{})) << c.sheet << "/" << c.cell;
            EXPECT_EQ(r.Anchor[0], 0) << c.sheet << "/" << c.cell;
            EXPECT_EQ(r.Anchor[1], 0) << c.sheet << "/" << c.cell;
            EXPECT_TRUE(SameBoxes(r.Objects[4].Boxes, TCellBoxes{})) << c.sheet << "/" << c.cell;
        }
    }
}

// Mirroring a PushBox of INT32_MIN..5 gives X1 = -5 and X2 = -INT32_MIN. The test expects that
// negation to wrap back to INT32_MIN, and an anchor X of INT32_MIN to stay INT32_MIN.
TEST(HitBoxes, MirroringTheLargestValuesWraps) {
    TFighterRecord& r = FighterRecords[0];
    r.CellBoxes[0][0].PushBox = TBox{INT32_MIN, 0, 5, 1};
    r.CellAnchors[0] = TCellAnchor{INT32_MIN, 0};
    r.FacingRight = 0;
    UpdateHitBoxes(0);
    EXPECT_EQ(r.CurrentBoxes.PushBox.X1, -5);
    EXPECT_EQ(r.CurrentBoxes.PushBox.X2, INT32_MIN);
    EXPECT_EQ(r.Anchor[0], INT32_MIN);
}

// Each box is offset by its owner's point. Boxes overlap only when they share interior, so shared
// edges and corners miss. An all-zero box is a single point that hits only strictly inside the
// other box.
TEST(HitBoxes, OverlapIsStrict) {
    const TBox unit{0, 0, 10, 10};
    const TBox empty{};
    const struct {
        const char* what;
        TBox a;
        TPoint aAt;
        TBox b;
        TPoint bAt;
        bool overlaps;
    } cases[] = {
        {"sharing the right edge", unit, {0, 0}, unit, {10, 0}, false},
        {"one pixel into it", unit, {0, 0}, unit, {9, 0}, true},
        {"sharing the bottom edge", unit, {0, 0}, unit, {0, 10}, false},
        {"one pixel below into it", unit, {0, 0}, unit, {0, 9}, true},
        {"touching corners", unit, {0, 0}, unit, {10, 10}, false},
        {"apart", unit, {0, 0}, unit, {-11, 0}, false},
        {"inside", unit, {0, 0}, TBox{2, 2, 3, 3}, {0, 0}, true},
        {"placed by the owner", unit, {100, 50}, unit, {109, 59}, true},
        {"an empty box strictly inside", unit, {0, 0}, empty, {5, 5}, true},
        {"an empty box on the edge", unit, {0, 0}, empty, {10, 5}, false},
        {"an empty box on the corner", unit, {0, 0}, empty, {0, 0}, false},
        {"two empty boxes at one point", empty, {5, 5}, empty, {5, 5}, false},
    };
    // Both argument orders are checked, so the test holds BoxesOverlap to being symmetric.
    for (const auto& c : cases) {
        EXPECT_EQ(BoxesOverlap(c.a, c.aAt, c.b, c.bAt), c.overlaps) << c.what;
        EXPECT_EQ(BoxesOverlap(c.b, c.bAt, c.a, c.aAt), c.overlaps) << c.what;
    }
}

// The attacker's all-zero AttackBox1 is the point (100, 150). The hurt box spans world 90..130 by
// 120..170, so that point lies strictly inside it. At (100, 170) the point sits on the bottom
// edge, and the strict rule makes it miss.
TEST(HitBoxes, AllZeroAttackBoxesHitAHurtBoxAroundTheOwner) {
    TCellBoxes attacker{};  // a cell without attack boxes
    TCellBoxes defender{};
    defender.HurtBox2 = TBox{-20, -50, 20, 0};
    EXPECT_EQ(TestBoxPairs(attacker, {100, 150}, defender, {110, 170}, TPairOrder::AttackFirst).Pair, 2);
    // On the hurt box's bottom edge it misses.
    EXPECT_EQ(TestBoxPairs(attacker, {100, 170}, defender, {110, 170}, TPairOrder::AttackFirst).Pair, 0);
}

// Player 1 at (100, 200) and player 2 at (130, 200): player 1's first attack box reaches only player 2's
// lower hurt box, its second only the upper one.
struct CrossedBoxes {
    TCellBoxes p1{};
    TCellBoxes p2{};
    CrossedBoxes() {
        p1.AttackBox1 = TBox{20, -30, 40, -10};  // world 120..140, 170..190
        p1.AttackBox2 = TBox{20, -80, 40, -60};  // world 120..140, 120..140
        p2.HurtBox1 = TBox{-10, -90, 10, -50};   // world 120..140, 110..150
        p2.HurtBox2 = TBox{-10, -40, 10, 0};     // world 120..140, 160..200
        // Player 2 attacks back with the mirror arrangement.
        p2.AttackBox1 = TBox{-40, -30, -20, -10};  // world 90..110, 170..190
        p2.AttackBox2 = TBox{-40, -80, -20, -60};  // world 90..110, 120..140
        p1.HurtBox1 = TBox{-15, -90, 15, -50};     // world 85..115, 110..150
        p1.HurtBox2 = TBox{-15, -40, 15, 0};       // world 85..115, 160..200
    }
};

// Only Attack1 x Hurt2 and Attack2 x Hurt1 meet here, so the pair that is found shows which one
// each order tries first.
TEST(HitBoxes, PairOrderDecidesTheWinningPairAndTheContactPoint) {
    const CrossedBoxes b;
    const TPoint p1{100, 200};
    const TPoint p2{130, 200};

    // Player 1 attacking: Attack1 x Hurt2 comes before Attack2 x Hurt1.
    const TPairResult one = TestBoxPairs(b.p1, p1, b.p2, p2, TPairOrder::AttackFirst);
    EXPECT_EQ(one.Pair, 2);
    EXPECT_EQ(one.FirstBox, bxAttack1);
    EXPECT_EQ(one.SecondBox, bxHurt2);
    // First is player 1's attack box in world terms: 100 + 20..40 gives 120..140, and 200 -
    // 30..-10 gives 170..190.
    EXPECT_TRUE(SameRect(one.First, TRect{120, 170, 140, 190}));
    // A is player 1's box: equal left edges take the else branch, B.Top 160 < A.Top 170 too.
    const TPoint c1 = ContactPointOf(one);
    // The left edges are equal, so X takes the else branch: (B.Right 140 + A.Left 120) / 2 = 130.
    // For Y, B.Top 160 is not below A.Top 170, so Y = (B.Bottom 200 + A.Top 170) / 2 = 185.
    EXPECT_EQ(c1.X, (140 + 120) / 2);
    EXPECT_EQ(c1.Y, (200 + 170) / 2);

    // The same boxes tested the other way round find Attack2 x Hurt1 first.
    const TPairResult swapped = TestBoxPairs(b.p1, p1, b.p2, p2, TPairOrder::HurtFirst);
    EXPECT_EQ(swapped.Pair, 2);
    EXPECT_EQ(swapped.FirstBox, bxAttack2);
    EXPECT_EQ(swapped.SecondBox, bxHurt1);

    // Player 2 attacking player 1: hurt box first, and A is still player 1's (the second party's) box.
    const TPairResult two = TestBoxPairs(b.p2, p2, b.p1, p1, TPairOrder::HurtFirst);
    EXPECT_EQ(two.Pair, 2);
    EXPECT_EQ(two.FirstBox, bxAttack2);
    EXPECT_EQ(two.SecondBox, bxHurt1);
    EXPECT_TRUE(SameRect(two.First, TRect{90, 120, 110, 140}));
    EXPECT_TRUE(SameRect(two.Second, TRect{85, 110, 115, 150}));
    // With HurtFirst, A is the result's Second rect; with AttackFirst it was First. Here B.Left 90
    // > A.Left 85 gives X = (115 + 90) / 2 = 102, and B.Top 120 > A.Top 110 gives Y = (150 + 120)
    // / 2 = 135.
    const TPoint c2 = ContactPointOf(two);
    // A = player 1's hurt box (85..115, 110..150), B = player 2's attack box (90..110, 120..140).
    EXPECT_EQ(c2.X, (115 + 90) / 2);
    EXPECT_EQ(c2.Y, (150 + 120) / 2);
}

// A clash pairs attack boxes only. a.Attack1 misses b.Attack1 (0..10 against 25..35) but meets
// b.Attack2 (5..15), so that second pair wins. The later a.Attack2 x b.Attack1 overlap is never
// reached.
TEST(HitBoxes, ClashOrderAndMisses) {
    TCellBoxes a{};
    TCellBoxes b{};
    a.AttackBox1 = TBox{0, 0, 10, 10};
    a.AttackBox2 = TBox{20, 0, 30, 10};
    b.AttackBox1 = TBox{25, 5, 35, 15};
    b.AttackBox2 = TBox{5, 5, 15, 15};
    b.HurtBox1 = TBox{0, 0, 40, 40};  // never looked at by a clash
    const TPairResult clash = TestBoxPairs(a, {0, 0}, b, {0, 0}, TPairOrder::Clash);
    EXPECT_EQ(clash.Pair, 2);
    EXPECT_EQ(clash.FirstBox, bxAttack1);
    EXPECT_EQ(clash.SecondBox, bxAttack2);
    const TPoint c = ContactPointOf(clash);
    EXPECT_EQ(c.X, (10 + 5) / 2);
    EXPECT_EQ(c.Y, (10 + 5) / 2);

    // Nothing meets: 0, and the last pair tried is the fourth.
    const TPairResult miss = TestBoxPairs(a, {0, 0}, b, {1000, 0}, TPairOrder::Clash);
    // On a miss Pair is 0, and FirstBox and SecondBox still name the last pair tried.
    EXPECT_EQ(miss.Pair, 0);
    EXPECT_EQ(miss.FirstBox, bxAttack2);
    EXPECT_EQ(miss.SecondBox, bxAttack2);
}

// When B.Left > A.Left, X = (A.Right + B.Left) / 2; otherwise X = (B.Right + A.Left) / 2. Y
// follows the same rule with the top and bottom edges.
TEST(HitBoxes, ContactPointIsTheMiddleOfTheInnerEdges) {
    const struct {
        TRect a, b;
        TPoint want;
    } cases[] = {
        {{0, 0, 10, 10}, {6, 4, 20, 20}, {8, 7}},        // B right of and below A
        {{6, 4, 20, 20}, {0, 0, 10, 10}, {8, 7}},        // B left of and above A
        {{0, 0, 10, 10}, {0, 0, 4, 4}, {2, 2}},          // equal edges: the else branch
        {{-10, -10, -3, -3}, {-4, -4, 5, 5}, {-3, -3}},  // (-3 + -4) / 2 truncates toward zero
        {{INT32_MAX - 1, 0, INT32_MAX, 1}, {INT32_MAX - 1, 0, INT32_MAX, 1}, {INT32_MAX - 1, 0}},
    };
    for (const auto& c : cases) {
        const TPoint p = ContactPoint(c.a, c.b);
        EXPECT_EQ(p.X, c.want.X) << c.a.Left << "," << c.b.Left;
        EXPECT_EQ(p.Y, c.want.Y) << c.a.Top << "," << c.b.Top;
    }
}

// X is in 1/100 pixel, and the pixel points place the boxes. Level: the boxes cover 90..110 and
// 105..125, 5 pixels of overlap. Each side moves 5 / 2 = 2 pixels, 200 units, and equal X sends P
// left. A 1-pixel overlap halves to 0, so nobody moves. Either party's off flag stops both moves.
TEST(HitBoxes, PushSeparationMovesEachHalfTheOverlap) {
    const TBox body{-10, -70, 10, 0};
    const struct {
        const char* what;
        int32_t pX, qX;          // 1/100 pixel
        int32_t pPixel, qPixel;  // where the boxes are placed
        bool pOff, qOff;
        int32_t pAfter, qAfter;
    } cases[] = {
        {"level, 5 pixels of overlap", 10000, 10000, 100, 115, false, false, 9800, 10200},
        {"P left of Q", 10000, 11500, 100, 115, false, false, 9800, 11700},
        {"P right of Q", 11500, 10000, 115, 100, false, false, 11700, 9800},
        // The side is decided by X, the amount by the boxes: d = (90 - 125) div 2 = -17.
        {"P right of Q, boxes placed the other way", 11500, 10000, 100, 115, false, false, 13200, 8300},
        {"one pixel of overlap moves nobody", 10000, 11900, 100, 119, false, false, 10000, 11900},
        {"touching", 10000, 12000, 100, 120, false, false, 10000, 12000},
        {"P's push off", 10000, 10000, 100, 115, true, false, 10000, 10000},
        {"Q's push off", 10000, 10000, 100, 115, false, true, 10000, 10000},
    };
    for (const auto& c : cases) {
        int32_t p = c.pX;
        int32_t q = c.qX;
        SeparatePush(TPushParty{&p, {c.pPixel, 200}, &body, c.pOff},
                     TPushParty{&q, {c.qPixel, 200}, &body, c.qOff});
        EXPECT_EQ(p, c.pAfter) << c.what;
        EXPECT_EQ(q, c.qAfter) << c.what;
    }
}

// The anchor, offset from the attacker, gives a world point. The hit is clean when that point lies
// strictly inside a hurt box grown by 2 pixels on each side. Hurt box 190..210 grows to 188..212,
// which admits 189..211 but not 188 or 212. Passing true makes every point clean.
TEST(HitBoxes, CleanHitNeedsTheAnchorWithinTwoPixels) {
    TCellBoxes defender{};
    defender.HurtBox1 = TBox{-10, -80, 10, -40};  // world 190..210, 120..160
    // At world 200..201 by 500..501 this box is out of reach of every point, so only HurtBox1
    // decides the cases.
    defender.HurtBox2 = TBox{0, 300, 1, 301};     // far away
    const TPoint defenderAt{200, 200};
    const TPoint attackerAt{100, 150};
    const struct {
        int32_t worldX, worldY;
        bool clean;
    } points[] = {
        {211, 140, true}, {212, 140, false}, {189, 140, true},  {188, 140, false},
        {200, 119, true}, {200, 118, false}, {200, 161, true},  {200, 162, false},
        {200, 140, true}, {211, 161, true},  {212, 162, false},
    };
    for (const auto& p : points) {
        const int32_t anchor[2] = {p.worldX - attackerAt.X, p.worldY - attackerAt.Y};
        EXPECT_EQ(CleanHit(attackerAt, anchor, defender, defenderAt, false), p.clean)
            << p.worldX << "," << p.worldY;
        EXPECT_TRUE(CleanHit(attackerAt, anchor, defender, defenderAt, true));
    }
    // The second hurt box counts as well.
    defender.HurtBox2 = TBox{100, 0, 120, 10};  // world 300..320, 200..210
    // The attacker at (100, 150) plus (205, 55) gives world (305, 205), which lies inside the
    // second hurt box.
    const int32_t far[2] = {205, 55};           // world (305, 205)
    EXPECT_TRUE(CleanHit(attackerAt, far, defender, defenderAt, false));
}

}  // namespace
