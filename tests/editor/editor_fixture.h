// A working folder for runs of the map editor: the fixture rule sets ("classic":
// terrains Blank, Plains (smoothed), Forest (manual, over Plains), Fort; classes
// Soldier and Archer; factions Red and Blue), the shipped English editor texts,
// and cursors told apart by their widths. GUI buttons have no images here, so
// each is the 16 by 16 placeholder at its corner.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/editor_map.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "system/globals.h"
#include "system/sys_text-objects.h"

class EditorTest : public ::testing::Test {
protected:
    // Cursor widths: the tools' in tool order, then the plain pointer.
    static constexpr int iCursorWidth[] = {20, 21, 22, 23};
    static constexpr int iPointerWidth = 24;

    void SetUp() override {
        testResetGlobals();
        guiKillAll();
        tmp.CopyRuleSets();
        namespace fs = std::filesystem;
        const fs::path tTexts = fs::path(TESTS_FIXTURES).parent_path().parent_path() / "game" /
                                "system" / "text" / "EN";
        fs::create_directories(fs::path(tmp.Path()) / "system/text/EN");
        for (const char* tName : {"map_editor.txt", "edit_select.txt"})
            fs::copy(tTexts / tName, fs::path(tmp.Path()) / "system/text/EN" / tName);
        sys_tLanguage = "EN";
        const char* tCursors[] = {"terrain_tool_01", "unit_tool_01", "erase_tool_01",
                                  "flag_tool_01", "pointer_01"};
        for (int i = 0; i < 5; i++) WriteImage("system/images/mouse/" + std::string(tCursors[i]),
                                               i < 4 ? iCursorWidth[i] : iPointerWidth, 8, 0);
        fs::create_directories(fs::path(tmp.Path()) / "shared/maps");
        map.bGrid = false;  // a new map keeps the grid setting
    }
    void TearDown() override {
        guiKillAll();
        testResetGlobals();
    }

    // A plain image file (no extension in tName) for the image search to find.
    void WriteImage(const std::string& tName, int w, int h, int iColor) const {
        BITMAP* m = create_bitmap(w, h);
        clear_to_color(m, iColor);
        std::filesystem::create_directories(std::filesystem::path(tName).parent_path());
        save_bmp((tName + ".bmp").c_str(), m, nullptr);
        destroy_bitmap(m);
    }

    // The pixel centre of a screen cell.
    static int At(int iCell) { return 32 * iCell + 16; }
    static std::string Text(int iId) { return sText[iId].tText; }
    static int Cursor() { return mMouse ? mMouse->w : 0; }

    // The menu (Esc), then its "quit" button.
    static CInputScript& Quit(CInputScript& s) {
        return s.Tap(KEY_ESC).Wait(2).Click(200, 308).Wait(2);
    }

    CTempFolder tmp;
};
