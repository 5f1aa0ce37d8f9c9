#include "tools/movelist/row_player.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/constants.h"
#include "framework/record.h"
#include "tools/movelist/census.h"
#include "tools/movelist/fighter_marks.h"
#include "tools/movelist/keypad.h"
#include "tools/movelist/move_needs.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

using reach::Text;

constexpr int32_t kGuardDistance = 40;  // px: within the opponent's jab
constexpr int32_t kMargin = 4;          // px inside a row's distance bound
constexpr int32_t kCrouchFrames = 12;   // down held before the motion of a crouching row
// "pressed N times": each press down and let go this many frames, or, where that is too slow for the
// move, the fastest a pad gives.
constexpr int32_t kPaces[] = {2, 1};
constexpr int32_t kBlowAt = -6;      // the opponent's blow, frames before her first press
constexpr int32_t kHeldSettle = 45;  // frames a button held from the start is given to play out
constexpr int32_t kNoPress = 1 << 20;

// A jump's shape, frames after leaving the floor: its top and its last frame in the air.
struct TJumpShape {
    int32_t Top = 0;
    int32_t Last = 0;
    bool Known = false;
};

TJumpShape ShapeOf(char jump, bool held) {
    reach::TTry t;
    t.Distance = kMiddleDistance;
    t.Entry.Jump = held ? reach::TJump::Held : reach::TJump::Hop;
    t.Entry.JumpBits = static_cast<uint16_t>(DigitBits(jump));
    t.Entry.PressAfter = kNoPress;
    t.Trace = true;
    const reach::TOutcome o = reach::Try(t);
    TJumpShape s;
    int32_t first = -1, top = -1, topY = 1 << 30;
    for (int32_t i = 0; i < o.TraceCount; ++i) {
        const reach::TTraceFrame& f = o.Trace[i];
        if (!f.Airborne) {
            if (first >= 0) break;
            continue;
        }
        if (first < 0) first = f.Frame;
        if (f.Y < topY) topY = f.Y, top = f.Frame;
        s.Last = f.Frame - first;
    }
    s.Known = first >= 0;
    s.Top = top - first;
    return s;
}

// The moments in the air a stroke's press may come, frames after leaving the floor, as the needs place
// it: first the middle of its stretch (near the top unless the needs say rising, falling, low or high),
// then the rest of the stretch nearest first. A player finds the moment that works; so does the checker.
std::vector<int32_t> PressMoments(const TJumpShape& s, const TNeeds& n, int32_t earliest) {
    const int32_t top = s.Top, fall = s.Last - s.Top;
    int32_t lo = top - top / 4, hi = top + fall / 4;  // near the top
    if (n.Rising) lo = 1, hi = top - 1;
    if (n.Falling) lo = top + 1, hi = s.Last - 1;
    if (n.Low) {
        if (n.Rising)
            hi = std::max(1, top / 4);
        else
            lo = top + fall * 3 / 4, hi = s.Last - 1;
    }
    if (n.High) {
        if (n.Rising)
            lo = top - top / 4;
        else if (n.Falling)
            hi = top + fall / 4;
        else
            lo = top - top / 4, hi = top + fall / 4;
    }
    lo = std::max(lo, earliest);
    hi = std::min(std::max(hi, lo), std::max(s.Last - 1, lo));
    const int32_t middle = (lo + hi) / 2;
    std::vector<int32_t> moments;
    for (int32_t d = 0; middle - d >= lo || middle + d <= hi; ++d) {
        if (middle - d >= lo) moments.push_back(middle - d);
        if (d > 0 && middle + d <= hi) moments.push_back(middle + d);
    }
    return moments;
}

int32_t LeadLength(const reach::TEntry& e) {
    int32_t total = 0;
    for (const reach::TPadStep& s : e.Lead) total += s.Frames;
    return total;
}

