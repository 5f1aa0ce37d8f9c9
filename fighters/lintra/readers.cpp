// Lintra's command readers. Every command whose conditions hold writes Action at once and the reader goes
// on, so the last one that holds in a call decides, across groups too; a group is read only while its
// cancel group is open, the gauge groups only above their thresholds. Three gun moves also look at her
// stock of shots. The readers write nothing but Action, ActionFrame and GuardState.
#include <cstdint>
#include <initializer_list>

#include "fighters/kit/kit.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::Held;
using kit::Pad;

constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t inpDownBack = inpDown | inpBack;

// The button pressed in one of the last three entries.
bool Pressed(int32_t slot, int32_t code) { return kit::Within(slot, code, 2); }
bool Motion(int32_t slot, int32_t window, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, window, codes);
}
int32_t Stock(int32_t slot) { return FighterRecords[slot].WorkVars[kLintraStockVar]; }
bool In(int32_t slot, int32_t action) { return FighterRecords[slot].Action == action; }
// One button pressed while the other is held, either way round.
bool Pair(int32_t slot, int32_t code1, Pad hold1, int32_t code2, Pad hold2) {
    return (Held(slot, hold2) && Pressed(slot, code1)) || (Held(slot, hold1) && Pressed(slot, code2));
}

void GroundMove(int32_t slot) {
    const bool standing = FighterRecords[slot].Posture != psCrouch;
    if (Held(slot, Pad::Back) && standing) kit::GoKeepFrame(slot, actWalkBack);
    if (Held(slot, Pad::Forward) && standing) kit::GoKeepFrame(slot, actWalkForward);
    if (Held(slot, Pad::Down) && !In(slot, actCrouchDown) && !In(slot, actCrouch) &&
        !In(slot, actGuardPoseCrouch) && !In(slot, actTurnCrouch)) {
        kit::Go(slot, actCrouchDown);
    }
}

void GroundNormals(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    const bool down = Held(slot, Pad::Down);
    if (Pressed(slot, inpLP)) kit::Go(slot, lnStandLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, lnStandLK);
    // The heavy punches read this frame's press only.
    if (r.PressHP != 0) kit::Go(slot, lnStandHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, lnStandHK);
    if (down && Pressed(slot, inpLP)) kit::Go(slot, lnCrouchLP);
    if (down && Pressed(slot, inpLK)) kit::Go(slot, lnCrouchLK);
    if (r.PressHP != 0 && down) kit::Go(slot, lnCrouchHP);
    if (down && Pressed(slot, inpHK)) kit::Go(slot, lnCrouchHK);
}

void GroundCommands(int32_t slot) {
    if (Held(slot, Pad::Forward) && !Held(slot, Pad::Down) && Pressed(slot, inpLP))
        kit::Go(slot, lnForwardLP);
}

void GroundJumpsAndDashes(int32_t slot) {
    const bool up = Held(slot, Pad::Up);
    if (up) kit::Go(slot, actJumpUp);
    if (up && Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (up && Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
    // Which double tap dashes forward depends only on where the opponent stands.
    const bool right = kit::OpponentToRight(slot);
    if (kit::ShortTap(slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        kit::Go(slot, right ? lnDash : lnBackDash);
    }
    if (kit::ShortTap(slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, right ? lnBackDash : lnDash);
    }
    if (Pair(slot, inpLP, Pad::LP, inpLK, Pad::LK))
        kit::Go(slot, Held(slot, Pad::Forward) ? lnLongHop : lnShortHop);
}

void GroundSpecials(int32_t slot) {
    if (Stock(slot) > 0 && Motion(slot, 20, {inpDown, inpDownForward, inpForwardOnly, inpLP})) {
        kit::Go(slot, lnStockShotLP);
    }
    if (Stock(slot) > 0 && Motion(slot, 20, {inpDown, inpDownForward, inpForwardOnly, inpHP})) {
        kit::Go(slot, lnStockShotHP);
    }
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpLP})) kit::Go(slot, lnBackSpecialLP);
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, lnBackSpecialHP);
    if (Motion(slot, 20, {inpForward, inpDown, inpBackOnly, inpHP})) kit::Go(slot, lnGrab);
}

// The reload costs no gauge.
void GroundEx(int32_t slot) {
    if (Pair(slot, inpHP, Pad::HP, inpHK, Pad::HK)) kit::Go(slot, lnReload);
}

// Down, the diagonal, the direction alone, down again, the direction alone, then LP or HP.
bool DoubleQuarter(int32_t slot, int32_t diagonal, int32_t only) {
    return Motion(slot, 34, {inpDown, diagonal, only, inpDown, only, inpLP}) ||
           Motion(slot, 34, {inpDown, diagonal, only, inpDown, only, inpHP});
}

void GroundSuper(int32_t slot) {
    if (Stock(slot) == kLintraFullStock && DoubleQuarter(slot, inpDownForward, inpForwardOnly)) {
        kit::Go(slot, lnFullStockSuper);
    }
    if (DoubleQuarter(slot, inpDownBack, inpBackOnly)) kit::Go(slot, lnSuper);
}

// Down tapped twice with both light buttons held.
void GroundMaxSuper(int32_t slot) {
    if (Held(slot, Pad::LP) && Held(slot, Pad::LK) && Motion(slot, 22, {inpDown, inpDownPress})) {
        kit::Go(slot, lnHopStrikeTakeOff);
    }
}

void AirNormals(int32_t slot) {
    if (Pressed(slot, inpLP)) kit::Go(slot, lnAirLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, lnAirLK);
    if (Pressed(slot, inpHP))
        kit::Go(slot, FighterRecords[slot].VelocityY < 0 ? lnAirHPFalling : lnAirHPRising);
    // After a punch or kick stored in this call the action is no longer the neutral jump.
    if (Pressed(slot, inpHK)) kit::Go(slot, In(slot, actAirNeutral) ? lnAirHKNeutral : lnAirHK);
}

void AirSpecials(int32_t slot) {
    if (Motion(slot, 16, {inpDown, inpDownForward, inpForwardOnly, inpLP})) kit::Go(slot, lnAirSpecialLP);
    if (Motion(slot, 16, {inpDown, inpDownForward, inpForwardOnly, inpHP})) kit::Go(slot, lnAirSpecialHP);
}

void AirSuper(int32_t slot) {
    const auto twice = [slot](int32_t button) {
        return Motion(
            slot, 34,
            {inpDown, inpDownForward, inpForwardOnly, inpDown, inpDownForward, inpForwardOnly, button});
    };
    if (twice(inpLP) || twice(inpHP)) kit::Go(slot, lnAirSuper);
}

}  // namespace

void LintraGroundReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    if (kit::GroupOpen(slot, cgMove)) GroundMove(slot);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(slot);
    if (kit::GroupOpen(slot, cgCommand)) GroundCommands(slot);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumpsAndDashes(slot);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(slot);
    if (kit::GroupOpen(slot, cgEx)) GroundEx(slot);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSuper(slot);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(slot);
}

// Nothing from the command, jump, gauge-special or top groups in the air.
void LintraAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    if (kit::GroupOpen(slot, cgMove)) kit::ReadAirGuard(slot);  // no distance limit
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(slot);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(slot);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSuper(slot);
}
