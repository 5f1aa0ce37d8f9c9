// Wyx's command readers. Every row is read in order and a row that holds writes Action at once, so the
// last row that holds in a frame decides, and a later row sees Action as the earlier ones left it. The
// rows of one cancel group are read only while that group is open (tested once per call).
#include "fighters/kit/kit.h"
#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

using kit::Pad;

// Guard poses are offered only while FighterDistance is below this reach.
constexpr int32_t kGuardPoseReach = 12000;
// A light punch becomes the near version when AbsDx is below this reach or Back is held.
constexpr int32_t kNearLPReach = 3200;
// The heavy punch has a longer near reach than the light one: at AbsDx 3500 without Back held, LP
// gives the far version and HP the close one.
constexpr int32_t kNearHPReach = 3800;
// Guard-cancel supers are read only on the first ten frames of a guard reaction, ActionFrame 0
// through 9.
constexpr int32_t kGuardCancelFrames = 10;

// Diagonals are built by OR-ing the two direction codes, so they match the motion lists below.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// The codes are passed on to MatchInputHistory in their written order, with the window given.
bool Motion(int32_t slot, int32_t window, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, window, codes);
}
// A button counts as pressed when kit::Within finds its code inside a window of 2.
bool Pressed(int32_t slot, int32_t code) { return kit::Within(slot, code, 2); }
// Both ends are inclusive, so a range test is only right when the action constants between lo and
// hi are numbered consecutively.
bool ActionIn(const TFighterRecord& r, int32_t lo, int32_t hi) { return r.Action >= lo && r.Action <= hi; }
// Guard poses never replace a guard reaction.
bool OutsideGuardReactions(const TFighterRecord& r) {
    return !ActionIn(r, actGuardStandLight, actGuardAirHeavy);
}

// Rows 1-5: walks, guard poses and the crouch.
void GroundMove(int32_t slot, TFighterRecord& r) {
    // Walks keep the current frame. Holding both Back and Forward ends in the forward walk,
    // because that row is read later.
    if (kit::Held(slot, Pad::Back) && r.Posture != psCrouch) kit::GoKeepFrame(slot, actWalkBack);
    if (kit::Held(slot, Pad::Forward) && r.Posture != psCrouch) kit::GoKeepFrame(slot, actWalkForward);
    if (FighterDistance < kGuardPoseReach) {
        const bool guarding = kit::Held(slot, Pad::Back) && kit::OpponentAttacks(slot);
        // The crouching guard pose row comes after this one, so holding Down as well replaces the
        // standing pose.
        if (guarding && OutsideGuardReactions(r)) kit::GoKeepFrame(slot, actGuardPoseStand);
        if (guarding && kit::Held(slot, Pad::Down) && OutsideGuardReactions(r)) {
            kit::GoKeepFrame(slot, actGuardPoseCrouch);
        }
    }
    // Crouching is entered only from actions outside the crouch family, so holding Down does not
    // send her back to actCrouchDown every frame.
    if (kit::Held(slot, Pad::Down) && r.Action != actCrouchDown && r.Action != actCrouch &&
        r.Action != actTurnCrouch && r.Action != actGuardPoseCrouch) {
        kit::Go(slot, actCrouchDown);
    }
}

// Rows 6-13: the ground normals, the crouching ones last.
void GroundNormals(int32_t slot) {
    const bool near = kit::Held(slot, Pad::Back);
    // Standing normals are read first, so the crouching rows below win when Down is held with the
    // same button.
    if (Pressed(slot, inpLP)) kit::Go(slot, kit::AbsDx(slot) < kNearLPReach || near ? wyxNearLP : wyxFarLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, wyxStandLK);
    if (Pressed(slot, inpHP)) kit::Go(slot, kit::AbsDx(slot) < kNearHPReach || near ? wyxCloseHP : wyxFarHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, wyxStandHK);
    const bool down = kit::Held(slot, Pad::Down);
    if (Pressed(slot, inpLP) && down) kit::Go(slot, wyxCrouchLP);
    if (Pressed(slot, inpLK) && down) kit::Go(slot, wyxCrouchLK);
    if (Pressed(slot, inpHP) && down) kit::Go(slot, wyxCrouchHP);
    if (Pressed(slot, inpHK) && down) kit::Go(slot, wyxSweep);
}

// Row 14: LP held with LK just pressed, or the other way round.
void GroundThrow(int32_t slot) {
    // The throw fires when either button is held and the other appears within a window of 3.
    if ((kit::Held(slot, Pad::LP) && kit::Within(slot, inpLK, 3)) ||
        (kit::Held(slot, Pad::LK) && kit::Within(slot, inpLP, 3))) {
        kit::Go(slot, wyxThrow);
    }
}

