#include "tools/reach/reach_search.h"

#include <algorithm>

namespace reach {
namespace {

constexpr int32_t kCoarseStep = 6;
// Once a move has connected, this many coarse misses in a row end the search outward.
constexpr int32_t kMissesPastReach = 4;

}  // namespace

bool AnyContact(const TOutcome& o) { return o.Contact != TContact::None; }
bool Caught(const TOutcome& o) { return o.Contact == TContact::Hit || o.Contact == TContact::Held; }

TReach FindReach(TTry base, TCounts counts, int32_t from, int32_t to) {
    TReach r;
    base.KeepPictures = true;
    auto tryAt = [&](int32_t d, TOutcome* kept) {
        base.Distance = d;
        TOutcome o = Try(base);
        const bool hit = counts(o);
        if (hit && kept != nullptr) *kept = o;
        return hit;
    };
    int32_t firstHit = -1;
    int32_t lastHit = -1;
    int32_t misses = 0;
    TOutcome near;
    TOutcome far;
    for (int32_t d = from; d <= to; d += kCoarseStep) {
        if (tryAt(d, &far)) {
            if (firstHit < 0) {
                firstHit = d;
                near = far;
            }
            lastHit = d;
            misses = 0;
        } else if (firstHit >= 0 && ++misses >= kMissesPastReach) {
            break;
        }
    }
    if (firstHit < 0) return r;
    r.Any = true;
    // The farthest: between the last coarse hit and the miss after it.
    int32_t hit = lastHit;
    // A contact from the farthest distance tried counts as the farthest.
    int32_t miss = std::min(lastHit + kCoarseStep, to + 1);
    while (miss - hit > 1) {
        const int32_t mid = (hit + miss) / 2;
        if (tryAt(mid, &far)) {
            hit = mid;
        } else {
            miss = mid;
        }
    }
    r.Farthest = hit;
    // The nearest: between the miss before the first coarse hit and that hit.
    hit = firstHit;
    if (firstHit > from) {
        miss = std::max(firstHit - kCoarseStep, from - 1);
        while (hit - miss > 1) {
            const int32_t mid = (hit + miss) / 2;
            if (tryAt(mid, &near)) {
                hit = mid;
            } else {
                miss = mid;
            }
        }
    }
    r.Nearest = hit;
    r.AtFarthest = far;
    r.AtNearest = near;
    return r;
}

}  // namespace reach