// A stroke as the reach kit enters it: its motion as lead steps (the last held with the buttons), or,
// with no button, all but its last position, whose press is the stroke's.
bool EntryOf(const TStroke& s, const TNeeds& n, bool crouchFirst, int32_t pace, reach::TEntry* e,
             std::string* error) {
    std::vector<reach::TPadStep> steps;
    auto add = [&steps](uint16_t bits, int32_t frames) {
        if (!steps.empty() && steps.back().Bits == bits)
            steps.back().Frames += frames;
        else
            steps.push_back(reach::TPadStep{bits, frames});
    };
    if (crouchFirst) add(padDown, kCrouchFrames);
    const std::string& m = s.Motion;
    const size_t played = s.Buttons != 0 ? m.size() : m.size() - 1;
    for (size_t i = 0; i < played; ++i) add(static_cast<uint16_t>(DigitBits(m[i])), kStepFrames);
    const uint16_t last = m.empty() ? 0 : static_cast<uint16_t>(DigitBits(m.back()));
    for (int32_t k = 1; k < n.Presses; ++k) {
        add(static_cast<uint16_t>(last | s.Buttons), pace);
        add(last, pace);
    }
    if (steps.size() > e->Lead.size()) {
        *error = "a motion longer than the checker plays";
        return false;
    }
    std::copy(steps.begin(), steps.end(), e->Lead.begin());
    e->Button = s.Buttons != 0 ? s.Buttons : last;
    // A motion ending on 5 is played by letting go: that is its press.
    e->LetGo = s.Buttons == 0 && last == 0;
    return true;
}

// The distance a row is played at (px): inside its bounds with a margin, else the middle distance.
int32_t PlayDistance(const TNeeds& n, bool guarding) {
    const int32_t plain = guarding ? kGuardDistance : kMiddleDistance;
    if (n.MinPx >= 0 && n.MaxPx >= 0) return (n.MinPx + n.MaxPx - 1) / 2;
    if (n.MaxPx >= 0) return std::max(1, std::min(plain, n.MaxPx - kMargin));
    if (n.MinPx >= 0) return std::max(plain, n.MinPx + kMargin);
    return plain;
}

// The gauge a row is played with: what it needs, or (below a bound) half the bound, away from the gain
// a few frames of the fight may bring; none when it names none.
int32_t PlayGauge(const TNeeds& n) {
    if (n.Gauge >= 0) return n.Gauge;
    if (n.GaugeBelow >= 0) return n.GaugeBelow / 2;
    return 0;
}

std::string Named(int32_t fighter, int32_t action) {
    const std::string name = ActionName(fighter, action);
    return name.empty() ? std::to_string(action) : std::to_string(action) + " (" + name + ")";
}

// The frames, from her press, at which the opponent's blow (pressed at after 0) has its attack out.
std::pair<int32_t, int32_t> BlowWindow(uint16_t blow, int32_t distance) {
    constexpr int32_t kWait = 60;
    reach::TTry t;
    t.Distance = distance;
    t.OpponentButton = blow;
    t.Entry.Lead[0] = reach::TPadStep{0, kWait};
    t.OpponentPressAfter = -kWait;
    t.Frames = 1;
    int32_t first = -1, last = -1;
    t.BeforeReaders = [&](int32_t after) {
        if (FighterRecords[1].AttackOff != 0) return;
        if (first < 0) first = after + kWait;
        last = after + kWait;
    };
    reach::Try(t);
    return {first, last};
}

// A move of hers: her own actions, the jumps and the common back step.
bool IsMove(int32_t action) {
    return action >= actOwnBase || (action >= actJumpUp && action <= actJumpBack) || action == actBackStep;
}

class TRowPlayer {
public:
    TRowPlayer(int32_t fighter, const TMoveRow& row) : fighter_(fighter), row_(row), n_(row.Needs) {}

