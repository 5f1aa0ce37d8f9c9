#include "tools/movelist/followup_grid.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>

#include "tools/movelist/followup_rows.h"
#include "tools/movelist/followups.h"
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

size_t Width(const std::string& s) {
    // (A name may hold letters of more than one byte.)
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The widest line of the grid, for a plain-text viewer's width.
constexpr size_t kMostGridWidth = 120;

// A cell as pieces a line may break between ("3-5," "6-9c"), each with its comma or semicolon.
using TCell = std::vector<std::string>;

// The cell's pieces on lines of at most `cap` characters (a piece wider than that on a line of its own).
std::vector<std::string> Wrapped(const TCell& cell, size_t cap) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : cell) {
        if (!line.empty() && Width(line) + 1 + Width(piece) > cap) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + piece;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

size_t WidestLine(const std::vector<std::string>& lines) {
    size_t w = 0;
    for (const std::string& l : lines) w = std::max(w, Width(l));
    return w;
}

// The grid's text: every cell padded to its column's width, the label column with a blank before its
// cells, the frames' columns without (for the width of a terminal). Columns too wide for the grid to fit
// kMostGridWidth have their cells go on in lines below, the widest column narrowed first. Sets `wrapped`
// when a cell does.
std::string TableText(const std::vector<std::string>& header, const std::vector<std::vector<TCell>>& rows,
                      bool* wrapped) {
    const size_t columns = header.size();
    std::vector<size_t> caps(columns, static_cast<size_t>(-1)), least(columns, 3);
    for (size_t c = 0; c < columns; ++c) {
        least[c] = std::max(least[c], Width(header[c]));
        for (const auto& row : rows) {
            for (const std::string& piece : row[c]) least[c] = std::max(least[c], Width(piece));
        }
    }
    auto widthOf = [&](size_t c) {
        size_t w = least[c];
        for (const auto& row : rows) w = std::max(w, WidestLine(Wrapped(row[c], caps[c])));
        return w;
    };
    std::vector<size_t> widths(columns);
    for (size_t c = 0; c < columns; ++c) widths[c] = widthOf(c);
    auto total = [&widths]() {
        size_t t = 1 + widths[0] + 3;
        for (size_t c = 1; c < widths.size(); ++c) t += widths[c] + 2;
        return t;
    };
    // The grid's lines with the columns at their caps.
    auto height = [&]() {
        size_t h = 0;
        for (const auto& row : rows) {
            size_t tallest = 1;
            for (size_t c = 0; c < columns; ++c) tallest = std::max(tallest, Wrapped(row[c], caps[c]).size());
            h += tallest;
        }
        return h;
    };
    // (The column narrowed next is the one that adds the fewest lines for each character it gives up.)
    while (total() > kMostGridWidth) {
        const size_t before = height();
        size_t best = 0;
        double bestCost = 0;
        for (size_t c = 1; c < columns; ++c) {
            if (widths[c] <= least[c]) continue;
            const size_t cap = caps[c];
            caps[c] = widths[c] - 1;
            const double cost =
                static_cast<double>(height() - before) / static_cast<double>(widths[c] - widthOf(c));
            caps[c] = cap;
            if (best == 0 || cost < bestCost || (cost == bestCost && widths[c] > widths[best])) {
                best = c;
                bestCost = cost;
            }
        }
        if (best == 0) break;
        caps[best] = widths[best] - 1;
        widths[best] = widthOf(best);
    }
    auto line = [&widths](const std::vector<std::string>& cells) {
        std::string out = "|";
        for (size_t c = 0; c < cells.size(); ++c)
            out += (c == 0 ? " " : "") + cells[c] + std::string(widths[c] - Width(cells[c]) + 1, ' ') + "|";
        return out + "\n";
    };
    std::string out = line(header);
    std::vector<std::string> rule;
    for (const size_t w : widths) rule.push_back(std::string(w, '-'));
    out += line(rule);
    *wrapped = false;
    for (const auto& row : rows) {
        std::vector<std::vector<std::string>> cells;
        size_t height = 1;
        for (size_t c = 0; c < columns; ++c) {
            cells.push_back(Wrapped(row[c], caps[c]));
            height = std::max(height, cells.back().size());
        }
        *wrapped = *wrapped || height > 1;
        for (size_t l = 0; l < height; ++l) {
            std::vector<std::string> texts;
            for (const auto& c : cells) texts.push_back(l < c.size() ? c[l] : "");
            out += line(texts);
        }
    }
    return out;
}

// The stretches of marked frames as pieces: "3-5" "6-9c", in the order of their first frame.
std::vector<std::pair<int32_t, std::string>> MarkedPieces(const std::vector<TNeedFrames>& parts) {
    std::vector<std::pair<int32_t, std::string>> all;
    for (const TNeedFrames& p : parts) {
        for (auto& [first, text] : Stretches(p.Frames)) all.emplace_back(first, text + MarkOf(p.Contact));
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

// Groups of a cell, each with words before (the cancel kinds, the jump's stick) or after (the move) its
// frames: "sp+gs 3-9; su+ls 3-30", "3-24 far; 7-20n, 21-24g close".
struct TCellGroup {
    std::string Before, After;
    std::map<TContactNeed, std::set<int32_t>> Frames;
};

TCell CellOf(std::vector<TCellGroup> groups) {
    std::vector<std::pair<int32_t, TCell>> ordered;
    for (const TCellGroup& g : groups) {
        const std::vector<std::pair<int32_t, std::string>> pieces = MarkedPieces(Parts(g.Frames));
        if (pieces.empty()) continue;
        TCell cell;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // (The kinds or the stick may stand on a line of their own.)
            if (i == 0 && !g.Before.empty()) cell.push_back(g.Before);
            cell.push_back(pieces[i].second + (i + 1 < pieces.size() ? "," : ""));
        }
        // (The move's word may go on the next line by itself.)
        if (!g.After.empty()) cell.push_back(g.After);
        ordered.emplace_back(pieces[0].first, cell);
    }
    // (Words before the frames keep the groups in their own order; words after, by the first frame.)
    const bool byFrame = !groups.empty() && groups[0].Before.empty();
    if (byFrame) {
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    TCell out;
    for (size_t g = 0; g < ordered.size(); ++g) {
        TCell cell = ordered[g].second;
        if (g + 1 < ordered.size()) cell.back() += ";";
        out.insert(out.end(), cell.begin(), cell.end());
    }
    return out;
}

bool IsStopWord(const std::string& w) {
    static const char* const kStop[] = {"a",    "an",   "the",  "to", "of", "and",
                                        "from", "into", "with", "on", "in", "by"};
    return std::any_of(std::begin(kStop), std::end(kStop), [&w](const char* s) { return w == s; });
}

std::vector<std::string> NameWords(const std::string& name) {
    std::vector<std::string> words;
    std::string w;
    for (const char ch : name + " ") {
        if (ch == ' ') {
            while (!w.empty() && (w.back() == ',' || w.back() == ':' || w.back() == ';')) w.pop_back();
            if (!w.empty()) words.push_back(w);
            w.clear();
            continue;
        }
        w += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return words;
}

// A press that starts one move or another is told apart in the grid by the move's first name word the
// others' names lack ("close", "far"); with no such word, by its action number.
std::map<int32_t, std::string> ShortNames(const TSection& section, const std::vector<int32_t>& actions) {
    std::map<int32_t, std::string> out;
    for (const int32_t a : actions) {
        const std::vector<std::string> mine = NameWords(MoveName(section.Fighter, section, a));
        std::string tag = std::to_string(a);
        for (const std::string& w : mine) {
            if (IsStopWord(w)) continue;
            const bool others = std::any_of(actions.begin(), actions.end(), [&](int32_t b) {
                if (b == a) return false;
                const std::vector<std::string> theirs = NameWords(MoveName(section.Fighter, section, b));
                return std::find(theirs.begin(), theirs.end(), w) != theirs.end();
            });
            if (!others) {
                tag = w;
                break;
            }
        }
        out[a] = tag;
    }
    // A name all of whose words the others share ("Jab" beside "Jab, second"): its first word, where no
    // other move has that word for its own.
    for (const int32_t a : actions) {
        const std::vector<std::string> mine = NameWords(MoveName(section.Fighter, section, a));
        if (out[a] != std::to_string(a) || mine.empty()) continue;
        const bool taken = std::any_of(out.begin(), out.end(),
                                       [&](const auto& o) { return o.first != a && o.second == mine[0]; });
        if (!taken) out[a] = mine[0];
    }
    return out;
}

// A press: buttons, with the stick at one position at most, or the stick alone at one.
bool IsPress(const std::string& input) {
    return std::count_if(input.begin(), input.end(), [](char c) { return c >= '1' && c <= '9'; }) <= 1;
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
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [&r](const TMoveRow* m) { return m->Action == r.From; });
    // (A second jump for each of 7, 8 and 9 is no column of one move: her lines list it.)
    const bool oneMove = r.Intos.size() == 1 || IsJump(r.Intos[0]);
    // (The stick alone is a column only where it starts a normal; into anything else, her lines list it.)
    const bool stickAlone = std::any_of(r.Inputs.begin(), r.Inputs.end(), [](const std::string& i) {
        return i.size() == 1 && i[0] >= '1' && i[0] <= '9';
    });
    const bool intoNormal =
        std::any_of(rows.begin(), rows.end(), [&r](const TMoveRow* m) { return m->Action == r.Intos[0]; });
    return listed && oneMove && (!stickAlone || IsJump(r.Intos[0]) || intoNormal) && OnlyContactNeed(r) &&
           std::all_of(r.Inputs.begin(), r.Inputs.end(), IsPress);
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
    // Each press's rows, one input and one move each.
    std::vector<TPartRow> rows;
    for (const TPartRow& r : PartRows(section, census)) {
        if (!InGrid(section, r)) continue;
        if (IsJump(r.Intos[0]) || r.Inputs.size() == 1) {
            rows.push_back(r);
            continue;
        }
        for (size_t i = 0; i < r.Inputs.size(); ++i) {
            TPartRow one = r;
            one.Inputs = {r.Inputs[i]};
            one.Intos = {r.Intos[r.Intos.size() == 1 ? 0 : i]};
            rows.push_back(one);
        }
    }
    // One column per input, in the order of the first move it starts.
    std::map<std::string, int32_t> firstPlace;
    std::map<std::string, std::vector<int32_t>> starts;  // in her tables' order
    for (const TPartRow& r : rows) {
        if (IsJump(r.Intos[0])) continue;
        const int32_t place = Place(section, r.Intos[0]);
        auto [at, fresh] = firstPlace.emplace(r.Inputs[0], place);
        if (!fresh) at->second = std::min(at->second, place);
        std::vector<int32_t>& s = starts[r.Inputs[0]];
        if (std::find(s.begin(), s.end(), r.Intos[0]) == s.end()) s.push_back(r.Intos[0]);
    }
    for (auto& [input, s] : starts) {
        std::stable_sort(s.begin(), s.end(),
                         [&section](int32_t a, int32_t b) { return Place(section, a) < Place(section, b); });
    }
    std::vector<std::string> columns;
    for (const auto& [input, place] : firstPlace) columns.push_back(input);
    std::sort(columns.begin(), columns.end(), [&firstPlace](const std::string& a, const std::string& b) {
        return std::make_pair(firstPlace[a], InputOrder(a)) < std::make_pair(firstPlace[b], InputOrder(b));
    });
    std::map<std::string, std::map<int32_t, std::string>> tags;
    for (const std::string& input : columns) {
        if (starts[input].size() > 1) tags[input] = ShortNames(section, starts[input]);
    }
    // Normals that share an input, told apart the same way.
    std::map<std::string, std::vector<int32_t>> byInput;
    for (const TMoveRow* m : normals) byInput[m->Input].push_back(m->Action);

    std::vector<std::string> header = {"normal", "jump", "cancel"};
    header.insert(header.end(), columns.begin(), columns.end());
    std::vector<std::vector<TCell>> table;
    const std::vector<TCancelFind> cancels = CancelFinds(census);
    for (const TMoveRow* m : normals) {
        std::string label = m->Input;
        if (byInput[m->Input].size() > 1) label += " " + ShortNames(section, byInput[m->Input])[m->Action];
        std::vector<TCell> line = {{label}};
        // Her jumps: the stick's positions named where not all three jump on the frames.
        std::map<std::string, TCellGroup> jumps;
        for (const TPartRow& r : rows) {
            if (r.From != m->Action || !IsJump(r.Intos[0])) continue;
            const std::string ways = r.Inputs.size() == 3 ? "" : ListText(r.Inputs) + ":";
            jumps[ways].Before = ways;
            AddFrames(&jumps[ways].Frames, r.Contact, r.Frames);
        }
        std::vector<TCellGroup> groups;
        for (const auto& [ways, g] : jumps) groups.push_back(g);
        line.push_back(CellOf(groups));
        // Her cancels: the kinds named where not all four open on the frames.
        std::map<std::string, TCellGroup> kinds;
        for (const TCancelFind& c : cancels) {
            if (c.From != m->Action) continue;
            const std::string which = ShortKinds(c.Classes);
            kinds[which].Before = which;
            AddFrames(&kinds[which].Frames, c.Contact, c.Frames);
        }
        groups.clear();
        for (const auto& [which, g] : kinds) groups.push_back(g);
        line.push_back(CellOf(groups));
        for (const std::string& input : columns) {
            std::map<int32_t, TCellGroup> byMove;
            for (const TPartRow& r : rows) {
                if (r.From != m->Action || IsJump(r.Intos[0]) || r.Inputs[0] != input) continue;
                TCellGroup& g = byMove[r.Intos[0]];
                if (tags.count(input) != 0) g.After = tags[input][r.Intos[0]];
                AddFrames(&g.Frames, r.Contact, r.Frames);
            }
            groups.clear();
            for (const auto& [into, g] : byMove) groups.push_back(g);
            line.push_back(CellOf(groups));
        }
        table.push_back(line);
    }
    bool wrapped = false;
    const std::string grid = TableText(header, table, &wrapped);

    std::string out = Paragraph(
        "Her chains: each normal down by its input, and across what a press starts and on which of the "
        "normal's frames; `jump`: 7, 8 or 9; `cancel`: her specials and supers, all four kinds (where only "
        "some: `sp` specials, `gs` gauge specials, `su` supers, `ls` largest supers). " +
        std::string(kMarkLegend) +
        (tags.empty() ? "" : " A word after frames names the move where the press starts one of several.") +
        (wrapped ? " A cell too long for its column goes on in the line below." : ""));
    out += "\n" + grid;
    // Columns that are no normal's own input, or that start more than one, named: inputs that start the
    // same moves together.
    std::vector<std::pair<std::vector<std::string>, std::string>> named;  // inputs, what they start
    std::vector<std::string> ownFrames;  // columns of presses into her other moves
    for (const std::string& input : columns) {
        const std::vector<int32_t>& into = starts[input];
        const bool own = std::any_of(normals.begin(), normals.end(), [&](const TMoveRow* m) {
            return m->Input == input && m->Action == into[0];
        });
        const bool other = std::any_of(into.begin(), into.end(), [&](int32_t a) {
            const bool normal = std::any_of(normals.begin(), normals.end(),
                                            [a](const TMoveRow* m) { return m->Action == a; });
            const bool row = std::any_of(section.Rows.begin(), section.Rows.end(),
                                         [a](const TMoveRow& m) { return m.Action == a && !IsMotionRow(m); });
            return !normal && row;
        });
        if (other) ownFrames.push_back("`" + input + "`");
        if (own && into.size() == 1) continue;
        std::vector<std::string> names;
        for (const int32_t a : into) {
            names.push_back(MoveName(section.Fighter, section, a) +
                            (into.size() > 1 ? " (" + tags[input][a] + ")" : ""));
        }
        const std::string text = ListText(names);
        auto same =
            std::find_if(named.begin(), named.end(), [&text](const auto& n) { return n.second == text; });
        if (same == named.end())
            named.push_back({{"`" + input + "`"}, text});
        else
            same->first.push_back("`" + input + "`");
    }
    auto inputsText = [](const std::vector<std::string>& inputs) {
        std::string ins;
        for (size_t k = 0; k < inputs.size(); ++k)
            ins += (k == 0 ? "" : k + 1 == inputs.size() ? " and " : ", ") + inputs[k];
        return ins;
    };
    std::string across;
    if (!named.empty()) {
        across = "Across: ";
        for (size_t i = 0; i < named.size(); ++i) {
            const auto& [inputs, names] = named[i];
            across += (i > 0 ? "; " : "") + inputsText(inputs) +
                      (inputs.size() > 1 ? " start " : " starts ") + names;
        }
        across += ".";
    }
    if (!ownFrames.empty()) {
        across += std::string(across.empty() ? "" : " ") +
                  "Where a press starts a move of her tables that is no normal (" + inputsText(ownFrames) +
                  "), its frames are the press's own: they need not be `cancel`'s, which are those of her "
                  "specials and "
                  "supers entered by a motion.";
    }
    if (!across.empty()) out += "\n" + Paragraph(across);
    return out;
}

}  // namespace movelist
