#pragma once
// A fighter's lines of the move list that the census writes, rewritten in the doc's own text: each
// "free from" cell of her move tables (moves the census followed), her table of moves entered from other
// moves (every move the census reached only from another, by action; a name written there is kept), and
// her "### Follow-ups and cancels" part from its heading to the end of its cancel table. Everything else
// (the intro, prose, other sections, and the notes after her cancel table, which a lead line marks as
// written by hand) stays byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// The line put before the notes written by hand after her cancel table: words for maintainers, in an
// HTML comment a rendered page does not show.
inline constexpr const char* kHandNotesLead =
    "<!-- Notes written by hand below: move_list keeps them as they are. -->";

// The doc text with her pieces rewritten from the census; `section` is her section as read from `text`.
// False with why when her section is not where the section says, or her follow-up part has no table to
// tell its end by.
bool RewriteSection(const std::string& text, int32_t fighter, const TSection& section,
                    const TFollowCensus& census, std::string* out, std::string* error);

// The lines of `before` that `after` changes, one per line: "line N: written X, measured Y", "line N:
// written X, not measured" (a line the rewrite drops), "line N: missing, measured Y" (one it adds before
// line N). Empty when the two are the same.
std::vector<std::string> LineDifferences(const std::string& before, const std::string& after);

// Her pieces in the doc against what RewriteSection would write: the differing lines, or the reason it
// cannot write them. Empty when the doc holds what the census gives.
std::vector<std::string> UnwrittenLines(const std::string& text, int32_t fighter, const TSection& section,
                                        const TFollowCensus& census);

}  // namespace movelist
