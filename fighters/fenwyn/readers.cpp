// Fenwyn's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides, across groups too; a group is read only while its
// cancel group is open (and its gauge is high enough). The walks and the air guard pose keep the running
// count, every other command starts at frame 0.
#include <cstdint>
#include <initializer_list>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::Pad;

// Each diagonal is the OR of its two direction bits. The motions below use these where a step must
// show down and a direction together, and use inpDownOnly, inpForwardOnly and inpBackOnly where a
// plain direction is wanted.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
// LP picks the close jab when kit::AbsDx is under 3200, and HK picks the close kick under 2800. A
// distance of exactly the reach gives the far version.
constexpr int32_t kCloseJabReach = 3200;
constexpr int32_t kCloseKickReach = 2800;
// The input window for the five-step air supers and for the air max super. It is wider than the 20
// to 28 used for the specials, because these motions have more steps.
constexpr int32_t kSuperWindow = 38;

// Both readers return at once for any slot other than 0 or 1, so nothing is written into other
// records.
bool IsFenwynSlot(int32_t slot) { return slot == 0 || slot == 1; }

// Every normal and the throw use this press test (kit::Within with window 2). The motions instead
// end on the button code inside MatchInputHistory.
bool Pressed(int32_t slot, int32_t code) { return kit::Within(slot, code, 2); }
bool Motion(int32_t slot, int32_t window, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, window, codes);
}
// The EX and super reads use this so that a command already running is not sent through kit::Go
// again, which would restart it at frame 0, while its motion still matches.
bool ActionIsNot(int32_t slot, int32_t action) { return FighterRecords[slot].Action != action; }
// Stops at the first kind that is not below its limit. An empty list returns true.
bool AllBelow(int32_t slot, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds) {
        if (!kit::BelowLimit(slot, k)) return false;
    }
    return true;
}
// The turrets wait while the power-up or any turret of hers is out.
bool TurretsFree(int32_t slot) { return AllBelow(slot, {48, 49, 50, 51, 52, 53, 54, 56, fwkPowerUp}); }
// The air supers wait while any of their shots is out.
bool AirShotsFree(int32_t slot) { return AllBelow(slot, {60, 61, 62}); }

// Forward is read after back, so holding both walks forward. kit::GoKeepFrame keeps the walk's
// running frame count instead of resetting it each frame. A crouching posture blocks both walks.
void GroundMove(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    if (kit::Held(slot, Pad::Back) && r.Posture != psCrouch) kit::GoKeepFrame(slot, actWalkBack);
    if (kit::Held(slot, Pad::Forward) && r.Posture != psCrouch) kit::GoKeepFrame(slot, actWalkForward);
    // Going down wins over a walk; she never takes a guard pose from here.
    if (kit::Held(slot, Pad::Down) && r.Action != actCrouchDown && r.Action != actCrouch &&
        r.Action != actTurnCrouch && r.Action != actGuardPoseCrouch) {
        // The action test stops a crouch, a crouching turn or a crouching guard pose that is
        // already running from being restarted at frame 0.
        kit::Go(slot, actCrouchDown);
    }
}

// The crouching normals are read after the standing ones, so with down held they overwrite the
// standing choice made in the same frame.
void GroundNormals(int32_t slot) {
    const bool down = kit::Held(slot, Pad::Down);
    if (Pressed(slot, inpLP)) {
        // Holding back forces the close jab at any distance. For example, AbsDx 5000 with back
        // held still gives fwnCloseLP.
        kit::Go(slot,
                kit::AbsDx(slot) < kCloseJabReach || kit::Held(slot, Pad::Back) ? fwnCloseLP : fwnFarLP);
    }
    if (Pressed(slot, inpLK)) kit::Go(slot, fwnStandLK);
    if (Pressed(slot, inpHP)) kit::Go(slot, fwnStandHP);
    // For example, AbsDx 2500 gives fwnCloseHK and 3000 gives fwnFarHK.
    if (Pressed(slot, inpHK)) kit::Go(slot, kit::AbsDx(slot) < kCloseKickReach ? fwnCloseHK : fwnFarHK);
    if (Pressed(slot, inpLP) && down) kit::Go(slot, fwnCrouchLP);
    if (Pressed(slot, inpLK) && down) kit::Go(slot, fwnCrouchLK);
    if (Pressed(slot, inpHP) && down) kit::Go(slot, fwnCrouchHP);
    if (Pressed(slot, inpHK) && down) kit::Go(slot, fwnCrouchHK);
}

// The ground reader calls this after GroundNormals, so HP with forward becomes the leap instead of
// the stand HP. The forward crouch pokes likewise replace the crouch LP and HP.
void GroundCommands(int32_t slot) {
    const bool down = kit::Held(slot, Pad::Down);
    const bool forward = kit::Held(slot, Pad::Forward);
    if (Pressed(slot, inpHP) && forward) kit::Go(slot, fwnLeap);
    if (Pressed(slot, inpLP) && down && forward) kit::Go(slot, fwnForwardCrouchLP);
    if (Pressed(slot, inpHP) && down && forward) kit::Go(slot, fwnForwardCrouchHP);
    // The throw takes either order: pressing LP while LK is held, or pressing LK while LP is held.
    if ((Pressed(slot, inpLP) && kit::Held(slot, Pad::LK)) ||
        (Pressed(slot, inpLK) && kit::Held(slot, Pad::LP))) {
        kit::Go(slot, fwnThrow);
    }
}

