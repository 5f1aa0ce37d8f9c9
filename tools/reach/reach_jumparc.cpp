/*
 * Turns a jump's traced frames into an arc and explains, for each distance of a band, why a
 * jump-in does or does not meet a standing opponent. ArcOf keeps only the first airborne run of
 * the trace, measuring height above the floor she left and her push box relative to her. TopFrame,
 * DownToHeadFrame and BodiesMeetFrame find key frames on that arc. ReasonAt checks three reasons
 * in order: landing short, passing over the head, then being pushed over. The text functions group
 * unmet band distances by reason, with band results given as a mask whose bit i stands for
 * BandDistance(i).
 */
#include "tools/reach/reach_jumparc.h"

#include <algorithm>
#include <cstdlib>

#include "tools/reach/reach_text.h"

namespace reach {
namespace {

bool Met(uint64_t met, int32_t i) { return (met >> i & 1U) != 0; }

// No bounds check: frame must lie in 0..Count-1.
const TArcPoint& At(const TJumpArc& arc, int32_t frame) { return arc.Points[static_cast<size_t>(frame)]; }

// "100-115" or "100".
std::string Span(int32_t from, int32_t to) { return RangeText(TRange{from, to}); }

// The reasons' numbers over a run of distances: "40-38" or "40".
std::string Pixels(const TJumpArc& arc, int32_t from, int32_t to) {
    return Span(ReasonAt(arc, from).Pixels, ReasonAt(arc, to).Pixels);
}

// Hundredths of a pixel as pixels: "1.62".
std::string Exact(int32_t hundredths) { return Text("%d.%02d", hundredths / 100, hundredths % 100); }

// The same in hundredths: "1.62-0.62" or "1.62".
std::string ExactPixels(const TJumpArc& arc, int32_t from, int32_t to) {
    const int32_t a = ReasonAt(arc, from).Pixels;
    const int32_t b = ReasonAt(arc, to).Pixels;
    // Equal ends print once: 162 and 162 give "1.62", while 162 and 62 give "1.62-0.62".
    return a == b ? Exact(a) : Exact(a) + "-" + Exact(b);
}

// One clause per reason over a run of band distances; Allows falls through to the closing text.
std::string ReasonWords(TArcWhy why, const TJumpArc& arc, int32_t from, int32_t to) {
    switch (why) {
        case TArcWhy::PassesOver:
            return Text(
                "from %s px %s over the head %s px above it, her feet coming down to its top past her",
                Span(from, to).c_str(), SlowedFall(arc) ? "her slowed fall carries her" : "she passes",
                Pixels(arc, from, to).c_str());
        case TArcWhy::PushedOver:
            return Text(
                "from %s px her feet come down onto her body %s px past her anchor, and the push between "
                "them carries her over to the far side",
                Span(from, to).c_str(), ExactPixels(arc, from, to).c_str());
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
    // Y grows downward, so the highest hurt-box edge, negated, is the head's height above the
    // anchor: Y1 values of -90 and -70 give 90.
    arc.HeadTop = -std::min(opponent.HurtBox1.Y1, opponent.HurtBox2.Y1);
    arc.OpponentPush = opponent.PushBox;
    for (const TBox& b : {opponent.HurtBox1, opponent.HurtBox2})
        arc.Half = std::max({arc.Half, std::abs(b.X1), std::abs(b.X2)});
    int32_t floor = 0;
    for (int32_t i = 0; i < trace.TraceCount; ++i) {
        const TTraceFrame& f = trace.Trace[i];
        // Floor frames before take-off set the floor height; the first floor frame after airborne
        // ones ends the arc, so any later jump in the trace is ignored.
        if (!f.Airborne) {
            if (arc.Count > 0) break;
            floor = f.Y;
            continue;
        }
        const TBox push{f.Push.X1 - f.X, f.Push.Y1 - f.Y, f.Push.X2 - f.X, f.Push.Y2 - f.Y};
        // Up is the height above the floor she left: floor Y 0 and frame Y -30 give 30.
        arc.Points[static_cast<size_t>(arc.Count++)] = TArcPoint{f.X, f.Hundredths, floor - f.Y, push};
    }
    return arc;
}

int32_t TopFrame(const TJumpArc& arc) {
    int32_t top = 0;
    for (int32_t i = 1; i < arc.Count; ++i) {
        // Only a strictly higher point replaces the top, so among equal peaks the first one wins.
        if (At(arc, i).Up > At(arc, top).Up) top = i;
    }
    return top;
}

int32_t DownToHeadFrame(const TJumpArc& arc) {
    // The search starts at the top so the rise is skipped; the top itself counts if it is no
    // higher than the head, and -1 means she never comes down to it.
    for (int32_t i = TopFrame(arc); i < arc.Count; ++i) {
        if (At(arc, i).Up <= arc.HeadTop) return i;
    }
    return -1;
}

int32_t BodiesMeetFrame(const TJumpArc& arc, int32_t distance) {
    const TBox& o = arc.OpponentPush;
    for (int32_t i = 0; i < arc.Count; ++i) {
        const TArcPoint& p = At(arc, i);
        // Her push box at her point is tested against the opponent's at distance; the inequalities
        // are strict, so boxes that only touch do not meet.
        const bool across = p.On + p.Push.X1 < distance + o.X2 && distance + o.X1 < p.On + p.Push.X2;
        // Her box is raised by Up, while the opponent's stays on the floor.
        const bool down = p.Push.Y1 - p.Up < o.Y2 && o.Y1 < p.Push.Y2 - p.Up;
        if (across && down) return i;
    }
    return -1;
}

bool SlowedFall(const TJumpArc& arc) {
    const int32_t top = TopFrame(arc);
    // Frames after the top must reach kSlowedFall times the frames up, counting at least one: top
    // 10 of 41 frames gives 30 down, slowed when kSlowedFall is 3 or less.
    return arc.Count > 0 && arc.Count - 1 - top >= kSlowedFall * std::max(top, 1);
}

int32_t HeldAtTheSideFrame(const TJumpArc& arc) {
    int32_t still = arc.Count - 1;
    while (still > 0 && At(arc, still - 1).On == At(arc, arc.Count - 1).On) --still;
    // -1 when that run starts at frame 0 or lasts fewer than kHeldAtTheSide frames.
    return still > 0 && arc.Count - 1 - still >= kHeldAtTheSide ? still : -1;
}

TArcReason ReasonAt(const TJumpArc& arc, int32_t distance) {
    if (arc.Count == 0) return TArcReason{};
    const int32_t landing = At(arc, arc.Count - 1).On;
    // Checked first: a landing at 100 with Half 20, at distance 130, is 10 px short.
    if (landing + arc.Half < distance) return TArcReason{TArcWhy::LandsShort, distance - arc.Half - landing};
    // Where she passes over the opponent's anchor: with her feet above the head, they come down past her.
    for (int32_t i = 0; i < arc.Count; ++i) {
        // The first frame at or past the anchor decides; if she is at or below the head's top
        // there, this check ends.
        if (At(arc, i).On < distance) continue;
        if (At(arc, i).Up > arc.HeadTop) return TArcReason{TArcWhy::PassesOver, At(arc, i).Up - arc.HeadTop};
        break;
    }
    // Her feet above the head until her body comes down onto the opponent's past her anchor: the push
    // carries her over before anything of hers is low enough to meet the head.
    const int32_t meet = BodiesMeetFrame(arc, distance);
    const int32_t down = DownToHeadFrame(arc);
    // She is pushed over only if the bodies meet before or as her feet reach the head's top, or if
    // her feet never reach it.
    if (meet >= 0 && (down < 0 || down >= meet)) {
        // past is in hundredths beyond the anchor: meeting at 4162 at distance 40 gives 162, which
        // is 1.62 px.
        const int32_t past = At(arc, meet).Hundredths - distance * 100;
        if (past > 0) return TArcReason{TArcWhy::PushedOver, past};
    }
    // No reason rules this distance out.
    return TArcReason{};
}

bool PassesOverTheBand(const TJumpArc& arc) {
    // Judged at the band's farthest distance only.
    return ReasonAt(arc, kBandFarthest).Why == TArcWhy::PassesOver;
}

std::string ArcLine(const TJumpArc& arc, const char* jump) {
    if (arc.Count == 0) return Text("%s arc: she never left the floor", jump);
    const int32_t top = TopFrame(arc);
    std::string line = Text("%s arc: %d px long, %d px high (%d frames up), %d frames", jump,
                            At(arc, arc.Count - 1).On, At(arc, top).Up, top, arc.Count);
    if (SlowedFall(arc)) line += Text("; a slowed fall (%d frames down)", arc.Count - 1 - top);
    const int32_t down = DownToHeadFrame(arc);
    // A peak no higher than the head gets the "below" note; otherwise the note gives the frame
    // where her feet come down to the head, if there is one.
    if (At(arc, top).Up <= arc.HeadTop) {
        line += Text("; her feet stay below a standing head's top (%d px)", arc.HeadTop);
    } else if (down >= 0) {
        line += Text("; her feet come down to a standing head's top (%d px) %d px on (%d frames up)",
                     arc.HeadTop, At(arc, down).On, down);
    }
    const int32_t held = HeldAtTheSideFrame(arc);
    if (held >= 0) {
        line += Text("; the side of the screen holds her %d px on from %d frames up until she lands",
                     At(arc, held).On, held);
    }
    return line;
}

std::vector<TRange> BandRuns(uint64_t met) {
    std::vector<TRange> runs;
    for (int32_t i = 0; i < kBandDistances; ++i) {
        // Each met distance is added to the runs using the band's step.
        if (Met(met, i)) ExtendRuns(runs, BandDistance(i), kBandStep);
    }
    return runs;
}

std::string BandText(uint64_t met) { return RangesText(BandRuns(met), "-"); }

bool ArcRulesOutTheRest(const TJumpArc& arc, uint64_t met) {
    for (int32_t i = 0; i < kBandDistances; ++i) {
        // False as soon as any unmet distance has no reason that rules it out.
        if (!Met(met, i) && ReasonAt(arc, BandDistance(i)).Why == TArcWhy::Allows) return false;
    }
    return true;
}

std::string BandWords(const TJumpArc& arc, uint64_t met) {
    // Opens with the met runs, then adds one clause per run of unmet distances.
    std::string words = met == 0 ? "none met" : Text("met from %s", BandText(met).c_str());
    for (int32_t i = 0; i < kBandDistances;) {
        if (Met(met, i)) {
            ++i;
            continue;
        }
        const TArcWhy why = ReasonAt(arc, BandDistance(i)).Why;
        int32_t j = i;
        // The run grows while the next distance is unmet and has the same reason, so a change of
        // reason starts a new clause.
        while (j + 1 < kBandDistances && !Met(met, j + 1) && ReasonAt(arc, BandDistance(j + 1)).Why == why)
            ++j;
        words += "; " + ReasonWords(why, arc, BandDistance(i), BandDistance(j));
        i = j + 1;
    }
    return words;
}

}  // namespace reach
