/*
 * Plays one try from each distance and keeps, per measure, a TReach whose Connects and Misses hold
 * one slot per distance from kNearestTried to kFarthestTried; a distance outside that span is
 * never recorded and reads as not connecting. Scan drives the probe once per distance, nearest
 * first, and hands each outcome to every measure's view, then to Note. Gaps, Runs, Covers and the
 * text helpers only read a finished TReach.
 */
#include "tools/reach/reach_search.h"

#include <algorithm>

#include "tools/reach/reach_text.h"

namespace reach {
namespace {

// The span kNearestTried..kFarthestTried (10..200) is the only one with slots; Index assumes it
// has been checked, for example Index(10) is 0 and Index(200) is 190.
bool Tried(int32_t distance) { return distance >= kNearestTried && distance <= kFarthestTried; }

size_t Index(int32_t distance) { return static_cast<size_t>(distance - kNearestTried); }

}  // namespace

bool TReach::ConnectsAt(int32_t distance) const { return Tried(distance) && Connects[Index(distance)]; }

TMissCause TReach::MissAt(int32_t distance) const {
    return Tried(distance) ? Misses[Index(distance)] : TMissCause::None;
}

// A miss given the cause None is stored as Missed, so MissAt returns None only where the move
// connects or was not tried. Nearest and Farthest are compared rather than taken from the call
// order, so contacts at 40 and then 45 leave Nearest 40 and Farthest 45.
void Note(TReach& r, int32_t distance, const TSeen& seen, TMissCause why) {
    if (!Tried(distance)) return;
    const size_t i = Index(distance);
    if (seen.Contact == TContact::None) {
        r.Connects[i] = false;
        r.Misses[i] = why == TMissCause::None ? TMissCause::Missed : why;
        return;
    }
    r.Connects[i] = true;
    r.Misses[i] = TMissCause::None;
    if (!r.Any || distance < r.Nearest) {
        r.Nearest = distance;
        r.AtNearest = seen;
    }
    if (!r.Any || distance > r.Farthest) {
        r.Farthest = distance;
        r.AtFarthest = seen;
    }
    r.Any = true;
}

// Runs must be fed in rising order: with the runs {12-14}, distance 15 (step 1) turns the last run
// into 12-15, while 17 starts a new run 17-17.
void ExtendRuns(std::vector<TRange>& runs, int32_t distance, int32_t step) {
    if (!runs.empty() && runs.back().To == distance - step) {
        runs.back().To = distance;
    } else {
        runs.push_back(TRange{distance, distance});
    }
}

std::vector<TRange> Gaps(const TReach& r, int32_t from, int32_t to) {
    std::vector<TRange> gaps;
    from = std::max(from, kNearestTried);
    to = std::min(to, kFarthestTried);
    for (int32_t d = from; d <= to; ++d) {
        if (!r.ConnectsAt(d)) ExtendRuns(gaps, d);
    }
    return gaps;
}

// The connecting runs are the spaces between the gaps inside Nearest..Farthest, which both
// connect, so no run is empty. For example, Nearest 57, Farthest 129 and gaps 72 and 74-82 give
// 57-71, 73 and 83-129.
std::vector<TRange> Runs(const TReach& r) {
    std::vector<TRange> runs;
    if (!r.Any) return runs;
    int32_t at = r.Nearest;
    for (const TRange& g : Gaps(r, r.Nearest, r.Farthest)) {
        runs.push_back(TRange{at, g.From - 1});
        at = g.To + 1;
    }
    runs.push_back(TRange{at, r.Farthest});
    return runs;
}

std::string RangeText(const TRange& range) {
    return range.From == range.To ? Text("%d", range.From) : Text("%d-%d", range.From, range.To);
}

std::string RangesText(const std::vector<TRange>& runs, const char* none) {
    std::string s;
    for (const TRange& run : runs) {
        s += s.empty() ? "" : ",";
        s += RangeText(run);
    }
    return s.empty() ? none : s;
}

std::string RunsText(const TReach& r, const char* none) { return RangesText(Runs(r), none); }

// A span reaching past the tried distances fails here, because Gaps would clip it and could report
// no gap for distances it never looked at.
bool Covers(const TReach& r, int32_t from, int32_t to) {
    return r.Any && from >= kNearestTried && to <= kFarthestTried && Gaps(r, from, to).empty();
}

TCounted FirstContact(const TOutcome& o) { return TCounted{o.First}; }

// A guarded contact counts as none, and Why keeps its default Missed.
TCounted FirstCatch(const TOutcome& o) {
    const bool caught = o.First.Contact == TContact::Hit || o.First.Contact == TContact::Held;
    return TCounted{caught ? o.First : TSeen{}};
}

// Only the contact fields and the frame are copied from the outcome, and the outcome's own miss
// cause becomes Why.
TCounted JudgedContact(const TOutcome& o) {
    TCounted c;
    c.Seen.Contact = o.Contact;
    c.Seen.ByObject = o.ByObject;
    c.Seen.Frame = o.Frame;
    c.Seen.Shown[0] = o.Shown[0];
    c.Seen.Shown[1] = o.Shown[1];
    c.Why = o.Miss;
    return c;
}

void Scan(const TProbe& probe, std::span<const TMeasure> measures, int32_t from, int32_t to) {
    // Each Out is reset first, so a reach holds only this scan's distances even when the caller
    // reuses it.
    for (const TMeasure& m : measures) *m.Out = TReach{};
    for (int32_t d = std::max(from, kNearestTried); d <= std::min(to, kFarthestTried); ++d) {
        const TOutcome o = probe(d);
        for (const TMeasure& m : measures) {
            const TCounted c = m.View(o);
            Note(*m.Out, d, c.Seen, c.Why);
        }
    }
}

// base is taken by copy because the lambda writes Distance into it before each try. KeepPictures
// makes AtNearest and AtFarthest carry pictures.
void FindReaches(TTry base, std::span<const TMeasure> measures, int32_t from, int32_t to) {
    base.KeepPictures = true;
    Scan(
        [&base](int32_t d) {
            base.Distance = d;
            return Try(base);
        },
        measures, from, to);
}

TReach FindReach(const TTry& base, TView view, int32_t from, int32_t to) {
    TReach r;
    const TMeasure one[] = {TMeasure{view, &r}};
    FindReaches(base, one, from, to);
    return r;
}

}  // namespace reach
