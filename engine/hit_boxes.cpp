/*
 * Turns each cell's boxes into this frame's boxes for a fighter and its live objects. It also
 * provides the shared tests the resolvers use: placing boxes at pixel positions, trying box pairs
 * in a fixed order, finding the contact point, pushing overlapping parties apart and checking the
 * anchor for a clean hit. Box arithmetic either wraps or widens to 64 bits, so extreme coordinates
 * never overflow.
 */
#include "engine/hit_boxes.h"

#include "framework/cell_access.h"
#include "framework/record.h"
#include "framework/wrap_math.h"
#include "render/primitives.h"

namespace {

// Member pointers in bx* index order, so CellBox and MirrorBoxes can walk the boxes by number.
TBox TCellBoxes::*const kBoxFields[kCellBoxCount] = {
    &TCellBoxes::AttackBox1, &TCellBoxes::AttackBox2, &TCellBoxes::HurtBox1,
    &TCellBoxes::HurtBox2,   &TCellBoxes::PushBox,
};

// Negation that wraps instead of overflowing on the most negative value a file can hold.
int32_t Negate(int32_t v) { return WrapSub32(0, v); }

// Facing left: every box turns round the owner's point; LandingCell is no box and stays.
void MirrorBoxes(TCellBoxes& boxes) {
    for (TBox TCellBoxes::*field : kBoxFields) {
        TBox& b = boxes.*field;
        const int32_t x1 = b.X1;
        // Negating and swapping the edges keeps left before right: a box from 10 to 30 becomes -30
        // to -10.
        b.X1 = Negate(b.X2);
        b.X2 = Negate(x1);
    }
}

// Division truncates toward zero, so Half(-3) is -1.
int32_t Half(int64_t v) { return static_cast<int32_t>(v / 2); }

struct TPairIndices {
    int32_t First;
    int32_t Second;
};

// Rows follow the TPairOrder values, which TestBoxPairs uses as the row index.
constexpr TPairIndices kPairOrders[3][4] = {
    {{bxAttack1, bxHurt1}, {bxAttack1, bxHurt2}, {bxAttack2, bxHurt1}, {bxAttack2, bxHurt2}},
    {{bxAttack1, bxHurt1}, {bxAttack2, bxHurt1}, {bxAttack1, bxHurt2}, {bxAttack2, bxHurt2}},
    {{bxAttack1, bxAttack1}, {bxAttack1, bxAttack2}, {bxAttack2, bxAttack1}, {bxAttack2, bxAttack2}},
};

constexpr int32_t kAnchorMargin = 2;

}  // namespace

void UpdateHitBoxes(int32_t Slot) {
    if (!IsFighterSlot(Slot)) return;
    TFighterRecord& r = FighterRecords[Slot];
    const TCellBoxes* boxes = CellBoxesAt(r, r.CellSheet, r.Cell);
    // The anchor goes by the cell number alone, but a cell with no boxes entry has no anchor either.
    const TCellAnchor* anchor = boxes != nullptr ? CellAnchorAt(r, r.Cell) : nullptr;
    // A missing cell leaves every box zero and the anchor at 0, 0.
    r.CurrentBoxes = boxes != nullptr ? *boxes : TCellBoxes{};
    r.Anchor[0] = anchor != nullptr ? anchor->X : 0;
    r.Anchor[1] = anchor != nullptr ? anchor->Y : 0;
    // Only the anchor's X flips, since mirroring is horizontal.
    if (r.FacingRight == 0) {
        MirrorBoxes(r.CurrentBoxes);
        r.Anchor[0] = Negate(r.Anchor[0]);
    }
    // Objects mirror by their own Facing, not the owner's; dead objects keep their old boxes.
    for (TFighterObject& o : r.Objects) {
        if (o.Live == 0) continue;
        o.Boxes = CellBoxesOrZero(r, o.Sheet, o.Cell);
        if (o.Facing == 0) MirrorBoxes(o.Boxes);
    }
}

TBox CellBox(const TCellBoxes& boxes, int32_t index) {
    if (index < 0 || index >= kCellBoxCount) return TBox{};
    return boxes.*kBoxFields[index];
}

