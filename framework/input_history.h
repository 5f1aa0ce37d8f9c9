#pragma once
// Input histories and command matching. Every frame the input poll shifts both histories of a side and
// writes the newest word at entry 0: InputHistory (180 frames, directions relative to the facing) and
// ShortHistory (30 frames, screen directions). A command is a list of codes, the first the oldest; an
// entry matches a code when it holds all of the code's bits.
#include <cstdint>
#include <initializer_list>
#include <span>

// Bits of a history entry. In ShortHistory the horizontal bits mean right and left.
inline constexpr int32_t inpUp = 1;  // held
inline constexpr int32_t inpForward = 2;
inline constexpr int32_t inpRight = inpForward;
inline constexpr int32_t inpDown = 4;
inline constexpr int32_t inpBack = 8;
inline constexpr int32_t inpLeft = inpBack;
inline constexpr int32_t inpLP = 16;  // button went down this frame
inline constexpr int32_t inpLK = 32;
inline constexpr int32_t inpHP = 64;
inline constexpr int32_t inpHK = 128;
inline constexpr int32_t inpNeutral = 256;    // the whole entry when nothing is held and nothing went down
inline constexpr int32_t inpUpPress = 0x200;  // direction went down this frame
inline constexpr int32_t inpForwardPress = 0x1000;
inline constexpr int32_t inpRightPress = inpForwardPress;
inline constexpr int32_t inpDownPress = 0x4000;
inline constexpr int32_t inpBackPress = 0x10000;
inline constexpr int32_t inpLeftPress = inpBackPress;
inline constexpr int32_t inpUpOnly = 0x40000;       // up held with neither horizontal direction
inline constexpr int32_t inpForwardOnly = 0x80000;  // forward held with neither up nor down
inline constexpr int32_t inpRightOnly = inpForwardOnly;
inline constexpr int32_t inpDownOnly = 0x100000;
inline constexpr int32_t inpBackOnly = 0x200000;
inline constexpr int32_t inpLeftOnly = inpBackOnly;

using TInputCodes = std::span<const int32_t>;

// True when the codes appear in order, each in an entry of its own, within entries frames .. 0 of
// InputHistory (frames above 179 look at the whole history, below 0 at nothing). An empty command
// matches without looking.
bool MatchInputHistory(int32_t slot, int32_t frames, TInputCodes codes);
// The same search with the break rule: once the first code is found, an entry holding inpDown, or all
// bits of breakMask, ends the search as a failure (tested on each entry right after its code test).
bool MatchInputHistoryEx(int32_t slot, int32_t frames, int32_t breakMask, TInputCodes codes);
// The break-rule search on ShortHistory (frames limited to 29): dash double taps.
bool MatchShortHistory(int32_t slot, int32_t frames, int32_t breakMask, TInputCodes codes);

inline bool MatchInputHistory(int32_t slot, int32_t frames, std::initializer_list<int32_t> codes) {
    return MatchInputHistory(slot, frames, TInputCodes(codes.begin(), codes.size()));
}
inline bool MatchInputHistoryEx(int32_t slot, int32_t frames, int32_t breakMask,
                                std::initializer_list<int32_t> codes) {
    return MatchInputHistoryEx(slot, frames, breakMask, TInputCodes(codes.begin(), codes.size()));
}
inline bool MatchShortHistory(int32_t slot, int32_t frames, int32_t breakMask,
                              std::initializer_list<int32_t> codes) {
    return MatchShortHistory(slot, frames, breakMask, TInputCodes(codes.begin(), codes.size()));
}

// Writes codes[i] into entry i without shifting: the first code becomes the newest entry (so a command
// is injected newest first). Codes past the end of the history are ignored.
void InjectInputHistory(int32_t slot, TInputCodes codes);
void InjectShortHistory(int32_t slot, TInputCodes codes);
inline void InjectInputHistory(int32_t slot, std::initializer_list<int32_t> codes) {
    InjectInputHistory(slot, TInputCodes(codes.begin(), codes.size()));
}
inline void InjectShortHistory(int32_t slot, std::initializer_list<int32_t> codes) {
    InjectShortHistory(slot, TInputCodes(codes.begin(), codes.size()));
}

// A look-out on the matching, for tools that list what a fighter's readers ask: every search reports its
// command and whether it matched. nullptr (the game's value) reports nothing.
enum class TInputHistoryKind : uint8_t { Input, Short };
struct TInputAsk {
    int32_t Slot;
    TInputHistoryKind History;
    int32_t Frames;
    int32_t BreakMask;  // -1: the plain search without the break rule
    TInputCodes Codes;
    bool Matched;
};
using TInputAskObserver = void (*)(const TInputAsk& ask);
extern TInputAskObserver InputAskObserver;

// Both histories, the eight press flags and the eight hold counters := 0.
void ClearInputHistories(int32_t slot);
// A set press flag makes its hold counter 2; a clear one leaves it alone.
void RefreshHoldCounters(int32_t slot);
