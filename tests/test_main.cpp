// Runs the unit tests headless: the game library with no system driver, 32-bit
// colour in the channel order of a real display, and the seams made harmless.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"

namespace {

class CHeadless : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
        set_color_depth(32);
        _rgb_r_shift_32 = 16;
        _rgb_g_shift_32 = 8;
        _rgb_b_shift_32 = 0;
        _rgb_a_shift_32 = 24;
        gfxRegisterReaders();
        set_trans_blender(0, 0, 0, giRestingTranslucency);
        testUseFakeSeams();
        mBuffer = create_bitmap(640, 480);
        txtSetBitmap(mBuffer);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    ::testing::AddGlobalTestEnvironment(new CHeadless);
    return RUN_ALL_TESTS();
}
