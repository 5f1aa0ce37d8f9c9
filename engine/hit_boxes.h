#pragma once
// Hit boxes: each frame every fighter and live object takes the five boxes of the cell it shows, mirrored
// when it faces left; the resolvers then place them at the owner's pixel position and apply the shared
// rules below. Boxes are in whole pixels, y down; overlap is strict, so boxes that only touch never meet.
#include <cstdint>

#include "framework/data_records.h"
#include "render/rect.h"

// Box indices in TCellBoxes order.
inline constexpr int32_t bxAttack1 = 0;
inline constexpr int32_t bxAttack2 = 1;
inline constexpr int32_t bxHurt1 = 2;
inline constexpr int32_t bxHurt2 = 3;
inline constexpr int32_t bxPush = 4;
inline constexpr int32_t kCellBoxCount = 5;

// The fighter in Slot: CurrentBoxes and Anchor from its cell, then the boxes of each live object from
// the owner's tables; mirrored when facing left. A cell outside 0..1023 or a sheet other than 0 and 1
// reads as an empty cell (zero boxes and LandingCell, anchor 0, 0). Slots outside 0..3 are ignored.
void UpdateHitBoxes(int32_t Slot);

// Box i (bx* index) of a cell record; the all-zero box for an index outside 0..4.
TBox CellBox(const TCellBoxes& boxes, int32_t index);

// The box at the owner's pixel position.
TRect WorldBox(const TBox& box, TPoint pixel);

// Strict overlap of two boxes placed at their owners' pixel positions.
bool BoxesOverlap(const TBox& a, TPoint aPixel, const TBox& b, TPoint bPixel);

// Orders of the four box pairs a test tries; the first overlapping pair wins.
enum class TPairOrder : uint8_t {
    // Player 1's fighter on player 2's, an object on a fighter, player 1's object on player 2's:
    // Attack1 x Hurt1, Attack1 x Hurt2, Attack2 x Hurt1, Attack2 x Hurt2.
    AttackFirst,
    // Player 2's fighter on player 1's, a fighter on an object, player 2's object on player 1's:
    // Attack1 x Hurt1, Attack2 x Hurt1, Attack1 x Hurt2, Attack2 x Hurt2.
    HurtFirst,
    // Two attacks meeting (the first party is player 1's side, or the object against a fighter):
    // Attack1 x Attack1, Attack1 x Attack2, Attack2 x Attack1, Attack2 x Attack2.
    Clash,
};

struct TPairResult {
    TPairOrder Order;
    int32_t Pair;       // 1..4: the overlapping pair's place in the order; 0 when none overlaps
    int32_t FirstBox;   // bx* index of the first party's box of the last pair tried
    int32_t SecondBox;  // bx* index of the second party's box
    TRect First;        // the two world boxes of that pair
    TRect Second;
};

// The first party's attack boxes against the second party's hurt boxes (or attack boxes for a clash).
TPairResult TestBoxPairs(const TCellBoxes& first, TPoint firstPixel, const TCellBoxes& second,
                         TPoint secondPixel, TPairOrder order);

// Where two world boxes met: the middle of the span between their inner edges. A is player 1's side's
// box (or the object's against a fighter), B the other.
TPoint ContactPoint(const TRect& a, const TRect& b);
// The contact point of a pair test, from its last pair tried. With HurtFirst the test's second party is
// the one whose box is A (player 1's side, or the object a fighter attacks); otherwise the first.
TPoint ContactPointOf(const TPairResult& result);

// Push separation of parties P (player 1's fighter, the object against a fighter, player 1's object) and
// Q: when their world push boxes overlap and neither has its push off, each moves half the overlap in
// whole pixels, P to the left when it stands left of Q or level with it. Only the X positions (1/100
// pixel) change; returns whether the boxes met (a one-pixel overlap meets but moves nobody).
struct TPushParty {
    int32_t* X;           // position in 1/100 pixel
    TPoint Pixel;         // pixel position the boxes are placed at
    const TBox* PushBox;  // the party's push box of this frame
    bool PushOff;
};
bool SeparatePush(const TPushParty& p, const TPushParty& q);

// The anchor test of a fighter's hit: the attacker's world anchor lies, with a margin of 2 pixels, inside
// the defender's world HurtBox1 or HurtBox2; AutoHit always counts as clean.
bool AnchorInside(TPoint anchor, const TRect& box);
bool CleanHit(TPoint attackerPixel, const int32_t anchor[2], const TCellBoxes& defender, TPoint defenderPixel,
              bool autoHit);
