// Thessa's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides; a group is read only while its cancel group is open.
#include <cstdlib>

#include "fighters/kit/move_group.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// Within this distance, or while Back is held, HP gives thsCloseHP; otherwise it gives thsFarHP.
constexpr int32_t kCloseHeavyReach = 5600;
// The forward HP lunge is read only when the fighters are farther apart than this.
constexpr int32_t kLungeMinimum = 4800;
// The three gauge thresholds are compared with ">", so EX needs at least 8000, a super at least
// 10000 and a max super at least 20000.
constexpr int32_t kExGauge = 7999;
constexpr int32_t kSuperGauge = 9999;
constexpr int32_t kMaxSuperGauge = 19999;

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// The view holds references, not copies. Go writes straight into the fighter's record, while the
// opponent's record is read only.
struct TReaderView {
    int32_t Slot;
    TFighterRecord& Own;
    const TFighterRecord& Opp;

    bool Open(int32_t group) const { return CancelGroupOpen(Slot, group); }
    // Action := a at frame 0.
    void Go(int32_t a) const {
        Own.Action = a;
        // Resetting ActionFrame makes the chosen action start from its first frame. A later Go in
        // the same read simply overwrites both fields.
        Own.ActionFrame = 0;
    }
    // Pressed looks back 2 frames unless a window is given.
    bool Pressed(int32_t code, int32_t window = 2) const { return MatchInputHistory(Slot, window, {code}); }
    bool Up() const { return Own.HoldUp > 0; }
    bool Down() const { return Own.HoldDown > 0; }
    bool Back() const { return Own.HoldBack > 0; }
    bool Forward() const { return Own.HoldForward > 0; }
    // When both X values are equal this returns false, so the taps treat the opponent as being on
    // the left.
    bool OppToTheRight() const { return Opp.X > Own.X; }
    // Both X values are widened to 64 bits before the subtraction, so the difference cannot
    // overflow a 32-bit int.
    int64_t AbsDx() const { return std::llabs(static_cast<int64_t>(Own.X) - Opp.X); }
    bool ActionIsNot(int32_t a) const { return Own.Action != a; }
    bool BelowLimit(int32_t kind) const { return ObjectKindBelowLimit(Slot, kind); }
    bool Motion(int32_t window, std::initializer_list<int32_t> codes) const {
        return MatchInputHistory(Slot, window, codes);
    }
    // Unlike Motion, a tap uses the short history, and any input in breakMask breaks the sequence.
    bool Tap(int32_t window, int32_t breakMask, std::initializer_list<int32_t> codes) const {
        return MatchShortHistory(Slot, window, breakMask, codes);
    }
};

TReaderView ViewOf(int32_t slot) {
    return TReaderView{slot, FighterRecords[slot], FighterRecords[OpponentSlot(slot)]};
}

// Priority comes from order. LP with Down and Forward first sets thsStandLP, then thsCrouchLP, and
// ends on thsCrouchLPForward. LP with Down and Back skips thsBackLP because of "!Down" and ends on
// thsCrouchLP. The dash taps come last, so they override a button read in the same frame.
void GroundNormals(const TReaderView& v) {
    if (v.Pressed(inpLP)) v.Go(thsStandLP);
    if (v.Pressed(inpLP) && v.Back() && !v.Down()) v.Go(thsBackLP);
    if (v.Pressed(inpLK)) v.Go(thsStandLK);
    if (v.Pressed(inpHP)) v.Go(v.AbsDx() < kCloseHeavyReach || v.Back() ? thsCloseHP : thsFarHP);
    if (v.Pressed(inpHK)) v.Go(thsStandHK);
    if (v.Pressed(inpLP) && v.Down()) v.Go(thsCrouchLP);
    if (v.Pressed(inpLP) && v.Down() && v.Forward()) v.Go(thsCrouchLPForward);
    if (v.Pressed(inpLK) && v.Down()) v.Go(thsCrouchLK);
    if (v.Pressed(inpHP) && v.Down()) v.Go(thsCrouchHP);
    if (v.Pressed(inpHK) && v.Down()) v.Go(thsSweep);
    // Dash taps read screen directions whichever way she faces.
    if (v.Tap(16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        v.Go(v.OppToTheRight() ? thsDash : thsBackDash);
    }
    // Because these come after the plain tap, a tap that ends with LP, HP or HK replaces the dash
    // that the same history also matched.
    if (v.Tap(12, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpLP})) v.Go(thsDashLP);
    if (v.Tap(14, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpHP})) v.Go(thsDashHP);
    if (v.Tap(14, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpHK})) v.Go(thsDashHK);
    // The left double tap uses a 12-frame window instead of 16. Its mapping is the mirror of the
    // right tap.
    if (v.Tap(12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        v.Go(v.OppToTheRight() ? thsBackDash : thsDash);
    }
}

