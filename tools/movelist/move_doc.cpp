#include "tools/movelist/move_doc.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/reach/reach_fighter.h"

namespace movelist {
namespace {

constexpr const char* kMoveHeader[] = {"move", "input", "needs", "action"};
constexpr size_t kMoveColumns = 4;

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsTableLine(const std::string& line) { return !line.empty() && line[0] == '|'; }

// The cells of "| a | b |", trimmed.
std::vector<std::string> Cells(const std::string& line) {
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

bool IsSeparator(const std::vector<std::string>& cells) {
    if (cells.empty()) return false;
    for (const std::string& c : cells) {
        if (c.find("---") == std::string::npos || c.find_first_not_of("-: ") != std::string::npos)
            return false;
    }
    return true;
}

bool IsMoveHeader(const std::vector<std::string>& cells) {
    if (cells.size() != kMoveColumns) return false;
    for (size_t i = 0; i < kMoveColumns; ++i) {
        if (cells[i] != kMoveHeader[i]) return false;
    }
    return true;
}

// Text inside backticks, as players may quote an input, is read without them.
std::string Unquoted(const std::string& s) {
    if (s.size() >= 2 && s.front() == '`' && s.back() == '`') return s.substr(1, s.size() - 2);
    return s;
}

class TReader {
public:
    TReader(const std::string& file, TMoveDoc* doc) : file_(file), doc_(doc) {}

    void Read(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
        for (size_t i = 0; i < lines_.size(); ++i) {
            const std::string& l = lines_[i];
            if (l.rfind("## ", 0) == 0) {
                Heading(static_cast<int32_t>(i + 1), Trim(l.substr(3)));
            } else if (IsTableLine(l)) {
                i = Table(i) - 1;
            }
        }
    }

private:
    void Error(int32_t line, const std::string& what) {
        doc_->Errors.push_back(file_ + ":" + std::to_string(line) + ": " + what);
    }

    void Heading(int32_t line, const std::string& title) {
        section_ = nullptr;
        const std::string name = Lower(title);
        if (reach::FighterIdOf(name) < 0) return;  // prose of its own (before the fighters: the intro)
        inSections_ = true;
        if (doc_->Find(name) != nullptr) {
            Error(line, "a second section for " + name);
            return;
        }
        if (title[0] != static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))) {
            Error(line, "\"" + title + "\": a section is titled with her name capitalised");
        }
        TSection s;
        s.Name = name;
        s.Fighter = reach::FighterIdOf(name);
        s.Line = line;
        doc_->Sections.push_back(s);
        section_ = &doc_->Sections.back();
    }

    // The table starting at lines_[first]; returns the index after it.
    size_t Table(size_t first) {
        size_t end = first;
        while (end < lines_.size() && IsTableLine(lines_[end])) ++end;
        const std::vector<std::string> header = Cells(lines_[first]);
        const int32_t line = static_cast<int32_t>(first + 1);
        if (!IsMoveHeader(header)) {
            if (!inSections_) IntroTable(first, end, header);
            return end;
        }
        if (section_ == nullptr) {
            Error(line, "a move table outside a fighter's section");
            return end;
        }
        if (first + 1 >= end || !IsSeparator(Cells(lines_[first + 1]))) {
            Error(line + 1, "the move table's header is not followed by |---|---|---|---|");
            return end;
        }
        for (size_t i = first + 2; i < end; ++i) Row(static_cast<int32_t>(i + 1), Cells(lines_[i]));
        return end;
    }

    void IntroTable(size_t first, size_t end, const std::vector<std::string>& header) {
        TTextTable t;
        t.Line = static_cast<int32_t>(first + 1);
        t.Header = header;
        for (size_t i = first + 1; i < end; ++i) {
            std::vector<std::string> cells = Cells(lines_[i]);
            if (!IsSeparator(cells)) t.Rows.push_back(cells);
        }
        doc_->IntroTables.push_back(t);
    }

    void Row(int32_t line, const std::vector<std::string>& cells) {
        if (cells.size() != kMoveColumns) {
            Error(line, "a move row has " + std::to_string(kMoveColumns) + " cells, not " +
                            std::to_string(cells.size()));
            return;
        }
        TMoveRow r;
        r.Line = line;
        r.Move = cells[0];
        r.Input = Unquoted(cells[1]);
        r.NeedsText = cells[2];
        if (r.Move.empty()) Error(line, "a move row without the move's name");
        const std::string& action = cells[3];
        char* stop = nullptr;
        const long a = std::strtol(action.c_str(), &stop, 10);
        if (action.empty() || *stop != '\0' || a < 0 || a > 2560) {
            Error(line, "\"" + action + "\" is not one action number");
            return;
        }
        r.Action = static_cast<int32_t>(a);
        std::string why;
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
};

}  // namespace

const TSection* TMoveDoc::Find(const std::string& name) const {
    for (const TSection& s : Sections) {
        if (s.Name == name) return &s;
    }
    return nullptr;
}

TMoveDoc ReadMoveDoc(const std::string& text, const std::string& file) {
    TMoveDoc doc;
    // Sections are kept by address while their rows are read: room for every fighter up front.
    doc.Sections.reserve(reach::kRosterFighters);
    TReader(file, &doc).Read(text);
    return doc;
}

bool ReadMoveDocFile(const std::string& path, TMoveDoc* doc, std::string* error) {
    // A FIFO or a device under the name would never end: only a regular file is read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = path + " is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    *doc = ReadMoveDoc(text.str(), path);
    return true;
}

std::string DefaultMoveDocPath() { return std::string(TORVE_SOURCE_DIR) + "/docs/moves.md"; }

}  // namespace movelist