void GroundJumps(int32_t slot) {
    const bool up = kit::Held(slot, Pad::Up);
    // Plain up is written first, and a held diagonal then overwrites it with the forward or back
    // jump.
    if (up) kit::Go(slot, actJumpUp);
    if (up && kit::Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (up && kit::Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
    // Double taps read screen directions: toward the opponent hops, away steps back.
    const bool oppRight = kit::OpponentToRight(slot);
    // A right press, neutral, right press becomes the hop when the opponent is to the right and
    // the back step otherwise. It is read after the jumps, so it wins over them in the same frame.
    if (kit::ShortTap(slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        kit::Go(slot, oppRight ? fwnHop : fwnBackStep);
    }
    if (kit::ShortTap(slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, oppRight ? fwnBackStep : fwnHop);
    }
}

void GroundSpecials(int32_t slot) {
    if (Motion(slot, 28, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP}) && AllBelow(slot, {2, 4})) {
        kit::Go(slot, fwnQuarterForwardLP);
    }
    if (Motion(slot, 28, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}) && AllBelow(slot, {3, 5})) {
        kit::Go(slot, fwnQuarterForwardHP);
    }
    // The down-down and quarter-back reads come after the quarter-forward ones, so if two motions
    // match in one frame the later one decides.
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpLP})) kit::Go(slot, fwnDownDownLP);
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpHP})) kit::Go(slot, fwnDownDownHP);
    if (Motion(slot, 28, {inpDownOnly, inpDownBack, inpBackOnly, inpLP})) kit::Go(slot, fwnQuarterBackLP);
    if (Motion(slot, 28, {inpDownOnly, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, fwnQuarterBackHP);
}

// Each EX version needs LP held while its motion ends on the HP press. The quarter-forward EX also
// waits on kinds 17 and 18, which the kind table maps to the gauge shot and the back hop.
void GroundEx(int32_t slot) {
    const bool lp = kit::Held(slot, Pad::LP);
    if (lp && ActionIsNot(slot, fwnDownDownEx) &&
        Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHP})) {
        kit::Go(slot, fwnDownDownEx);
    }
    if (lp && ActionIsNot(slot, fwnQuarterBackEx) &&
        Motion(slot, 28, {inpDownOnly, inpDownBack, inpBackOnly, inpHP})) {
        kit::Go(slot, fwnQuarterBackEx);
    }
    if (lp && ActionIsNot(slot, fwnQuarterForwardEx) && AllBelow(slot, {17, 18}) &&
        Motion(slot, 28, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP})) {
        kit::Go(slot, fwnQuarterForwardEx);
    }
}

// Both the conjure and the power-up start from down followed by a fresh down press with two
// buttons held. The power-up also waits on fwkPowerUp and kind 14 being below their limits.
void GroundMaxSuper(int32_t slot) {
    const bool downTwice = Motion(slot, 20, {inpDown, inpDownPress});
    if (downTwice && kit::Held(slot, Pad::LP) && kit::Held(slot, Pad::LK)) kit::Go(slot, fwnDownDownSuper);
    if (downTwice && kit::Held(slot, Pad::HP) && kit::Held(slot, Pad::HK) &&
        AllBelow(slot, {fwkPowerUp, 14})) {
        kit::Go(slot, fwnPowerUp);
    }
    // This early return only skips the turrets. The conjure and power-up reads above have already
    // been made. The turret buttons are read in the order LP, HP, LK, HK, so with several held the
    // last one listed wins.
    if (!Motion(slot, 24, {inpBackPress, inpForward, inpDown, inpBack}) || !TurretsFree(slot)) return;
    if (kit::Held(slot, Pad::LP)) kit::Go(slot, fwnTurretLP);
    if (kit::Held(slot, Pad::HP)) kit::Go(slot, fwnTurretHP);
    if (kit::Held(slot, Pad::LK)) kit::Go(slot, fwnTurretLK);
    if (kit::Held(slot, Pad::HK)) kit::Go(slot, fwnTurretHK);
}

// The guard pose needs back held while the opponent attacks. It is not taken while her action lies
// anywhere in the range actGuardStandLight to actGuardAirHeavy, so a guard already playing is not
// replaced. GoKeepFrame keeps the pose's count, and the guard state is set to standing.
void AirMove(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    if (kit::Held(slot, Pad::Back) && kit::OpponentAttacks(slot) &&
        (r.Action < actGuardStandLight || r.Action > actGuardAirHeavy)) {
        kit::GoKeepFrame(slot, actGuardPoseAir);
        r.GuardState = gsStand;
    }
}

