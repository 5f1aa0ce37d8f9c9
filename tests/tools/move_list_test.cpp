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
#include "tests/tools/move_doc_texts.h"
#include "tools/movelist/census.h"
#include "tools/movelist/followup_check.h"
#include "tools/movelist/followup_part.h"
#include "tools/movelist/followups.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/move_doc.h"
#include "tools/movelist/move_write.h"
#include "tools/movelist/section_check.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_fighter.h"

namespace move_list_test {
namespace {

using namespace movelist;

using move_doc_texts::Joined;
using move_doc_texts::ReadText;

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

// Her follow-up and cancel tables hold what the census of follow-ups finds, each row comes out as written
// on its first and last frame and not just before or after, each move's "free from" is the frame the
// census measures, and every line the census writes (the part, the moves entered from others) is as
// move_list --write would write it.
TEST_P(MoveList, ListsHerFollowUpsAndCancels) {
    const std::string name = reach::FighterName(GetParam());
    const std::string text = ReadText(DefaultMoveDocPath());
    const TMoveDoc doc = ReadMoveDoc(text, "docs/moves.md");
    ASSERT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
    const TSection* section = doc.Find(name);
    ASSERT_NE(section, nullptr) << "docs/moves.md has no section for " << name;
    std::string error;
    ASSERT_TRUE(reach::LoadPair(GetParam(), 0, &error)) << error;
    const TFollowCensus census = TakeFollowCensus(GetParam(), *section);
    const TFollowCheck check = CheckFollowUps(GetParam(), *section, census);
    EXPECT_TRUE(check.Ok()) << FormatFollowCheck(check);
    EXPECT_GT(check.Rows, 0) << name << " has no follow-up the tables list";
    const std::vector<std::string> unwritten = UnwrittenLines(text, GetParam(), *section, census);
    EXPECT_TRUE(unwritten.empty()) << Joined(unwritten) << "run build/tools/move_list --write docs/moves.md "
                                   << name << " and read the diff";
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
    } tables[] = {
        {"notation", InputNotation()}, {"needs", NeedsForms()}, {"follow-up needs", FollowNeedsForms()}};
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
    const std::string free =
        "# Move lists\n\n## Thessa\n\n| move | input | needs | action | free from |\n|---|---|---|---|---|\n";
    const std::string follow =
        "# Move lists\n\n## Thessa\n\n| from | input | frames | into | needs |\n|---|---|---|---|---|\n";
    const std::string cancel =
        "# Move lists\n\n## Thessa\n\n| from | cancels | frames | needs |\n|---|---|---|---|\n";
    const struct {
        std::string Text;
        const char* Says;
    } cases[] = {
        {head + "| Jab | LP | near | 1280 |\n", "fix.md:7: needs \"near\" is no needs item"},
        {head + "| Jab | 2MP | | 1280 |\n", "fix.md:7: input \"2MP\""},
        {head + "| Jab | LP | | jab |\n", "fix.md:7: \"jab\" is not one action number"},
        {head + "| Jab | LP | 1280 |\n", "fix.md:7: a row has 3 cells, its header 4"},
        {"## Thessa\n\n| move | input | needs | action |\n| Jab | LP | | 1280 |\n",
         "fix.md:4: the table's header is not followed"},
        {free + "| Jab | LP | | 1280 | soon |\n", "fix.md:7: free from \"soon\" is not a frame or -"},
        {follow + "| 1280 | 5LP | 4-14 | 1280 | |\n", "fix.md:7: input \"5LP\" is not"},
        {follow + "| 1280 | LP+LK+HP | 4-14 | 1280 | |\n", "fix.md:7: input \"LP+LK+HP\" is not"},
        {follow + "| 1280 | LP+ | 4-14 | 1280 | |\n", "fix.md:7: input \"LP+\" is not"},
        {follow + "| 1280 | 252MP | 4-14 | 1280 | |\n", "fix.md:7: input \"252MP\" is not"},
        {follow + "| 1280 | 22LP | 4-14 | 1280 | |\n", "fix.md:7: input \"22LP\" is not"},
        {follow + "| 1280 | LP | 0-14 | 1280 | |\n", "fix.md:7: frames \"0-14\" are not frames"},
        {follow + "| 1280 | LP | 9-4 | 1280 | |\n", "fix.md:7: frames \"9-4\" are not frames"},
        {follow + "| 1280 | LP | 4-9, 6 | 1280 | |\n", "fix.md:7: frames \"4-9, 6\" are not frames"},
        {follow + "| 1280 | LP | 4-14 | jab | |\n", "fix.md:7: \"jab\" are not action numbers"},
        {follow + "| jab | LP | 4-14 | 1280 | |\n", "fix.md:7: \"jab\" is not an action number"},
        {follow + "| 1280 | 7, 8 or 9 | 3-5 | 40 or 41 | |\n",
         "fix.md:7: the into cell lists 2 actions for 3 inputs"},
        {follow + "| 1280 | 7, 8 or LP+ | 3-5 | 40 | |\n", "fix.md:7: input \"LP+\" is not"},
        {follow + "| 1280 | LP | 3-5 | 1280 | 1 presses |\n", "fix.md:7: needs \"1 presses\" is not a need"},
        {follow + "| 1280 | LP | 3-5 | 1280 | full jump, full jump |\n",
         "fix.md:7: needs \"full jump\" is not a need"},
        {follow + "| 1280 | LP | 3-5 | 1280 | HK let go |\n", "fix.md:7: \"HK let go\" keeps buttons down"},
        {follow + "| 1280 | LP | 3-5 | 1280 | LP held, 4 presses |\n",
         "fix.md:7: needs \"4 presses\" is not a need"},
        {follow + "| 1280 | LP | 4-14 | 1280 | far off |\n", "fix.md:7: needs \"far off\" is not a need"},
        {follow + "| 1280 | LP | 4-14 | 1280 | hit, guarded |\n", "fix.md:7: needs two contact items"},
        {follow + "| 1287 | HP | 1 | 1296 | LP held |\n",
         "fix.md:7: \"LP held\" keeps buttons down from the move's press: its input is LP"},
        {follow + "| 1287 | HP | 2 | 1296 | HP held |\n",
         "fix.md:7: \"HP held\" keeps buttons down from the move's press: its input is HP and its frames 1"},
        {"## Thessa\n\n| move | action | free from |\n|---|---|---|\n| Lunge follow-up | 1296 | soon |\n",
         "fix.md:5: free from \"soon\" is not a frame or -"},
        {"## Thessa\n\n| move | action | free from |\n|---|---|---|\n| Lunge follow-up | blow | 4 |\n",
         "fix.md:5: \"blow\" is not one action number"},
        {cancel + "| 1280 | specials, throws | 3-5 | |\n", "fix.md:7: \"throws\" is not specials"},
        {cancel + "| 1280 | supers | 3-5 | HP held |\n", "fix.md:7: needs \"HP held\" is not a need"},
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

// The follow-up and cancel tables as written: each input form, frames with gaps, every needs word, a
// players' column after them, the cancel kinds in full and in short words, and the "free from" cell.
TEST(MoveListDoc, ReadsTheFollowUpAndCancelTables) {
    const std::string text =
        "## Thessa\n\n| move | input | needs | action | free from |\n|---|---|---|---|---|\n"
        "| Jab | LP | | 1280 | 15 |\n| Lunge | 6HP | | 1287 | - |\n\n"
        "| move | action | free from |\n|---|---|---|\n| Lunge follow-up | 1296 | 46 |\n| Second hit | 1301 "
        "| - |\n\n"
        "### Follow-ups and cancels\n\n- **Jab** (`LP`, free from 15): chains into Jab `LP` 4-14.\n\n"
        "| from | input | frames | into | needs | chain |\n|---|---|---|---|---|---|\n"
        "| 1280 | LP | 4-14 | 1280 | | Jab → Jab |\n"
        "| 1280 | 2LK | 3-5, 7, 9-10 | 1292 | contact | |\n"
        "| 1280 | LP+LK | 6 | 1309 | hit | |\n"
        "| 1280 | 9 | 3 | 41 | guarded | |\n"
        "| 1287 | HP | 1 | 1296 | HP held | |\n"
        "| 1341 | 252LK | 6-23 | 1342 | | |\n| 1305 | 5656 | 8 | 1305 | | |\n"
        "| 1280 | 7, 8 or 9 | 3-5 | 42, 40 or 41 | | Jab → a jump |\n"
        "| 1306 | LP, HP or HK | 3-20 | 1368 | full jump, contact | |\n"
        "| 1286 | LP | 6 | 1287 | 4 presses | |\n| 1320 | HP | 9-12 | 1322 | HP let go | |\n"
        "| 1320 | HP+HK | 1 | 1342 | HP+HK held | |\n\n"
        "| from | cancels | frames | needs |\n|---|---|---|---|\n"
        "| 1280 | specials, largest supers | 3-5 | |\n| 1280 | gauge specials, supers | 3-9 | hit |\n"
        "| 1281 | specials and supers | 3-5 | |\n| 1281 | all specials, supers | 6 | |\n"
        "| 1281 | gauge specials, all supers | 7 | hit |\n";
    const TMoveDoc doc = ReadMoveDoc(text, "fix.md");
    ASSERT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
    ASSERT_EQ(doc.Sections.size(), 1u);
    const TSection& s = doc.Sections[0];
    ASSERT_EQ(s.Rows.size(), 2u);
    EXPECT_EQ(s.Rows[0].FreeFrom, 15);
    EXPECT_EQ(s.Rows[1].FreeFrom, 0);
    EXPECT_TRUE(s.HasFollowTable && s.HasCancelTable);
    ASSERT_EQ(s.Follows.size(), 16u);
    // A list of inputs is a row each, into the action at the same place of the into cell's list or into its
    // one action.
    const std::vector<std::pair<std::string, int32_t>> listed = {{"7", 42},    {"8", 40},    {"9", 41},
                                                                 {"LP", 1368}, {"HP", 1368}, {"HK", 1368}};
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(s.Follows[7 + i].Input, listed[i].first);
        EXPECT_EQ(s.Follows[7 + i].Into, listed[i].second);
        EXPECT_EQ(s.Follows[7 + i].Line, s.Follows[i < 3 ? 7 : 10].Line);
    }
    EXPECT_TRUE(s.Follows[10].FullJump && !s.Follows[7].FullJump);
    EXPECT_EQ(s.Follows[10].Contact, TContactNeed::Contact);
    EXPECT_EQ(s.Follows[13].Presses, 4);
    EXPECT_TRUE(s.Follows[14].LetGo && !s.Follows[14].Held);
    EXPECT_TRUE(s.Follows[15].Held);
    EXPECT_EQ(s.Follows[15].Input, "HP+HK");
    ASSERT_EQ(s.Others.size(), 2u);
    EXPECT_EQ(s.Others[0].Move, "Lunge follow-up");
    EXPECT_EQ(s.Others[0].Action, 1296);
    EXPECT_EQ(s.Others[0].FreeFrom, 46);
    EXPECT_EQ(s.Others[1].FreeFrom, 0);
    EXPECT_EQ(s.Summary,
              std::vector<std::string>{"- **Jab** (`LP`, free from 15): chains into Jab `LP` 4-14."});
    EXPECT_EQ(s.Follows[5].Input, "252LK");
    EXPECT_EQ(s.Follows[6].Frames, std::vector<int32_t>{8});
    EXPECT_EQ(s.Follows[1].Frames, (std::vector<int32_t>{3, 4, 5, 7, 9, 10}));
    EXPECT_EQ(s.Follows[1].Contact, TContactNeed::Contact);
    EXPECT_EQ(s.Follows[2].Input, "LP+LK");
    EXPECT_EQ(s.Follows[2].Contact, TContactNeed::Hit);
    EXPECT_EQ(s.Follows[3].Contact, TContactNeed::Guarded);
    EXPECT_TRUE(s.Follows[4].Held);
    EXPECT_FALSE(s.Follows[0].Held);
    ASSERT_EQ(s.Cancels.size(), 5u);
    EXPECT_EQ(s.Cancels[0].Classes, 1u | 8u);
    EXPECT_EQ(s.Cancels[1].Classes, 2u | 4u);
    // The short words: all four; both specials and supers; gauge specials and both supers.
    EXPECT_EQ(s.Cancels[2].Classes, 15u);
    EXPECT_EQ(s.Cancels[3].Classes, 1u | 2u | 4u);
    EXPECT_EQ(s.Cancels[4].Classes, 2u | 4u | 8u);
    EXPECT_EQ(s.Cancels[1].Contact, TContactNeed::Hit);
    // The frames as written back.
    EXPECT_EQ(FramesText(s.Follows[1].Frames), "3-5, 7, 9-10");
    const TMoveDoc plain = ReadMoveDoc(
        "## Thessa\n\n| move | input | needs | action |\n|---|---|---|---|\n"
        "| Jab | LP | | 1280 |\n",
        "fix.md");
    ASSERT_EQ(plain.Sections.size(), 1u);
    EXPECT_EQ(plain.Sections[0].Rows[0].FreeFrom, -1) << "no column: not given";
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
        if (at == std::string::npos) return text;
        // Nothing instead: the whole line goes.
        if (instead.empty())
            text.erase(at, text.find('\n', at) + 1 - at);
        else
            text.replace(at, row.size(), instead);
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
        {"a move left out", "| Back dash | 45 | | 1324 |", "", "MISSING  1324  ThessaBackDash"},
        {"a row her readers never start", "| Throw | LP+LK |",
         "| Throw slam | LP+LK | | 1311 | - |\n| Throw | LP+LK |", "LP+LK: started 1309"},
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

// The cells of a table row, trimmed ("| a | b |" -> {"a", "b"}).
std::vector<std::string> RowCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '|') {
            cell += line[i];
            continue;
        }
        const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
        cell.clear();
    }
    return cells;
}

