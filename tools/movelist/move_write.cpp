#include "tools/movelist/move_write.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "tools/movelist/doc_text.h"
#include "tools/movelist/followup_part.h"
#include "tools/movelist/followup_rows.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

constexpr const char* kPartHeading = "Follow-ups and cancels";
constexpr const char* kOthersHeading = "### Moves entered from other moves";
constexpr const char* kOthersHeader = "| move | action | free from |";
constexpr const char* kOthersSeparator = "|---|---|---|";

// The doc's lines without their ends ('\r' of a CRLF file kept), and whether the last one had an end.
struct TLines {
    std::vector<std::string> Lines;
    bool EndsInNewline = false;
};

TLines SplitLines(const std::string& text) {
    TLines out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t nl = text.find('\n', at);
        if (nl == std::string::npos) {
            out.Lines.push_back(text.substr(at));
            return out;
        }
        out.Lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    out.EndsInNewline = !text.empty();
    return out;
}

std::string JoinLines(const TLines& lines) {
    std::string out;
    for (size_t i = 0; i < lines.Lines.size(); ++i) {
        out += lines.Lines[i];
        if (i + 1 < lines.Lines.size() || lines.EndsInNewline) out += '\n';
    }
    return out;
}

bool IsBlank(const std::string& line) { return Trim(line).empty(); }
bool IsSectionHeading(const std::string& line) { return line.rfind("## ", 0) == 0; }
bool IsSubHeading(const std::string& line) { return line.rfind("### ", 0) == 0; }

// The cells of "| a | b |", trimmed.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    const std::string s = Trim(line);
    if (s.size() < 2 || s.front() != '|' || s.back() != '|') return cells;
    size_t from = 1;
    while (from < s.size()) {
        const size_t bar = s.find('|', from);
        cells.push_back(Trim(s.substr(from, bar - from)));
        from = bar + 1;
    }
    return cells;
}

bool HeaderStarts(const std::string& line, const std::vector<std::string>& names) {
    const std::vector<std::string> cells = Cells(line);
    return cells.size() >= names.size() && std::equal(names.begin(), names.end(), cells.begin());
}

std::string FreeText(int32_t frame) { return frame > 0 ? std::to_string(frame) : "-"; }

// Lines [Start, End) replaced by Lines.
struct TEdit {
    size_t Start = 0, End = 0;
    std::vector<std::string> Lines;
};

std::vector<std::string> TextLines(const std::string& text) { return SplitLines(text).Lines; }

// The census's facts of the move, the first it holds for the action; nullptr when it never followed it.
const TMoveFacts* FactsOf(const TFollowCensus& census, int32_t action) {
    for (const TMoveFacts& m : census.Moves) {
        if (m.Action == action) return &m;
    }
    return nullptr;
}

// Her moves entered from other moves as the census reaches them and her table does not yet list, by
// action, named as her tables or fighter_dump name them.
std::vector<TOtherMove> NewOthers(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::map<int32_t, TOtherMove> byAction;
    for (const TMoveFacts& m : census.Moves) {
        if (m.Line != 0 || byAction.count(m.Action) != 0) continue;
        const bool listed = std::any_of(section.Others.begin(), section.Others.end(),
                                        [&m](const TOtherMove& o) { return o.Action == m.Action; });
        if (listed) continue;
        TOtherMove o;
        o.Action = m.Action;
        o.FreeFrom = FreeFromOf(m);
        o.Move = MoveName(fighter, section, m.Action);
        byAction[m.Action] = o;
    }
    std::vector<TOtherMove> out;
    for (const auto& [action, o] : byAction) out.push_back(o);
    return out;
}

std::string OtherRowText(const TOtherMove& o) {
    return "| " + o.Move + " | " + std::to_string(o.Action) + " | " + FreeText(o.FreeFrom) + " |";
}

// A move-table row with its last cell, the "free from", set to `to`; the row as it is when it says so.
std::string WithFreeFrom(const std::string& line, const std::string& to) {
    const bool cr = !line.empty() && line.back() == '\r';
    const std::string row = cr ? line.substr(0, line.size() - 1) : line;
    const size_t last = row.find_last_of('|');
    if (last == std::string::npos || last == 0) return line;
    const size_t before = row.find_last_of('|', last - 1);
    if (before == std::string::npos) return line;
    if (Trim(row.substr(before + 1, last - before - 1)) == to) return line;
    return row.substr(0, before + 1) + " " + to + " " + row.substr(last) + (cr ? "\r" : "");
}

