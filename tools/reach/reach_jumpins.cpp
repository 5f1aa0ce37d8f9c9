#include "tools/reach/reach_jumpins.h"

#include <algorithm>

#include "framework/constants.h"
#include "tools/reach/reach_text.h"

namespace reach {
namespace {

// Press moments tried, frames apart, from the top of the jump until just before landing.
constexpr int32_t kPressStep = 1;
constexpr int32_t kLastPressBeforeLanding = 3;
// Distances played for real per press moment, spread over those the trace finds.
constexpr int32_t kCandidates = 4;

struct TJumpShape {
    int32_t Top = 0;      // frames after leaving the floor at the top of the jump
    int32_t Landing = 0;  // frames after leaving the floor at the last airborne frame
};

TTry JumpTry(TJump kind, uint16_t button, int32_t pressAfter, int32_t distance) {
    TTry t;
    t.Distance = distance;
    t.Entry.Jump = kind;
    t.Entry.Button = button;
    t.Entry.PressAfter = pressAfter;
    return t;
}

TJumpShape ShapeOf(const TJumpArc& arc) {
    return TJumpShape{TopFrame(arc), arc.Count > 0 ? arc.Count - 1 : 0};
}

bool Overlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2) { return a1 < b2 && b1 < a2; }

bool Empty(const TBox& b) { return b.X1 >= b.X2 || b.Y1 >= b.Y2; }

// The distances from which her boxes, as the trace has them, would meet the standing opponent's hurt
// boxes while she is in the air: the nearest and the farthest.
bool MeetingDistances(const TOutcome& trace, const TShown& opponent, int32_t& nearest, int32_t& farthest) {
    nearest = 1 << 30;
    farthest = -1;
    const TBox hurt[] = {opponent.Boxes.HurtBox1, opponent.Boxes.HurtBox2};
    for (int32_t i = 0; i < trace.TraceCount; ++i) {
        const TTraceFrame& f = trace.Trace[i];
        if (!f.AttackOn || !f.Airborne) continue;
        for (const TBox& a : {f.Attack1, f.Attack2}) {
            if (Empty(a)) continue;
            for (const TBox& h : hurt) {
                if (h.X1 >= h.X2 || !Overlap(a.Y1, a.Y2, opponent.Y + h.Y1, opponent.Y + h.Y2)) continue;
                // Her box at D + h meets a when a.X1 < D + h.X2 and D + h.X1 < a.X2.
                nearest = std::min(nearest, a.X1 - h.X2 + 1);
                farthest = std::max(farthest, a.X2 - h.X1 - 1);
            }
        }
    }
    return farthest >= nearest;
}

// Whether a box of hers in a trace comes within kSlack of the opponent's box `hers` (from her anchor),
// she standing `distance` px ahead facing her or, turned, away.
bool ComesNear(const TBox& mine, const TBox& hers, const TShown& opponent, int32_t distance) {
    if (Empty(mine) || Empty(hers)) return false;
    if (!Overlap(mine.Y1 - kSlack, mine.Y2 + kSlack, opponent.Y + hers.Y1, opponent.Y + hers.Y2))
        return false;
    for (const int32_t side : {1, -1}) {
        const int32_t x1 = distance + std::min(side * hers.X1, side * hers.X2);
        const int32_t x2 = distance + std::max(side * hers.X1, side * hers.X2);
        if (Overlap(mine.X1 - kSlack, mine.X2 + kSlack, x1, x2)) return true;
    }
    return false;
}

}  // namespace

bool CanMeet(const TOutcome& trace, const TShown& opponent, int32_t distance) {
    if (trace.Contact != TContact::None) return true;
    for (int32_t i = 0; i < trace.TraceCount; ++i) {
        const TTraceFrame& f = trace.Trace[i];
        if (ComesNear(f.Push, opponent.Boxes.PushBox, opponent, distance)) return true;
        if (!f.AttackOn || !f.Airborne) continue;
        for (const TBox& a : {f.Attack1, f.Attack2}) {
            for (const TBox& h : {opponent.Boxes.HurtBox1, opponent.Boxes.HurtBox2}) {
                if (ComesNear(a, h, opponent, distance)) return true;
            }
        }
    }
    return false;
}

