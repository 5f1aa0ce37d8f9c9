/*
 * Tests the parser that takes the platform's own options out of argv and leaves every other word
 * in order. It also covers the checks on --scale and on empty file or folder names, and the choice
 * of the headless backend when no display is named. Parse builds a C-style argv and reads back
 * what the parser left, so each test sees the options, the remaining words and the error message
 * together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

struct Parsed {
    bool ok;
    plat::PlatformOptions options;
    std::vector<std::string> rest;
    std::string error;
};

// words is taken by value so each data() pointer stays valid and writable through the call; the
// program name goes first and a null pointer last, as main receives them.
Parsed Parse(std::vector<std::string> words) {
    std::vector<char*> argv;
    std::string program = "torve";
    argv.push_back(program.data());
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // argc leaves out the closing null; the parser shrinks it as it removes options, and the
    // remaining words are argv[1] up to the new argc.
    int argc = static_cast<int>(argv.size()) - 1;
    Parsed p;
    p.ok = plat::ParsePlatformOptions(&argc, argv.data(), &p.options, &p.error);
    for (int i = 1; i < argc; ++i) p.rest.push_back(argv[static_cast<size_t>(i)]);
    return p;
}

TEST(PlatformOptions, WindowOptionsAreTakenOutAndTheRestKept) {
    const Parsed p = Parse({"--scale", "3", "game", "--fullscreen", "--no-vsync", "--no-dialogs", "-x"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.scale, 3);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_FALSE(p.options.vsync);
    EXPECT_FALSE(p.options.dialogs);
    // The positional "game" and the unknown "-x" survive, in their original order.
    EXPECT_EQ(p.rest, (std::vector<std::string>{"game", "-x"}));

    // With no words the scale is 0, meaning none was given, and the run is windowed with vsync and
    // dialogs on.
    const Parsed defaults = Parse({});
    ASSERT_TRUE(defaults.ok);
    EXPECT_EQ(defaults.options.scale, 0);
    EXPECT_FALSE(defaults.options.fullscreen);
    EXPECT_TRUE(defaults.options.vsync);
    EXPECT_TRUE(defaults.options.dialogs);
}

TEST(PlatformOptions, AScaleMustBeAWholeNumberFromOneToSixteen) {
    struct Case {
        std::vector<std::string> words;
        bool ok;
        int scale;
    };
    // Only 1 through 16 pass; zero, 17, a negative, trailing text, empty text and a missing value
    // all fail with an error that names --scale.
    const Case cases[] = {
        {{"--scale", "1"}, true, 1},   {{"--scale", "16"}, true, 16}, {{"--scale", "0"}, false, 0},
        {{"--scale", "17"}, false, 0}, {{"--scale", "-2"}, false, 0}, {{"--scale", "2x"}, false, 0},
        {{"--scale", ""}, false, 0},   {{"--scale"}, false, 0},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.words);
        EXPECT_EQ(p.ok, c.ok) << (c.words.size() > 1 ? c.words[1] : "(missing)");
        if (c.ok) {
            EXPECT_EQ(p.options.scale, c.scale);
        } else {
            EXPECT_NE(p.error.find("--scale"), std::string::npos) << p.error;
        }
    }
}

TEST(PlatformOptions, AnEmptyFileOrFolderNameIsRefusedAsAMissingOne) {
    for (const char* option : {"--data", "--script", "--dump"}) {
        SCOPED_TRACE(option);
        // An empty value fails like a missing one, with a message that names the option and says
        // "empty name", while a one-letter name passes.
        const Parsed empty = Parse({option, ""});
        EXPECT_FALSE(empty.ok);
        EXPECT_NE(empty.error.find(std::string(option) + " needs a"), std::string::npos) << empty.error;
        EXPECT_NE(empty.error.find("empty name"), std::string::npos) << empty.error;
        EXPECT_FALSE(Parse({option}).ok);
        EXPECT_TRUE(Parse({option, "x"}).ok);
    }
}

// Without a display server named the windowed backend is never tried; the run is headless.
TEST(PlatformChoice, WithoutADisplayTheRunIsHeadless) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    // Each variable that is set is saved and then unset, so no display server can be found; they
    // are put back after shutdown.
    for (const char* name : names) {
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    plat::PlatformOptions options;  // not --headless
    std::string error;
    EXPECT_TRUE(plat::InitPlatform(options, &error)) << error;
    EXPECT_TRUE(plat::IsHeadless());
    EXPECT_STREQ(plat::BackendName(), "headless");
    // Shutdown comes before the variables are restored, so the platform never runs with them half
    // put back.
    plat::ShutdownPlatform();
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
