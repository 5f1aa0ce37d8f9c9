// uqa's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides; a group is read only while its cancel group is open,
// the gauge groups only above their thresholds. They write nothing but Action, ActionFrame and
// GuardState.
#include <initializer_list>

#include "fighters/kit/kit.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using kit::Pad;

// Threshold passed to kit::GaugeAbove for the heavy air top super, checked on top of the max-super
// gauge test that UqaAirReader already makes before AirMaxSuper runs.
constexpr int32_t kAirTopSuperGauge = 31999;

// Diagonals as a bitwise OR of two direction bits, used as motion steps beside the
// single-direction codes such as inpDownOnly.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Per-call view of one fighter: Own is a reference bound to FighterRecords[Slot], so each reader
// builds a fresh one after checking the slot and drops it on return.
struct TReaderView {
    int32_t Slot;
    TFighterRecord& Own;

    bool Up() const { return kit::Held(Slot, Pad::Up); }
    bool Down() const { return kit::Held(Slot, Pad::Down); }
    bool Back() const { return kit::Held(Slot, Pad::Back); }
    bool Forward() const { return kit::Held(Slot, Pad::Forward); }
    bool Holds(Pad a, Pad b) const { return kit::Held(Slot, a) && kit::Held(Slot, b); }
    // "LP(2)": the button pressed in one of the last three frames.
    bool Pressed(int32_t code) const { return kit::Within(Slot, code, 2); }
    bool Motion(int32_t window, std::initializer_list<int32_t> codes) const {
        return MatchInputHistory(Slot, window, codes);
    }
    bool Tap(int32_t window, int32_t breakMask, std::initializer_list<int32_t> codes) const {
        return kit::ShortTap(Slot, window, breakMask, codes);
    }
    // Reads Action live, and Go writes Action at once, so this also sees an action chosen earlier
    // in the same reader call, not only the one from the previous frame.
    bool In(int32_t a) const { return Own.Action == a; }
    // Checks every key from first to last inclusive and stops at the first that is not below its
    // limit; a range with first greater than last passes.
    bool BelowLimits(int32_t first, int32_t last) const {
        for (int32_t k = first; k <= last; ++k) {
            if (!kit::BelowLimit(Slot, k)) return false;
        }
        return true;
    }
    void Go(int32_t a) const { kit::Go(Slot, a); }
};

// Order gives priority because the last Go wins: LP with down and forward held goes to uqaStandLP,
// then uqaCrouchLP, then uqaCrouchLPForward, which stays. Heavy punch reads the PressHP field
// instead of the three-frame Pressed window.
void GroundNormals(const TReaderView& v) {
    const bool heavyPunch = v.Own.PressHP != 0;
    if (v.Pressed(inpLP)) v.Go(uqaStandLP);
    if (v.Pressed(inpLK)) v.Go(uqaStandLK);
    if (heavyPunch) v.Go(uqaStandHP);
    if (v.Pressed(inpHK)) v.Go(uqaStandHK);
    if (v.Pressed(inpLP) && v.Down()) v.Go(uqaCrouchLP);
    if (v.Pressed(inpLP) && v.Down() && v.Forward()) v.Go(uqaCrouchLPForward);
    if (v.Pressed(inpLK) && v.Down()) v.Go(uqaCrouchLK);
    if (heavyPunch && v.Down()) v.Go(uqaCrouchHP);
    if (v.Pressed(inpHK) && v.Down()) v.Go(uqaSweep);
}

void GroundCommands(const TReaderView& v) {
    // Both forward commands exclude down, so a crouching heavy chosen in GroundNormals is not
    // replaced.
    if (v.Own.PressHP != 0 && v.Forward() && !v.Down()) v.Go(uqaForwardHP);
    if (v.Forward() && v.Pressed(inpHK) && !v.Down()) v.Go(uqaForwardHK);
    // A throw needs one button freshly pressed while the other is held, in either order.
    const bool lpWithLk = v.Pressed(inpLP) && kit::Held(v.Slot, Pad::LK);
    const bool lkWithLp = v.Pressed(inpLK) && kit::Held(v.Slot, Pad::LP);
    if (lpWithLk || lkWithLp) v.Go(uqaThrow);
    // Because lpWithLk alone satisfies this, a fresh LP with LK held always ends on uqaThrowBack;
    // uqaThrow stays only when LK is the fresh press and back is not held.
    if (lpWithLk || (lkWithLp && v.Back())) v.Go(uqaThrowBack);
}

