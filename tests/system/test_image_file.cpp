// Image headers read before decoding: the size each format declares, the limit
// on what is decoded, and decodes that fail part-way.
#include <allegro.h>
#include <loadpng.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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
    // The old 12-byte information header with 16-bit sizes.
    const std::string tCore = std::string("BM\x1a\0\0\0\0\0\0\0\x1a\0\0\0\x0c\0\0\0", 18) +
                              std::string("\x03\x01\x02\0\x01\0\x18\0", 8) +
                              std::string(2 * 780, '\x40');  // two rows of 259 pixels
    const stCase sCases[] = {
        {"a.png", testImageBytes("png", 40, 30), 40, 30},
        {"a.jpg", testImageBytes("jpg", 40, 30), 40, 30},
        {"a.JPEG", testImageBytes("jpg", 41, 31), 41, 31},
        {"a.bmp", testImageBytes("bmp", 40, 30), 40, 30},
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
    // A negative height, a picture stored top row first, is beyond the library's reader.
    tmp.Write("d.bmp", testDeclaredSize(testImageBytes("bmp", 40, 30), "bmp", 40, -30));
    int w = 0, h = 0;
    EXPECT_FALSE(gfxImageSize("d.bmp", EImageFormat::Bmp, w, h));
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

// The JPEG file with the first Huffman table iFrom (class << 4 | number) that
// it defines defined as table iTo instead, or, with iMore, claiming iMore more
// codes of length 16 than its segment holds.
std::string HuffmanEdited(std::string tJpeg, int iFrom, int iTo, int iMore = 0) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(tJpeg[i]); };
    for (std::size_t iSegment = tJpeg.find("\xff\xc4"); iSegment != std::string::npos;
         iSegment = tJpeg.find("\xff\xc4", iSegment + 2)) {
        const std::size_t iEnd = iSegment + 2 + (at(iSegment + 2) << 8 | at(iSegment + 3));
        for (std::size_t i = iSegment + 4; i < iEnd;) {
            std::size_t iValues = 0;
            for (int k = 1; k <= 16; k++) iValues += at(i + k);
            if (at(i) == iFrom) {
                tJpeg[i] = static_cast<char>(iTo);
                tJpeg[i + 16] = static_cast<char>(at(i + 16) + iMore);
                return tJpeg;
            }
            i += 17 + iValues;
        }
    }
    return tJpeg;
}

// The JPEG file with a second frame header after its own, declaring w by h.
std::string SecondFrame(const std::string& tJpeg, int w, int h) {
    const std::size_t iFrame = tJpeg.find("\xff\xc0");
    const std::size_t iLength = static_cast<unsigned char>(tJpeg[iFrame + 3]) + 2;
    std::string tCopy = testDeclaredSize(tJpeg.substr(iFrame, iLength), "jpg", w, h);
    return tJpeg.substr(0, iFrame + iLength) + tCopy + tJpeg.substr(iFrame + iLength);
}

// The BMP file as 8-bit run-length encoded data.
std::string RunLength(std::string tBmp) {
    tBmp[28] = 8;
    tBmp[30] = 1;
    return tBmp;
}

// A BMP file with another offset of its pixel data.
std::string DataOffset(std::string tBmp, std::uint32_t iOffset) {
    for (int i = 0; i < 4; i++) tBmp[10 + i] = static_cast<char>(iOffset >> (8 * i));
    return tBmp;
}

