// Checks the shipped font sheets, mouse pointers, buttons and music as the game reads
// them: sheet geometry, colours, advances, readable glyphs, pointer focus, button
// states, MIDI pieces that load and last a sensible time, tile-set pieces that join,
// the colour chart, unit sheets and faction images that recolour and mask cleanly,
// and the interface images laid out as the screens draw them.
#include <allegro.h>
#include <gtest/gtest.h>
#include <jpgalleg.h>
#include <loadpng.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/tool_allegro.h"
#include "data/attribute_header.h"
#include "data/item_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/type_data.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/sys_image-file.h"
#include "system/sys_music.h"

namespace {

const std::string tGame = GAME_FOLDER;

void StartAllegro_() {
    static bool bStarted = false;
    if (bStarted) return;
    toolStartAllegro();
    set_color_depth(32);
    bStarted = true;
}

int Color_(stRgb s) { return makecol(s.r, s.g, s.b); }

struct stSheet {
    const char* tFile;
    int iWidth;
    int iHeight;
    bool bWholeOutline;  // false where the cell leaves no room for every edge pixel
};

void PrintTo(const stSheet& s, std::ostream* pOut) { *pOut << s.tFile; }

const stSheet sSheets[] = {
    {"standard.bmp", 8, 8, false},  {"lat16w.bmp", 16, 16, true}, {"lat12w.bmp", 12, 12, false},
    {"solid16w.bmp", 16, 16, true}, {"lat32i.bmp", 32, 32, true},
};

bool IsText_(int c) { return (c >= 32 && c < 127) || c >= 160; }
bool IsSpace_(int c) { return c == 32 || c == 160; }

class FontSheet : public ::testing::TestWithParam<stSheet> {
protected:
    void SetUp() override {
        StartAllegro_();
        txtSetFont(1, tGame + "/system/images/fonts/" + GetParam().tFile, GetParam().iWidth,
                   GetParam().iHeight);
        pFont = &sFont[1];
    }

    int W() const { return GetParam().iWidth; }
    int H() const { return GetParam().iHeight; }
    int Pixel(int c, int x, int y) const {
        return getpixel(pFont->bSource, (c % 16 + 1) * W() + x, (c / 16 + 1) * (H() + 1) + y);
    }
    bool Body(int c, int x, int y) const { return Pixel(c, x, y) == Color_(sInkBody); }
    int Count(int c, stRgb sColor) const {
        int n = 0;
        for (int y = 0; y < H(); y++)
            for (int x = 0; x < W(); x++) n += Pixel(c, x, y) == Color_(sColor);
        return n;
    }
    // The first (or, from the bottom, the last) cell row holding body pixels.
    int BodyRow(int c, bool bFromBottom) const {
        for (int i = 0; i < H(); i++) {
            const int y = bFromBottom ? H() - 1 - i : i;
            for (int x = 0; x < W(); x++)
                if (Body(c, x, y)) return y;
        }
        return -1;
    }

    const stFont* pFont = nullptr;
};

TEST_P(FontSheet, HasTheExactSheetSize) {
    EXPECT_EQ(pFont->bSource->w, 17 * W());
    EXPECT_EQ(pFont->bSource->h, 17 * (H() + 1));
}

// Anything but the mask, the two ink colours and the markers would show as a
// fringe; ink outside a glyph block or blue off a marker line is a layout fault.
TEST_P(FontSheet, HoldsOnlyGlyphInkAndMarkers) {
    BITMAP* mSheet = pFont->bSource;
    for (int y = 0; y < mSheet->h; y++) {
        for (int x = 0; x < mSheet->w; x++) {
            const int iPixel = getpixel(mSheet, x, y);
            const bool bMarkerLine = y % (H() + 1) == H() && x >= W() && y < 16 * (H() + 1);
            const bool bGlyphBlock = x >= W() && y >= H() + 1 && y % (H() + 1) != H();
            if (iPixel == Color_(sMaskMagenta)) continue;
            if (iPixel == Color_(sMarkerBlue))
                EXPECT_TRUE(bMarkerLine) << "marker at " << x << "," << y;
            else if (iPixel == Color_(sInkBody) || iPixel == Color_(sInkEdge))
                EXPECT_TRUE(bGlyphBlock) << "ink at " << x << "," << y;
            else
                ADD_FAILURE() << "colour " << std::hex << iPixel << " at " << std::dec << x << "," << y;
        }
    }
}

TEST_P(FontSheet, GivesProportionalAdvances) {
    for (int c = 0; c < iTotalChars; c++) {
        const int iAdvance = pFont->iWidth[c];
        if (!IsText_(c)) {
            EXPECT_EQ(iAdvance, 0) << "code " << c;
        } else if (IsSpace_(c)) {
            EXPECT_GE(3 * iAdvance, W()) << "code " << c;
            EXPECT_LE(2 * iAdvance, W()) << "code " << c;
        } else {
            EXPECT_GE(iAdvance, 2) << "code " << c;
            EXPECT_LE(iAdvance, W()) << "code " << c;
        }
    }
    EXPECT_LT(pFont->iWidth['i'], pFont->iWidth['n']);
    EXPECT_LT(pFont->iWidth['.'], pFont->iWidth['W']);
}

TEST_P(FontSheet, DrawsEveryTextCodeLightOnDarkAndLeavesTheRestBlank) {
    for (int c = 0; c < iTotalChars; c++) {
        const bool bInk = IsText_(c) && !IsSpace_(c);
        EXPECT_EQ(Count(c, sInkBody) > 0, bInk) << "code " << c;
        EXPECT_EQ(Count(c, sInkEdge) > 0, bInk) << "code " << c;
    }
}

// Each accent must reach above its base letter, and descenders below the x-height.
TEST_P(FontSheet, KeepsAccentsAndDescendersInTheCell) {
    const struct {
        int iAccented;
        int iBase;
    } sPairs[] = {{0xC5, 'A'}, {0xC9, 'E'}, {0xD1, 'N'}, {0xD6, 'O'}, {0xDC, 'U'},
                  {0xE5, 'a'}, {0xE9, 'e'}, {0xF1, 'n'}, {0xF6, 'o'}, {0xFF, 'y'}};
    for (const auto& p : sPairs)
        EXPECT_LT(BodyRow(p.iAccented, false), BodyRow(p.iBase, false)) << "code " << p.iAccented;
    for (int c : {'g', 'j', 'p', 'q', 'y'})
        EXPECT_GT(BodyRow(c, true), BodyRow('x', true)) << "code " << c;
}

TEST_P(FontSheet, OutlinesEveryBodyPixelWhereTheCellHasRoom) {
    if (!GetParam().bWholeOutline) GTEST_SKIP() << "edges may be clipped in this cell size";
    for (int c = 0; c < iTotalChars; c++)
        for (int y = 0; y < H(); y++)
            for (int x = 0; x < W(); x++)
                if (Body(c, x, y)) {
                    EXPECT_TRUE(x > 0 && y > 0 && x < W() - 1 && y < H() - 1)
                        << "code " << c << " body at the cell edge " << x << "," << y;
                }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FontSheet, ::testing::ValuesIn(sSheets));

std::string Bytes_(const std::string& tPath) {
    std::ifstream pFile(tPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(pFile), {});
}

const std::string tPointer = tGame + "/system/images/mouse/Pointer_01.png";

TEST(MousePointer, ShipsTheSameRgbImageUnderBothNames) {
    const std::string tBytes = Bytes_(tPointer);
    ASSERT_GT(tBytes.size(), 25u);
    EXPECT_EQ(tBytes[25], 2) << "PNG colour type must be RGB without alpha";
    EXPECT_EQ(tBytes, Bytes_(tGame + "/system/images/mouse/pointer_01.png"));
}

TEST(MousePointer, HasItsTipOnTheFocusPoint) {
    StartAllegro_();
    BITMAP* mPointer = gfxDecode(tPointer, EImageFormat::Png, load_png);
    ASSERT_NE(mPointer, nullptr);
    EXPECT_EQ(mPointer->w, 64);
    EXPECT_EQ(mPointer->h, 64);
    EXPECT_NE(getpixel(mPointer, 32, 32), Color_(sMaskMagenta));
    int iWhite = 0;
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            const int iPixel = getpixel(mPointer, x, y);
            if (x < 32 || y < 32) {
                EXPECT_EQ(iPixel, Color_(sMaskMagenta)) << x << "," << y;
            }
            iWhite += iPixel == Color_(sInkBody);
        }
    }
    EXPECT_GT(iWhite, 40);
    destroy_bitmap(mPointer);
}

struct stButtonFile {
    const char* tName;
    int iWidth;
    int iHeight;
    int iLabelLeft;  // where the game's white text may start, -1 where none is drawn
};

void PrintTo(const stButtonFile& b, std::ostream* pOut) { *pOut << b.tName; }

