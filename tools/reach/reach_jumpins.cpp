#include "tools/reach/reach_jumpins.h"

#include <algorithm>

#include "framework/constants.h"

namespace reach {
namespace {

// Far enough that no jump reaches her: the traces are played from here.
constexpr int32_t kOutOfReach = 260;
// Press moments tried, frames apart, from the top of the jump until just before landing.
constexpr int32_t kPressStep = 1;
constexpr int32_t kLastPressBeforeLanding = 3;
// Distances played for real per press moment, spread over those the trace finds.
constexpr int32_t kCandidates = 4;

struct TJumpShape {
    int32_t Top = 0;      // frames after leaving the floor at the top of the jump
    int32_t Landing = 0;  // frames after leaving the floor at the last airborne frame
};

TTry JumpTry(uint16_t button, int32_t pressAfter, int32_t distance) {
    TTry t;
    t.Distance = distance;
    t.Entry.JumpIn = true;
    t.Entry.Button = button;
    t.Entry.PressAfter = pressAfter;
    return t;
}

TJumpShape ShapeOf(const TJumpArc& arc) {
    return TJumpShape{TopFrame(arc), arc.Count > 0 ? arc.Count - 1 : 0};
}

bool Overlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2) { return a1 < b2 && b1 < a2; }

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
            if (a.X1 >= a.X2 || a.Y1 >= a.Y2) continue;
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

// Plays one jump-in for real and notes it when it connects before she lands; true when it meets her head
// or body with the limb touching.
bool PlayJumpIn(TJumpIn& j, int32_t press, int32_t distance) {
    TTry real = JumpTry(j.Button, press, distance);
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

TJumpIn FindJumpIn(const char* name, uint16_t button, const TJumpShape& shape, const TShown& opponent) {
    TJumpIn j;
    j.Name = name;
    j.Button = button;
    for (int32_t press = shape.Top; press <= shape.Landing - kLastPressBeforeLanding; press += kPressStep) {
        TTry trace = JumpTry(button, press, kOutOfReach);
        trace.Trace = true;
        const TOutcome traced = Try(trace);
        if (j.Action == 0 && traced.Started >= actOwnBase) j.Action = traced.Started;
        int32_t nearest = 0;
        int32_t farthest = 0;
        if (!MeetingDistances(traced, opponent, nearest, farthest)) continue;
        for (int32_t c = 1; c <= kCandidates; ++c)
            PlayJumpIn(j, press, nearest + (farthest - nearest) * c / (kCandidates + 1));
    }
    // The distances a player jumps in from, every moment of the fall until one meets her: as she passes
    // over, the push between the bodies and the opponent's turn move them off what the traces find.
    for (int32_t i = 0; i < kBandDistances; ++i) {
        for (int32_t press = shape.Top; press <= shape.Landing - kLastPressBeforeLanding;
             press += kPressStep) {
            if (!PlayJumpIn(j, press, BandDistance(i))) continue;
            j.BandMet |= uint64_t{1} << i;
            break;
        }
    }
    return j;
}

}  // namespace

bool Touching(const TPictureMeasure& m) { return m.Drawn && m.Gap <= kTouching; }

bool TouchesBody(const TPictureMeasure& m) {
    return Touching(m) && m.MeetHeight >= kBodyShare * m.OpponentTop;
}

std::vector<TJumpIn> FindJumpIns(TJumpArc* arc) {
    const TShown opponent = OpponentAtRest(TStance::Standing, kOutOfReach);
    TTry jump = JumpTry(0, 0, kOutOfReach);
    jump.Trace = true;
    *arc = ArcOf(Try(jump), opponent.Boxes);
    const TJumpShape shape = ShapeOf(*arc);
    TShown at = opponent;
    at.X = 0;
    std::vector<TJumpIn> found;
    const struct {
        const char* Name;
        uint16_t Button;
    } buttons[] = {{"j+LP", kLP}, {"j+HP", kHP}, {"j+LK", kLK}, {"j+HK", kHK}};
    for (const auto& b : buttons) found.push_back(FindJumpIn(b.Name, b.Button, shape, at));
    return found;
}

uint64_t BandMet(const std::vector<TJumpIn>& jumpIns) {
    uint64_t met = 0;
    for (const TJumpIn& j : jumpIns) met |= j.BandMet;
    return met;
}

}  // namespace reach
