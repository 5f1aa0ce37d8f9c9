// A fighter's follow-up part as a player reads it, written from a census made by hand (no fight): the
// chain table's cells, its contact letters and its cancel column, the cancel table's short words only
// where all four kinds agree, and one line for each other move with follow-ups.
#include "tools/movelist/followup_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/movelist/followup_lines.h"
#include "tools/movelist/followup_rows.h"
#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace followup_part_test {
namespace {

using namespace movelist;

// Her tables: four normals (the heavy punch on two rows), a dash, a special, her jumps, an air move, and
// two moves entered from others.
const char* const kMoves =
    "## Thessa\n\n"
    "| move | input | needs | action | free from |\n|---|---|---|---|---|\n"
    "| Jab | LP | | 1280 | 15 |\n"
    "| Light kick | LK | | 1281 | 16 |\n"
    "| Heavy punch | HP | | 1283 | 26 |\n"
    "| Heavy punch, held back | 4HP | | 1283 | 26 |\n"
    "| Sweep | 2HK | | 1294 | 29 |\n"
    "| Dash | 656 | | 1305 | 21 |\n"
    "| Dashing strike | 656LP | | 1318 | 24 |\n"
    "| Throw | LP+LK | | 1309 | 16 |\n"
    "| Rising strike | 252LP | | 1284 | 42 |\n"
    "| Jump straight up | 8 | | 40 | - |\n"
    "| Jump forward | 9 | | 41 | - |\n"
    "| Jump back | 7 | | 42 | - |\n"
    "| Air punch | j.LP | | 1297 | 13 |\n\n"
    "| move | action | free from |\n|---|---|---|\n"
    "| Dash, low lunge grab | 1337 | 64 |\n"
    "| Second hit | 1301 | 12 |\n\n";

std::vector<int32_t> Frames(int32_t first, int32_t last) {
    std::vector<int32_t> f;
    for (int32_t i = first; i <= last; ++i) f.push_back(i);
    return f;
}

TFollowFind Find(int32_t from, const std::string& input, int32_t into, std::vector<int32_t> plain,
                 std::vector<int32_t> onHit = {}, std::vector<int32_t> onGuard = {}) {
    TFollowFind f;
    f.From = from;
    f.Input = input;
    f.Into = into;
    f.Frames[kHopOrFloor][kNoContact] = std::move(plain);
    f.Frames[kHopOrFloor][kHitContact] = std::move(onHit);
    f.Frames[kHopOrFloor][kGuardContact] = std::move(onGuard);
    return f;
}

// A normal's cancels: one motion move of each class, on its frames where she misses and where she hits.
TMoveFacts Normal(int32_t action, const std::vector<int32_t> (&miss)[kCancelClasses],
                  const std::vector<int32_t> (&hit)[kCancelClasses]) {
    TMoveFacts m;
    m.Action = action;
    m.Line = 1;
    m.Played[kMiss] = m.Played[kHitNear] = true;
    m.MotionMissPlayed = true;
    static const char* const kInputs[] = {"236LP", "236LP+HP", "2424LP", "2626LP"};
    for (int32_t c = 0; c < kCancelClasses; ++c) {
        TMotionFrames f;
        f.Action = 1300 + c;
        f.Input = kInputs[c];
        f.Class = c;
        f.Frames[kNoContact] = miss[c];
        f.Frames[kHitContact] = hit[c];
        m.Motions.push_back(f);
    }
    return m;
}

TFollowCensus Census() {
    TFollowCensus c;
    const std::vector<int32_t> jab = Frames(3, 5), jabHit = Frames(3, 9);
    c.Moves.push_back(Normal(1280, {jab, jab, jab, jab}, {jabHit, jabHit, jabHit, jabHit}));
    // The light kick's largest supers close two frames before its other kinds.
    const std::vector<int32_t> kick = Frames(3, 7), kickLargest = Frames(3, 5);
    c.Moves.push_back(Normal(1281, {kick, kick, kick, kickLargest}, {kick, kick, kick, kickLargest}));
    const std::vector<int32_t> heavy = Frames(3, 8);
    c.Moves.push_back(Normal(1283, {heavy, heavy, heavy, heavy}, {heavy, heavy, heavy, heavy}));
    c.Finds = {
        Find(1280, "LP", 1280, Frames(4, 14)),
        // On contact two frames more.
        Find(1280, "LK", 1281, Frames(7, 14), Frames(7, 16), Frames(7, 16)),
        Find(1280, "4HP", 1283, Frames(9, 12)),
        Find(1280, "7", 42, Frames(3, 5), Frames(3, 9), Frames(3, 9)),
        Find(1280, "8", 40, Frames(3, 5), Frames(3, 9), Frames(3, 9)),
        Find(1280, "9", 41, Frames(3, 5), Frames(3, 9), Frames(3, 9)),
        // Only on a hit, into a move the table does not list across.
        Find(1280, "LP+LK", 1309, {}, {3}, {}),
        Find(1281, "HP", 1283, Frames(8, 15)),
        Find(1281, "2HK", 1294, {}, {}, {11}),
        Find(1305, "LK", 1281, Frames(3, 20)),
        Find(1305, "LP", 1318, Frames(3, 20)),
        Find(1305, "LP+LK", 1337, Frames(4, 20)),
        Find(1297, "LP", 1301, Frames(6, 12)),
        Find(1301, "LP", 1297, Frames(6, 11)),
    };
    return c;
}

TSection Section() {
    const TMoveDoc doc = ReadMoveDoc(kMoves, "fixture.md");
    EXPECT_TRUE(doc.Errors.empty() && doc.Sections.size() == 1u);
    return doc.Sections.empty() ? TSection{} : doc.Sections[0];
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t at = 1;
    while (at < line.size()) {
        const size_t bar = line.find('|', at);
        if (bar == std::string::npos) break;
        std::string c = line.substr(at, bar - at);
        const size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : c.substr(a, b - a + 1));
        at = bar + 1;
    }
    return cells;
}

