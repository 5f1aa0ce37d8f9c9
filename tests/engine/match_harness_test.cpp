// The battle harness's options and button scripts: what is taken, what is refused.
#include "engine/match_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TOptionCase {
    std::vector<std::string> Args;
    bool Ok;
};

// Prepends "battle" as argv[0] so the parser sees a normal command line. The argv pointers point
// into storage's strings, so storage must outlive the call and must not grow after they are taken.
bool Parse(const std::vector<std::string>& args, TBattleOptions* o, std::string* error) {
    std::vector<std::string> storage = {"battle"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    return ParseBattleOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

class MatchHarnessOptions : public ::testing::TestWithParam<TOptionCase> {};

TEST_P(MatchHarnessOptions, TakesValuesInRangeAndRefusesTheRest) {
    TBattleOptions o;
    std::string error;
    // A refused option must also explain itself; an empty error counts as a failure.
    EXPECT_EQ(Parse(GetParam().Args, &o, &error), GetParam().Ok) << error;
    if (!GetParam().Ok) {
        EXPECT_FALSE(error.empty());
    }
}

// Traced from the table: fighters are 0 to 16 or the name "test". Rounds run 1 to 5. A handicap is
// two comma-separated values from 0 to 100. The seed must fit in 32 bits, so 4294967295 is taken
// and 4294967296 refused. A missing value, an unknown option and an empty path are all refused.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchHarnessOptions,
    ::testing::Values(TOptionCase{{"--p1", "test", "--p2", "0"}, true}, TOptionCase{{"--p1", "16"}, true},
                      TOptionCase{{"--p1", "17"}, false}, TOptionCase{{"--p2", "-1"}, false},
                      TOptionCase{{"--p1", "thessa"}, false}, TOptionCase{{"--rounds", "1"}, true},
                      TOptionCase{{"--rounds", "5"}, true}, TOptionCase{{"--rounds", "0"}, false},
                      TOptionCase{{"--rounds", "6"}, false}, TOptionCase{{"--handicap", "0,100"}, true},
                      TOptionCase{{"--handicap", "50"}, false}, TOptionCase{{"--handicap", "50,101"}, false},
                      TOptionCase{{"--handicap", "-1,5"}, false}, TOptionCase{{"--speed", "54"}, true},
                      TOptionCase{{"--speed", "121"}, false}, TOptionCase{{"--frame-skip", "2"}, true},
                      TOptionCase{{"--frames", "12x"}, false}, TOptionCase{{"--cpu", "both"}, true},
                      TOptionCase{{"--cpu", "3"}, false}, TOptionCase{{"--seed", "4294967295"}, true},
                      TOptionCase{{"--seed", "4294967296"}, false}, TOptionCase{{"--rounds"}, false},
                      TOptionCase{{"--bogus"}, false}, TOptionCase{{"--script1", ""}, false},
                      TOptionCase{{"--script2", ""}, false}, TOptionCase{{"--expect", ""}, false},
                      TOptionCase{{"--write-expect", ""}, false},
                      TOptionCase{{"--digest", "--screens", "--training"}, true}));

TEST(MatchHarnessOptions, DefaultsFollowTheBackend) {
    TBattleOptions o;
    // Thessa on both sides unless a side names another fighter.
    EXPECT_EQ(o.Fighters[0], 0);
    EXPECT_EQ(o.Fighters[1], 0);
    std::string error;
    ASSERT_TRUE(Parse({"--p2", "test"}, &o, &error)) << error;
    EXPECT_EQ(o.Fighters[0], 0);
    // The name "test" resolves to fighter 16.
    EXPECT_EQ(o.Fighters[1], 16);
    // With no --cpu given, the result depends on the flag passed: 3 for true, 2 for false.
    EXPECT_EQ(ResolvedComputerSides(o, true), 3);
    EXPECT_EQ(ResolvedComputerSides(o, false), 2);
    EXPECT_TRUE(HasKeyboardSide(o));  // player 1 at the keys against the computer
    o.ComputerSides = 3;
    EXPECT_FALSE(HasKeyboardSide(o));
    o.ComputerSides = 2;
    o.Scripts[0] = "p1.txt";
    // A script on player 1 takes its side off the keys, even when the computer does not play it.
    EXPECT_FALSE(HasKeyboardSide(o));
    o.ComputerSides = 0;
    EXPECT_TRUE(HasKeyboardSide(o));
}

TEST(MatchHarnessOptions, HelpAsksForTheUsageAndEndsTheParse) {
    struct Case {
        std::vector<std::string> Args;
        bool Ok;
        bool Help;
    };
    // A --help or -h ends the parse successfully, even with a bad option after it. A bad option
    // before it fails first. After --p1, "-h" is read as a fighter and refused; after --script1 it
    // is a file name, so Help stays false.
    for (const Case& c :
         {Case{{"--help"}, true, true}, Case{{"-h"}, true, true},
          Case{{"--p1", "3", "--help", "--bogus"}, true, true}, Case{{"--bogus", "--help"}, false, false},
          Case{{"--p1", "-h"}, false, false}, Case{{"--script1", "-h"}, true, false}}) {
        SCOPED_TRACE(c.Args.front() + " " + c.Args.back());
        TBattleOptions o;
        std::string error;
        EXPECT_EQ(Parse(c.Args, &o, &error), c.Ok) << error;
        EXPECT_EQ(o.Help, c.Help);
    }
}

struct TScriptCase {
    const char* Text;
    bool Ok;
    std::vector<TScriptStep> Steps;
};

class MatchHarnessScript : public ::testing::TestWithParam<TScriptCase> {};

TEST_P(MatchHarnessScript, ReadsFrameAndButtonLines) {
    const TScriptCase& c = GetParam();
    std::vector<TScriptStep> steps;
    std::string error;
    // Every refusal starts with the script's name and a colon, so a message names its file.
    ASSERT_EQ(ParseButtonScript(c.Text, "s.txt", &steps, &error), c.Ok) << error;
    if (!c.Ok) {
        EXPECT_EQ(error.rfind("s.txt:", 0), 0u) << error;
        return;
    }
    ASSERT_EQ(steps.size(), c.Steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].Frame, c.Steps[i].Frame) << i;
        EXPECT_EQ(steps[i].Buttons, c.Steps[i].Buttons) << i;
    }
}