// Thessa's real section cut down to her jab, her standing light kick and one special: their move rows and
// the follow-up rows from them, and the cancel table's header (which frames of a normal a special cancels
// is played with the specials of the list: here one, so the rows are the census's own).
std::string SectionWithRows(const std::string& name, const std::vector<std::string>& actions);

std::string JabAndLightKick() { return SectionWithRows("Thessa", {"1280", "1281", "1284"}); }

// Her section with only the move rows and follow-up rows of the actions given, and no cancel rows.
std::string SectionWithRows(const std::string& name, const std::vector<std::string>& actions) {
    std::istringstream in(SectionText(name));
    std::string out, line, header;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '|') {
            header.clear();
            out += line + "\n";
            continue;
        }
        if (header.empty()) {
            header = line;
            out += line + "\n";
            continue;
        }
        const std::vector<std::string> cells = RowCells(line);
        const bool moves = header.rfind("| move |", 0) == 0;
        const std::string& action = moves ? cells[3] : cells[0];
        const bool cancels = header.rfind("| from | cancels |", 0) == 0;
        const bool kept = std::find(actions.begin(), actions.end(), action) != actions.end();
        if (cells[0].find("---") != std::string::npos || (!cancels && kept)) out += line + "\n";
    }
    return out;
}

// A row's cell changed: the first row starting with `row`, its cell `cell` (0 first) set to `to`; or,
// with no cell, the row taken out.
std::string Changed(const std::string& text, const std::string& row, int cell, const std::string& to) {
    const size_t at = text.find("\n" + row);
    EXPECT_NE(at, std::string::npos) << row;
    if (at == std::string::npos) return text;
    const size_t start = at + 1, end = text.find('\n', start);
    if (cell < 0) return text.substr(0, start) + text.substr(end + 1);
    std::vector<std::string> cells = RowCells(text.substr(start, end - start));
    cells[static_cast<size_t>(cell)] = to;
    std::string line = "|";
    for (const std::string& c : cells) line += " " + c + " |";
    return text.substr(0, start) + line + text.substr(end);
}