const stButtonFile sButtonFiles[] = {
    {"big_01", 256, 26, 4},    {"sml_01", 112, 24, 4},     {"file", 240, 16, 4},
    {"scrollup", 32, 48, -1},  {"scrolldown", 32, 48, -1}, {"plain_small", 112, 16, 4},
    {"plain_big", 192, 32, 4}, {"en", 104, 64, -1},        {"sw", 104, 64, -1},
    {"du", 104, 64, -1},       {"sp", 104, 64, -1},        {"terrain", 32, 32, -1},
    {"flag", 32, 32, -1},      {"gunit", 32, 32, -1},      {"eraser", 32, 32, -1},
    {"up", 20, 8, -1},         {"down", 20, 8, -1},        {"login", 320, 64, 64},
};

const char* const tButtonStates[] = {"_u", "_d", "_h"};

class ButtonImages : public ::testing::TestWithParam<stButtonFile> {
protected:
    void SetUp() override {
        StartAllegro_();
        for (int i = 0; i < 3; i++) {
            mState[i] = gfxDecode(Path(i), EImageFormat::Png, load_png);
            ASSERT_NE(mState[i], nullptr) << Path(i);
        }
    }
    void TearDown() override {
        for (BITMAP* m : mState)
            if (m) destroy_bitmap(m);
    }

    std::string Path(int iState) const {
        return tGame + "/system/images/buttons/" + GetParam().tName + tButtonStates[iState] + ".png";
    }

    BITMAP* mState[3] = {};
};

TEST_P(ButtonImages, AreRgbPngsWithoutAlphaOfTheLaidOutSize) {
    for (int i = 0; i < 3; i++) {
        const std::string tBytes = Bytes_(Path(i));
        ASSERT_GT(tBytes.size(), 25u);
        EXPECT_EQ(tBytes[25], 2) << Path(i) << ": PNG colour type must be RGB without alpha";
        EXPECT_EQ(mState[i]->w, GetParam().iWidth) << Path(i);
        EXPECT_EQ(mState[i]->h, GetParam().iHeight) << Path(i);
    }
}

// The up image is the hit box, so its middle must be solid; pink is the font
// sheets' background and would show as a stray colour here.
TEST_P(ButtonImages, AreSolidInTheMiddleAndNeverPink) {
    for (int i = 0; i < 3; i++) {
        BITMAP* m = mState[i];
        EXPECT_NE(getpixel(m, m->w / 2, m->h / 2), Color_(sMaskMagenta)) << Path(i);
        for (int y = 0; y < m->h; y++)
            for (int x = 0; x < m->w; x++)
                ASSERT_NE(getpixel(m, x, y), Color_(sSheetPink)) << Path(i) << " at " << x << "," << y;
    }
}

