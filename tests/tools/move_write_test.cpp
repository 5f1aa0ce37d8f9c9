// move_list --write: what the census gives of a fighter's section rewritten in the move list's own text,
// on a fixture made of thessa's real section between an intro and another fighter's prose. What the tool
// writes comes back when changed or taken out; what a person wrote stays byte for byte; a second rewrite
// changes nothing; and the command replaces the file only when it has something whole to put there.
#include "tools/movelist/move_write.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/engine/match_fixture.h"
#include "tests/tools/fighter_tool_runs.h"
#include "tests/tools/move_doc_texts.h"
#include "tools/movelist/followup_rows.h"
#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"
#include "tools/reach/reach_fight.h"

namespace move_write_test {
namespace {

using namespace movelist;

using move_doc_texts::Joined;
using move_doc_texts::ReadText;

// Thessa's section of the real move list, up to the next section.
std::string ThessaSection() {
    const std::string text = ReadText(DefaultMoveDocPath());
    const size_t start = text.find("\n## Thessa\n");
    if (start == std::string::npos) return "";
    const size_t end = text.find("\n## ", start + 1);
    return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start);
}

const std::string kIntro = "# Move lists\n\nIntro prose the tool never writes.\n\n";
const std::string kNext = "## Uqa\n\nAnother fighter's prose.\n";

std::string Fixture() { return kIntro + ThessaSection() + "\n" + kNext; }

// The text with the first `from` replaced (every one with `all`).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to,
                     bool all = false) {
    std::string out = text;
    size_t at = out.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" in the fixture";
    while (at != std::string::npos) {
        out.replace(at, from.size(), to);
        at = all ? out.find(from, at + to.size()) : std::string::npos;
    }
    return out;
}

// The whole line that starts with `head`.
std::string LineStarting(const std::string& text, const std::string& head) {
    const size_t at = text.find("\n" + head);
    EXPECT_NE(at, std::string::npos) << "no line starting \"" << head << "\"";
    if (at == std::string::npos) return head;
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// The n-th row (0 first) of the table whose header starts with `header`.
std::string TableRow(const std::string& text, const std::string& header, int n) {
    size_t at = text.find("\n" + header);
    EXPECT_NE(at, std::string::npos) << "no table \"" << header << "\"";
    if (at == std::string::npos) return header;
    for (int skip = 0; skip < n + 2; ++skip) at = text.find('\n', at + 1);
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// The row with its cell `cell` (0 first; -1 the last) set to `to`.
std::string WithCell(const std::string& row, int cell, const std::string& to) {
    std::vector<size_t> bars;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '|') bars.push_back(i);
    }
    const size_t at = cell < 0 ? bars.size() - 2 : static_cast<size_t>(cell);
    EXPECT_LT(at + 1, bars.size()) << row;
    if (at + 1 >= bars.size()) return row;
    return row.substr(0, bars[at] + 1) + " " + to + " " + row.substr(bars[at + 1]);
}
std::string WithLastCell(const std::string& row, const std::string& to) { return WithCell(row, -1, to); }

// Thessa's census, taken once for the suite (it takes seconds), on the fixture's section.
class MoveListWrite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(reach::OpenArena(&error)) << error;
        ASSERT_TRUE(reach::LoadPair(0, 0, &error)) << error;
        if (census_ == nullptr) {
            const TMoveDoc doc = ReadMoveDoc(Fixture(), "fixture.md");
            ASSERT_TRUE(doc.Errors.empty() && doc.Find("thessa") != nullptr) << Joined(doc.Errors);
            census_ = std::make_unique<TFollowCensus>(TakeFollowCensus(0, *doc.Find("thessa")));
        }
    }

    // The text rewritten, read as the tool reads it ("" with a failure when it cannot be).
    static std::string Rewrite(const std::string& text) {
        const TMoveDoc doc = ReadMoveDoc(text, "fixture.md");
        EXPECT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
        const TSection* section = doc.Find("thessa");
        if (section == nullptr) return "";
        std::string out, error;
        EXPECT_TRUE(RewriteSection(text, 0, *section, *census_, &out, &error)) << error;
        return out;
    }

    static std::vector<std::string> Unwritten(const std::string& text) {
        const TMoveDoc doc = ReadMoveDoc(text, "fixture.md");
        const TSection* section = doc.Find("thessa");
        return section == nullptr ? std::vector<std::string>{"no section"}
                                  : UnwrittenLines(text, 0, *section, *census_);
    }

    static std::unique_ptr<TFollowCensus> census_;
    match_test::DataFolder folder_;
};

std::unique_ptr<TFollowCensus> MoveListWrite::census_;

