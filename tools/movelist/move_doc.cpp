/*
 * Reads the move list's markdown into a TMoveDoc. Its lines are split first. "## " headings open a
 * fighter's section when the title is a roster name, and "### " headings name the table that
 * follows. Each run of table lines is classed by its header as moves, follow-ups, cancels, other
 * moves or prose, and each row is read into the current TSection. Problems do not stop reading:
 * each becomes a "file:line: what" entry in Errors, and that row is skipped. TReader keeps a
 * pointer to the last section, which is why ReadMoveDoc reserves room for every fighter first.
 */
#include "tools/movelist/move_doc.h"

#include <bit>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/movelist/doc_text.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/keypad.h"
#include "tools/reach/reach_fighter.h"

namespace movelist {
namespace {

// The move table's own columns; a fifth, "free from", is optional.
constexpr const char* kMoveHeader[] = {"move", "input", "needs", "action"};
constexpr size_t kMoveColumns = 4;

// The cells of "| a | b |", trimmed.
std::vector<std::string> Cells(const std::string& line) {
    // A line not wrapped in bars gives no cells; "| a | b |" gives "a" and "b", and "||" gives one
    // empty cell.
    std::vector<std::string> cells;
    std::string s = Trim(line);
    if (s.size() < 2 || s.front() != '|' || s.back() != '|') return cells;
    s = s.substr(1, s.size() - 2);
    size_t from = 0;
    while (true) {
        const size_t bar = s.find('|', from);
        cells.push_back(Trim(s.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return cells;
}

// Every cell needs at least three dashes and nothing but dashes, colons and spaces, so ":---:"
// passes and "--" does not.
bool IsSeparator(const std::vector<std::string>& cells) {
    if (cells.empty()) return false;
    for (const std::string& c : cells) {
        if (c.find("---") == std::string::npos || c.find_first_not_of("-: ") != std::string::npos)
            return false;
    }
    return true;
}

constexpr const char* kFreeFrom = "free from";
constexpr const char* kFollowHeader[] = {"from", "input", "frames", "into"};
constexpr const char* kCancelHeader[] = {"from", "cancels", "frames"};
constexpr const char* kOtherHeader[] = {"move", "action", "free from"};
constexpr const char* kNeedsColumn = "needs";

// Matches the header's leading cells only, so a table may carry more columns after them.
template <size_t N>
bool Starts(const std::vector<std::string>& cells, const char* const (&names)[N]) {
    if (cells.size() < N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (cells[i] != names[i]) return false;
    }
    return true;
}

// Exactly four cells, or five with "free from" last.
bool IsMoveHeader(const std::vector<std::string>& cells) {
    if (cells.size() != kMoveColumns && cells.size() != kMoveColumns + 1) return false;
    return Starts(cells, kMoveHeader) && (cells.size() == kMoveColumns || cells[kMoveColumns] == kFreeFrom);
}

enum class TTableKind : uint8_t { Prose, Moves, Follows, Cancels, Others };

// Follow-up and cancel headers may have extra columns such as "needs"; the other-moves header must
// have exactly its three.
TTableKind KindOf(const std::vector<std::string>& cells) {
    if (IsMoveHeader(cells)) return TTableKind::Moves;
    if (Starts(cells, kFollowHeader)) return TTableKind::Follows;
    if (Starts(cells, kCancelHeader)) return TTableKind::Cancels;
    if (cells.size() == std::size(kOtherHeader) && Starts(cells, kOtherHeader)) return TTableKind::Others;
    return TTableKind::Prose;
}

// The whole text must be a base-10 number within lo..hi inclusive: "12a" and "" fail. out is
// written only on success.
bool ReadNumber(const std::string& text, int32_t lo, int32_t hi, int32_t* out) {
    char* stop = nullptr;
    const long v = std::strtol(text.c_str(), &stop, 10);
    if (text.empty() || *stop != '\0' || v < lo || v > hi) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

// Upper bound of every action number read here.
constexpr int32_t kLastAction = 2560;

// A follow-up's input: a stick digit, a button or two with or without one before it ("2LP", "6LP+LK"), or
// a motion of two digits or more with or without a button ("252LK", "656"), as the notation reads them.
bool IsFollowInput(const std::string& s) {
    std::vector<TWay> ways;
    std::string why;
    // (P and K stand for two ways: a row names its one button.)
    if (!ReadInput(s, &ways, &why) || ways.size() != 1 || ways[0].Strokes.size() != 1) return false;
    // Only a single way of a single stroke with no jump is accepted.
    const TStroke& k = ways[0].Strokes[0];
    if (k.Jump != 0) return false;
    const int32_t buttons = std::popcount(k.Buttons);
    // A motion of two or more characters may carry up to two buttons.
    if (k.Motion.size() >= 2) return buttons <= 2;
    // 5 is written as no digit; a digit goes with one button or two (a run's forward held with a pair).
    if (k.Motion == "5") return false;
    // No digit needs one or two buttons; a single digit other than 5 may stand alone or carry up
    // to two.
    return k.Motion.empty() ? buttons == 1 || buttons == 2 : buttons <= 2;
}

// Buttons written as a row writes them: "LP", "HP+HK".
bool IsButtonsText(const std::string& s) {
    // One button or two distinct ones joined by '+': "LP+LP" and three buttons fail, while "HK+LP"
    // passes.
    auto one = [](const std::string& b) { return b == "LP" || b == "HP" || b == "LK" || b == "HK"; };
    if (s.size() == 2) return one(s);
    return s.size() == 5 && s[2] == '+' && one(s.substr(0, 2)) && one(s.substr(3)) &&
           s.substr(0, 2) != s.substr(3);
}

// What the needs of a follow-up row say besides the contact.
struct TFollowNeeds {
    TContactNeed Contact = TContactNeed::None;
    std::string Held, LetGo;  // buttons
    bool FullJump = false;
    bool Early = false;
    // 1 means a single press; ReadFollowNeeds only sets 2..9.
    int32_t Presses = 1;
};

// The needs of a follow-up or cancel row: "", "contact", "hit", "guarded", and (follow-ups) "X held",
// "X let go", "full jump", "N presses".
bool ReadFollowNeeds(const std::string& text, bool follow, TFollowNeeds* n, std::string* why) {
    *n = TFollowNeeds{};
    // Items are split on commas and trimmed; empty text leaves all defaults and succeeds.
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = Trim(text.substr(at, comma - at));
        at = comma + 1;
        if (item == "contact" || item == "hit" || item == "guarded" || item == "near") {
            // At most one contact word per row: "hit, guarded" fails.
            if (n->Contact != TContactNeed::None) return (*why = "two contact items"), false;
            n->Contact = item == "contact" ? TContactNeed::Contact
                         : item == "hit"   ? TContactNeed::Hit
                         : item == "near"  ? TContactNeed::Near
                                           : TContactNeed::Guarded;
            continue;
        }
        auto ends = [&item](const std::string& tail) {
            // The item must be longer than the tail, so " held" on its own has no buttons and does
            // not match.
            return item.size() > tail.size() &&
                   item.compare(item.size() - tail.size(), tail.size(), tail) == 0;
        };
        // Held, let go and presses exclude each other: once one is read, the others fall through
        // to the error.
        const bool once = n->Held.empty() && n->LetGo.empty() && n->Presses == 1;
        // The 5, 7 and 8 cut off are the lengths of " held", " let go" and " presses".
        if (follow && once && ends(" held") && IsButtonsText(item.substr(0, item.size() - 5))) {
            n->Held = item.substr(0, item.size() - 5);
            continue;
        }
        if (follow && once && ends(" let go") && IsButtonsText(item.substr(0, item.size() - 7))) {
            n->LetGo = item.substr(0, item.size() - 7);
            continue;
        }
        // "3 presses" sets Presses to 3; "1 presses" fails the range and ends in the error below.
        if (follow && once && ends(" presses") &&
            ReadNumber(item.substr(0, item.size() - 8), 2, 9, &n->Presses))
            continue;
        // Cancel rows (follow false) skip every branch from here on, so they accept only the
        // contact words.
        if (follow && item == "full jump" && !n->FullJump) {
            n->FullJump = true;
            continue;
        }
        if (follow && item == "early" && !n->Early) {
            n->Early = true;
            continue;
        }
        *why = "\"" + item + "\" is not a need of this table";
        return false;
    }
    return true;
}

// A cell's list: "a", "a or b", "a, b or c".
std::vector<std::string> ListItems(const std::string& text) {
    // Only the last " or " splits: "7, 8 or 9" gives 7, 8, 9, while "a or b or c" gives "a or b"
    // and "c".
    std::vector<std::string> items;
    std::string rest = text;
    const size_t orAt = rest.rfind(" or ");
    std::string last;
    if (orAt != std::string::npos) {
        last = Trim(rest.substr(orAt + 4));
        rest = rest.substr(0, orAt);
    }
    size_t at = 0;
    // Using <= keeps one item even for empty text, so "" yields a single empty item.
    while (at <= rest.size()) {
        size_t comma = rest.find(',', at);
        if (comma == std::string::npos) comma = rest.size();
        items.push_back(Trim(rest.substr(at, comma - at)));
        at = comma + 1;
    }
    if (orAt != std::string::npos) items.push_back(last);
    return items;
}

// Text inside backticks, as players may quote an input, is read without them.
std::string Unquoted(const std::string& s) {
    // Backticks are removed only when they wrap the whole text.
    if (s.size() >= 2 && s.front() == '`' && s.back() == '`') return s.substr(1, s.size() - 2);
    return s;
}

// Reads one text into one TMoveDoc; section_, inSections_, table_ and followPart_ carry state from
// line to line, so Read is called once per reader.
class TReader {
public:
    TReader(const std::string& file, TMoveDoc* doc) : file_(file), doc_(doc) {}

    void Read(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // Lines ending in CRLF lose the '\r', so cells and headings compare the same either
            // way.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
        for (size_t i = 0; i < lines_.size(); ++i) {
            const std::string& l = lines_[i];
            // "### " does not match here, since its third character is '#'.
            if (l.rfind("## ", 0) == 0) {
                Heading(static_cast<int32_t>(i + 1), Trim(l.substr(3)));
                // A new fighter heading ends any follow-up part and table name from before.
                followPart_ = false;
                table_.clear();
            } else if (l.rfind("### ", 0) == 0) {
                table_ = Trim(l.substr(4));
                followPart_ = section_ != nullptr && table_ == "Follow-ups and cancels";
            } else if (followPart_ && !section_->HasFollowTable && l.rfind("- **", 0) == 0) {
                if (section_->Summary.empty()) section_->SummaryLine = static_cast<int32_t>(i + 1);
                section_->Summary.push_back(l);
            } else if (IsTableLine(l)) {
                // Table returns the index after the table; subtracting one lets the loop's ++i
                // land on it.
                i = Table(i) - 1;
            }
        }
    }

private:
    void Error(int32_t line, const std::string& what) {
        // One error line in the form "file:line: what".
        doc_->Errors.push_back(file_ + ":" + std::to_string(line) + ": " + what);
    }

    void Heading(int32_t line, const std::string& title) {
        // Cleared first, so tables under a heading that is not a fighter, or under a duplicate
        // one, reach no section.
        section_ = nullptr;
        const std::string name = Lower(title);
        // inSections_ is never reset, so prose headings after the first fighter do not bring intro
        // tables back.
        if (reach::FighterIdOf(name) < 0) return;  // prose of its own (before the fighters: the intro)
        inSections_ = true;
        if (doc_->Find(name) != nullptr) {
            Error(line, "a second section for " + name);
            return;
        }
        // Only the first letter is checked. A wrongly capitalised section is still kept.
        if (title[0] != static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))) {
            Error(line, "\"" + title + "\": a section is titled with her name capitalised");
        }
        TSection s;
        s.Name = name;
        s.Fighter = reach::FighterIdOf(name);
        s.Line = line;
        doc_->Sections.push_back(s);
        // Points into doc_->Sections; it stays valid because of the capacity reserved in
        // ReadMoveDoc.
        section_ = &doc_->Sections.back();
    }

    // The table starting at lines_[first]; returns the index after it.
    size_t Table(size_t first) {
        size_t end = first;
        while (end < lines_.size() && IsTableLine(lines_[end])) ++end;
        const std::vector<std::string> header = Cells(lines_[first]);
        const int32_t line = static_cast<int32_t>(first + 1);
        const TTableKind kind = KindOf(header);
        // Prose tables are kept as text only before the first fighter's section; later ones are
        // ignored.
        if (kind == TTableKind::Prose) {
            if (!inSections_) IntroTable(first, end, header);
            return end;
        }
        // Outside a section, a move table is an error. Other table kinds are kept as intro text
        // before the sections and dropped after them.
        if (section_ == nullptr) {
            if (kind == TTableKind::Moves) Error(line, "a move table outside a fighter's section");
            if (kind != TTableKind::Moves && !inSections_) IntroTable(first, end, header);
            return end;
        }
        if (first + 1 >= end || !IsSeparator(Cells(lines_[first + 1]))) {
            Error(line + 1, "the table's header is not followed by |---|...|");
            return end;
        }
        // Where the needs are, if the table has them.
        int32_t needs = -1;
        for (size_t i = 0; i < header.size(); ++i) {
            // If "needs" appears more than once, the last column of that name is used.
            if (header[i] == kNeedsColumn) needs = static_cast<int32_t>(i);
        }
        const bool freeFrom = kind == TTableKind::Moves && header.size() == kMoveColumns + 1;
        // Set before the rows are read, so summary lines after this table are no longer gathered
        // even if its rows fail.
        if (kind == TTableKind::Follows) section_->HasFollowTable = true;
        if (kind == TTableKind::Cancels) section_->HasCancelTable = true;
        for (size_t i = first + 2; i < end; ++i) {
            const int32_t at = static_cast<int32_t>(i + 1);
            std::vector<std::string> cells = Cells(lines_[i]);
            // A row of the wrong width is reported and skipped; later rows are still read.
            if (cells.size() != header.size()) {
                Error(at, "a row has " + std::to_string(cells.size()) + " cells, its header " +
                              std::to_string(header.size()));
                continue;
            }
            const std::string needsText = needs >= 0 ? cells[static_cast<size_t>(needs)] : std::string();
            if (kind == TTableKind::Moves) Row(at, cells, freeFrom);
            if (kind == TTableKind::Follows) FollowRow(at, cells, needsText);
            if (kind == TTableKind::Cancels) CancelRow(at, cells, needsText);
            if (kind == TTableKind::Others) OtherRow(at, cells);
        }
        return end;
    }

    void FollowRow(int32_t line, const std::vector<std::string>& cells, const std::string& needsText) {
        TFollowRow r;
        r.Line = line;
        if (!ReadNumber(cells[0], 0, kLastAction, &r.From)) {
            Error(line, "\"" + cells[0] + "\" is not an action number");
            return;
        }
        // The input and into cells go through ListItems, so the frames and needs are shared by
        // each input listed.
        const std::vector<std::string> inputs = ListItems(Unquoted(cells[1]));
        const std::vector<std::string> intos = ListItems(cells[3]);
        // One into serves every input. Otherwise they pair by place: "7, 8 or 9" into "42, 40 or
        // 41" gives 7→42, 8→40, 9→41.
        if (intos.size() != 1 && intos.size() != inputs.size()) {
            Error(line, "the into cell lists " + std::to_string(intos.size()) + " actions for " +
                            std::to_string(inputs.size()) + " inputs");
            return;
        }
        if (!ReadFrames(cells[2], &r.Frames)) {
            Error(line, "frames \"" + cells[2] + "\" are not frames such as 3-7, 10");
            return;
        }
        TFollowNeeds needs;
        std::string why;
        if (!ReadFollowNeeds(needsText, true, &needs, &why)) {
            Error(line, "needs " + why);
            return;
        }
        r.Contact = needs.Contact;
        r.FullJump = needs.FullJump;
        r.Early = needs.Early;
        r.Presses = needs.Presses;
        r.LetGo = !needs.LetGo.empty();
        // On an error inside this loop, inputs already pushed stay in Follows.
        for (size_t i = 0; i < inputs.size(); ++i) {
            TFollowRow one = r;
            one.Input = Unquoted(inputs[i]);
            if (!ReadNumber(intos[intos.size() == 1 ? 0 : i], 0, kLastAction, &one.Into)) {
                Error(line, "\"" + cells[3] + "\" are not action numbers");
                return;
            }
            if (!IsFollowInput(one.Input)) {
                Error(line,
                      "input \"" + one.Input +
                          "\" is not a button, a stick digit with one, two buttons, a digit or a motion");
                return;
            }
            const std::string& kept = needs.Held.empty() ? needs.LetGo : needs.Held;
            // The held or let-go buttons must be the input itself, and a held input must have
            // frames exactly "1". For example, "LP held" with input LP and frames 1 passes, but
            // with input HP it fails.
            if (!kept.empty() &&
                (kept != one.Input || (!needs.Held.empty() && r.Frames != std::vector<int32_t>{1}))) {
                Error(line, "\"" + kept + (needs.Held.empty() ? " let go" : " held") +
                                "\" keeps buttons down from the move's press: its input is " + kept +
                                (needs.Held.empty() ? "" : " and its frames 1"));
                return;
            }
            one.Held = !needs.Held.empty();
            section_->Follows.push_back(one);
        }
    }

    void OtherRow(int32_t line, const std::vector<std::string>& cells) {
        TOtherMove m;
        m.Line = line;
        m.Move = cells[0];
        // An empty name is reported but the row is still read.
        if (m.Move.empty()) Error(line, "a move row without the move's name");
        if (!ReadNumber(cells[1], 0, kLastAction, &m.Action)) {
            Error(line, "\"" + cells[1] + "\" is not one action number");
            return;
        }
        // "-" leaves FreeFrom at 0.
        if (cells[2] != "-" && !ReadNumber(cells[2], 1, 600, &m.FreeFrom)) {
            Error(line, "free from \"" + cells[2] + "\" is not a frame or -");
            return;
        }
        section_->Others.push_back(m);
    }

    void CancelRow(int32_t line, const std::vector<std::string>& cells, const std::string& needsText) {
        TCancelRow r;
        r.Line = line;
        if (!ReadNumber(cells[0], 0, kLastAction, &r.From)) {
            Error(line, "\"" + cells[0] + "\" is not an action number");
            return;
        }
        size_t at = 0;
        const std::string& list = cells[1];
        // Items are split on commas only; each must match a class name, which sets bit c, or a
        // short form, which ORs its bits. So "specials, supers" gives bits 0 and 2, which is 5.
        while (at < list.size()) {
            size_t comma = list.find(',', at);
            if (comma == std::string::npos) comma = list.size();
            const std::string item = Trim(list.substr(at, comma - at));
            at = comma + 1;
            bool known = false;
            for (size_t c = 0; c < std::size(kCancelClassNames); ++c) {
                if (item == kCancelClassNames[c]) {
                    r.Classes |= static_cast<uint8_t>(1u << c);
                    known = true;
                }
            }
            for (const TCancelShortForm& f : kCancelShortForms) {
                if (item == f.Words) {
                    r.Classes |= f.Classes;
                    known = true;
                }
            }
            if (!known) {
                Error(line,
                      "\"" + item +
                          "\" is not specials, gauge specials, supers, largest supers, all specials, all "
                          "supers or specials and supers");
                return;
            }
        }
        // Reached with no bits only when the cell is empty.
        if (r.Classes == 0) {
            Error(line, "a cancel row names no moves that cancel");
            return;
        }
        if (!ReadFrames(cells[2], &r.Frames)) {
            Error(line, "frames \"" + cells[2] + "\" are not frames such as 3-7, 10");
            return;
        }
        TFollowNeeds needs;
        std::string why;
        // Reads with follow false, so only the contact words are accepted here.
        if (!ReadFollowNeeds(needsText, false, &needs, &why)) {
            Error(line, "needs " + why);
            return;
        }
        r.Contact = needs.Contact;
        section_->Cancels.push_back(r);
    }

    void IntroTable(size_t first, size_t end, const std::vector<std::string>& header) {
        TTextTable t;
        t.Line = static_cast<int32_t>(first + 1);
        t.Header = header;
        // All lines after the header except separators are kept as written, with no check on their
        // cell count.
        for (size_t i = first + 1; i < end; ++i) {
            std::vector<std::string> cells = Cells(lines_[i]);
            if (!IsSeparator(cells)) t.Rows.push_back(cells);
        }
        doc_->IntroTables.push_back(t);
    }

    void Row(int32_t line, const std::vector<std::string>& cells, bool freeFrom) {
        TMoveRow r;
        // A number is stored only if it reads in 1..600. Without the column, FreeFrom keeps its
        // default of -1.
        if (freeFrom && cells[kMoveColumns] != "-" && !ReadNumber(cells[kMoveColumns], 1, 600, &r.FreeFrom)) {
            Error(line, "free from \"" + cells[kMoveColumns] + "\" is not a frame or -");
            return;
        }
        if (freeFrom && cells[kMoveColumns] == "-") r.FreeFrom = 0;
        r.Line = line;
        r.Move = cells[0];
        r.Input = Unquoted(cells[1]);
        r.NeedsText = cells[2];
        r.Table = table_;
        if (r.Move.empty()) Error(line, "a move row without the move's name");
        const std::string& action = cells[3];
        char* stop = nullptr;
        const long a = std::strtol(action.c_str(), &stop, 10);
        // Same bounds as kLastAction.
        if (action.empty() || *stop != '\0' || a < 0 || a > 2560) {
            Error(line, "\"" + action + "\" is not one action number");
            return;
        }
        r.Action = static_cast<int32_t>(a);
        std::string why;
        // Input and then needs must both read, or the row is left out of Rows.
        if (!ReadInput(r.Input, &r.Ways, &why)) {
            Error(line, "input " + why);
            return;
        }
        if (!ReadNeeds(r.NeedsText, &r.Needs, &why)) {
            Error(line, "needs " + why);
            return;
        }
        section_->Rows.push_back(r);
    }

    const std::string file_;
    TMoveDoc* doc_;
    std::vector<std::string> lines_;
    TSection* section_ = nullptr;
    bool inSections_ = false;
    std::string table_;        // the heading her table stands under ("Specials")
    bool followPart_ = false;  // in her "### Follow-ups and cancels"
};

}  // namespace

const TSection* TMoveDoc::Find(const std::string& name) const {
    // Linear search by lower-case roster name; returns the first match.
    for (const TSection& s : Sections) {
        if (s.Name == name) return &s;
    }
    return nullptr;
}

TMoveDoc ReadMoveDoc(const std::string& text, const std::string& file) {
    TMoveDoc doc;
    // Sections are kept by address while their rows are read: room for every fighter up front.
    doc.Sections.reserve(reach::kRosterFighters);
    // The reader lives for this call only; everything it read is now in doc.
    TReader(file, &doc).Read(text);
    return doc;
}

bool ReadMoveDocFile(const std::string& path, TMoveDoc* doc, std::string* error) {
    // A FIFO or a device under the name would never end: only a regular file is read.
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing; any failure counts
    // as not a file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = path + " is not a file";
        return false;
    }
    // Read in binary, so CRLF lines arrive intact and Read strips the '\r'.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A failed read of the file's contents is reported as an error, not as a short document.
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    *doc = ReadMoveDoc(text.str(), path);
    return true;
}

std::vector<std::string> FollowNeedsForms() {
    // The words ReadFollowNeeds accepts; X stands for buttons and N for a count from 2 to 9.
    return {"contact", "hit", "guarded", "near", "full jump", "early", "X held", "X let go", "N presses"};
}

// The path joins the source directory macro set at build time with docs/moves.md.
std::string DefaultMoveDocPath() { return std::string(TORVE_SOURCE_DIR) + "/docs/moves.md"; }

}  // namespace movelist
