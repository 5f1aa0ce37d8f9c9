#pragma once
// docs/moves.md read as the checker reads it: one "## Name" section per fighter (her roster name,
// capitalised), and in it every table headed "| move | input | needs | action |"; each row's input and
// needs read into what a player plays. The tables before the first fighter's section (the intro's) are
// kept as text. Anything else is prose for players.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/move_input.h"
#include "tools/movelist/move_needs.h"

namespace movelist {

struct TMoveRow {
    int32_t Line = 0;
    std::string Move, Input, NeedsText;
    int32_t Action = 0;
    std::vector<TWay> Ways;
    TNeeds Needs;
};

struct TSection {
    std::string Name;  // the roster name, lower case
    int32_t Fighter = -1;
    int32_t Line = 0;
    std::vector<TMoveRow> Rows;
};

// A table of prose: its header cells and rows of cells, as written (trimmed).
struct TTextTable {
    int32_t Line = 0;
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
};

struct TMoveDoc {
    std::vector<TSection> Sections;
    std::vector<TTextTable> IntroTables;
    // "FILE:LINE: what cannot be read", one per problem.
    std::vector<std::string> Errors;

    const TSection* Find(const std::string& name) const;
};

// Reads the text of a move list; `file` names it in the errors.
TMoveDoc ReadMoveDoc(const std::string& text, const std::string& file);
// The same from a file; false when it cannot be read.
bool ReadMoveDocFile(const std::string& path, TMoveDoc* doc, std::string* error);

// The move list of the source tree.
std::string DefaultMoveDocPath();

}  // namespace movelist