void GroundJumpsAndDashes(const TReaderView& v) {
    // Diagonal jumps come after the straight one, so up with forward ends on actJumpForward.
    if (v.Up()) v.Go(actJumpUp);
    if (v.Up() && v.Forward()) v.Go(actJumpForward);
    if (v.Up() && v.Back()) v.Go(actJumpBack);
    // Taps read screen directions whichever way she faces.
    const bool right = kit::OpponentToRight(v.Slot);
    // Right, neutral, right within 16 frames, broken by any left: with the opponent to the right
    // this runs, otherwise it back-dashes.
    if (v.Tap(16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) v.Go(right ? uqaRun : uqaBackDash);
    const struct {
        int32_t Button;
        int32_t Action;
    } dashAttacks[] = {{inpLP, uqaDashLP}, {inpLK, uqaDashLK}, {inpHP, uqaDashHP}, {inpHK, uqaDashHK}};
    // Each dash attack is the same double tap plus a button inside 14 frames, checked after the
    // run so a match replaces it.
    for (const auto& d : dashAttacks) {
        if (v.Tap(14, inpLeft, {inpRightPress, inpNeutral, inpRightPress, d.Button})) v.Go(d.Action);
    }
    if (v.Tap(12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) v.Go(right ? uqaBackDash : uqaRun);
}

void GroundSpecials(const TReaderView& v) {
    // The kick versions need inpDownOnly at the start while the punch versions accept any input
    // holding down.
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpHK})) v.Go(uqaQuarterBackHK);
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpLK})) v.Go(uqaQuarterBackLK);
    if (v.Motion(20, {inpDown, inpDownBack, inpBackOnly, inpLP})) v.Go(uqaQuarterBackLP);
    if (v.Motion(20, {inpDown, inpDownBack, inpBackOnly, inpHP})) v.Go(uqaQuarterBackHP);
    if (v.Motion(20, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP}) &&
        v.BelowLimits(uqkVolleyFirst, uqkVolleyLast)) {
        v.Go(uqaVolleyLP);
    }
    if (v.Motion(20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}) &&
        v.BelowLimits(uqkHeavyVolleyFirst, uqkHeavyVolleyLast)) {
        v.Go(uqaVolleyHP);
    }
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpLP})) v.Go(uqaDownDownLP);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP})) v.Go(uqaDownDownHP);
    // Last in the group with the widest window, so when its motion also completes another special
    // here, the turn-around wins.
    if (v.Motion(28, {inpForward, inpDownOnly, inpDownBack, inpHP})) v.Go(uqaTurnAroundHP);
}

// Each Ex move is skipped while it already runs, so holding the buttons cannot restart it; the
// kick Ex also excludes its dive and landing strike. Running after GroundSpecials, quarter-back HP
// with LP held first sets uqaQuarterBackHP, then this replaces it with uqaQuarterBackEx.
void GroundEx(const TReaderView& v) {
    if (v.Motion(20, {inpDown, inpDownBack, inpBackOnly, inpHK}) && v.Holds(Pad::LK, Pad::HK) &&
        !v.In(uqaQuarterBackKickEx) && !v.In(uqaQuarterBackKickExDive) && !v.In(uqaKickExLandingStrike)) {
        v.Go(uqaQuarterBackKickEx);
    }
    if (v.Motion(20, {inpDown, inpDownBack, inpBackOnly, inpHP}) && kit::Held(v.Slot, Pad::LP) &&
        !v.In(uqaQuarterBackEx)) {
        v.Go(uqaQuarterBackEx);
    }
    if (v.Motion(20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}) && kit::Held(v.Slot, Pad::LP) &&
        v.BelowLimits(uqkExVolleyFirst, uqkExVolleyLast) && !v.In(uqaVolleyEx)) {
        v.Go(uqaVolleyEx);
    }
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP}) && kit::Held(v.Slot, Pad::LP) &&
        !v.In(uqaDownDownEx)) {
        v.Go(uqaDownDownEx);
    }
}

void GroundSuper(const TReaderView& v) {
    // Computed once before either Go, so in one frame the HP super can still replace the LP super
    // just set.
    const bool notRunning = !v.In(uqaSuperLP) && !v.In(uqaSuperHP);
    if (v.Motion(36, {inpForwardPress, inpBack, inpDownPress, inpForwardPress, inpLP}) && notRunning) {
        v.Go(uqaSuperLP);
    }
    if (v.Motion(36, {inpForwardPress, inpBack, inpDownPress, inpForwardPress, inpHP}) && notRunning) {
        v.Go(uqaSuperHP);
    }
    // Either punch gives the same action, with no check that it is already running.
    if (v.Motion(32, {inpBackOnly, inpForward, inpDown, inpBack, inpHP})) v.Go(uqaBackSuper);
    if (v.Motion(32, {inpBackOnly, inpForward, inpDown, inpBack, inpLP})) v.Go(uqaBackSuper);
}

void GroundMaxSuper(const TReaderView& v) {
    if (v.Motion(20, {inpDown, inpDownPress}) && v.Holds(Pad::LP, Pad::LK)) v.Go(uqaGroundTopShot);
}

