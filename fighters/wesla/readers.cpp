// Wesla's command readers. Every command whose conditions hold writes Action at once and the reader goes
// on, so the last one that holds in a call decides, across groups too; a group is read only while its
// cancel group is open, the gauge groups only above their thresholds. Her double-tap dashes sit with the
// normals. The readers write nothing but Action, ActionFrame and GuardState.
#include <cstdint>
#include <initializer_list>

#include "fighters/kit/kit.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::Held;
using kit::Pad;

constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpBothKicks = inpLK | inpHK;
constexpr int32_t kNearHKReach = 2800;

bool Pressed(int32_t slot, int32_t code) { return kit::Within(slot, code, 2); }
bool Motion(int32_t slot, int32_t window, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, window, codes);
}
bool In(int32_t slot, int32_t action) { return FighterRecords[slot].Action == action; }
// One button pressed within the window while the other is held, either way round.
bool Pair(int32_t slot, int32_t window, int32_t code1, Pad hold1, int32_t code2, Pad hold2) {
    return (Held(slot, hold2) && kit::Within(slot, code1, window)) ||
           (Held(slot, hold1) && kit::Within(slot, code2, window));
}
bool QuarterForward(int32_t slot, int32_t button) {
    return Motion(slot, 16, {inpDown, inpDownForward, inpForwardOnly, button});
}
bool QuarterBack(int32_t slot, int32_t button) {
    return Motion(slot, 16, {inpDown, inpDownBack, inpBackOnly, button});
}

