// The editor's tool palette, its menu and its notices.
#include <allegro.h>

#include "data/file_map.h"
#include "data/map_data.h"
#include "data/ruleset_core.h"
#include "data/unit_data.h"
#include "editor/editor_map-properties.h"
#include "editor/editor_map.h"
#include "gui/file_dialog.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "gui/help_manual.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_draw.h"
#include "system/sys_input.h"
#include "system/sys_font.h"
#include "system/sys_screen.h"
#include "system/sys_text-objects.h"

namespace {

// Menu buttons; each label is the text object of the same id.
constexpr int iMenuContinue = 0;
constexpr int iMenuProperties = 1;
constexpr int iMenuSave = 2;
constexpr int iMenuRestore = 3;
constexpr int iMenuNew = 4;
constexpr int iMenuHelp = 6;
constexpr int iMenuQuit = 7;

// One menu button: its id, its pixel row, and the handle of its label among the "map_editor"
// texts.
struct stMenuEntry {
    int iId;
    int iY;
    const char* tHandle;
};
// Listed top to bottom; MenuDisplay_ puts every button at pixel column 192.
const stMenuEntry sMenuEntries[] = {
    {iMenuNew, 60, "new"},      {iMenuProperties, 100, "prop_ed"}, {iMenuSave, 140, "save"},
    {iMenuRestore, 180, "restore"}, {iMenuHelp, 260, "help"},  {iMenuQuit, 300, "quit"},
    {iMenuContinue, 380, "continue"},
};

// The palette's buttons, in grid units of 16 pixels; their ids are the tools.
struct stPaletteButton {
    int iTool;
    const char* tImages;
    int iY;
};
// Drawing order, top to bottom, which differs from the tool numbering: flag comes second.
const stPaletteButton sPaletteButtons[] = {
    {giToolTerrain, "terrain", 1},
    {giToolFlag, "flag", 3},
    {giToolUnit, "gunit", 5},
    {giToolEraser, "eraser", 7},
};

constexpr int iNoticeOkay = 2;  // button and its label
constexpr int iNoticeText = 0;

}  // namespace

void CMapEditor::DrawMap_(CPicture& p) const {
    p.Fill(makecol(0, 0, 0));  // where no terrain is drawn
    // The pixel offsets shift the whole view while a scroll step is under way.
    map.Draw(p, iOffsetX, iOffsetY, iOffsetXX, iOffsetYY);
}

// Draws the map into a temporary picture and paints it at once, so that the screen snapshot a
// following Notice_ takes shows the map, not the dialog that has just closed.
void CMapEditor::PaintMap_() const {
    CPicture p;
    DrawMap_(p);
    guiPaint(p);
}

// The overlay pulse is given the ticks the last wait stood for; the unit step's answer bounds how
// long the next frame may wait.
int CMapEditor::StepMap_() {
    map.Pulse(timeTicksPast());
    return unitUpdate();
}

// No scroll step runs behind the palette or the menu, so only the map's own changes bound the
// wait.
void CMapEditor::FrameOverMap_() {
    cPicture.Clear();
    DrawMap_(cPicture);
    displayAll(cPicture, StepMap_());
}

// Opens the palette over the map; a click on a tool button selects that tool and closes it, while
// Esc or the right button closes it with the tool unchanged. The pointer is set and the editing
// texts rebuilt only afterwards, because guiKillAll dropped them and the cursor must match the new
// tool.
int CMapEditor::Palette_() {
    guiKillAll();
    PointerSet_(false);
    PaletteDisplay_();
    bool bClose = false;
    while (!bClose) {
        FrameOverMap_();
        for (const stPaletteButton& b : sPaletteButtons) {
            if (!butCheck(b.iTool)) continue;
            iTool = b.iTool;
            bClose = true;
        }
        if (keyCheck(KEY_ESC) || (mouseHeld() & 2)) bClose = true;
    }
    guiKillAll();
    PointerSet_(true);
    RoverGUI_();
    return 0;
}

int CMapEditor::PaletteDisplay_() {
    guiEZ(16);
    for (const stPaletteButton& b : sPaletteButtons) butNew(b.iTool, 1, b.iY, b.tImages, 0);
    win.New(1, "window", 1, 22, 38, 7);
    guiEZ(1);
    return 0;
}