// The tables headed by a line starting with `head`: each row's cells by its first cell and the header's.
std::map<std::pair<std::string, std::string>, std::string> TableOf(const std::string& part,
                                                                   const std::string& head,
                                                                   std::vector<std::string>* header,
                                                                   std::vector<std::string>* rows) {
    std::map<std::pair<std::string, std::string>, std::string> cells;
    const std::vector<std::string> lines = Lines(part);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(head, 0) != 0) continue;
        const std::vector<std::string> h = Cells(lines[i]);
        header->insert(header->end(), h.begin(), h.end());
        // (A cell too long goes on in the next line, whose first cell is empty.)
        std::string label;
        for (i += 2; i < lines.size() && !lines[i].empty() && lines[i][0] == '|'; ++i) {
            const std::vector<std::string> row = Cells(lines[i]);
            const bool more = row[0].empty();
            if (!more) {
                label = row[0];
                rows->push_back(label);
            }
            for (size_t c = 0; c < row.size() && c < h.size(); ++c) {
                std::string& cell = cells[{label, h[c]}];
                cell += (more && !cell.empty() && !row[c].empty() ? " " : "") + row[c];
            }
        }
    }
    return cells;
}

TEST(MoveListPart, PutsEachNormalsFramesInItsInputsColumnWithTheContactMarked) {
    const TSection section = Section();
    const std::string part = FormatFollowPart(0, section, Census());
    std::vector<std::string> header, rows;
    const auto grid = TableOf(part, "| normal ", &header, &rows);
    // Her normals down by input, each action once, in her tables' order; across her jumps and her cancels,
    // then every press that starts something from them (the throw's too).
    EXPECT_EQ(rows, (std::vector<std::string>{"LP", "LK", "HP", "2HK"})) << part;
    EXPECT_EQ(header,
              (std::vector<std::string>{"normal", "jump", "cancel", "LP", "LK", "HP", "4HP", "2HK", "LP+LK"}))
        << part;
    const struct {
        const char* Row;
        const char* Column;
        const char* Cell;
    } cells[] = {
        {"LP", "LP", "4-14"},
        {"LP", "LK", "7-14, 15-16c"},
        {"LP", "4HP", "9-12"},
        {"LP", "HP", ""},
        {"LP", "jump", "3-5, 6-9c"},
        {"LP", "cancel", "3-5, 6-9h"},
        {"LP", "LP+LK", "3h"},
        {"LK", "HP", "8-15"},
        {"LK", "4HP", ""},
        {"LK", "2HK", "11g"},
        {"LK", "LK", ""},
        {"LK", "jump", ""},
        // Largest supers close first: the kinds named where not all four agree.
        {"LK", "cancel", "ls 3-5; sp+gs+su 3-7"},
        {"HP", "cancel", "3-8"},
        {"HP", "LP", ""},
        {"2HK", "cancel", ""},
    };
    for (const auto& c : cells) {
        const auto at = grid.find({c.Row, c.Column});
        ASSERT_NE(at, grid.end()) << c.Row << " / " << c.Column << "\n" << part;
        EXPECT_EQ(at->second, c.Cell) << c.Row << " / " << c.Column << "\n" << part;
    }
    // A column no normal's row names is named under the table, and one into a move that is no normal says
    // its frames are its own.
    EXPECT_NE(part.find("Across: `4HP` starts Heavy punch; `LP+LK` starts Throw."), std::string::npos)
        << part;
    EXPECT_NE(part.find("no normal (`LP+LK`)"), std::string::npos) << part;
}

