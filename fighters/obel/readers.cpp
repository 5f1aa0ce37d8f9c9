// Obel's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides, across groups too; a group is read only while its
// cancel group is open, the gauge groups only above their thresholds. They write nothing but Action,
// ActionFrame and GuardState.
#include <cstdint>
#include <initializer_list>

#include "fighters/kit/kit.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using kit::Held;
using kit::Pad;

// This is compared with FighterDistance in GroundMove. A guard pose is only read while the
// fighters are closer than this.
constexpr int32_t kGuardPoseReach = 12000;
// This is compared with kit::AbsDx. At a dx below it, or with Back held, LK gives the near kick.
constexpr int32_t kNearLKReach = 2400;
// This reach is shared by HP and HK. A dx of 3000 picks the far LK, because 3000 is not below
// 2400, but the near HP and HK, because 3000 is below 3200.
constexpr int32_t kNearHeavyReach = 3200;

// These combined direction masks appear as single steps inside the motion lists below.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// The button pressed in one of the last three entries.
bool Pressed(int32_t slot, int32_t code) { return kit::Within(slot, code, 2); }
// The window is counted in input history entries. The codes must appear in the listed order.
bool Motion(int32_t slot, int32_t window, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, window, codes);
}
bool In(int32_t slot, int32_t action) { return FighterRecords[slot].Action == action; }

// A guard pose answers an attack of the opponent and never replaces a guard reaction (90..170).
bool GuardPoseAllowed(int32_t slot) {
    // Both bounds are excluded, so an Action of exactly 90 or 170 also refuses the pose.
    const int32_t a = FighterRecords[slot].Action;
    return kit::OpponentAttacks(slot) && (a < 90 || a > 170);
}
// kit::Go is called first and the guard state is written after it. This leaves GuardState set as
// the pose requires, whatever kit::Go does to the record.
void GuardPose(int32_t slot, int32_t action, uint8_t state) {
    kit::Go(slot, action);
    FighterRecords[slot].GuardState = state;
}