    TPlayed Play(const TWay& way) {
        TPlayed first;
        const size_t paces = n_.Presses > 1 ? std::size(kPaces) : 1;
        for (size_t k = 0; k < paces; ++k) {
            TPlayed p;
            p.Way = way.Text;
            reach::TTry t;
            pace_ = kPaces[k];
            air_.clear();
            if (!Build(way, &t, &p.Problem)) return p;
            // In the air, each moment of the stretch the needs name until one works; on the floor, the one.
            std::vector<int32_t> moments = {t.Entry.PressAfter};
            if (!air_.empty()) moments = air_;
            for (size_t i = 0; i < moments.size(); ++i) {
                t.Entry.PressAfter = moments[i];
                TPlayed tried = Once(way, t);
                if (k == 0 && i == 0) first = tried;
                if (tried.StartedRight) return AlsoNearest(way, t, tried);
            }
        }
        return first;
    }

    // The try that plays the way as Play first plays it (in the air, at its first moment).
    bool Made(const TWay& way, reach::TTry* t, std::string* problem) { return Build(way, t, problem); }

private:
    // A move on the floor that names no distance comes out at any: played again as near as the two can
    // stand (pushed apart from right on top of each other), where every near version of hers is the one.
    TPlayed AlsoNearest(const TWay& way, reach::TTry t, const TPlayed& played) {
        const bool anyDistance = n_.MinPx < 0 && n_.MaxPx < 0 && !n_.Guarding && !n_.OpponentAttacking;
        if (!anyDistance || way.Strokes[0].Jump != 0) return played;
        t.Distance = 0;
        // Only which version starts is asked here: the cost is the row's distance's.
        t.PlayToTheEnd = false;
        t.PlayOn = 0;
        TPlayed near = Once(way, t);
        if (near.Ok) return played;
        near.Problem = Text("as near as they stand (%d px): ", near.Px) + near.Problem;
        return near;
    }

    TPlayed Once(const TWay& way, reach::TTry& t) {
        TPlayed p;
        p.Way = way.Text;
        if (n_.OpponentAttacking && !TimeTheBlow(&t, &p.Problem)) return p;
        reach::TOutcome o = reach::Try(t);
        // To guard, the opponent's first blow that she guards.
        for (const uint16_t blow : {reach::kLK, reach::kHP, reach::kHK}) {
            if (!n_.Guarding || o.ThenPressed) break;
            t.OpponentButton = blow;
            o = reach::Try(t);
        }
        p.Px = o.PressDistance / 100;
        p.Started = MoveStartedAtPress(o);
        p.Stayed = o.Started;
        if ((t.HasThen && !o.ThenPressed) || (!t.HasThen && o.Started == 0 && o.PressDistance == 0)) {
            p.Problem =
                n_.Guarding ? "she never came to guard the opponent's blow" : "the last stroke never came";
            return p;
        }
        if (p.Started == 0) {
            p.Problem = "nothing started; she stayed in " + Named(fighter_, p.Stayed);
        } else if (p.Started != row_.Action) {
            p.Problem = "started " + Named(fighter_, p.Started) + " instead";
        }
        const int32_t seen = o.PressDistance;
        const bool tooNear =
            n_.MinPx >= 0 && (seen < n_.MinPx * 100 || (n_.MinOpen && seen == n_.MinPx * 100));
        if (p.Problem.empty() && (tooNear || (n_.MaxPx >= 0 && seen >= n_.MaxPx * 100))) {
            p.Problem =
                Text("her readers saw %d.%02d px, outside the row's distance", seen / 100, seen % 100);
        }
        if (p.Problem.empty() && n_.OpponentAttacking && !o.OpponentAttacking) {
            p.Problem = "the opponent's attack was not out at the press";
        }
        p.StartedRight = p.Problem.empty();
        if (p.StartedRight && t.PlayToTheEnd) {
            p.Taken = o.GaugeTaken;
            p.Problem = CostProblem(p.Taken);
        }
        p.Ok = p.Problem.empty();
        return p;
    }

