// Qor's command readers. Each open cancel group is read once, in order; every command of it is tried and
// the last one that holds in a call decides, so a condition on Action sees what an earlier command of the
// same call wrote. They write Action, ActionFrame and GuardState; the air normals also close the normals'
// group, which does not stop the commands after them in the same call.
#include <initializer_list>

#include "fighters/kit/kit.h"
#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::Pad;

// Near and far normals are chosen by comparing kit::AbsDx with these reaches. For example, at a
// distance of 3000 a light punch gives the far version (3000 is not below 2400), but a heavy punch
// gives the near one (3000 is below 5600).
constexpr int32_t kNearLPReach = 2400;
constexpr int32_t kNearHPReach = 5600;
constexpr int32_t kNearHKReach = 4000;

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Bundles the slot with its record so the readers can test input and write Action through one
// short view. Pressed looks two frames back through kit::Within, and Go writes through kit::Go.
struct TReaderView {
    int32_t Slot;
    TFighterRecord& Own;

    bool Held(Pad p) const { return kit::Held(Slot, p); }
    bool Holds(Pad a, Pad b) const { return Held(a) && Held(b); }
    bool Pressed(int32_t code) const { return kit::Within(Slot, code, 2); }
    bool Motion(int32_t window, std::initializer_list<int32_t> codes) const {
        return MatchInputHistory(Slot, window, codes);
    }
    bool In(int32_t a) const { return Own.Action == a; }
    void Go(int32_t a) const { kit::Go(Slot, a); }
};

// Holding back always picks the near version, whatever the distance. With Down held, the crouching
// checks run after the standing ones, so Down plus a light punch first picks a standing punch and
// then overwrites it with qrCrouchLP in the same call.
void GroundNormals(const TReaderView& v) {
    const int32_t dx = kit::AbsDx(v.Slot);
    const bool back = v.Held(Pad::Back);
    if (v.Pressed(inpLP)) v.Go(dx < kNearLPReach || back ? qrStandLP : qrFarLP);
    if (v.Pressed(inpLK)) v.Go(qrStandLK);
    if (v.Pressed(inpHP)) v.Go(dx < kNearHPReach || back ? qrNearHP : qrFarHP);
    if (v.Pressed(inpHK)) v.Go(dx < kNearHKReach || back ? qrNearHK : qrFarHK);
    if (!v.Held(Pad::Down)) return;
    if (v.Pressed(inpLP)) v.Go(qrCrouchLP);
    if (v.Pressed(inpLK)) v.Go(qrCrouchLK);
    if (v.Pressed(inpHP)) v.Go(qrCrouchHP);
    if (v.Pressed(inpHK)) v.Go(qrCrouchHK);
}

// Down-forward with the heavy punch is tested after the forward-only lines, so it wins when both
// hold. The throw comes last: holding either light button while pressing the other overrides
// anything chosen above it.
void GroundCommands(const TReaderView& v) {
    const bool forwardOnly = v.Held(Pad::Forward) && v.Own.HoldDown == 0;
    if (forwardOnly && v.Pressed(inpLP)) v.Go(qrForwardLP);
    if (forwardOnly && v.Pressed(inpHP)) v.Go(qrForwardHP);
    if (v.Holds(Pad::Down, Pad::Forward) && v.Pressed(inpHP)) v.Go(qrDownForwardHP);
    if ((v.Held(Pad::LP) && v.Pressed(inpLK)) || (v.Held(Pad::LK) && v.Pressed(inpLP))) v.Go(qrThrow);
}

