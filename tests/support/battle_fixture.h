// A small battle for the battle tests: a 20 by 15 plain map, two classes, two
// factions, and helpers that put live units on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "system/globals.h"

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A live unit of class 1 in slot i, with full hit points and its bar full.
    CUnit& Place(int i, int iFaction, int x, int y);
    // The text of the floating messages drawn this frame, left to right, top to bottom.
    std::string Messages();
};