// When two buttons are pressed in the same frame, the later one in this order decides.
void AirNormals(int32_t slot) {
    if (Pressed(slot, inpLP)) kit::Go(slot, fwnAirLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, fwnAirLK);
    if (Pressed(slot, inpHP)) kit::Go(slot, fwnAirHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, fwnAirHK);
}

// The air jump asks for the press of up, not its hold: up held since the take-off does nothing.
void AirJumps(int32_t slot) {
    // The straight air jump is written first, and a held forward or back then overwrites it.
    if (FighterRecords[slot].PressUp == 0) return;
    kit::Go(slot, fwnAirJumpUp);
    if (kit::Held(slot, Pad::Forward)) kit::Go(slot, fwnAirJumpForward);
    if (kit::Held(slot, Pad::Back)) kit::Go(slot, fwnAirJumpBack);
}

void AirSpecials(int32_t slot) {
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpLP})) kit::Go(slot, fwnDownDownLP);
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpHP})) kit::Go(slot, fwnDownDownHP);
    // Unlike the ground quarter-back motions, these start from inpDown rather than inpDownOnly and
    // use window 20.
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpLP})) kit::Go(slot, fwnAirQuarterBackLP);
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, fwnAirQuarterBackHP);
}

// The air quarter-back EX starts from a fresh down press, where the air quarter-back LP and HP
// start from a held down.
void AirEx(int32_t slot) {
    const bool lp = kit::Held(slot, Pad::LP);
    if (lp && ActionIsNot(slot, fwnDownDownEx) &&
        Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHP})) {
        kit::Go(slot, fwnDownDownEx);
    }
    if (lp && ActionIsNot(slot, fwnAirQuarterBackEx) &&
        Motion(slot, 24, {inpDownPress, inpDownBack, inpBackOnly, inpHP})) {
        kit::Go(slot, fwnAirQuarterBackEx);
    }
}

// Down-back twice, then the button.
bool SuperMotion(int32_t slot, int32_t button) {
    // The codes are down press, back, down press, back, then the button, all inside kSuperWindow.
    return Motion(slot, kSuperWindow, {inpDownPress, inpBackOnly, inpDownPress, inpBackOnly, button});
}

// Either kick gives the dive, and the dive has no shot check. The LP and HP supers wait for
// AirShotsFree. HP is read last, so it wins when both punch motions match.
void AirSuper(int32_t slot) {
    if ((SuperMotion(slot, inpHK) || SuperMotion(slot, inpLK)) && ActionIsNot(slot, fwnAirSuperKick)) {
        kit::Go(slot, fwnAirSuperKick);
    }
    if (SuperMotion(slot, inpLP) && ActionIsNot(slot, fwnAirSuperLP) && AirShotsFree(slot)) {
        kit::Go(slot, fwnAirSuperLP);
    }
    if (SuperMotion(slot, inpHP) && ActionIsNot(slot, fwnAirSuperHP) && AirShotsFree(slot)) {
        kit::Go(slot, fwnAirSuperHP);
    }
}

void AirMaxSuper(int32_t slot) {
    // The shot check here is the same one the LP and HP supers use. The motion is down, back,
    // forward, down, then HP.
    if (ActionIsNot(slot, fwnAirMaxSuper) && AirShotsFree(slot) &&
        Motion(slot, kSuperWindow, {inpDown, inpBack, inpForward, inpDown, inpHP})) {
        kit::Go(slot, fwnAirMaxSuper);
    }
}

// The open test for each cancel group comes entirely from kit::GroupOpen.
bool Open(int32_t slot, int32_t group) { return kit::GroupOpen(slot, group); }

}  // namespace

// The groups are read in a fixed order from move to max super. Since each match writes Action, a
// later group overrides an earlier one in the same frame.
void FenwynGroundReader(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    // On the ground again: the next stay in the air may have its air jump.
    FighterRecords[slot].WorkVars[0] = 0;
    // From this line on, each group is read only while its cancel group is open; the EX and max
    // super groups also need the gauge above their thresholds.
    if (Open(slot, cgMove)) GroundMove(slot);
    if (Open(slot, cgNormal)) GroundNormals(slot);
    if (Open(slot, cgCommand)) GroundCommands(slot);
    if (Open(slot, cgJumpDash)) GroundJumps(slot);
    if (Open(slot, cgSpecial)) GroundSpecials(slot);
    if (Open(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(slot);
    // Nothing of hers starts through the super group on the ground.
    if (Open(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(slot);
}

void FenwynAirReader(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    if (Open(slot, cgMove)) AirMove(slot);
    if (Open(slot, cgNormal)) AirNormals(slot);
    // The air jumps need WorkVars[0] to be 0. The ground reader zeroes it on each call, so a
    // nonzero value blocks air jumps until she is back on the ground.
    if (Open(slot, cgJumpDash) && FighterRecords[slot].WorkVars[0] == 0) AirJumps(slot);
    if (Open(slot, cgSpecial)) AirSpecials(slot);
    if (Open(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(slot);
    // The air reader is the only one that reads the super group, gated by kit::kSuperGauge.
    if (Open(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSuper(slot);
    if (Open(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) AirMaxSuper(slot);
}