// Each change to what the tool writes is put right, and each change to what a person wrote is kept: the
// rewrite of the rewritten fixture against the changed text, and what the check says of it.
TEST_F(MoveListWrite, RestoresWhatTheCensusGivesAndKeepsWhatAPersonWrote) {
    const std::string fixture = Fixture();
    const std::string written = Rewrite(fixture);
    ASSERT_FALSE(written.empty());
    // The notes after her cancel table are led as hand-written, and kept byte for byte with her prose,
    // the intro and the next section.
    const std::string notes = fixture.substr(fixture.find("\n- 1309 (throw)") + 1);
    EXPECT_NE(written.find(std::string(kHandNotesLead) + "\n\n" + notes), std::string::npos) << written;
    EXPECT_EQ(written.rfind(kIntro, 0), 0u);
    const std::string prose = fixture.substr(fixture.find("A fighter of dashes"), 400);
    EXPECT_NE(written.find(prose), std::string::npos);
    // A second rewrite changes nothing, and the check finds nothing to write.
    EXPECT_EQ(Rewrite(written), written);
    EXPECT_EQ(Unwritten(written), std::vector<std::string>{});

    const std::string followRow = TableRow(written, "| from | input | frames | into |", 2);
    const std::string cancelRow = TableRow(written, "| from | cancels | frames |", 0);
    const std::string jab = LineStarting(written, "| Jab | LP | | 1280 |");
    const std::string otherFollowed = LineStarting(written, "| Lunge, follow-up blow | 1296 |");
    const std::string otherNotFollowed = LineStarting(written, "| Top super, finishing strikes | 1289 |");
    const std::string summary = LineStarting(written, "- **Dash**");
    // (The cancel table with the paragraph that leads it.)
    const size_t cancelAt = written.rfind("\n\n", written.find("\n\n| from | cancels |") - 1);
    const size_t cancelEnd = written.find("\n\n", cancelAt + 2);
    const std::string cancelTable = written.substr(cancelAt, cancelEnd - cancelAt);
    enum TWant : uint8_t { kRestored, kKept };
    const struct {
        const char* What;
        std::string Text;
        TWant Want;
    } cases[] = {
        {"a follow-up row taken out", Replaced(written, followRow + "\n", ""), kRestored},
        {"a cancel row's frames", Replaced(written, cancelRow, WithCell(cancelRow, 2, "1-99")), kRestored},
        {"the cancel table taken out", Replaced(written, cancelTable, ""), kRestored},
        {"a line of her other follow-ups", Replaced(written, summary, "- **Dash** (`656`): nothing."),
         kRestored},
        {"a free from in her move table", Replaced(written, jab, WithLastCell(jab, "99")), kRestored},
        {"a free from of a move entered from another",
         Replaced(written, otherFollowed, WithLastCell(otherFollowed, "-")), kRestored},
        {"the hand-written lead taken out", Replaced(written, std::string(kHandNotesLead) + "\n\n", ""),
         kRestored},
        {"the intro", Replaced(written, "Intro prose", "Intro prose, edited,"), kKept},
        {"her prose", Replaced(written, "A fighter of dashes", "A fighter of quick dashes"), kKept},
        {"a hand note", Replaced(written, "- 1316 (detonating shot)", "- 1316 (the detonating shot)"), kKept},
        {"a hand note added", Replaced(written, "\n\n" + kNext, "\n- A note of one's own.\n\n" + kNext),
         kKept},
        {"the next fighter's section", Replaced(written, "Another fighter's", "Her neighbour's"), kKept},
        {"a move the census never reaches",
         Replaced(written, otherNotFollowed, WithLastCell(otherNotFollowed, "77")), kKept},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.Text, written) << c.What;
        const std::string want = c.Want == kRestored ? written : c.Text;
        const std::string got = Rewrite(c.Text);
        EXPECT_EQ(got, want) << c.What << "\n" << Joined(LineDifferences(want, got));
        const std::vector<std::string> unwritten = Unwritten(c.Text);
        EXPECT_EQ(unwritten.empty(), c.Want == kKept) << c.What << "\n" << Joined(unwritten);
    }
    // The check names the line and both texts.
    const size_t jabLine =
        static_cast<size_t>(std::count(written.begin(), written.begin() + written.find(jab), '\n')) + 1;
    EXPECT_EQ(Unwritten(Replaced(written, jab, WithLastCell(jab, "99"))),
              std::vector<std::string>{"line " + std::to_string(jabLine) + ": written " +
                                       WithLastCell(jab, "99") + ", measured " + jab});

    // A name written for a move entered from another is kept, and the part names the move by it.
    const std::string renamed = Replaced(written, "Lunge, follow-up blow", "Lunge, the follow-up blow", true);
    const std::string renamedRow =
        Replaced(written, "| Lunge, follow-up blow | 1296 |", "| Lunge, the follow-up blow | 1296 |");
    EXPECT_EQ(Rewrite(renamedRow), renamed) << Joined(LineDifferences(renamed, Rewrite(renamedRow)));

    // A row of a followed move taken out of that table comes back, named as fighter_dump names it.
    const std::string dropped = Replaced(written, otherFollowed + "\n", "");
    const TMoveDoc droppedDoc = ReadMoveDoc(dropped, "fixture.md");
    const std::string dumpName = MoveName(0, *droppedDoc.Find("thessa"), 1296);
    const std::string back = Rewrite(dropped);
    EXPECT_NE(
        back.find("\n| " + dumpName + " | 1296 | " + (otherFollowed.substr(otherFollowed.rfind(" | ") + 3))),
        std::string::npos)
        << back;
    EXPECT_EQ(Rewrite(back), back);

    // A row written by hand (a motion the census does not press) is kept in the follow-up table.
    const std::string handRow = "| 1280 | 236LP | 5-9 | 1321 |  | Jab → Lunging strike |";
    const std::string withHand = Replaced(written, followRow + "\n", followRow + "\n" + handRow + "\n");
    const std::string handBack = Rewrite(withHand);
    EXPECT_NE(handBack.find("\n| 1280 | 236LP | 5-9 | 1321 |  |"), std::string::npos) << handBack;
    EXPECT_EQ(Rewrite(handBack), handBack);

    // Her section without the part: it is written at her section's end, her notes gone with it.
    const size_t partAt = written.find("### Follow-ups and cancels");
    const size_t nextAt = written.find(kNext);
    const std::string noPart = written.substr(0, partAt) + written.substr(nextAt);
    const size_t leadAt = written.find(kHandNotesLead);
    EXPECT_EQ(Rewrite(noPart), written.substr(0, leadAt) + written.substr(nextAt));
    // ... and without the table of moves entered from others, a new one before the part, by action.
    const size_t othersAt = written.find("### Moves entered from other moves");
    const std::string noOthers = written.substr(0, othersAt) + written.substr(partAt);
    const std::string othersBack = Rewrite(noOthers);
    const TMoveDoc othersDoc = ReadMoveDoc(othersBack, "fixture.md");
    ASSERT_TRUE(othersDoc.Errors.empty()) << Joined(othersDoc.Errors);
    const std::vector<TOtherMove>& others = othersDoc.Find("thessa")->Others;
    EXPECT_FALSE(others.empty()) << othersBack;
    EXPECT_TRUE(std::is_sorted(others.begin(), others.end(),
                               [](const TOtherMove& a, const TOtherMove& b) { return a.Action < b.Action; }));
    EXPECT_NE(othersBack.find("|---|---|---|\n" + TableRow(othersBack, "| move | action | free from |", 0)),
              std::string::npos);
    EXPECT_EQ(Rewrite(othersBack), othersBack);
}

