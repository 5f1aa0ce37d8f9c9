#pragma once
// One fighter's section of the move list checked: every row played (row_player.h), her census taken
// (census.h), and each action the census finds must have a row. A row whose action the census does not
// find is noted: another move of hers may start it from the input (a dash turning into its attack), and
// the row's play shows whether it does.
#include <string>
#include <vector>

#include "tools/movelist/census.h"
#include "tools/movelist/move_doc.h"
#include "tools/movelist/row_player.h"

namespace movelist {

struct TRowCheck {
    TMoveRow Row;
    std::vector<TPlayed> Plays;
    bool InCensus = false;
    bool Ok() const;
};

struct TSectionCheck {
    std::string Name;
    int32_t Fighter = -1;
    std::vector<TRowCheck> Rows;
    std::vector<TCensusFind> Missing;  // census actions no row lists
    std::vector<TCensusFind> Census;
    bool Ok() const;
};

// The section on the loaded pair (her in side 0, thessa in side 1), against her census (taken here when
// none is given).
TSectionCheck CheckSection(const TSection& section);
TSectionCheck CheckSection(const TSection& section, const TCensus& census);

// What move_list prints for it: a line per row ("ok" or what went wrong, and a note under a row the
// census does not find), the missing actions with their names and an input that starts each, and a
// summary line.
std::string FormatSectionCheck(const TSectionCheck& check);

// The census as move_list --census prints it: a line per action, its name, an input and where.
std::string FormatCensus(const std::string& name, const TCensus& census);

}  // namespace movelist