class TWriter {
public:
    TWriter(const TLines& doc, int32_t fighter, const TSection& section, const TFollowCensus& census)
        : lines_(doc.Lines), fighter_(fighter), section_(section), census_(census) {}

    bool Edits(std::vector<TEdit>* edits, std::string* error) {
        if (!FindSection(error)) return false;
        FindPart();
        if (part_ != kNone && !FindPartEnd(error)) return false;
        if (!GeneratedOnlyInPart(error)) return false;
        FreeFromCells(edits);
        std::vector<std::string> othersBlock;
        OthersTable(edits, &othersBlock);
        FollowPart(othersBlock, edits);
        return true;
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    bool FindSection(std::string* error) {
        const size_t at = static_cast<size_t>(std::max(section_.Line, 1) - 1);
        const bool there = at < lines_.size() && IsSectionHeading(lines_[at]) &&
                           Lower(Trim(lines_[at].substr(3))) == section_.Name;
        if (!there) {
            std::string title = section_.Name;
            if (!title.empty())
                title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
            *error = reach::Text("%s: no section \"## %s\" at line %d of the text to rewrite",
                                 section_.Name.c_str(), title.c_str(), section_.Line);
            return false;
        }
        start_ = at;
        end_ = at + 1;
        while (end_ < lines_.size() && !IsSectionHeading(lines_[end_])) ++end_;
        return true;
    }

    void FindPart() {
        for (size_t i = start_ + 1; i < end_; ++i) {
            if (IsSubHeading(lines_[i]) && Trim(lines_[i].substr(4)) == kPartHeading) {
                part_ = i;
                return;
            }
        }
    }

    // The part's lines end with the last of its follow-up and cancel tables, before any later heading.
    bool FindPartEnd(std::string* error) {
        size_t i = part_ + 1;
        while (i < end_ && !IsSubHeading(lines_[i])) {
            if (!IsTableLine(lines_[i])) {
                ++i;
                continue;
            }
            const size_t first = i;
            while (i < end_ && IsTableLine(lines_[i])) ++i;
            if (HeaderStarts(lines_[first], {"from", "input", "frames", "into"}) ||
                HeaderStarts(lines_[first], {"from", "cancels", "frames"}))
                partEnd_ = i;
        }
        if (partEnd_ == kNone) {
            *error = reach::Text(
                "%s: line %zu: her \"### %s\" has no follow-up or cancel table, so where the tool's lines "
                "end and the hand-written ones begin cannot be told; put the tables back (or take the "
                "heading out) and run again",
                section_.Name.c_str(), part_ + 1, kPartHeading);
            return false;
        }
        return true;
    }

    // The part is written whole: no move table may sit inside it.
    bool GeneratedOnlyInPart(std::string* error) {
        if (part_ == kNone) return true;
        auto inside = [this](int32_t line) {
            const size_t at = static_cast<size_t>(line - 1);
            return line > 0 && at >= part_ && at < partEnd_;
        };
        for (const TMoveRow& r : section_.Rows) {
            if (inside(r.Line)) {
                *error = reach::Text(
                    "%s: line %d: a move row inside her follow-up part, which the tool "
                    "writes whole; move it above the \"### %s\" heading",
                    section_.Name.c_str(), r.Line, kPartHeading);
                return false;
            }
        }
        for (const TOtherMove& o : section_.Others) {
            if (inside(o.Line)) {
                *error = reach::Text(
                    "%s: line %d: her moves entered from others inside her follow-up part, "
                    "which the tool writes whole; move them above the \"### %s\" heading",
                    section_.Name.c_str(), o.Line, kPartHeading);
                return false;
            }
        }
        return true;
    }

    void FreeFromCells(std::vector<TEdit>* edits) const {
        for (const TMoveRow& r : section_.Rows) {
            const TMoveFacts* facts = FactsOf(census_, r.Action);
            const size_t at = static_cast<size_t>(r.Line - 1);
            if (r.FreeFrom < 0 || facts == nullptr || r.Line <= 0 || at >= lines_.size()) continue;
            const std::string row = WithFreeFrom(lines_[at], FreeText(FreeFromOf(*facts)));
            if (row != lines_[at]) edits->push_back({at, at + 1, {row}});
        }
    }

    // Her table's rows by action: the census's "free from" in the rows of moves it followed, the moves it
    // reached that the table leaves out added; rows of moves the census never reached (the game enters
    // them on its own) kept as written. Without a table, the lines of a new one for the part to bring.
    void OthersTable(std::vector<TEdit>* edits, std::vector<std::string>* block) {
        struct TEntry {
            int32_t Action;
            std::string Line;
        };
        std::vector<TEntry> entries;
        others_ = section_.Others;
        for (const TOtherMove& o : NewOthers(fighter_, section_, census_)) {
            entries.push_back({o.Action, OtherRowText(o)});
            others_.push_back(o);
        }
        // (The part groups her rows in her tables' order: the order the table will have.)
        std::stable_sort(others_.begin(), others_.end(),
                         [](const TOtherMove& a, const TOtherMove& b) { return a.Action < b.Action; });
        size_t table = kNone, tableEnd = kNone;
        for (size_t i = start_ + 1; i < end_ && table == kNone; ++i) {
            if (!IsTableLine(lines_[i]) || IsTableLine(lines_[i - 1])) continue;
            if (Cells(lines_[i]) != std::vector<std::string>{"move", "action", "free from"}) continue;
            table = i;
            tableEnd = i;
            while (tableEnd < end_ && IsTableLine(lines_[tableEnd])) ++tableEnd;
        }
        if (table == kNone) {
            std::stable_sort(entries.begin(), entries.end(),
                             [](const TEntry& a, const TEntry& b) { return a.Action < b.Action; });
            if (entries.empty()) return;
            *block = {kOthersHeading, "", kOthersHeader, kOthersSeparator};
            for (const TEntry& e : entries) block->push_back(e.Line);
            block->push_back("");
            return;
        }
        const size_t firstRow = std::min(table + 2, tableEnd);
        int32_t action = 0;  // (a row the reader took no action from stays after the one before it)
        for (size_t i = firstRow; i < tableEnd; ++i) {
            std::string line = lines_[i];
            for (const TOtherMove& o : section_.Others) {
                if (o.Line != static_cast<int32_t>(i + 1)) continue;
                action = o.Action;
                if (const TMoveFacts* facts = FactsOf(census_, o.Action))
                    line = WithFreeFrom(line, FreeText(FreeFromOf(*facts)));
            }
            entries.push_back({action, line});
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TEntry& a, const TEntry& b) { return a.Action < b.Action; });
        std::vector<std::string> rows;
        for (const TEntry& e : entries) rows.push_back(e.Line);
        const std::vector<std::string> now(lines_.begin() + static_cast<std::ptrdiff_t>(firstRow),
                                           lines_.begin() + static_cast<std::ptrdiff_t>(tableEnd));
        if (now != rows) edits->push_back({firstRow, tableEnd, rows});
    }

