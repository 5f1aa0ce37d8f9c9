// Dorvan's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides; a group is read only while its cancel group is open.
// The walks and the guard poses keep the running count, every other command starts at frame 0.
#include <cstdint>
#include <initializer_list>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// Distances are in the units AbsDx returns. Below 3300 the light kick picks its near version;
// below 2800 the heavy kick does.
constexpr int32_t kNearLKReach = 3300;
constexpr int32_t kNearHKReach = 2800;

// Combined direction codes used by the quarter-circle motions below.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// Light wrapper handed to each group reader: the slot plus a reference to its record, so every
// Hold read sees the record as it stands in that frame.
struct TReaderView {
    int32_t Slot;
    TFighterRecord& Own;

    void Go(int32_t a) const { kit::Go(Slot, a); }
    // A button counts as pressed when Within finds it for this slot with a window of 2.
    bool Pressed(int32_t code) const { return kit::Within(Slot, code, 2); }
    bool Motion(int32_t window, std::initializer_list<int32_t> codes) const {
        return MatchInputHistory(Slot, window, codes);
    }
    bool Up() const { return Own.HoldUp > 0; }
    bool Down() const { return Own.HoldDown > 0; }
    bool Back() const { return Own.HoldBack > 0; }
    bool Forward() const { return Own.HoldForward > 0; }
    bool ActionIsNot(int32_t a) const { return Own.Action != a; }
    // The air shots wait while one of his shots is still out (or all 32 small ones are).
    bool ShotsFree() const {
        // Kinds 1, 3, 5, 7, 9 and 11 are the six shot kinds in the setup's kind table. Any one of
        // them at its limit is enough to return false.
        for (int32_t kind : {1, 3, 5, 7, 9, 11}) {
            if (!kit::BelowLimit(Slot, kind)) return false;
        }
        return true;
    }
};

void GroundNormals(const TReaderView& v) {
    // Holding back forces the near kick even at range. At AbsDx 3500 with no back held, LK gives
    // the far kick; with back held it gives the near one.
    const bool nearOrBack = v.Back();
    if (v.Pressed(inpLP)) v.Go(dvnStandLP);
    if (v.Pressed(inpLK)) v.Go(kit::AbsDx(v.Slot) < kNearLKReach || nearOrBack ? dvnNearLK : dvnFarLK);
    if (v.Pressed(inpHP)) v.Go(dvnStandHP);
    if (v.Pressed(inpHK)) v.Go(kit::AbsDx(v.Slot) < kNearHKReach || nearOrBack ? dvnNearHK : dvnFarHK);
    // These lines run after the standing ones, so with down held the crouching version is written
    // last and replaces the standing one set above.
    if (v.Down() && v.Pressed(inpLP)) v.Go(dvnCrouchLP);
    if (v.Down() && v.Pressed(inpLK)) v.Go(dvnCrouchLK);
    if (v.Down() && v.Pressed(inpHP)) v.Go(dvnCrouchHP);
    if (v.Down() && v.Pressed(inpHK)) v.Go(dvnCrouchHK);
}

void GroundCommands(const TReaderView& v) {
    const TFighterRecord& r = v.Own;
    // Forward without down turns LP and HP into the command moves. GroundCommands runs after
    // GroundNormals, so this wins over the jab in the same frame.
    if (v.Forward() && !v.Down() && v.Pressed(inpLP)) v.Go(dvnForwardLP);
    if (v.Forward() && !v.Down() && v.Pressed(inpHP)) v.Go(dvnForwardHP);
    // A throw needs one of LP and LK held and the other found within 3 frames, in either order.
    if ((r.HoldLP > 0 && kit::Within(v.Slot, inpLK, 3)) || (r.HoldLK > 0 && kit::Within(v.Slot, inpLP, 3))) {
        v.Go(dvnThrow);
    }
}