// Hover and pressed must be told apart from up and from each other at a glance,
// not by a pixel or two: at least a tenth of the button changes.
TEST_P(ButtonImages, ShowEveryStateVisiblyDifferent) {
    const int iWidth = GetParam().iWidth;
    const int iHeight = GetParam().iHeight;
    for (int a = 0; a < 3; a++) {
        for (int b = a + 1; b < 3; b++) {
            int iDiffering = 0;
            for (int y = 0; y < iHeight; y++)
                for (int x = 0; x < iWidth; x++)
                    iDiffering += getpixel(mState[a], x, y) != getpixel(mState[b], x, y);
            EXPECT_GE(10 * iDiffering, iWidth * iHeight) << Path(a) << " and " << Path(b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ButtonImages, ::testing::ValuesIn(sButtonFiles));

std::vector<stButtonFile> LabelledButtons_() {
    std::vector<stButtonFile> vLabelled;
    for (const stButtonFile& b : sButtonFiles)
        if (b.iLabelLeft >= 0) vLabelled.push_back(b);
    return vLabelled;
}

class LabelledButton : public ButtonImages {};

// White outlined labels go over the middle: it must be dark enough for them and
// plain, one colour along each row, in every state.
TEST_P(LabelledButton, KeepsTheLabelAreaDarkAndPlain) {
    const stButtonFile& b = GetParam();
    for (int i = 0; i < 3; i++) {
        for (int y = 4; y < b.iHeight - 4; y++) {
            const int iRowColor = getpixel(mState[i], b.iLabelLeft, y);
            const int iLuma = (299 * getr(iRowColor) + 587 * getg(iRowColor) + 114 * getb(iRowColor)) / 1000;
            EXPECT_LT(iLuma, 120) << Path(i) << " row " << y;
            for (int x = b.iLabelLeft; x < b.iWidth - 4; x++)
                ASSERT_EQ(getpixel(mState[i], x, y), iRowColor) << Path(i) << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LabelledButton, ::testing::ValuesIn(LabelledButtons_()));

// What a loaded MIDI piece holds, read from the tracks the game's player got:
// the longest track in ticks and the tempo changes of all tracks.
struct stMidiSpan {
    long iTicks = 0;
    std::vector<long> vTempos;  // microseconds a quarter
};

long VarLength_(const unsigned char* pData, int& iAt) {
    long iValue = 0;
    unsigned char c;
    do {
        c = pData[iAt++];
        iValue = (iValue << 7) | (c & 0x7F);
    } while (c & 0x80);
    return iValue;
}

stMidiSpan MidiSpan_(const MIDI* vPiece) {
    stMidiSpan sSpan;
    for (const auto& sTrack : vPiece->track) {
        long iTicks = 0;
        unsigned char iStatus = 0;
        for (int iAt = 0; iAt < sTrack.len;) {
            iTicks += VarLength_(sTrack.data, iAt);
            const unsigned char c = sTrack.data[iAt];
            if (c == 0xFF) {
                const unsigned char iType = sTrack.data[iAt + 1];
                iAt += 2;
                const long iLength = VarLength_(sTrack.data, iAt);
                if (iType == 0x51)
                    sSpan.vTempos.push_back(sTrack.data[iAt] << 16 | sTrack.data[iAt + 1] << 8 | sTrack.data[iAt + 2]);
                iAt += static_cast<int>(iLength);
            } else if (c == 0xF0 || c == 0xF7) {
                iAt++;
                iAt += static_cast<int>(VarLength_(sTrack.data, iAt));
            } else {
                if (c & 0x80) iStatus = sTrack.data[iAt++];  // else the running status goes on
                const int iKind = iStatus & 0xF0;
                iAt += iKind == 0xC0 || iKind == 0xD0 ? 1 : 2;
            }
        }
        sSpan.iTicks = std::max(sSpan.iTicks, iTicks);
    }
    return sSpan;
}

// Every piece the classic music list names must load in the game's MIDI player and,
// at its one tempo, last between 45 and 90 seconds.
TEST(ShippedMusic, LoadsEveryListedPieceWithASensibleLength) {
    StartAllegro_();
    const std::string tRuleSet = tGame + "/shared/rulesets/classic/";
    ASSERT_EQ(musicLoad(tRuleSet + "data/bgm.data"), 0);
    int iPieces = 0;
    for (int i = 1; i < sys_iMaxBGMs; i++) {
        if (music.tBGM[i].empty()) continue;
        const std::string tPath = tRuleSet + "sound/bgm/" + music.tBGM[i] + ".mid";
        MIDI* vPiece = load_midi(tPath.c_str());
        ASSERT_NE(vPiece, nullptr) << tPath;
        const stMidiSpan sSpan = MidiSpan_(vPiece);
        ASSERT_EQ(sSpan.vTempos.size(), 1u) << tPath;
        const double fSeconds = 1e-6 * sSpan.vTempos[0] * sSpan.iTicks / vPiece->divisions;
        EXPECT_GE(fSeconds, 45.0) << tPath;
        EXPECT_LE(fSeconds, 90.0) << tPath;
        destroy_midi(vPiece);
        iPieces++;
    }
    EXPECT_EQ(iPieces, 4);
    music.Purge();
}

// The classic tile set "001": one row of 32x48 pieces per terrain number, read the
// way the map drawing reads it. Cell coordinates: u 0 to 31, v 0 to 31 in the cell,
// v -16 to -1 the rows a piece overhangs the cell above.
const std::string tTileSet = tGame + "/shared/rulesets/classic/images/tilesets/001.png";
constexpr int iTileWide = 32;
constexpr int iTileHigh = 48;
constexpr int iTileLift = 16;

class TileSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StartAllegro_();
        mSheet = gfxDecode(tTileSet, EImageFormat::Png, load_png);
        const std::string tData = tGame + "/shared/rulesets/classic/data/";
        movetypeLoad(tData + "movement.data");
        terrainLoad(tData + "terrain.data");
    }
    static void TearDownTestSuite() {
        if (mSheet) destroy_bitmap(mSheet);
        mSheet = nullptr;
    }
    void SetUp() override { ASSERT_NE(mSheet, nullptr) << tTileSet; }

    // Pixel (u, v) of piece p of terrain t's row, for tile variant 0.
    static int Pixel(int t, int p, int u, int v) {
        return getpixel(mSheet, iTileWide * (p + 1) + u, iTileHigh * t + iTileLift + v);
    }
    static bool Opaque(int t, int p, int u, int v) { return Pixel(t, p, u, v) != Color_(sSheetPink); }
    static int Count(int t, int p) {
        int n = 0;
        for (int v = -iTileLift; v < iTileWide; v++)
            for (int u = 0; u < iTileWide; u++) n += Opaque(t, p, u, v);
        return n;
    }
    // The terrains (blank terrain 0 aside) the rule set smooths in that way.
    static std::vector<int> Terrains(int iSmooth) {
        std::vector<int> vFound;
        for (int n = 0; n <= giTerrainSlotsUsed; n++) {
            const int t = giTerrainPres[n];
            if (t != 0 && terrain[t].iSmooth == iSmooth) vFound.push_back(t);
        }
        return vFound;
    }

    static BITMAP* mSheet;
};

BITMAP* TileSet::mSheet = nullptr;

TEST_F(TileSet, IsAnRgbPngWithARowForEveryTerrain) {
    const std::string tBytes = Bytes_(tTileSet);
    ASSERT_GT(tBytes.size(), 25u);
    EXPECT_EQ(tBytes[25], 2) << "PNG colour type must be RGB without alpha";
    EXPECT_EQ(mSheet->w, 20 * iTileWide);
    EXPECT_EQ(mSheet->h, 11 * iTileHigh);
    ASSERT_GE(giTerrainSlotsUsed, 1);
    for (int n = 0; n <= giTerrainSlotsUsed; n++) EXPECT_LT(giTerrainPres[n], 11) << "terrain without a row";
}

// Pink is what the game makes transparent; magenta or a near-pink in the picture
// would turn into holes or show as a stray colour.
TEST_F(TileSet, KeepsTheUnusedColumnAndRowClearAndNoPinkInThePictures) {
    for (int y = 0; y < mSheet->h; y++) {
        for (int x = 0; x < mSheet->w; x++) {
            const int c = getpixel(mSheet, x, y);
            if (c == Color_(sSheetPink)) continue;
            ASSERT_FALSE(x < iTileWide || y < iTileHigh) << "drawn pixel in column 0 or row 0 at " << x << "," << y;
            ASSERT_FALSE(getr(c) > 200 && getb(c) > 200 && getg(c) < 170) << "pink at " << x << "," << y;
        }
    }
}

TEST_F(TileSet, ReachesTheGameThroughItsImageSearchWithPinkMadeClear) {
    const std::string tSavedPath = sys_tPath;
    gfxRegisterReaders();
    sys_tPath = tGame + "/shared/rulesets/classic/";
    map.LoadTiles("001");
    sys_tPath = tSavedPath;
    ASSERT_NE(map.mTiles, nullptr);
    EXPECT_EQ(map.mTiles->w, mSheet->w);
    EXPECT_EQ(map.mTiles->h, mSheet->h);
    EXPECT_EQ(getpixel(map.mTiles, 0, 0), Color_(sMaskMagenta));
    destroy_bitmap(map.mTiles);
    map.mTiles = nullptr;
}

// Flat ground covers its whole cell and nothing above it: an overhang would be
// drawn over the bottom of the cell to the north.
TEST_F(TileSet, FillsTheCellOfEveryGroundAndLeavesTheOverhangClear) {
    std::vector<int> vGrounds = Terrains(giSmoothOn);
    for (int t : Terrains(giSmoothOff)) vGrounds.push_back(t);
    ASSERT_GE(vGrounds.size(), 4u);
    for (int t : vGrounds) {
        const int iPieces = terrain[t].iSmooth == giSmoothOn ? 18 : 1;
        for (int p = 0; p < iPieces; p++)
            for (int v = -iTileLift; v < 0; v++)
                for (int u = 0; u < iTileWide; u++) ASSERT_FALSE(Opaque(t, p, u, v)) << t << " piece " << p;
        for (int v = 0; v < iTileWide; v++)
            for (int u = 0; u < iTileWide; u++) ASSERT_TRUE(Opaque(t, 0, u, v)) << t << " base at " << u << "," << v;
    }
}

// Which sides and lone corners of a cell each spill piece 1 to 17 stands for.
struct stSpill {
    int iPiece;
    bool w, e, n, s, nw, ne, sw, se;
};

const stSpill sSpills[] = {
    {1, 1, 1, 1, 1, 0, 0, 0, 0},  {2, 1, 0, 1, 0, 0, 0, 0, 0},  {3, 0, 1, 1, 0, 0, 0, 0, 0},
    {4, 1, 0, 0, 1, 0, 0, 0, 0},  {5, 0, 1, 0, 1, 0, 0, 0, 0},  {6, 1, 0, 0, 0, 0, 0, 0, 0},
    {7, 0, 1, 0, 0, 0, 0, 0, 0},  {8, 0, 0, 1, 0, 0, 0, 0, 0},  {9, 0, 0, 0, 1, 0, 0, 0, 0},
    {10, 1, 0, 1, 1, 0, 0, 0, 0}, {11, 1, 1, 0, 1, 0, 0, 0, 0}, {12, 0, 1, 1, 1, 0, 0, 0, 0},
    {13, 1, 1, 1, 0, 0, 0, 0, 0}, {14, 0, 0, 0, 0, 1, 0, 0, 0}, {15, 0, 0, 0, 0, 0, 1, 0, 0},
    {16, 0, 0, 0, 0, 0, 0, 1, 0}, {17, 0, 0, 0, 0, 0, 0, 0, 1},
};

// A spill stays in the half of the cell next to each side it stands for, or the
// quarter at its corner: piece 6 (west) has nothing in the east half.
TEST_F(TileSet, SpillsOnlyOverTheSidesAndCornersEachPieceStandsFor) {
    for (int t : Terrains(giSmoothOn)) {
        for (const stSpill& s : sSpills) {
            EXPECT_GT(Count(t, s.iPiece), 0) << t << " piece " << s.iPiece;
            for (int v = 0; v < iTileWide; v++) {
                for (int u = 0; u < iTileWide; u++) {
                    const bool bWest = u < 16, bNorth = v < 16;
                    const bool bNear = (s.w && bWest) || (s.e && !bWest) || (s.n && bNorth) || (s.s && !bNorth) ||
                                       (s.nw && bWest && bNorth) || (s.ne && !bWest && bNorth) ||
                                       (s.sw && bWest && !bNorth) || (s.se && !bWest && !bNorth);
                    ASSERT_TRUE(bNear || !Opaque(t, s.iPiece, u, v))
                        << t << " piece " << s.iPiece << " at " << u << "," << v;
                }
            }
        }
    }
}

// Along a side the spill stands for, its pixels are the neighbour's base pixels
// across the border, so the join does not show; lone corners do so at the corner.
TEST_F(TileSet, MeetsTheNeighboursBasePieceWithoutASeam) {
    for (int t : Terrains(giSmoothOn)) {
        for (const stSpill& s : sSpills) {
            for (int i = 0; i < iTileWide; i++) {
                const struct {
                    bool bSide;
                    int u, v;
                } sEdges[] = {{s.w, 0, i}, {s.e, 31, i}, {s.n, i, 0}, {s.s, i, 31}};
                for (const auto& e : sEdges) {
                    if (e.bSide) {
                        ASSERT_EQ(Pixel(t, s.iPiece, e.u, e.v), Pixel(t, 0, e.u, e.v))
                            << t << " piece " << s.iPiece << " at " << e.u << "," << e.v;
                    }
                }
            }
            const struct {
                bool bCorner;
                int u, v;
            } sCorners[] = {{s.nw, 0, 0}, {s.ne, 31, 0}, {s.sw, 0, 31}, {s.se, 31, 31}};
            for (const auto& c : sCorners) {
                if (c.bCorner) {
                    EXPECT_EQ(Pixel(t, s.iPiece, c.u, c.v), Pixel(t, 0, c.u, c.v)) << t << " piece " << s.iPiece;
                }
            }
        }
    }
}

// Pieces that lie side by side on a map continue each other's shoreline: how far
// the spill reaches along the shared border agrees within two pixels.
struct stShoreline {
    int iFirst;   // the cell to the north (or west)
    int iSecond;  // the cell to the south (or east)
    bool bAcross;   // the cells lie west and east of each other, so the border is a column
    bool bFromEnd;  // the spill reaches in from the east (or south) side
};

const stShoreline sShorelines[] = {
    {6, 6, false, false},  {6, 14, false, false}, {16, 6, false, false}, {7, 7, false, true},
    {7, 15, false, true},  {17, 7, false, true},  {8, 8, true, false},   {8, 14, true, false},
    {15, 8, true, false},  {9, 9, true, true},    {9, 16, true, true},   {17, 9, true, true},
};

TEST_F(TileSet, CarriesShorelinesOnIntoTheNextCell) {
    for (int t : Terrains(giSmoothOn)) {
        for (const stShoreline& s : sShorelines) {
            // Opaque pixels in a row along the border, counted in from the spill's side.
            auto Reach = [&](int p, int iBorder) {
                int n = 0;
                for (int i = 0; i < iTileWide; i++) {
                    const int a = s.bFromEnd ? 31 - i : i;
                    if (!(s.bAcross ? Opaque(t, p, iBorder, a) : Opaque(t, p, a, iBorder))) break;
                    n++;
                }
                return n;
            };
            const int iFirst = Reach(s.iFirst, 31), iSecond = Reach(s.iSecond, 0);
            EXPECT_GT(iFirst, 3) << t << " piece " << s.iFirst;
            EXPECT_LE(std::abs(iFirst - iSecond), 2) << t << " pieces " << s.iFirst << " and " << s.iSecond;
        }
    }
}

// Piece 1 fills the south-east of the top-left cell of a 2x2 block, 2 the south-west
// of the top-right, 3 the north-east of the bottom-left and 4 the north-west of the
// bottom-right; the lower cells' parts stay inside their cell (and may be small:
// they lie behind those cells' own trees or peaks).
TEST_F(TileSet, FillsTheMiddleOfEachTwoByTwoBlockFromItsFourCells) {
    ASSERT_GE(Terrains(giSmoothDiagonal).size(), 2u);
    for (int t : Terrains(giSmoothDiagonal)) {
        for (int p = 1; p <= 4; p++) {
            EXPECT_GT(Count(t, p), 0) << t << " piece " << p;
            for (int v = -iTileLift; v < iTileWide; v++) {
                for (int u = 0; u < iTileWide; u++) {
                    const bool bEast = p == 1 || p == 3;
                    const bool bInside = (u >= 16) == bEast && (p <= 2 || (v >= 0 && v < 16));
                    ASSERT_TRUE(bInside || !Opaque(t, p, u, v)) << t << " piece " << p << " at " << u << "," << v;
                }
            }
        }
    }
}

TEST_F(TileSet, OffersSeveralDistinctVariantsOfEachPickedTerrain) {
    const struct {
        const char* tHandle;
        int iAtLeast;
    } sPicked[] = {{"Hills", 3}, {"Wall", 8}, {"Fort", 2}, {"Village", 3}};
    for (const auto& s : sPicked) {
        const int t = terrainFind(s.tHandle);
        ASSERT_GT(t, 0) << s.tHandle;
        EXPECT_EQ(terrain[t].iSmooth, giSmoothManual) << s.tHandle;
        std::vector<std::vector<int>> vSeen;
        for (int k = 0; k <= giMaxTileVariant; k++) {
            ASSERT_GT(Count(t, k), 0) << s.tHandle << " variant " << k;
            std::vector<int> vPixels;
            for (int v = -iTileLift; v < iTileWide; v++)
                for (int u = 0; u < iTileWide; u++) vPixels.push_back(Pixel(t, k, u, v));
            if (std::find(vSeen.begin(), vSeen.end(), vPixels) == vSeen.end()) vSeen.push_back(vPixels);
        }
        EXPECT_GE(static_cast<int>(vSeen.size()), s.iAtLeast) << s.tHandle;
    }
}

// Every wall variant that reaches a cell side shows exactly the same stone there,
// and in the same rows (or columns) as the variants reaching the opposite side,
// so any two that the map author puts side by side join.
TEST_F(TileSet, JoinsEveryWallVariantToItsNeighboursAlongTheSameLine) {
    const int t = terrainFind("Wall");
    ASSERT_GT(t, 0);
    struct stSide {
        const char* tSide;
        int u, v, du, dv, iLength;
    };
    const stSide sAxes[2][2] = {
        {{"west", 0, -iTileLift, 0, 1, iTileHigh}, {"east", 31, -iTileLift, 0, 1, iTileHigh}},
        {{"north", 0, -iTileLift, 1, 0, iTileWide}, {"south", 0, 31, 1, 0, iTileWide}},
    };
    for (const auto& sAxis : sAxes) {
        std::vector<bool> vFirstShape;
        for (const stSide& s : sAxis) {
            std::vector<int> vFirst;
            int iJoining = 0;
            for (int k = 0; k <= giMaxTileVariant; k++) {
                std::vector<int> vLine;
                std::vector<bool> vShape;
                for (int i = 0; i < s.iLength; i++) {
                    vLine.push_back(Pixel(t, k, s.u + i * s.du, s.v + i * s.dv));
                    vShape.push_back(Opaque(t, k, s.u + i * s.du, s.v + i * s.dv));
                }
                if (std::find(vShape.begin(), vShape.end(), true) == vShape.end()) continue;
                if (vFirst.empty()) vFirst = vLine;
                if (vFirstShape.empty()) vFirstShape = vShape;
                EXPECT_EQ(vLine, vFirst) << "variant " << k << " on the " << s.tSide << " side";
                EXPECT_EQ(vShape, vFirstShape) << "variant " << k << " on the " << s.tSide << " side";
                iJoining++;
            }
            EXPECT_GE(iJoining, 2) << s.tSide;
        }
    }
}

}  // namespace

// The classic rule set's colour chart, unit sheets and faction images, and the
// forecast panel, checked as the recolouring and masking of the game see them; in
// a namespace of their own so that their helpers keep out of the other checks' way.
namespace classic_art {

const std::string tClassic = tGame + "/shared/rulesets/classic/images/";

constexpr int iPink = 0xFF80FF;
constexpr int iMagenta = 0xFF00FF;

// Pixels as 0xRRGGBB, and the same colour reduced to 5-6-5 as in 16-bit modes.
int Rgb_(int iPixel) { return getr(iPixel) << 16 | getg(iPixel) << 8 | getb(iPixel); }
int Rgb16_(int iRgb) { return (iRgb >> 19 & 31) << 11 | (iRgb >> 10 & 63) << 5 | (iRgb >> 3 & 31); }
int Luma_(int iRgb) { return (299 * (iRgb >> 16) + 587 * (iRgb >> 8 & 255) + 114 * (iRgb & 255)) / 1000; }

// A loaded image read back as 0xRRGGBB values; empty when the file is missing.
struct stImage {
    int iWidth = 0;
    int iHeight = 0;
    std::vector<int> vRgb;

    explicit stImage(const std::string& tPath) {
        StartAllegro_();
        BITMAP* m = gfxDecode(tPath, EImageFormat::Png, load_png);
        if (!m) return;
        iWidth = m->w;
        iHeight = m->h;
        for (int y = 0; y < m->h; y++)
            for (int x = 0; x < m->w; x++) vRgb.push_back(Rgb_(getpixel(m, x, y)));
        destroy_bitmap(m);
    }
    int At(int x, int y) const { return vRgb[static_cast<std::size_t>(y) * iWidth + x]; }
};

// The chart as the game reads it: palette p, shade s at (4p, 4s).
struct stChart {
    int iColor[10][7] = {};

    stChart() {
        const stImage sChart(tClassic + "elements/color.png");
        for (int p = 0; p < 10; p++)
            for (int s = 0; s < 7; s++) iColor[p][s] = sChart.vRgb.empty() ? -1 : sChart.At(4 * p, 4 * s);
    }
    // The palette holding the colour, compared in 24 bits or after reduction to 16; -1 for none.
    int PaletteOf(int iRgb, bool b16) const {
        for (int p = 0; p < 10; p++)
            for (int s = 0; s < 7; s++)
                if (b16 ? Rgb16_(iColor[p][s]) == Rgb16_(iRgb) : iColor[p][s] == iRgb) return p;
        return -1;
    }
    bool HasShade(int iPalette, int iRgb) const { return PaletteOf(iRgb, false) == iPalette; }
};

// A pixel that recolouring must leave alone: in no palette in either depth, and
// not turned into the mask by a 16-bit reduction.
bool Fixed_(const stChart& sChart, int iRgb) {
    return sChart.PaletteOf(iRgb, false) == -1 && sChart.PaletteOf(iRgb, true) == -1 &&
           Rgb16_(iRgb) != Rgb16_(iPink) && Rgb16_(iRgb) != Rgb16_(iMagenta);
}

// How many 8-connected pieces the pixels that are not iClear form inside the box;
// a drawing is one piece, anything more is a stray pixel or a broken part.
int Pieces_(const stImage& s, int iLeft, int iTop, int iWidth, int iHeight, int iClear) {
    std::vector<bool> vSeen(static_cast<std::size_t>(iWidth) * iHeight, false);
    int iPieces = 0;
    for (int y0 = 0; y0 < iHeight; y0++)
        for (int x0 = 0; x0 < iWidth; x0++) {
            if (vSeen[y0 * iWidth + x0] || s.At(iLeft + x0, iTop + y0) == iClear) continue;
            iPieces++;
            std::vector<std::pair<int, int>> vOpen = {{x0, y0}};
            vSeen[y0 * iWidth + x0] = true;
            while (!vOpen.empty()) {
                const auto [x, y] = vOpen.back();
                vOpen.pop_back();
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= iWidth || ny >= iHeight || vSeen[ny * iWidth + nx]) continue;
                        if (s.At(iLeft + nx, iTop + ny) == iClear) continue;
                        vSeen[ny * iWidth + nx] = true;
                        vOpen.push_back({nx, ny});
                    }
            }
        }
    return iPieces;
}

struct stArtFile {
    std::string tPath;  // under game/
    int iWidth;
    int iHeight;
};

void PrintTo(const stArtFile& f, std::ostream* pOut) { *pOut << f.tPath; }

const char* const tClassSprites[] = {"soldier", "archer", "mage",  "knight",
                                     "cavalier", "flier", "scout", "ballista"};
// In faction.data order, so index i is "color" i + 1.
const char* const tFactionStems[] = {"crimson", "azure", "verdant", "golden"};

std::vector<stArtFile> ArtFiles_() {
    std::vector<stArtFile> v = {{"shared/rulesets/classic/images/elements/color.png", 40, 28},
                                {"system/images/elements/color.png", 40, 28},
                                {"system/images/gui/prebattle_01.png", 208, 192}};
    for (const char* t : tClassSprites) v.push_back({std::string("shared/rulesets/classic/images/units/") + t + ".png", 416, 128});
    for (const char* t : tFactionStems) {
        const std::string tStem = std::string("shared/rulesets/classic/images/teams/") + t;
        v.push_back({tStem + "_icon.png", 13, 13});
        v.push_back({tStem + "_header.png", 176, 184});
        v.push_back({tStem + "_full.png", 256, 464});
        v.push_back({tStem + "_flag.png", 96, 96});
    }
    return v;
}

class ArtFile : public ::testing::TestWithParam<stArtFile> {};

TEST_P(ArtFile, IsAnRgbPngWithoutAlphaOfItsSize) {
    const std::string tPath = tGame + "/" + GetParam().tPath;
    const std::string tBytes = Bytes_(tPath);
    ASSERT_GT(tBytes.size(), 25u) << tPath;
    EXPECT_EQ(tBytes[25], 2) << tPath << ": PNG colour type must be RGB without alpha";
    const stImage sImage(tPath);
    EXPECT_EQ(sImage.iWidth, GetParam().iWidth);
    EXPECT_EQ(sImage.iHeight, GetParam().iHeight);
}

INSTANTIATE_TEST_SUITE_P(Classic, ArtFile, ::testing::ValuesIn(ArtFiles_()));

TEST(ColorChart, HoldsSeventyDistinctColoursInBothDepthsAndNoMask) {
    const stChart sChart;
    std::vector<int> v24, v16;
    for (const auto& sPalette : sChart.iColor) {
        for (int iRgb : sPalette) {
            EXPECT_NE(Rgb16_(iRgb), Rgb16_(iPink));
            EXPECT_NE(Rgb16_(iRgb), Rgb16_(iMagenta));
            v24.push_back(iRgb);
            v16.push_back(Rgb16_(iRgb));
        }
    }
    for (std::vector<int>* v : {&v24, &v16}) {
        std::sort(v->begin(), v->end());
        EXPECT_EQ(std::adjacent_find(v->begin(), v->end()), v->end()) << "two swatches share a colour";
    }
}

TEST(ColorChart, ShipsTheFallbackAsACopy) {
    const std::string tClassicChart = Bytes_(tClassic + "elements/color.png");
    ASSERT_FALSE(tClassicChart.empty());
    EXPECT_EQ(Bytes_(tGame + "/system/images/elements/color.png"), tClassicChart);
}

// The factions' palettes must be the red, blue, green and gold their names promise.
TEST(ColorChart, GivesTheFactionsTheirHues) {
    const stChart sChart;
    auto Dominant = [&](int p) {
        const int c = sChart.iColor[p][3];
        const int r = c >> 16, g = c >> 8 & 255, b = c & 255;
        if (r > g && g > b && r - b > 100 && g > r / 2) return 'y';
        if (r > g && r > b) return 'r';
        if (g > r && g > b) return 'g';
        return b > r && b > g ? 'b' : '?';
    };
    EXPECT_EQ(Dominant(0), 'r');
    EXPECT_EQ(Dominant(1), 'b');
    EXPECT_EQ(Dominant(2), 'g');
    EXPECT_EQ(Dominant(3), 'y');
    for (int p = 0; p < 10; p++)
        for (int s = 1; s < 7; s++) {
            const int a = sChart.iColor[p][s - 1], b = sChart.iColor[p][s];
            EXPECT_LT((a >> 16) + (a >> 8 & 255) + (a & 255), (b >> 16) + (b >> 8 & 255) + (b & 255))
                << "palette " << p << " shade " << s << " is not lighter than the one before";
        }
}

class UnitSheet : public ::testing::TestWithParam<const char*> {
protected:
    UnitSheet() : sSheet(tClassic + "units/" + GetParam() + ".png") {}
    bool Clear(int x, int y) const { return sSheet.At(x, y) == iPink; }

    const stImage sSheet;
    const stChart sChart;
};

TEST_P(UnitSheet, PaintsInPaletteZeroOrInColoursNoPaletteHolds) {
    ASSERT_FALSE(sSheet.vRgb.empty());
    for (int y = 0; y < sSheet.iHeight; y++)
        for (int x = 0; x < sSheet.iWidth; x++) {
            const int iRgb = sSheet.At(x, y);
            if (iRgb == iPink || sChart.HasShade(0, iRgb)) continue;
            ASSERT_TRUE(Fixed_(sChart, iRgb)) << std::hex << iRgb << std::dec << " at " << x << "," << y
                                              << " would be recoloured or masked";
        }
}

// Each of the four frames holds a figure standing on the map cell (frame x 32..63,
// y 48..79), no higher than the rows the battle screen leaves above the cell, with
// enough palette-0 cloth to show its faction; outside the frames is clear.
TEST_P(UnitSheet, StandsAFactionColouredFigureOnTheCellInEveryFrame) {
    ASSERT_FALSE(sSheet.vRgb.empty());
    for (int y = 0; y < sSheet.iHeight; y++)
        for (int x = 0; x < sSheet.iWidth; x++)
            if (x < 32 || y < 32) {
                ASSERT_TRUE(Clear(x, y)) << "outside the frames at " << x << "," << y;
            }
    for (int f = 0; f < 4; f++) {
        int iLeft = 96, iRight = -1, iTop = 96, iBottom = -1, iCloth = 0;
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 96; x++) {
                const int sx = 32 + 96 * f + x, sy = 32 + y;
                if (Clear(sx, sy)) continue;
                iLeft = std::min(iLeft, x), iRight = std::max(iRight, x);
                iTop = std::min(iTop, y), iBottom = std::max(iBottom, y);
                iCloth += sChart.HasShade(0, sSheet.At(sx, sy));
            }
        EXPECT_EQ(Pieces_(sSheet, 32 + 96 * f, 32, 96, 96, iPink), 1) << "frame " << f;
        EXPECT_GE(iCloth, 25) << "frame " << f;
        EXPECT_GE(iBottom, 64) << "frame " << f << " floats above the cell";
        EXPECT_LE(iBottom, 79) << "frame " << f << " reaches below the cell";
        EXPECT_GE(iTop, 20) << "frame " << f << " rises too far above the cell";
        EXPECT_GE(iRight - iLeft, 16) << "frame " << f;
        EXPECT_GE(iLeft + iRight, 2 * 38) << "frame " << f << " stands off the cell's middle";
        EXPECT_LE(iLeft + iRight, 2 * 56) << "frame " << f << " stands off the cell's middle";
    }
}