// What cannot be rewritten is refused with the reason, before any census is needed.
TEST(MoveListWriteRefusal, SaysWhyHerSectionCannotBeRewritten) {
    const std::string moves =
        "## Thessa\n\n| move | input | needs | action | free from |\n|---|---|---|---|---|\n"
        "| Jab | LP | | 1280 | 15 |\n\n";
    const std::string cancels = "| from | cancels | frames | needs |\n|---|---|---|---|\n";
    const struct {
        const char* What;
        std::string Read, Rewritten;
        const char* Says;
    } cases[] = {
        {"her section moved", moves, "# Move lists\n\n" + moves, "no section \"## Thessa\" at line 1"},
        {"a part without tables", moves + "### Follow-ups and cancels\n\nProse only.\n", "",
         "has no follow-up or cancel table"},
        {"a move row inside the part",
         "## Thessa\n\n### Follow-ups and cancels\n\n" + moves.substr(11) + cancels, "",
         "line 7: a move row inside her follow-up part"},
    };
    for (const auto& c : cases) {
        const TMoveDoc doc = ReadMoveDoc(c.Read, "fixture.md");
        ASSERT_TRUE(doc.Errors.empty() && doc.Find("thessa") != nullptr) << c.What << "\n"
                                                                         << Joined(doc.Errors);
        const std::string& text = c.Rewritten.empty() ? c.Read : c.Rewritten;
        std::string out = "untouched", error;
        EXPECT_FALSE(RewriteSection(text, 0, *doc.Find("thessa"), TFollowCensus{}, &out, &error)) << c.What;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.What << ": " << error;
        EXPECT_EQ(out, "untouched") << c.What;
        EXPECT_EQ(UnwrittenLines(text, 0, *doc.Find("thessa"), TFollowCensus{}),
                  std::vector<std::string>{error});
    }
}

