// Wyx's computer player: it plays her pad (press flags, hold counters and injected history codes) so her
// readers start the moves exactly as for a human. The number of draws depends on the early stop: three
// when the call stops after the random buttons, eight otherwise.
#include <cstdint>
#include <span>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
// This is the number of frames written into HoldForward and HoldDown.
constexpr int32_t kHoldFrames = 5;
// This is a Below that no smaller distance reaches, so a row without a limit passes the distance
// test for every distance below INT32_MAX.
constexpr int32_t kAnyDistance = INT32_MAX;

// What a draw in [Low, High] does: inject Codes (when the distance is below Below), or press up or back.
enum class Cue : uint8_t { Inject, PressUp, PressBack };
// Low and High are both inclusive. Codes is read only by Inject rows and is left empty for the
// press rows.
struct TCpuRow {
    int32_t Low;
    int32_t High;
    Cue Does;
    std::span<const int32_t> Codes;
    int32_t Below = kAnyDistance;
};

constexpr int32_t kDownDownLP[] = {inpDownPress, inpNeutral, inpDown, inpLP};
constexpr int32_t kQuarterBackLK[] = {inpDownPress, inpDownBack, inpBackOnly, inpLK};
constexpr int32_t kQuarterBackHK[] = {inpDownPress, inpDownBack, inpBackOnly, inpHK};
constexpr int32_t kQuarterForwardHP[] = {inpDownPress, inpDownForward, inpForwardOnly, inpHP};
constexpr int32_t kForwardTap[] = {inpForwardPress, inpNeutral, inpForward};
constexpr int32_t kLP[] = {inpLP};
constexpr int32_t kLK[] = {inpLK};
constexpr int32_t kHP[] = {inpHP};
constexpr int32_t kHK[] = {inpHK};
constexpr int32_t kBackPressLK[] = {inpDown, inpBackPress, inpLK};
constexpr int32_t kBackPressHK[] = {inpDown, inpBackPress, inpHK};
constexpr int32_t kDownBackTwice[] = {inpDownPress, inpBack, inpDownOnly, inpBackOnly, inpLP};
constexpr int32_t kDownForwardTwice[] = {inpDownPress,   inpDownForward, inpForward, inpDownPress,
                                         inpDownForward, inpForwardOnly, inpLP};

// A draw that falls in no band, such as 2-4 or 17-39, does nothing. The row at 110-111 injects
// only while the distance is below 9600.
constexpr TCpuRow kFirstRows[] = {
    {0, 1, Cue::Inject, kDownDownLP},
    {5, 6, Cue::Inject, kQuarterBackLK},
    {10, 11, Cue::Inject, kQuarterForwardHP},
    {15, 16, Cue::Inject, kForwardTap},
    {40, 49, Cue::Inject, kLP},
    {50, 59, Cue::Inject, kLK},
    {60, 69, Cue::Inject, kHP},
    {70, 79, Cue::Inject, kHK},
    {80, 89, Cue::PressUp, {}},
    {90, 99, Cue::PressBack, {}},
    {110, 111, Cue::Inject, kBackPressLK, 9600},
};

// The throw input (20..22) is not a row: it also clears the pad.
constexpr TCpuRow kSecondRows[] = {
    {0, 1, Cue::Inject, kDownDownLP},
    {10, 11, Cue::Inject, kQuarterBackHK},
    {30, 31, Cue::Inject, kDownDownLP},
    {40, 49, Cue::Inject, kLP},
    {50, 59, Cue::Inject, kLK},
    {60, 69, Cue::Inject, kHP},
    {70, 79, Cue::Inject, kHK},
    {80, 89, Cue::PressUp, {}},
    {90, 99, Cue::PressBack, {}},
    {100, 104, Cue::Inject, kDownBackTwice, 8400},
    {105, 106, Cue::Inject, kDownForwardTwice, 3200},
    {110, 113, Cue::Inject, kBackPressHK, 8300},
};

// Both ends of the range are inclusive.
bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

// Every row whose band holds r and whose Below exceeds d fires, in table order, and the loop does
// not stop at the first match. An Inject row writes its codes into the slot's input history, while
// a press row only sets a flag on her record.
void Play(int32_t slot, std::span<const TCpuRow> rows, int32_t r, int32_t d) {
    TFighterRecord& own = FighterRecords[slot];
    for (const TCpuRow& row : rows) {
        if (!In(r, row.Low, row.High) || d >= row.Below) continue;
        switch (row.Does) {
            case Cue::Inject: InjectInputHistory(slot, row.Codes); break;
            case Cue::PressUp: own.PressUp = 1; break;
            case Cue::PressBack: own.PressBack = 1; break;
        }
    }
}

}  // namespace

void WyxCpuThink(int32_t slot) {
    // Any slot other than 0 or 1 returns before touching a record.
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int32_t d = kit::AbsDx(slot);

    // The pad is cleared first, so each call keeps only the flags it sets below.
    ClearPadState(slot);
    if (d > own.CpuRange) own.HoldForward = kHoldFrames;
    // The subtraction is done in 64 bits so that d minus the range cannot overflow. A gap wider
    // than the range plus the margin also taps toward the opponent.
    if (static_cast<int64_t>(d) - own.CpuRange > own.CpuDashMargin) {
        kit::CpuTapToward(slot);
    }
    CpuRandomButtons(slot);
    // Returning here skips every later draw, so the number of draws a call makes depends on this
    // one.
    if (kit::Draw(100) <= 23) return;
    if (kit::Draw(100) < 21) own.HoldDown = kHoldFrames;
    // The first table's draw is consumed even when it matches no row.
    Play(slot, kFirstRows, kit::Draw(150), d);
    const int32_t second = kit::Draw(150);
    // A second draw of 20-22 gives the throw input. Play still runs afterwards, but no row of the
    // second table covers 20-22.
    if (In(second, 20, 22)) kit::CpuThrowInput(slot);
    Play(slot, kSecondRows, second, d);
    kit::CpuRelease(slot, kit::Draw(300), 2);
    // The Draw(6) comes first in the condition, so it is made on every call that gets this far.
    // When it comes up 0 against a lying opponent, the histories injected earlier in this call are
    // cleared.
    if (kit::Draw(6) == 0 && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
}

void WyxGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    // Like WyxCpuThink, this acts only for slots 0 and 1.
    kit::ResetExtraGauge(FighterRecords[slot], 300, 231, 0);
}
