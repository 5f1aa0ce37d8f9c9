#include "tools/reach/reach_rules.h"

#include <algorithm>

#include "fighters/thessa/thessa.h"
#include "tools/reach/reach_lists.h"
#include "tools/reach/reach_text.h"

namespace reach {
namespace {

constexpr const char* kFacings[2] = {"R", "L"};

std::string Span(const TReach& r) { return r.Any ? Text("%d-%d", r.Nearest, r.Farthest) : "none"; }

std::string Needs(int32_t from, int32_t to) { return Text("needs %d-%d", from, to); }

// "R stand 14-47" after a comma for the second facing.
std::string Facing(int32_t f, const char* what, const TReach& r) {
    return Text("%s%s %s %s", f > 0 ? ", " : "", kFacings[f], what, Span(r).c_str());
}

int32_t Facings(const TMove& m) { return m.Heavy ? 2 : 1; }

// Connects over every distance from `from` to `to`, as far as the coarse search tells.
bool Covers(const TReach& r, int32_t from, int32_t to) {
    return r.Any && r.Nearest <= from && r.Farthest >= to;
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
        bool holds = true;
        std::string detail;
        for (int32_t f = 0; f < Facings(*n.Move); ++f) {
            const TReach& st = n.Move->Standing[static_cast<size_t>(f)];
            holds = holds && (n.Far ? Covers(st, n.From, n.To) : st.Any && st.Farthest >= n.To);
            detail += Facing(f, "stand", st);
        }
        const std::string need = n.Far ? Needs(n.From, n.To) : Text("needs up to %d", n.To);
        Add(out, n.Move->Name, TRule::NearFar, Of(holds),
            Text("%s; %s (%s %s version)", detail.c_str(), need.c_str(), n.Inputs.c_str(),
                 n.Far ? "far" : "near"));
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

// Rule 3 for an overhead: it meets a crouch wherever it is used (where it meets a standing opponent,
// within the distances the game starts it at).
void Overhead(const TMove& m, std::vector<TVerdict>& out) {
    bool holds = true;
    std::string detail;
    for (int32_t f = 0; f < Facings(m); ++f) {
        const TReach& st = m.Standing[static_cast<size_t>(f)];
        const TReach& cr = m.Crouching[static_cast<size_t>(f)];
        const int32_t from = m.UsedFrom >= 0 ? m.UsedFrom : st.Any ? st.Nearest : kNearestTried;
        int32_t to = st.Any ? st.Farthest : from;
        if (m.UsedTo >= 0) to = std::min(to, m.UsedTo);
        to = std::max(to, from);
        holds = holds && Covers(cr, from, to);
        detail += Facing(f, "crouch", cr) + " " + Needs(from, to);
    }
    Add(out, m.Name, TRule::Overhead, Of(holds), detail);
}

void Low(const TMove& m, std::vector<TVerdict>& out) {
    bool holds = true;
    std::string detail;
    for (int32_t f = 0; f < Facings(m); ++f) {
        const auto i = static_cast<size_t>(f);
        const TReach& st = m.LowStanding[i];
        const TPictureMeasure& nearest = m.StandingNearest[i];
        const TPictureMeasure& farthest = m.StandingFarthest[i];
        // Where one of her objects strikes there is no limb of hers to measure.
        const bool feet = st.Any && (!nearest.Drawn || nearest.MeetHeight <= kFeetHeight) &&
                          (!farthest.Drawn || farthest.MeetHeight <= kFeetHeight);
        holds = holds && feet;
        detail += Facing(f, "stand", st);
        if (st.Any) detail += Text(" meets at %d/%d px", nearest.MeetHeight, farthest.MeetHeight);
    }
    Add(out, m.Name, TRule::Low, Of(holds), Text("%s (feet: up to %d)", detail.c_str(), kFeetHeight));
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
    Add(out, m.Name, TRule::Grab, Of(Covers(m.Catches, from, to)),
        Text("catches %s %s (%s)", Span(m.Catches).c_str(), Needs(from, to).c_str(), m.UsedBy.c_str()));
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
        if (st.Any) holds = holds && Covers(cr, st.Nearest, st.Farthest);
        detail += Facing(f, "stand", st) + " crouch " + Span(cr);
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

// Rule 5: a jump-in that meets her head or body with the limb touching, and none with the limb off her.
void JumpIn(const TJumpIn& j, std::vector<TVerdict>& out) {
    if (j.Contacts == 0) {
        Add(out, j.Name, TRule::JumpIn, TState::Fails, "no contact before landing");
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
    Add(out, j.Name, TRule::JumpIn, Of(j.Good && touching), detail);
}

// Rule 5 over the distances a player jumps in from: some air button meets her from each, unless her arc
// rules it out.
void JumpInBand(const TFighterReach& r, std::vector<TVerdict>& out) {
    if (r.JumpIns.empty()) return;
    const uint32_t met = BandMet(r.JumpIns);
    const bool all = met == (1U << kBandDistances) - 1;
    const TState state =
        all ? TState::Holds : (ArcRulesOutTheRest(r.JumpArc, met) ? TState::Exempt : TState::Fails);
    Add(out, Text("j@%d-%d", kBandNearest, kBandFarthest), TRule::JumpIn, state, BandWords(r.JumpArc, met));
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
    for (const TJumpIn& j : r.JumpIns) JumpIn(j, out);
    JumpInBand(r, out);
    return out;
}

}  // namespace reach
