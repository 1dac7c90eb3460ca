// Runs the unit tests headless: the game library with no system driver, 32-bit
// colour in the channel order of a real display, and the seams made harmless.
// Every test starts with no key or button down and no input event pending.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/headless_start.h"
#include "system/sys_input.h"

namespace {

class CHeadless : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(testStartHeadless()); }
};

// What a test left held, tapped or pending is taken by a sample and dropped.
class CFreshInput : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
        mouse_b = 0;
        gSeamKeys.clear();
        keyUpdate();
        mouseUpdate();
        keyReset();
        mouseClear();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    ::testing::AddGlobalTestEnvironment(new CHeadless);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFreshInput);
    return RUN_ALL_TESTS();
}
