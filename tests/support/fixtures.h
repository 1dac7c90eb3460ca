// Shared test helpers: counting seams, a temporary working folder, synthetic font
// sheets and a reader that turns drawn glyphs back into text.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct BITMAP;
class CPicture;

// Calls made through the seams since the last reset.
struct stSeamCalls {
    int iRetrace = 0;
    int iPresent = 0;
    int iFill = 0;
    int iFillColor = 0;
    int iMidiPlay = 0;
    int iMidiStop = 0;
    BITMAP* mCursorOn = nullptr;  // where the cursor is shown now
    int iPresentWithCursor = 0;   // frames presented with the cursor drawn on them
};
extern stSeamCalls gSeamCalls;
// Keys waiting in the fake key queue (scan code << 8 | character), and the
// result the fake display-mode call gives for each card (0 = set).
extern std::deque<int> gSeamKeys;
extern std::map<int, int> gSeamModeResult;
extern std::vector<int> gSeamModesSet;  // the cards asked for, in order
extern const std::string gTinyMidi;     // a minimal one-note MIDI file
// The fake pause: the next tick comes at once, and a rest ends at it, so a
// headless frame stands for one tick unless a test sleeps through more on purpose.
void testTickAtOnce();
void testUseFakeSeams();
// A frame clock for tests of resting: every pause of a wait is one tick of the
// 60 Hz callback, and input comes (timeWake) on tick iInputAt (0: never), both
// counted in giTestTicks from this call. testUseFakeSeams puts the plain one back.
extern int giTestTicks;
void testUseTickingClock(int iInputAt = 0);

// Paints into mBuffer at once what fnDraw puts into a picture.
void testPaint(const std::function<void(CPicture&)>& fnDraw);

// Keeps a copy of the colour chart and puts it back when it goes out of scope.
class CChartKeeper {
public:
    CChartKeeper();
    ~CChartKeeper();

private:
    std::vector<int> iSaved;
};

// Puts every settings flag and lookup root back to its starting value.
void testResetGlobals();

// A fresh temporary folder made the working folder for the fixture's lifetime.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    // Writes a file (parent folders made as needed), relative to the folder.
    void Write(const std::string& tPath, const std::string& tContent) const;
    const std::string& Path() const { return tPath; }
    // Copies the fixture rule sets (tests/fixtures/rulesets/) into shared/rulesets/.
    void CopyRuleSets() const;

private:
    std::string tPath;
    std::string tOldWorkingFolder;
};

// The 11 values of a map file's cell: terrain and variant of the four layers, the
// placed unit's class and faction, the flag's owner.
using stMapCell = std::array<int, 11>;
inline constexpr stMapCell gsPlainCell = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
// The text of a current-version map file of rule set tRuleSet, w by h cells of
// gsPlainCell but for the cells given by their (x, y).
std::string testMapText(const std::string& tRuleSet, int w, int h,
                        const std::map<std::pair<int, int>, stMapCell>& sCells);

// Writes a w by h image of one colour, making its folders; the format follows the
// extension.
void testWriteImage(const std::string& tPath, int w, int h, int iColor);

// Writes a font sheet of w by h cells: glyph c is a solid block of the colour
// testGlyphColor(c), except the space, which is blank; iAdvance[c] < w puts the
// blue advance marker (a value >= w leaves the marker out).
void testWriteFontSheet(const std::string& tPath, int iCellWidth, int iCellHeight,
                        const std::vector<int>& iAdvance);
int testGlyphColor(int iCode);
// Loads a sheet of 8 by 8 cells with every advance 8 into font slot iFont.
void testLoadBlockFont(int iFont);
// The block-font glyphs drawn on row y of mBuffer: the first and last pixel columns
// that hold one (-1 when none) and the text read from the first.
struct stGlyphLine {
    int iLeft = -1;
    int iRight = -1;
    std::string tText;
};
stGlyphLine testGlyphLine(int y);
// Whether one of the active windows stands at (x, y), w by h pixels: its inner
// frame on that rectangle and its outer frame two pixels out. The windows are
// drawn alone on a plain picture; mBuffer is left as it was.
bool testWindowAt(int x, int y, int w, int h);
// A new map without the grid, no live units and no terrain type defined.
void testClearMapAndUnits();
// Turns the first iMax units placed on the map (column by column) into live units
// of their class and faction, with the class's movement points and attack band;
// the rest of the unit table is cleared. Returns how many it made.
int testUnitsFromPlacements(int iMax);
// Reads mBuffer back as text: one string per 8-pixel row band from (iLeft, iTop),
// one character per 8-pixel column, ' ' where nothing was drawn.
std::vector<std::string> testReadBlocks(int iLeft, int iTop, int iRows, int iColumns);
