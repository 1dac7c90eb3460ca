// Image headers read before decoding: the size each format declares, the limit
// on what is decoded, and decodes that fail part-way.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/fixtures.h"
#include "support/image_files.h"
#include "system/globals.h"
#include "system/sys_gfx.h"
#include "system/sys_image-file.h"

namespace {

class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override { testResetGlobals(); }
    CTempFolder tmp;
};

TEST_F(ImageFileTest, TheHeaderGivesTheSize) {
    struct stCase {
        const char* tName;
        std::string tBytes;
        int iWidth, iHeight;
    };
    // A bottom-up BMP stores a positive height; a negative one means top row first.
    std::string tTopDown = testImageBytes("bmp", 40, 30);
    tTopDown.replace(22, 4, std::string("\xe2\xff\xff\xff", 4));
    // The old 12-byte information header with 16-bit sizes.
    const std::string tCore = std::string("BM\x1a\0\0\0\0\0\0\0\x1a\0\0\0\x0c\0\0\0", 18) +
                              std::string("\x03\x01\x02\0\x01\0\x18\0", 8);
    const stCase sCases[] = {
        {"a.png", testImageBytes("png", 40, 30), 40, 30},
        {"a.jpg", testImageBytes("jpg", 40, 30), 40, 30},
        {"a.JPEG", testImageBytes("jpg", 41, 31), 41, 31},
        {"a.bmp", testImageBytes("bmp", 40, 30), 40, 30},
        {"b.bmp", tTopDown, 40, 30},
        {"c.bmp", tCore, 259, 2},
    };
    for (const stCase& c : sCases) {
        tmp.Write(c.tName, c.tBytes);
        EImageFormat eFormat;
        ASSERT_TRUE(gfxFormatOf(c.tName, eFormat)) << c.tName;
        int w = 0, h = 0;
        EXPECT_TRUE(gfxImageSize(c.tName, eFormat, w, h)) << c.tName;
        EXPECT_EQ(w, c.iWidth) << c.tName;
        EXPECT_EQ(h, c.iHeight) << c.tName;
    }
    EImageFormat eFormat;
    for (const char* tName : {"a.gif", "png", "a.png/b", "a.", ""})
        EXPECT_FALSE(gfxFormatOf(tName, eFormat)) << tName;
}

// The width of what gfxLoad gives for a file; 16 is the placeholder's.
int LoadedWidth(const CTempFolder& tmp, const std::string& tExtension, const std::string& tBytes) {
    tmp.Write("system/images/bg/x." + tExtension, tBytes);
    BITMAP* m = gfxLoad("x", "bg");
    const int w = m->w;
    destroy_bitmap(m);
    std::remove(("system/images/bg/x." + tExtension).c_str());
    return w;
}

TEST_F(ImageFileTest, OnlyHeadersWithinTheLimitAreDecoded) {
    const std::string tPng = testImageBytes("png", 8, 8);
    const std::string tBmp = testImageBytes("bmp", 8, 8);
    const std::string tJpg = testImageBytes("jpg", 8, 8);
    struct stCase {
        const char* tName;
        const char* tExtension;
        std::string tBytes;
        int iWidth;
    };
    const stCase sCases[] = {
        // Width x height x 4 wraps to 0 in the library, and the first row, whole
        // in the file, overflowed the heap.
        {"PNG of 65536 by 16384", "png",
         testDeclaredSize(testImageBytes("png", 65536, 1), "png", 65536, 16384), 16},
        {"PNG of 60000 by 60000", "png",
         testDeclaredSize(testImageBytes("png", 60000, 1), "png", 60000, 60000), 16},
        {"BMP of 60000 by 60000", "bmp", testDeclaredSize(tBmp, "bmp", 60000, 60000), 16},
        {"JPEG of 60000 by 60000", "jpg", testDeclaredSize(tJpg, "jpg", 60000, 60000), 16},
        {"PNG of 4097 by 1", "png", testDeclaredSize(tPng, "png", 4097, 1), 16},
        {"BMP of 1 by 4097", "bmp", testDeclaredSize(tBmp, "bmp", 1, 4097), 16},
        {"PNG of 4096 by 1", "png", testImageBytes("png", 4096, 1), 4096},
        {"BMP of 1 by 4096", "bmp", testImageBytes("bmp", 1, 4096), 1},
        {"a PNG signature alone", "png", tPng.substr(0, 8), 16},
        {"shorter than a signature", "png", tPng.substr(0, 3), 16},
        {"an empty file", "bmp", "", 16},
        // The decoder drops the bitmap it was filling; the loader frees it (the
        // sanitizer run finds a leak otherwise).
        {"half a PNG", "png", testImageBytes("png", 64, 64).substr(0, 200), 16},
    };
    for (const stCase& c : sCases)
        EXPECT_EQ(LoadedWidth(tmp, c.tExtension, c.tBytes), c.iWidth) << c.tName;
}

TEST_F(ImageFileTest, AFifoIsNeverOpened) {
    tmp.Write("system/images/bg/keep", "");
    ASSERT_EQ(mkfifo("system/images/bg/x.png", 0600), 0);
    BITMAP* m = gfxLoad("x", "bg");  // would wait for a writer
    EXPECT_EQ(m->w, 16);
    destroy_bitmap(m);
}

}  // namespace