void GroundNormals(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    const bool down = Held(slot, Pad::Down);
    if (Pressed(slot, inpLP)) kit::Go(slot, wsStandLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, wsStandLK);
    // The heavy punches read this frame's press only.
    if (r.PressHP != 0) kit::Go(slot, wsStandHP);
    if (Pressed(slot, inpHK)) {
        kit::Go(slot, kit::AbsDx(slot) < kNearHKReach || Held(slot, Pad::Back) ? wsNearHK : wsFarHK);
    }
    if (down && Pressed(slot, inpLP)) kit::Go(slot, wsCrouchLP);
    if (down && Pressed(slot, inpLK)) kit::Go(slot, wsCrouchLK);
    if (r.PressHP != 0 && down) kit::Go(slot, wsCrouchHP);
    if (down && Pressed(slot, inpHK)) kit::Go(slot, wsCrouchHK);
    // Which double tap dashes forward depends only on where the opponent stands.
    const bool right = kit::OpponentToRight(slot);
    if (kit::ShortTap(slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        kit::Go(slot, right ? wsDash : wsBackDash);
    }
    if (kit::ShortTap(slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, right ? wsBackDash : wsDash);
    }
}

void GroundThrow(int32_t slot) {
    if (Pair(slot, 3, inpLP, Pad::LP, inpLK, Pad::LK)) kit::Go(slot, wsThrow);
}

void GroundJumps(int32_t slot) {
    const bool up = Held(slot, Pad::Up);
    if (up) kit::Go(slot, actJumpUp);
    if (up && Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (up && Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
}

void GroundSpecials(int32_t slot) {
    const bool down = Held(slot, Pad::Down);
    if (!down && Motion(slot, 30, {inpLK, inpLK, inpLK, inpLK})) kit::Go(slot, wsLKFlurry);
    if (!down && Motion(slot, 30, {inpHK, inpHK, inpHK, inpHK})) kit::Go(slot, wsHKFlurry);
    if (Pair(slot, 2, inpHP, Pad::HP, inpHK, Pad::HK)) kit::Go(slot, wsHeavies);
    if (QuarterForward(slot, inpLK)) kit::Go(slot, wsForwardLK);
    if (QuarterForward(slot, inpHK)) kit::Go(slot, wsForwardHK);
    if (QuarterBack(slot, inpLK)) kit::Go(slot, wsLowRush);
    if (QuarterBack(slot, inpHK)) kit::Go(slot, wsHighRush);
    // One of her slow shots at a time.
    const bool shotFree = kit::BelowLimit(slot, wskRisingShot) && kit::BelowLimit(slot, wskSinkingShot);
    if (shotFree && QuarterBack(slot, inpLP)) kit::Go(slot, wsShotLP);
    if (shotFree && QuarterBack(slot, inpHP)) kit::Go(slot, wsShotHP);
}

// A running gauge move is not restarted by the same input while its window still matches.
void GroundEx(int32_t slot) {
    const bool kicks = Held(slot, Pad::LK) && Held(slot, Pad::HK);
    if (!Held(slot, Pad::Down) && !In(slot, wsKicksEx) && !In(slot, wsKicksExFollow) &&
        Motion(slot, 24, {inpBothKicks, inpBothKicks})) {
        kit::Go(slot, wsKicksEx);
    }
    if (kicks && !In(slot, wsForwardEx) && QuarterForward(slot, inpHK)) kit::Go(slot, wsForwardEx);
    if (kicks && !In(slot, wsRushEx) && !In(slot, wsRushExLanding) && QuarterBack(slot, inpHK)) {
        kit::Go(slot, wsRushEx);
    }
    if (Held(slot, Pad::LP) && Held(slot, Pad::HP) && QuarterBack(slot, inpHP)) kit::Go(slot, wsBackEx);
}

void GroundSuper(int32_t slot) {
    const auto motion = [slot](int32_t button) {
        return Motion(slot, 36, {inpForwardPress, inpBack, inpDownPress, inpForwardPress, button});
    };
    if (!In(slot, wsSuper) && (motion(inpLP) || motion(inpHP))) kit::Go(slot, wsSuper);
}

// Down tapped twice with two buttons held; all four held: the heavy one.
void GroundMaxSuper(int32_t slot) {
    if (!Motion(slot, 20, {inpDown, inpDownPress})) return;
    if (Held(slot, Pad::LP) && Held(slot, Pad::LK)) kit::Go(slot, wsTopSuper);
    if (Held(slot, Pad::HP) && Held(slot, Pad::HK)) kit::Go(slot, wsTopSuperHeavy);
}

void AirNormals(int32_t slot) {
    if (Pressed(slot, inpLP)) kit::Go(slot, wsAirLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, wsAirLK);
    if (!In(slot, wsAirHP) && Pressed(slot, inpHP)) kit::Go(slot, wsAirHP);
    // After a punch or the light kick stored in this call the action is no longer the neutral jump.
    if (Pressed(slot, inpHK)) kit::Go(slot, In(slot, actAirNeutral) ? wsAirHKNeutral : wsAirHK);
}

void AirCommands(int32_t slot) {
    if (Held(slot, Pad::Down) && kit::Within(slot, inpHK, 4)) kit::Go(slot, wsAirDownHK);
}

void AirSpecials(int32_t slot) {
    if (QuarterForward(slot, inpLK)) kit::Go(slot, wsForwardLK);
    if (QuarterForward(slot, inpHK)) kit::Go(slot, wsForwardHK);
    if (QuarterBack(slot, inpLK)) kit::Go(slot, wsAirBackLK);
    if (QuarterBack(slot, inpHK)) kit::Go(slot, wsAirBackHK);
}

void AirEx(int32_t slot) {
    if (Held(slot, Pad::LK) && Held(slot, Pad::HK) && !In(slot, wsForwardEx) && QuarterForward(slot, inpHK)) {
        kit::Go(slot, wsForwardEx);
    }
}

}  // namespace

void WeslaGroundReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    if (kit::GroupOpen(slot, cgMove)) kit::ReadGroundMoves(slot);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(slot);
    if (kit::GroupOpen(slot, cgCommand)) GroundThrow(slot);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumps(slot);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(slot);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(slot);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSuper(slot);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(slot);
}

// Nothing from the jump, super or top groups in the air.
void WeslaAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    if (kit::GroupOpen(slot, cgMove)) kit::ReadAirGuard(slot);  // no distance limit
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(slot);
    if (kit::GroupOpen(slot, cgCommand)) AirCommands(slot);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(slot);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(slot);
}
