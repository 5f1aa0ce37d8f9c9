#pragma once
// Fixture for tests that load the test fighter from real files: a fresh data folder holding its files,
// set as the game's data folder, with the display devices created. The folder goes away afterwards.
#include <gtest/gtest.h>

#include <string>

class TestFighterFilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string dir_;  // the data folder of this test
};
