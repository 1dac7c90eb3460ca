#include "editor/editor_map-properties.h"

#include <allegro.h>

#include "data/file_map.h"
#include "data/map_data.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_screen.h"
#include "system/sys_text-objects.h"

CMapProp mapprop;

namespace {

constexpr int iOkay = 2;  // button and its label
constexpr int iWidthText = 9;
constexpr int iHeightText = 11;
constexpr int iWidthUp = 8;
constexpr int iWidthDown = 9;
constexpr int iHeightUp = 10;
constexpr int iHeightDown = 11;

// The sizes the editor keeps a map within, in cells.
constexpr int iMinWide = giTilesWide;
constexpr int iMinHigh = giTilesHigh;

}  // namespace

void mapProperties() { mapprop.Core(); }

void CMapProp::Setup() {
    mBG = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    screenGet(mBG);
    win.New(0, "default", 128, 96, 384, 288);
    win.New(1, "default", 144, 80, 192, 32);
    txtNew(15, 152, 88, txt.Get("prop"), 2, -1, 0, 0);
    // Each text becomes one line of the map file, which holds at most giMaxMapLine
    // characters; the name and the author also keep to one line of their box.
    txtNew(5, 144, 128, txt.Get("name"), 2, -1, 0, 0);
    field.New(5, 2, map.tName, 272, 128, 222, 16, giMaxMapLine);
    txtNew(6, 144, 148, txt.Get("author"), 2, -1, 0, 0);
    field.New(6, 2, map.tAuthor, 272, 148, 222, 16, giMaxMapLine);
    txtNew(7, 144, 168, txt.Get("desc"), 2, -1, 0, 0);
    field.New(7, 3, map.tDescription, 272, 168, 222, 96, giMaxMapLine);
    txtNew(8, 144, 268, txt.Get("wide"), 2, -1, 0, 0);
    txtNew(iWidthText, 164, 290, txtInt(map.iSizeX), 2, -1, 0, 0);
    butNew(iWidthUp, 144, 288, "up", 0);
    butNew(iWidthDown, 144, 296, "down", 0);
    txtNew(10, 320, 268, txt.Get("high"), 2, -1, 0, 0);
    txtNew(iHeightText, 340, 290, txtInt(map.iSizeY), 2, -1, 0, 0);
    butNew(iHeightUp, 320, 288, "up", 0);
    butNew(iHeightDown, 320, 296, "down", 0);
    butNewLabelled(iOkay, 384, 344, "sml_01", txt.Get("okay"));
}

void CMapProp::Core() {
    Setup();
    // The cells beyond a smaller size keep what they hold, and come back when it
    // grows again: but never so many units that the map holds more than a map may.
    const auto fits = [](int iWide, int iHigh) { return map.UnitsWithin(iWide, iHigh) <= giMaxUnits; };
    while (!butCheck(iOkay)) {
        displayAll(mBG);
        const int iWide = map.iSizeX, iHigh = map.iSizeY;
        if (butCheck(iWidthUp) && iWide < giMaxMapSize && fits(iWide + 1, iHigh)) map.iSizeX++;
        if (butCheck(iWidthDown) && iWide > iMinWide) map.iSizeX--;
        if (butCheck(iHeightUp) && iHigh < giMaxMapSize && fits(map.iSizeX, iHigh + 1)) map.iSizeY++;
        if (butCheck(iHeightDown) && iHigh > iMinHigh) map.iSizeY--;
        // The free slots and their cap follow the units inside the map.
        if (map.iSizeX != iWide || map.iSizeY != iHigh)
            giTotalUnits = map.UnitsWithin(map.iSizeX, map.iSizeY);
        txtReset(iWidthText, txtInt(map.iSizeX));
        txtReset(iHeightText, txtInt(map.iSizeY));
    }
    guiKillAll();
    destroy_bitmap(mBG);
    mBG = nullptr;
}
