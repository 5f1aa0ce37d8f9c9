/*
 * Gives bounds-checked lookups into a fighter record's sprite rectangles, cell boxes and cell
 * anchors. Each mutable overload forwards to its const twin and casts the result back, so each
 * range check is written once. The OrZero variants copy the entry, or return a value-initialized
 * one when the lookup gives nullptr.
 */
#include "framework/cell_access.h"

namespace {

// Negative sheet numbers fail the first test, and kSheetCount itself is out of range.
bool IsSheet(int32_t sheet) { return sheet >= 0 && sheet < kSheetCount; }

}  // namespace

const TSpriteRect* SpriteRectAt(const TFighterRecord& r, int32_t sheet, int32_t cell) {
    // Rectangles are bounded by kSpriteRectCells, a different limit from the kCellBoxCells used
    // for boxes.
    if (!IsSheet(sheet) || cell < 0 || cell >= kSpriteRectCells) return nullptr;
    return &r.SpriteRects[sheet][cell];
}

TSpriteRect* SpriteRectAt(TFighterRecord& r, int32_t sheet, int32_t cell) {
    // Casting away const hands back a pointer into the non-const r that was passed in, and passes
    // nullptr through unchanged.
    return const_cast<TSpriteRect*>(SpriteRectAt(static_cast<const TFighterRecord&>(r), sheet, cell));
}

const TCellBoxes* CellBoxesAt(const TFighterRecord& r, int32_t sheet, int32_t cell) {
    if (!IsSheet(sheet) || cell < 0 || cell >= kCellBoxCells) return nullptr;
    return &r.CellBoxes[sheet][cell];
}

TCellBoxes* CellBoxesAt(TFighterRecord& r, int32_t sheet, int32_t cell) {
    return const_cast<TCellBoxes*>(CellBoxesAt(static_cast<const TFighterRecord&>(r), sheet, cell));
}

// Anchors take no sheet number: only the single CellAnchors table is indexed.
const TCellAnchor* CellAnchorAt(const TFighterRecord& r, int32_t cell) {
    if (cell < 0 || cell >= kCellAnchorCells) return nullptr;
    return &r.CellAnchors[cell];
}

TCellAnchor* CellAnchorAt(TFighterRecord& r, int32_t cell) {
    return const_cast<TCellAnchor*>(CellAnchorAt(static_cast<const TFighterRecord&>(r), cell));
}

TSpriteRect SpriteRectOrZero(const TFighterRecord& r, int32_t sheet, int32_t cell) {
    const TSpriteRect* p = SpriteRectAt(r, sheet, cell);
    // Callers get a value instead of a pointer to test, so an out-of-range request reads as an
    // empty entry.
    return p != nullptr ? *p : TSpriteRect{};
}

TCellBoxes CellBoxesOrZero(const TFighterRecord& r, int32_t sheet, int32_t cell) {
    const TCellBoxes* p = CellBoxesAt(r, sheet, cell);
    return p != nullptr ? *p : TCellBoxes{};
}

TCellAnchor CellAnchorOrZero(const TFighterRecord& r, int32_t cell) {
    const TCellAnchor* p = CellAnchorAt(r, cell);
    return p != nullptr ? *p : TCellAnchor{};
}