namespace {

// Plays one jump-in for real and notes it when it connects before she lands; true when it meets her head
// or body with the limb touching.
bool PlayJumpIn(TJump kind, TJumpIn& j, int32_t press, int32_t distance) {
    TTry real = JumpTry(kind, j.Button, press, distance);
    real.KeepPictures = true;
    const TOutcome o = Try(real);
    if (o.Contact == TContact::None || o.Landed || !o.Airborne) return false;
    const TJumpTry found{distance, press, MeasurePictures(o.Shown[0], o.Shown[1])};
    const bool good = TouchesBody(found.Pictures);
    // The best: a good one over any other, then the one meeting her highest.
    if (j.Contacts == 0 || (good && !j.Good) ||
        (good == j.Good && found.Pictures.MeetHeight > j.Best.Pictures.MeetHeight)) {
        j.Best = found;
        j.Good = j.Good || good;
    }
    if (j.Contacts == 0 || found.Pictures.Gap > j.Farthest.Pictures.Gap) j.Farthest = found;
    ++j.Contacts;
    return good;
}

// From one distance, every moment of the fall that its trace brings near her is played until one meets
// her: as she passes over, the push between the bodies and the opponent's turn move them off what the
// traces find.
bool MeetsFrom(TJump kind, TJumpIn& j, const std::vector<TOutcome>& traces, const TJumpShape& shape,
               const TShown& opponent, int32_t distance) {
    for (size_t k = 0; k < traces.size(); ++k) {
        if (!CanMeet(traces[k], opponent, distance)) continue;
        if (PlayJumpIn(kind, j, shape.Top + static_cast<int32_t>(k) * kPressStep, distance)) return true;
    }
    return false;
}

// A jump's arc and every moment of the fall of each air button's press played far from her: what decides
// which plays can meet her, and whether a held jump goes as the hop does.
struct TTracedJump {
    TJumpReach Reach;
    TJumpShape Shape;
    TShown At;                                  // the opponent standing, her anchor at 0
    std::vector<std::vector<TOutcome>> Traces;  // [button][press moment from the top of the jump]
};

TTracedJump TraceJump(TJump kind) {
    TTracedJump traced;
    TJumpReach& jump = traced.Reach;
    jump.Kind = kind;
    jump.Apart = FarthestApart();
    const TShown opponent = OpponentAtRest(TStance::Standing, jump.Apart);
    TTry flight = JumpTry(kind, 0, 0, jump.Apart);
    flight.Trace = true;
    jump.Arc = ArcOf(Try(flight), opponent.Boxes);
    traced.Shape = ShapeOf(jump.Arc);
    traced.At = opponent;
    traced.At.X = 0;
    const struct {
        const char* Name;
        uint16_t Button;
    } buttons[] = {{"j+LP", kLP}, {"j+HP", kHP}, {"j+LK", kLK}, {"j+HK", kHK}};
    for (const auto& b : buttons) {
        TJumpIn& j = jump.JumpIns.emplace_back();
        j.Name = b.Name;
        j.Button = b.Button;
        std::vector<TOutcome>& traces = traced.Traces.emplace_back();
        for (int32_t press = traced.Shape.Top; press <= traced.Shape.Landing - kLastPressBeforeLanding;
             press += kPressStep) {
            TTry trace = JumpTry(kind, j.Button, press, jump.Apart);
            trace.Trace = true;
            traces.push_back(Try(trace));
            if (j.Action == 0 && traces.back().Started >= actOwnBase) j.Action = traces.back().Started;
            int32_t nearest = 0;
            int32_t farthest = 0;
            if (!MeetingDistances(traces.back(), traced.At, nearest, farthest)) continue;
            j.NearestReach = j.NearestReach < 0 ? nearest : std::min(j.NearestReach, nearest);
        }
    }
    return traced;
}

// Each button's press moments played from a few distances at which its boxes would meet hers; then from
// each distance a player jumps in from (and farther out, where the jump carries her over the head from
// all of them, up to the farthest, and no button meets her from there).
void PlayJumpIns(TTracedJump& traced) {
    TJumpReach& jump = traced.Reach;
    for (size_t b = 0; b < jump.JumpIns.size(); ++b) {
        TJumpIn& j = jump.JumpIns[b];
        for (size_t k = 0; k < traced.Traces[b].size(); ++k) {
            int32_t nearest = 0;
            int32_t farthest = 0;
            if (!MeetingDistances(traced.Traces[b][k], traced.At, nearest, farthest)) continue;
            const int32_t press = traced.Shape.Top + static_cast<int32_t>(k) * kPressStep;
            for (int32_t c = 1; c <= kCandidates; ++c) {
                const int32_t distance = nearest + (farthest - nearest) * c / (kCandidates + 1);
                if (distance <= jump.Apart) PlayJumpIn(jump.Kind, j, press, distance);
            }
        }
        for (int32_t i = 0; i < kBandDistances; ++i) {
            if (MeetsFrom(jump.Kind, j, traced.Traces[b], traced.Shape, traced.At, BandDistance(i)))
                j.BandMet |= uint64_t{1} << i;
        }
    }
    const bool farthestMet = (BandMet(jump.JumpIns) >> (kBandDistances - 1) & 1U) != 0;
    jump.FartherTried = PassesOverTheBand(jump.Arc) && !farthestMet;
    if (!jump.FartherTried) return;
    for (size_t b = 0; b < jump.JumpIns.size(); ++b) {
        for (int32_t d = kBandFarthest + 1; d <= jump.Apart; ++d) {
            if (MeetsFrom(jump.Kind, jump.JumpIns[b], traced.Traces[b], traced.Shape, traced.At, d))
                ExtendRuns(jump.JumpIns[b].Farther, d);
        }
    }
}

bool SameBox(const TBox& a, const TBox& b) {
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

bool SameCourse(const TOutcome& a, const TOutcome& b) {
    if (a.TraceCount != b.TraceCount || a.Started != b.Started || a.Contact != b.Contact) return false;
    for (int32_t i = 0; i < a.TraceCount; ++i) {
        const TTraceFrame& f = a.Trace[i];
        const TTraceFrame& g = b.Trace[i];
        if (f.AttackOn != g.AttackOn || f.Airborne != g.Airborne || f.Hundredths != g.Hundredths ||
            f.Y != g.Y || f.Cell != g.Cell || !SameBox(f.Attack1, g.Attack1) ||
            !SameBox(f.Attack2, g.Attack2) || !SameBox(f.Push, g.Push))
            return false;
    }
    return true;
}

// Whether two jumps go alike: the same flight, and each press moment of each button the same course
// frame by frame, her place, boxes and pictures.
bool PlaysAlike(const TTracedJump& a, const TTracedJump& b) {
    if (a.Reach.Arc.Count != b.Reach.Arc.Count || a.Traces.size() != b.Traces.size()) return false;
    for (int32_t i = 0; i < a.Reach.Arc.Count; ++i) {
        const TArcPoint& p = a.Reach.Arc.Points[static_cast<size_t>(i)];
        const TArcPoint& q = b.Reach.Arc.Points[static_cast<size_t>(i)];
        if (p.Hundredths != q.Hundredths || p.Up != q.Up) return false;
    }
    for (size_t button = 0; button < a.Traces.size(); ++button) {
        if (a.Traces[button].size() != b.Traces[button].size()) return false;
        for (size_t k = 0; k < a.Traces[button].size(); ++k) {
            if (!SameCourse(a.Traces[button][k], b.Traces[button][k])) return false;
        }
    }
    return true;
}

// The rows' word for the jump: "hop" or "held".
const char* Word(TJump kind) { return kind == TJump::Held ? "held" : "hop"; }

}  // namespace

bool Touching(const TPictureMeasure& m) { return m.Drawn && m.Gap <= kTouching; }

bool TouchesBody(const TPictureMeasure& m) {
    return Touching(m) && m.MeetHeight >= kBodyShare * m.OpponentTop;
}

const char* JumpName(TJump kind) { return kind == TJump::Held ? "held jump" : "hop"; }

std::string RowName(TJump kind, const TJumpIn& j) { return Text("%s %s", j.Name, Word(kind)); }

std::string BandName(TJump kind) { return Text("%s@%d-%d", Word(kind), kBandNearest, kBandFarthest); }

std::vector<TJumpReach> FindJumpIns() {
    TTracedJump hop = TraceJump(TJump::Hop);
    PlayJumpIns(hop);
    TTracedJump held = TraceJump(TJump::Held);
    if (PlaysAlike(hop, held)) {
        // Up held changes nothing of her course: every play would repeat the hop's.
        held.Reach.JumpIns = hop.Reach.JumpIns;
        held.Reach.FartherTried = hop.Reach.FartherTried;
        held.Reach.AsHop = true;
    } else {
        PlayJumpIns(held);
    }
    return {hop.Reach, held.Reach};
}

uint64_t BandMet(const std::vector<TJumpIn>& jumpIns) {
    uint64_t met = 0;
    for (const TJumpIn& j : jumpIns) met |= j.BandMet;
    return met;
}

std::vector<TRange> FartherMet(const TJumpReach& jump) {
    std::vector<TRange> runs;
    for (int32_t d = kBandFarthest + 1; d <= jump.Apart; ++d) {
        const bool met = std::any_of(jump.JumpIns.begin(), jump.JumpIns.end(), [d](const TJumpIn& j) {
            return std::any_of(j.Farther.begin(), j.Farther.end(),
                               [d](const TRange& r) { return d >= r.From && d <= r.To; });
        });
        if (met) ExtendRuns(runs, d);
    }
    return runs;
}

}  // namespace reach
