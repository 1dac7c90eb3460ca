/*
 * Implements the shared test helpers. Fake seams record their calls in gSeamCalls, take
 * display-mode results from gSeamModeResult and read keys from gSeamKeys; testResetGlobals clears
 * all three along with the settings globals. testUseTickingClock swaps in a different pause, so it
 * must come after testUseFakeSeams. The font-sheet writer paints glyph c in testGlyphColor(c),
 * which has red c, green 64 and blue 0. testReadBlocks and testGlyphLine pick out pixels with that
 * green and blue and read red as the character, turning drawn text back into strings.
 */
#include "support/fixtures.h"

#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gui/gui_windows.h"
#include "system/globals.h"
#include "system/sys_color.h"
#include "system/sys_font.h"
#include "system/sys_image-budget.h"
#include "system/sys_picture.h"
#include "system/sys_seams.h"
#include "system/sys_time.h"

namespace fs = std::filesystem;

stSeamCalls gSeamCalls;
std::deque<int> gSeamKeys;
std::map<int, int> gSeamModeResult;
std::vector<int> gSeamModesSet;
const std::string gTinyMidi(
    "MThd\0\0\0\6\0\0\0\1\0\x60"
    "MTrk\0\0\0\x0c\0\x90\x3c\x40\x60\x80\x3c\x40\0\xff\x2f\0",
    34);

void testTickAtOnce() {
    iWait = 1;
    timeWake();
}

void testUseFakeSeams() {
    // A card with no entry in gSeamModeResult gets 0, because operator[] inserts a default value.
    sys_seams.SetGfxMode = [](int iCard, int, int) {
        gSeamModesSet.push_back(iCard);
        return gSeamModeResult[iCard];
    };
    sys_seams.Retrace = [] { gSeamCalls.iRetrace++; };
    // A frame counts as drawn with the cursor only when it is presented from the bitmap that
    // ShowMouse last named.
    sys_seams.Present = [](BITMAP* mFrom, const std::vector<stScreenArea>&) {
        gSeamCalls.iPresent++;
        if (mFrom == gSeamCalls.mCursorOn) gSeamCalls.iPresentWithCursor++;
    };
    sys_seams.ShowMouse = [](BITMAP* mOn) { gSeamCalls.mCursorOn = mOn; };
    sys_seams.FillScreen = [](int iColor) {
        gSeamCalls.iFill++;
        gSeamCalls.iFillColor = iColor;
    };
    sys_seams.Pause = testTickAtOnce;
    sys_seams.MidiPlay = [](MIDI*, int, int) { gSeamCalls.iMidiPlay++; };
    sys_seams.MidiStop = [] { gSeamCalls.iMidiStop++; };
    sys_seams.KeyWaiting = [] { return !gSeamKeys.empty(); };
    // front on an empty deque is undefined, so this relies on the caller having seen KeyWaiting
    // return true.
    sys_seams.ReadKey = [] {
        int iKey = gSeamKeys.front();
        gSeamKeys.pop_front();
        return iKey;
    };
}

int giTestTicks = 0;

namespace {
// This lives at file scope because the lambda put into the Pause seam cannot capture it. That seam
// is also stored as a plain function pointer.
int iTestInputAt = 0;
}  // namespace

void testUseTickingClock(int iInputAt) {
    giTestTicks = 0;
    iTestInputAt = iInputAt;
    // Each pause advances the clock one tick. The pre-increment makes the first pause tick 1, so
    // iInputAt 0 never matches and never wakes. With iInputAt 3, the third pause wakes the wait.
    sys_seams.Pause = [] {
        timeIncrease();
        if (++giTestTicks == iTestInputAt) timeWake();
    };
}

void testPaint(const std::function<void(CPicture&)>& fnDraw) {
    CPicture p;
    fnDraw(p);
    p.Paint();
}

// The two-dimensional chart is copied as one flat run of ints, and the sizeof ratio gives their
// count.
CChartKeeper::CChartKeeper() : iSaved(&giColorChart[0][0], &giColorChart[0][0] + sizeof giColorChart / sizeof(int)) {}

CChartKeeper::~CChartKeeper() { std::copy(iSaved.begin(), iSaved.end(), &giColorChart[0][0]); }