// The ballista is drawn with frame 0 only; every other class bobs.
TEST_P(UnitSheet, BobsBetweenFramesUnlessItStandsStill) {
    ASSERT_FALSE(sSheet.vRgb.empty());
    auto Differs = [&](int a, int b) {
        for (int y = 32; y < 128; y++)
            for (int x = 0; x < 96; x++)
                if (sSheet.At(32 + 96 * a + x, y) != sSheet.At(32 + 96 * b + x, y)) return true;
        return false;
    };
    EXPECT_EQ(Differs(0, 1), std::string(GetParam()) != "ballista");
    EXPECT_FALSE(Differs(0, 2));
    EXPECT_FALSE(Differs(1, 3));
}

INSTANTIATE_TEST_SUITE_P(Classic, UnitSheet, ::testing::ValuesIn(tClassSprites));

class FactionImages : public ::testing::TestWithParam<int> {
protected:
    stImage Load(const char* tKind) const {
        return stImage(tClassic + "teams/" + tFactionStems[GetParam()] + "_" + tKind + ".png");
    }
    // How many pixels carry a shade of palette p.
    int Shades(const stImage& s, int p) const {
        return static_cast<int>(std::count_if(s.vRgb.begin(), s.vRgb.end(),
                                              [&](int c) { return sChart.HasShade(p, c); }));
    }
    // Worn in the faction's own palette and in none of the other three factions'.
    void ExpectOwnColours(const stImage& s, const char* tKind) const {
        for (int p = 0; p < 4; p++) {
            if (p == GetParam())
                EXPECT_GE(Shades(s, p), 20) << tKind;
            else
                EXPECT_EQ(Shades(s, p), 0) << tKind << " carries palette " << p;
        }
    }

