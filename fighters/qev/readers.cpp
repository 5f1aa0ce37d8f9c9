// Qev's command readers. Every condition that holds writes Action at once and the reader goes on, so
// the last condition that holds in a frame decides, across groups too; a group is read only while its
// cancel group is open (and its gauge is high enough).
#include <cstdint>
#include <initializer_list>

#include "fighters/kit/kit.h"
#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using kit::Pad;

// Diagonal codes are the bitwise union of two directions; the motions below mix them with the pure
// codes such as inpDownOnly and inpBackOnly.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
// Distance limits for the close heavy versions in GroundNormals: at AbsDx 3000, HP gives
// qevCloseHP (3000 is below 4000) while HK gives qevFarHK (3000 is not below 2800); holding Back
// forces both close versions.
constexpr int32_t kCloseHeavyPunch = 4000;
constexpr int32_t kCloseHeavyKick = 2800;
// The top super needs GaugeAbove this value on top of the max-super gauge that already opens its
// group.
constexpr int32_t kTopSuperGauge = 31999;
// Window for the five-entry SuperMotion, wider than the 20..28 the specials get.
constexpr int32_t kSuperWindow = 38;

// Both readers return at once for any other slot, so no other slot reaches FighterRecords through
// them.
bool IsQevSlot(int32_t slot) { return slot == 0 || slot == 1; }

bool Pressed(int32_t slot, int32_t code) { return kit::Within(slot, code, 2); }
bool Motion(int32_t slot, int32_t window, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, window, codes);
}
// Used so a gauge move is not written again while it is already the current action, since its
// motion can still match on later frames of its window.
bool ActionIsNot(int32_t slot, int32_t action) { return FighterRecords[slot].Action != action; }

// Down-back twice, then the button (the supers' motion).
bool SuperMotion(int32_t slot, int32_t button) {
    return Motion(slot, kSuperWindow, {inpDownPress, inpBackOnly, inpDownPress, inpBackOnly, button});
}
// LP pressed while LK is held, or the other way round.
bool ThrowInput(int32_t slot) {
    return (Pressed(slot, inpLP) && kit::Held(slot, Pad::LK)) ||
           (Pressed(slot, inpLK) && kit::Held(slot, Pad::LP));
}
// No super object of his lives (each of those kinds allows one).
bool NoSuperObject(int32_t slot) {
    // All six kinds 24..29 are checked; one of them at its limit is enough to block the kick
    // supers and the top super.
    for (int32_t k = qvkFirstSuperObject; k <= qvkLastSuperObject; ++k) {
        if (!kit::BelowLimit(slot, k)) return false;
    }
    return true;
}

// The three tests run in order on the same record, so Back and Forward held together end on the
// forward walk, and Down held with either ends on actCrouchDown, since the walk just written is
// not one of the crouch actions.
void GroundMove(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    if (kit::Held(slot, Pad::Back) && r.Posture != psCrouch) kit::GoKeepFrame(slot, actWalkBack);
    if (kit::Held(slot, Pad::Forward) && r.Posture != psCrouch) kit::GoKeepFrame(slot, actWalkForward);
    // Skipped while already crouching, crouching down, turning crouched or guarding crouched, so a
    // held Down leaves those actions as they are.
    if (kit::Held(slot, Pad::Down) && r.Action != actCrouchDown && r.Action != actCrouch &&
        r.Action != actTurnCrouch && r.Action != actGuardPoseCrouch) {
        kit::Go(slot, actCrouchDown);
    }
}

// Crouching versions are tested after the standing ones, so with Down held they overwrite the
// standing choice for the same button.
void GroundNormals(int32_t slot) {
    const bool back = kit::Held(slot, Pad::Back);
    const bool down = kit::Held(slot, Pad::Down);
    if (Pressed(slot, inpLP)) kit::Go(slot, qevStandLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, qevStandLK);
    if (Pressed(slot, inpHP))
        kit::Go(slot, kit::AbsDx(slot) < kCloseHeavyPunch || back ? qevCloseHP : qevFarHP);
    if (Pressed(slot, inpHK))
        kit::Go(slot, kit::AbsDx(slot) < kCloseHeavyKick || back ? qevCloseHK : qevFarHK);
    if (Pressed(slot, inpLP) && down) kit::Go(slot, qevCrouchLP);
    if (Pressed(slot, inpLK) && down) kit::Go(slot, qevCrouchLK);
    if (Pressed(slot, inpHP) && down) kit::Go(slot, qevCrouchHP);
    if (Pressed(slot, inpHK) && down) kit::Go(slot, qevCrouchHK);
}

void GroundCommands(int32_t slot) {
    const bool forward = kit::Held(slot, Pad::Forward);
    if (Pressed(slot, inpLP) && forward && FighterRecords[slot].HoldDown == 0) kit::Go(slot, qevForwardLP);
    if (Pressed(slot, inpHK) && forward && kit::Held(slot, Pad::Down)) kit::Go(slot, qevCrouchSpecial);
    // The throw is tested last, so LP pressed with LK held gives qevThrow over qevForwardLP.
    if (ThrowInput(slot)) kit::Go(slot, qevThrow);
}