void testResetGlobals() {
    sys_bDisplay = true;
    sys_bMusicOn = true;
    sys_bSoundOn = true;
    sys_bUseVSync = true;
    sys_bWindowedMode = false;
    sys_bDebugMode = false;
    sys_bFrameSkip = false;
    sys_tLanguage = "XX";
    sys_tPath = "system/";
    sys_tUser.clear();
    // Clearing the seam records makes every count, key queue and mode result start empty in each
    // test.
    gSeamCalls = stSeamCalls();
    gSeamKeys.clear();
    gSeamModeResult.clear();
    gSeamModesSet.clear();
    giGrid = 1;
    sys_iFrameSkip = 0;
    sys_iImageBudget = giImageBudget;
    set_trans_blender(0, 0, 0, giRestingTranslucency);  // fades leave their last level
}

CTempFolder::CTempFolder() {
    // mkdtemp fills in the XXXXXX inside tTemplate's own buffer. The old working folder is kept so
    // the destructor can return to it.
    std::string tTemplate = (fs::temp_directory_path() / "tactics-test-XXXXXX").string();
    tPath = mkdtemp(tTemplate.data());
    tOldWorkingFolder = fs::current_path().string();
    fs::current_path(tPath);
}

CTempFolder::~CTempFolder() {
    // The process leaves the folder before removing it. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    fs::current_path(tOldWorkingFolder);
    std::error_code ec;
    fs::remove_all(tPath, ec);
}