// Rows 15-22: jumps, dashes and the dash attacks. Taps read screen directions whichever way she faces.
void GroundJumpsAndDashes(int32_t slot) {
    const bool up = kit::Held(slot, Pad::Up);
    // A plain up jump is decided first, and a held Forward or Back then replaces it with the
    // diagonal jump.
    if (up) kit::Go(slot, actJumpUp);
    if (up && kit::Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (up && kit::Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
    const bool toRight = kit::OpponentToRight(slot);
    // This tap sequence always uses screen-right presses, so the opponent's side chooses between
    // dash and back dash.
    if (kit::ShortTap(slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        kit::Go(slot, toRight ? wyxDash : wyxBackDash);
    }
    // The three tap rows that end in a button are read after the plain tap, so a matching button
    // press replaces the dash. They check only right presses, whichever side the opponent stands
    // on.
    if (kit::ShortTap(slot, 12, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpLP})) {
        kit::Go(slot, wyxDashFlipForward);
    }
    if (kit::ShortTap(slot, 12, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpLK})) {
        kit::Go(slot, wyxDashFlipBack);
    }
    if (kit::ShortTap(slot, 14, inpLeft, {inpRightPress, inpNeutral, inpRightPress, inpHP})) {
        kit::Go(slot, wyxDashGrab);
    }
    // The left-tap mirror uses a shorter window (12) than the right-tap dash row (16).
    if (kit::ShortTap(slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, toRight ? wyxBackDash : wyxDash);
    }
}

// Rows 23-28.
void GroundSpecials(int32_t slot) {
    // Within each pair, the HP row is read after the LP row, so HP wins when both motions match.
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpLP})) kit::Go(slot, wyxDownDownLP);
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpHP})) kit::Go(slot, wyxDownDownHP);
    if (Motion(slot, 16, {inpDown, inpDownBack, inpBackOnly, inpLP})) kit::Go(slot, wyxQuarterBackLP);
    if (Motion(slot, 16, {inpDown, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, wyxQuarterBackHP);
    if (Motion(slot, 16, {inpDown, inpDownBack, inpBackOnly, inpLK})) kit::Go(slot, wyxQuarterBackLK);
    if (Motion(slot, 16, {inpDown, inpDownBack, inpBackOnly, inpHK})) kit::Go(slot, wyxQuarterBackHK);
}

// Rows 29-33: the gauge specials; a running one is not restarted.
void GroundEx(int32_t slot, TFighterRecord& r) {
    // The punch rows need LP and HP held together at the end of the motion; the kick rows need LK
    // and HK.
    const bool punches = kit::Held(slot, Pad::LP) && kit::Held(slot, Pad::HP);
    const bool kicks = kit::Held(slot, Pad::LK) && kit::Held(slot, Pad::HK);
    // The check on the current action stops a running EX special from being restarted by a
    // repeated motion.
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown, inpHP}) && punches &&
        r.Action != wyxDownDownEx) {
        kit::Go(slot, wyxDownDownEx);
    }
    // This row does not check the current action, so a new match sends her to wyxDownDownKick
    // again even while it is running.
    if (Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpLK}) ||
        Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHK})) {
        kit::Go(slot, wyxDownDownKick);
    }
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpHP}) && punches &&
        r.Action != wyxQuarterBackPunchEx) {
        kit::Go(slot, wyxQuarterBackPunchEx);
    }
    if (Motion(slot, 20, {inpDownPress, inpNeutral, inpDown}) && kicks) {
        // Nothing later in this call may read the motion again.
        ClearInputHistories(slot);
        kit::Go(slot, wyxDownDownKickEx);
    }
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpHK}) && kicks &&
        r.Action != wyxQuarterBackKickEx) {
        kit::Go(slot, wyxQuarterBackKickEx);
    }
}

// Rows 34-35: the first frames of a standing or crouching guard reaction offer the guard-cancel supers,
// whatever cancels the reaction set.
void GuardCancel(int32_t slot, const TFighterRecord& r) {
    // This row is gated by the gauge itself rather than by GroupOpen. For example, ActionFrame 9
    // of actGuardStandLight passes, while frame 10 returns.
    if (!kit::GaugeAbove(slot, kit::kSuperGauge) || !ActionIn(r, actGuardStandLight, actGuardCrouchHeavy) ||
        r.ActionFrame >= kGuardCancelFrames) {
        return;
    }
    // The HK row is read second, so it wins when both kicks end the motion.
    if (Motion(slot, 24, {inpNeutral, inpDownPress, inpDownForward, inpForward, inpLK})) {
        kit::Go(slot, wyxGuardCancelLK);
    }
    if (Motion(slot, 24, {inpNeutral, inpDownPress, inpDownForward, inpForward, inpHK})) {
        kit::Go(slot, wyxGuardCancelHK);
    }
}