// The run and the dash attacks come from taps on the screen-direction history: the dash attacks only from
// a rightward tap, the run or back dash from either tap, chosen by the opponent's side.
void GroundJumpsAndDashes(const TReaderView& v) {
    // The diagonal jumps follow the plain up jump, so up-forward ends as actJumpForward. In the
    // tap lines, the heavy-punch and heavy-kick dash attacks come after the run tap, so they
    // replace a run chosen in the same call.
    if (v.Held(Pad::Up)) v.Go(actJumpUp);
    if (v.Holds(Pad::Up, Pad::Forward)) v.Go(actJumpForward);
    if (v.Holds(Pad::Up, Pad::Back)) v.Go(actJumpBack);
    const bool right = kit::OpponentToRight(v.Slot);
    if (kit::ShortTap(v.Slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress}))
        v.Go(right ? qrRun : qrBackDash);
    if (kit::ShortTap(v.Slot, 14, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpHP})) v.Go(qrDashHP);
    if (kit::ShortTap(v.Slot, 14, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpHK})) v.Go(qrDashHK);
    if (kit::ShortTap(v.Slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress}))
        v.Go(right ? qrBackDash : qrRun);
}

// Down, down-forward, forward, then the button, all within the given window.
bool QuarterForward(const TReaderView& v, int32_t window, int32_t button) {
    return v.Motion(window, {inpDownOnly, inpDownForward, inpForwardOnly, button});
}
bool DownDown(const TReaderView& v, int32_t window, int32_t button) {
    return v.Motion(window, {inpDownPress, inpNeutral, inpDown, button});
}

// The In tests see writes made earlier in this call. If a down-down light punch has just set
// qrGroundSpecial, a down-down heavy punch in the same call is not taken. The kick specials run
// last and override both.
void GroundSpecials(const TReaderView& v) {
    if (QuarterForward(v, 20, inpLP)) v.Go(qrFirstRising);
    if (QuarterForward(v, 20, inpHP)) v.Go(qrFirstRising + 1);
    if (DownDown(v, 20, inpLP)) v.Go(qrGroundSpecial);
    if (!v.In(qrGroundSpecialNeutral) && !v.In(qrGroundSpecial) && DownDown(v, 20, inpHP))
        v.Go(qrGroundSpecialNeutral);
    if (DownDown(v, 18, inpLK)) v.Go(qrKickSpecialFirst);
    if (DownDown(v, 18, inpHK)) v.Go(qrKickSpecialFirst + 1);
}

// Each gauge form needs two buttons held and is skipped while its action already runs, so holding
// the buttons through the motion does not restart it.
void GroundEx(const TReaderView& v) {
    const bool punches = v.Holds(Pad::LP, Pad::HP);
    constexpr int32_t kRisingGauge = qrFirstRising + 2;
    if (punches && !v.In(kRisingGauge) && QuarterForward(v, 20, inpHP)) v.Go(kRisingGauge);
    if (punches && !v.In(qrGroundSpecialGauge) && DownDown(v, 20, inpHP)) v.Go(qrGroundSpecialGauge);
    if (v.Holds(Pad::LK, Pad::HK) && !v.In(qrKickSpecialLast) && DownDown(v, 18, inpHK))
        v.Go(qrKickSpecialLast);
}

// The newest input in the 32-frame window must be the button.
bool HalfCircleBack(const TReaderView& v, int32_t button) {
    return v.Motion(32, {inpDownOnly, inpForwardPress, inpDownOnly, inpBack, button});
}

// The chain super cannot restart while any of its first three actions runs. The figure super is
// offered only while another kind-33 figure is below its limit.
void GroundSupers(const TReaderView& v) {
    if (!v.In(qrSuper) && (HalfCircleBack(v, inpHP) || HalfCircleBack(v, inpLP))) v.Go(qrSuper);
    if (!v.In(qrFirstSuperChain) && !v.In(qrFirstSuperChain + 1) && !v.In(qrFirstSuperChain + 2) &&
        HalfCircleBack(v, inpHK)) {
        v.Go(qrFirstSuperChain);
    }
    if (!v.In(qrFigureSuper) && kit::BelowLimit(v.Slot, qkFigure) && HalfCircleBack(v, inpLK))
        v.Go(qrFigureSuper);
}

