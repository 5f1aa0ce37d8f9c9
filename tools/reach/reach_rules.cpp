#include "tools/reach/reach_rules.h"

#include <algorithm>

#include "fighters/thessa/thessa.h"
#include "tools/reach/reach_lists.h"
#include "tools/reach/reach_text.h"

namespace reach {
namespace {

constexpr const char* kFacings[2] = {"R", "L"};

std::string Span(const TReach& r) { return RunsText(r, "none"); }

std::string Needs(int32_t from, int32_t to) { return Text("needs %d-%d", from, to); }

// "R stand 14-47" after a comma for the second facing.
std::string Facing(int32_t f, const char* what, const TReach& r) {
    return Text("%s%s %s %s", f > 0 ? ", " : "", kFacings[f], what, Span(r).c_str());
}

int32_t Facings(const TMove& m) { return m.Heavy ? 2 : 1; }

// What a reach lacks of the distances it needs, run by run with why: "misses 72-82" where nothing but
// her pictures explains it, "75-89: the pushback of a guarded first blow" where the move's own motion
// does.
struct TLacks {
    bool Any = false;
    bool Unexplained = false;
    std::string Text;
};

// `against` names the opponent's stance where a move is judged against more than one: "guard ".
void AddLack(TLacks& l, int32_t from, int32_t to, TMissCause why, const char* against) {
    const bool motion = ByTheMovesMotion(why);
    l.Any = true;
    l.Unexplained = l.Unexplained || !motion;
    const std::string run = RangeText(TRange{from, to});
    l.Text += motion ? Text("; %s%s: %s", against, run.c_str(), MissCauseText(why))
                     : Text("; %smisses %s", against, run.c_str());
}

TLacks LacksOf(const TReach& r, int32_t from, int32_t to, const char* against = "") {
    TLacks l;
    for (const TRange& g : Gaps(r, from, to)) {
        int32_t start = g.From;
        for (int32_t d = g.From; d <= g.To; ++d) {
            if (d < g.To && r.MissAt(d + 1) == r.MissAt(start)) continue;
            AddLack(l, start, d, r.MissAt(start), against);
            start = d + 1;
        }
    }
    return l;
}

// Holds when nothing lacks; a lack the move's own motion explains exempts, any other fails.
TState Of(const TLacks& l) {
    if (!l.Any) return TState::Holds;
    return l.Unexplained ? TState::Fails : TState::Exempt;
}

TState Worst(TState a, TState b) {
    if (a == TState::Fails || b == TState::Fails) return TState::Fails;
    return a == TState::Exempt || b == TState::Exempt ? TState::Exempt : TState::Holds;
}

const TMove* MoveOf(const TFighterReach& r, int32_t action) {
    for (const TMove& m : r.Moves) {
        if (m.Action == action) return &m;
    }
    return nullptr;
}

void Add(std::vector<TVerdict>& out, const std::string& move, TRule rule, TState state, std::string detail) {
    out.push_back(TVerdict{move, rule, state, std::move(detail)});
}

TState Of(bool holds) { return holds ? TState::Holds : TState::Fails; }

// Rule 1: what each split asks of its far and its near version, gathered by move (a move may be the
// near version of a button alone and of the same button with forward held).
struct TSplitNeeds {
    const TMove* Move = nullptr;
    bool Far = false;
    int32_t From = 1 << 30;  // a far version: connects from here ...
    int32_t To = -1;         // ... to here; a near version: up to here
    std::string Inputs;
};

void NeedOf(std::vector<TSplitNeeds>& needs, const TMove* m, bool far, int32_t from, int32_t to,
            const char* input) {
    if (m == nullptr) return;
    auto it = std::find_if(needs.begin(), needs.end(),
                           [&](const TSplitNeeds& n) { return n.Move == m && n.Far == far; });
    if (it == needs.end()) {
        needs.push_back(TSplitNeeds{m, far, 1 << 30, -1, {}});
        it = needs.end() - 1;
    }
    it->From = std::min(it->From, from);
    it->To = std::max(it->To, to);
    it->Inputs += Text("%s%s", it->Inputs.empty() ? "" : " ", input);
}

void NearFar(const TFighterReach& r, std::vector<TVerdict>& out) {
    std::vector<TSplitNeeds> needs;
    for (const TButtonMap& map : r.Buttons) {
        for (const TSplit& s : map.Splits) {
            if (s.Near == 0 || s.Far == 0) continue;
            NeedOf(needs, MoveOf(r, s.Far), true, s.Distance, s.Distance + kPastSplit, map.Input.Name);
            NeedOf(needs, MoveOf(r, s.Near), false, kNearestTried, s.Distance - 1, map.Input.Name);
        }
    }
    for (const TSplitNeeds& n : needs) {
        TState state = TState::Holds;
        std::string detail;
        std::string lacks;
        for (int32_t f = 0; f < Facings(*n.Move); ++f) {
            const TReach& st = n.Move->Standing[static_cast<size_t>(f)];
            // The near version from where it first connects up to the split.
            const int32_t from = n.Far ? n.From : st.Any ? std::min(st.Nearest, n.To) : kNearestTried;
            const TLacks l = LacksOf(st, from, n.To);
            state = Worst(state, Of(l));
            detail += Facing(f, "stand", st);
            if (l.Any) lacks += Text(" (%s%s)", kFacings[f], l.Text.c_str());
        }
        const std::string need = n.Far ? Needs(n.From, n.To) : Text("needs up to %d", n.To);
        Add(out, n.Move->Name, TRule::NearFar, state,
            Text("%s; %s (%s %s version)%s", detail.c_str(), need.c_str(), n.Inputs.c_str(),
                 n.Far ? "far" : "near", lacks.c_str()));
    }
}

// Rule 2.
void AtRange(const TFighterReach& r, std::vector<TVerdict>& out) {
    const bool exempt = r.Fighter == kThessaId;
    const char* why = "exempt: she keeps farther out than any normal";
    for (const TAtRange& at : r.AtRange) {
        std::string misses;
        for (int32_t o = 0; o < kRosterFighters; ++o) {
            std::string sides;
            for (int32_t f = 0; f < 2; ++f) {
                if (!at.Connects[static_cast<size_t>(o)][static_cast<size_t>(f)]) sides += kFacings[f];
            }
            if (!sides.empty()) misses += Text(" %s(%s)", FighterName(o).c_str(), sides.c_str());
        }
        const std::string detail =
            Text("at %d: %s%s", r.Range, misses.empty() ? "all 11" : "misses", misses.c_str());
        Add(out, Text("%s@range", at.Input), TRule::Range, exempt ? TState::Exempt : Of(misses.empty()),
            exempt ? Text("%s; %s", why, detail.c_str()) : detail);
    }
    int32_t count = 0;
    std::string which;
    for (int32_t i = 0; i < kButtonNormals; ++i) {
        if (!r.NormalsAtRange[static_cast<size_t>(i)]) continue;
        ++count;
        which += Text(" %s", kButtonInputs[i].Name);
    }
    const std::string detail =
        Text("%d of 8 at %d vs %s:%s", count, r.Range, FighterName(r.Against).c_str(), which.c_str());
    Add(out, "normals@range", TRule::Range, exempt ? TState::Exempt : Of(count >= kNormalsAtRange),
        exempt ? Text("%s; %s", why, detail.c_str()) : detail);
}

// The distances a move with a guard rule of its own is used at: from where the game starts it (or it
// first meets a standing opponent) to where it last meets a standing opponent, within where the game
// starts it.
TRange UsedRange(const TMove& m, const TReach& standing) {
    const int32_t from = m.UsedFrom >= 0 ? m.UsedFrom : standing.Any ? standing.Nearest : kNearestTried;
    int32_t to = standing.Any ? standing.Farthest : from;
    if (m.UsedTo >= 0) to = std::min(to, m.UsedTo);
    return TRange{from, std::max(to, from)};
}

// Rule 3 for an overhead: its overhead blow meets a crouch, and a crouching guard, wherever the move is
// used.
void Overhead(const TMove& m, std::vector<TVerdict>& out) {
    TState state = TState::Holds;
    std::string detail;
    for (int32_t f = 0; f < Facings(m); ++f) {
        const auto i = static_cast<size_t>(f);
        const TReach& cr = m.OverheadCrouching[i];
        const TReach& guard = m.OverheadGuarded[i];
        const TRange used = UsedRange(m, m.Standing[i]);
        const TLacks l = LacksOf(cr, used.From, used.To);
        const TLacks g = LacksOf(guard, used.From, used.To, "guard ");
        state = Worst(state, Worst(Of(l), Of(g)));
        detail += Facing(f, "crouch", cr) + " guard " + Span(guard) + " " + Needs(used.From, used.To) +
                  l.Text + g.Text;
    }
    Add(out, m.Name, TRule::Overhead, state, detail);
}

// The distances a low's low blow must meet a standing opponent from: every one between the nearest and the
// farthest it meets her from (no hole), within where the game starts the move; where it never meets her,
// wherever the move is used.
TRange LowNeeds(const TMove& m, const TReach& low, const TReach& standing) {
    if (!low.Any) return UsedRange(m, standing);
    const int32_t from = std::max(low.Nearest, m.UsedFrom);
    const int32_t to = m.UsedTo >= 0 ? std::min(low.Farthest, m.UsedTo) : low.Farthest;
    return TRange{from, std::max(from, to)};
}

// A low: its low blow meets a standing opponent at her feet, from every distance of its reach.
void Low(const TMove& m, std::vector<TVerdict>& out) {
    TState state = TState::Holds;
    std::string detail;
    for (int32_t f = 0; f < Facings(m); ++f) {
        const auto i = static_cast<size_t>(f);
        const TReach& st = m.LowStanding[i];
        const TPictureMeasure& nearest = m.StandingNearest[i];
        const TPictureMeasure& farthest = m.StandingFarthest[i];
        // Where one of her objects strikes there is no limb of hers to measure.
        const bool feet = (!nearest.Drawn || nearest.MeetHeight <= kFeetHeight) &&
                          (!farthest.Drawn || farthest.MeetHeight <= kFeetHeight);
        const TRange used = LowNeeds(m, st, m.Standing[i]);
        const TLacks l = LacksOf(st, used.From, used.To);
        state = Worst(state, feet ? Of(l) : TState::Fails);
        detail += Facing(f, "stand", st) + " " + Needs(used.From, used.To);
        if (st.Any) detail += Text(" meets at %d/%d px", nearest.MeetHeight, farthest.MeetHeight);
        detail += l.Text;
    }
    Add(out, m.Name, TRule::Low, state, Text("%s (feet: up to %d)", detail.c_str(), kFeetHeight));
}

// A grab catches over the distances it is used at; one that nothing bounds, from some distance. (A
// grab the idle opponent may guard only has to reach her: her guard is the fight's rule.)
void Grab(const TMove& m, std::vector<TVerdict>& out) {
    if (m.UsedFrom < 0 && m.UsedTo < 0) {
        Add(out, m.Name, TRule::Grab, Of(m.Catches.Any),
            Text("catches %s, needs some distance", Span(m.Catches).c_str()));
        return;
    }
    const int32_t from = std::max(m.UsedFrom, kNearestTried);
    const int32_t to = std::max(m.UsedTo, from);
    const TLacks l = LacksOf(m.Catches, from, to);
    Add(out, m.Name, TRule::Grab, l.Any ? TState::Fails : TState::Holds,
        Text("catches %s %s (%s)%s", Span(m.Catches).c_str(), Needs(from, to).c_str(), m.UsedBy.c_str(),
             l.Text.c_str()));
}

void Counter(const TMove& m, std::vector<TVerdict>& out) {
    const TCounterTest& c = m.Counter;
    if (!c.Asked) {
        Add(out, m.Name, TRule::Counter, TState::Exempt, "answers air blows only");
        return;
    }
    std::string detail =
        Text("answer %d connects after %d of %d blows", m.CounterAction, c.Connected, c.Blows);
    if (c.Blows > 0) detail += Text(" (farthest blow %d)", c.FarthestBlow);
    Add(out, m.Name, TRule::Counter, Of(c.Blows > 0 && c.Connected == c.Blows), detail);
}

// Rule 4 for a ground normal.
void Crouch(const TFighterReach& r, const TMove& m, std::vector<TVerdict>& out) {
    std::string detail;
    bool holds = true;
    for (int32_t f = 0; f < Facings(m); ++f) {
        const TReach& st = m.Standing[static_cast<size_t>(f)];
        const TReach& cr = m.Crouching[static_cast<size_t>(f)];
        std::string misses;
        for (const TRange& run : Runs(st)) {
            for (const TRange& g : Gaps(cr, run.From, run.To)) {
                misses += Text("%s%s", misses.empty() ? "" : ",", RangeText(g).c_str());
            }
        }
        holds = holds && misses.empty();
        detail += Facing(f, "stand", st) + " crouch " + Span(cr);
        if (!misses.empty()) detail += Text(" (misses %s)", misses.c_str());
    }
    if (m.AntiAir) {
        const TAntiAir* listed = ListedAntiAirOf(r.Fighter, m.Action);
        Add(out, m.Name, TRule::Crouch, TState::Exempt,
            Text("anti-air: %s; %s", listed != nullptr ? listed->Why : "unguardable in the air",
                 detail.c_str()));
        return;
    }
    Add(out, m.Name, TRule::Crouch, Of(holds), detail);
}

void Hug(const TMove& m, std::vector<TVerdict>& out) {
    bool any = false;
    bool holds = true;
    std::string detail;
    for (int32_t f = 0; f < Facings(m); ++f) {
        const auto i = static_cast<size_t>(f);
        const TPictureMeasure& p = m.CrouchingFarthest[i];
        // Not met, or met by one of her objects: no blow of hers landed.
        if (!m.Crouching[i].Any || !p.Drawn) continue;
        any = true;
        holds = holds && Touching(p);
        detail += Text("%s%s at %d lands %d px off her", detail.empty() ? "" : ", ", kFacings[f],
                       m.Crouching[i].Farthest, p.Gap);
    }
    if (!any) return;
    Add(out, m.Name, TRule::Hug, Of(holds), detail);
}

// Rule 4 for her own crouch: the opponent's blows that meet it land on her drawn body.
void OwnCrouch(const TFighterReach& r, std::vector<TVerdict>& out) {
    bool any = false;
    bool holds = true;
    std::string detail;
    for (const TCrouchStruck& s : r.OwnCrouch) {
        if (!s.Reach.Any || !s.Pictures.Drawn) continue;
        any = true;
        holds = holds && Touching(s.Pictures);
        detail += Text("%s%s at %d lands %d px off", detail.empty() ? "" : ", ", s.Input, s.Reach.Farthest,
                       s.Pictures.Gap);
    }
    if (!any) return;
    Add(out, "her crouch", TRule::Hug, Of(holds),
        Text("%s's %s", FighterName(r.Against).c_str(), detail.c_str()));
}

// Rule 5: a jump-in that meets her head or body with the limb touching, and none with the limb off her;
// one that never connects because her jump brings it down onto a standing body only farther out than the
// two can stand is exempt.
void JumpIn(const TJumpReach& jump, const TJumpIn& j, std::vector<TVerdict>& out) {
    const std::string name = RowName(jump.Kind, j);
    if (j.Contacts == 0) {
        if (j.NearestReach > jump.Apart) {
            Add(out, name, TRule::JumpIn, TState::Exempt,
                Text("no contact before landing: %s brings it down onto a standing body only from %d px on, "
                     "farther than the two can stand apart (%d px)",
                     SlowedFall(jump.Arc) ? "her slowed fall" : "her jump", j.NearestReach, jump.Apart));
            return;
        }
        Add(out, name, TRule::JumpIn, TState::Fails, "no contact before landing");
        return;
    }
    const TJumpTry& b = j.Best;
    const TJumpTry& f = j.Farthest;
    const bool touching = Touching(f.Pictures);
    std::string detail =
        Text("%s from %d px, %d frames up: %d px off, meets at %d of %d px", j.Good ? "meets her" : "best",
             b.Distance, b.PressAfter, b.Pictures.Gap, b.Pictures.MeetHeight, b.Pictures.OpponentTop);
    if (!touching) {
        detail += Text("; from %d px, %d frames up it lands %d px off her", f.Distance, f.PressAfter,
                       f.Pictures.Gap);
    }
    Add(out, name, TRule::JumpIn, Of(j.Good && touching), detail);
}

// Rule 5 over the distances a player jumps in from: some air button meets her from each, unless her arc
// rules it out; where it carries her over the head from all of them, the words say where she meets
// farther out.
void JumpInBand(const TJumpReach& jump, std::vector<TVerdict>& out) {
    if (jump.JumpIns.empty()) return;
    const uint64_t met = BandMet(jump.JumpIns);
    const bool all = met == (uint64_t{1} << kBandDistances) - 1;
    const TState state =
        all ? TState::Holds : (ArcRulesOutTheRest(jump.Arc, met) ? TState::Exempt : TState::Fails);
    std::string words = BandWords(jump.Arc, met);
    if (jump.FartherTried) {
        const std::vector<TRange> farther = FartherMet(jump);
        words += farther.empty()
                     ? Text("; nor from farther out")
                     : Text("; farther out she meets from %s px", RangesText(farther, "").c_str());
        words += Text(" (tried up to %d px, as far apart as the two can stand)", jump.Apart);
    }
    Add(out, BandName(jump.Kind), TRule::JumpIn, state, words);
}

}  // namespace

const char* RuleName(TRule rule) {
    switch (rule) {
        case TRule::NearFar: return "near/far";
        case TRule::Range: return "range";
        case TRule::Overhead: return "overhead";
        case TRule::Low: return "low";
        case TRule::Grab: return "grab";
        case TRule::Counter: return "counter";
        case TRule::Crouch: return "crouch";
        case TRule::Hug: return "hug";
        case TRule::JumpIn: return "jump-in";
    }
    return "?";
}

int32_t RuleNumber(TRule rule) {
    switch (rule) {
        case TRule::NearFar: return 1;
        case TRule::Range: return 2;
        case TRule::Overhead:
        case TRule::Low:
        case TRule::Grab:
        case TRule::Counter: return 3;
        case TRule::Crouch:
        case TRule::Hug: return 4;
        case TRule::JumpIn: return 5;
    }
    return 0;
}

std::vector<TVerdict> CheckRules(const TFighterReach& r) {
    std::vector<TVerdict> out;
    NearFar(r, out);
    AtRange(r, out);
    for (const TMove& m : r.Moves) {
        if (m.Overhead) Overhead(m, out);
        if (m.Low) Low(m, out);
        if (m.Grab) Grab(m, out);
        if (m.CounterAction != 0) Counter(m, out);
        if (m.ButtonNormal) {
            Crouch(r, m, out);
            Hug(m, out);
        }
    }
    OwnCrouch(r, out);
    for (const TJumpReach& jump : r.Jumps) {
        for (const TJumpIn& j : jump.JumpIns) JumpIn(jump, j, out);
        JumpInBand(jump, out);
    }
    return out;
}

}  // namespace reach
