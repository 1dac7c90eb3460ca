// The map editor: paints terrain, units and flags straight onto the one map, with
// a tool palette and a menu that makes, saves and loads map files.
#pragma once

#include <string>

#include "data/map_camera.h"
#include "gui/gui_main.h"

// Editor tools, also the palette's button ids.
inline constexpr int giToolTerrain = 0;
inline constexpr int giToolUnit = 1;
inline constexpr int giToolEraser = 2;
inline constexpr int giToolFlag = 3;

// The view's camera (its cell, pixel offset and scroll counters) is the editor's own.
class CMapEditor : public stCamera {
public:
    // One run of the editor, from a new map of rule set "classic" to "quit".
    int TileRover();

private:
    bool bQuit = false;
    int iClass = 0;        // unit class: one the rule set defines
    int iFaction = 0;      // faction of the unit and flag tools: one the rule set defines
    int iTool = 0;
    int iTerrain = 0;      // 0 (blank) or a terrain the rule set defines
    int iTerrainAlt = 0;   // tile variant 0 to 18, only for manually smoothed terrain
    int iX = 0;            // screen cell under the mouse
    int iY = 0;
    int iXPos = 0;         // its pixel corner
    int iYPos = 0;
    std::string tFile;     // map file last saved or loaded: the dialogs' default name
    std::string tPath;     // folder of the map files
    CPicture cPicture;     // this frame's picture, kept for its storage
    // Ticks until the view next moves by itself, as the last frame's scroll step
    // left it: a running step, or a request held on.
    int iScrollDue = giLongestRest;
    // The status texts' words, looked up when the editing display is set up (the
    // language file's texts stay as they are meanwhile): not a search of the
    // texts in every frame.
    struct stWords {
        std::string tHorizontal, tVertical, tPlacing, tEraser, tSurplus;
    } sWords;

    int FindMouse_();
    int PointerSet_(bool bSet);
    int RoverGUI_();

    // The steps of one editor frame.
    void Frame_();
    void Dodge_();
    // The square over the cell under the mouse and the tool's preview beside the
    // pointer.
    void DrawMarks_(CPicture& p) const;
    void DrawPreview_(CPicture& p) const;
    void StatusTexts_();
    // Returns the ticks until the view next moves by itself.
    int Scroll_();
    void ToolKeys_();
    void LeftButton_(int x, int y);
    void RightButton_(int x, int y);
    void ValueKeys_();
    // Offsets within the map; a running step that would leave it is dropped.
    void ClampView_();
    // Selections on slots the loaded rule set defines (the nearest one), and the
    // variant only for manually smoothed terrain.
    void ClampSelection_();
    void NewMap_();

    // Palette and menu (editor_menu.cpp).
    int Palette_();
    int PaletteDisplay_();
    int Menu_();
    int MenuDisplay_();
    // Tells the user what went wrong (a text of "map_editor", then tAfter) until
    // "okay" or Esc.
    void Notice_(const std::string& tHandle, const std::string& tAfter = "");
    // The map as the view shows it, for the palette and the menu to draw behind them.
    void DrawMap_(CPicture& p) const;
    // The map drawn into the back buffer at once, a backdrop for a notice.
    void PaintMap_() const;
    // The map's steps of a frame: the reach overlay's pulse and the unit step (the
    // sprite clock of the placed units). Returns the ticks until the map next
    // changes by itself.
    int StepMap_();
    // One frame of a screen over the map (the palette, the menu): the map, its
    // steps, and the GUI.
    void FrameOverMap_();
    // The menu's file entries; "new" answers whether the menu is to be left.
    void MenuSave_();
    void MenuRestore_();
    bool MenuNew_();
};

extern CMapEditor edit;

// Runs the editor until the user quits it; returns 0.
int editMap();
