/*
 * Assembles a fighter's follow-up part as one markdown string. WrittenPart writes the heading and
 * intro, the chain grid, the other follow-up lines, the quirk and motion notes, and the full
 * follow-up table from PartRows. It then writes the cancel table from CancelFinds. For the
 * fighters IsHe picks, FormatFollowPart rewrites the pronoun in the text before the tables through
 * ForHim. It finds where that text ends by the follow-up table's header.
 */
#include "tools/movelist/followup_part.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "tools/movelist/followup_grid.h"
#include "tools/movelist/followup_lines.h"
#include "tools/movelist/followup_merge.h"
#include "tools/movelist/followup_rows.h"
#include "tools/movelist/frames_text.h"
#include "tools/reach/reach_fighter.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

// A cancel row's kinds in the table's short words where they say them exactly: "specials and supers" for
// all four, "all specials", "all supers", else each kind's name.
std::string CancelKindsText(uint8_t classes) {
    std::vector<std::string> items;
    uint8_t left = classes;
    // A short form is taken only when all its classes are still left, and its classes are then
    // removed, so the order of kCancelShortForms decides which form wins an overlap.
    for (const TCancelShortForm& f : kCancelShortForms) {
        if ((left & f.Classes) != f.Classes) continue;
        items.push_back(f.Words);
        left = static_cast<uint8_t>(left & ~f.Classes);
    }
    // Classes no short form covered are named one by one, in bit order.
    for (int32_t c = 0; c < kCancelClasses; ++c) {
        if ((left & (1u << c)) != 0) items.push_back(kCancelClassNames[c]);
    }
    // (In the order of the kinds: specials before supers.)
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "" : ", ") + i;
    return out;
}

}  // namespace

namespace {

// The fighters the move list calls "he".
bool IsHe(int32_t fighter) {
    const std::string name = reach::FighterName(fighter);
    return name == "qev" || name == "obel" || name == "qor" || name == "dorvan";
}

// The part's own words for him: "her" as "his" (after "holds", "him"), "Her" as "His"; names and inputs
// in backquotes or table cells are the tables' own and have no such word.
std::string ForHim(const std::string& text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        // A match needs a non-letter or the text's edge on both sides, so "here" and "other" are
        // left alone; only "her" and "Her" match, not "HER".
        const bool word = (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) &&
                          (text.compare(at, 3, "her") == 0 || text.compare(at, 3, "Her") == 0) &&
                          (at + 3 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 3])));
        if (!word) {
            out += text[at++];
            continue;
        }
        // The test reads the output already written, so "still holds her" becomes "still holds
        // him" while "of her moves" becomes "of his moves".
        const bool after = out.size() >= 6 && out.compare(out.size() - 6, 6, "holds ") == 0;
        out += text[at] == 'H' ? "His" : after ? "him" : "his";
        at += 3;
    }
    return out;
}

// Declared ahead because FormatFollowPart, defined first, calls it.
std::string WrittenPart(int32_t fighter, const TSection& section, const TFollowCensus& census);

}  // namespace

std::string FormatFollowPart(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    const std::string part = WrittenPart(fighter, section, census);
    if (!IsHe(fighter)) return part;
    // (Only the text before the tables speaks of her.)
    const size_t tables = part.find("\n| from | input |");
    return ForHim(part.substr(0, tables)) + (tables == std::string::npos ? "" : part.substr(tables));
}

namespace {

std::string WrittenPart(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::string out = "### Follow-ups and cancels\n\n";
    out +=
        "What a button does while one of her moves still holds her (see \"Follow-ups and cancels\" at the "
        "top).\n\n";
    const std::string grid = ChainGrid(section, census);
    if (!grid.empty()) out += grid + "\n";
    const std::vector<std::string> lines = FollowLines(fighter, section, census);
    if (!lines.empty()) {
        // The mark legend leads this paragraph only when there is no grid.
        out +=
            Paragraph((grid.empty() ? std::string(kMarkLegend) + " " : std::string()) +
                      "Her other follow-ups: the frames, then what to press and what it starts (her normals "
                      "by their input):");
        out += "\n";
        for (const std::string& l : lines) out += l + "\n";
        out += "\n";
    }
    const std::vector<std::string> quirks = QuirkLines(fighter, section, census);
    if (!quirks.empty()) {
        out += Paragraph(
            "Not chains, but how the game reads a press: these come out whether or not the move "
            "allows a follow-up there.");
        out += "\n";
        for (const std::string& q : quirks) out += q + "\n";
        out += "\n";
    }
    const std::vector<std::string> motions = MotionLines(fighter, section, census);
    if (!motions.empty()) {
        out += Paragraph(
            "Her specials and supers come out of a move on the frames her cancel table gives, pressed as "
            "their inputs are written; these do not come out at once on some of them (a motion's first "
            "positions start something else there, or would come with the move's own press):");
        out += "\n";
        for (const std::string& m : motions) out += m + "\n";
        out += "\n";
    }
    out += Paragraph(
        "Every follow-up and cancel, by the move it comes from (`from` and `into` are action numbers, the "
        "last column of her move tables):");
    // FormatFollowPart searches for this header's start to split the text it rewrites from the
    // tables, so the two must change together.
    out += "\n| from | input | frames | into | needs | chain |\n|---|---|---|---|---|---|\n";
    // The chain cell pairs the source move's name with IntoName, which for a folded row of jumps
    // reads "a jump".
    for (const TPartRow& r : PartRows(section, census)) {
        out += reach::Text("| %d | %s | %s | %s | %s | %s → %s |\n", r.From, ListText(r.Inputs).c_str(),
                           FramesText(r.Frames).c_str(), IntoText(r).c_str(), r.Needs.c_str(),
                           MoveName(fighter, section, r.From).c_str(), IntoName(fighter, section, r).c_str());
    }
    out += "\n";
    out += Paragraph(
        "`specials and supers`: all four kinds (specials, gauge specials, supers, largest supers); "
        "`all specials`: specials and gauge specials; `all supers`: supers and largest supers.");
    out += "\n| from | cancels | frames | needs | move |\n|---|---|---|---|---|\n";
    std::vector<TCancelFind> cancels = CancelFinds(census);
    // A stable sort on place, contact and frames; rows equal on all three keep the order
    // CancelFinds gave them, since classes are not compared.
    std::stable_sort(cancels.begin(), cancels.end(), [&section](const TCancelFind& a, const TCancelFind& b) {
        return std::make_tuple(Place(section, a.From), a.Contact, a.Frames) <
               std::make_tuple(Place(section, b.From), b.Contact, b.Frames);
    });
    for (const TCancelFind& f : cancels) {
        out += reach::Text("| %d | %s | %s | %s | %s |\n", f.From, CancelKindsText(f.Classes).c_str(),
                           FramesText(f.Frames).c_str(), NeedText(f.Contact),
                           MoveName(fighter, section, f.From).c_str());
    }
    return out;
}

}  // namespace

}  // namespace movelist