    const stChart sChart;
};

TEST_P(FactionImages, FlyAFlagOnPinkWithItsPoleInTheCell) {
    const stImage sFlag = Load("flag");
    ASSERT_FALSE(sFlag.vRgb.empty());
    ExpectOwnColours(sFlag, "flag");
    for (int i = 0; i < 96; i++)
        for (const auto& [x, y] : {std::pair{i, 0}, {i, 95}, {0, i}, {95, i}}) ASSERT_EQ(sFlag.At(x, y), iPink);
    int iTop = 96, iBottom = -1, iBottomX = -1;
    for (int y = 0; y < 96; y++)
        for (int x = 0; x < 96; x++)
            if (sFlag.At(x, y) != iPink) {
                EXPECT_NE(sFlag.At(x, y), iMagenta);
                iTop = std::min(iTop, y);
                if (y > iBottom) iBottom = y, iBottomX = x;
            }
    EXPECT_GE(iBottom, 64);
    EXPECT_LE(iBottom, 79);
    EXPECT_GE(iBottomX, 32);
    EXPECT_LE(iBottomX, 63);
    EXPECT_LT(iTop, 40) << "the cloth should fly above a unit standing on the cell";
    EXPECT_EQ(Pieces_(sFlag, 0, 0, 96, 96, iPink), 1);
}