// Each change to thessa's follow-ups and cancels is caught: a chain left out, a wrong into, frames past
// her move or one frame short, a contact need cleared or narrowed, a cancel's frames or need, a "free
// from";
// the census of the cut-down section taken once and its part written from it.
TEST_F(MoveListFight, CatchesAMissingChainAWrongIntoAndWrongFramesOfFollowUpsAndCancels) {
    std::string error;
    ASSERT_TRUE(reach::LoadPair(0, 0, &error)) << error;
    std::string moves = JabAndLightKick();
    moves = moves.substr(0, moves.find("### Follow-ups and cancels"));
    const TMoveDoc cut = ReadMoveDoc(moves, "fixture.md");
    ASSERT_TRUE(cut.Errors.empty() && cut.Sections.size() == 1u) << Joined(cut.Errors) << moves;
    ASSERT_EQ(cut.Sections[0].Rows.size(), 3u) << moves;
    const TFollowCensus census = TakeFollowCensus(0, cut.Sections[0]);
    // The moves her chains reach beyond the three, named.
    std::string others =
        "### Moves entered from other moves\n\n| move | action | free from |\n|---|---|---|\n";
    for (const TMoveFacts& m : census.Moves) {
        if (m.Line != 0) continue;
        const int32_t free = FreeFromOf(m);
        others += "| Move " + std::to_string(m.Action) + " | " + std::to_string(m.Action) + " | " +
                  (free > 0 ? std::to_string(free) : "-") + " |\n";
    }
    const TMoveDoc named = ReadMoveDoc(moves + others, "fixture.md");
    ASSERT_TRUE(named.Errors.empty() && named.Sections.size() == 1u) << Joined(named.Errors);
    const std::string section = moves + others + "\n" + FormatFollowPart(0, named.Sections[0], census);
    auto check = [&census](const std::string& text) {
        const TMoveDoc doc = ReadMoveDoc(text, "fixture.md");
        EXPECT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
        return doc.Sections.empty() ? TFollowCheck{} : CheckFollowUps(0, doc.Sections[0], census);
    };
    const TFollowCheck ok = check(section);
    EXPECT_TRUE(ok.Ok()) << FormatFollowCheck(ok) << section;
    EXPECT_GT(ok.Rows, 3);
    EXPECT_GT(ok.Cancels, 0);

    const struct {
        const char* What;
        std::string Text;
        const char* Says;
    } changes[] = {
        {"a chain left out", Changed(section, "| 1280 | LK | 7-14 |", -1, ""),
         "MISSING 1280 → 1281: LK at 7-14"},
        {"a wrong into", Changed(section, "| 1280 | HP |", 3, "1286"),
         "HP at frame 7 of 1280 started 1283, not 1286"},
        {"frames past her move", Changed(section, "| 1280 | LP |", 2, "4-40"),
         "frame 40 is not before she is free"},
        {"one frame short", Changed(section, "| 1280 | LK | 7-14 |", 2, "8-14"),
         "LK from 1280 into 1281 on frames 8-14, the census finds 7-14"},
        {"one frame wider, where the frame after does nothing on a miss",
         Changed(section, "| 1280 | 7, 8 or 9 | 2-5 |", 2, "2-6"), "7 at frame 6 of 1280 started 0, not 42"},
        {"a guarded row that works on a miss", Changed(section, "| 1280 | LK | 7-14 |", 4, "guarded"),
         "the census finds no 1280 → 1281 by LK, guarded"},
        {"a contact need cleared", Changed(section, "| 1280 | 7, 8 or 9 | 6-9 |", 4, ""),
         "7 at frame 6 of 1280 started 0, not 42"},
        // Needs narrower than what the scenes give, each caught in the scene the row leaves out.
        {"a contact row written guarded, which a hit gives too",
         Changed(section, "| 1281 | 7, 8 or 9 | 8-10 |", 4, "guarded"),
         "on 8-10 of 1281 starts 42 after a hit too, which no row of it admits (there: contact)"},
        {"a plain row written near, which works on a miss",
         Changed(section, "| 1280 | LK | 7-14 |", 4, "near"),
         "LK on 7-14 of 1280 starts 1281 on a miss too, which no row of it admits (there: no need)"},
        {"a contact cancel written hit, which a guard gives too",
         Changed(section, "| 1280 | specials | 6-9 |", 3, "hit"),
         "the census finds no cancel | 1280 | specials | 6-9 | hit |"},
        {"the same, played after a guard", Changed(section, "| 1280 | specials | 6-9 |", 3, "hit"),
         "cancels of 1280: specials come out on frame 6 after a guard too, which no cancel row admits"},
        {"a cancel's frames", Changed(section, "| 1280 | specials", 2, "3-12"),
         "the census finds no cancel | 1280 |"},
        {"a cancel left out", Changed(section, "| 1280 | specials", -1, ""), "MISSING cancel | 1280 |"},
        {"a free from", Changed(section, "| Jab | LP |", 4, "9"), "free from 9, the census finds"},
    };
    for (const auto& c : changes) {
        const TFollowCheck changed = check(c.Text);
        const std::string report = FormatFollowCheck(changed);
        EXPECT_FALSE(changed.Ok()) << c.What << "\n" << report;
        EXPECT_NE(report.find(c.Says), std::string::npos) << c.What << "\n" << report;
    }
}