// The double taps read screen directions: toward the opponent is the hop, away from him the back step.
void RightTap(int32_t slot, int32_t window) {
    if (kit::ShortTap(slot, window, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        // With the opponent to the right, a right tap gives the hop and a left tap gives the back
        // step. The tap windows differ: 16 entries here and 12 in LeftTap.
        kit::Go(slot, kit::OpponentToRight(slot) ? oblHop : oblBackStep);
    }
}
void LeftTap(int32_t slot, int32_t window) {
    if (kit::ShortTap(slot, window, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, kit::OpponentToRight(slot) ? oblBackStep : oblHop);
    }
}

void GroundMove(int32_t slot) {
    // Both walks are refused while crouching. If Back and Forward are both held, the later write,
    // forward, wins.
    const bool standing = FighterRecords[slot].Posture != psCrouch;
    if (Held(slot, Pad::Back) && standing) kit::GoKeepFrame(slot, actWalkBack);
    if (Held(slot, Pad::Forward) && standing) kit::GoKeepFrame(slot, actWalkForward);
    // Within reach, Back held with a guard allowed gives the standing pose. If Down is also held,
    // the crouching pose is written after it and wins.
    if (FighterDistance < kGuardPoseReach) {
        if (Held(slot, Pad::Back) && GuardPoseAllowed(slot)) GuardPose(slot, actGuardPoseStand, gsStand);
        if (Held(slot, Pad::Down) && Held(slot, Pad::Back) && GuardPoseAllowed(slot)) {
            GuardPose(slot, actGuardPoseCrouch, gsCrouch);
        }
    }
    // Down held after a crouching guard pose leaves Action at actGuardPoseCrouch, because that
    // pose is one of the four excluded actions. Without a pose, Down plus Back first walks back,
    // then crouches.
    if (Held(slot, Pad::Down) && !In(slot, actCrouchDown) && !In(slot, actCrouch) &&
        !In(slot, actTurnCrouch) && !In(slot, actGuardPoseCrouch)) {
        kit::Go(slot, actCrouchDown);
    }
}

void GroundNormals(int32_t slot) {
    const bool back = Held(slot, Pad::Back);
    const int32_t dx = kit::AbsDx(slot);
    const bool down = Held(slot, Pad::Down);
    // A later write wins. LP with Forward replaces the jab, and each Down version replaces the
    // standing normal of its button. The taps and the top super can replace any of these.
    if (Pressed(slot, inpLP)) kit::Go(slot, oblJab);
    if (Pressed(slot, inpLK)) kit::Go(slot, dx < kNearLKReach || back ? oblNearLK : oblFarLK);
    if (Pressed(slot, inpLP) && Held(slot, Pad::Forward)) kit::Go(slot, oblForwardLP);
    if (Pressed(slot, inpHP)) kit::Go(slot, dx < kNearHeavyReach || back ? oblNearHP : oblFarHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, dx < kNearHeavyReach || back ? oblNearHK : oblFarHK);
    if (Pressed(slot, inpLP) && down) kit::Go(slot, oblCrouchLP);
    if (Pressed(slot, inpLK) && down) kit::Go(slot, oblCrouchLK);
    if (Pressed(slot, inpHP) && down) kit::Go(slot, oblCrouchHP);
    if (Pressed(slot, inpHK) && down) kit::Go(slot, oblCrouchHK);
    // The right tap may take 16 entries, the left one 12, whichever way he faces.
    RightTap(slot, 16);
    LeftTap(slot, 12);
    // One heavy must be held while the other is pressed in the last entries. The order does not
    // matter.
    const bool heavies =
        (Held(slot, Pad::HP) && Pressed(slot, inpHK)) || (Held(slot, Pad::HK) && Pressed(slot, inpHP));
    // This needs the gauge above kit::kMaxSuperGauge. It runs last in the group, so it overrides
    // every other normal or tap read this frame.
    if (heavies && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) kit::Go(slot, oblTopSuper);
}

// This runs after GroundNormals. When both groups are open, LP with LK held becomes a throw
// instead of a jab or LK normal.
void GroundCommands(int32_t slot) {
    if ((Pressed(slot, inpLP) && Held(slot, Pad::LK)) || (Pressed(slot, inpLK) && Held(slot, Pad::LP))) {
        kit::Go(slot, oblThrow);
    }
    if (Pressed(slot, inpLP) && Held(slot, Pad::Down) && Held(slot, Pad::Forward)) {
        kit::Go(slot, oblCrouchForwardLP);
    }
    if (Pressed(slot, inpHP) && Held(slot, Pad::Forward)) kit::Go(slot, oblForwardHP);
}

void GroundJumpsAndSteps(int32_t slot) {
    // Up with Forward or Back overrides the plain jump that was written first.
    const bool up = Held(slot, Pad::Up);
    if (up) kit::Go(slot, actJumpUp);
    if (up && Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (up && Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
    // Dash moves are only read while DashPermit is nonzero. LeftTap is read after the dash
    // attacks, so a left tap in the same frame overrides them.
    if (FighterRecords[slot].DashPermit != 0) {
        // The dash attacks always read taps to the right.
        RightTap(slot, 16);
        const struct {
            int32_t Button, Window, Action;
        } dashes[] = {{inpLP, 12, oblDashLP}, {inpHP, 14, oblDashHP}, {inpHK, 14, oblDashHK}};
        for (const auto& d : dashes) {
            if (kit::ShortTap(slot, d.Window, inpLeft,
                              {inpRightPress, inpNeutral, inpRightPress, d.Button})) {
                kit::Go(slot, d.Action);
            }
        }
        LeftTap(slot, 12);
    }
    // Away from the opponent: the back step.
    const bool right = kit::OpponentToRight(slot);
    if (!right && kit::ShortTap(slot, 14, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        kit::Go(slot, oblBackStep);
    }
    if (right && kit::ShortTap(slot, 14, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, oblBackStep);
    }
}

void GroundSpecials(int32_t slot) {
    if (Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpLP})) kit::Go(slot, oblDownDownLP);
    if (Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHP})) kit::Go(slot, oblDownDownHP);
    if (Motion(slot, 20, {inpDownOnly, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, oblQuarterBackHP);
    // The LP shot is refused while obkShot is at its limit or the fighter is already in oblShotLP.
    // The HP shot has neither check.
    if (Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP}) &&
        kit::BelowLimit(slot, obkShot) && !In(slot, oblShotLP)) {
        kit::Go(slot, oblShotLP);
    }
    if (Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP})) kit::Go(slot, oblShotHP);
    if (Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpLK}) ||
        Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHK})) {
        kit::Go(slot, oblQuarterForwardKick);
    }
    // Either motion gives the same action. They differ in their first two steps and in their
    // button.
    if (Motion(slot, 28, {inpForward, inpDownForward, inpBack, inpLP}) ||
        Motion(slot, 28, {inpDownForward, inpDownBack, inpBack, inpHP})) {
        kit::Go(slot, oblHalfCircle);
    }
}

// This runs after GroundSpecials and needs the Ex gauge. The HP shot motion with LP held first
// writes oblShotHP, and then this group replaces it with oblShotEx.
void GroundEx(int32_t slot) {
    const bool lp = Held(slot, Pad::LP);
    if (Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHP}) && lp && !In(slot, oblDownDownEx)) {
        kit::Go(slot, oblDownDownEx);
    }
    if (Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}) && lp &&
        !In(slot, oblShotEx)) {
        kit::Go(slot, oblShotEx);
    }
}

// The two quarter motions differ only in the button. The long motion gives the power-up with
// either punch.
void GroundSuper(int32_t slot) {
    if (Motion(slot, 24, {inpDownOnly, inpForward, inpDownOnly, inpForward, inpLP}) &&
        !In(slot, oblDoubleQuarterLP)) {
        kit::Go(slot, oblDoubleQuarterLP);
    }
    if (Motion(slot, 24, {inpDownOnly, inpForward, inpDownOnly, inpForward, inpHP}) &&
        !In(slot, oblDoubleQuarterHP)) {
        kit::Go(slot, oblDoubleQuarterHP);
    }
    if (Motion(slot, 36, {inpForwardPress, inpBack, inpDown, inpForwardOnly, inpHP}))
        kit::Go(slot, oblPowerUp);
    if (Motion(slot, 36, {inpForwardPress, inpBack, inpDown, inpForwardOnly, inpLP}))
        kit::Go(slot, oblPowerUp);
}