    void FollowPart(const std::vector<std::string>& othersBlock, std::vector<TEdit>* edits) const {
        // The part is written with her moves entered from others as the table now lists them (their names,
        // and the order her rows are grouped in).
        TSection named = section_;
        named.Others = others_;
        std::vector<std::string> part = othersBlock;
        for (const std::string& l : TextLines(FormatFollowPart(fighter_, named, census_))) part.push_back(l);
        if (part_ == kNone) {
            size_t last = end_;
            while (last > start_ + 1 && IsBlank(lines_[last - 1])) --last;
            part.insert(part.begin(), "");
            if (last == end_ && end_ < lines_.size()) part.push_back("");
            edits->push_back({last, last, part});
            return;
        }
        const std::vector<std::string> now(lines_.begin() + static_cast<std::ptrdiff_t>(part_),
                                           lines_.begin() + static_cast<std::ptrdiff_t>(partEnd_));
        if (now != part) edits->push_back({part_, partEnd_, part});
        HandNotesLead(edits);
    }

    // The notes after her cancel table are led by a line that says a person wrote them.
    void HandNotesLead(std::vector<TEdit>* edits) const {
        size_t first = partEnd_;
        while (first < end_ && IsBlank(lines_[first])) ++first;
        if (first == end_) return;
        if (Trim(lines_[first]) != kHandNotesLead) {
            edits->push_back({first, first, {kHandNotesLead, ""}});
            return;
        }
        // A lead left with no notes after it goes.
        size_t next = first + 1;
        while (next < end_ && IsBlank(lines_[next])) ++next;
        if (next == end_) edits->push_back({partEnd_, first + 1, {}});
    }

