// The sandbox itself: scripted pads reach the histories of the right side, and a frame runs the readers,
// the computer players and the handlers of both sides, on the test fighter.
#include "tests/fighters/sandbox.h"

#include <gtest/gtest.h>

#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace sandbox_test {

namespace {

TSandboxFiles TestFighterFiles() {
    TSandboxFiles f;
    f.Sheets = {std::string(kTestSpriteSheetName), std::string(kTestEffectSheetName)};
    f.DataNames = {std::string(kTestSpriteDataName), std::string(kTestEffectDataName)};
    f.AnchorData = {std::string(kTestSpriteDataName)};
    f.CommonCells = {std::string(kTestCommonCellsName)};
    return f;
}

class Sandbox : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("testfighter", TestFighterFiles()));
        LoadSandboxFighters(kTestFighterId, kTestFighterId);
    }
    ScopedTestFighter fighter_;
};

TEST_F(Sandbox, PadBitsReachTheirSideOnly) {
    struct Case {
        uint32_t Bits;
        int32_t Word;  // facing right: left is back
    } cases[] = {
        {padkUp, inpUp}, {padkDown, inpDown}, {padkLeft, inpBack}, {padkRight, inpForward},
        {padkLP, inpLP}, {padkLK, inpLK},     {padkHP, inpHP},     {padkHK, inpHK},
    };
    for (int32_t slot = 0; slot < 2; ++slot) {
        for (const Case& c : cases) {
            // Side 1 faces left, so its screen bits mirror.
            uint32_t bits = c.Bits;
            if (slot == 1 && (bits == padkLeft || bits == padkRight)) bits ^= padkLeft | padkRight;
            SetSandboxPad(slot, bits);
            StepSandboxFrame();
            EXPECT_EQ(FighterRecords[slot].InputHistory[0] & c.Word, c.Word) << slot << " " << c.Bits;
            EXPECT_EQ(FighterRecords[1 - slot].InputHistory[0], inpNeutral) << slot << " " << c.Bits;
            SetSandboxPad(slot, 0);
            StepSandboxFrame();
        }
    }
}

TEST_F(Sandbox, AFrameRunsReadersComputerAndHandlers) {
    FighterRecords[1].IsComputer = 1;
    StepSandboxFrames(3);
    EXPECT_EQ(FighterRecords[0].WorkVars[kTestGroundReaderCalls], 3);
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestGroundReaderCalls], 3);
    EXPECT_EQ(FighterRecords[0].WorkVars[kTestCpuThinkCalls], 0);
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestCpuThinkCalls], 3);
    EXPECT_EQ(FighterRecords[0].Cell, TestFighterOverrideCell(actStand));
}

}  // namespace

}  // namespace sandbox_test