TEST(MoveListWriteLines, NamesEachChangedLineOnce) {
    const struct {
        const char* Before;
        const char* After;
        std::vector<std::string> Says;
    } cases[] = {
        {"a\nb\nc\n", "a\nb\nc\n", {}},
        {"a\nb\nc\n", "a\nB\nc\n", {"line 2: written b, measured B"}},
        {"a\nc\n", "a\nb\nc\n", {"line 2: missing, measured b"}},
        {"a\nb\nc\n", "a\nc\n", {"line 2: written b, not measured"}},
        {"a\nb\nc\nd\ne\n",
         "a\nB\nc\nd\nE\nf\n",
         {"line 2: written b, measured B", "line 5: written e, measured E", "line 6: missing, measured f"}},
        {"x\na\nb\n", "a\nb\ny\n", {"line 1: written x, not measured", "line 4: missing, measured y"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineDifferences(c.Before, c.After), c.Says) << c.Before << "->\n" << c.After;
}

// build/tools/move_list --write as a person runs it, on move lists of the test's own.
TEST(MoveListWriteTool, RewritesTheFileInPlaceOrLeavesItAsItWas) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "torve-write-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string doc = folder + "/moves.md", broken = folder + "/broken.md";
    const std::string text =
        "# Move lists\n\n## Lintra\n\nHer prose.\n\n"
        "| move | input | needs | action | free from |\n|---|---|---|---|---|\n"
        "| Near jab | LP | | 1280 | 99 |\n";
    std::ofstream(doc, std::ios::binary) << text;
    const std::string brokenText = text + "| Jab | LP | | nope | 1 |\n";
    std::ofstream(broken, std::ios::binary) << brokenText;
    const struct {
        std::string Arguments;
        int Status;
        const char* Says;
    } refusals[] = {
        {"--write", 2, "--write needs a file"},
        {"--write '" + doc + "' --follow lintra", 2,
         "--write takes a file and fighters' names, nothing else"},
        {"--write '" + doc + "' nobody", 2, "no fighter named \"nobody\""},
        {"--write '" + folder + "' lintra", 2, "is not a file; nothing written"},
        {"--write '" + broken + "' lintra", 2, "cannot be read as a move list; nothing written"},
        {"--write '" + doc + "' thessa", 1, "thessa: no section \"## Thessa\""},
    };
    for (const auto& c : refusals) {
        const tool_test::RunResult r = tool_test::RunTool("move_list", c.Arguments);
        EXPECT_EQ(r.ExitCode, c.Status) << c.Arguments << "\n" << r.Output;
        EXPECT_NE(r.Output.find(c.Says), std::string::npos) << c.Arguments << "\n" << r.Output;
    }
    EXPECT_EQ(ReadText(doc), text);
    EXPECT_EQ(ReadText(broken), brokenText);

    tool_test::RunResult r = tool_test::RunTool("move_list", "--write '" + doc + "' lintra");
    EXPECT_EQ(r.ExitCode, 0) << r.Output;
    EXPECT_NE(r.Output.find("lintra: "), std::string::npos) << r.Output;
    EXPECT_NE(r.Output.find(" changed\n"), std::string::npos) << r.Output;
    const std::string written = ReadText(doc);
    EXPECT_EQ(written.find("| 1280 | 99 |"), std::string::npos) << written;
    EXPECT_NE(written.find("\n### Follow-ups and cancels\n"), std::string::npos) << written;
    EXPECT_EQ(written.rfind(text.substr(0, text.find("| Near jab")), 0), 0u) << written;
    r = tool_test::RunTool("move_list", "--write '" + doc + "' lintra");
    EXPECT_EQ(r.ExitCode, 0) << r.Output;
    EXPECT_NE(r.Output.find("lintra: unchanged"), std::string::npos) << r.Output;
    EXPECT_EQ(ReadText(doc), written);

    // A file that may not be replaced stays as it was, and the run says so.
    std::ofstream(doc, std::ios::binary | std::ios::trunc) << text;
    ASSERT_EQ(::chmod(doc.c_str(), 0444), 0);
    r = tool_test::RunTool("move_list", "--write '" + doc + "' lintra");
    EXPECT_EQ(r.ExitCode, 2) << r.Output;
    EXPECT_NE(r.Output.find("nothing written"), std::string::npos) << r.Output;
    EXPECT_EQ(ReadText(doc), text);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace move_write_test
