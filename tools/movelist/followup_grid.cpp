#include "tools/movelist/followup_grid.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/movelist/followup_rows.h"
#include "tools/movelist/frames_text.h"

namespace movelist {
namespace {

const char* MarkOf(TContactNeed n) {
    switch (n) {
        case TContactNeed::None: return "";
        case TContactNeed::Contact: return "c";
        case TContactNeed::Hit: return "h";
        case TContactNeed::Guarded: return "g";
        case TContactNeed::Near: return "n";
    }
    return "";
}

// The stretches of frames, each as FramesText writes one.
std::vector<std::pair<int32_t, std::string>> Stretches(const std::vector<int32_t>& frames) {
    std::vector<std::pair<int32_t, std::string>> out;
    size_t i = 0;
    while (i < frames.size()) {
        size_t j = i;
        while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
        out.emplace_back(frames[i],
                         FramesText(std::vector<int32_t>(frames.begin() + static_cast<long>(i),
                                                         frames.begin() + static_cast<long>(j) + 1)));
        i = j + 1;
    }
    return out;
}

// Frames of several rows, by need: each need's frames once, ascending.
void AddFrames(std::map<TContactNeed, std::set<int32_t>>* by, TContactNeed n, const std::vector<int32_t>& f) {
    (*by)[n].insert(f.begin(), f.end());
}

std::vector<TNeedFrames> Parts(const std::map<TContactNeed, std::set<int32_t>>& by) {
    std::vector<TNeedFrames> parts;
    for (const auto& [need, frames] : by) parts.push_back({{frames.begin(), frames.end()}, need});
    return parts;
}

// Columns a reader's eye follows: every cell padded to its column's width.
size_t Width(const std::string& s) {
    // (A name may hold letters of more than one byte.)
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The grid's first columns, the normal's name and input.
constexpr size_t kLabelColumns = 2;

std::string TableText(const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths(rows[0].size(), 3);
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
    }
    // (The frames' columns without a blank before their cells, for the width of a terminal.)
    auto line = [&widths](const std::vector<std::string>& row) {
        std::string out = "|";
        for (size_t c = 0; c < row.size(); ++c)
            out += (c < kLabelColumns ? " " : "") + row[c] + std::string(widths[c] - Width(row[c]) + 1, ' ') +
                   "|";
        return out + "\n";
    };
    std::string out = line(rows[0]);
    std::vector<std::string> rule;
    for (const size_t w : widths) rule.push_back(std::string(w, '-'));
    out += line(rule);
    for (size_t r = 1; r < rows.size(); ++r) out += line(rows[r]);
    return out;
}

// The grid in tables of at most kMostGridColumns characters, each with her normals' names and inputs, the
// first with her jumps and cancels too: the inputs across in their order, as many to a table as fit.
constexpr size_t kMostGridColumns = 140;
constexpr size_t kFirstColumns = kLabelColumns + 2;

std::vector<std::vector<std::vector<std::string>>> Split(const std::vector<std::vector<std::string>>& table) {
    const size_t columns = table[0].size();
    std::vector<size_t> widths(columns, 0);
    for (const auto& row : table) {
        for (size_t c = 0; c < columns; ++c) widths[c] = std::max({widths[c], Width(row[c]), size_t{3}});
    }
    // (As TableText writes them: a label cell " x |", a frames cell "x |", after a first "|".)
    auto width = [&widths](size_t c) { return widths[c] + (c < kLabelColumns ? 3 : 2); };
    std::vector<std::vector<size_t>> picks;
    std::vector<size_t> pick;
    size_t used = 1;
    for (size_t c = 0; c < columns; ++c) {
        if (c >= kFirstColumns && used + width(c) > kMostGridColumns && pick.size() > kFirstColumns - 2) {
            picks.push_back(pick);
            pick.clear();
            used = 1;
        }
        if (pick.empty() && c >= kFirstColumns) {
            for (size_t l = 0; l < kLabelColumns; ++l) {
                pick.push_back(l);
                used += width(l);
            }
        }
        pick.push_back(c);
        used += width(c);
    }
    picks.push_back(pick);
    std::vector<std::vector<std::vector<std::string>>> out;
    for (const std::vector<size_t>& p : picks) {
        std::vector<std::vector<std::string>> part;
        for (const auto& row : table) {
            std::vector<std::string> cells;
            for (const size_t c : p) cells.push_back(row[c]);
            part.push_back(cells);
        }
        out.push_back(part);
    }
    return out;
}

}  // namespace

std::string Paragraph(const std::string& text) {
    constexpr size_t kMostColumns = 105;
    std::string out, line;
    size_t at = 0;
    while (at < text.size()) {
        size_t blank = text.find(' ', at);
        if (blank == std::string::npos) blank = text.size();
        const std::string word = text.substr(at, blank - at);
        at = blank + 1;
        if (!line.empty() && Width(line) + 1 + Width(word) > kMostColumns) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line + "\n";
}

const char* const kMarkLegend =
    "A letter after frames: only once the move connects (`c` hit or guarded, `h` hit, `g` guarded), or `n` "
    "near (pressed before it connects, the opponent near).";

std::string MarkedFrames(const std::vector<TNeedFrames>& parts) {
    std::vector<std::pair<int32_t, std::string>> all;
    for (const TNeedFrames& p : parts) {
        for (auto& [first, text] : Stretches(p.Frames)) all.emplace_back(first, text + MarkOf(p.Contact));
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& [first, text] : all) out += (out.empty() ? "" : ", ") + text;
    return out;
}

std::vector<const TMoveRow*> GridRows(const TSection& section) {
    std::vector<const TMoveRow*> rows;
    for (const TMoveRow& m : section.Rows) {
        if (!IsNormalRow(m)) continue;
        const bool seen =
            std::any_of(rows.begin(), rows.end(), [&m](const TMoveRow* r) { return r->Action == m.Action; });
        if (!seen) rows.push_back(&m);
    }
    return rows;
}

bool InGrid(const TSection& section, const TPartRow& r) {
    const std::vector<const TMoveRow*> rows = GridRows(section);
    auto listed = [&rows](int32_t a) {
        return std::any_of(rows.begin(), rows.end(), [a](const TMoveRow* m) { return m->Action == a; });
    };
    if (!listed(r.From) || !OnlyContactNeed(r)) return false;
    return std::all_of(r.Intos.begin(), r.Intos.end(), [&](int32_t a) { return IsJump(a) || listed(a); });
}

std::string ShortKinds(uint8_t classes) {
    static const char* const kShort[] = {"sp", "gs", "su", "ls"};
    if (classes == (1u << kCancelClasses) - 1) return "";
    std::string out;
    for (int32_t c = 0; c < kCancelClasses; ++c) {
        if ((classes & (1u << c)) == 0) continue;
        if (!out.empty()) out += '+';
        out += kShort[c];
    }
    return out;
}

std::string ChainGrid(const TSection& section, const TFollowCensus& census) {
    const std::vector<const TMoveRow*> normals = GridRows(section);
    if (normals.empty()) return "";
    std::vector<TPartRow> rows;
    for (const TPartRow& r : PartRows(section, census)) {
        if (InGrid(section, r)) rows.push_back(r);
    }
    // One column per input that starts one of her normals, in the order of the first move it starts.
    std::map<std::string, int32_t> firstPlace;
    std::map<std::string, std::set<int32_t>> starts;
    for (const TPartRow& r : rows) {
        if (IsJump(r.Intos[0])) continue;
        for (size_t i = 0; i < r.Inputs.size(); ++i) {
            const int32_t into = r.Intos[r.Intos.size() == 1 ? 0 : i];
            const int32_t place = Place(section, into);
            auto [at, fresh] = firstPlace.emplace(r.Inputs[i], place);
            if (!fresh) at->second = std::min(at->second, place);
            starts[r.Inputs[i]].insert(into);
        }
    }
    std::vector<std::string> columns;
    for (const auto& [input, place] : firstPlace) columns.push_back(input);
    std::sort(columns.begin(), columns.end(), [&firstPlace](const std::string& a, const std::string& b) {
        return std::make_pair(firstPlace[a], InputOrder(a)) < std::make_pair(firstPlace[b], InputOrder(b));
    });

    std::vector<std::vector<std::string>> table;
    std::vector<std::string> header = {"normal", "input", "jump", "cancel"};
    header.insert(header.end(), columns.begin(), columns.end());
    table.push_back(header);
    const std::vector<TCancelFind> cancels = CancelFinds(census);
    for (const TMoveRow* m : normals) {
        std::vector<std::string> line = {m->Move, m->Input};
        // Her jumps: the stick's positions named where not all three jump on the frames.
        std::map<std::string, std::map<TContactNeed, std::set<int32_t>>> jumps;
        for (const TPartRow& r : rows) {
            if (r.From != m->Action || !IsJump(r.Intos[0])) continue;
            const std::string ways = r.Inputs.size() == 3 ? "" : ListText(r.Inputs) + ": ";
            AddFrames(&jumps[ways], r.Contact, r.Frames);
        }
        std::string jump;
        for (const auto& [ways, by] : jumps)
            jump += (jump.empty() ? "" : "; ") + ways + MarkedFrames(Parts(by));
        line.push_back(jump);
        // Her cancels: the kinds named where not all four open on the frames.
        std::map<std::string, std::map<TContactNeed, std::set<int32_t>>> kinds;
        for (const TCancelFind& c : cancels) {
            if (c.From == m->Action) AddFrames(&kinds[ShortKinds(c.Classes)], c.Contact, c.Frames);
        }
        std::string cancel;
        for (const auto& [which, by] : kinds)
            cancel +=
                (cancel.empty() ? "" : "; ") + (which.empty() ? "" : which + " ") + MarkedFrames(Parts(by));
        line.push_back(cancel);
        for (const std::string& input : columns) {
            std::map<TContactNeed, std::set<int32_t>> by;
            for (const TPartRow& r : rows) {
                if (r.From != m->Action || IsJump(r.Intos[0])) continue;
                if (std::find(r.Inputs.begin(), r.Inputs.end(), input) != r.Inputs.end())
                    AddFrames(&by, r.Contact, r.Frames);
            }
            line.push_back(MarkedFrames(Parts(by)));
        }
        table.push_back(line);
    }

    std::string out = Paragraph(
        "Her chains: the frames of each normal (down) on which a press (across) starts another; `jump`: 7, 8 "
        "or 9; `cancel`: her specials and supers, all four kinds (where only some: `sp` specials, `gs` gauge "
        "specials, `su` supers, `ls` largest supers). " +
        std::string(kMarkLegend));
    out += "\n";
    const std::vector<std::vector<std::vector<std::string>>> parts = Split(table);
    for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "\n" : "") + TableText(parts[i]);
    // Columns that are no normal's own input, or that start more than one, named: inputs that start the
    // same moves together.
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> named;  // inputs, moves
    for (const std::string& input : columns) {
        const bool own =
            std::any_of(normals.begin(), normals.end(), [&](const TMoveRow* m) { return m->Input == input; });
        if (own && starts[input].size() == 1) continue;
        std::vector<std::string> names;
        for (const int32_t a : starts[input]) names.push_back(MoveName(section.Fighter, section, a));
        auto same =
            std::find_if(named.begin(), named.end(), [&names](const auto& n) { return n.second == names; });
        if (same == named.end())
            named.push_back({{"`" + input + "`"}, names});
        else
            same->first.push_back("`" + input + "`");
    }
    if (!named.empty()) {
        std::string across = "Across: ";
        for (size_t i = 0; i < named.size(); ++i) {
            const auto& [inputs, names] = named[i];
            std::string ins;
            for (size_t k = 0; k < inputs.size(); ++k)
                ins += (k == 0 ? "" : k + 1 == inputs.size() ? " and " : ", ") + inputs[k];
            across +=
                (i > 0 ? "; " : "") + ins + (inputs.size() > 1 ? " start " : " starts ") + ListText(names);
        }
        out += "\n" + Paragraph(across + ".");
    }
    return out;
}

}  // namespace movelist
