// The move list (docs/moves.md) against the game: each fighter's section played row by row through her pad
// in the round loop and held against the census of what her readers start, the intro's tables against
// the notation the checker reads, and the checker's own verdicts on small changes to thessa's section: a
// wrong action number, a changed input, a missing move, a row her readers never start, a needs item it
// does not know, a cost the move does not take.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/engine/match_fixture.h"
#include "tests/tools/fighter_tool_runs.h"
#include "tools/movelist/census.h"
#include "tools/movelist/move_doc.h"
#include "tools/movelist/section_check.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_fighter.h"

namespace move_list_test {
namespace {

using namespace movelist;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TMoveDoc TheMoveList() { return ReadMoveDoc(ReadText(DefaultMoveDocPath()), "docs/moves.md"); }

// The lines of one "## Name" section of the move list, up to the next section.
std::string SectionText(const std::string& name) {
    const std::string text = ReadText(DefaultMoveDocPath());
    const size_t start = text.find("\n## " + name + "\n");
    if (start == std::string::npos) return "";
    const size_t end = text.find("\n## ", start + 1);
    return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// The build's data in a folder of the test's own, the display devices and the roster.
class MoveListFight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(reach::OpenArena(&error)) << error;
    }

    match_test::DataFolder folder_;
};

class MoveList : public MoveListFight, public ::testing::WithParamInterface<int32_t> {};

// Every row starts its action as written, and her readers start nothing the section leaves out.
TEST_P(MoveList, ListsWhatHerReadersStart) {
    const std::string name = reach::FighterName(GetParam());
    const TMoveDoc doc = TheMoveList();
    ASSERT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
    const TSection* section = doc.Find(name);
    ASSERT_NE(section, nullptr) << "docs/moves.md has no section for " << name;
    std::string error;
    ASSERT_TRUE(reach::LoadPair(GetParam(), 0, &error)) << error;
    const TSectionCheck check = CheckSection(*section);
    EXPECT_TRUE(check.Ok()) << FormatSectionCheck(check);
}

INSTANTIATE_TEST_SUITE_P(Roster, MoveList, ::testing::Range(0, reach::kRosterFighters),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return reach::FighterName(info.param);
                         });

TEST(MoveListDoc, HoldsEveryFighterInIdOrder) {
    const TMoveDoc doc = TheMoveList();
    EXPECT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
    std::vector<std::string> names;
    for (const TSection& s : doc.Sections) names.push_back(s.Name);
    std::vector<std::string> roster;
    for (int32_t f = 0; f < reach::kRosterFighters; ++f) roster.push_back(reach::FighterName(f));
    EXPECT_EQ(names, roster);
    for (const TSection& s : doc.Sections) EXPECT_FALSE(s.Rows.empty()) << s.Name << " lists no move";
}

// The intro explains the notation once: its two tables name exactly what the checker reads.
TEST(MoveListDoc, IntroTablesNameWhatTheCheckerReads) {
    const TMoveDoc doc = TheMoveList();
    const struct {
        const char* Header;
        std::vector<std::string> Known;
    } tables[] = {{"notation", InputNotation()}, {"needs", NeedsForms()}};
    for (const auto& t : tables) {
        const auto table =
            std::find_if(doc.IntroTables.begin(), doc.IntroTables.end(),
                         [&t](const TTextTable& x) { return !x.Header.empty() && x.Header[0] == t.Header; });
        ASSERT_NE(table, doc.IntroTables.end()) << "the intro has no \"| " << t.Header << " | ... |\" table";
        std::vector<std::string> written;
        for (const std::vector<std::string>& row : table->Rows) {
            std::string first = row.empty() ? "" : row[0];
            first.erase(std::remove(first.begin(), first.end(), '`'), first.end());
            written.push_back(first);
        }
        std::vector<std::string> known = t.Known;
        std::sort(written.begin(), written.end());
        std::sort(known.begin(), known.end());
        EXPECT_EQ(written, known) << "the intro's " << t.Header << " table";
    }
}

