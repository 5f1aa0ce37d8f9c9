/*
 * Tests for the fighter setup table, a table of setup functions indexed by character id.
 * RegisterFighterSetup swaps in an entry and returns the one it replaced, FighterSetupAt reads an
 * entry, and RunFighterSetup calls the entry for a character on a record slot. plat::ResetAllState
 * empties the table. SetupA and SetupB only record which of them ran and for which slot.
 */
#include "framework/fighter_setups.h"

#include <gtest/gtest.h>

#include "framework/record.h"
#include "platform/reset.h"

namespace {

// The stubs set these. Before each call the test puts in 0 and -1, meaning nothing ran.
int32_t LastSetup;
int32_t LastSlot;
void SetupA(int32_t slot) {
    LastSetup = 1;
    LastSlot = slot;
}
void SetupB(int32_t slot) {
    LastSetup = 2;
    LastSlot = slot;
}

TEST(FighterSetupTable, RegisterReturnsThePreviousEntry) {
    EXPECT_EQ(RegisterFighterSetup(3, SetupA), nullptr);
    EXPECT_EQ(RegisterFighterSetup(3, SetupB), SetupA);
    EXPECT_EQ(FighterSetupAt(3), SetupB);
    EXPECT_EQ(RegisterFighterSetup(3, nullptr), SetupB);
    EXPECT_EQ(FighterSetupAt(3), nullptr);
}

TEST(FighterSetupTable, HoldsTheRosterAndTheTestFighterOnly) {
    struct Case {
        int32_t id;
        bool held;
    };
    // Registering an id outside the table returns nullptr and stores nothing, so reading that id
    // back still gives nullptr.
    const Case cases[] = {{0, true},   {10, true},  {kTestFighterId, true}, {11, false}, {15, false},
                          {17, false}, {-1, false}, {INT32_MAX, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsFighterSetupId(c.id), c.held) << c.id;
        EXPECT_EQ(RegisterFighterSetup(c.id, SetupA), nullptr) << c.id;
        EXPECT_EQ(FighterSetupAt(c.id), c.held ? SetupA : nullptr) << c.id;
    }
}

// Ids 11..15 load the first fighter; unknown ids run nothing.
TEST(FighterSetupTable, RunPicksTheEntryByCharacter) {
    RegisterFighterSetup(0, SetupA);
    RegisterFighterSetup(5, SetupB);
    struct Case {
        int32_t id;
        int32_t setup;
    };
    // Id 1 lies inside the table but has no entry, so nothing runs and RunFighterSetup returns
    // false.
    const Case cases[] = {{0, 1}, {5, 2}, {11, 1}, {15, 1}, {1, 0}, {16, 0}, {17, 0}, {-3, 0}};
    for (const Case& c : cases) {
        LastSetup = 0;
        LastSlot = -1;
        EXPECT_EQ(RunFighterSetup(1, c.id), c.setup != 0) << c.id;
        EXPECT_EQ(LastSetup, c.setup) << c.id;
        if (c.setup != 0) {
            EXPECT_EQ(LastSlot, 1) << c.id;
        }
    }
    // The slot is checked before any setup is called, so LastSlot keeps its -1.
    EXPECT_FALSE(RunFighterSetup(4, 0)) << "slot outside the records";
    EXPECT_EQ(LastSlot, -1);
}

TEST(FighterSetupTable, ResetEmptiesTheTable) {
    RegisterFighterSetup(kTestFighterId, SetupA);
    RegisterFighterSetup(0, SetupB);
    plat::ResetAllState();
    EXPECT_EQ(FighterSetupAt(kTestFighterId), nullptr);
    EXPECT_EQ(FighterSetupAt(0), nullptr);
}

}  // namespace
