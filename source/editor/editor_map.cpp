#include "editor/editor_map.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/ruleset_core.h"
#include "data/unit_data.h"
#include "gui/gui_main.h"
#include "gui/help_manual.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_font.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

CMapEditor edit;

namespace {

// Text objects of the editing display.
constexpr int iTextAction = 0;  // "placing" or "eraser", in the panel
constexpr int iTextChoice = 1;  // the terrain or class being placed, below it
constexpr int iTextColumn = 2;
constexpr int iTextRow = 3;
constexpr int iTextHint = 4;
constexpr int iTextSurplus = 5;
constexpr int iPanel = 1;

const char* const tToolCursors[] = {"terrain_tool_01", "unit_tool_01", "erase_tool_01",
                                    "flag_tool_01"};

// Where the display goes while the mouse is in a zone of screen cells (the first
// matching row wins); in grid units of 16 pixels. Outside every zone nothing moves.
struct stDodge {
    int iLeft, iRight, iTop, iBottom;  // the zone, inclusive
    int iTextsColumn;                  // column of the hint, column, row and surplus texts
    int iPanelY;                       // the panel's row; the two panel texts follow it
};
const stDodge sDodges[] = {
    {0, 6, 0, 5, 30, 25},
    {12, INT_MAX, 0, 5, 1, 25},
    {0, 6, 9, INT_MAX, 30, 1},
};
constexpr int iPanelX = 1;
constexpr int iPanelTextX = 5;

bool InMap_(int x, int y) { return x >= 0 && y >= 0 && x < map.iSizeX && y < map.iSizeY; }

// The terrains the editor offers: the blank one and those the rule set defines.
bool Offered_(int iTerrain) { return iTerrain == 0 || terrainDefined(iTerrain); }

// The next slot after iFrom in the direction iStep (1 or -1), among 0 to iSize - 1,
// that fnDefined accepts; iFrom when there is none, so that the selections step
// over the numbers a rule set leaves out.
int Stepped_(int iFrom, int iStep, int iSize, bool (*fnDefined)(int)) {
    for (int i = iFrom + iStep; i >= 0 && i < iSize; i += iStep)
        if (fnDefined(i)) return i;
    return iFrom;
}

// iFrom when it is defined, else the nearest defined slot above it, else below it.
int Nearest_(int iFrom, int iSize, bool (*fnDefined)(int)) {
    if (fnDefined(iFrom)) return iFrom;
    const int iUp = Stepped_(iFrom, 1, iSize, fnDefined);
    return iUp != iFrom ? iUp : Stepped_(iFrom, -1, iSize, fnDefined);
}

}  // namespace

int editMap() {
    edit.TileRover();
    return 0;
}

int CMapEditor::TileRover() {
    if (rulesetLoad("classic") != 0) {
        // Editing on the tables of whatever was loaded before would be editing blind.
        parStrings(txt, "map_editor");
        PointerSet_(false);
        Notice_("start_failed");
        return 0;
    }
    bQuit = false;
    iOffsetX = 0;
    iOffsetY = 0;
    iScrollSpeed = 4;
    parStrings(txt, "map_editor");
    NewMap_();
    tPath = sys_tMPMapPath;
    RoverGUI_();
    while (!bQuit) Frame_();
    guiKillAll();
    PointerSet_(false);
    return 0;
}

void CMapEditor::NewMap_() {
    map.Clear();
    map.LoadTiles("001");
    iTool = giToolTerrain;
    PointerSet_(true);
    iTerrain = 1;
    iTerrainAlt = 0;
    iClass = 1;
    iFaction = 1;
    ClampSelection_();
}

void CMapEditor::ClampSelection_() {
    iTerrain = Nearest_(std::clamp(iTerrain, 0, giMaxTerrains - 1), giMaxTerrains, Offered_);
    iClass = Nearest_(std::clamp(iClass, 1, giMaxClasses - 1), giMaxClasses, classDefined);
    iFaction = Nearest_(std::clamp(iFaction, 1, giMaxFactions - 1), giMaxFactions, factionDefined);
    // Only manually smoothed terrain has variants to choose from.
    if (terrain[iTerrain].iSmooth != giSmoothManual) iTerrainAlt = 0;
}

void CMapEditor::ClampView_() {
    const int iLimitX = std::max(0, map.iSizeX - giTilesWide);
    const int iLimitY = std::max(0, map.iSizeY - giTilesHigh);
    iOffsetX = std::clamp(iOffsetX, 0, iLimitX);
    iOffsetY = std::clamp(iOffsetY, 0, iLimitY);
    // A positive pixel offset is a step towards the first cell, a negative one away from it.
    if ((iOffsetX == 0 && iOffsetXX > 0) || (iOffsetX == iLimitX && iOffsetXX < 0)) iOffsetXX = 0;
    if ((iOffsetY == 0 && iOffsetYY > 0) || (iOffsetY == iLimitY && iOffsetYY < 0)) iOffsetYY = 0;
}