TEST(MatchHarnessScriptErrors, ABadLineIsShownShortAndEscaped) {
    std::vector<TScriptStep> steps;
    std::string error;
    // The second line carries an escape byte. The message must quote it as the text \x1b and give
    // the line number 2.
    ASSERT_FALSE(ParseButtonScript("0 none\n5 jump\x1b[31m\n", "s.txt", &steps, &error));
    EXPECT_NE(error.find("s.txt:2: \"5 jump\\x1b[31m\""), std::string::npos) << error;
    // A 400-character line is cut to 60 characters plus "...", keeping the whole message under
    // 200.
    ASSERT_FALSE(ParseButtonScript(std::string(400, '7') + "\n", "s.txt", &steps, &error));
    EXPECT_NE(error.find(std::string(60, '7') + "...\""), std::string::npos) << error;
    EXPECT_LT(error.size(), 200u) << error;
}

// One line is a frame number, a space and buttons joined by '+'. '#' starts a comment and blank
// lines are skipped. b1 to b8 shift kScriptButton1, so b8 is shifted by 7. Frames must be
// non-negative and strictly rising, so a repeated 10 or a drop to 5 is refused, and empty text
// gives no steps.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchHarnessScript,
    ::testing::Values(TScriptCase{"0 none\n# comment\n\n10 right+b1  # walk and jab\n20 start\n",
                                  true,
                                  {{0, 0}, {10, kScriptRight | kScriptButton1}, {20, kScriptStart}}},
                      TScriptCase{"5 up+down+left+b8\n",
                                  true,
                                  {{5, kScriptUp | kScriptDown | kScriptLeft | (kScriptButton1 << 7)}}},
                      TScriptCase{"", true, {}}, TScriptCase{"10 b9\n", false, {}},
                      TScriptCase{"10 right+\n", false, {}}, TScriptCase{"10 +right\n", false, {}},
                      TScriptCase{"10 right++b1\n", false, {}}, TScriptCase{"10\n", false, {}},
                      TScriptCase{"x none\n", false, {}}, TScriptCase{"-1 none\n", false, {}},
                      TScriptCase{"10 none extra\n", false, {}}, TScriptCase{"10 none\n10 b1\n", false, {}},
                      TScriptCase{"10 none\n5 b1\n", false, {}}));

}  // namespace