void GroundMaxSuper(int32_t slot) {
    // Without the down motion within 20 entries, no button pair is checked at all.
    if (!Motion(slot, 20, {inpDown, inpDownPress})) return;
    if (Held(slot, Pad::LP) && Held(slot, Pad::LK)) kit::Go(slot, oblMaxSuper);
    if (Held(slot, Pad::HP) && Held(slot, Pad::HK)) kit::Go(slot, oblMaxSuper);
}

// In the air, GuardState is always set to gsStand. The pose needs only Back and an opponent
// attack, with no distance check.
void AirMove(int32_t slot) {
    if (Held(slot, Pad::Back) && GuardPoseAllowed(slot)) {
        kit::GoKeepFrame(slot, actGuardPoseAir);
        FighterRecords[slot].GuardState = gsStand;
    }
}

void AirNormals(int32_t slot) {
    if (Pressed(slot, inpLP)) kit::Go(slot, oblAirLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, oblAirLK);
    if (Pressed(slot, inpHP)) kit::Go(slot, oblAirHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, oblAirHK);
}

void AirCommands(int32_t slot) {
    if (Pressed(slot, inpHP) && Held(slot, Pad::Back)) kit::Go(slot, oblAirBackHP);
}

void AirSpecials(int32_t slot) {
    if (Motion(slot, 20, {inpDownPress, inpDownForward, inpForwardOnly, inpLP}))
        kit::Go(slot, oblAirForwardLP);
    if (Motion(slot, 20, {inpDownPress, inpDownForward, inpForwardOnly, inpHP}))
        kit::Go(slot, oblAirForwardHP);
    if (Motion(slot, 20, {inpDownPress, inpDownBack, inpBackOnly, inpLP})) kit::Go(slot, oblAirHookLP);
    if (Motion(slot, 20, {inpDownPress, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, oblAirHookHP);
    if (Motion(slot, 20, {inpDownOnly, inpDownBack, inpBackOnly, inpLK})) kit::Go(slot, oblAirDiveLK);
    if (Motion(slot, 20, {inpDownOnly, inpDownBack, inpBackOnly, inpHK})) kit::Go(slot, oblAirDiveHK);
}

void AirEx(int32_t slot) {
    if (Motion(slot, 20, {inpDownPress, inpDownForward, inpForwardOnly, inpHP}) && Held(slot, Pad::LP) &&
        !In(slot, oblAirForwardEx)) {
        kit::Go(slot, oblAirForwardEx);
    }
    if (Motion(slot, 20, {inpDownPress, inpDownBack, inpBackOnly, inpHP}) && Held(slot, Pad::LP) &&
        !In(slot, oblAirBackEx)) {
        kit::Go(slot, oblAirBackEx);
    }
    // Any Action from oblAirKickEx through oblAirKickEx + 2 blocks a restart. That is three
    // consecutive values, not only the one the move starts with.
    const int32_t a = FighterRecords[slot].Action;
    if (Motion(slot, 20, {inpDownPress, inpDownBack, inpBackOnly, inpHK}) && Held(slot, Pad::LK) &&
        (a < oblAirKickEx || a > oblAirKickEx + 2)) {
        kit::Go(slot, oblAirKickEx);
    }
}

void AirSuper(int32_t slot) {
    if (Motion(slot, 32, {inpDownPress, inpDownForward, inpDownPress, inpForwardOnly, inpLP}) &&
        !In(slot, oblAirSuperLP)) {
        kit::Go(slot, oblAirSuperLP);
    }
    if (Motion(slot, 32, {inpDownPress, inpDownForward, inpDownPress, inpForwardOnly, inpHP}) &&
        !In(slot, oblAirSuperHP)) {
        kit::Go(slot, oblAirSuperHP);
    }
}

}  // namespace

void ObelGroundReader(int32_t slot) {
    // Only slots 0 and 1 are read. Any other slot returns before touching FighterRecords.
    if (slot != 0 && slot != 1) return;
    // The groups run in a fixed order. Because a later write of Action wins, max super beats
    // super, which beats Ex, specials, jumps, commands, normals and movement.
    if (kit::GroupOpen(slot, cgMove)) GroundMove(slot);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(slot);
    if (kit::GroupOpen(slot, cgCommand)) GroundCommands(slot);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumpsAndSteps(slot);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(slot);
    // The gauge is checked before the group is read. Below the threshold, none of the group's
    // motions are matched.
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(slot);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSuper(slot);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(slot);
}

// Nothing from the jump group or the top group in the air.
void ObelAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    // The same order applies as on the ground, without the jump group and the max super group.
    if (kit::GroupOpen(slot, cgMove)) AirMove(slot);
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(slot);
    if (kit::GroupOpen(slot, cgCommand)) AirCommands(slot);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(slot);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(slot);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSuper(slot);
}
