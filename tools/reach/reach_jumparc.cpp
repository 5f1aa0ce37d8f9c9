#include "tools/reach/reach_jumparc.h"

#include <algorithm>
#include <cstdlib>

#include "tools/reach/reach_text.h"

namespace reach {
namespace {

bool Met(uint64_t met, int32_t i) { return (met >> i & 1U) != 0; }

const TArcPoint& At(const TJumpArc& arc, int32_t frame) { return arc.Points[static_cast<size_t>(frame)]; }

// "100-115" or "100".
std::string Span(int32_t from, int32_t to) { return from == to ? Text("%d", from) : Text("%d-%d", from, to); }

// The reasons' numbers over a run of distances: "40-38" or "40".
std::string Pixels(const TJumpArc& arc, int32_t from, int32_t to) {
    return Span(ReasonAt(arc, from).Pixels, ReasonAt(arc, to).Pixels);
}

std::string ReasonWords(TArcWhy why, const TJumpArc& arc, int32_t from, int32_t to) {
    switch (why) {
        case TArcWhy::PassesOver:
            return Text(
                "from %s px she passes over the head %s px above it, her feet coming down to its top "
                "past her",
                Span(from, to).c_str(), Pixels(arc, from, to).c_str());
        case TArcWhy::LandsShort:
            return Text("from %s px she lands %d px on, %s px short of her body", Span(from, to).c_str(),
                        At(arc, arc.Count - 1).On, Pixels(arc, from, to).c_str());
        case TArcWhy::Allows: break;
    }
    return Text("from %s px none meets, though her feet come down to the head's top before passing her",
                Span(from, to).c_str());
}

}  // namespace

TJumpArc ArcOf(const TOutcome& trace, const TCellBoxes& opponent) {
    TJumpArc arc;
    arc.HeadTop = -std::min(opponent.HurtBox1.Y1, opponent.HurtBox2.Y1);
    for (const TBox& b : {opponent.HurtBox1, opponent.HurtBox2})
        arc.Half = std::max({arc.Half, std::abs(b.X1), std::abs(b.X2)});
    int32_t floor = 0;
    for (int32_t i = 0; i < trace.TraceCount; ++i) {
        const TTraceFrame& f = trace.Trace[i];
        if (!f.Airborne) {
            if (arc.Count > 0) break;
            floor = f.Y;
            continue;
        }
        arc.Points[static_cast<size_t>(arc.Count++)] = TArcPoint{f.X, floor - f.Y};
    }
    return arc;
}

int32_t TopFrame(const TJumpArc& arc) {
    int32_t top = 0;
    for (int32_t i = 1; i < arc.Count; ++i) {
        if (At(arc, i).Up > At(arc, top).Up) top = i;
    }
    return top;
}

int32_t DownToHeadFrame(const TJumpArc& arc) {
    for (int32_t i = TopFrame(arc); i < arc.Count; ++i) {
        if (At(arc, i).Up <= arc.HeadTop) return i;
    }
    return -1;
}

TArcReason ReasonAt(const TJumpArc& arc, int32_t distance) {
    if (arc.Count == 0) return TArcReason{};
    const int32_t landing = At(arc, arc.Count - 1).On;
    if (landing + arc.Half < distance) return TArcReason{TArcWhy::LandsShort, distance - arc.Half - landing};
    // Where she passes over the opponent's anchor: with her feet above the head, they come down past her.
    for (int32_t i = 0; i < arc.Count; ++i) {
        if (At(arc, i).On < distance) continue;
        if (At(arc, i).Up > arc.HeadTop) return TArcReason{TArcWhy::PassesOver, At(arc, i).Up - arc.HeadTop};
        break;
    }
    return TArcReason{};
}

std::string ArcLine(const TJumpArc& arc) {
    if (arc.Count == 0) return "jump arc: she never left the floor";
    const int32_t top = TopFrame(arc);
    std::string line = Text("jump arc: %d px long, %d px high (%d frames up), %d frames",
                            At(arc, arc.Count - 1).On, At(arc, top).Up, top, arc.Count);
    const int32_t down = DownToHeadFrame(arc);
    if (At(arc, top).Up <= arc.HeadTop) {
        line += Text("; her feet stay below a standing head's top (%d px)", arc.HeadTop);
    } else if (down >= 0) {
        line += Text("; her feet come down to a standing head's top (%d px) %d px on (%d frames up)",
                     arc.HeadTop, At(arc, down).On, down);
    }
    return line;
}

std::string BandSpan(uint64_t met) {
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t i = 0; i < kBandDistances; ++i) {
        if (!Met(met, i)) continue;
        if (first < 0) first = i;
        last = i;
    }
    return first < 0 ? "-" : Span(BandDistance(first), BandDistance(last));
}

bool ArcRulesOutTheRest(const TJumpArc& arc, uint64_t met) {
    for (int32_t i = 0; i < kBandDistances; ++i) {
        if (!Met(met, i) && ReasonAt(arc, BandDistance(i)).Why == TArcWhy::Allows) return false;
    }
    return true;
}

std::string BandWords(const TJumpArc& arc, uint64_t met) {
    std::string words = met == 0 ? "none met" : Text("met from %s", BandSpan(met).c_str());
    for (int32_t i = 0; i < kBandDistances;) {
        if (Met(met, i)) {
            ++i;
            continue;
        }
        const TArcWhy why = ReasonAt(arc, BandDistance(i)).Why;
        int32_t j = i;
        while (j + 1 < kBandDistances && !Met(met, j + 1) && ReasonAt(arc, BandDistance(j + 1)).Why == why)
            ++j;
        words += "; " + ReasonWords(why, arc, BandDistance(i), BandDistance(j));
        i = j + 1;
    }
    return words;
}

}  // namespace reach