void CMapEditor::Frame_() {
    FindMouse_();
    guiEZ(16);
    Dodge_();
    ClampView_();
    StatusTexts_();
    cPicture.Clear();
    // The placed units show the sprite clock before the frame's unit step, the
    // tool's preview the clock after it.
    DrawMap_(cPicture);
    const int iDue = StepMap_();
    DrawMarks_(cPicture);
    displayAll(cPicture, std::min(iDue, iScrollDue));
    iScrollDue = Scroll_();
    guiEZ(1);
    ToolKeys_();
    const int iButtons = mouseHeld();
    if (iButtons & 1) LeftButton_(iOffsetX + iX, iOffsetY + iY);
    if (iButtons & 2) RightButton_(iOffsetX + iX, iOffsetY + iY);
    ValueKeys_();
    if (keyCheck(KEY_G)) map.ToggleGrid();
    if (keyCheck(KEY_TAB) || (mouseHeld() & 4)) Palette_();
    if (keyCheck(KEY_F1)) {
        guiKillAll();
        PointerSet_(false);
        htmManual("index");
        parStrings(txt, "map_editor");  // the help viewer put its own texts there
        PointerSet_(true);
        RoverGUI_();
    }
    if (keyCheck(KEY_ESC)) {
        PointerSet_(false);
        Menu_();
        PointerSet_(true);
    }
}

int CMapEditor::FindMouse_() {
    iX = mouse_x / giTileX;
    iY = mouse_y / giTileY;
    iXPos = giTileX * iX;
    iYPos = giTileY * iY;
    return 0;
}

void CMapEditor::Dodge_() {
    for (const stDodge& d : sDodges) {
        if (iX < d.iLeft || iX > d.iRight || iY < d.iTop || iY > d.iBottom) continue;
        txtMove(iTextHint, d.iTextsColumn, 1);
        txtMove(iTextColumn, d.iTextsColumn, 3);
        txtMove(iTextRow, d.iTextsColumn, 4);
        txtMove(iTextSurplus, d.iTextsColumn, 6);
        win.Move(iPanel, iPanelX, d.iPanelY);
        txtMove(iTextAction, iPanelTextX, d.iPanelY + 1);
        txtMove(iTextChoice, iPanelTextX, d.iPanelY + 2);
        return;
    }
}

void CMapEditor::DrawMarks_(CPicture& p) const {
    p.Shade(iXPos, iYPos, iXPos + giTileX - 1, iYPos + giTileY - 1, makecol(255, 255, 255),
            giRestingTranslucency);
    DrawPreview_(p);
}

void CMapEditor::DrawPreview_(CPicture& p) const {
    const int px = mouse_x + 16;
    const int py = mouse_y;
    switch (iTool) {
        case giToolTerrain:
            // The outline frames the piece's lower part, the cell it covers.
            if (iTerrain == 0) {
                p.Box(px - 1, py + 15, px + giTileX, py + giTileHeight, makecol(0, 0, 0));
            } else {
                p.Frame(px - 1, py + 15, px + giTileX, py + giTileHeight, makecol(0, 0, 0));
                p.Masked(map.mTiles, giTileWidth * (iTerrainAlt + 1), giTileHeight * iTerrain, px,
                         py, giTileWidth, giTileHeight);
            }
            break;
        case giToolUnit:
            unitDisplay(p, iClass, iFaction, 0, px, py + 16);
            break;
        case giToolFlag:
            p.Sprite(faction[iFaction].mBanner, px - 32, py - 48);
            break;
        default:
            break;
    }
}

void CMapEditor::StatusTexts_() {
    txtReset(iTextColumn, sWords.tHorizontal + " " + txtInt(iOffsetX + iX + 1));
    txtReset(iTextRow, sWords.tVertical + " " + txtInt(iOffsetY + iY + 1));
    static const std::string tNone;
    const std::string& tChoice = iTool == giToolTerrain ? terrain[iTerrain].tName
                                 : iTool == giToolUnit  ? rank[iClass].tName
                                                        : tNone;
    txtReset(iTextAction, iTool == giToolEraser ? sWords.tEraser : sWords.tPlacing);
    txtReset(iTextChoice, tChoice);
    txtReset(iTextSurplus,
             iTool == giToolUnit ? sWords.tSurplus + txtInt(giMaxUnits - giTotalUnits) : tNone);
}

int CMapEditor::Scroll_() {
    const int iDue = cameraScroll(*this);
    ClampView_();
    return std::min(iDue, cameraRequests(*this, map.iSizeX, map.iSizeY));
}

int CMapEditor::PointerSet_(bool bSet) {
    mouseGFX(bSet ? tToolCursors[iTool] : "pointer_01");
    return 0;
}