void GroundJumps(const TReaderView& v) {
    // Up alone gives the straight jump; up with forward or back then overwrites it with the angled
    // jump.
    if (v.Up()) v.Go(actJumpUp);
    if (v.Up() && v.Forward()) v.Go(actJumpForward);
    if (v.Up() && v.Back()) v.Go(actJumpBack);
    // Double taps read screen directions: toward the opponent dashes, away backs off.
    const bool toRight = kit::OpponentToRight(v.Slot);
    if (kit::ShortTap(v.Slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        v.Go(toRight ? dvnDash : dvnBackDash);
    }
    if (kit::ShortTap(v.Slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        v.Go(toRight ? dvnBackDash : dvnDash);
    }
}

void GroundSpecials(const TReaderView& v) {
    // Specials are read after normals, so a matched motion replaces the normal that its final
    // button wrote earlier in the same frame.
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpLP})) v.Go(dvnDownDownLP);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP})) v.Go(dvnDownDownHP);
    // Down, down-back, back plus a kick leads to the hop attacks; down, down-forward, forward
    // leads to the shots.
    if (v.Motion(22, {inpDownOnly, inpDownBack, inpBack, inpLK})) v.Go(dvnBackMotionLK);
    if (v.Motion(22, {inpDownOnly, inpDownBack, inpBack, inpHK})) v.Go(dvnBackMotionHK);
    if (v.Motion(22, {inpDownOnly, inpDownForward, inpForward, inpLK})) v.Go(dvnForwardShotLK);
    if (v.Motion(22, {inpDownOnly, inpDownForward, inpForward, inpHK})) v.Go(dvnForwardShotHK);
}

void GroundEx(const TReaderView& v) {
    const TFighterRecord& r = v.Own;
    // Both punches must be held during the down-down motion. ActionIsNot keeps the reader from
    // writing the same gauge move again while it already runs; the two kick gauge moves below
    // follow the same rule.
    if (r.HoldLP > 0 && r.HoldHP > 0 && v.ActionIsNot(dvnDownDownEx) &&
        v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHP})) {
        v.Go(dvnDownDownEx);
    }
    if (r.HoldLK > 0 && r.HoldHK > 0 && v.ActionIsNot(dvnBackMotionEx) &&
        v.Motion(22, {inpDownOnly, inpDownBack, inpBack, inpHK})) {
        v.Go(dvnBackMotionEx);
    }
    if (r.HoldLK > 0 && r.HoldHK > 0 && v.ActionIsNot(dvnForwardShotEx) &&
        v.Motion(22, {inpDownOnly, inpDownForward, inpForward, inpHK})) {
        v.Go(dvnForwardShotEx);
    }
}

void GroundSuper(const TReaderView& v) {
    // Written first, so a fan super matched in the same frame overwrites it.
    if (v.Motion(20, {inpForwardOnly, inpDown, inpBack, inpHP})) v.Go(dvnChargeSuper);
    // Read after the charge super may have been written. That leaves it true, because only the two
    // fan supers themselves block.
    const bool neitherSuper = v.ActionIsNot(dvnSuperLP) && v.ActionIsNot(dvnSuperHP);
    if (neitherSuper && v.Motion(32, {inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpLP})) {
        v.Go(dvnSuperLP);
    }
    if (neitherSuper && v.Motion(32, {inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpHP})) {
        v.Go(dvnSuperHP);
    }
}

void GroundMaxSuper(const TReaderView& v) {
    // The longest motion, with the largest window of 44 frames. It is read in the last group, so
    // it beats everything set earlier in the frame.
    if (v.Motion(44, {inpForwardOnly, inpDown, inpBack, inpForward, inpDown, inpBack, inpLP})) {
        v.Go(dvnTopSuperLP);
    }
    if (v.Motion(44, {inpForwardOnly, inpDown, inpBack, inpForward, inpDown, inpBack, inpHP})) {
        v.Go(dvnTopSuperHP);
    }
}