    const std::vector<std::string>& lines_;
    const int32_t fighter_;
    const TSection& section_;
    const TFollowCensus& census_;
    size_t start_ = 0, end_ = 0;
    size_t part_ = kNone, partEnd_ = kNone;
    std::vector<TOtherMove> others_;
};

// The hunks of a line diff: runs of `before` lines replaced by runs of `after` lines.
struct THunk {
    size_t Before = 0, BeforeEnd = 0, After = 0, AfterEnd = 0;
};

std::vector<THunk> DiffHunks(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const size_t n = a.size() - head - tail, m = b.size() - head - tail;
    std::vector<THunk> hunks;
    if (n == 0 && m == 0) return hunks;
    // The longest common run of lines between the two middles; past a size no rewrite of one section
    // reaches, the middles are one hunk.
    constexpr size_t kMostCells = size_t{1} << 24;
    if (n * m > kMostCells) return {{head, head + n, head, head + m}};
    std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            common[i][j] = a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1
                                                      : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    size_t i = 0, j = 0;
    THunk open{head, head, head, head};
    auto close = [&]() {
        if (open.Before != open.BeforeEnd || open.After != open.AfterEnd) hunks.push_back(open);
        open = THunk{head + i, head + i, head + j, head + j};
    };
    while (i < n || j < m) {
        if (i < n && j < m && a[head + i] == b[head + j]) {
            ++i, ++j;
            close();
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            open.AfterEnd = head + ++j;
        } else {
            open.BeforeEnd = head + ++i;
        }
    }
    close();
    return hunks;
}

}  // namespace

bool RewriteSection(const std::string& text, int32_t fighter, const TSection& section,
                    const TFollowCensus& census, std::string* out, std::string* error) {
    TLines doc = SplitLines(text);
    std::vector<TEdit> edits;
    if (!TWriter(doc, fighter, section, census).Edits(&edits, error)) return false;
    // From the bottom up, so the lines of each edit are still where they were read.
    std::sort(edits.begin(), edits.end(), [](const TEdit& a, const TEdit& b) { return a.Start > b.Start; });
    for (const TEdit& e : edits) {
        auto& l = doc.Lines;
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(e.Start),
                l.begin() + static_cast<std::ptrdiff_t>(e.End));
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(e.Start), e.Lines.begin(), e.Lines.end());
    }
    // (A doc that ended without a newline and gets lines at its end: they end with one.)
    if (!edits.empty() && edits.front().End == SplitLines(text).Lines.size()) doc.EndsInNewline = true;
    *out = JoinLines(doc);
    return true;
}

std::vector<std::string> LineDifferences(const std::string& before, const std::string& after) {
    const std::vector<std::string> a = TextLines(before), b = TextLines(after);
    std::vector<std::string> out;
    for (const THunk& h : DiffHunks(a, b)) {
        const size_t removed = h.BeforeEnd - h.Before, added = h.AfterEnd - h.After;
        for (size_t k = 0; k < std::max(removed, added); ++k) {
            if (k < removed && k < added)
                out.push_back(reach::Text("line %zu: written %s, measured %s", h.Before + k + 1,
                                          a[h.Before + k].c_str(), b[h.After + k].c_str()));
            else if (k < removed)
                out.push_back(reach::Text("line %zu: written %s, not measured", h.Before + k + 1,
                                          a[h.Before + k].c_str()));
            else
                out.push_back(
                    reach::Text("line %zu: missing, measured %s", h.BeforeEnd + 1, b[h.After + k].c_str()));
        }
    }
    return out;
}

std::vector<std::string> UnwrittenLines(const std::string& text, int32_t fighter, const TSection& section,
                                        const TFollowCensus& census) {
    std::string written, error;
    if (!RewriteSection(text, fighter, section, census, &written, &error)) return {error};
    return LineDifferences(text, written);
}

}  // namespace movelist