TEST(MoveListNotation, ReadsEachWayOfPlayingAnInput) {
    const struct {
        const char* Input;
        std::vector<std::string> Ways;
    } cases[] = {
        {"LP", {"LP"}},
        {"2HK", {"2HK"}},
        {"236P", {"236LP", "236HP"}},
        {"LP+LK", {"LP+LK"}},
        {"P+K", {"LP+LK", "HP+LK", "LP+HK", "HP+HK"}},
        {"2424LP or 2424HP", {"2424LP", "2424HP"}},
        {"656", {"656"}},
        {"45", {"45"}},
        {"j.214K", {"j.214LK", "j.214HK"}},
        {"nj.8", {"nj.8"}},
        {"bj.HP", {"bj.HP"}},
        {"LP, then 2K", {"LP, then 2LK", "LP, then 2HK"}},
    };
    for (const auto& c : cases) {
        std::vector<TWay> ways;
        std::string error;
        ASSERT_TRUE(ReadInput(c.Input, &ways, &error)) << c.Input << ": " << error;
        std::vector<std::string> texts;
        for (const TWay& w : ways) texts.push_back(w.Text);
        EXPECT_EQ(texts, c.Ways) << c.Input;
    }
    std::vector<TWay> ways;
    std::string error;
    ASSERT_TRUE(ReadInput("j.236LP+HP", &ways, &error)) << error;
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0].Strokes[0].Jump, '9');
    EXPECT_EQ(ways[0].Strokes[0].Motion, "236");
    EXPECT_EQ(ways[0].Strokes[0].Buttons, reach::kLP | reach::kHP);
}

TEST(MoveListNotation, RefusesWhatNoPlayerCanPlayWithTheReason) {
    const struct {
        const char* Input;
        const char* Says;
    } cases[] = {
        {"", "no input"},
        {"66LP", "written twice"},
        {"206LP", "0 is no keypad position"},
        {"2MP", "\"MP\" is no button"},
        {"5", "letting go alone"},
        {"j.", "no motion and no button"},
        {"LP+LP", "a button named twice"},
        {"LP, then LK, then HP", "at most one"},
    };
    for (const auto& c : cases) {
        std::vector<TWay> ways;
        std::string error;
        EXPECT_FALSE(ReadInput(c.Input, &ways, &error)) << c.Input;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Input << ": " << error;
    }
}