// A grid too wide for a plain-text viewer: many presses from the jab, one of them into two moves. It stays
// one table of at most 120 characters a line, its long cells going on in the lines below, nothing lost;
// the press into two moves names each.
TEST(MoveListPart, KeepsAWideGridOneTableOfAtMost120Characters) {
    std::string moves = kMoves;
    const char* const extra[] = {"2LP", "3LP", "2LK", "6LP"};
    std::string rows;
    int32_t action = 1400;
    for (const char* input : extra)
        rows += "| Crouching " + std::string(input) + " blow | " + input + " | | " +
                std::to_string(action++) + " | 20 |\n";
    rows += "| Far heavy punch | HP | | 1286 | 30 |\n";
    moves.replace(moves.find("| Sweep |"), 0, rows);
    const TMoveDoc doc = ReadMoveDoc(moves, "fixture.md");
    ASSERT_TRUE(doc.Errors.empty() && doc.Sections.size() == 1u) << doc.Errors[0];
    TFollowCensus census = Census();
    action = 1400;
    for (const char* input : extra) {
        census.Finds.push_back(
            Find(1280, input, action++, {4, 5, 6, 9, 10, 11, 14, 15, 16}, Frames(4, 20), Frames(4, 20)));
    }
    census.Finds.push_back(Find(1280, "HP", 1286, Frames(3, 24)));
    census.Finds.push_back(Find(1280, "HP", 1283, {}, {}, Frames(21, 24)));
    const std::string part = FormatFollowPart(0, doc.Sections[0], census);
    int32_t tables = 0;
    bool inGrid = false;
    for (const std::string& l : Lines(part)) {
        if (l.rfind("| normal ", 0) == 0) ++tables;
        inGrid = !l.empty() && l[0] == '|' && (inGrid || l.rfind("| normal ", 0) == 0);
        if (inGrid) {
            EXPECT_LE(l.size(), 120u) << l;
        }
    }
    EXPECT_EQ(tables, 1) << part;
    std::vector<std::string> header, labels;
    const auto grid = TableOf(part, "| normal ", &header, &labels);
    EXPECT_EQ(grid.at({"LP", "2LP"}), "4-6, 7-8c, 9-11, 12-13c, 14-16, 17-20c") << part;
    EXPECT_EQ(grid.at({"LP", "6LP"}), "4-6, 7-8c, 9-11, 12-13c, 14-16, 17-20c") << part;
    EXPECT_EQ(grid.at({"LP", "HP"}), "3-24 far; 21-24g heavy") << part;
    EXPECT_EQ(grid.at({"LK", "HP"}), "8-15 heavy") << part;
    EXPECT_NE(part.find("`HP` starts Heavy punch (heavy) or Far heavy punch (far)"), std::string::npos)
        << part;
    EXPECT_NE(part.find("goes on in the line below"), std::string::npos) << part;
}

