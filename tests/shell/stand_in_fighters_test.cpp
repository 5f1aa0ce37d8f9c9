// Unbuilt characters: thessa's setup at every empty roster id, a built one keeping its own, one line
// naming the stand-ins, and a load of such an id that fights as thessa.
#include "shell/stand_in_fighters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fighters/roster.h"
#include "framework/fighter_setups.h"

namespace {

void OwnSetup(int32_t) {}
void ThessaSetup(int32_t) {}

std::string Printed(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    return text;
}

TEST(StandInFighters, EmptyIdsRunThessaAndAreNamedOnce) {
    // Which fighters the roster has built changes as they are finished: this one builds only qev.
    RegisterFighterSetup(0, ThessaSetup);
    RegisterFighterSetup(3, OwnSetup);
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(RegisterStandInFighters(err), 9);
    EXPECT_EQ(Printed(err),
              "torve: not built yet, fought as thessa: uqa, caldre, obel, fenwyn, wyx, qor, dorvan, lintra, "
              "wesla\n");
    std::fclose(err);
    for (int32_t id = 1; id < kRosterSize; ++id) {
        EXPECT_EQ(FighterSetupAt(id), id == 3 ? &OwnSetup : &ThessaSetup) << id;
    }
    EXPECT_EQ(FighterSetupAt(kTestFighterId), nullptr);

    // A second pass finds nothing empty and says nothing.
    err = std::tmpfile();
    EXPECT_EQ(RegisterStandInFighters(err), 0);
    EXPECT_EQ(Printed(err), "");
    std::fclose(err);
}

// With the game's roster registered, the line names exactly the characters still without a fighter, in id
// order, and nothing at all once every character has its own.
TEST(StandInFighters, TheRosterLeavesOnlyTheUnbuiltOnTheLine) {
    RegisterRoster();
    std::string names;
    int32_t empty = 0;
    for (int32_t id = 1; id < kRosterSize; ++id) {
        if (FighterSetupAt(id) != nullptr) continue;
        names += names.empty() ? "" : ", ";
        names += kCharacterNames[id];
        ++empty;
    }
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(RegisterStandInFighters(err), empty);
    EXPECT_EQ(Printed(err), empty == 0 ? "" : "torve: not built yet, fought as thessa: " + names + "\n");
    std::fclose(err);
    for (int32_t id = 0; id < kRosterSize; ++id) RegisterFighterSetup(id, nullptr);
}

// An id cleared after the roster is registered (every other one holding a fighter) is the one stand-in:
// thessa's setup goes there and the line names it alone.
TEST(StandInFighters, AnIdClearedAfterTheRosterIsTheOnlyStandIn) {
    RegisterRoster();
    for (int32_t id = 1; id < kRosterSize; ++id) {
        if (FighterSetupAt(id) == nullptr) RegisterFighterSetup(id, OwnSetup);
    }
    constexpr int32_t kCleared = 10;
    RegisterFighterSetup(kCleared, nullptr);
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(RegisterStandInFighters(err), 1);
    EXPECT_EQ(Printed(err), "torve: not built yet, fought as thessa: wesla\n");
    std::fclose(err);
    EXPECT_EQ(FighterSetupAt(kCleared), FighterSetupAt(0));
    for (int32_t id = 0; id < kRosterSize; ++id) RegisterFighterSetup(id, nullptr);
}

TEST(StandInFighters, NothingWithoutThessa) {
    EXPECT_EQ(RegisterStandInFighters(nullptr), 0);
    for (int32_t id = 0; id < kRosterSize; ++id) EXPECT_EQ(FighterSetupAt(id), nullptr) << id;
}

}  // namespace