void CTempFolder::CopyRuleSets() const {
    fs::create_directories(fs::path(tPath) / "shared");
    // recursive brings the subfolders, and overwrite_existing lets a second call replace files
    // already copied.
    fs::copy(fs::path(TESTS_FIXTURES) / "rulesets", fs::path(tPath) / "shared" / "rulesets",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void CTempFolder::Write(const std::string& tFile, const std::string& tContent) const {
    fs::path p = fs::path(tPath) / tFile;
    fs::create_directories(p.parent_path());
    // Binary mode writes the bytes unchanged, with no newline translation.
    std::ofstream(p, std::ios::binary) << tContent;
}

std::string testMapText(const std::string& tRuleSet, int w, int h,
                        const std::map<std::pair<int, int>, stMapCell>& sCells) {
    // The header lines come first, then the width and height. Cells follow column by column, x
    // outer and y inner, with each of a cell's 11 values on its own line. With w 2 and h 1, cell
    // (0,0) is written before (1,0).
    std::string t = "Korvanthelmire Map File\nver. 0.5.0\n" + tRuleSet + "\nTest\nTests\n\n" +
                    std::to_string(w) + "\n" + std::to_string(h) + "\n";
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) {
            const auto it = sCells.find({x, y});
            for (int v : it == sCells.end() ? gsPlainCell : it->second) t += std::to_string(v) + "\n";
        }
    return t;
}

void testWriteImage(const std::string& tPath, int w, int h, int iColor) {
    // A bare file name has no parent folder to make.
    if (fs::path(tPath).has_parent_path()) fs::create_directories(fs::path(tPath).parent_path());
    BITMAP* m = create_bitmap(w, h);
    clear_to_color(m, iColor);
    save_bitmap(tPath.c_str(), m, nullptr);
    destroy_bitmap(m);
}

int testGlyphColor(int iCode) { return makecol(iCode, 64, 0); }

void testWriteFontSheet(const std::string& tPath, int w, int h, const std::vector<int>& iAdvance) {
    // Glyphs fill a 16 by 16 grid that starts one cell in, and each band is h+1 tall so the row
    // above a glyph can hold its advance marker. With w and h of 8, 'A' (65) sits at x (1+1)*8 =
    // 16 and y (4+1)*9 = 45, and its marker row is 44.
    BITMAP* mSheet = create_bitmap(17 * w, 17 * (h + 1));
    clear_to_color(mSheet, makecol(255, 128, 255));
    for (int c = 0; c < 256; c++) {
        const int x = (c % 16 + 1) * w;
        const int y = (c / 16 + 1) * (h + 1);
        if (c != ' ') rectfill(mSheet, x, y, x + w - 1, y + h - 1, testGlyphColor(c));
        // A code beyond the end of iAdvance gets the full width w, so it gets no marker.
        const int iAdv = c < static_cast<int>(iAdvance.size()) ? iAdvance[c] : w;
        if (iAdv < w) putpixel(mSheet, x + iAdv, y - 1, makecol(0, 0, 255));
    }
    if (fs::path(tPath).has_parent_path()) fs::create_directories(fs::path(tPath).parent_path());
    save_bmp(tPath.c_str(), mSheet, nullptr);
    destroy_bitmap(mSheet);
}

void testLoadBlockFont(int iFont) {
    // The process id in the name keeps test processes running in parallel from sharing one sheet.
    const std::string tPath = (fs::temp_directory_path() / ("tactics-block-font-" +
                               std::to_string(getpid()) + ".bmp")).string();
    testWriteFontSheet(tPath, 8, 8, {});
    txtSetFont(iFont, tPath, 8, 8);
    fs::remove(tPath);
}

std::vector<std::string> testReadBlocks(int iLeft, int iTop, int iRows, int iColumns) {
    std::vector<std::string> tLines;
    for (int r = 0; r < iRows; r++) {
        std::string tLine;
        for (int c = 0; c < iColumns; c++) {
            // Only the top-left pixel of each 8 by 8 cell is sampled. Trailing blanks are trimmed,
            // so an empty row reads as "".
            const int iPixel = getpixel(mBuffer, iLeft + c * 8, iTop + r * 8);
            tLine += (getg(iPixel) == 64 && getb(iPixel) == 0) ? static_cast<char>(getr(iPixel))
                                                                 : ' ';
        }
        while (!tLine.empty() && tLine.back() == ' ') tLine.pop_back();
        tLines.push_back(tLine);
    }
    return tLines;
}

stGlyphLine testGlyphLine(int y) {
    stGlyphLine l;
    for (int x = 0; x < mBuffer->w; x++) {
        const int p = getpixel(mBuffer, x, y);
        if (getg(p) != 64 || getb(p) != 0) continue;
        if (l.iLeft == -1) l.iLeft = x;
        l.iRight = x;
    }
    // The column count comes from the span: iLeft 16 and iRight 39 give 24 / 8 = 3 characters.
    if (l.iLeft != -1) l.tText = testReadBlocks(l.iLeft, y, 1, (l.iRight - l.iLeft + 1) / 8)[0];
    return l;
}

bool testWindowAt(int x, int y, int w, int h) {
    // A copy of mBuffer is kept so the probe can draw the windows alone on plain grey and then put
    // the picture back.
    BITMAP* mKept = create_bitmap(mBuffer->w, mBuffer->h);
    blit(mBuffer, mKept, 0, 0, 0, 0, mBuffer->w, mBuffer->h);
    const int iPlain = makecol(200, 200, 200), iWhite = makecol(255, 255, 255);
    clear_to_color(mBuffer, iPlain);
    testPaint([](CPicture& p) { win.Display(p); });
    const int r = x + w - 1, b = y + h - 1;
    const auto Is = [](int px, int py, int iColor) { return getpixel(mBuffer, px, py) == iColor; };
    // Each corner of the inner frame is white and has the gap beside and above or
    // below it; so has each corner of the outer frame beyond the gap.
    bool bThere = !Is(x + 1, y + 1, iPlain) && !Is(x + 1, y + 1, iWhite);
    for (const int cx : {x, r})
        for (const int cy : {y, b}) {
            // dx and dy point outward from each corner; the top-left corner gets (-1, -1). There,
            // (x-1, y) and (x, y-1) must be the plain gap. (x-2, y-2) must be the white outer
            // corner, with (x-3, y-2) and (x-2, y-3) plain.
            const int dx = cx == x ? -1 : 1, dy = cy == y ? -1 : 1;
            bThere = bThere && Is(cx, cy, iWhite) && Is(cx + dx, cy, iPlain) && Is(cx, cy + dy, iPlain) &&
                     Is(cx + 2 * dx, cy + 2 * dy, iWhite) && Is(cx + 3 * dx, cy + 2 * dy, iPlain) &&
                     Is(cx + 2 * dx, cy + 3 * dy, iPlain);
        }
    blit(mKept, mBuffer, 0, 0, 0, 0, mBuffer->w, mBuffer->h);
    destroy_bitmap(mKept);
    return bThere;
}

void testClearMapAndUnits() {
    unitClear();
    map.Clear();
    map.bGrid = false;  // a clear keeps the grid setting
    for (CTerrain& t : terrain) t.Purge();
}

int testUnitsFromPlacements(int iMax) {
    unitClear();
    int iUnits = 0;
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) {
            // A class of 0 marks a cell with no unit. Units stop at iMax or at the size of the
            // table, giMaxUnits, whichever comes first.
            if (map.iGeneric[x][y] == 0 || iUnits >= iMax || iUnits >= giMaxUnits) continue;
            CUnit& u = unit[iUnits++];
            // Each unit starts from a default CUnit so nothing carries over from an earlier test.
            u = CUnit();
            u.bActive = true;
            u.iClass = map.iGeneric[x][y];
            u.iFaction = map.iFaction[x][y];
            u.iLocX = x;
            u.iLocY = y;
            u.iMoves = rank[u.iClass].iBMOV;
            u.iNear = rank[u.iClass].iNear;
            u.iRange = rank[u.iClass].iRange;
        }
    return iUnits;
}