// Up alone gives actJumpUp and a held Forward or Back replaces it with the diagonal; the double
// taps tested afterwards overwrite any jump.
void GroundJumps(int32_t slot) {
    const bool up = kit::Held(slot, Pad::Up);
    if (up) kit::Go(slot, actJumpUp);
    if (up && kit::Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (up && kit::Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
    // Double taps read screen directions whichever way he faces.
    const bool oppRight = kit::OpponentToRight(slot);
    // The rightward double tap gives qevDash when the opponent is to the right and qevBackStep
    // otherwise; the leftward tap at the end maps the other way round.
    if (kit::ShortTap(slot, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress})) {
        kit::Go(slot, oppRight ? qevDash : qevBackStep);
    }
    // The dash attacks take the rightward tap only, wherever the opponent stands.
    const struct {
        int32_t Button;
        int32_t Action;
    } dashAttacks[] = {{inpLP, qevDashLP}, {inpLK, qevDashLK}, {inpHP, qevDashHP}, {inpHK, qevDashHK}};
    // Each entry adds its button to the rightward tap; a match overwrites the dash or back step
    // chosen just above, and a later leftward tap overwrites it again.
    for (const auto& d : dashAttacks) {
        if (kit::ShortTap(slot, 12, inpLeft, {inpRightPress, inpNeutral, inpRightPress, d.Button})) {
            kit::Go(slot, d.Action);
        }
    }
    if (kit::ShortTap(slot, 12, inpRight, {inpLeftPress, inpNeutral, inpLeftPress})) {
        kit::Go(slot, oppRight ? qevBackStep : qevDash);
    }
}

// Later matches win: heavy over light, spins over rolls, shots over both. A shot needs both its
// kind and its burst kind below their limit, so a new one waits while either from the last one
// lives.
void GroundSpecials(int32_t slot) {
    if (Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP})) kit::Go(slot, qevRollLP);
    if (Motion(slot, 20, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP})) kit::Go(slot, qevRollHP);
    if (Motion(slot, 20, {inpDownOnly, inpDownBack, inpBackOnly, inpLP})) kit::Go(slot, qevSpinLP);
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpHP})) kit::Go(slot, qevSpinHP);
    if (Motion(slot, 28, {inpBack, inpDownOnly, inpDownForward, inpLP}) &&
        kit::BelowLimit(slot, qvkShotLight) && kit::BelowLimit(slot, qvkShotLightBurst)) {
        kit::Go(slot, qevShotLP);
    }
    if (Motion(slot, 28, {inpBack, inpDownOnly, inpDownForward, inpHP}) &&
        kit::BelowLimit(slot, qvkShotHeavy) && kit::BelowLimit(slot, qvkShotHeavyBurst)) {
        kit::Go(slot, qevShotHP);
    }
}

// The EX moves reuse the HP motions with LP held; as the EX group is read after the special group,
// a match here overwrites the HP special chosen from the same input.
void GroundEx(int32_t slot) {
    const bool lp = kit::Held(slot, Pad::LP);
    if (Motion(slot, 24, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}) && lp &&
        ActionIsNot(slot, qevRollEx)) {
        kit::Go(slot, qevRollEx);
    }
    if (Motion(slot, 24, {inpDownOnly, inpDownBack, inpBackOnly, inpHP}) && lp &&
        ActionIsNot(slot, qevSpinEx)) {
        kit::Go(slot, qevSpinEx);
    }
    if (Motion(slot, 28, {inpBack, inpDownOnly, inpDownForward, inpHP}) && lp &&
        ActionIsNot(slot, qevShotEx)) {
        kit::Go(slot, qevShotEx);
    }
}

// Either punch gives the super chain; the kick supers also need NoSuperObject.
void GroundSuper(int32_t slot) {
    if ((SuperMotion(slot, inpHP) || SuperMotion(slot, inpLP)) && ActionIsNot(slot, qevSuperChain)) {
        kit::Go(slot, qevSuperChain);
    }
    if (SuperMotion(slot, inpLK) && NoSuperObject(slot) && ActionIsNot(slot, qevSuperLK))
        kit::Go(slot, qevSuperLK);
    if (SuperMotion(slot, inpHK) && NoSuperObject(slot) && ActionIsNot(slot, qevSuperHK))
        kit::Go(slot, qevSuperHK);
}

// Down then a fresh down press in a window of 20, with both light or both heavy buttons held. The
// top super reuses the LK super motion with HK held and, being read last, overwrites the
// qevSuperLK that GroundSuper may have written.
void GroundMaxSuper(int32_t slot) {
    if (Motion(slot, 20, {inpDown, inpDownPress}) && kit::Held(slot, Pad::LP) && kit::Held(slot, Pad::LK)) {
        kit::Go(slot, qevMaxSuperLight);
    }
    if (Motion(slot, 20, {inpDown, inpDownPress}) && kit::Held(slot, Pad::HP) && kit::Held(slot, Pad::HK)) {
        kit::Go(slot, qevMaxSuperHeavy);
    }
    if (SuperMotion(slot, inpLK) && kit::Held(slot, Pad::HK) && NoSuperObject(slot) &&
        kit::GaugeAbove(slot, kTopSuperGauge)) {
        kit::Go(slot, qevTopSuper);
    }
}

