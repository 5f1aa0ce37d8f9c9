// Caldre's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides; a group is read only while its cancel group is open,
// the gauge groups only above their thresholds. They write nothing but Action, ActionFrame and
// GuardState, and wipe the input histories as they start her air barrages.
#include <initializer_list>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::Pad;

constexpr int32_t kNearHPReach = 4000;
constexpr int32_t kNearHKReach = 2800;
constexpr int32_t kGaugeChargeBelow = 10000;
constexpr int32_t kDiveHeight = 14300;  // Y below this: high enough for the dives

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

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
    bool TapRight(int32_t window, std::initializer_list<int32_t> codes) const {
        return kit::ShortTap(Slot, window, inpLeft, codes);
    }
    bool TapLeft(int32_t window) const {
        return kit::ShortTap(Slot, window, inpRight, {inpLeftPress, inpNeutral, inpLeftPress});
    }
    bool In(int32_t a) const { return Own.Action == a; }
    void Go(int32_t a) const { kit::Go(Slot, a); }
};

// Her satellites and shots: the air shots wait while one of these kinds is out.
bool AirShotRoom(int32_t slot) {
    for (int32_t kind : {14, 15, 16, 13, 18}) {
        if (!kit::BelowLimit(slot, kind)) return false;
    }
    return true;
}

// The dash and the dash attacks, by screen direction whichever way she faces: the dash attacks only from
// a rightward tap; the plain dash or back dash from either tap, chosen by the opponent's side.
void DashTaps(const TReaderView& v) {
    const bool right = kit::OpponentToRight(v.Slot);
    if (v.TapRight(16, {inpRightPress, inpNeutral, inpRightPress})) v.Go(right ? cldDash : cldBackDash);
    if (v.TapRight(14, {inpRightPress, inpNeutral, inpRightPress, inpLP})) v.Go(cldDashLP);
    if (v.TapRight(14, {inpRightPress, inpNeutral, inpRightPress, inpLK})) v.Go(cldDashLK);
    if (v.TapRight(14, {inpRightPress, inpNeutral, inpRightPress, inpHP})) v.Go(cldDashHP);
    if (v.TapRight(16, {inpRightPress, inpNeutral, inpRightPress, inpHK})) v.Go(cldDashHK);
    if (v.TapLeft(12)) v.Go(right ? cldBackDash : cldDash);
}

void GroundNormals(const TReaderView& v) {
    const int32_t dx = kit::AbsDx(v.Slot);
    if (v.Pressed(inpLP)) v.Go(cldStandLP);
    if (v.Pressed(inpLK)) v.Go(cldStandLK);
    if (v.Pressed(inpHP)) v.Go(dx < kNearHPReach || v.Back() ? cldNearHP : cldFarHP);
    if (v.Pressed(inpHK) && !v.Down()) v.Go(dx < kNearHKReach || v.Back() ? cldNearHK : cldFarHK);
    if (v.Pressed(inpLP) && v.Down()) v.Go(cldCrouchLP);
    if (v.Pressed(inpLK) && v.Down()) v.Go(cldCrouchLK);
    if (v.Pressed(inpLK) && v.Down() && v.Forward()) v.Go(cldCrouchForwardLK);
    if (v.Pressed(inpHP) && v.Down()) v.Go(cldCrouchHP);
    if (v.Pressed(inpHK) && v.Down()) v.Go(cldCrouchHK);
    DashTaps(v);
}

void GroundCommands(const TReaderView& v) {
    if (v.Pressed(inpLP) && !v.Down() && v.Forward()) v.Go(cldForwardLP);
    if (v.Pressed(inpLK) && !v.Down() && v.Forward()) v.Go(cldForwardLK);
    if ((v.Pressed(inpLP) && kit::Held(v.Slot, Pad::LK)) ||
        (v.Pressed(inpLK) && kit::Held(v.Slot, Pad::LP))) {
        v.Go(cldThrow);
    }
}

void GroundJumpsAndDashes(const TReaderView& v) {
    if (v.Up()) v.Go(actJumpUp);
    if (v.Up() && v.Forward()) v.Go(actJumpForward);
    if (v.Up() && v.Back()) v.Go(actJumpBack);
    // The taps toward the opponent need the extra permission; the ones away from her always back off.
    if (v.Own.DashPermit != 0) DashTaps(v);
    const bool right = kit::OpponentToRight(v.Slot);
    if (v.TapRight(12, {inpRightPress, inpNeutral, inpRightPress}) && !right) v.Go(cldBackDash);
    if (v.TapLeft(12) && right) v.Go(cldBackDash);
}

void GroundSpecials(const TReaderView& v) {
    if (v.Holds(Pad::HP, Pad::HK) && v.Own.PowerGauge < kGaugeChargeBelow) v.Go(cldGaugeCharge);
    const struct {
        bool Forward;  // down, down-forward, forward; else down, down-back, back
        int32_t Button;
        int32_t Action;
    } quarters[] = {{true, inpLP, cldLowThrust},        {true, inpHP, cldHeavyLowThrust},
                    {false, inpLP, cldAdvancingBurst},  {false, inpLK, cldReturningBurst},
                    {false, inpHP, cldSkyStrikeBehind}, {false, inpHK, cldSkyStrikeAhead}};
    for (const auto& q : quarters) {
        const bool motion = q.Forward ? v.Motion(20, {inpDownOnly, inpDownForward, inpForwardOnly, q.Button})
                                      : v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, q.Button});
        if (motion) v.Go(q.Action);
    }
    // The two dashes need gauge but do not take it.
    if (kit::GaugeAbove(v.Slot, kit::kExGauge)) {
        if (v.Motion(24, {inpDownOnly, inpDownForward, inpForwardOnly, inpLK})) v.Go(cldDarkDash);
        if (v.Motion(24, {inpDownOnly, inpDownForward, inpForwardOnly, inpHK})) v.Go(cldCounterDash);
    }
}