TEST_P(FactionImages, KeepTheirIconHeaderAndLeaderOnMagenta) {
    for (const char* tKind : {"icon", "header", "full"}) {
        const stImage s = Load(tKind);
        ASSERT_FALSE(s.vRgb.empty()) << tKind;
        EXPECT_EQ(s.At(0, s.iHeight - 1), iMagenta) << tKind;
        EXPECT_EQ(s.At(s.iWidth - 1, s.iHeight - 1), iMagenta) << tKind;
        EXPECT_EQ(std::count(s.vRgb.begin(), s.vRgb.end(), iPink), 0) << tKind << " holds pink";
        const auto iShown = std::count_if(s.vRgb.begin(), s.vRgb.end(), [](int c) { return c != iMagenta; });
        EXPECT_GE(4 * iShown, static_cast<long>(s.vRgb.size())) << tKind << " is mostly empty";
    }
    ExpectOwnColours(Load("icon"), "icon");
    ExpectOwnColours(Load("header"), "header");
}

// The battle screen writes four lines of font 2 centred on x 88 from y 112.
TEST_P(FactionImages, LeaveTheHeaderTextAreaDarkAndPlain) {
    const stImage s = Load("header");
    ASSERT_FALSE(s.vRgb.empty());
    const int iGround = s.At(88, 112);
    EXPECT_LT(Luma_(iGround), 60);
    for (int y = 112; y < 176; y++)
        for (int x = 8; x < 168; x++) ASSERT_EQ(s.At(x, y), iGround) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Classic, FactionImages, ::testing::Range(0, 4));

// The forecast panel is recoloured from palette 0 (attacker) and palette 2
// (defender); its text grounds must stay dark, plain and untouched by that.
TEST(ForecastPanel, FramesBothSidesAroundPlainTextGrounds) {
    const stImage s(tGame + "/system/images/gui/prebattle_01.png");
    ASSERT_FALSE(s.vRgb.empty());
    const stChart sChart;
    // Shades of palettes 0 and 2 in the attacker's name plate (above y 42), the
    // defender's (from y 152) and the two figure columns between them.
    int iShades[3][2] = {};
    for (int y = 0; y < s.iHeight; y++)
        for (int x = 0; x < s.iWidth; x++) {
            const int c = s.At(x, y);
            const int iBand = y < 42 ? 0 : y < 152 ? 1 : 2;
            iShades[iBand][0] += sChart.HasShade(0, c);
            iShades[iBand][1] += sChart.HasShade(2, c);
            if (c != iMagenta && !sChart.HasShade(0, c) && !sChart.HasShade(2, c)) {
                ASSERT_TRUE(Fixed_(sChart, c)) << std::hex << c << std::dec << " at " << x << "," << y;
            }
        }
    EXPECT_GE(iShades[0][0], 100);
    EXPECT_EQ(iShades[0][1], 0);
    EXPECT_GE(iShades[1][0], 100);
    EXPECT_GE(iShades[1][1], 100);
    EXPECT_EQ(iShades[2][0], 0);
    EXPECT_GE(iShades[2][1], 100);
    EXPECT_EQ(s.At(0, 0), iMagenta);

    // Names centred on x 104 at y 16 and 160; the label column on x 104 and the
    // two figure columns on x 48 and x 160, five lines from y 64.
    const struct {
        int iLeft, iTop, iRight, iBottom;
    } sGrounds[] = {{16, 16, 192, 32}, {16, 160, 192, 176}, {29, 64, 68, 144}, {141, 64, 180, 144}, {73, 64, 136, 144}};
    const int iGround = s.At(104, 24);
    EXPECT_LT(Luma_(iGround), 60);
    for (const auto& g : sGrounds)
        for (int y = g.iTop; y < g.iBottom; y++)
            for (int x = g.iLeft; x < g.iRight; x++) ASSERT_EQ(s.At(x, y), iGround) << x << "," << y;
}

}  // namespace classic_art

// The interface images: backdrops, logo, battle elements, the status window, the
// editor's tool cursors and the classic rule set's icons, as the screens use them.
namespace {

const std::string tImages = tGame + "/system/images/";

BITMAP* LoadPng_(const std::string& tPath) {
    StartAllegro_();
    return gfxDecode(tPath, EImageFormat::Png, load_png);
}

bool IsBmp_(const std::string& tPath) {
    EImageFormat eFormat;
    return gfxFormatOf(tPath, eFormat) && eFormat == EImageFormat::Bmp;
}

// A PNG, or a BMP by the game's own reading of it.
BITMAP* LoadImage_(const std::string& tPath) {
    if (!IsBmp_(tPath)) return LoadPng_(tPath);
    StartAllegro_();
    return gfxDecode(tPath, EImageFormat::Bmp, load_bitmap);
}

bool Masked_(BITMAP* m, int x, int y) { return getpixel(m, x, y) == Color_(sMaskMagenta); }

int Luma_(BITMAP* m, int x, int y) {
    const int c = getpixel(m, x, y);
    return (299 * getr(c) + 587 * getg(c) + 114 * getb(c)) / 1000;
}

// Opaque: every pixel shows. Masked: magenta around a picture. Alpha: RGBA.
enum class eLook { Opaque, Masked, Alpha };

struct stInterfaceFile {
    std::string tPath;  // under game/system/images/
    int iWidth;
    int iHeight;
    eLook eKind;
};

void PrintTo(const stInterfaceFile& f, std::ostream* pOut) { *pOut << f.tPath; }

std::vector<stInterfaceFile> InterfaceFiles_() {
    std::vector<stInterfaceFile> v = {
        {"bg/title_01.bmp", 640, 480, eLook::Opaque},     {"titles/logo_01.png", 640, 160, eLook::Alpha},
        {"elements/hp_bar.png", 16, 24, eLook::Masked},   {"gui/stats_bg.png", 640, 480, eLook::Opaque},
        {"gui/stats_01.png", 640, 480, eLook::Masked},    {"gui/stats_02.png", 640, 480, eLook::Masked},
        {"gui/stats_04.png", 640, 480, eLook::Masked},    {"gui/stat_row.png", 320, 32, eLook::Masked},
    };
    for (const char* t : {"end", "wait", "attack", "capture", "inventory"})
        v.push_back({std::string("elements/icon_") + t + ".png", 16, 16, eLook::Masked});
    for (const char* t : {"terrain", "unit", "erase", "flag"})
        v.push_back({std::string("mouse/") + t + "_tool_01.png", 64, 64, eLook::Masked});
    return v;
}

class InterfaceFile : public ::testing::TestWithParam<stInterfaceFile> {
protected:
    void SetUp() override {
        m = LoadImage_(Path());
        ASSERT_NE(m, nullptr) << Path();
    }
    void TearDown() override {
        if (m) destroy_bitmap(m);
    }
    std::string Path() const { return tImages + GetParam().tPath; }

    BITMAP* m = nullptr;
};

// The title backdrop is a plain 24-bit BMP, which the game reads fastest: it is
// the first picture shown.
TEST_P(InterfaceFile, IsAPngOfItsSizeWithAlphaOnlyForTheLogoOrAPlainBmp) {
    const std::string tBytes = Bytes_(Path());
    ASSERT_GT(tBytes.size(), 34u);
    if (IsBmp_(Path())) {
        EXPECT_EQ(tBytes.substr(0, 2), "BM");
        EXPECT_EQ(tBytes[28], 24) << "bits a pixel";
        EXPECT_EQ(tBytes[30], 0) << "compression";
    } else {
        EXPECT_EQ(tBytes[25], GetParam().eKind == eLook::Alpha ? 6 : 2) << "PNG colour type";
    }
    EXPECT_EQ(m->w, GetParam().iWidth);
    EXPECT_EQ(m->h, GetParam().iHeight);
}

// Magenta in an opaque image would punch a hole where it is drawn masked; pink is
// only made clear for a few images, none of these, so it would show.
TEST_P(InterfaceFile, ShowsAPictureWithMagentaOnlyWhereItIsMasked) {
    if (GetParam().eKind == eLook::Alpha) GTEST_SKIP() << "blended by its alpha";
    int iShown = 0;
    for (int y = 0; y < m->h; y++)
        for (int x = 0; x < m->w; x++) {
            ASSERT_NE(getpixel(m, x, y), Color_(sSheetPink)) << x << "," << y;
            if (GetParam().eKind == eLook::Opaque) {
                ASSERT_FALSE(Masked_(m, x, y)) << x << "," << y;
            }
            iShown += !Masked_(m, x, y);
        }
    if (GetParam().eKind == eLook::Masked) {
        const int w = m->w - 1, h = m->h - 1;
        EXPECT_TRUE(Masked_(m, 0, 0) || Masked_(m, w, 0) || Masked_(m, 0, h) || Masked_(m, w, h)) << "no clear corner";
    }
    EXPECT_GE(50 * iShown, m->w * m->h);
}

INSTANTIATE_TEST_SUITE_P(Shipped, InterfaceFile, ::testing::ValuesIn(InterfaceFiles_()));

TEST(Backdrops, ShipTheLanguageChoosersAsAJpegOfTheScreensSize) {
    StartAllegro_();
    const std::string tPath = tImages + "bg/generic_01.jpg";
    EXPECT_EQ(Bytes_(tPath).substr(0, 2), "\xFF\xD8");
    BITMAP* m = gfxDecode(tPath, EImageFormat::Jpeg, load_jpg);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->w, 640);
    EXPECT_EQ(m->h, 480);
    destroy_bitmap(m);
}

