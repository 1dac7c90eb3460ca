// Runs the unit tests headless: the game library with no system driver, 32-bit
// colour in the channel order of a real display, and the seams made harmless.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/headless_start.h"

namespace {

class CHeadless : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(testStartHeadless()); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    ::testing::AddGlobalTestEnvironment(new CHeadless);
    return RUN_ALL_TESTS();
}
