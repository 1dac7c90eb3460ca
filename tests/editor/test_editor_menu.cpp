// The editor's palette and menu: saving and restoring through the file dialogs,
// a new map on a picked rule set, and what the user is told when one of them fails.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/file_map.h"
#include "data/ruleset_core.h"
#include "editor/editor_fixture.h"
#include "gui/gui_buttons.h"
#include "system/sys_input.h"

namespace fs = std::filesystem;

namespace {

// Menu buttons (16 by 16 placeholders at their corners), and the dialogs'.
constexpr int iNewY = 68, iSaveY = 148, iRestoreY = 188, iQuitY = 308, iContinueY = 388;
constexpr int iMenuX = 200;
constexpr int iDialogButtonsY = 328, iDialogSaveX = 200, iDialogCancelX = 344;
constexpr int iLoadRowX = 200, iLoadRowY = 168;  // row i is 16 pixels lower

CInputScript& Menu(CInputScript& s, int iEntryY) {
    return s.Tap(KEY_ESC).Wait(2).Click(iMenuX, iEntryY).Wait(2);
}

// The box starts with the last file name of this run, if any: cleared first.
CInputScript& SaveAs(CInputScript& s, const std::string& tName) {
    Menu(s, iSaveY).Click(300, 166).Keys(std::vector<int>(24, KEY_BACKSPACE << 8 | 8)).Type(tName);
    return s.Click(iDialogSaveX, iDialogButtonsY).Wait(2);
}

CInputScript& Restore(CInputScript& s, int iRow) {
    return Menu(s, iRestoreY).Click(iLoadRowX, iLoadRowY + 16 * iRow).Wait(2);
}

std::string Read(const std::string& tPath) {
    std::ifstream f(tPath, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The notice shows a text of the editor's file; Enter dismisses it.
void ExpectNotice(const char* tHandle) {
    EXPECT_FALSE(txt.Get(tHandle).empty()) << tHandle;
    EXPECT_EQ(sText[0].tText, txt.Get(tHandle));
}

TEST_F(EditorTest, ASavedMapComesBackWithItsUnitsCountedAndIsTheNextDefaultName) {
    CInputScript s;
    s.Tap(KEY_EQUALS).Tap(KEY_STOP).Tap(KEY_STOP).Paint(At(3), At(4));  // Forest, variant 2
    s.Tap(KEY_U).Paint(At(6), At(6)).Tap(KEY_STOP).Tap(KEY_EQUALS).Paint(At(7), At(6));
    s.Tap(KEY_F).Paint(At(8), At(8));
    SaveAs(s, "first").Then([] { EXPECT_TRUE(fs::exists("shared/maps/first.map")); });
    s.Click(iMenuX, iContinueY).Wait(2).Tap(KEY_E).Paint(At(6), At(6));
    Restore(s, 0).Then([] {
        EXPECT_EQ(map.iGeneric[6][6], 1);
        EXPECT_EQ(map.iFaction[6][6], 1);
        EXPECT_EQ(map.iGeneric[7][6], 2);
        EXPECT_EQ(map.iFaction[7][6], 2);
        EXPECT_EQ(map.iFlag[8][8], 2);
        EXPECT_EQ(map.iTerrain[1][3][4], 2);
        EXPECT_EQ(map.iTile[1][3][4], 2);
        EXPECT_EQ(giTotalUnits, 2);
    });
    s.Click(iMenuX, iContinueY).Wait(2).Tap(KEY_U).Wait(1).Then([] {
        EXPECT_EQ(Text(5), "Free slots: 98");
    });
    // Saved again without typing: under the name it was restored from.
    s.Tap(KEY_E).Paint(At(6), At(6));
    Menu(s, iSaveY).Click(iDialogSaveX, iDialogButtonsY).Wait(2).Click(iMenuX, iQuitY).Wait(2);
    editMap();
    ASSERT_EQ(loadMap("shared/maps/first.map"), 0);
    EXPECT_EQ(map.iGeneric[6][6], 0);
    EXPECT_EQ(map.iGeneric[7][6], 2);
}

TEST_F(EditorTest, ARestoredMapOfAnotherRuleSetBringsTheSelectionsWithinIt) {
    // Rule set "other" has one terrain besides blank, one class and one faction.
    std::string tFile = "Korvanthelmire Map File\nver. 0.5.0\nother\nThirty\nme\n\n20\n15\n";
    for (int c = 0; c < 20 * 15; c++)
        tFile += "1\n0\n0\n0\n0\n0\n0\n0\n" + std::string(c < 30 ? "1\n1\n" : "0\n0\n") + "-1\n";
    tmp.Write("shared/maps/thirty.map", tFile);
    CInputScript s;
    s.Tap(KEY_EQUALS).Tap(KEY_EQUALS).Tap(KEY_U).Tap(KEY_EQUALS).Tap(KEY_STOP).Tap(KEY_T);
    Restore(s, 0).Click(iMenuX, iContinueY).Wait(2);
    s.Then([] {
        EXPECT_EQ(map.tRuleSet, "other");
        EXPECT_EQ(Text(1), "Road");
    });
    s.Paint(At(5), At(5)).Tap(KEY_U).Wait(1).Then([] {
        EXPECT_EQ(Text(1), "Cart");
        EXPECT_EQ(Text(5), "Free slots: 70");
    });
    s.Paint(At(6), At(6));
    Quit(s);
    editMap();
    EXPECT_EQ(map.iTerrain[0][5][5], 1);
    EXPECT_EQ(map.iGeneric[6][6], 1);
    EXPECT_EQ(map.iFaction[6][6], 1);
    EXPECT_EQ(giTotalUnits, 31);
}

TEST_F(EditorTest, AFileThatFailsToLoadChangesNeitherTheMapNorTheDefaultName) {
    const std::string tBroken = "Korvanthelmire Map File\nver. 9.9.9\n";
    tmp.Write("shared/maps/broken.map", tBroken);
    CInputScript s;
    s.Tap(KEY_U).Paint(At(6), At(6));
    SaveAs(s, "mine");  // listed after broken.map
    s.Click(iMenuX, iRestoreY).Wait(2).Click(iLoadRowX, iLoadRowY).Wait(2);
    s.Then([] { ExpectNotice("load_failed"); }).Tap(KEY_ENTER).Wait(2).Then([] {
        EXPECT_EQ(map.iGeneric[6][6], 1);
        EXPECT_EQ(map.tRuleSet, "classic");
        EXPECT_EQ(giTotalUnits, 1);
    });
    // A save with the default name goes to the map's own file, not the broken one.
    s.Tap(KEY_ESC).Wait(2).Tap(KEY_E).Paint(At(6), At(6));
    Menu(s, iSaveY).Click(iDialogSaveX, iDialogButtonsY).Wait(2).Click(iMenuX, iQuitY).Wait(2);
    editMap();
    EXPECT_EQ(Read("shared/maps/broken.map"), tBroken);
    ASSERT_EQ(loadMap("shared/maps/mine.map"), 0);
    EXPECT_EQ(map.iGeneric[6][6], 0);
}

TEST_F(EditorTest, AFailedSaveIsToldAndTheEditingGoesOn) {
    fs::remove_all("shared/maps");
    CInputScript s;
    s.Tap(KEY_U).Paint(At(6), At(6));
    SaveAs(s, "lost").Then([] { ExpectNotice("save_failed"); });
    s.Click(272, 280).Wait(2).Click(iMenuX, iContinueY).Wait(2).Paint(At(7), At(6));
    Quit(s);
    editMap();
    EXPECT_EQ(map.iGeneric[6][6], 1);
    EXPECT_EQ(map.iGeneric[7][6], 1);
    EXPECT_EQ(giTotalUnits, 2);
    EXPECT_FALSE(fs::exists("shared/maps/lost.map"));
}

TEST_F(EditorTest, NewStartsOnAPickedRuleSetAndRefusesAFolderThatIsNone) {
    fs::create_directories("shared/rulesets/empty");  // listed between classic and other
    CInputScript s;
    s.Then([] {
        map.iSizeX = 120;
        map.iSizeY = 120;
    });
    s.Move(At(10), At(7)).HoldKey(KEY_RIGHT, 40).Tap(KEY_U).Paint(At(6), At(6));
    // Cancelled: the menu is left and nothing changes.
    Menu(s, iNewY).Click(iDialogCancelX, iDialogButtonsY).Wait(2).Then([] {
        EXPECT_EQ(Text(1), "Soldier");
        EXPECT_EQ(giTotalUnits, 1);
    });
    Menu(s, iNewY).Click(iLoadRowX, iLoadRowY + 16).Wait(2);
    s.Then([] { ExpectNotice("not_ruleset"); }).Tap(KEY_ENTER).Wait(2).Then([] {
        EXPECT_EQ(map.tRuleSet, "classic");
        EXPECT_EQ(map.iSizeX, 120);
        EXPECT_EQ(giTotalUnits, 1);
    });
    s.Click(iMenuX, iNewY).Wait(2).Click(iLoadRowX, iLoadRowY + 32).Wait(2);
    s.Move(At(10), At(7)).Then([this] {
        EXPECT_EQ(map.tRuleSet, "other");
        EXPECT_EQ(map.iSizeX, 20);
        EXPECT_EQ(map.iGeneric[6][6], 0);
        EXPECT_EQ(giTotalUnits, 0);
        EXPECT_EQ(Text(2), "Column 11");  // the view is back at the first cell
        EXPECT_EQ(Text(1), "Road");
        EXPECT_EQ(Cursor(), iCursorWidth[giToolTerrain]);
    });
    Quit(s);
    editMap();
}

TEST_F(EditorTest, TheSelectionsStepOverTheNumbersARuleSetLeavesOut) {
    // Rule set "sparse", listed third: classes 1 Scout, 5 Pike and 20 Slinger,
    // factions 1 and 9, terrains 0 Blank, 1 Grass and 7 Marsh.
    CInputScript s;
    Menu(s, iNewY).Click(iLoadRowX, iLoadRowY + 32).Wait(2);
    struct stStep {
        int iKey;
        const char* tChoice;  // the terrain or class named afterwards
    };
    const stStep sTerrainSteps[] = {{KEY_EQUALS, "Marsh"}, {KEY_EQUALS, "Marsh"}, {KEY_MINUS, "Grass"},
                                    {KEY_MINUS, "Blank"}, {KEY_MINUS, "Blank"}, {KEY_PLUS_PAD, "Grass"}};
    s.Wait(1).Then([] { EXPECT_EQ(Text(1), "Grass"); });
    for (const stStep& t : sTerrainSteps) s.Tap(t.iKey).Wait(1).Then([t] { EXPECT_EQ(Text(1), t.tChoice); });
    const stStep sClassSteps[] = {{KEY_EQUALS, "Pike"}, {KEY_EQUALS, "Slinger"}, {KEY_EQUALS, "Slinger"},
                                  {KEY_MINUS_PAD, "Pike"}, {KEY_MINUS, "Scout"}, {KEY_MINUS, "Scout"},
                                  {KEY_EQUALS, "Pike"}};
    s.Tap(KEY_U);
    for (const stStep& t : sClassSteps) s.Tap(t.iKey).Wait(1).Then([t] { EXPECT_EQ(Text(1), t.tChoice); });
    // Factions 1 and 9: one step each way, none past them.
    s.Paint(At(2), At(2)).Tap(KEY_STOP).Paint(At(3), At(2)).Tap(KEY_ASTERISK).Paint(At(4), At(2));
    s.Tap(KEY_COMMA).Paint(At(5), At(2)).Tap(KEY_SLASH_PAD).Paint(At(6), At(2));
    s.Tap(KEY_F).Tap(KEY_STOP).Paint(At(2), At(3)).Then([] {
        const int iFactions[] = {1, 9, 9, 1, 1};
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(map.iGeneric[2 + i][2], 5) << i;
            EXPECT_EQ(map.iFaction[2 + i][2], iFactions[i]) << i;
        }
        EXPECT_EQ(map.iFlag[2][3], 9);
    });
    Quit(s);
    editMap();
}

TEST_F(EditorTest, ASelectionTheLoadedRuleSetLacksGoesToTheNearestItHasAboveElseBelow) {
    tmp.Write("shared/maps/a_sparse.map", testMapText("sparse", 20, 15, {}));
    tmp.Write("shared/maps/b_classic.map", testMapText("classic", 20, 15, {}));
    CInputScript s;
    // Classic: Fort (3), Archer (2), Blue (2); sparse has terrains 0, 1, 7, classes
    // 1, 5, 20 and factions 1, 9.
    s.Tap(KEY_EQUALS).Tap(KEY_EQUALS).Tap(KEY_U).Tap(KEY_EQUALS).Tap(KEY_STOP);
    Restore(s, 0).Click(iMenuX, iContinueY).Wait(2);
    s.Wait(1).Then([] { EXPECT_EQ(Text(1), "Pike"); });
    s.Paint(At(2), At(2)).Tap(KEY_T).Wait(1).Then([] {
        EXPECT_EQ(map.iFaction[2][2], 9);
        EXPECT_EQ(Text(1), "Marsh");
    });
    s.Tap(KEY_U).Tap(KEY_EQUALS);
    Restore(s, 1).Click(iMenuX, iContinueY).Wait(2);
    s.Wait(1).Then([] { EXPECT_EQ(Text(1), "Archer"); });
    s.Paint(At(2), At(2)).Tap(KEY_T).Wait(1).Then([] {
        EXPECT_EQ(map.iFaction[2][2], 2);
        EXPECT_EQ(Text(1), "Fort");
    });
    Quit(s);
    editMap();
}

TEST_F(EditorTest, AMapThatLosesValuesOnLoadingSaysHowManySoThatItIsNotSavedOverUnseen) {
    // Two units of classes classic lacks (40 and 5) and a flag of a faction it lacks.
    tmp.Write("shared/maps/lossy.map",
              testMapText("classic", 20, 15,
                          {{{1, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 40, 1, -1}},
                           {{2, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 5, 2, -1}},
                           {{3, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 2, 2, 7}},
                           {{4, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2}}}));
    CInputScript s;
    ::testing::internal::CaptureStderr();
    Restore(s, 0).Then([] {
        EXPECT_EQ(sText[0].tText, txt.Get("load_dropped") + "3");
        EXPECT_EQ(map.iGeneric[1][1], 0);
        EXPECT_EQ(map.iGeneric[3][1], 2);
        EXPECT_EQ(map.iFlag[3][1], -1);
        EXPECT_EQ(map.iFlag[4][1], 2);
    });
    // Dismissed, back in the menu with the map loaded and its units counted.
    s.Tap(KEY_ENTER).Wait(2).Then([] {
        EXPECT_EQ(Text(7), "Quit editor");
        EXPECT_EQ(giTotalUnits, 2);
    });
    s.Click(iMenuX, iQuitY).Wait(2);
    editMap();
    ::testing::internal::GetCapturedStderr();
    // A map that loads whole tells nothing.
    tmp.Write("shared/maps/lossy.map", testMapText("classic", 20, 15, {}));
    Restore(s, 0).Then([] { EXPECT_EQ(Text(0), "Back to the map") << "the menu, no notice"; });
    s.Click(iMenuX, iQuitY).Wait(2);
    editMap();
}

TEST_F(EditorTest, AfterTheMapShrinksItsFreeSlotsCountTheUnitsInsideAndASaveSaysWhatItLeftOut) {
    // 22 by 15, full: 70 units in the first five columns, 30 in the last two.
    std::map<std::pair<int, int>, stMapCell> sUnits;
    stMapCell sUnit = gsPlainCell;
    sUnit[8] = sUnit[9] = 1;
    for (int x = 0; x < 22; x++)
        for (int y = 0; y < 15; y++)
            if ((x < 5 && y < 14) || x >= 20) sUnits[{x, y}] = sUnit;
    tmp.Write("shared/maps/full.map", testMapText("classic", 22, 15, sUnits));
    // The properties dialog's width buttons and its "okay".
    const auto width = [](CInputScript& s, int iClicks, int iY) -> CInputScript& {
        Menu(s, 108);
        for (int i = 0; i < iClicks; i++) s.Click(150, iY);
        return s.Click(390, 350).Wait(2).Click(iMenuX, iContinueY).Wait(2);
    };
    CInputScript s;
    Restore(s, 0).Click(iMenuX, iContinueY).Wait(2).Tap(KEY_U).Wait(1).Then([] {
        EXPECT_EQ(Text(5), "Free slots: 0");
    });
    width(s, 2, 308).Wait(1).Then([] {
        EXPECT_EQ(map.iSizeX, 20);
        EXPECT_EQ(Text(5), "Free slots: 30") << "the units beyond the edge are not counted";
    });
    s.Paint(At(10), At(5)).Wait(1).Then([] {
        EXPECT_EQ(map.iGeneric[10][5], 1) << "placed: the cap is the units inside";
        EXPECT_EQ(Text(5), "Free slots: 29");
    });
    // One column more brings back 15 units, 86 in all; another would make 101.
    width(s, 2, 290).Wait(1).Then([] {
        EXPECT_EQ(map.iSizeX, 21);
        EXPECT_EQ(Text(5), "Free slots: 14");
    });
    SaveAs(s, "shrunk").Then([] { EXPECT_EQ(sText[0].tText, txt.Get("save_left_out") + "15"); });
    s.Tap(KEY_ENTER).Wait(2).Click(iMenuX, iQuitY).Wait(2);
    editMap();
    ASSERT_EQ(loadMap("shared/maps/shrunk.map"), 0);
    EXPECT_EQ(map.iSizeX, 21);
    EXPECT_EQ(map.UnitsWithin(giMaxMapSize, giMaxMapSize), 86);

    // A save that leaves no unit out tells nothing.
    Restore(s, 0).Click(iMenuX, iContinueY).Wait(2);
    SaveAs(s, "whole").Then([] { EXPECT_EQ(Text(0), "Back to the map") << "the menu, no notice"; });
    s.Click(iMenuX, iQuitY).Wait(2);
    editMap();
}

TEST_F(EditorTest, WithoutClassicTheEditorSaysSoAndReturnsWithTheMapUntouched) {
    fs::remove_all("shared/rulesets/classic");
    map.tName = "kept";
    map.iSizeX = 33;
    txt.Clear();  // the title page's texts are there, none of the editor's
    CInputScript s;
    s.Wait(2).Then([] { ExpectNotice("start_failed"); }).Tap(KEY_ENTER);
    editMap();
    EXPECT_EQ(map.tName, "kept");
    EXPECT_EQ(map.iSizeX, 33);
    EXPECT_FALSE(sText[0].bActive);
}

// (The help viewer's runs from the menu and with F1 are left out: they need the
// manual's pages and the viewer's own input.)
TEST_F(EditorTest, ThePropertiesDialogComesBackToTheMenu) {
    CInputScript s;
    Menu(s, 108).Then([] { EXPECT_EQ(Text(15), "Map properties"); });
    s.Click(390, 350).Wait(2).Then([] {
        EXPECT_EQ(Text(7), "Quit editor");
        EXPECT_TRUE(sButton[7].bActive);
    });
    s.Click(iMenuX, iQuitY).Wait(2);
    editMap();
}

TEST_F(EditorTest, ThePaletteSetsTheToolOrClosesWithItUnchanged) {
    struct stStep {
        int iOpen;       // Tab (a key) or the middle button (0)
        int iCloseX, iCloseY;  // the button clicked, or (0, 0) for Esc
        int iTool;       // the tool then
    };
    const stStep sSteps[] = {
        {KEY_TAB, 24, 56, giToolFlag},     {0, 24, 88, giToolUnit},
        {KEY_TAB, 0, 0, giToolUnit},       {KEY_TAB, 24, 120, giToolEraser},
        {KEY_TAB, 24, 24, giToolTerrain},
    };
    CInputScript s;
    for (const stStep& e : sSteps) {
        s.Move(At(10), At(7));
        e.iOpen ? s.Tap(e.iOpen) : s.Hold(4).Hold(0);
        s.Wait(2).Then([this] { EXPECT_EQ(Cursor(), iPointerWidth); });
        e.iCloseX ? s.Click(e.iCloseX, e.iCloseY) : s.Tap(KEY_ESC);
        s.Wait(2).Then([this, e] { EXPECT_EQ(Cursor(), iCursorWidth[e.iTool]); });
    }
    // The right button closes it too, with the tool unchanged, and takes its
    // buttons away.
    s.Tap(KEY_TAB).Wait(2).Hold(2).Hold(0).Wait(2).Then([this] {
        EXPECT_EQ(Cursor(), iCursorWidth[giToolTerrain]);
        for (int b = 0; b < 4; b++) EXPECT_FALSE(sButton[b].bActive) << b;
    });
    Quit(s);
    editMap();
}

}  // namespace