// Air normals ignore direction: one button gives one attack.
void AirNormals(const TReaderView& v) {
    if (v.Pressed(inpLP)) v.Go(dvnAirLP);
    if (v.Pressed(inpLK)) v.Go(dvnAirLK);
    if (v.Pressed(inpHP)) v.Go(dvnAirHP);
    if (v.Pressed(inpHK)) v.Go(dvnAirHK);
}

void AirSpecials(const TReaderView& v) {
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpLK})) v.Go(dvnAirDownDownLK);
    if (v.Motion(20, {inpDownPress, inpNeutral, inpDown, inpHK})) v.Go(dvnAirDownDownHK);
    // The air shots also need ShotsFree, so none starts while any shot kind is at its limit.
    if (v.ShotsFree() && v.Motion(22, {inpDownOnly, inpDownForward, inpForward, inpLK})) v.Go(dvnAirShotLK);
    if (v.ShotsFree() && v.Motion(22, {inpDownOnly, inpDownForward, inpForward, inpHK})) v.Go(dvnAirShotHK);
    // The same hop motions as on the ground lead to the same hop actions in the air.
    if (v.Motion(22, {inpDownOnly, inpDownBack, inpBack, inpLK})) v.Go(dvnBackMotionLK);
    if (v.Motion(22, {inpDownOnly, inpDownBack, inpBack, inpHK})) v.Go(dvnBackMotionHK);
}

void AirEx(const TReaderView& v) {
    const TFighterRecord& r = v.Own;
    // The air gauge shot checks LK held together with HK at the end of the motion, rather than
    // both kicks held as the ground gauge shot does.
    if (r.HoldLK > 0 && v.ShotsFree() && v.ActionIsNot(dvnAirShotEx) &&
        v.Motion(22, {inpDownOnly, inpDownForward, inpForward, inpHK})) {
        v.Go(dvnAirShotEx);
    }
    if (r.HoldLK > 0 && r.HoldHK > 0 && v.ActionIsNot(dvnBackMotionEx) &&
        v.Motion(22, {inpDownOnly, inpDownBack, inpBack, inpHK})) {
        v.Go(dvnBackMotionEx);
    }
}

void AirSuper(const TReaderView& v) {
    // Both punch versions lead to the same air super.
    if (v.ActionIsNot(dvnAirSuper) &&
        v.Motion(32, {inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpLP})) {
        v.Go(dvnAirSuper);
    }
    if (v.ActionIsNot(dvnAirSuper) &&
        v.Motion(32, {inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpHP})) {
        v.Go(dvnAirSuper);
    }
}

}  // namespace

void DorvanGroundReader(int32_t slot) {
    // Only slots 0 and 1 are used to index FighterRecords here; any other slot returns with
    // nothing written.
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    // The order of these calls sets the priority. A later group that matches overwrites what an
    // earlier one wrote, so gauge moves win over specials and the max super over everything.
    if (kit::GroupOpen(slot, cgMove)) kit::ReadGroundMoves(slot);
    if (kit::GroupOpen(slot, cgNormal)) GroundNormals(v);
    if (kit::GroupOpen(slot, cgCommand)) GroundCommands(v);
    if (kit::GroupOpen(slot, cgJumpDash)) GroundJumps(v);
    if (kit::GroupOpen(slot, cgSpecial)) GroundSpecials(v);
    // The gauge groups also require the gauge to be above the kit's threshold for that tier.
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(v);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSuper(v);
    if (kit::GroupOpen(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(v);
}

void DorvanAirReader(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    const TReaderView v{slot, FighterRecords[slot]};
    // The air reader has no command, jump or max-super group, and its move group reads the air
    // guard instead of the ground moves.
    if (kit::GroupOpen(slot, cgMove)) kit::ReadAirGuard(slot);
    if (kit::GroupOpen(slot, cgNormal)) AirNormals(v);
    if (kit::GroupOpen(slot, cgSpecial)) AirSpecials(v);
    if (kit::GroupOpen(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(v);
    if (kit::GroupOpen(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSuper(v);
}