// A try played on from a fight saved at the start of one of its frames plays as the whole try does: thessa's
// jab, near (it hits) and far (it misses), and her light kick pressed just after the saved frame. The look
// at every frame (her action, its frame, her place, the opponent's life) is the same either way.
TEST_F(MoveListFight, PlaysOnFromASavedFrameAsTheWholeTryPlays) {
    std::string error;
    ASSERT_TRUE(reach::LoadPair(0, 0, &error)) << error;
    struct TLook {
        int32_t After, Action, Frame, X, Life;
        bool operator==(const TLook&) const = default;
    };
    for (const int32_t distance : {30, 200}) {
        for (const int32_t savedAt : {2, 6, 10}) {
            reach::TTry t;
            t.Distance = distance;
            t.Entry.Button = reach::kLP;
            t.PlayThrough = true;
            t.PlayOn = 40;
            reach::TSavedFights saved;
            reach::TrySaving(t, savedAt, savedAt, &saved);
            ASSERT_EQ(saved.size(), 1u);
            // Her light kick from the frame after the saved one, looked at frame by frame.
            t.Pad = [savedAt](int32_t after, uint16_t pad) {
                return after == savedAt + 1 || after == savedAt + 2 ? static_cast<uint16_t>(pad | reach::kLK)
                                                                    : pad;
            };
            std::vector<TLook> whole, resumed;
            std::vector<TLook>* into = &whole;
            t.BeforeReaders = [&into](int32_t after) {
                const TFighterRecord& r = FighterRecords[0];
                into->push_back({after, r.Action, r.ActionFrame, r.X, FighterRecords[1].Life});
            };
            const reach::TOutcome a = reach::Try(t);
            into = &resumed;
            const reach::TOutcome b = reach::TryFrom(t, *saved[0]);
            ASSERT_FALSE(resumed.empty());
            const auto from = std::find_if(whole.begin(), whole.end(),
                                           [&](const TLook& l) { return l.After == resumed.front().After; });
            EXPECT_EQ(std::vector<TLook>(from, whole.end()), resumed)
                << distance << " px, saved at " << savedAt;
            EXPECT_EQ(a.GaugeTaken, b.GaugeTaken);
            EXPECT_EQ(a.First.Contact, b.First.Contact);
        }
    }
}