void AirNormals(int32_t slot) {
    if (Pressed(slot, inpLP)) kit::Go(slot, qevAirLP);
    if (Pressed(slot, inpLK)) kit::Go(slot, qevAirLK);
    if (Pressed(slot, inpHP)) kit::Go(slot, qevAirHP);
    if (Pressed(slot, inpHK)) kit::Go(slot, qevAirHK);
}

// The second jump asks for the press of up, not its hold: up held since the first jump does nothing.
void AirJumps(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    if (r.PressUp == 0) return;
    // The straight second jump is written first; a held Forward or Back overwrites it.
    kit::Go(slot, qevSecondJumpUp);
    if (kit::Held(slot, Pad::Forward)) kit::Go(slot, qevSecondJumpForward);
    if (kit::Held(slot, Pad::Back)) kit::Go(slot, qevSecondJumpBack);
}

void AirSpecials(int32_t slot) {
    if (Motion(slot, 20, {inpDown, inpDownForward, inpForwardOnly, inpLP}))
        kit::Go(slot, qevAirSpecialLPForward);
    if (Motion(slot, 20, {inpDown, inpDownForward, inpForwardOnly, inpHP}))
        kit::Go(slot, qevAirSpecialHPForward);
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpLK})) kit::Go(slot, qevAirSpecialLKBack);
    if (Motion(slot, 20, {inpDown, inpDownBack, inpBackOnly, inpHK})) kit::Go(slot, qevAirSpecialHKBack);
}

void AirEx(int32_t slot) {
    if (Motion(slot, 24, {inpDown, inpDownForward, inpForwardOnly, inpHP}) && kit::Held(slot, Pad::LP) &&
        ActionIsNot(slot, qevAirSpecialEx)) {
        kit::Go(slot, qevAirSpecialEx);
    }
    if (Motion(slot, 24, {inpDown, inpDownBack, inpBackOnly, inpHK}) && kit::Held(slot, Pad::LK) &&
        ActionIsNot(slot, qevAirSpecialKickEx)) {
        kit::Go(slot, qevAirSpecialKickEx);
    }
}

void AirSuper(int32_t slot) {
    if ((SuperMotion(slot, inpHP) || SuperMotion(slot, inpLP)) && ActionIsNot(slot, qevAirDiveSuper)) {
        kit::Go(slot, qevAirDiveSuper);
    }
    if (SuperMotion(slot, inpLK) && NoSuperObject(slot) && ActionIsNot(slot, qevAirSuperLK)) {
        kit::Go(slot, qevAirSuperLK);
    }
    if (SuperMotion(slot, inpHK) && NoSuperObject(slot) && ActionIsNot(slot, qevAirSuperHK)) {
        kit::Go(slot, qevAirSuperHK);
    }
}

bool Open(int32_t slot, int32_t group) { return kit::GroupOpen(slot, group); }

}  // namespace

// Group order is priority: each later group can overwrite what an earlier one wrote in the same
// frame, so supers beat specials and normals.
void QevGroundReader(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    // On the ground again: the next jump may have its second jump.
    FighterRecords[slot].WorkVars[0] = 0;
    if (Open(slot, cgMove)) GroundMove(slot);
    if (Open(slot, cgNormal)) GroundNormals(slot);
    if (Open(slot, cgCommand)) GroundCommands(slot);
    if (Open(slot, cgJumpDash)) GroundJumps(slot);
    if (Open(slot, cgSpecial)) GroundSpecials(slot);
    // The gauge tests gate whole groups; a failed test skips every EX, super or max super move
    // alike.
    if (Open(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) GroundEx(slot);
    if (Open(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) GroundSuper(slot);
    if (Open(slot, cgMaxSuper) && kit::GaugeAbove(slot, kit::kMaxSuperGauge)) GroundMaxSuper(slot);
}

// The air has no max-super group, and its move group reads only the air guard.
void QevAirReader(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    if (Open(slot, cgMove)) kit::ReadAirGuard(slot);
    if (Open(slot, cgNormal)) AirNormals(slot);
    if (Open(slot, cgCommand) && ThrowInput(slot)) kit::Go(slot, qevAirThrow);
    // WorkVars[0] is zeroed by the ground reader on every ground frame; here any nonzero value
    // shuts out the second jump.
    if (Open(slot, cgJumpDash) && FighterRecords[slot].WorkVars[0] == 0) AirJumps(slot);
    if (Open(slot, cgSpecial)) AirSpecials(slot);
    if (Open(slot, cgEx) && kit::GaugeAbove(slot, kit::kExGauge)) AirEx(slot);
    if (Open(slot, cgSuper) && kit::GaugeAbove(slot, kit::kSuperGauge)) AirSuper(slot);
}
