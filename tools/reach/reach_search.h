#pragma once
// How far a move connects: the same try played from every distance of a range, pixel by pixel, so that a
// distance it misses between two it reaches (a hole) is found as surely as the ends.
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/reach/reach_fight.h"

namespace reach {

// The distances tried, pixels between the anchors: from bodies pressed together to beyond every move
// but the longest lunges.
inline constexpr int32_t kNearestTried = 10;
inline constexpr int32_t kFarthestTried = 200;
inline constexpr int32_t kDistancesTried = kFarthestTried - kNearestTried + 1;

// Distances from From to To, both included.
struct TRange {
    int32_t From = 0;
    int32_t To = 0;
    bool operator==(const TRange&) const = default;
};

struct TReach {
    bool Any = false;     // a contact from some distance
    int32_t Nearest = 0;  // the nearest and the farthest starting distance with a contact
    int32_t Farthest = 0;
    TSeen AtNearest;  // the contacts from those two distances, with their pictures
    TSeen AtFarthest;
    // Each distance tried: whether it connects; where it does not, why, when the try could tell.
    std::bitset<kDistancesTried> Connects;
    TMissCause Misses[kDistancesTried]{};

    bool ConnectsAt(int32_t distance) const;
    TMissCause MissAt(int32_t distance) const;  // None where it connects or was not tried
};

// Notes what the try from `distance` found: `seen` a contact (its Contact not None), else a miss for
// `why`. Distances are noted nearest first.
void Note(TReach& r, int32_t distance, const TSeen& seen, TMissCause why = TMissCause::Missed);

// Extends runs of distances, nearest first, with `distance`: the last run when `distance` lies `step`
// past its end, else a new run.
void ExtendRuns(std::vector<TRange>& runs, int32_t distance, int32_t step = 1);

// The distances from `from` to `to` it does not connect from, as runs, nearest first; the distances it
// connects from, as runs.
std::vector<TRange> Gaps(const TReach& r, int32_t from, int32_t to);
std::vector<TRange> Runs(const TReach& r);
// "72-82", or "73" for a single distance.
std::string RangeText(const TRange& range);
// "10-45", "57-71,73,83-129"; `none` for no run.
std::string RangesText(const std::vector<TRange>& runs, const char* none);
std::string RunsText(const TReach& r, const char* none);
// Whether it connects from every distance from `from` to `to`.
bool Covers(const TReach& r, int32_t from, int32_t to);

// What a try counts as its contact for one measure (a contact of None: it counts none, for Why).
struct TCounted {
    TSeen Seen;
    TMissCause Why = TMissCause::Missed;
};
using TView = TCounted (*)(const TOutcome&);
TCounted FirstContact(const TOutcome& o);   // her first contact, any blow
TCounted FirstCatch(const TOutcome& o);     // ... when it caught her (a hit or a hold, not guarded)
TCounted JudgedContact(const TOutcome& o);  // the contact of the blow the try judged

// One reach gathered from the tries of a search.
struct TMeasure {
    TView View = FirstContact;
    TReach* Out = nullptr;
};

// A try from one distance.
using TProbe = std::function<TOutcome(int32_t distance)>;

// Every distance from `from` to `to` probed once; each measure gathers its reach from the same tries.
void Scan(const TProbe& probe, std::span<const TMeasure> measures, int32_t from = kNearestTried,
          int32_t to = kFarthestTried);

// `base` played from every distance (base.Distance is ignored; every try keeps its pictures).
void FindReaches(TTry base, std::span<const TMeasure> measures, int32_t from = kNearestTried,
                 int32_t to = kFarthestTried);
TReach FindReach(const TTry& base, TView view = FirstContact, int32_t from = kNearestTried,
                 int32_t to = kFarthestTried);

}  // namespace reach