int CMapEditor::RoverGUI_() {
    sWords = {txt.Get("horizontal"), txt.Get("vertical"), txt.Get("placing"), txt.Get("eraser"),
              txt.Get("surplus")};
    guiEZ(16);
    win.New(iPanel, "window", iPanelX, 25, 8, 4);
    txtNew(iTextAction, iPanelTextX, 26, sWords.tPlacing, 2, -1, 1, 0);
    txtNew(iTextChoice, iPanelTextX, 27, "", 2, -1, 1, 0);
    txtNew(iTextHint, 1, 1, txt.Get("forpal"), 4, -1, 0, 0);
    txtNew(iTextColumn, 1, 3, "", 4, -1, 0, 0);
    txtNew(iTextRow, 1, 4, "", 4, -1, 0, 0);
    txtNew(iTextSurplus, 1, 6, "", 4, -1, 0, 0);
    guiEZ(1);
    return 0;
}

void CMapEditor::ToolKeys_() {
    const int iKeys[] = {KEY_T, KEY_U, KEY_E, KEY_F};  // in tool order
    for (int t = giToolTerrain; t <= giToolFlag; t++) {
        if (!keyCheck(iKeys[t])) continue;
        iTool = t;
        PointerSet_(true);
    }
}

void CMapEditor::LeftButton_(int x, int y) {
    if (!InMap_(x, y)) return;
    const bool bFaction = factionDefined(iFaction);  // a rule set may define none
    switch (iTool) {
        case giToolTerrain: {
            // An overlay terrain always goes over its base.
            const int b = terrainFind(terrain[iTerrain].tBase);
            const bool bBase = b != -1;
            map.iTerrain[0][x][y] = bBase ? b : iTerrain;
            map.iTile[0][x][y] = bBase ? 0 : iTerrainAlt;
            map.iTerrain[1][x][y] = bBase ? iTerrain : 0;
            map.iTile[1][x][y] = bBase ? iTerrainAlt : 0;
            break;
        }
        case giToolUnit:
            // The battle's unit table holds 100: at the limit not even a replacement.
            if (giTotalUnits >= giMaxUnits || !classDefined(iClass) || !bFaction) break;
            if (map.iGeneric[x][y] == 0) giTotalUnits++;
            map.iGeneric[x][y] = iClass;
            map.iFaction[x][y] = iFaction;
            break;
        case giToolEraser:
            if (map.iGeneric[x][y] == 0) break;
            map.iGeneric[x][y] = 0;
            giTotalUnits--;
            break;
        case giToolFlag:
            if (bFaction) map.iFlag[x][y] = iFaction;
            break;
        default:
            break;
    }
}

void CMapEditor::RightButton_(int x, int y) {
    if (!InMap_(x, y)) return;
    switch (iTool) {
        case giToolTerrain: {
            int l = 2;
            while (l > 0 && map.iTerrain[l][x][y] == 0) l--;
            iTerrain = map.iTerrain[l][x][y];
            iTerrainAlt = map.iTile[l][x][y];
            break;
        }
        case giToolUnit:
            if (map.iGeneric[x][y] != 0) {
                iClass = map.iGeneric[x][y];
                iFaction = map.iFaction[x][y];
            } else {
                iTool = giToolEraser;
                PointerSet_(true);
            }
            break;
        case giToolFlag:
            map.iFlag[x][y] = -1;
            break;
        default:
            break;
    }
}

void CMapEditor::ValueKeys_() {
    // Of each pair the first key is asked first; a pair acts once a frame.
    const bool bDown = keyCheck(KEY_MINUS_PAD) || keyCheck(KEY_MINUS);
    const bool bUp = keyCheck(KEY_PLUS_PAD) || keyCheck(KEY_EQUALS);
    const bool bNext = keyCheck(KEY_STOP) || keyCheck(KEY_ASTERISK);
    const bool bPrevious = keyCheck(KEY_COMMA) || keyCheck(KEY_SLASH_PAD);
    if (iTool == giToolTerrain) {
        if (bDown) iTerrain = Stepped_(iTerrain, -1, giMaxTerrains, Offered_);
        if (bUp) iTerrain = Stepped_(iTerrain, 1, giMaxTerrains, Offered_);
        if (bNext && iTerrainAlt < giMaxTileVariant) iTerrainAlt++;
        if (bPrevious && iTerrainAlt > 0) iTerrainAlt--;
    }
    if (iTool == giToolUnit) {
        if (bDown) iClass = Stepped_(iClass, -1, giMaxClasses, classDefined);
        if (bUp) iClass = Stepped_(iClass, 1, giMaxClasses, classDefined);
    }
    if (iTool == giToolUnit || iTool == giToolFlag) {
        if (bNext) iFaction = Stepped_(iFaction, 1, giMaxFactions, factionDefined);
        if (bPrevious) iFaction = Stepped_(iFaction, -1, giMaxFactions, factionDefined);
    }
    ClampSelection_();
}