TEST(MoveListPart, WritesAllFourCancelKindsShortOnlyWhereTheyAgree) {
    const TSection section = Section();
    const TFollowCensus census = Census();
    const std::string part = FormatFollowPart(0, section, census);
    std::vector<std::string> header, rows;
    TableOf(part, "| from | cancels |", &header, &rows);
    std::vector<std::pair<std::string, std::string>> written;
    for (const std::string& l : Lines(part)) {
        const std::vector<std::string> c = Cells(l);
        if (c.size() == 5 && (c[0] == "1280" || c[0] == "1281" || c[0] == "1283"))
            written.emplace_back(c[1], c[2]);
    }
    const std::vector<std::pair<std::string, std::string>> want = {
        {"specials and supers", "3-5"},  {"specials and supers", "6-9"}, {"largest supers", "3-5"},
        {"all specials, supers", "3-7"}, {"specials and supers", "3-8"},
    };
    EXPECT_EQ(written, want) << part;
    // Read back as the checker reads it: the census's rows, kinds and all.
    const TMoveDoc doc = ReadMoveDoc(std::string(kMoves) + part, "fixture.md");
    ASSERT_TRUE(doc.Errors.empty()) << doc.Errors[0];
    std::vector<TCancelFind> read;
    for (const TCancelRow& r : doc.Sections[0].Cancels)
        read.push_back({r.From, r.Classes, r.Frames, r.Contact});
    std::vector<TCancelFind> found = CancelFinds(census);
    std::sort(read.begin(), read.end());
    std::sort(found.begin(), found.end());
    ASSERT_EQ(read.size(), found.size()) << part;
    for (size_t i = 0; i < read.size(); ++i) EXPECT_FALSE(read[i] < found[i] || found[i] < read[i]) << part;
    EXPECT_EQ(doc.Sections[0].Follows.size(), CensusRows(census).size()) << part;
}

TEST(MoveListPart, GivesEveryOtherMoveWithFollowUpsOneLine) {
    const TSection section = Section();
    const std::string part = FormatFollowPart(0, section, Census());
    std::vector<std::string> lines;
    for (const std::string& l : Lines(part)) {
        if (l.rfind("- **", 0) == 0) lines.push_back(l);
    }
    // The dash, the air punch and the second hit; not the jab or the light kick (all in the table), the heavy
    // punch, the sweep or the special (no follow-ups).
    const std::vector<std::string> want = {
        "- **Dash** (`656`): 3-20: normals `LK`; `LP` → Dashing strike. 4-20: `LP+LK` → Dash, low lunge grab",
        "- **Air punch** (`j.LP`): 6-12: `LP` → Second hit",
        "- **Second hit** (from another move): 6-11: `LP` → Air punch",
    };
    EXPECT_EQ(lines, want) << part;
}

// A kind's cancel row holds the frames on which any of its motions comes out at once, split by what the
// frames need (a hit and a guard alike: contact); a motion that leaves out some of them is named in a
// note, and one missing a frame only after a guard says so with the grid's letter.
TEST(MoveListPart, CancelsByMotionSplitByNeedAndNameTheMotionsThatLeaveFramesOut) {
    TFollowCensus census;
    TMoveFacts jab;
    jab.Action = 1280;
    jab.Line = 1;
    jab.Played[kMiss] = jab.Played[kHitNear] = jab.Played[kGuardedNear] = true;
    jab.MotionMissPlayed = true;
    auto motion = [](int32_t action, const char* input, std::vector<int32_t> miss, std::vector<int32_t> hit,
                     std::vector<int32_t> guard) {
        TMotionFrames f;
        f.Action = action;
        f.Input = input;
        f.Class = 0;
        f.Frames[kNoContact] = std::move(miss);
        f.Frames[kHitContact] = std::move(hit);
        f.Frames[kGuardContact] = std::move(guard);
        return f;
    };
    // The light one on 3-5 where the jab misses; the heavy one's motion starts something else on 3-4.
    jab.Motions.push_back(motion(1284, "252LP", Frames(3, 5), Frames(6, 9), Frames(6, 9)));
    jab.Motions.push_back(motion(1295, "252HP", {5}, Frames(6, 9), {6, 8, 9}));
    census.Moves.push_back(jab);

    std::vector<TCancelFind> rows = CancelFinds(census);
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Contact, TContactNeed::None);
    EXPECT_EQ(rows[0].Frames, Frames(3, 5));
    EXPECT_EQ(rows[1].Contact, TContactNeed::Contact);
    EXPECT_EQ(rows[1].Frames, Frames(6, 9));
    EXPECT_EQ(rows[1].Classes, 1u);

    const std::vector<std::string> notes = MotionLines(0, Section(), census);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "- Jab (1280): `252HP` not on 3-4, 7c.");
}

}  // namespace
}  // namespace followup_part_test