// Clear around the lettering, solid letters, smooth edges, and a shadow that only
// darkens: where the logo is mostly clear it is near black.
TEST(Logo, CarriesSolidLettersAndASoftDarkShadowInItsAlpha) {
    StartAllegro_();
    BITMAP* m = LoadPng_(tImages + "titles/logo_01.png");
    ASSERT_NE(m, nullptr);
    int iSolid = 0, iSoft = 0;
    for (int y = 0; y < m->h; y++)
        for (int x = 0; x < m->w; x++) {
            const int c = getpixel(m, x, y);
            const int a = geta32(c);
            iSolid += a == 255;
            iSoft += a > 0 && a < 255;
            if (a > 0 && a < 100) {
                EXPECT_LT(getr32(c) + getg32(c) + getb32(c), 120) << x << "," << y;
            }
        }
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 159}, {639, 159}}) EXPECT_EQ(geta32(getpixel(m, x, y)), 0);
    EXPECT_GT(iSolid, 640 * 160 / 10);
    EXPECT_GT(iSoft, 640 * 160 / 20);
    destroy_bitmap(m);
}

// The path arrow: which sides of its cell each piece crosses.
struct stArrowPiece {
    int iPiece;
    bool bLeft, bUp, bRight, bDown;
};

void PrintTo(const stArrowPiece& p, std::ostream* pOut) { *pOut << "piece " << p.iPiece; }

const stArrowPiece sArrowPieces[] = {
    {0, 0, 0, 0, 0},  {1, 0, 0, 1, 0},  {2, 0, 0, 0, 1},  {3, 1, 0, 0, 0},  {4, 0, 1, 0, 0},
    {5, 0, 1, 0, 1},  {6, 1, 0, 1, 0},  {7, 1, 1, 0, 0},  {8, 0, 1, 1, 0},  {9, 0, 0, 1, 1},
    {10, 1, 0, 0, 1}, {11, 1, 0, 0, 0}, {12, 0, 1, 0, 0}, {13, 0, 0, 1, 0}, {14, 0, 0, 0, 1},
};

class ArrowPiece : public ::testing::TestWithParam<stArrowPiece> {
protected:
    static void SetUpTestSuite() { mSheet = LoadPng_(tImages + "elements/movement.png"); }
    static void TearDownTestSuite() {
        if (mSheet) destroy_bitmap(mSheet);
        mSheet = nullptr;
    }
    void SetUp() override { ASSERT_NE(mSheet, nullptr); }

    static bool Ink(int iPiece, int x, int y) { return getpixel(mSheet, 32 * iPiece + x, y) != Color_(sSheetPink); }
    // The pixels of one side of a piece's cell, from its top or left end.
    static std::vector<bool> Side(int iPiece, char cSide) {
        std::vector<bool> v;
        for (int i = 0; i < 32; i++) {
            const int x = cSide == 'l' ? 0 : cSide == 'r' ? 31 : i;
            const int y = cSide == 'u' ? 0 : cSide == 'd' ? 31 : i;
            v.push_back(Ink(iPiece, x, y));
        }
        return v;
    }

    static BITMAP* mSheet;
};

BITMAP* ArrowPiece::mSheet = nullptr;

TEST_P(ArrowPiece, IsDrawnOnPinkWithNoMagenta) {
    EXPECT_EQ(mSheet->w, 480);
    EXPECT_EQ(mSheet->h, 32);
    const int iLeft = 32 * GetParam().iPiece;
    int iInk = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            ASSERT_FALSE(Masked_(mSheet, iLeft + x, y)) << x << "," << y;
            iInk += Ink(GetParam().iPiece, x, y);
        }
    EXPECT_GE(iInk, 40);
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_FALSE(Ink(GetParam().iPiece, x, y));
}

