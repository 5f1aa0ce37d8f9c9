#include "tools/reach/reach_readers.h"

#include <algorithm>

#include "framework/constants.h"

namespace reach {
namespace {

constexpr int32_t kCoarseStep = 8;
// Forward or back is held for this many frames before the button: enough for the reader to see it held,
// too few to walk far.
constexpr int32_t kDirectionLead = 2;

struct TAsked {
    int32_t Action = 0;
    int32_t Seen = 0;  // the distance the reader saw, 1/100 pixel
};

TAsked Ask(const TButtonInput& input, int32_t distance) {
    TTry t;
    t.Distance = distance;
    t.Entry.Hold = input.Hold;
    t.Entry.HoldLead = (input.Hold & (kForward | kBack)) != 0 ? kDirectionLead : -1;
    t.Entry.Button = input.Button;
    t.Frames = 1;
    const TOutcome o = Try(t);
    return TAsked{o.Started >= actOwnBase ? o.Started : 0, o.PressDistance};
}

}  // namespace

const TButtonInput kButtonInputs[16] = {
    {"LP", 0, kLP},          {"HP", 0, kHP},          {"LK", 0, kLK},          {"HK", 0, kHK},
    {"d+LP", padDown, kLP},  {"d+HP", padDown, kHP},  {"d+LK", padDown, kLK},  {"d+HK", padDown, kHK},
    {"f+LP", kForward, kLP}, {"f+HP", kForward, kHP}, {"f+LK", kForward, kLK}, {"f+HK", kForward, kHK},
    {"b+LP", kBack, kLP},    {"b+HP", kBack, kHP},    {"b+LK", kBack, kLK},    {"b+HK", kBack, kHK},
};

std::vector<TButtonMap> MapButtons() {
    std::vector<TButtonMap> maps;
    for (const TButtonInput& input : kButtonInputs) {
        TButtonMap map;
        map.Input = input;
        TAsked before = Ask(input, kReaderNearest);
        int32_t beforeAt = kReaderNearest;
        map.Actions.push_back(before.Action);
        for (int32_t d = kReaderNearest + kCoarseStep; d <= kReaderFarthest; d += kCoarseStep) {
            const TAsked now = Ask(input, d);
            if (now.Action != before.Action) {
                // The change lies between the two: narrow it to neighbouring pixels.
                TAsked nearSide = before;
                TAsked farSide = now;
                int32_t lo = beforeAt;
                int32_t hi = d;
                while (hi - lo > 1) {
                    const int32_t mid = (lo + hi) / 2;
                    const TAsked m = Ask(input, mid);
                    if (m.Action == before.Action) {
                        lo = mid;
                        nearSide = m;
                    } else {
                        hi = mid;
                        farSide = m;
                    }
                }
                // The split lies between what the reader saw on either side, rounded up to a pixel.
                const int32_t seen = (nearSide.Seen + farSide.Seen + 1) / 2;
                map.Splits.push_back(TSplit{(seen + 99) / 100, nearSide.Action, farSide.Action});
                if (std::find(map.Actions.begin(), map.Actions.end(), farSide.Action) == map.Actions.end()) {
                    map.Actions.push_back(farSide.Action);
                }
            }
            before = now;
            beforeAt = d;
        }
        map.Actions.erase(std::remove(map.Actions.begin(), map.Actions.end(), 0), map.Actions.end());
        maps.push_back(map);
    }
    return maps;
}

}  // namespace reach