    // What the move took against the row's cost, to the hundredth of a stock the screen shows.
    std::string CostProblem(int32_t taken) const {
        const int32_t shown = (taken + 50) / 100 * 100;
        auto near = [shown](int32_t cost) { return cost >= 0 && std::abs(shown - cost) <= kCostTolerance; };
        if (n_.Cost < 0 && shown <= kCostTolerance) return "";
        if (near(n_.Cost) || near(n_.CostIf)) return "";
        std::string written = "no cost";
        if (n_.Cost >= 0) written = "costs " + GaugeText(n_.Cost);
        if (n_.CostIf >= 0) written += " (" + GaugeText(n_.CostIf) + " " + n_.CostIfWhat + ")";
        return "took " + GaugeText(shown) +
               " from the gauge between the press and the end of her move, the row says " + written;
    }

    bool Build(const TWay& way, reach::TTry* t, std::string* problem) {
        const std::vector<TStroke>& strokes = way.Strokes;
        const TStroke& first = strokes[0];
        const bool then = strokes.size() > 1;
        if (n_.Guarding && then)
            return Refuse(problem, "\"guarding\" plays one stroke after the guard: no \", then\"");
        if (then && strokes[1].Jump != 0)
            return Refuse(problem,
                          "the stroke after \", then\" is played where the first leaves her: no jump prefix");
        if ((n_.Guarding || n_.Crouching) && first.Jump != 0)
            return Refuse(problem, "\"guarding\" and \"crouching\" are on the floor: no jump prefix");
        if (n_.Guarding && n_.Held != 0) return Refuse(problem, "\"guarding\" holds back, no button");
        t->Distance = PlayDistance(n_, n_.Guarding);
        t->Gauge = PlayGauge(n_);
        t->PlayThrough = true;
        // On until the move is over, what it sent out too, for what it takes from the gauge.
        t->PlayToTheEnd = true;
        t->PlayOn = reach::kMoveFrames;
        if (n_.LifeMark) {
            const int32_t mark = LifeMarkOf(fighter_);
            if (mark == 0) return Refuse(problem, "her readers look for no life mark");
            t->BeforeReaders = [mark](int32_t) { FighterRecords[0].LifeMax = mark; };
        }
        if (n_.Guarding) {
            // She holds back (down-back) until her guard reaction, then plays the stroke.
            t->Entry.Hold = static_cast<uint16_t>(reach::kBack | (n_.Crouching ? padDown : 0));
            t->HasThen = true;
            t->ThenWhen = reach::TWhen::GuardReaction;
            t->OpponentButton = reach::kLP;
            t->OpponentPressAfter = kBlowAt;
            return EntryOf(first, n_, false, pace_, &t->Then, problem);
        }
        const TNeeds plain{};
        if (!EntryOf(first, then ? plain : n_, n_.Crouching, pace_, &t->Entry, problem)) return false;
        if (first.Jump != 0) {
            const TJumpShape shape = ShapeOf(first.Jump, n_.HeldJump);
            if (!shape.Known) return Refuse(problem, "she never left the floor");
            t->Entry.Jump = n_.HeldJump ? reach::TJump::Held : reach::TJump::Hop;
            t->Entry.JumpBits = static_cast<uint16_t>(DigitBits(first.Jump));
            // The motion is played in the air: it starts after she leaves the floor.
            const int32_t earliest = LeadLength(t->Entry) + 1;
            t->Entry.PressAfter = std::max(shape.Top, earliest);
            if (!then) air_ = PressMoments(shape, n_, earliest);
        }
        if (then) {
            t->HasThen = true;
            t->ThenWhen = n_.Rising    ? reach::TWhen::Rising
                          : n_.Falling ? reach::TWhen::Falling
                                       : reach::TWhen::CanAct;
            if (!EntryOf(strokes[1], n_, false, pace_, &t->Then, problem)) return false;
            // Its directions are written as she faces when it starts: a move between may turn her round.
            t->Then.AsSheFaces = true;
        }
        return Hold(n_.Held, first, then ? &strokes[1] : nullptr, t, problem);
    }

