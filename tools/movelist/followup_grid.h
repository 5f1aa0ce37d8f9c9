#pragma once
// A fighter's chain table, the first thing her follow-up part shows: her normals and command normals
// down (by input, in her move tables' order), across her jumps, her specials' and supers' cancels, then
// one column per press (buttons, the stick at one position at most) that starts anything from them, the
// frames of the press in the cells; a press that starts one move or another names the move in its cells.
// At most 120 characters a line: a cell too long goes on in the line below.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/followup_merge.h"
#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// Frames with what the move must have done for them: a letter after each stretch that needs it.
struct TNeedFrames {
    std::vector<int32_t> Frames;
    TContactNeed Contact = TContactNeed::None;
};
// "3-5, 6-9c", the stretches in the order of their first frame: c on contact, h on a hit, g guarded,
// n near.
std::string MarkedFrames(const std::vector<TNeedFrames>& parts);
// The one line that reads the letters.
extern const char* const kMarkLegend;

// Prose as the move list writes it: lines of at most 105 characters, broken at blanks, ending in "\n".
std::string Paragraph(const std::string& text);

// The actions of her rows, one each, that the grid lists down.
std::vector<const TMoveRow*> GridRows(const TSection& section);

// The row is one of the grid's: from one of its normals, on a press that needs nothing but what the move
// did.
bool InGrid(const TSection& section, const TPartRow& r);

// The grid with its legend, lines ending in "\n"; empty when she has no normals.
std::string ChainGrid(const TSection& section, const TFollowCensus& census);

// A cancel row's kinds as the grid writes them: "" for all four, else "sp+gs", "su+ls", ...
std::string ShortKinds(uint8_t classes);

}  // namespace movelist