TEST_F(ImageFileTest, OnlyHeadersWithinTheLimitAreDecoded) {
    const std::string tPng = testImageBytes("png", 8, 8);
    const std::string tBmp = testImageBytes("bmp", 8, 8);
    const std::string tJpg = testImageBytes("jpg", 8, 8);
    std::ifstream f(std::string(TESTS_FIXTURES) + "/images/progressive.jpg", std::ios::binary);
    const std::string tProgressive((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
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
        // The reader reads (offset - 54) / 4 palette entries into 256 places.
        {"BMP with 256 palette entries", "bmp",
         DataOffset(tBmp.substr(0, 54) + std::string(4 * 256, '\0') + tBmp.substr(54), 54 + 4 * 256), 8},
        {"BMP with 257 palette entries", "bmp",
         DataOffset(tBmp.substr(0, 54) + std::string(4 * 257, '\0') + tBmp.substr(54), 54 + 4 * 257), 16},
        {"BMP with 171 million palette entries", "bmp", DataOffset(tBmp, 0x2900003e), 16},
        {"run-length encoded BMP", "bmp", RunLength(tBmp), 16},  // decoded past its bitmap
        // The library follows a null pointer to a Huffman table the file lacks.
        {"JPEG without the DC table its first component uses", "jpg", HuffmanEdited(tJpg, 0x00, 0x03), 16},
        {"JPEG without the DC table its colours use", "jpg", HuffmanEdited(tJpg, 0x01, 0x02), 16},
        {"JPEG without the AC table its colours use", "jpg", HuffmanEdited(tJpg, 0x11, 0x12), 16},
        {"JPEG with a table longer than its segment", "jpg", HuffmanEdited(tJpg, 0x11, 0x11, 100), 16},
        // The library decodes by the last frame header, the size check reads one.
        {"JPEG with a second frame header", "jpg",
         SecondFrame(testDeclaredSize(tJpg, "jpg", 60000, 60000), 8, 8), 16},
        {"JPEG", "jpg", tJpg, 8},
        {"JPEG without its end marker", "jpg", tJpg.substr(0, tJpg.size() - 2), 8},
        // The library reads on past the end of the file (up to a crash).
        {"JPEG cut short in its data", "jpg", tJpg.substr(0, tJpg.size() - 5), 16},
        {"JPEG with its data gone", "jpg", tJpg.substr(0, tJpg.find("\xff\xda") + 14) + "\xff\xd9", 16},
        // Tables defined just before the scans that use them; a DC scan needs no AC table.
        {"progressive JPEG", "jpg", tProgressive, 20},
        {"progressive JPEG without its first AC table", "jpg", HuffmanEdited(tProgressive, 0x10, 0x13), 16},
        {"progressive JPEG cut short in its last scan", "jpg", tProgressive.substr(0, tProgressive.size() - 4), 16},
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

// A BMP file of w by 2 pixels of iBits each, with the information header of
// iInfoSize bytes (12 or 40), its pixels at iOffset (0: right after the header,
// the palette of two entries and the bit-field masks), in whole rows padded to
// 4 bytes.
std::string Bmp(int iWidth, int iBits, int iInfoSize = 40, std::uint32_t iCompression = 0,
                std::uint32_t iOffset = 0) {
    constexpr int iHeight = 2;
    const bool bPalette = iBits <= 8;
    const std::size_t iEntry = iInfoSize == 12 ? 3 : 4;
    std::string t(14 + iInfoSize, '\0');
    const auto put = [&t](std::size_t iAt, std::uint32_t v, int n) {
        for (int i = 0; i < n; i++) t[iAt + i] = static_cast<char>(v >> (8 * i));
    };
    t[0] = 'B';
    t[1] = 'M';
    put(14, iInfoSize, 4);
    if (iInfoSize == 12) {
        put(18, iWidth, 2);
        put(20, iHeight, 2);
        put(22, 1, 2);
        put(24, iBits, 2);
    } else {
        put(18, iWidth, 4);
        put(22, iHeight, 4);
        put(26, 1, 2);
        put(28, iBits, 2);
        put(30, iCompression, 4);
    }
    if (bPalette) t += std::string(iEntry, '\x20') + std::string(iEntry, '\x70');
    if (iCompression == 3) t += std::string("\0\xf8\0\0\xe0\x07\0\0\x1f\0\0\0", 12);
    if (iOffset == 0) iOffset = static_cast<std::uint32_t>(t.size());
    t.resize(iOffset, '\0');
    put(10, iOffset, 4);
    const std::size_t iRow = (static_cast<std::size_t>(iWidth) * iBits + 31) / 32 * 4;
    for (int y = 0; y < iHeight; y++) t += std::string(iRow, bPalette ? '\x01' : '\x21');
    put(2, static_cast<std::uint32_t>(t.size()), 4);
    return t;
}

TEST_F(ImageFileTest, BmpsShorterThanTheirPixelsAreRefused) {
    // The library's reader takes the missing bytes as white, or whole rows as one colour.
    struct stCase {
        const char* tName;
        std::string tBytes;
        bool bRead;
    };
    const std::string t24 = Bmp(3, 24);
    const stCase sCases[] = {
        {"24 bits whole", t24, true},
        {"24 bits and more after its pixels", t24 + "more", true},
        {"24 bits without its last row", t24.substr(0, t24.size() - 12), false},
        {"24 bits one byte short", t24.substr(0, t24.size() - 1), false},
        {"24 bits with only its header", t24.substr(0, 54), false},
        {"24 bits with its pixels past the end", DataOffset(t24, 54 + 4 * 256), false},
        {"1 bit whole", Bmp(5, 1), true},
        {"1 bit one byte short", Bmp(5, 1).substr(0, Bmp(5, 1).size() - 1), false},
        {"4 bits one byte short", Bmp(9, 4).substr(0, Bmp(9, 4).size() - 1), false},
        {"8 bits whole", Bmp(3, 8), true},
        {"8 bits one byte short", Bmp(3, 8).substr(0, Bmp(3, 8).size() - 1), false},
        {"32 bits one byte short", Bmp(2, 32).substr(0, Bmp(2, 32).size() - 1), false},
        // Bit-field pixels follow the masks, wherever the offset points.
        {"16-bit fields whole", Bmp(2, 16, 40, 3), true},
        {"16-bit fields one byte short", Bmp(2, 16, 40, 3).substr(0, Bmp(2, 16, 40, 3).size() - 1), false},
        {"12-byte header whole", Bmp(3, 24, 12), true},
        {"12-byte header with its pixels further on", Bmp(3, 24, 12, 0, 40), true},
        {"12-byte header one byte short", Bmp(3, 24, 12).substr(0, Bmp(3, 24, 12).size() - 1), false},
    };
    for (const stCase& c : sCases) {
        tmp.Write("t.bmp", c.tBytes);
        int w = 0, h = 0;
        EXPECT_EQ(gfxImageSize("t.bmp", EImageFormat::Bmp, w, h), c.bRead) << c.tName;
        EXPECT_EQ(LoadedWidth(tmp, "bmp", c.tBytes) != 16, c.bRead) << c.tName;
    }
}

std::string FixtureBytes(const std::string& tName) {
    std::ifstream f(std::string(TESTS_FIXTURES) + "/images/" + tName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Where each scan's coded data begins and ends: it runs to the next
// marker (0xff followed by neither 0x00 nor a restart marker).
struct stScan {
    std::size_t iData, iEnd;
};
std::vector<stScan> Scans(const std::string& tJpeg) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(tJpeg[i]); };
    std::vector<stScan> sScans;
    for (std::size_t i = tJpeg.find("\xff\xda"); i != std::string::npos; i = tJpeg.find("\xff\xda", i + 2)) {
        stScan s{i + 2 + (at(i + 2) << 8 | at(i + 3)), 0};
        s.iEnd = s.iData;
        while (s.iEnd + 1 < tJpeg.size() &&
               !(at(s.iEnd) == 0xff && at(s.iEnd + 1) != 0 && (at(s.iEnd + 1) < 0xd0 || at(s.iEnd + 1) > 0xd7)))
            s.iEnd++;
        sScans.push_back(s);
        i = s.iEnd - 2;
    }
    return sScans;
}

// True when the JPEG check passes the file with the fixtures' size, 37 by 29.
bool Checked(const CTempFolder& tmp, const std::string& tBytes) {
    tmp.Write("x.jpg", tBytes);
    int w = 0, h = 0;
    return gfxImageSize("x.jpg", EImageFormat::Jpeg, w, h) && w == 37 && h == 29;
}

TEST_F(ImageFileTest, EncodedJpegsAreReadWholeAndRefusedCutInsideAScan) {
    // 37 by 29 pixels (no whole blocks), as a common encoder writes them: one
    // scan or ten, colours sampled alike or halved, and grey.
    const auto checked = [&](const std::string& tBytes) { return Checked(tmp, tBytes); };
    for (const char* tName : {"baseline-444", "baseline-422", "baseline-420", "progressive-444",
                              "progressive-420", "progressive-grey"}) {
        SCOPED_TRACE(tName);
        const std::string tJpeg = FixtureBytes(std::string("jpeg/") + tName + ".jpg");
        const std::vector<stScan> sScans = Scans(tJpeg);
        ASSERT_FALSE(sScans.empty());
        EXPECT_EQ(LoadedWidth(tmp, "jpg", tJpeg), 37);
        // Its tables and frame, then the end: the library frees a pointer it never allocated.
        EXPECT_FALSE(checked(tJpeg.substr(0, tJpeg.find("\xff\xda")) + "\xff\xd9"));
        for (std::size_t k = 0; k < sScans.size(); k++) {
            const stScan& s = sScans[k];
            // The library would read on past the end of the file.
            EXPECT_FALSE(checked(tJpeg.substr(0, (s.iData + s.iEnd) / 2))) << "scan " << k;
            EXPECT_FALSE(checked(tJpeg.substr(0, s.iEnd - 1))) << "scan " << k;
            EXPECT_FALSE(checked(tJpeg.substr(0, (s.iData + s.iEnd) / 2) + "\xff\xd9")) << "scan " << k;
            // A file may end after any whole scan.
            EXPECT_TRUE(checked(tJpeg.substr(0, s.iEnd))) << "scan " << k;
        }
    }
}

TEST_F(ImageFileTest, JpegMarkersOutOfPlaceAndImpossibleTablesAreRefused) {
    const std::string tJpeg = FixtureBytes("jpeg/baseline-444.jpg");
    const std::size_t iSecond = 4 + static_cast<unsigned char>(tJpeg[5]);  // after the first segment
    const auto inserted = [&](std::size_t i, const std::string& tBytes) {
        return tJpeg.substr(0, i) + tBytes + tJpeg.substr(i);
    };
    const std::string tNoCounts(15, '\0');
    struct stCase {
        const char* tName;
        std::string tBytes;
        bool bPasses;
    };
    const stCase sCases[] = {
        {"as written", tJpeg, true},
        {"fill bytes before a segment and before the end", inserted(tJpeg.size() - 2, "\xff").insert(2, "\xff"), true},
        {"no restart interval", inserted(2, std::string("\xff\xdd\0\x04\0\0", 6)), true},
        // The library's decoder writes past its buffers (4:1:1, as the encoder wrote it).
        {"colours sampled 4 by 1", FixtureBytes("jpeg/baseline-411.jpg"), false},
        {"no start marker", std::string("\xff\xd9") + tJpeg.substr(2), false},
        {"a restart marker between segments", inserted(2, "\xff\xd0"), false},
        {"a marker of arithmetic coding", inserted(2, "\xff\x01"), false},
        {"a stray byte after a segment", inserted(iSecond, std::string("\0", 1)), false},
        {"a restart interval segment of three bytes", inserted(2, std::string("\xff\xdd\0\x05\0\0\0", 7)), false},
        {"a Huffman table of class 2", inserted(2, std::string("\xff\xc4\0\x13\x20\0", 6) + tNoCounts), false},
        {"three codes of one bit", inserted(2, std::string("\xff\xc4\0\x16\0\x03", 6) + tNoCounts + std::string("\0\x01\x02", 3)), false},
    };
    for (const stCase& c : sCases) EXPECT_EQ(Checked(tmp, c.tBytes), c.bPasses) << c.tName;
}

TEST_F(ImageFileTest, ProgressiveScansOutOfTheStandardsOrderAreRefused) {
    // progressive-444's scans: 0 DC of all three components from bit 1; 1 the
    // first component's AC 1 to 5 from bit 2; 4 its AC 6 to 63 from bit 2; 5 its
    // AC 1 to 63 refined from bit 2 to bit 1; 6 DC refined to bit 0.
    const std::string tJpeg = FixtureBytes("jpeg/progressive-444.jpg");
    // The scan's header with its byte at iField (0 start, 1 end, 2 the bits) set.
    const auto edited = [&](int iScan, int iField, int iValue) {
        std::size_t i = tJpeg.find("\xff\xda");
        for (int k = 0; k < iScan; k++) i = tJpeg.find("\xff\xda", i + 2);
        std::string t = tJpeg;
        t[i + 5 + 2 * static_cast<unsigned char>(tJpeg[i + 4]) + iField] = static_cast<char>(iValue);
        return t;
    };
    EXPECT_TRUE(Checked(tmp, tJpeg));
    EXPECT_FALSE(Checked(tmp, edited(0, 2, 0x10))) << "a refinement before the first scan";
    EXPECT_FALSE(Checked(tmp, edited(5, 2, 0x20))) << "a refinement two bits down";
    EXPECT_FALSE(Checked(tmp, edited(4, 0, 5))) << "a second first scan of coefficient 5";
    EXPECT_FALSE(Checked(tmp, edited(0, 2, 0x0e))) << "a point transform of 14 bits";
}

int giLibraryDecodes = 0;

BITMAP* CountedLoad_(const char* tPath, RGB* pPalette) {
    giLibraryDecodes++;
    return load_bitmap(tPath, pPalette);
}

// Every pixel of a decoded image against what the library's own loader gives,
// which converts to the colour depth in force itself; returns whether the
// decoding called that loader.
bool ExpectTheLibrarysPixels(const std::string& tPath, EImageFormat eFormat) {
    giLibraryDecodes = 0;
    BITMAP* mGot = gfxDecode(tPath, eFormat, CountedLoad_);
    const bool bLibrary = giLibraryDecodes > 0;
    BITMAP* mWant = load_bitmap(tPath.c_str(), nullptr);
    EXPECT_TRUE(mGot && mWant) << tPath;
    if (mGot && mWant) {
        EXPECT_EQ(bitmap_color_depth(mGot), get_color_depth()) << tPath;
        EXPECT_EQ(bitmap_color_depth(mGot), bitmap_color_depth(mWant)) << tPath;
        EXPECT_EQ(mGot->w, mWant->w) << tPath;
        EXPECT_EQ(mGot->h, mWant->h) << tPath;
        int iDiffering = 0;
        for (int y = 0; y < std::min(mGot->h, mWant->h); y++)
            for (int x = 0; x < std::min(mGot->w, mWant->w); x++)
                iDiffering += getpixel(mGot, x, y) != getpixel(mWant, x, y);
        EXPECT_EQ(iDiffering, 0) << tPath << " at depth " << get_color_depth();
    }
    if (mGot) destroy_bitmap(mGot);
    if (mWant) destroy_bitmap(mWant);
    return bLibrary;
}

TEST_F(ImageFileTest, DecodedImagesComeInTheColourDepthWithTheLibrarysPixels) {
    // Pictures of every colour format the files hold: true colour in 24 bits with
    // the mask colour, 8-bit palettes, true colour with an alpha channel, grey.
    BITMAP* mColour = create_bitmap_ex(24, 61, 37);
    BITMAP* mAlpha = create_bitmap_ex(32, 61, 37);
    BITMAP* mIndexed = create_bitmap_ex(8, 61, 37);
    PALETTE cPalette;
    for (int i = 0; i < 256; i++) {
        cPalette[i].r = static_cast<unsigned char>(i % 64);
        cPalette[i].g = 63;
        cPalette[i].b = static_cast<unsigned char>(i / 4);
    }
    for (int y = 0; y < 37; y++)
        for (int x = 0; x < 61; x++) {
            const int r = x * 4, g = y * 7, b = (x * y) % 256;
            const bool bMask = (x + y) % 9 == 0;
            putpixel(mColour, x, y, bMask ? makecol24(255, 0, 255) : makecol24(r, g, b));
            putpixel(mAlpha, x, y, makeacol32(r, g, b, (x * 5) % 256));
            putpixel(mIndexed, x, y, (x + 3 * y) % 256);
        }
    save_bmp("colour.bmp", mColour, nullptr);
    // Rows padded by 1, 2 and 0 bytes; pixels that start past the headers.
    for (int w : {1, 2, 4}) {
        BITMAP* m = create_bitmap_ex(24, w, 3);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < w; x++) putpixel(m, x, y, makecol24(40 * x + 1, 80 * y + 2, 3));
        save_bmp(("narrow" + std::to_string(w) + ".bmp").c_str(), m, nullptr);
        destroy_bitmap(m);
    }
    {
        std::ifstream f("colour.bmp", std::ios::binary);
        std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const unsigned iOffset = static_cast<unsigned char>(t[10]) + 16u;
        t[10] = static_cast<char>(iOffset);
        t.insert(54, std::string(16, '\x7f'));
        tmp.Write("gap.bmp", t);
        // The old 12-byte information header, 2 by 2 pixels in 24 bits.
        const std::string tPixels("\x01\x02\x03\x04\x05\x06\0\0\x07\x08\x09\x0a\x0b\x0c\0\0", 16);
        tmp.Write("core.bmp", std::string("BM\x2a\0\0\0\0\0\0\0\x1a\0\0\0"
                                          "\x0c\0\0\0\x02\0\x02\0\x01\0\x18\0", 26) + tPixels);
        // 32 bits a pixel without compression: rows long enough to be misread as 24.
        const std::string tInfo("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0"
                                "\x01\0\x20\0\0\0\0\0\x10\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                                54);
        tmp.Write("rgb32.bmp", tInfo + std::string("\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\0"
                                                   "\x0a\x0b\x0c\0", 16));
    }
    save_png("colour.png", mColour, nullptr);
    save_png("alpha.png", mAlpha, nullptr);
    save_bmp("indexed.bmp", mIndexed, cPalette);
    save_png("indexed.png", mIndexed, cPalette);
    for (BITMAP* m : {mColour, mAlpha, mIndexed}) destroy_bitmap(m);
    const std::string tGrey = std::string(TESTS_FIXTURES) + "/images/jpeg/progressive-grey.jpg";
    const std::string tJpeg = std::string(TESTS_FIXTURES) + "/images/jpeg/baseline-420.jpg";
    // Plain 24-bit BMP files, which in 32 bits are read without the library's loader.
    const struct {
        std::string tPath;
        EImageFormat eFormat;
        bool bPlain24;
    } sFiles[] = {{"colour.bmp", EImageFormat::Bmp, true},   {"colour.png", EImageFormat::Png, false},
                  {"narrow1.bmp", EImageFormat::Bmp, true},  {"narrow2.bmp", EImageFormat::Bmp, true},
                  {"narrow4.bmp", EImageFormat::Bmp, true},  {"gap.bmp", EImageFormat::Bmp, true},
                  {"core.bmp", EImageFormat::Bmp, false},    {"rgb32.bmp", EImageFormat::Bmp, false},
                  {"alpha.png", EImageFormat::Png, false},   {"indexed.bmp", EImageFormat::Bmp, false},
                  {"indexed.png", EImageFormat::Png, false}, {tGrey, EImageFormat::Jpeg, false},
                  {tJpeg, EImageFormat::Jpeg, false}};
    // In the channel order of the fixture, with the 24-bit channels the other way
    // round, and at the fallback depth of 16 bits.
    for (const auto& f : sFiles)
        EXPECT_EQ(ExpectTheLibrarysPixels(f.tPath, f.eFormat), !f.bPlain24) << f.tPath;
    std::swap(_rgb_r_shift_24, _rgb_b_shift_24);
    for (const auto& f : sFiles) ExpectTheLibrarysPixels(f.tPath, f.eFormat);
    std::swap(_rgb_r_shift_24, _rgb_b_shift_24);
    set_color_depth(16);
    for (const auto& f : sFiles) ExpectTheLibrarysPixels(f.tPath, f.eFormat);
    set_color_depth(32);
}

TEST_F(ImageFileTest, AFifoIsNeverOpened) {
    tmp.Write("system/images/bg/keep", "");
    ASSERT_EQ(mkfifo("system/images/bg/x.png", 0600), 0);
    BITMAP* m = gfxLoad("x", "bg");  // would wait for a writer
    EXPECT_EQ(m->w, 16);
    destroy_bitmap(m);
}

}  // namespace