    static bool Refuse(std::string* problem, const char* why) {
        *problem = why;
        return false;
    }

    // Buttons kept down from their first press on: from the first stroke's press through the second, or
    // from the second's press; one neither presses is held from the start, and the input waits until
    // what its press started is over.
    static bool Hold(uint16_t held, const TStroke& first, const TStroke* second, reach::TTry* t,
                     std::string* problem) {
        bool fromStart = false;
        for (const uint16_t b : {reach::kLP, reach::kHP, reach::kLK, reach::kHK}) {
            if ((held & b) == 0) continue;
            if ((first.Buttons & b) != 0) {
                t->Entry.Hold |= b;
                t->Then.Hold |= b;
                if (!fromStart) t->Entry.HoldLead = 0;
            } else if (second != nullptr && (second->Buttons & b) != 0) {
                t->Then.Hold |= b;
                t->Then.HoldLead = 0;
            } else {
                t->Entry.Hold |= b;
                t->Then.Hold |= b;
                t->Entry.HoldLead = -1;
                fromStart = true;
            }
        }
        if (!fromStart) return true;
        auto& lead = t->Entry.Lead;
        if (lead.back().Frames != 0) return Refuse(problem, "a motion longer than the checker plays");
        std::rotate(lead.rbegin(), lead.rbegin() + 1, lead.rend());
        lead[0] = reach::TPadStep{0, kHeldSettle};
        return true;
    }

    // The opponent's heavy punch timed so that its attack is out at her press.
    bool TimeTheBlow(reach::TTry* t, std::string* problem) {
        const auto [on, off] = BlowWindow(reach::kHP, t->Distance);
        if (on < 0) return Refuse(problem, "the opponent's heavy punch puts out no attack");
        int32_t press = 0;
        if (t->Entry.Jump != reach::TJump::None) press = FloorFrames(*t) + t->Entry.PressAfter;
        t->OpponentButton = reach::kHP;
        t->OpponentPressAfter = press - (on + off) / 2;
        return true;
    }

    // Frames from the ground press to the first frame in the air of the stroke's jump.
    static int32_t FloorFrames(const reach::TTry& t) {
        reach::TTry probe = t;
        probe.Entry.Button = 0;
        probe.Entry.PressAfter = kNoPress;
        probe.PlayThrough = false;
        probe.PlayOn = 0;
        probe.HasThen = false;
        probe.OpponentButton = 0;
        probe.BeforeReaders = nullptr;
        probe.Trace = true;
        const reach::TOutcome o = reach::Try(probe);
        for (int32_t i = 0; i < o.TraceCount; ++i) {
            if (o.Trace[i].Airborne) return o.Trace[i].Frame;
        }
        return 0;
    }

    const int32_t fighter_;
    const TMoveRow& row_;
    const TNeeds& n_;
    std::vector<int32_t> air_;  // the press moments to try in the air
    int32_t pace_ = kPaces[0];
};

}  // namespace

int32_t MoveStartedAtPress(const reach::TOutcome& o) {
    for (int32_t k = 0; k <= reach::kPressLength; ++k) {
        const int32_t read = o.ReaderStarts[k];
        if (read != 0 && !IsSharedMovement(read)) return read;
        if (IsMove(o.FrameStarts[k])) return o.FrameStarts[k];
    }
    return 0;
}

int32_t JumpTop(char jump, bool held) {
    const TJumpShape s = ShapeOf(jump, held);
    return s.Known ? s.Top : -1;
}

bool RowTry(int32_t fighter, const TMoveRow& row, const TWay& way, reach::TTry* t, std::string* problem) {
    return TRowPlayer(fighter, row).Made(way, t, problem);
}

std::vector<TPlayed> PlayRow(int32_t fighter, const TMoveRow& row) {
    const TMatchStart matchStart;
    std::vector<TPlayed> played;
    for (const TWay& way : row.Ways) played.push_back(TRowPlayer(fighter, row).Play(way));
    return played;
}

}  // namespace movelist
