/*
 * Builds the reach table text for one fighter: a header line, her button map, optionally the
 * opponent's rest cells, the computer player's picks, one row per move, each jump's rows, every
 * verdict, then the summary line. The row helpers turn a move or reach into fixed-width columns.
 * Verdicts ties rules to rows by matching each verdict's Move against the row's name, so a row
 * name must be spelled exactly as the rules code named that verdict.
 */
#include "tools/reach/reach_report.h"

#include "tools/reach/reach_text.h"

namespace reach {
namespace {

// Table columns use "-" as the empty-reach text, where the rules' details pass "none".
std::string Span(const TReach& r) { return RunsText(r, "-"); }

// A negative bound means unbounded on that side; UsedTo is inclusive, so UsedTo 49 alone prints as
// "<50".
std::string UsedAt(const TMove& m) {
    if (m.UsedFrom >= 0 && m.UsedTo >= 0) return Text("%d-%d %s", m.UsedFrom, m.UsedTo, m.UsedBy.c_str());
    if (m.UsedFrom >= 0) return Text("%d+ %s", m.UsedFrom, m.UsedBy.c_str());
    if (m.UsedTo >= 0) return Text("<%d %s", m.UsedTo + 1, m.UsedBy.c_str());
    return "-";
}

// Comma-joined words with no leading comma, e.g. "overhead,counter>312", or "-" when none apply.
std::string Nature(const TMove& m) {
    std::string s;
    auto add = [&](const std::string& w) { s += Text("%s%s", s.empty() ? "" : ",", w.c_str()); };
    if (m.Overhead) add("overhead");
    if (m.Low) add("low");
    if (m.Grab) add("grab");
    if (m.AntiAir) add("anti-air");
    if (m.CounterAction != 0) add(Text("counter>%d", m.CounterAction));
    return s.empty() ? "-" : s;
}

const char* StateWord(TState s) {
    switch (s) {
        case TState::Holds: return "ok";
        case TState::Fails: return "FAIL";
        case TState::Exempt: return "exempt";
    }
    // Reached only for a value outside the three named states.
    return "?";
}

// Empty when no verdict carries this move's name, leaving the rules column blank.
std::string Verdicts(const std::string& move, const std::vector<TVerdict>& verdicts) {
    std::string s;
    for (const TVerdict& v : verdicts) {
        if (v.Move != move) continue;
        s += Text("%s%s %s", s.empty() ? "" : ", ", RuleName(v.Rule), StateWord(v.State));
    }
    return s;
}

std::string BoxText(const TBox& b) { return Text("(%d,%d,%d,%d)", b.X1, b.Y1, b.X2, b.Y2); }

// "cell 124 attack (30,-50,47,-44)" for her, "cell 20 hurt (..) (..)" for the opponent.
std::string Cells(const char* what, const TReach& reach) {
    // Only the farthest contact of the given reach is shown; Shown[0] is her side and Shown[1] the
    // opponent's.
    if (!reach.Any) return Text("      %-8s no contact\n", what);
    const TShown& a = reach.AtFarthest.Shown[0];
    const TShown& o = reach.AtFarthest.Shown[1];
    // An object struck, so her cell and boxes would not explain the contact and are left out.
    if (reach.AtFarthest.ByObject) return Text("      %-8s at %d by an object\n", what, reach.Farthest);
    return Text("      %-8s at %d: her cell %d attack %s %s; opponent cell %d hurt %s %s\n", what,
                reach.Farthest, a.Cell, BoxText(a.Boxes.AttackBox1).c_str(),
                BoxText(a.Boxes.AttackBox2).c_str(), o.Cell, BoxText(o.Boxes.HurtBox1).c_str(),
                BoxText(o.Boxes.HurtBox2).c_str());
}

// A jump's rows: its arc, then each air button and where it meets her from the band (and farther out,
// where that is looked at).
std::string JumpRows(const TJumpReach& jump, const std::vector<TVerdict>& verdicts) {
    std::string out = Text("  %s%s\n", ArcLine(jump.Arc, JumpName(jump.Kind)).c_str(),
                           jump.AsHop ? "; up held changes nothing: every press goes as on her hop" : "");
    // Without a farther search the header and every row get an empty padded column, keeping the
    // rules column aligned.
    const std::string farther = jump.FartherTried ? Text("met %d-%d", kBandFarthest + 1, jump.Apart) : "";
    out += Text("  %-12s %5s %-16s %-16s %s\n", "jump-in", "act",
                Text("met %d-%d", kBandNearest, kBandFarthest).c_str(), farther.c_str(), "rules");
    for (const TJumpIn& j : jump.JumpIns) {
        // RowName is also the name the jump-in verdicts carry, so Verdicts finds this row's rules.
        const std::string name = RowName(jump.Kind, j);
        out += Text("  %-12s %5d %-16s %-16s %s\n", name.c_str(), j.Action, BandText(j.BandMet).c_str(),
                    jump.FartherTried ? RangesText(j.Farther, "-").c_str() : "",
                    Verdicts(name, verdicts).c_str());
    }
    return out;
}

}  // namespace

std::string FormatReach(const TFighterReach& r, const std::vector<TVerdict>& verdicts, bool cells) {
    std::string out = Text("%s against %s; her computer player walks in to %d px\n", r.Name.c_str(),
                           FighterName(r.Against).c_str(), r.Range);
    out += "buttons by distance:";
    for (const TButtonMap& map : r.Buttons) {
        // An input that starts none of her own actions anywhere has no entry at all.
        if (map.Actions.empty()) continue;
        out += Text("  %s %d", map.Input.Name, map.Actions.front());
        for (const TSplit& s : map.Splits)
            out += s.Far != 0 ? Text("|%d|%d", s.Distance, s.Far) : Text("|%d|-", s.Distance);
    }
    if (cells) {
        const TShown& st = r.OpponentStanding;
        const TShown& cr = r.OpponentCrouching;
        out += Text("\nopponent at rest: standing cell %d hurt %s %s, crouching cell %d hurt %s %s", st.Cell,
                    BoxText(st.Boxes.HurtBox1).c_str(), BoxText(st.Boxes.HurtBox2).c_str(), cr.Cell,
                    BoxText(cr.Boxes.HurtBox1).c_str(), BoxText(cr.Boxes.HurtBox2).c_str());
    }
    out += "\ncomputer player, by distance:";
    if (r.Picks.empty()) out += " none";
    for (const TComputerPick& p : r.Picks) out += Text("  %d at %d-%d", p.Action, p.From, p.To);
    out += "\n";
    out += Text("  %-12s %5s %-16s %-9s %-9s %-9s %-9s %-22s %s\n", "move", "act", "used at", "stand R",
                "stand L", "crouch R", "crouch L", "attack", "rules");
    for (const TMove& m : r.Moves) {
        // Facing-left columns are filled only for heavy moves, matching the rules, which judge
        // only those moves from both facings.
        out +=
            Text("  %-12s %5d %-16s %-9s %-9s %-9s %-9s %-22s %s\n", m.Name.c_str(), m.Action,
                 UsedAt(m).c_str(), Span(m.Standing[0]).c_str(), m.Heavy ? Span(m.Standing[1]).c_str() : "",
                 Span(m.Crouching[0]).c_str(), m.Heavy ? Span(m.Crouching[1]).c_str() : "", Nature(m).c_str(),
                 Verdicts(m.Name, verdicts).c_str());
        // Cells shows the facing-right reaches only, whatever the move's weight.
        if (cells) out += Cells("standing", m.Standing[0]) + Cells("crouching", m.Crouching[0]);
    }
    for (const TJumpReach& jump : r.Jumps) out += JumpRows(jump, verdicts);
    out += "verdicts:\n";
    for (const TVerdict& v : verdicts) {
        out += Text("  %d %-8s %-14s %-6s %s\n", RuleNumber(v.Rule), RuleName(v.Rule), v.Move.c_str(),
                    StateWord(v.State), v.Detail.c_str());
    }
    // SummaryLine ends without a newline, so one is added here to close the block.
    out += SummaryLine(r, verdicts);
    out += "\n";
    return out;
}

std::string SummaryLine(const TFighterReach& r, const std::vector<TVerdict>& verdicts) {
    int32_t holds = 0;
    int32_t fails = 0;
    int32_t exempt = 0;
    std::string failing;
    for (const TVerdict& v : verdicts) {
        if (v.State == TState::Holds) ++holds;
        if (v.State == TState::Exempt) ++exempt;
        // Holds and exempt verdicts are counted above; only failing ones go on past this point and
        // are listed.
        if (v.State != TState::Fails) continue;
        ++fails;
        failing += Text("%s%s %s", failing.empty() ? "" : ", ", v.Move.c_str(), RuleName(v.Rule));
    }
    // The check count is every verdict, so hold, fail and exempt add up to it.
    std::string line = Text("summary %s: %zu checks, %d hold, %d fail, %d exempt", r.Name.c_str(),
                            verdicts.size(), holds, fails, exempt);
    if (!failing.empty()) line += Text("; failing: %s", failing.c_str());
    return line;
}

}  // namespace reach