// A crossed side carries exactly the cross-section of the straight pieces, so any
// two pieces that meet there join without a step; other sides stay clear.
TEST_P(ArrowPiece, CrossesItsSidesWithTheStraightPiecesCrossSection) {
    const stArrowPiece& p = GetParam();
    const struct {
        char cSide;
        bool bCrossed;
        int iStraight;
    } sSides[] = {{'l', p.bLeft, 6}, {'r', p.bRight, 6}, {'u', p.bUp, 5}, {'d', p.bDown, 5}};
    for (const auto& s : sSides) {
        const std::vector<bool> vSide = Side(p.iPiece, s.cSide);
        if (s.bCrossed)
            EXPECT_EQ(vSide, Side(s.iStraight, s.cSide)) << "side " << s.cSide;
        else
            EXPECT_EQ(std::count(vSide.begin(), vSide.end(), true), 0) << "side " << s.cSide;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArrowPiece, ::testing::ValuesIn(sArrowPieces));

// The horizontal piece runs through the middle row and leaves its top and bottom
// rows clear; the vertical one is the same turned.
TEST_F(ArrowPiece, RunsTheStraightPiecesAcrossTheMiddle) {
    for (int i = 0; i < 32; i++) {
        EXPECT_TRUE(Ink(6, i, 16)) << i;
        EXPECT_FALSE(Ink(6, i, 0) || Ink(6, i, 31)) << i;
        EXPECT_TRUE(Ink(5, 16, i)) << i;
        EXPECT_FALSE(Ink(5, 0, i) || Ink(5, 31, i)) << i;
    }
}

// A head reaches out to the side it points to (piece 1 left, 2 up, 3 right, 4
// down; it comes in over the opposite side) and is far wider than the shaft.
TEST_F(ArrowPiece, PointsEachHeadTheWayItIsNamed) {
    const std::vector<bool> vShaft = Side(6, 'l');
    const auto iShaft = std::count(vShaft.begin(), vShaft.end(), true);
    for (int iPiece = 1; iPiece <= 4; iPiece++) {
        const bool bAcross = iPiece == 1 || iPiece == 3;  // points left or right
        const bool bTowardsStart = iPiece == 1 || iPiece == 2;
        int iWidest = 0, iNearest = 32;
        for (int a = 0; a < 32; a++) {
            int n = 0;
            for (int b = 0; b < 32; b++) n += bAcross ? Ink(iPiece, a, b) : Ink(iPiece, b, a);
            iWidest = std::max(iWidest, n);
            if (n > 0) iNearest = std::min(iNearest, bTowardsStart ? a : 31 - a);
        }
        EXPECT_LE(iNearest, 5) << "piece " << iPiece;
        EXPECT_GE(iWidest, 2 * iShaft) << "piece " << iPiece;
    }
}

// The battle screen cuts the fill's top L rows of 2..21 and lays them level with
// the frame rows of the same number, growing the bar upwards.
TEST(HitPointBar, FillsRowsTwoToTwentyOneInsideTheFramesWell) {
    BITMAP* m = LoadPng_(tImages + "elements/hp_bar.png");
    ASSERT_NE(m, nullptr);
    const int iWell = getpixel(m, 4, 12);
    for (int x = 0; x < 8; x++) {
        EXPECT_FALSE(Masked_(m, x, 0)) << "frame top";
        EXPECT_FALSE(Masked_(m, x, 23)) << "frame bottom";
    }
    for (int y = 0; y < 24; y++) {
        int iFill = 0;
        for (int x = 0; x < 8; x++) {
            if (Masked_(m, 8 + x, y)) continue;
            iFill++;
            EXPECT_EQ(getpixel(m, x, y), iWell) << "fill over the frame at " << x << "," << y;
        }
        EXPECT_EQ(iFill > 0, y >= 2 && y <= 21) << "row " << y;
    }
    // What a nearly beaten unit shows is red, a healthy one's top green.
    const int iLow = getpixel(m, 12, 21), iHigh = getpixel(m, 12, 2);
    EXPECT_GT(getr(iLow), 2 * getg(iLow));
    EXPECT_GT(getg(iHigh), getr(iHigh));
    destroy_bitmap(m);
}

// Where the status window writes its white texts, by page: the rectangles the
// glyphs fill (left, top, right, bottom; right and bottom excluded).
struct stTextArea {
    const char* tWhat;
    int iLeft, iTop, iRight, iBottom;
};

const stTextArea sEveryPage[] = {
    {"faction name", 32, 16, 300, 48}, {"class name", 48, 52, 240, 68}, {"figure rows", 64, 304, 240, 432},
    {"page title", 272, 96, 560, 128},
};
const stTextArea sStatsPage[] = {
    {"left base stats", 288, 144, 400, 304},  {"right base stats", 464, 144, 576, 304},
    {"left combat figures", 288, 368, 400, 432}, {"right combat figures", 464, 368, 576, 432},
};
const stTextArea sProfilePage[] = {{"profile text", 288, 144, 576, 464}};

class StatusWindow : public ::testing::Test {
protected:
    // The screen as the window draws it, the leader's picture left out.
    BITMAP* Compose(const char* tOverlay) {
        BITMAP* mScreen = LoadPng_(tImages + "gui/stats_bg.png");
        for (const char* tLayer : {"gui/stats_01.png", tOverlay}) {
            BITMAP* mLayer = LoadPng_(tImages + tLayer);
            masked_blit(mLayer, mScreen, 0, 0, 0, 0, mLayer->w, mLayer->h);
            destroy_bitmap(mLayer);
        }
        return mScreen;
    }
    // Dark enough for white outlined text and one colour along each row.
    static void ExpectPlainDark(BITMAP* m, const stTextArea& a) {
        for (int y = a.iTop; y < a.iBottom; y++) {
            const int iRow = getpixel(m, a.iLeft, y);
            ASSERT_LT(Luma_(m, a.iLeft, y), 120) << a.tWhat << " row " << y;
            for (int x = a.iLeft; x < a.iRight; x++) ASSERT_EQ(getpixel(m, x, y), iRow) << a.tWhat << " at " << x << "," << y;
        }
    }
};

TEST_F(StatusWindow, PutsEveryTextOfEveryPageOnAPlainDarkGround) {
    const struct {
        const char* tOverlay;
        std::vector<stTextArea> vAreas;
    } sPages[] = {{"gui/stats_02.png", {std::begin(sStatsPage), std::end(sStatsPage)}},
                  {"gui/stats_04.png", {std::begin(sProfilePage), std::end(sProfilePage)}}};
    for (const auto& p : sPages) {
        BITMAP* m = Compose(p.tOverlay);
        for (const stTextArea& a : sEveryPage) ExpectPlainDark(m, a);
        for (const stTextArea& a : p.vAreas) ExpectPlainDark(m, a);
        destroy_bitmap(m);
    }
}

// The leader's picture shows through the frame's window on every page.
TEST_F(StatusWindow, KeepsThePortraitWindowOpenOnEveryPage) {
    for (const char* tLayer : {"gui/stats_01.png", "gui/stats_02.png", "gui/stats_04.png"}) {
        BITMAP* m = LoadPng_(tImages + tLayer);
        for (int y = 90; y < 289; y++)
            for (int x = 24; x < 248; x++) ASSERT_TRUE(Masked_(m, x, y)) << tLayer << " at " << x << "," << y;
        destroy_bitmap(m);
    }
}

// The leader's head, from the top of the figure down to its shoulders (the first
// row much wider than a head), shows in the window below the name: the face is
// seen on every page. Headgear may reach above the window.
TEST_F(StatusWindow, ShowsEachLeadersFaceInThePortraitWindow) {
    constexpr int iShoulders = 100;  // wider than any head or hat
    for (const char* t : classic_art::tFactionStems) {
        BITMAP* m = LoadPng_(tGame + "/shared/rulesets/classic/images/teams/" + t + "_full.png");
        ASSERT_NE(m, nullptr) << t;
        int iTop = -1, iNeck = -1;
        for (int y = 0; y < m->h && iNeck < 0; y++) {
            int iWide = 0;
            for (int x = 0; x < m->w; x++) iWide += !Masked_(m, x, y);
            if (iWide > 0 && iTop < 0) iTop = y;
            if (iWide > iShoulders) iNeck = y;
        }
        ASSERT_GE(iTop, 0) << t;
        // The face: the lower two thirds of the head.
        EXPECT_GE(iTop + (iNeck - iTop) / 3, 90) << t;
        EXPECT_LE(iNeck, 288) << t;
        destroy_bitmap(m);
    }
}

// A skill row: the icon drawn at the plate's corner sits on a solid well, the name
// (from x 48, lower half), the level (right-aligned to 272) and "/ max" (to 304,
// with room for its glyphs' overhang before the plate's rim) on one plain dark ground.
TEST_F(StatusWindow, GivesEachSkillRowAnIconWellAndAPlainTextPlate) {
    BITMAP* m = LoadPng_(tImages + "gui/stat_row.png");
    ASSERT_NE(m, nullptr);
    for (int y = 2; y < 30; y++)
        for (int x = 2; x < 30; x++) ASSERT_FALSE(Masked_(m, x, y)) << x << "," << y;
    ExpectPlainDark(m, {"skill texts", 44, 3, 312, 29});
    destroy_bitmap(m);
}

// The hot spot is marked, the tool's picture sits up and to the left of it, and
// nothing covers the tool preview the editor draws from 16 pixels right of it.
TEST(ToolCursors, MarkTheHotSpotAndKeepClearOfThePreview) {
    for (const char* t : {"terrain", "unit", "erase", "flag"}) {
        BITMAP* m = LoadPng_(tImages + "mouse/" + t + "_tool_01.png");
        ASSERT_NE(m, nullptr) << t;
        EXPECT_FALSE(Masked_(m, 32, 32)) << t;
        int iPicture = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                if (x >= 48) {
                    ASSERT_TRUE(Masked_(m, x, y)) << t << " at " << x << "," << y;
                }
                iPicture += x < 28 && y < 28 && !Masked_(m, x, y);
            }
        EXPECT_GE(iPicture, 150) << t;
        destroy_bitmap(m);
    }
}

const std::string tClassicFolder = tGame + "/shared/rulesets/classic/";

// Every icon in the rule set's icon folders is a 32x32 RGB picture on magenta.
TEST(RuleSetIcons, AreRgbPicturesOnMagentaOfTheIconSize) {
    int iIcons = 0;
    for (const char* tFolder : {"images/items", "images/skills", "attributes"}) {
        for (const auto& e : std::filesystem::directory_iterator(tClassicFolder + tFolder)) {
            const std::string tPath = e.path().string();
            const std::string tBytes = Bytes_(tPath);
            ASSERT_GT(tBytes.size(), 25u) << tPath;
            EXPECT_EQ(tBytes[25], 2) << tPath << ": PNG colour type must be RGB without alpha";
            BITMAP* m = LoadPng_(tPath);
            ASSERT_NE(m, nullptr) << tPath;
            EXPECT_EQ(m->w, 32) << tPath;
            EXPECT_EQ(m->h, 32) << tPath;
            int iShown = 0;
            for (int y = 0; y < m->h; y++)
                for (int x = 0; x < m->w; x++) {
                    ASSERT_NE(getpixel(m, x, y), Color_(sSheetPink)) << tPath;
                    iShown += !Masked_(m, x, y);
                }
            EXPECT_TRUE(Masked_(m, 0, 0)) << tPath;
            EXPECT_GE(iShown, 120) << tPath;
            destroy_bitmap(m);
            iIcons++;
        }
    }
    EXPECT_GT(iIcons, 0);
}

// The names the data files give reach real icons through the game's image search,
// not its 16x16 placeholder.
TEST(RuleSetIcons, ServeEveryIconTheDataFilesName) {
    StartAllegro_();
    gfxRegisterReaders();
    const std::string tSavedPath = sys_tPath;
    sys_tPath = tClassicFolder;
    const std::string tData = tClassicFolder + "data/";
    movetypeLoad(tData + "movement.data");
    skillLoad(tData + "skills.data");
    itemLoad(tData + "items.data");
    int iTypes = 0;
    for (const CMoveType& t : movetype) {
        if (t.tName.empty()) continue;
        ASSERT_NE(t.mIcon, nullptr) << t.tName;
        EXPECT_EQ(t.mIcon->w, 32) << "movement type " << t.tName;
        iTypes++;
    }
    EXPECT_GT(iTypes, 0);
    ASSERT_GT(giTotalSkills, 0);
    for (int i = 0; i < giTotalSkills; i++) EXPECT_EQ(skill[i].mIcon->w, 32) << "skill " << skill[i].tHandle;
    ASSERT_GT(giTotalItems, 0);
    for (int i = 0; i < giTotalItems; i++) {
        BITMAP* m = gfxLoad(item[i].tIcon, "items");
        EXPECT_EQ(m->w, 32) << "item " << item[i].tHandle << " icon " << item[i].tIcon;
        destroy_bitmap(m);
    }
    sys_tPath = tSavedPath;
}

}  // namespace