void GroundEx(const TReaderView& v) {
    if (v.Motion(20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}) && kit::Held(v.Slot, Pad::LP) &&
        !v.In(cldDoubleLowThrust)) {
        v.Go(cldDoubleLowThrust);
    }
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpHP}) && kit::Held(v.Slot, Pad::LP) &&
        !v.In(cldTripleBurst)) {
        v.Go(cldTripleBurst);
    }
    if (v.Motion(20, {inpDownOnly, inpDownBack, inpBackOnly, inpHK}) && kit::Held(v.Slot, Pad::LK) &&
        !v.In(cldScatterBurst)) {
        v.Go(cldScatterBurst);
    }
}

void GroundSupers(const TReaderView& v) {
    const bool downDown = v.Motion(20, {inpDown, inpDownPress});
    if (downDown && v.Holds(Pad::LP, Pad::LK) && !v.In(cldQuakeSecond) && !v.In(cldQuakeFirst)) {
        v.Go(cldQuakeSecond);
    }
    if (downDown && v.Holds(Pad::HP, Pad::HK) && !v.In(cldQuakeFirst) && !v.In(cldQuakeSecond)) {
        v.Go(cldQuakeFirst);
    }
    if (v.Motion(28, {inpDownPress, inpForwardOnly, inpDown, inpBack, inpLP}) ||
        v.Motion(28, {inpDownPress, inpForwardOnly, inpDown, inpBack, inpHP})) {
        v.Go(cldSeize);
    }
    // At most two pairs of satellites.
    if ((v.Motion(36, {inpForwardPress, inpBack, inpDown, inpForwardOnly, inpHP}) ||
         v.Motion(36, {inpForwardPress, inpBack, inpDown, inpForwardOnly, inpLP})) &&
        kit::BelowLimit(v.Slot, cdkSatelliteSecond)) {
        v.Go(cldSatellites);
    }
}

void GroundMaxSuper(const TReaderView& v) {
    if (v.Motion(36, {inpBackPress, inpForward, inpDown, inpBackOnly, inpHP}) ||
        v.Motion(36, {inpBackPress, inpForward, inpDown, inpBackOnly, inpLP})) {
        v.Go(cldFirstGrabSuper);
    }
}

void AirNormals(const TReaderView& v) {
    // Rising she punches upward; from the top of the jump on, downward.
    if (v.Pressed(inpLP)) v.Go(v.Own.VelocityY > 0 ? cldRisingAirLP : cldFallingAirLP);
    if (v.Pressed(inpLK)) v.Go(cldAirLK);
    if (v.Pressed(inpHP)) v.Go(cldAirHP);
    if (v.Pressed(inpHK)) v.Go(cldAirHK);
}

void AirDives(const TReaderView& v) {
    if (!v.Pressed(inpHK) || !v.Down() || v.Own.Y >= kDiveHeight) return;
    v.Go(cldFirstDive);
    if (v.Forward()) v.Go(cldFirstDive + 1);
    if (v.Back()) v.Go(cldFirstDive + 2);
}

void AirSpecials(const TReaderView& v) {
    const bool room = AirShotRoom(v.Slot);
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpLP}) && room) v.Go(cldAirShot);
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpHP}) && room) v.Go(cldAirHeavyShot);
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpLK})) v.Go(cldAirRush);
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpHK})) v.Go(cldAirHeavyRush);
}

void AirEx(const TReaderView& v) {
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpHP}) && kit::Held(v.Slot, Pad::LP) &&
        AirShotRoom(v.Slot) && !v.In(cldAirGaugeShot)) {
        v.Go(cldAirGaugeShot);
    }
    if (v.Motion(20, {inpDown, inpDownForward, inpForwardOnly, inpHK}) && kit::Held(v.Slot, Pad::LK) &&
        !v.In(cldAirGaugeRush)) {
        v.Go(cldAirGaugeRush);
    }
}

// The barrages start on empty histories, so nothing later reads their motion again.
void AirMaxSuper(const TReaderView& v) {
    const struct {
        int32_t Button;
        int32_t Action;
    } barrages[] = {{inpLP, cldAirBarrage}, {inpHP, cldAirHeavyBarrage}};
    for (const auto& b : barrages) {
        if (v.Motion(24, {inpDown, inpBackOnly, inpDown, inpBackOnly, b.Button}) && !v.In(b.Action)) {
            ClearInputHistories(v.Slot);
            v.Go(b.Action);
        }
    }
}

}  // namespace

void CaldreGroundReader(int32_t slot) {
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

// No jump, dash or super group in the air.
void CaldreAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    if (kit::GroupOpen(slot, cgMove)) kit::ReadAirGuard(slot);
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(v);
    if (kit::GroupOpen(slot, cgCommand)) AirDives(v);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(v);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(v);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) AirMaxSuper(v);
}
