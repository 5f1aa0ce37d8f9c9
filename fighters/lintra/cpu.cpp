// Lintra's computer player: it never picks an action, it plays her pad (press flags, hold counters and
// injected history codes) so her readers start the moves exactly as for a human. A quiet call (the gate
// draw 23 or less) ends after the random buttons; every other call draws the two bands, the release, the
// close-throw chance and the lying-opponent draw, and one more only in her back-dash landing. The body
// serves another fighter too: her table holds the few injections in which they differ.
#include <cstdint>
#include <span>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kQuietDraw = 23;   // a gate draw up to this ends the call
constexpr int32_t kCrouchDraw = 21;  // below it down is held
constexpr int32_t kThrowReach = 3200;
constexpr int32_t kCloseThrowReach = 2800;
constexpr int32_t kSweepReach = 9400;
constexpr int32_t kSweepAction = 1294;  // the opponent's number, whatever its fighter keeps there
constexpr int32_t kSweepOutFrame = 7;
constexpr int32_t kSweepKickGauge = 16000;
// Numbers of her own tested as they are; nothing of hers enters 1346 or 1355.
constexpr int32_t kWipeAction = 1346;
constexpr int32_t kHoldLPAction = 1355;

// Her own differing injections, newest first.
constexpr int32_t kFirstBandLow[] = {inpDown, inpBackOnly, inpLK};
constexpr int32_t kSecondBandLow[] = {inpDown, inpBackOnly, inpHK};
constexpr int32_t kThrowCodes[] = {inpForwardOnly, inpDownForward, inpDownBack, inpBackOnly, inpHP};

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }
void InjectCodes(int32_t slot, std::span<const int32_t> codes) { InjectInputHistory(slot, codes); }

// A grounded opponent that may be thrown now, within the reach.
bool Throwable(int32_t slot, int64_t d, int32_t reach) {
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    return d < reach && opp.ThrowProtection < 4 && opp.PrevPosture < 2;
}

// Presses both bands share at the same draws.
void CommonButtons(int32_t slot, int32_t r) {
    TFighterRecord& own = FighterRecords[slot];
    if (In(r, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(r, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(r, 70, 79)) kit::Inject(slot, {inpHK});
    if (In(r, 80, 89)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
}

void FirstBand(int32_t slot, int32_t r, int64_t d, const TLintraCpuTable& table) {
    if (In(r, 0, 1)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 5, 6)) InjectCodes(slot, table.FirstBandLow);
    if (In(r, 10, 11)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 15, 16)) kit::Inject(slot, {inpForwardPress, inpNeutral, inpForward});
    if (In(r, 40, 49)) kit::Inject(slot, {inpLP});
    CommonButtons(slot, r);
    if (In(r, 100, 119) && Throwable(slot, d, kThrowReach)) {
        InjectCodes(slot, kThrowCodes);
        FighterRecords[slot].HoldUp = 0;
    }
}

void SecondBand(int32_t slot, int32_t r, int64_t d, const TLintraCpuTable& table) {
    if (In(r, 0, 9) || In(r, 30, 31)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) InjectCodes(slot, table.SecondBandLow);
    if (In(r, 20, 21)) kit::CpuThrowInput(slot);
    if (In(r, 40, 49)) {
        // A jab string into heavy punches.
        kit::Inject(slot, {inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP,
                           inpLP, inpHP, inpHP, inpHP, inpHP});
    }
    CommonButtons(slot, r);
    if (In(r, 100, 119)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    if (In(r, 120, 125)) InjectCodes(slot, kThrowCodes);
    if (In(r, 126, 149) && Throwable(slot, d, kCloseThrowReach)) {
        ClearInputHistories(slot);
        InjectCodes(slot, table.CloseThrow);
        FighterRecords[slot].HoldUp = 0;
    }
}

// Jumps over the opponent's sweep before it comes out, when a jump and a super could start now.
void SweepJump(int32_t slot, int64_t d) {
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    if (opp.Action != kSweepAction || opp.ActionFrame >= kSweepOutFrame || opp.AttackOff == 0) return;
    if (d >= kSweepReach || own.Posture >= 2) return;
    if (own.CancelOnNone[cgJumpDash] == 0 || own.CancelOnNone[cgSuper] == 0) return;
    ClearPadState(slot);
    ClearInputHistories(slot);
    own.PressUp = 1;
    own.HoldUp = 2;
    own.CpuGuardHandled = 1;  // the shared guard routine is skipped this frame
    if (own.PowerGauge < kSweepKickGauge) kit::Inject(slot, {inpDownOnly, inpDownBack, inpBack, inpLK});
}

}  // namespace

const TLintraCpuTable kLintraCpuTable{
    .TapsTowardWhenFar = true,
    .FirstBandLow = kFirstBandLow,
    .SecondBandLow = kSecondBandLow,
    .CloseThrow = kThrowCodes,
};

void LintraCpuBody(int32_t slot, const TLintraCpuTable& table) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int64_t d = kit::AbsDx(slot);

    ClearPadState(slot);
    if (d > own.CpuRange) own.HoldForward = kHoldFrames;  // walks in
    if (table.TapsTowardWhenFar && d - own.CpuRange > own.CpuDashMargin && opp.AttackOff != 0) {
        kit::CpuTapToward(slot);  // the dash
    }
    CpuRandomButtons(slot);
    if (kit::Draw(100) <= kQuietDraw) return;
    if (kit::Draw(100) < kCrouchDraw) own.HoldDown = kHoldFrames;
    FirstBand(slot, kit::Draw(150), d, table);
    SecondBand(slot, kit::Draw(150), d, table);
    kit::CpuRelease(slot, kit::Draw(300), 1);  // takes back some of the presses
    const int32_t closeThrow = kit::Draw(60);
    if (closeThrow < 17 && d < kThrowReach && opp.Action == actCrouch && opp.PrevPosture < 2) {
        ClearInputHistories(slot);
        ClearPadState(slot);
        InjectCodes(slot, kThrowCodes);
    }
    if (own.Action == kWipeAction) ClearInputHistories(slot);
    if ((own.Action == lnBackDashLanding || own.Action == kHoldLPAction) && kit::Draw(200) < 196) {
        ClearPadState(slot);
        own.HoldLP = kHoldFrames;
    }
    const int32_t wipe = kit::Draw(3);
    if (wipe == 0 && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
    SweepJump(slot, d);
}

void LintraCpuThink(int32_t slot) { LintraCpuBody(slot, kLintraCpuTable); }