// The hidden move is tested after the top super, so with all four buttons held and LifeMax at the
// mark it replaces qrTopSuperStart. Its window is 23 frames, not 22.
void GroundMaxSuper(const TReaderView& v) {
    if (v.Holds(Pad::LP, Pad::LK) && v.Motion(22, {inpDown, inpDownPress})) v.Go(qrTopSuperStart);
    if (v.Holds(Pad::LP, Pad::LK) && v.Holds(Pad::HP, Pad::HK) && v.Own.LifeMax == kQorHiddenMoveMark &&
        v.Motion(23, {inpDown, inpDownPress})) {
        v.Go(qrHiddenMove);
    }
}

// An air normal closes the normals' group in all three modes.
void AirNormal(const TReaderView& v, int32_t action) {
    // Closing the group here does not stop AirNormals: a heavy press checked later in the same
    // call still overrides this choice.
    v.Go(action);
    v.Own.CancelOnNone[cgNormal] = 0;
    v.Own.CancelOnGuard[cgNormal] = 0;
    v.Own.CancelOnHit[cgNormal] = 0;
}

// The light kick takes priority over the light punch unless the fighter is already in qrAirLK. A
// heavy punch or heavy kick pressed in the same frame overrides either one.
void AirNormals(const TReaderView& v) {
    const bool kick = !v.In(qrAirLK) && v.Pressed(inpLK);
    if (kick) AirNormal(v, qrAirLK);
    if (!kick && v.Pressed(inpLP)) AirNormal(v, qrAirLP);
    if (v.Pressed(inpHP)) AirNormal(v, qrAirHP);
    if (v.Pressed(inpHK)) AirNormal(v, qrAirHK);
}

void AirCommands(const TReaderView& v) {
    if (v.Held(Pad::Down) && v.Pressed(inpHP)) v.Go(qrAirDive);
}

void AirSpecials(const TReaderView& v) {
    // Falling out of a high or backward-special jump, the quarter circle turns into its rising form.
    const bool falling = v.Own.JumpKind > 0 && v.Own.VelocityY < 0;
    if (QuarterForward(v, 20, inpLP)) v.Go(falling ? qrRisingAirSpecialLP : qrAirSpecialLP);
    if (QuarterForward(v, 20, inpHP)) v.Go(falling ? qrRisingAirSpecialHP : qrAirSpecialHP);
    // These run after the quarter circles, so an air grab or back special that matches in the same
    // call replaces the air special.
    if (v.Motion(24, {inpForward, inpDownOnly, inpDownBack, inpHP})) v.Go(qrAirGrab);
    if (v.Motion(22, {inpDownOnly, inpDownBack, inpBackOnly, inpLK})) v.Go(qrAirBackSpecialLP);
    if (v.Motion(22, {inpDownOnly, inpDownBack, inpBackOnly, inpHK})) v.Go(qrAirBackSpecialHP);
}

void AirEx(const TReaderView& v) {
    if (v.Holds(Pad::LP, Pad::HP) && !v.In(qrAirSpecialGauge) && QuarterForward(v, 22, inpHP))
        v.Go(qrAirSpecialGauge);
}

// Forward, back, a down press, a forward press, then either punch, within 34 frames.
void AirSupers(const TReaderView& v) {
    const auto motion = [&v](int32_t button) {
        return v.Motion(34, {inpForward, inpBack, inpDownPress, inpForwardPress, button});
    };
    if (!v.In(qrAirSuper) && (motion(inpLP) || motion(inpHP))) v.Go(qrAirSuper);
}

}  // namespace

// Only slots 0 and 1 are read. The groups run in a fixed order, so a later group's command
// overrides an earlier one's. The ex, super and top-super groups are read only when the gauge is
// above their thresholds.
void QorGroundReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    if (kit::GroupOpen(slot, cgMove)) kit::ReadGroundMoves(slot);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(v);
    if (kit::GroupOpen(slot, cgCommand)) GroundCommands(v);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumpsAndDashes(v);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(v);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(v);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSupers(v);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(v);
}

// No jump or top-super command in the air.
void QorAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    // The move group in the air only reads guarding.
    if (kit::GroupOpen(slot, cgMove)) kit::ReadAirGuard(slot);
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(v);
    if (kit::GroupOpen(slot, cgCommand)) AirCommands(v);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(v);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(v);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSupers(v);
}