void GroundCommands(const TReaderView& v) {
    const TFighterRecord& r = v.Own;
    // A throw is LP pressed while LK is held, or LK pressed while LP is held. The lunge test comes
    // after it, so forward HP from far away wins over a throw.
    if ((r.HoldLP > 0 && v.Pressed(inpLK)) || (r.HoldLK > 0 && v.Pressed(inpLP))) v.Go(thsThrow);
    if (v.Pressed(inpHP) && v.Forward() && !v.Down() && v.AbsDx() > kLungeMinimum) v.Go(thsLungeHP);
}

// Diagonal jumps come after the plain jump and replace it. The two back-dash taps need only a
// press and neutral, and each fires only when the press points away from the opponent.
void GroundJumps(const TReaderView& v) {
    if (v.Up()) v.Go(actJumpUp);
    if (v.Up() && v.Forward()) v.Go(actJumpForward);
    if (v.Up() && v.Back()) v.Go(actJumpBack);
    if (v.Tap(14, inpLeft, {inpRightPress, inpNeutral}) && !v.OppToTheRight()) v.Go(thsBackDash);
    if (v.Tap(14, inpRight, {inpLeftPress, inpNeutral}) && v.OppToTheRight()) v.Go(thsBackDash);
}

void GroundSpecials(const TReaderView& v) {
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpLP})) v.Go(thsDownDownLP);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP})) v.Go(thsDownDownHP);
    if (v.Motion(16, {inpDown, inpDownBack, inpBackOnly, inpLK})) v.Go(thsQuarterBackLK);
    if (v.Motion(16, {inpDown, inpDownBack, inpBackOnly, inpHK})) v.Go(thsQuarterBackHK);
    // Both shot kinds are limited to 1, and each shot checks both of them, so a new shot of either
    // type is refused while a returning or a detonating shot is out.
    if (v.Motion(16, {inpDown, inpDownBack, inpBackOnly, inpLP}) && v.BelowLimit(thkReturningShot) &&
        v.BelowLimit(thkDetonatingShot)) {
        v.Go(thsShotLP);
    }
    if (v.Motion(16, {inpDown, inpDownBack, inpBackOnly, inpHP}) && v.BelowLimit(thkDetonatingShot) &&
        v.BelowLimit(thkReturningShot)) {
        v.Go(thsShotHP);
    }
    if (v.Motion(24, {inpForwardPress, inpDownForward, inpDownBack, inpLP})) v.Go(thsHalfCircleLP);
    if (v.Motion(24, {inpForwardPress, inpDownForward, inpDownBack, inpHP})) v.Go(thsHalfCircleHP);
}

void GroundEx(const TReaderView& v) {
    const TFighterRecord& r = v.Own;
    // The EX rising rush needs both LP and HP held. It is refused while she is already in it or in
    // any of the three chain actions, so the motion cannot restart it from inside them.
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP}) && r.HoldLP > 0 && r.HoldHP > 0 &&
        v.ActionIsNot(thsDownDownEx) && v.ActionIsNot(thsChainFirst) && v.ActionIsNot(thsChainSecond) &&
        v.ActionIsNot(thsChainThird)) {
        v.Go(thsDownDownEx);
    }
    if (v.Motion(16, {inpDown, inpDownBack, inpBackOnly, inpHK}) && r.HoldLK > 0 && r.HoldHK > 0 &&
        v.ActionIsNot(thsQuarterBackKickEx)) {
        v.Go(thsQuarterBackKickEx);
    }
    // This motion has no down-back step, and it needs LP held with the HP press. Checking the
    // emitter limit of 1 keeps a second emitter from starting while one is out.
    if (v.Motion(16, {inpDown, inpBackOnly, inpHP}) && r.HoldLP > 0 && v.ActionIsNot(thsBlastEx) &&
        v.BelowLimit(thkBlastEmitter)) {
        v.Go(thsBlastEx);
    }
    if (v.Motion(24, {inpForwardPress, inpDownForward, inpDownBack, inpHP}) && r.HoldLP > 0 &&
        v.ActionIsNot(thsHalfCircleEx)) {
        v.Go(thsHalfCircleEx);
    }
}

