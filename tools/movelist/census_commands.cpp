#include "tools/movelist/census_commands.h"

#include <algorithm>

#include "engine/joykeyex2.h"
#include "tools/reach/reach_fight.h"

namespace movelist {
namespace {

constexpr uint16_t kDirections = padUp | padRight | padDown | padLeft;
constexpr uint16_t kButtons = reach::kLP | reach::kHP | reach::kLK | reach::kHK;
// Extra inputs held "from before" are held this many frames up to the last: long enough that a button
// held so is no longer a fresh press to "pressed in the last three frames".
constexpr size_t kHeldFrames = 5;

// What one code asks of its frame.
struct TNeed {
    uint16_t Held = 0;     // directions and buttons that must be down
    uint16_t Pressed = 0;  // ... of them, those that must have come down this frame
    uint16_t Without = 0;  // directions that must be up
    bool Neutral = false;  // nothing held, nothing pressed
};

bool NeedOf(int32_t code, TNeed* n) {
    if ((code & inpNeutral) != 0) {
        n->Neutral = true;
        return code == inpNeutral;
    }
    const struct {
        int32_t Held, Press, Only;
        uint16_t Bit, Cross;
    } kDirs[] = {
        {inpUp, inpUpPress, inpUpOnly, padUp, padLeft | padRight},
        {inpForward, inpForwardPress, inpForwardOnly, padRight, padUp | padDown},
        {inpDown, inpDownPress, inpDownOnly, padDown, padLeft | padRight},
        {inpBack, inpBackPress, inpBackOnly, padLeft, padUp | padDown},
    };
    for (const auto& d : kDirs) {
        if ((code & (d.Held | d.Press | d.Only)) != 0) n->Held |= d.Bit;
        if ((code & d.Press) != 0) n->Pressed |= d.Bit;
        if ((code & d.Only) != 0) n->Without |= d.Cross;
    }
    const struct {
        int32_t Code;
        uint16_t Bit;
    } kButtonCodes[] = {{inpLP, reach::kLP}, {inpHP, reach::kHP}, {inpLK, reach::kLK}, {inpHK, reach::kHK}};
    for (const auto& b : kButtonCodes) {
        if ((code & b.Code) != 0) n->Held |= b.Bit, n->Pressed |= b.Bit;
    }
    return (n->Held & n->Without) == 0;
}

}  // namespace

bool PadsFor(const std::vector<int32_t>& codes, TPads* pads) {
    pads->clear();
    uint16_t before = 0;
    for (int32_t code : codes) {
        TNeed n;
        if (!NeedOf(code, &n)) return false;
        const uint16_t now = n.Neutral ? 0 : n.Held;
        // A press needs the input up the frame before; buttons are let go after their frame.
        const uint16_t clash = before & n.Pressed;
        if (clash != 0) pads->push_back(static_cast<uint16_t>(before & kDirections & ~clash));
        pads->push_back(now);
        before = now;
    }
    return true;
}

std::vector<std::vector<int32_t>> MergedCodes(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<std::vector<int32_t>> out;
    // The ends together: the later codes of both in the same entries.
    std::vector<int32_t> together(std::max(a.size(), b.size()), 0);
    for (size_t i = 0; i < a.size(); ++i) together[together.size() - a.size() + i] |= a[i];
    for (size_t i = 0; i < b.size(); ++i) together[together.size() - b.size() + i] |= b[i];
    TPads pads;
    if (PadsFor(together, &pads)) out.push_back(together);
    // One after the other, either way round.
    for (const auto& [first, second] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::vector<int32_t> joined = *first;
        joined.insert(joined.end(), second->begin(), second->end());
        if (PadsFor(joined, &pads)) out.push_back(joined);
    }
    return out;
}

std::vector<TExtraPads> WithExtras(const TPads& pads) {
    std::vector<TExtraPads> out;
    constexpr uint16_t kEightWays[] = {
        0,       padUp,          padUp | padRight, padRight, padDown | padRight, padDown, padDown | padLeft,
        padLeft, padUp | padLeft};
    for (const uint16_t dirs : kEightWays) {
        for (uint16_t buttons = 0; buttons <= kButtons;
             buttons = static_cast<uint16_t>(buttons + reach::kLP)) {
            for (int32_t heldWay = 0; heldWay < 4; ++heldWay) {
                const bool dirsHeld = (heldWay & 1) != 0;
                const bool buttonsHeld = (heldWay & 2) != 0;
                // Nothing to hold either way: one variant is enough.
                if ((dirs == 0 && dirsHeld) || (buttons == 0 && buttonsHeld)) continue;
                TPads p = pads;
                if (p.empty()) p.push_back(0);
                if ((dirsHeld || buttonsHeld) && p.size() < kHeldFrames)
                    p.insert(p.begin(), kHeldFrames - p.size(), 0);
                const size_t last = p.size() - 1;
                for (size_t i = 0; i < p.size(); ++i) {
                    const bool isLast = i == last;
                    const bool inHeld = i + kHeldFrames > last;
                    if (dirsHeld ? inHeld : isLast) p[i] |= dirs;
                    if (buttonsHeld ? inHeld : isLast) p[i] |= buttons;
                }
                const int32_t added = __builtin_popcount(dirs != 0 ? 1u : 0u) + __builtin_popcount(buttons);
                out.push_back(TExtraPads{p, heldWay == 0 && added <= 1});
            }
        }
    }
    return out;
}

}  // namespace movelist