// Qev's second jump takes the stick as she faces as she presses it: 3, 6 or 9 the forward one, 1, 4 or 7
// the back one, whichever side she jumped from. Written with the digits of the side she started on (she
// may have crossed over the opponent by then), the rows fail.
TEST_F(MoveListFight, CatchesASecondJumpWrittenFromTheSideSheStartedOn) {
    std::string error;
    ASSERT_TRUE(reach::LoadPair(3, 0, &error)) << error;
    std::string moves = SectionWithRows("Qev", {"1301", "1302", "1303"});
    moves = moves.substr(0, moves.find("### Follow-ups and cancels"));
    const TMoveDoc cut = ReadMoveDoc(moves, "fixture.md");
    ASSERT_TRUE(cut.Errors.empty() && cut.Sections.size() == 1u) << Joined(cut.Errors) << moves;
    const TFollowCensus census = TakeFollowCensus(3, cut.Sections[0]);
    const std::string section = moves + "\n" + FormatFollowPart(3, cut.Sections[0], census);
    auto check = [&census](const std::string& text) {
        const TMoveDoc doc = ReadMoveDoc(text, "fixture.md");
        EXPECT_TRUE(doc.Errors.empty()) << Joined(doc.Errors);
        return doc.Sections.empty() ? TFollowCheck{} : CheckFollowUps(3, doc.Sections[0], census);
    };
    const TFollowCheck ok = check(section);
    EXPECT_TRUE(ok.Ok()) << FormatFollowCheck(ok) << section;
    ASSERT_NE(section.find("| 1302 | 1, 4 or 7 | 2-3 | 1303 |"), std::string::npos) << section;
    const std::string swapped = Changed(Changed(section, "| 1302 | 1, 4 or 7 | 2-3 | 1303 |", 1, "3, 6 or 9"),
                                        "| 1302 | 3, 6", 1, "1, 4, 7 or 8");
    const TFollowCheck wrong = check(swapped);
    const std::string report = FormatFollowCheck(wrong);
    EXPECT_FALSE(wrong.Ok()) << report;
    EXPECT_NE(report.find("the census finds no 1302 → 1303 by 3"), std::string::npos) << report;
    EXPECT_NE(report.find("3 at frame 2 of 1302 started 1302, not 1303"), std::string::npos) << report;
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
    // (Her jab and light kick only: the census of follow-ups is then quick.)
    const std::string jab = folder + "/jab.md";
    std::ofstream(jab)
        << "# Move lists\n\n## Thessa\n\n| move | input | needs | action |\n|---|---|---|---|\n"
           "| Jab | LP | | 1280 |\n| Standing light kick | LK | | 1281 |\n";
    const struct {
        std::string Arguments;
        int Status;
        const char* Says;
    } cases[] = {
        {"--help", 0, "usage: move_list"},
        {"", 2, "name a fighter"},
        {"nobody", 2, "no fighter named \"nobody\""},
        {"--census", 2, "--census needs a fighter's name"},
        {"--follow", 2, "--follow needs a fighter's name"},
        {"--follow thessa lintra", 2, "--follow takes one fighter and nothing else"},
        {"--try '| 1280 | LP | 1 | 1280 | |' thessa", 2, "--try goes with --follow NAME"},
        {"--follow thessa --try", 2, "--try needs a follow-up row"},
        {"--doc '" + doc + "' --follow lintra --try 'nonsense'", 0, "cannot read the row"},
        // (Each scene on its own: the guard's play never stands in for a hit's.)
        // (A press kept and given later than the next frame said apart.)
        {"--doc '" + jab + "' --follow thessa --try '| 1280 | LK | 1 | 1281 | |'", 0,
         "miss: 7-14; kept and out later than the next frame: 7-8\n"},
        {"--doc '" + jab + "' --follow thessa --try '| 1280 | LK | 1 | 1281 | |'", 0,
         "guarded near: - before it connects, 7-14 after a guard;"},
        // (P: either punch, each tried.)
        {"--doc '" + jab + "' --follow thessa --try '| 1280 | 214P | 1 | 1315 | |'", 0, "\n214HP:\nmiss: "},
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
