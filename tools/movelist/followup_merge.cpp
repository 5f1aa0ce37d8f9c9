/*
 * Builds a fighter's follow-up table rows and the cells printed from them. PartRows takes the
 * census's keyed rows and adds the section's hand-written rows that the census does not already
 * give. It then folds inputs that share a source, frames, needs and target into one row. Next it
 * folds a move's separate jump rows into one row of paired positions and targets, and orders the
 * result by Place. ListText, InputOrder, IntoText and IntoName turn those rows into the text the
 * tables print.
 */
#include "tools/movelist/followup_merge.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "framework/constants.h"
#include "tools/movelist/followup_rows.h"

namespace movelist {

bool IsJump(int32_t action) { return action >= actJumpUp && action <= actJumpBack; }

// Needs must equal what the contact alone writes. With Contact None that is the empty string, so a
// row with no needs at all passes too, while "LP held, hit" fails.
bool OnlyContactNeed(const TPartRow& r) { return r.Needs == NeedText(r.Contact); }

std::string ListText(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
        out += items[i];
    }
    return out;
}

// Returning a tuple lets plain < compare kind, then button, then the text as a tie-break. Kind is
// 3 with a '+', 2 for a lone position, 1 for longer inputs, 0 for two characters. Button is the
// index of the last two characters in LP, LK, HP, HK, else 9. Traced: "LP" gives {0,0}, "6HK"
// gives {1,3}, "8" gives {2,9} and "LP+LK" gives {3,1}.
std::tuple<int32_t, int32_t, std::string> InputOrder(const std::string& input) {
    static const char* const kButtonOrder[] = {"LP", "LK", "HP", "HK"};
    const size_t plus = input.find('+');
    const bool digitOnly = input.size() == 1;
    int32_t button = 9;
    const std::string last = input.size() >= 2 ? input.substr(input.size() - 2) : "";
    for (int32_t b = 0; b < 4; ++b) {
        if (last == kButtonOrder[b]) button = b;
    }
    const int32_t kind = plus != std::string::npos ? 3 : digitOnly ? 2 : input.size() > 2 ? 1 : 0;
    return {kind, button, input};
}

int32_t Place(const TSection& section, int32_t action) {
    int32_t at = 0;
    for (const TMoveRow& r : section.Rows) {
        if (r.Action == action) return at;
        ++at;
    }
    for (const TOtherMove& m : section.Others) {
        if (m.Action == action) return at;
        ++at;
    }
    // An action in neither list sorts after all of them, by its own number: with 5 rows and 2
    // others, action 42 gets 7 + 42 = 49.
    return at + action;
}