// Clearing the keys on entry keeps the Esc that opened the menu from closing it at once, and
// clearing them on exit keeps the Esc that left it from reopening it.
int CMapEditor::Menu_() {
    keyReset();
    guiKillAll();
    MenuDisplay_();
    bool bLeave = false;
    while (!bLeave && !butCheck(iMenuContinue)) {
        FrameOverMap_();
        // The sub-screens reuse window and button ids that the menu also uses, so the menu's GUI
        // is killed before each one and rebuilt after it.
        if (butCheck(iMenuProperties)) {
            guiKillAll();
            mapProperties();
            MenuDisplay_();
        }
        if (butCheck(iMenuSave)) MenuSave_();
        if (butCheck(iMenuRestore)) MenuRestore_();
        // A rule set that fails to load returns false and keeps the menu open.
        if (butCheck(iMenuNew)) bLeave = MenuNew_();
        if (butCheck(iMenuHelp)) {
            guiKillAll();
            htmManual("index");
            parStrings(txt, "map_editor");
            MenuDisplay_();
        }
        if (butCheck(iMenuQuit)) {
            bQuit = true;
            bLeave = true;
        }
        if (keyCheck(KEY_ESC)) bLeave = true;
    }
    keyReset();
    guiKillAll();
    RoverGUI_();
    return 0;
}

int CMapEditor::MenuDisplay_() {
    win.New(1, "window", 164, 48, 311, 384);
    for (const stMenuEntry& e : sMenuEntries) butNewLabelled(e.iId, 192, e.iY, "big_01", txt.Get(e.tHandle));
    return 0;
}

void CMapEditor::MenuSave_() {
    guiKillAll();
    // An empty name means the dialog was cancelled, and nothing is saved.
    const std::string tName = saveDialog(tPath, ".map", tFile, "Save Map As...", 0);
    if (!tName.empty()) {
        tFile = tName;
        // Units beyond the edges of a map made smaller stay in the editor, not in the file.
        const int iLeftOut = map.UnitsWithin(giMaxMapSize, giMaxMapSize) - giTotalUnits;
        // A failed save takes the place of the left-out notice.
        if (saveMap(tPath + tFile) != 0) {
            PaintMap_();
            Notice_("save_failed");
        } else if (iLeftOut > 0) {
            PaintMap_();
            Notice_("save_left_out", txtInt(iLeftOut));
        }
    }
    MenuDisplay_();
}

void CMapEditor::MenuRestore_() {
    guiKillAll();
    const std::string tName = loadDialog(tPath, ".map", tFile, "Load Map File...", 0);
    // A refused file changes nothing, not even the default name, so that a later
    // save does not overwrite the file that failed to load.
    int iDropped = 0;
    if (!tName.empty() && loadMap(tPath + tName, &iDropped) == 0) {
        iOffsetX = 0;
        iOffsetY = 0;
        tFile = tName;
        // A loaded map gets the same tile sheet as a new one, and its unit count and the
        // selections are fitted to the file and the rule set.
        map.LoadTiles("001");
        giTotalUnits = map.UnitsWithin(map.iSizeX, map.iSizeY);
        ClampSelection_();
        // Saved over its file, the map would lose what its rule set lacks.
        if (iDropped > 0) {
            PaintMap_();
            Notice_("load_dropped", txtInt(iDropped));
        }
    } else if (!tName.empty()) {
        PaintMap_();
        Notice_("load_failed");
    }
    MenuDisplay_();
}

bool CMapEditor::MenuNew_() {
    guiKillAll();
    const std::string tName = loadDialog(sys_tRuleSetPath, "", "", "Select a Rule Set", FA_DIREC);
    // A cancelled choice leaves the menu with the map untouched.
    if (tName.empty()) return true;
    if (rulesetLoad(tName) != 0) {
        PaintMap_();
        Notice_("not_ruleset");
        MenuDisplay_();
        return false;
    }
    NewMap_();
    return true;
}

// The notice replaces whatever GUI was up, so callers rebuild their own afterwards. Its backdrop
// is the screen as it stands, darkened.
void CMapEditor::Notice_(const std::string& tHandle, const std::string& tAfter) {
    guiKillAll();
    BITMAP* mBG = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    screenGet(mBG);
    guiDarken(mBG, 0, 0, sys_iScreenWidth, sys_iScreenHeight);
    win.New(1, "window", 144, 176, 352, 128);
    txtNew(iNoticeText, 160, 192, txt.Get(tHandle) + tAfter, 3, 320, 0, 0);
    butNewLabelled(iNoticeOkay, 264, 272, "sml_01", txt.Get("okay"));
    bool bDone = false;
    while (!bDone) {
        displayAll(mBG);
        bDone = butCheck(iNoticeOkay) || keyCheck(KEY_ESC) || keyCheck(KEY_ENTER);
    }
    guiKillAll();
    destroy_bitmap(mBG);
}
