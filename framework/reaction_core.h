#pragma once
// Steps shared by the common reaction handlers (hit, guard, knockdown and floor states). Each handler runs
// once per frame: it closes every cancel group, switches its attack off, writes its own action number,
// shows cells from CommonCells by its frame counter, pushes on its first frame and advances ActionFrame.
// The push of the hit just taken is read through PushStrengthRef; at the stage edge the push goes to the
// velocity PushVelocityRef points at (the attacker's, after a fighter hit) instead.
#include <cstdint>

inline constexpr int32_t kCornerLowLimit = 2250;      // most reactions
inline constexpr int32_t kCornerLowLimitWide = 4450;  // the lighter air reactions
inline constexpr int32_t kCornerHighLimit = 61750;
inline constexpr double kAirborneAttackerFactor = 0.5;  // corner push against an airborne opponent

inline constexpr int32_t kMaxCellBands = 4;

// Frames up to and including LastFrame (and after the previous band) show CommonCells[Entry].
struct TCellBand {
    int32_t LastFrame;
    int32_t Entry;
};

// The CommonCells entry of the band holding the frame, or -1 when no band does (a negative frame or one
// past the last band): the caller then keeps the cell already shown.
int32_t CellBandEntry(const TCellBand* bands, int32_t count, int32_t frame);

// Cell := CommonCells[entry]; an entry outside the table shows cell 0.
void ShowCommonCell(int32_t slot, int32_t entry);

// ActionFrame + 1, wrapping like the 32-bit counter it is.
void AdvanceActionFrame(int32_t slot);

// All 24 cancel bytes shut and AttackOff := 1, for the states that keep whatever Action they were given.
void CloseReactionFrame(int32_t slot);

// Steps 1-3 of every reaction frame: all 24 cancel bytes shut, AttackOff := 1, Action := action.
void BeginReactionFrame(int32_t slot, int32_t action);

// The signed push strength of the last hit taken (0 when the reference is unset).
int32_t ReceivedPush(int32_t slot);

struct TCornerRule {
    int32_t LowLimit;       // X strictly below this is the left edge
    int32_t Factor;         // E
    double AirborneFactor;  // against an airborne opponent the corner push is scaled and truncated
};

// The corner push alone (some states use it without their own push): when X < LowLimit or X > 61750 and
// the opponent's NoPushback is clear, *PushVelocityRef := -(opponent Direction) * |s| * E, scaled by the
// airborne factor when the opponent's Posture is above 1. The defender's own VelocityX is not touched.
void ApplyCornerPush(int32_t slot, const TCornerRule& rule);

// VelocityX := -(Direction * s * P): the defender's own push, away from the opponent for a positive s.
void ApplyOwnPush(int32_t slot, int32_t pushFactor);

// The frame-0 push: VelocityX := -(Direction * s * P), so a negative s pulls toward the opponent; then
// the corner push.
void ApplyReactionPush(int32_t slot, int32_t pushFactor, const TCornerRule& rule);

// Facing on frame 0 of a standing reaction: toward the opponent, unless the opponent is airborne and
// faces another way than the defender.
void FaceForStandingReaction(int32_t slot);
// Facing on frame 0 of crouching and air reactions: toward the opponent only while it is on the ground.
void FaceForLowOrAirReaction(int32_t slot);
