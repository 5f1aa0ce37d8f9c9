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

// The trace's frames from the first airborne one on.
int32_t FirstAirborne(const TOutcome& o) {
    for (int32_t i = 0; i < o.TraceCount; ++i) {
        if (o.Trace[i].Airborne) return i;
    }
    return -1;
}

TJumpShape ShapeOfJump() {
    TTry t = JumpTry(0, 0, kOutOfReach);
    t.Trace = true;
    const TOutcome o = Try(t);
    TJumpShape shape;
    const int32_t first = FirstAirborne(o);
    if (first < 0) return shape;
    int32_t top = first;
    int32_t last = first;
    for (int32_t i = first; i < o.TraceCount && o.Trace[i].Airborne; ++i) {
        if (o.Trace[i].Y < o.Trace[top].Y) top = i;
        last = i;
    }
    shape.Top = top - first;
    shape.Landing = last - first;
    return shape;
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
        for (int32_t c = 1; c <= kCandidates; ++c) {
            const int32_t d = nearest + (farthest - nearest) * c / (kCandidates + 1);
            TTry real = JumpTry(button, press, d);
            real.KeepPictures = true;
            const TOutcome o = Try(real);
            if (o.Contact == TContact::None || o.Landed || !o.Airborne) continue;
            const TJumpTry found{d, press, MeasurePictures(o.Shown[0], o.Shown[1])};
            const bool good = TouchesBody(found.Pictures);
            // The best: a good one over any other, then the one meeting her highest.
            if (j.Contacts == 0 || (good && !j.Good) ||
                (good == j.Good && found.Pictures.MeetHeight > j.Best.Pictures.MeetHeight)) {
                j.Best = found;
                j.Good = j.Good || good;
            }
            if (j.Contacts == 0 || found.Pictures.Gap > j.Farthest.Pictures.Gap) j.Farthest = found;
            ++j.Contacts;
        }
    }
    return j;
}

}  // namespace

bool Touching(const TPictureMeasure& m) { return m.Drawn && m.Gap <= kTouching; }

bool TouchesBody(const TPictureMeasure& m) {
    return Touching(m) && m.MeetHeight >= kBodyShare * m.OpponentTop;
}

std::vector<TJumpIn> FindJumpIns() {
    const TJumpShape shape = ShapeOfJump();
    const TShown opponent = OpponentAtRest(TStance::Standing, kOutOfReach);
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

}  // namespace reach
