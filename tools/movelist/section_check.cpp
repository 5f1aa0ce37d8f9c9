/*
 * Checks a fighter's move-list section against what her readers start. Each row is played through
 * PlayRow and marked by whether the census found its action, and every census action that no row
 * lists is collected as missing. The one-argument CheckSection takes the census itself, while the
 * other reuses one it is given. FormatSectionCheck and FormatCensus turn these results into text
 * reports that end with a summary line.
 */
#include "tools/movelist/section_check.h"

#include <algorithm>

#include "tools/reach/reach_text.h"

namespace movelist {

using reach::Text;

bool TRowCheck::Ok() const {
    // A row with no ways played counts as ok, because all_of over an empty range is true.
    return std::all_of(Plays.begin(), Plays.end(), [](const TPlayed& p) { return p.Ok; });
}

bool TSectionCheck::Ok() const {
    // Ok needs both: no census action missing and every row passing.
    return Missing.empty() &&
           std::all_of(Rows.begin(), Rows.end(), [](const TRowCheck& r) { return r.Ok(); });
}

TSectionCheck CheckSection(const TSection& section) {
    return CheckSection(section, TakeCensus(section.Fighter));
}

TSectionCheck CheckSection(const TSection& section, const TCensus& census) {
    TSectionCheck check;
    check.Name = section.Name;
    check.Fighter = section.Fighter;
    check.Census = census.Found;
    for (const TMoveRow& row : section.Rows) {
        TRowCheck r;
        r.Row = row;
        r.Plays = PlayRow(section.Fighter, row);
        // Matched by action number alone, so rows sharing an action are each marked found.
        r.InCensus = std::any_of(census.Found.begin(), census.Found.end(),
                                 [&row](const TCensusFind& f) { return f.Action == row.Action; });
        check.Rows.push_back(r);
    }
    for (const TCensusFind& f : census.Found) {
        // A found action with no row of the same number is added to Missing once per find.
        const bool listed = std::any_of(section.Rows.begin(), section.Rows.end(),
                                        [&f](const TMoveRow& row) { return row.Action == f.Action; });
        if (!listed) check.Missing.push_back(f);
    }
    return check;
}

std::string FormatSectionCheck(const TSectionCheck& check) {
    std::string out = check.Name + ":\n";
    int32_t problems = 0;
    for (const TRowCheck& r : check.Rows) {
        const TMoveRow& row = r.Row;
        const std::string head = Text("  line %d  %d  %s  %s%s%s", row.Line, row.Action, row.Move.c_str(),
                                      row.Input.c_str(), row.NeedsText.empty() ? "" : "  [",
                                      row.NeedsText.empty() ? "" : (row.NeedsText + "]").c_str());
        // head begins with two spaces; substr(1) drops one, so the tag and head read as "  ok line
        // ...".
        if (r.Ok()) out += "  ok" + head.substr(1) + "\n";
        for (const TPlayed& p : r.Plays) {
            if (p.Ok) continue;
            ++problems;
            // Each failing way counts as one problem and prints its own FAIL line, so a row with
            // two failing ways shows its head twice.
            out += "  FAIL" + head.substr(1) + "\n      " + p.Way + ": " + p.Problem + "\n";
        }
        // A move another move of hers starts from the input (a dash that turns into its attack).
        if (!r.InCensus) {
            out += "      note: not among what her readers start; " +
                   std::string(r.Ok() ? "the row plays it" : "nor does the row play it") + "\n";
        }
    }
    for (const TCensusFind& f : check.Missing) {
        // Missing actions add to the same total as failed ways: one failing way and two missing
        // actions give "3 problems".
        ++problems;
        out += Text("  MISSING  %d  %s  e.g. %s  (%s)\n", f.Action, f.Name.c_str(), f.Input.c_str(),
                    f.Where.c_str());
    }
    out += Text("%s: %s (%zu rows, %zu census actions)\n", check.Name.c_str(),
                problems == 0 ? "ok" : Text("%d problems", problems).c_str(), check.Rows.size(),
                check.Census.size());
    return out;
}

std::string FormatCensus(const std::string& name, const TCensus& census) {
    std::string out = name + ": " + std::to_string(census.Found.size()) + " actions her readers start\n";
    for (const TCensusFind& f : census.Found) {
        out += Text("  %d  %s  e.g. %s  (%s)\n", f.Action, f.Name.c_str(), f.Input.c_str(), f.Where.c_str());
    }
    for (const auto& [context, at] : census.Splits) {
        std::string list;
        // Distances are joined with ", ", so {30, 55} prints "30, 55".
        for (const int32_t px : at) list += (list.empty() ? "" : ", ") + std::to_string(px);
        out += "  " + context + ": a button starts something else from " + list + " px on\n";
    }
    out += Text("  (%d commands asked, %d inputs, %lld reader calls)\n", census.Commands, census.Inputs,
                static_cast<long long>(census.Calls));
    return out;
}

}  // namespace movelist
