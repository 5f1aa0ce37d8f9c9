#pragma once
// Small records shared by the fighter record and its objects: the attack bytes, the per-cell records of
// the fighters' data files, trail entries, points and colour entries. The data-file records keep the
// files' field order (int32 little-endian) so their sizes match the files; readers still decode each
// field explicitly rather than copying raw bytes.
#include <cstddef>
#include <cstdint>

// The seven bytes describing an attack. Storage order is class first; SetAttackBytes takes the class last.
struct TAttackBytes {
    uint8_t AttackClass;         // acHigh, acMid, acLow, acAir
    uint8_t VsStanding;          // reaction code against a standing defender not attacking
    uint8_t VsCrouching;         // ... crouching
    uint8_t VsAirborne;          // ... airborne (posture 2 or 3)
    uint8_t CounterVsStanding;   // against a standing defender whose own attack is on
    uint8_t CounterVsCrouching;  // ... crouching
    uint8_t CounterVsAirborne;   // ... airborne
};
static_assert(sizeof(TAttackBytes) == 7);

struct TPoint {
    int32_t X;
    int32_t Y;
};

// A box relative to the anchor point, pixels, y down.
struct TBox {
    int32_t X1;
    int32_t Y1;
    int32_t X2;
    int32_t Y2;
};

// One sprite cell of a sheet. The file stores Width and Height; the reader turns them into Right/Bottom.
struct TSpriteRect {
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
    int32_t OffsetX;     // picture's left edge relative to the anchor (drawing uses the low 16 bits)
    int32_t OffsetY;     // picture's top edge relative to the anchor (low 16 bits)
    int32_t FootHeight;  // sheet 0: feet above the anchor, stands the owner on the floor
};
static_assert(sizeof(TSpriteRect) == 28);
static_assert(offsetof(TSpriteRect, FootHeight) == 24);

// Attack, hurt and push boxes of one cell.
struct TCellBoxes {
    TBox AttackBox1;
    TBox AttackBox2;
    TBox HurtBox1;
    TBox HurtBox2;
    TBox PushBox;
    int32_t LandingCell;
};
static_assert(sizeof(TCellBoxes) == 84);
static_assert(offsetof(TCellBoxes, AttackBox2) == 16);
static_assert(offsetof(TCellBoxes, HurtBox1) == 32);
static_assert(offsetof(TCellBoxes, HurtBox2) == 48);
static_assert(offsetof(TCellBoxes, PushBox) == 64);
static_assert(offsetof(TCellBoxes, LandingCell) == 80);

// Anchor point of one cell of sheet 0.
struct TCellAnchor {
    int32_t X;
    int32_t Y;
};
static_assert(sizeof(TCellAnchor) == 8);

// The fighter's cell numbers for the common actions.
inline constexpr int32_t kCommonCellCount = 86;
struct TCommonActionCells {
    int32_t Entries[kCommonCellCount];

    // Entry n, or 0 for an index outside the table.
    int32_t At(int32_t n) const { return (n >= 0 && n < kCommonCellCount) ? Entries[n] : 0; }
};
static_assert(sizeof(TCommonActionCells) == 344);

// One remembered frame of a fighter for afterimages.
struct TTrailEntry {
    int32_t X;  // world pixels
    int32_t Y;
    int32_t Cell;
    int32_t BackCell;
    uint8_t FacingRight;
};

// One colour of a fighter's colour-variant table.
struct TColorEntry {
    uint8_t Red;
    uint8_t Green;
    uint8_t Blue;
    uint8_t Flags;
};
static_assert(sizeof(TColorEntry) == 4);