void AirNormals(const TReaderView& v) {
    if (v.Pressed(inpLP)) v.Go(uqaAirLP);
    if (v.Pressed(inpLK)) v.Go(uqaAirLK);
    if (v.Pressed(inpHP)) v.Go(uqaAirHP);
    // The neutral variant is chosen only when Action is actAirNeutral at this point.
    if (v.Pressed(inpHK)) v.Go(v.In(actAirNeutral) ? uqaAirHKNeutral : uqaAirHK);
}

void AirCommands(const TReaderView& v) {
    if (v.Pressed(inpHP) && v.Down()) v.Go(uqaAirDownHP);
}

void AirJumpsAndDashes(const TReaderView& v) {
    // Nothing counts the second jumps: every new press of up starts another.
    if (v.Own.PressUp != 0) v.Go(uqaSecondJump);
    // Air dashes use forward and back, relative to facing, unlike the screen-direction taps on the
    // ground; the opposite direction breaks each within 12 frames.
    if (MatchInputHistoryEx(v.Slot, 12, inpBack, {inpForwardPress, inpNeutral, inpForwardPress})) {
        v.Go(uqaAirDashForward);
    }
    if (MatchInputHistoryEx(v.Slot, 12, inpForward, {inpBackPress, inpNeutral, inpBackPress})) {
        v.Go(uqaAirDashBack);
    }
}

void AirSpecials(const TReaderView& v) {
    // The charge shot needs room for its shots; the throw of two pairs has no limit of its own.
    const bool volleyRoom = v.BelowLimits(uqkVolleyFirst, uqkVolleyLast);
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpLP}) && volleyRoom) v.Go(uqaAirVolleyLP);
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpHP})) v.Go(uqaAirThrow);
    const bool markerRoom = kit::BelowLimit(v.Slot, uqkMarker);
    // Only the LP, HP and LK markers wait for marker room; the HK one starts regardless.
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpLP}) && markerRoom) v.Go(uqaMarkLP);
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpHP}) && markerRoom) v.Go(uqaMarkHP);
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpLK}) && markerRoom) v.Go(uqaMarkLK);
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpHK})) v.Go(uqaMarkHK);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpLP})) v.Go(uqaAirDownDownLP);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP})) v.Go(uqaAirDownDownHP);
}

void AirEx(const TReaderView& v) {
    const bool punches = v.Holds(Pad::LP, Pad::HP);
    // The motion carries no button: the LP and HP pair held at its end completes it. Only the
    // first Ex volley key is checked here.
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly}) && punches &&
        kit::BelowLimit(v.Slot, uqkExVolleyFirst) && !v.In(uqaAirVolleyEx)) {
        v.Go(uqaAirVolleyEx);
    }
    const bool backMotion = v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly});
    const bool markerRoom = kit::BelowLimit(v.Slot, uqkMarker);
    if (backMotion && punches && markerRoom && !v.In(uqaMarkEx)) v.Go(uqaMarkEx);
    if (backMotion && v.Holds(Pad::LK, Pad::HK) && markerRoom && !v.In(uqaMarkKickEx)) v.Go(uqaMarkKickEx);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown}) && punches && !v.In(uqaAirDownDownEx)) {
        v.Go(uqaAirDownDownEx);
    }
}

void AirMaxSuper(const TReaderView& v) {
    // Without the motion neither version can start, so the gauge is not asked.
    if (!v.Motion(20, {inpDown, inpDownPress})) return;
    if (v.Holds(Pad::LP, Pad::LK)) v.Go(uqaAirTopSuper);
    // Checked after the light version, so holding all four buttons with enough gauge ends on the
    // heavy one.
    if (v.Holds(Pad::HP, Pad::HK) && kit::GaugeAbove(v.Slot, kAirTopSuperGauge)) v.Go(uqaAirTopSuperHeavy);
}

}  // namespace

void UqaGroundReader(int32_t slot) {
    // Only slots 0 and 1 are read; any other slot returns before FighterRecords is indexed.
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    // Groups run from move to max super, so a later group's match overrides an earlier one's;
    // gauge groups also need their threshold before their moves are read.
    if (kit::GroupOpen(slot, cgMove)) kit::ReadGroundMoves(slot);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(v);
    if (kit::GroupOpen(slot, cgCommand)) GroundCommands(v);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumpsAndDashes(v);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(v);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(v);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSuper(v);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(v);
}

// No super group in the air.
void UqaAirReader(int32_t slot) {
    // Same slot guard and group order as the ground reader, with guard reading in place of ground
    // movement.
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    if (kit::GroupOpen(slot, cgMove)) kit::ReadAirGuard(slot);
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(v);
    if (kit::GroupOpen(slot, cgCommand)) AirCommands(v);
    if (kit::GroupOpen(slot, cgJumpDash)) AirJumpsAndDashes(v);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(v);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(v);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) AirMaxSuper(v);
}