TEST(MoveListNotation, ReadsEachNeedsItem) {
    TNeeds n;
    std::string error;
    ASSERT_TRUE(ReadNeeds("under 56 px, gauge 0.8, costs 1.00, not while her shot is out, rising, LP held",
                          &n, &error))
        << error;
    EXPECT_EQ(n.MaxPx, 56);
    EXPECT_EQ(n.MinPx, -1);
    EXPECT_EQ(n.Gauge, 8000);
    EXPECT_EQ(n.Cost, 10000);
    EXPECT_TRUE(n.Rising);
    EXPECT_EQ(n.Held, reach::kLP);
    ASSERT_EQ(n.Notes.size(), 1u);
    EXPECT_EQ(n.CostIf, -1);
    const struct {
        const char* Needs;
        int32_t Cost, CostIf;
        const char* What;
    } costs[] = {
        {"gauge 2.00, costs 1.00 (2.00 if it connects)", 10000, 20000, "if it connects"},
        {"costs 1.5 (2 if struck), not while her shot is out", 15000, 20000, "if struck"},
    };
    for (const auto& c : costs) {
        ASSERT_TRUE(ReadNeeds(c.Needs, &n, &error)) << c.Needs << ": " << error;
        EXPECT_EQ(n.Cost, c.Cost) << c.Needs;
        EXPECT_EQ(n.CostIf, c.CostIf) << c.Needs;
        EXPECT_EQ(n.CostIfWhat, c.What) << c.Needs;
    }
    ASSERT_TRUE(ReadNeeds("40-55 px, gauge under 1.00, pressed 4 times, guarding, crouching", &n, &error))
        << error;
    EXPECT_EQ(n.MinPx, 40);
    EXPECT_EQ(n.MaxPx, 56);
    EXPECT_EQ(n.GaugeBelow, 10000);
    EXPECT_EQ(n.Presses, 4);
    EXPECT_TRUE(n.Guarding && n.Crouching);
    EXPECT_FALSE(n.MinOpen);
    ASSERT_TRUE(ReadNeeds("over 48 px, under 60 px", &n, &error)) << error;
    EXPECT_EQ(n.MinPx, 48);
    EXPECT_TRUE(n.MinOpen);
    EXPECT_EQ(n.MaxPx, 60);
    const struct {
        const char* Needs;
        const char* Says;
    } bad[] = {
        {"near", "\"near\" is no needs item"},
        {"gauge 1.005", "\"gauge 1.005\" is no needs item"},
        {"rising, falling", "both rising and falling"},
        {"56 px or more, under 40 px", "no distance"},
        {"over 48 px, under 48 px", "no distance is both over 48 px and under 48 px"},
        {"over 48.5 px", "\"over 48.5 px\" is no needs item"},
        {"under 56 px,", "an empty needs item"},
        {"pressed 1 times", "no needs item"},
        {"gauge 0.80, costs 0.00", "a move that takes nothing has no costs item"},
        {"costs 1.00 (1.00 if struck)", "the same amount twice"},
        {"costs 1.00 (2.00 if it hits)", "\"costs 1.00 (2.00 if it hits)\" is no needs item"},
        {"costs 1.00 (2.00 if struck", "is no needs item"},
        {"costs 1.00 2.00 if it connects", "is no needs item"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(ReadNeeds(b.Needs, &n, &error)) << b.Needs;
        EXPECT_NE(error.find(b.Says), std::string::npos) << b.Needs << ": " << error;
    }
}

TEST(MoveListDoc, NamesTheLineOfWhatItCannotRead) {
    const std::string head =
        "# Move lists\n\n## Thessa\n\n| move | input | needs | action |\n|---|---|---|---|\n";
    const struct {
        std::string Text;
        const char* Says;
    } cases[] = {
        {head + "| Jab | LP | near | 1280 |\n", "fix.md:7: needs \"near\" is no needs item"},
        {head + "| Jab | 2MP | | 1280 |\n", "fix.md:7: input \"2MP\""},
        {head + "| Jab | LP | | jab |\n", "fix.md:7: \"jab\" is not one action number"},
        {head + "| Jab | LP | 1280 |\n", "fix.md:7: a move row has 4 cells, not 3"},
        {"## Thessa\n\n| move | input | needs | action |\n| Jab | LP | | 1280 |\n",
         "fix.md:4: the move table's header"},
        {"# Move lists\n\n| move | input | needs | action |\n|---|---|---|---|\n",
         "fix.md:3: a move table outside"},
        {head + "\n## Thessa\n", "fix.md:8: a second section for thessa"},
        {"## thessa\n", "fix.md:1: \"thessa\": a section is titled with her name capitalised"},
    };
    for (const auto& c : cases) {
        const TMoveDoc doc = ReadMoveDoc(c.Text, "fix.md");
        const std::string errors = Joined(doc.Errors);
        EXPECT_NE(errors.find(c.Says), std::string::npos) << c.Text << "\n" << errors;
    }
}

// Each change to a right section is caught: thessa's census taken once, her section played as it is and
// with one change at a time.
TEST_F(MoveListFight, CatchesAWrongActionAChangedInputAMissingMoveARowHerReadersNeverStartAndAWrongCost) {
    std::string error;
    ASSERT_TRUE(reach::LoadPair(0, 0, &error)) << error;
    const std::string section = SectionText("Thessa");
    ASSERT_FALSE(section.empty());
    const TCensus census = TakeCensus(0);
    auto check = [&census](const std::string& text) {
        const TMoveDoc doc = ReadMoveDoc(text, "fixture.md");
        EXPECT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
        return doc.Sections.empty() ? TSectionCheck{} : CheckSection(doc.Sections[0], census);
    };
    auto with = [&section](const std::string& row, const std::string& instead) {
        std::string text = section;
        const size_t at = text.find(row);
        EXPECT_NE(at, std::string::npos) << row;
        if (at != std::string::npos) text.replace(at, row.size(), instead);
        return text;
    };
    const TSectionCheck right = check(section);
    EXPECT_TRUE(right.Ok()) << FormatSectionCheck(right);

    const struct {
        const char* What;
        std::string Row, Instead;
        const char* Says;
    } changes[] = {
        {"a wrong action number", "| Jab | LP | | 1280 |", "| Jab | LP | | 1281 |", "LP: started 1280"},
        {"a changed input", "| Far heavy punch | HP | 56 px or more | 1286 |",
         "| Far heavy punch | HK | 56 px or more | 1286 |", "HK: started 1282"},
        {"a changed motion", "| Rising strike, light | 252LP | | 1284 |",
         "| Rising strike, light | 214LP | | 1284 |", "214LP: started 1315"},
        {"a wrong distance", "| Close heavy punch | HP | under 56 px | 1283 |",
         "| Close heavy punch | HP | 60 px or more | 1283 |", "HP: started 1286"},
        {"a gauge left out",
         "| Rising top super, quick | 2626LP | gauge 2.00, costs 1.00 (2.00 if it connects) | 1288 |",
         "| Rising top super, quick | 2626LP | | 1288 |", "2626LP: started"},
        {"a move left out", "| Back dash | 45 | | 1324 |\n", "", "MISSING  1324  ThessaBackDash"},
        {"a row her readers never start", "| Throw | LP+LK | | 1309 |",
         "| Throw | LP+LK | | 1309 |\n| Throw slam | LP+LK | | 1311 |", "LP+LK: started 1309"},
        {"a wrong cost", "| Orb super | 2424P | gauge 1.00, costs 1.00, not while her orb is out | 1330 |",
         "| Orb super | 2424P | gauge 1.00, costs 0.80, not while her orb is out | 1330 |",
         "2424LP: took 1.00 from the gauge"},
    };
    for (const auto& c : changes) {
        const TSectionCheck changed = check(with(c.Row, c.Instead));
        const std::string report = FormatSectionCheck(changed);
        EXPECT_FALSE(changed.Ok()) << c.What << "\n" << report;
        EXPECT_NE(report.find(c.Says), std::string::npos) << c.What << "\n" << report;
    }
}

// What a row's move takes from the gauge, played to its end, against the row's cost: thessa's rows one at a
// time with their costs as written and changed. Her top super takes its second stock only once it
// connects: far off it misses (1.00), near it connects (2.00), and its row's two amounts take both.
TEST_F(MoveListFight, HoldsWhatEachMoveTakesFromTheGaugeAgainstItsCost) {
    std::string error;
    ASSERT_TRUE(reach::LoadPair(0, 0, &error)) << error;
    const std::string head = "## Thessa\n\n| move | input | needs | action |\n|---|---|---|---|\n";
    const struct {
        const char* Row;
        const char* Says;  // nullptr: the row is right
    } cases[] = {
        {"| Rising rush | 252LP+HP | gauge 0.80, costs 0.80 | 1285 |", nullptr},
        {"| Rising rush | 252LP+HP | gauge 0.80, costs 1.00 | 1285 |",
         "took 0.80 from the gauge between the press and the end of her move, the row says costs 1.00"},
        {"| Rising rush | 252LP+HP | gauge 0.80 | 1285 |",
         "took 0.80 from the gauge between the press and the end of her move, the row says no cost"},
        {"| Jab | LP | costs 0.50 | 1280 |", "took 0.00 from the gauge"},
        {"| Top super, slow | 2626HP | gauge 2.00, costs 1.00 (2.00 if it connects) | 1334 |", nullptr},
        {"| Top super, slow | 2626HP | gauge 2.00, under 40 px, costs 1.00 (2.00 if it connects) | 1334 |",
         nullptr},
        {"| Top super, slow | 2626HP | gauge 2.00, costs 2.00 | 1334 |",
         "took 1.00 from the gauge between the press and the end of her move, the row says costs 2.00"},
        {"| Top super, slow | 2626HP | gauge 2.00, under 40 px, costs 1.00 | 1334 |",
         "took 2.00 from the gauge"},
        {"| Top super, slow | 2626HP | gauge 2.00, costs 1.50 (2.00 if it connects) | 1334 |",
         "took 1.00 from the gauge between the press and the end of her move, the row says costs 1.50 (2.00 "
         "if "
         "it connects)"},
    };
    for (const auto& c : cases) {
        const TMoveDoc doc = ReadMoveDoc(head + c.Row + "\n", "fixture.md");
        ASSERT_TRUE(doc.Errors.empty() && doc.Sections.size() == 1u) << c.Row << "\n" << Joined(doc.Errors);
        const TSectionCheck check = CheckSection(doc.Sections[0], TCensus{});
        const std::string report = FormatSectionCheck(check);
        EXPECT_EQ(check.Ok(), c.Says == nullptr) << c.Row << "\n" << report;
        if (c.Says != nullptr) {
            EXPECT_NE(report.find(c.Says), std::string::npos) << c.Row << "\n" << report;
        }
    }
}

// A distance bound is held to the hundredth of a pixel her readers saw at the press: a jab played exactly
// 80.00 px apart is "80 px or more" but not "over 80 px", and thessa's lunge, which wants more than 48.00,
// is written with the open bound.
TEST_F(MoveListFight, HoldsADistanceBoundToTheHundredthHerReadersSaw) {
    std::string error;
    ASSERT_TRUE(reach::LoadPair(0, 0, &error)) << error;
    const std::string head = "## Thessa\n\n| move | input | needs | action |\n|---|---|---|---|\n";
    const struct {
        const char* Row;
        const char* Says;  // nullptr: the row is right
    } cases[] = {
        {"| Jab | LP | 80 px or more, under 81 px | 1280 |", nullptr},
        {"| Jab | LP | over 80 px, under 81 px | 1280 |",
         "her readers saw 80.00 px, outside the row's distance"},
        {"| Jab | LP | 80-80 px | 1280 |", nullptr},
        {"| Lunge | 6HP | over 48 px | 1287 |", nullptr},
        {"| Lunge | 6HP | over 48 px, under 49 px | 1287 |", "6HP: started 1283"},
    };
    for (const auto& c : cases) {
        const TMoveDoc doc = ReadMoveDoc(head + c.Row + "\n", "fixture.md");
        ASSERT_TRUE(doc.Errors.empty() && doc.Sections.size() == 1u) << c.Row << "\n" << Joined(doc.Errors);
        const TSectionCheck check = CheckSection(doc.Sections[0], TCensus{});
        const std::string report = FormatSectionCheck(check);
        EXPECT_EQ(check.Ok(), c.Says == nullptr) << c.Row << "\n" << report;
        if (c.Says != nullptr) {
            EXPECT_NE(report.find(c.Says), std::string::npos) << c.Row << "\n" << report;
        }
    }
}

// The stroke after ", then" is written as she faces when it starts: qor's flip turns him away from the
// opponent, so the falling shot throw after it is 236 as he then faces (214 on the screen), and the
// screen's 214 written as his own is refused.
TEST_F(MoveListFight, PlaysTheSecondStrokeAsSheThenFaces) {
    const int32_t qor = reach::FighterIdOf("qor");
    ASSERT_GE(qor, 0);
    std::string error;
    ASSERT_TRUE(reach::LoadPair(qor, 0, &error)) << error;
    const std::string head = "## Qor\n\n| move | input | needs | action |\n|---|---|---|---|\n";
    const struct {
        const char* Row;
        bool Right;
    } cases[] = {
        {"| Falling shot throw, flat shots, after a flip | j.214LK, then 236LP | | 1369 |", true},
        {"| Falling shot throw, steep shots, after a flip | j.214LK, then 236HP | | 1370 |", true},
        {"| Falling shot throw, flat shots, after a flip | j.214LK, then 214LP | | 1369 |", false},
    };
    for (const auto& c : cases) {
        const TMoveDoc doc = ReadMoveDoc(head + c.Row + "\n", "fixture.md");
        ASSERT_TRUE(doc.Errors.empty() && doc.Sections.size() == 1u) << c.Row << "\n" << Joined(doc.Errors);
        const TSectionCheck check = CheckSection(doc.Sections[0], TCensus{});
        EXPECT_EQ(check.Ok(), c.Right) << c.Row << "\n" << FormatSectionCheck(check);
    }
}

// build/tools/move_list as a person runs it, on a move list of the test's own.
TEST(MoveListTool, ChecksTheNamedSectionsAndSaysWhatIsWrong) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "torve-moves-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string doc = folder + "/moves.md";
    std::ofstream(doc)
        << "# Move lists\n\n## Lintra\n\n| move | input | needs | action |\n|---|---|---|---|\n"
           "| Far jab | LP | | 1281 |\n| Straight jump | 8 | | 40 |\n";
    const struct {
        std::string Arguments;
        int Status;
        const char* Says;
    } cases[] = {
        {"--help", 0, "usage: move_list"},
        {"", 2, "name a fighter"},
        {"nobody", 2, "no fighter named \"nobody\""},
        {"--census", 2, "--census needs a fighter's name"},
        {"--doc '" + folder + "' lintra", 2, "is not a file"},
        {"--doc '" + doc + "' thessa", 1, "thessa: no section \"## Thessa\""},
        {"--doc '" + doc + "' lintra", 1, "ok line 8  40  Straight jump  8"},
    };
    for (const auto& c : cases) {
        const tool_test::RunResult r = tool_test::RunTool("move_list", c.Arguments);
        EXPECT_EQ(r.ExitCode, c.Status) << c.Arguments << "\n" << r.Output;
        EXPECT_NE(r.Output.find(c.Says), std::string::npos) << c.Arguments << "\n" << r.Output;
    }
    const tool_test::RunResult r = tool_test::RunTool("move_list", "--doc '" + doc + "' lintra");
    EXPECT_NE(r.Output.find("FAIL line 7  1281  Far jab  LP"), std::string::npos) << r.Output;
    EXPECT_NE(r.Output.find("MISSING  1280"), std::string::npos) << r.Output;
    EXPECT_NE(r.Output.find("lintra: "), std::string::npos) << r.Output;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace move_list_test