void GroundSuper(const TReaderView& v) {
    // Either punch finishes the motion. The super is refused while a snare or a lobbed orb is
    // still out, since both kinds are limited to 1.
    const bool motion = v.Motion(32, {inpDownOnly, inpBackPress, inpDownOnly, inpBack, inpHP}) ||
                        v.Motion(32, {inpDownOnly, inpBackPress, inpDownOnly, inpBack, inpLP});
    if (motion && v.ActionIsNot(thsSuper) && v.BelowLimit(thkSnare) && v.BelowLimit(thkLobbedOrb))
        v.Go(thsSuper);
}

void GroundMaxSuper(const TReaderView& v) {
    if (v.Motion(24, {inpDownPress, inpForward, inpDownOnly, inpForward, inpLP}) &&
        v.ActionIsNot(thsTopSuperLP)) {
        v.Go(thsTopSuperLP);
    }
    if (v.Motion(24, {inpDownPress, inpForward, inpDownOnly, inpForward, inpHP}) &&
        v.ActionIsNot(thsTopSuperHP)) {
        v.Go(thsTopSuperHP);
    }
}

void AirNormals(const TReaderView& v) {
    if (v.Pressed(inpLP)) v.Go(thsAirLP);
    if (v.Pressed(inpLK)) v.Go(thsAirLK);
    if (v.Pressed(inpHP)) v.Go(thsAirHP);
    if (v.Pressed(inpHK)) v.Go(thsAirHK);
}

void AirSpecials(const TReaderView& v) {
    if (v.Motion(30, {inpDown, inpDownBack, inpBackOnly, inpHK})) v.Go(thsAirQuarterBackHK);
    if (v.Motion(30, {inpDown, inpDownBack, inpBackOnly, inpLK})) v.Go(thsAirQuarterBackLK);
}

void AirEx(const TReaderView& v) {
    const TFighterRecord& r = v.Own;
    if (v.Motion(30, {inpDown, inpDownBack, inpBackOnly, inpHK}) && r.HoldLK > 0 && r.HoldHK > 0 &&
        v.ActionIsNot(thsAirQuarterBackEx)) {
        v.Go(thsAirQuarterBackEx);
    }
}

void AirSuper(const TReaderView& v) {
    if (v.Motion(32, {inpDown, inpBack, inpDownPress, inpBack, inpLP}) && v.ActionIsNot(thsAirSuperLP)) {
        v.Go(thsAirSuperLP);
    }
    if (v.Motion(32, {inpDown, inpBack, inpDownPress, inpBack, inpHP}) && v.ActionIsNot(thsAirSuperHP)) {
        v.Go(thsAirSuperHP);
    }
}

}  // namespace

// Only slots 0 and 1 are read. The gauge is read once before any group, and the groups run in
// order, so a later group that matches overrides an earlier one: a max super beats a super, which
// beats an EX, and so on down to the kit's ground moves.
void ThessaGroundReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    const TReaderView v = ViewOf(slot);
    const int32_t gauge = v.Own.PowerGauge;
    if (v.Open(cgMove)) kit::ReadGroundMoves(v.Slot);
    if (v.Open(cgNormal)) GroundNormals(v);
    if (v.Open(cgCommand)) GroundCommands(v);
    if (v.Open(cgJumpDash)) GroundJumps(v);
    if (v.Open(cgSpecial)) GroundSpecials(v);
    if (v.Open(cgEx) && gauge > kExGauge) GroundEx(v);
    if (v.Open(cgSuper) && gauge > kSuperGauge) GroundSuper(v);
    if (v.Open(cgMaxSuper) && gauge > kMaxSuperGauge) GroundMaxSuper(v);
}

// The air reader has no command or jump-dash group. Its first group runs the kit's air guard read,
// and its last is the air super.
void ThessaAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    const TReaderView v = ViewOf(slot);
    const int32_t gauge = v.Own.PowerGauge;
    if (v.Open(cgMove)) kit::ReadAirGuard(v.Slot);
    if (v.Open(cgNormal)) AirNormals(v);
    if (v.Open(cgSpecial)) AirSpecials(v);
    if (v.Open(cgEx) && gauge > kExGauge) AirEx(v);
    if (v.Open(cgSuper) && gauge > kSuperGauge) AirSuper(v);
}