TRect WorldBox(const TBox& box, TPoint pixel) {
    // Each edge shifts by the pixel position, so the box keeps its size.
    return TRect{WrapAdd32(box.X1, pixel.X), WrapAdd32(box.Y1, pixel.Y), WrapAdd32(box.X2, pixel.X),
                 WrapAdd32(box.Y2, pixel.Y)};
}

bool BoxesOverlap(const TBox& a, TPoint aPixel, const TBox& b, TPoint bPixel) {
    return RectsOverlap(WorldBox(a, aPixel), WorldBox(b, bPixel));
}

TPairResult TestBoxPairs(const TCellBoxes& first, TPoint firstPixel, const TCellBoxes& second,
                         TPoint secondPixel, TPairOrder order) {
    const auto& pairs = kPairOrders[static_cast<int32_t>(order)];
    TPairResult result{order, 0, 0, 0, TRect{}, TRect{}};
    // With no overlap, Pair stays 0 and the result holds the fourth pair's boxes, which
    // ContactPointOf would then use.
    for (int32_t i = 0; i < 4; ++i) {
        result.FirstBox = pairs[i].First;
        result.SecondBox = pairs[i].Second;
        result.First = WorldBox(CellBox(first, pairs[i].First), firstPixel);
        result.Second = WorldBox(CellBox(second, pairs[i].Second), secondPixel);
        if (RectsOverlap(result.First, result.Second)) {
            result.Pair = i + 1;
            break;
        }
    }
    return result;
}

TPoint ContactPoint(const TRect& a, const TRect& b) {
    // The 64-bit sums cannot overflow. For a spanning 0 to 10 and b spanning 6 to 20, b.Left is
    // larger, so x = (10 + 6) / 2 = 8.
    const int32_t x = b.Left > a.Left ? Half(int64_t{a.Right} + b.Left) : Half(int64_t{b.Right} + a.Left);
    const int32_t y = b.Top > a.Top ? Half(int64_t{a.Bottom} + b.Top) : Half(int64_t{b.Bottom} + a.Top);
    return TPoint{x, y};
}

TPoint ContactPointOf(const TPairResult& result) {
    // HurtFirst swaps the arguments, so A is always player 1's side.
    if (result.Order == TPairOrder::HurtFirst) return ContactPoint(result.Second, result.First);
    return ContactPoint(result.First, result.Second);
}

bool SeparatePush(const TPushParty& p, const TPushParty& q) {
    if (p.PushOff || q.PushOff) return false;
    const TRect pb = WorldBox(*p.PushBox, p.Pixel);
    const TRect qb = WorldBox(*q.PushBox, q.Pixel);
    if (!RectsOverlap(pb, qb)) return false;
    // For pb spanning 0 to 20 and qb spanning 14 to 30, with p on the left, d = (20 - 14) / 2 = 3;
    // an overlap of 1 gives d 0.
    const int32_t d = *p.X <= *q.X ? Half(int64_t{pb.Right} - qb.Left) : Half(int64_t{pb.Left} - qb.Right);
    // Multiplying by 100 converts pixels to 1/100-pixel X units: here 300, so p moves left and q
    // moves right.
    const int32_t shift = WrapMul32(100, d);
    *p.X = WrapSub32(*p.X, shift);
    *q.X = WrapAdd32(*q.X, shift);
    return true;
}

bool AnchorInside(TPoint anchor, const TRect& box) {
    const int64_t ax = anchor.X;
    const int64_t ay = anchor.Y;
    // An anchor at x 13 is inside a box starting at 14 (13 + 2 > 14), but one at 12 is not.
    return ax + kAnchorMargin > box.Left && ax - kAnchorMargin < box.Right && ay + kAnchorMargin > box.Top &&
           ay - kAnchorMargin < box.Bottom;
}

bool CleanHit(TPoint attackerPixel, const int32_t anchor[2], const TCellBoxes& defender, TPoint defenderPixel,
              bool autoHit) {
    if (autoHit) return true;
    // The anchor is relative to the attacker's pixel position and was already mirrored by
    // UpdateHitBoxes.
    const TPoint a{WrapAdd32(attackerPixel.X, anchor[0]), WrapAdd32(attackerPixel.Y, anchor[1])};
    return AnchorInside(a, WorldBox(defender.HurtBox1, defenderPixel)) ||
           AnchorInside(a, WorldBox(defender.HurtBox2, defenderPixel));
}
