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
    std::string Table;  // the heading of her table it stands in ("Specials", "Gauge specials")
    int32_t Action = 0;
    std::vector<TWay> Ways;
    TNeeds Needs;
    // The "free from" cell: the move's frame from which she is free again; 0 where the cell says "-"
    // (not measured), -1 where the table has no such column.
    int32_t FreeFrom = -1;
};

// Where a follow-up or a cancel comes out: where the move misses, or only when the move connects (hit or
// guarded), is hit, or is guarded; or (near) pressed before it connects, but only with the opponent as
// near as the move is played against her (where it misses, far off, it gives nothing or another move).
enum class TContactNeed : uint8_t { None, Contact, Hit, Guarded, Near };

// A row of her follow-up table: "| from | input | frames | into | needs |" (more cells are for players).
// A cell may list inputs that share the frames and needs ("7, 8 or 9"): each is a row of its own here,
// into the one action of the into cell or the one at the same place of its list ("42, 40 or 41").
struct TFollowRow {
    int32_t Line = 0;
    int32_t From = 0;
    std::string Input;  // a button with or without a stick digit, two buttons "LP+HK", or a stick digit
    std::vector<int32_t> Frames;
    int32_t Into = 0;
    TContactNeed Contact = TContactNeed::None;
    bool Held = false;      // "X held": buttons X kept down from the move's press (frames "1")
    bool FullJump = false;  // "full jump": an air move in a held jump, where a hop does not give it
    bool Early = false;     // "early": an air move pressed just after leaving the floor, not near the top
    bool LetGo = false;     // "X let go": X held from the move's press and let go on the frames
    int32_t Presses = 1;    // "N presses": the input pressed N times, the last on the frames
};

// A row of her table of moves entered from other moves: "| move | action | free from |".
struct TOtherMove {
    int32_t Line = 0;
    std::string Move;
    int32_t Action = 0;
    int32_t FreeFrom = 0;  // 0: "-"
};

// A row of her cancel table: "| from | cancels | frames | needs |".
struct TCancelRow {
    int32_t Line = 0;
    int32_t From = 0;
    uint8_t Classes = 0;  // bit c: the c-th of specials, gauge specials, supers, largest supers
    std::vector<int32_t> Frames;
    TContactNeed Contact = TContactNeed::None;
};

struct TSection {
    std::string Name;  // the roster name, lower case
    int32_t Fighter = -1;
    int32_t Line = 0;
    std::vector<TMoveRow> Rows;
    std::vector<TFollowRow> Follows;
    std::vector<TCancelRow> Cancels;
    std::vector<TOtherMove> Others;
    // Her follow-up part's summary: its "- **Move** ..." lines before the follow-up table, and the line of
    // the first.
    std::vector<std::string> Summary;
    int32_t SummaryLine = 0;
    bool HasFollowTable = false;
    bool HasCancelTable = false;
};

// The cancel classes' names as the cancel table writes them, in bit order.
inline constexpr const char* kCancelClassNames[] = {"specials", "gauge specials", "supers", "largest supers"};
// The short words the cancel table writes for classes open together.
struct TCancelShortForm {
    const char* Words;
    uint8_t Classes;
};
inline constexpr TCancelShortForm kCancelShortForms[] = {
    {"specials and supers", 0xF}, {"all specials", 0x3}, {"all supers", 0xC}};
// The needs words of the follow-up and cancel tables ("contact", "hit", "guarded", "X held", ...).
std::vector<std::string> FollowNeedsForms();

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
