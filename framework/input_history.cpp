/*
 * Matches commands against a fighter's long and short input histories, fills or clears those
 * histories, and refreshes hold counters from presses. A match walks from entry frames down to
 * entry 0, oldest first, moving to the next code each time an entry holds all of the current
 * code's bits. The break variant fails once matching has begun and an entry holds down or the
 * whole break mask. Every match passes its result through Reported, which shows a TInputAsk to
 * InputAskObserver when one is set.
 */
#include "framework/input_history.h"

#include <algorithm>
#include <cstring>

#include "framework/record.h"
#include "platform/reset.h"

// Null at start and after each reset; when set, it sees every match request together with its
// result.
TInputAskObserver InputAskObserver = nullptr;

namespace {

// A code of 0 is held by every entry.
bool Holds(int32_t entry, int32_t code) { return (entry & code) == code; }

// Entries frames .. 0 of a history, oldest first, each tested against the next code of the command.
bool Search(const int32_t* history, int32_t length, int32_t frames, TInputCodes codes) {
    // Clamped to the last index, so frames 40 on a 32-entry history starts at 31. A negative
    // frames fails even for an empty command, which otherwise always matches.
    frames = std::min(frames, length - 1);
    if (frames < 0) return false;
    const size_t n = codes.size();
    if (n == 0) return true;
    size_t j = 0;
    for (int32_t i = frames; i >= 0; --i) {
        // Codes need not sit on adjacent entries, and one entry serves only one code: {A, B}
        // matches A, then anything, then B.
        if (Holds(history[i], codes[j]) && ++j == n) return true;
    }
    return false;
}

// The same, except that once the first code is found an entry with down held, or with every bit of the
// break mask, fails the search; the entry that matched is tested as well.
bool SearchWithBreak(const int32_t* history, int32_t length, int32_t frames, int32_t breakMask,
                     TInputCodes codes) {
    frames = std::min(frames, length - 1);
    if (frames < 0) return false;
    const size_t n = codes.size();
    if (n == 0) return true;
    size_t j = 0;
    for (int32_t i = frames; i >= 0; --i) {
        const int32_t entry = history[i];
        if (Holds(entry, codes[j])) ++j;
        // Tested after the match on the same entry, so the entry that completes the command still
        // fails it if that entry holds down.
        if (j > 0 && ((entry & inpDown) != 0 || Holds(entry, breakMask))) return false;
        if (j == n) return true;
    }
    return false;
}

void ResetInputAskObserver() { InputAskObserver = nullptr; }
TORVE_REGISTER_RESET(ResetInputAskObserver);

bool Reported(int32_t slot, TInputHistoryKind history, int32_t frames, int32_t breakMask, TInputCodes codes,
              bool matched) {
    if (InputAskObserver != nullptr)
        InputAskObserver(TInputAsk{slot, history, frames, breakMask, codes, matched});
    return matched;
}

void Inject(int32_t* history, int32_t length, TInputCodes codes) {
    // codes[0] lands in entry 0, the last entry a search reaches, so a command is injected newest
    // first: matching {A, B} needs {B, A}. Codes past the length are dropped, and the entries
    // after the copied ones are kept.
    const size_t count = std::min(codes.size(), static_cast<size_t>(length));
    std::copy_n(codes.begin(), count, history);
}

}  // namespace

bool MatchInputHistory(int32_t slot, int32_t frames, TInputCodes codes) {
    if (!IsFighterSlot(slot)) return false;
    const bool matched = Search(FighterRecords[slot].InputHistory, kInputHistoryLength, frames, codes);
    // The observer receives -1 as breakMask for a plain search.
    return Reported(slot, TInputHistoryKind::Input, frames, -1, codes, matched);
}

bool MatchInputHistoryEx(int32_t slot, int32_t frames, int32_t breakMask, TInputCodes codes) {
    if (!IsFighterSlot(slot)) return false;
    const bool matched =
        SearchWithBreak(FighterRecords[slot].InputHistory, kInputHistoryLength, frames, breakMask, codes);
    return Reported(slot, TInputHistoryKind::Input, frames, breakMask, codes, matched);
}

bool MatchShortHistory(int32_t slot, int32_t frames, int32_t breakMask, TInputCodes codes) {
    if (!IsFighterSlot(slot)) return false;
    const bool matched =
        SearchWithBreak(FighterRecords[slot].ShortHistory, kShortHistoryLength, frames, breakMask, codes);
    return Reported(slot, TInputHistoryKind::Short, frames, breakMask, codes, matched);
}

void InjectInputHistory(int32_t slot, TInputCodes codes) {
    if (!IsFighterSlot(slot)) return;
    Inject(FighterRecords[slot].InputHistory, kInputHistoryLength, codes);
}

void InjectShortHistory(int32_t slot, TInputCodes codes) {
    if (!IsFighterSlot(slot)) return;
    Inject(FighterRecords[slot].ShortHistory, kShortHistoryLength, codes);
}

void ClearInputHistories(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    std::fill(std::begin(r.InputHistory), std::end(r.InputHistory), 0);
    std::fill(std::begin(r.ShortHistory), std::end(r.ShortHistory), 0);
    r.PressUp = r.PressDown = r.PressBack = r.PressForward = 0;
    r.PressLP = r.PressHP = r.PressLK = r.PressHK = 0;
    r.HoldUp = r.HoldDown = r.HoldBack = r.HoldForward = 0;
    r.HoldLP = r.HoldHP = r.HoldLK = r.HoldHK = 0;
}

void RefreshHoldCounters(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const struct {
        uint8_t TFighterRecord::*press;
        int32_t TFighterRecord::*hold;
    } kPairs[] = {
        {&TFighterRecord::PressUp, &TFighterRecord::HoldUp},
        {&TFighterRecord::PressDown, &TFighterRecord::HoldDown},
        {&TFighterRecord::PressBack, &TFighterRecord::HoldBack},
        {&TFighterRecord::PressForward, &TFighterRecord::HoldForward},
        {&TFighterRecord::PressLP, &TFighterRecord::HoldLP},
        {&TFighterRecord::PressHP, &TFighterRecord::HoldHP},
        {&TFighterRecord::PressLK, &TFighterRecord::HoldLK},
        {&TFighterRecord::PressHK, &TFighterRecord::HoldHK},
    };
    for (const auto& pair : kPairs) {
        // Only pressed inputs are touched: each one sets its counter to 2, and the others keep
        // theirs.
        if (r.*pair.press != 0) r.*pair.hold = 2;
    }
}