std::string HandNeedsText(const TFollowRow& r) {
    std::vector<std::string> words;
    if (r.Held) words.push_back(r.Input + " held");
    if (r.LetGo) words.push_back(r.Input + " let go");
    if (r.Presses > 1) words.push_back(std::to_string(r.Presses) + " presses");
    if (r.FullJump) words.push_back("full jump");
    if (r.Early) words.push_back("early");
    if (r.Contact != TContactNeed::None) words.push_back(NeedText(r.Contact));
    // The words keep a fixed order: held, let go, presses, full jump, early, then contact. A held
    // LP row with 3 presses needing a hit gives "LP held, 3 presses, hit".
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

std::vector<TPartRow> PartRows(const TSection& section, const TFollowCensus& census) {
    // Each census row, and each row written by hand.
    struct TOne {
        int32_t From, Into;
        std::string Input, Needs;
        std::vector<int32_t> Frames;
        TContactNeed Contact;
        bool FullJump;
    };
    std::vector<TOne> ones;
    const std::map<TFollowKey, std::vector<int32_t>> found = CensusRows(census);
    for (const auto& [k, frames] : found) {
        ones.push_back({k.From, k.Into, k.Input, NeedsOf(k), frames, k.Contact, k.FullJump});
    }
    for (const TFollowRow& r : section.Follows) {
        if (!IsHandRow(r)) continue;
        // (A row the census gives in another form is the census's.)
        const bool known = std::any_of(found.begin(), found.end(), [&r](const auto& f) {
            return f.first.From == r.From && f.first.Input == r.Input && f.first.Held == r.Held &&
                   f.first.Into == r.Into;
        });
        if (known) continue;
        const std::string needs = HandNeedsText(r);
        // A hand row already added with the same from, into, input, needs and frames is dropped,
        // so the section repeating a row prints it once.
        const bool twice = std::any_of(ones.begin(), ones.end(), [&](const TOne& o) {
            return o.From == r.From && o.Into == r.Into && o.Input == r.Input && o.Needs == needs &&
                   o.Frames == r.Frames;
        });
        if (twice) continue;
        ones.push_back({r.From, r.Into, r.Input, needs, r.Frames, r.Contact, r.FullJump});
    }
    // Inputs into one move on the same frames with the same needs: one row.
    std::map<std::tuple<int32_t, std::vector<int32_t>, std::string, int32_t>, TPartRow> merged;
    for (const TOne& o : ones) {
        // The map orders rows by from, frames, needs, then into. Each merged row keeps its one
        // into and collects every input, while Contact and FullJump come from the last row folded
        // in.
        TPartRow& r = merged[{o.From, o.Frames, o.Needs, o.Into}];
        r.From = o.From;
        r.Frames = o.Frames;
        r.Needs = o.Needs;
        r.Intos = {o.Into};
        r.Contact = o.Contact;
        r.FullJump = o.FullJump;
        r.Inputs.push_back(o.Input);
    }
    std::vector<TPartRow> rows;
    for (auto& [key, r] : merged) {
        // Traced: "HP", "LP" and "6LK" sort to {0,0}, {0,2}, {1,1}, so they print as "LP, HP or
        // 6LK".
        std::sort(r.Inputs.begin(), r.Inputs.end(),
                  [](const std::string& a, const std::string& b) { return InputOrder(a) < InputOrder(b); });
        rows.push_back(r);
    }
    // A move's jumps on the same frames with the same needs: one row, the stick's positions in order.
    // (A second jump in the air is one move for each of 7, 8 and 9: they go together the same way.)
    auto upward = [](const TPartRow& r) {
        return !r.Intos.empty() && r.Inputs.size() == 1 && r.Inputs[0].size() == 1 && r.Inputs[0][0] >= '7' &&
               r.Inputs[0][0] <= '9';
    };
    // One input that starts a jump action, or a lone 7, 8 or 9, which catches second jumps in the
    // air whose targets are not jump actions.
    auto jumpLike = [&upward](const TPartRow& r) {
        return !r.Intos.empty() && r.Inputs.size() == 1 && (IsJump(r.Intos[0]) || upward(r));
    };
    std::vector<TPartRow> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        TPartRow& r = rows[i];
        // Rows whose Intos were cleared below were folded into an earlier jump row and are dropped
        // here.
        if (r.Intos.empty()) continue;
        if (!jumpLike(r)) {
            out.push_back(r);
            continue;
        }
        std::vector<std::pair<std::string, int32_t>> jumps = {{r.Inputs[0], r.Intos[0]}};
        for (size_t j = i + 1; j < rows.size(); ++j) {
            TPartRow& o = rows[j];
            if (!jumpLike(o) || IsJump(o.Intos[0]) != IsJump(r.Intos[0]) || o.From != r.From ||
                o.Frames != r.Frames || o.Needs != r.Needs)
                continue;
            // (Each position into a move of its own: two positions into one are one row already.)
            if (std::any_of(jumps.begin(), jumps.end(),
                            [&o](const auto& k) { return k.second == o.Intos[0]; }))
                continue;
            jumps.emplace_back(o.Inputs[0], o.Intos[0]);
            o.Intos.clear();
        }
        // Pairs sort by input, so each into stays beside its own position: "7"→42, "8"→40, "9"→41
        // give Inputs 7, 8, 9 and Intos 42, 40, 41.
        std::sort(jumps.begin(), jumps.end());
        r.Inputs.clear();
        r.Intos.clear();
        for (const auto& [input, into] : jumps) {
            r.Inputs.push_back(input);
            r.Intos.push_back(into);
        }
        out.push_back(r);
    }
    // Grouped by the move they come from, in her tables' order; then by what they start.
    std::stable_sort(out.begin(), out.end(), [&section](const TPartRow& a, const TPartRow& b) {
        const int32_t fa = Place(section, a.From), fb = Place(section, b.From);
        if (fa != fb) return fa < fb;
        // Within one source move, rows into jump actions come first. After that the order is the
        // first into's place, then the first input's order, then a tie over the remaining fields.
        const bool ja = IsJump(a.Intos[0]), jb = IsJump(b.Intos[0]);
        if (ja != jb) return ja;
        const int32_t ia = Place(section, a.Intos[0]), ib = Place(section, b.Intos[0]);
        if (ia != ib) return ia < ib;
        const auto oa = InputOrder(a.Inputs[0]), ob = InputOrder(b.Inputs[0]);
        if (oa != ob) return oa < ob;
        return std::tie(a.Inputs, a.Needs, a.FullJump, a.Contact, a.Frames) <
               std::tie(b.Inputs, b.Needs, b.FullJump, b.Contact, b.Frames);
    });
    return out;
}

std::string IntoText(const TPartRow& r) {
    std::vector<std::string> intos;
    for (const int32_t a : r.Intos) intos.push_back(std::to_string(a));
    return ListText(intos);
}

std::string IntoName(int32_t fighter, const TSection& section, const TPartRow& r) {
    if (r.Intos.size() == 1) return MoveName(fighter, section, r.Intos[0]);
    if (IsJump(r.Intos[0])) return "a jump";
    // One move for each position ("Second jump, back", "Second jump, forward"): by the name they share.
    std::vector<std::string> names;
    for (const int32_t a : r.Intos) names.push_back(MoveName(fighter, section, a));
    // head is the first name up to its first comma, or the whole name when it has none. shared
    // holds only if every name is head exactly or head followed by a comma. Otherwise the names
    // are joined with "; ".
    const std::string head = names[0].substr(0, names[0].find(','));
    const bool shared = std::all_of(names.begin(), names.end(), [&head](const std::string& n) {
        return n.compare(0, head.size(), head) == 0 && (n.size() == head.size() || n[head.size()] == ',');
    });
    if (shared) {
        std::string lower = head;
        if (!lower.empty()) lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        return "a " + lower;
    }
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : "; ") + n;
    return out;
}

}  // namespace movelist