// Rows 36-38.
void GroundSupers(int32_t slot, TFighterRecord& r) {
    // The rush test is made again before the HP row because kit::Go may already have changed
    // Action. If both motions match, the LP rush starts and the HP row is then blocked.
    const bool rushing = r.Action == wyxRushLP || r.Action == wyxRushHP;
    if (Motion(slot, 24, {inpDownPress, inpForward, inpDownOnly, inpForward, inpLP}) && !rushing) {
        kit::Go(slot, wyxRushLP);
    }
    const bool rushingNow = r.Action == wyxRushLP || r.Action == wyxRushHP;
    if (Motion(slot, 24, {inpDownPress, inpForward, inpDownOnly, inpForward, inpHP}) && !rushingNow) {
        kit::Go(slot, wyxRushHP);
    }
    // Either punch starts the super, but not while Action is inside the inclusive range wyxSuper
    // through wyxSuperFifth.
    if ((Motion(slot, 24, {inpDownPress, inpBack, inpDownOnly, inpBack, inpLP}) ||
         Motion(slot, 24, {inpDownPress, inpBack, inpDownOnly, inpBack, inpHP})) &&
        !ActionIn(r, wyxSuper, wyxSuperFifth)) {
        kit::Go(slot, wyxSuper);
    }
}

// Row 39.
void GroundTopSuper(int32_t slot) {
    // The top super needs the down motion ending in a punch while the kick of the same strength is
    // held.
    if ((Motion(slot, 24, {inpDownPress, inpNeutral, inpDownOnly, inpLP}) && kit::Held(slot, Pad::LK)) ||
        (Motion(slot, 24, {inpDownPress, inpNeutral, inpDownOnly, inpHP}) && kit::Held(slot, Pad::HK))) {
        kit::Go(slot, wyxTopSuper);
    }
}

// Air rows 2-5: the light kick depends on the jump as the punch row left Action.
void AirNormals(int32_t slot, const TFighterRecord& r) {
    if (Pressed(slot, inpLP)) kit::Go(slot, wyxAirLP);
    // If LP was pressed in the same frame, Action is already wyxAirLP here, so the plain wyxAirLK
    // is chosen.
    if (Pressed(slot, inpLK)) kit::Go(slot, r.Action == actAirNeutral ? wyxAirLKNeutral : wyxAirLK);
    if (Pressed(slot, inpHP)) kit::Go(slot, wyxAirHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, wyxAirHK);
}

// Air rows 8-10.
void AirSupers(int32_t slot, const TFighterRecord& r) {
    if ((Motion(slot, 24, {inpDownPress, inpForward, inpDownOnly, inpForward, inpLP}) ||
         Motion(slot, 24, {inpDownPress, inpForward, inpDownOnly, inpForward, inpHP})) &&
        r.Action != wyxAirRush) {
        kit::Go(slot, wyxAirRush);
    }
    // Running is checked again before the HK row, so when both motions match the LK air super
    // starts and HK cannot replace it.
    const bool running =
        r.Action == wyxAirSuperLK || r.Action == wyxAirSuperHK || r.Action == wyxAirSuperFollowUp;
    if (Motion(slot, 24, {inpDownPress, inpBackOnly, inpDownPress, inpBackOnly, inpLK}) && !running) {
        kit::Go(slot, wyxAirSuperLK);
    }
    const bool runningNow =
        r.Action == wyxAirSuperLK || r.Action == wyxAirSuperHK || r.Action == wyxAirSuperFollowUp;
    if (Motion(slot, 24, {inpDownPress, inpBackOnly, inpDownPress, inpBackOnly, inpHK}) && !runningNow) {
        kit::Go(slot, wyxAirSuperHK);
    }
}

}  // namespace

// Only slots 0 and 1 are read. Groups are read in this order, and gauge checks also gate the EX
// and super groups, so a matching row in a later group overrides one from an earlier group.
void WyxGroundReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    if (kit::GroupOpen(slot, cgMove)) GroundMove(slot, r);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(slot);
    if (kit::GroupOpen(slot, cgCommand)) GroundThrow(slot);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumpsAndDashes(slot);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(slot);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(slot, r);
    // Guard cancel runs outside any group check and makes its own gauge, action and frame tests.
    GuardCancel(slot, r);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSupers(slot, r);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundTopSuper(slot);
}

// The air guard pose is read first, so any air attack that matches in the same frame replaces it.
void WyxAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    if (kit::GroupOpen(slot, cgMove) && kit::Held(slot, Pad::Back) && kit::OpponentAttacks(slot) &&
        OutsideGuardReactions(r)) {
        kit::GoKeepFrame(slot, actGuardPoseAir);
    }
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(slot, r);
    // The dive kick needs HK pressed while kit::HoldCount for Down is above 1.
    if (kit::GroupOpen(slot, cgCommand) && Pressed(slot, inpHK) && kit::HoldCount(slot, Pad::Down) > 1) {
        kit::Go(slot, wyxDiveKick);
    }
    // The air kick EX is gated by the EX gauge, and either kick may end the motion.
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge) &&
        (Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpLK}) ||
         Motion(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHK}))) {
        kit::Go(slot, wyxAirDownDownKick);
    }
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSupers(slot, r);
}
