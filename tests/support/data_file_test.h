// A test fixture for the data-file loaders: a fresh working folder and a way to
// run a loader on a file of given content.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"

class CDataFileTest : public ::testing::Test {
protected:
    void SetUp() override { testResetGlobals(); }
    // Writes the content to a file and runs the loader on it.
    void Load(int (*fnLoad)(const std::string&), const std::string& tContent) {
        tmp.Write("t.data", tContent);
        fnLoad("t.data");
    }
    CTempFolder tmp;
};
