// The shipped language files and help manual of game/system/text/, read with the
// game's own reader and measured with the shipped fonts: every language has every
// text, every byte has a glyph, labels fit their places, and every manual page fits
// the help viewer and is linked from the menu of every language.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/fixtures.h"
#include "gui/help_pages.h"
#include "system/globals.h"
#include "system/header.h"
#include "system/lang_parser.h"
#include "system/lang_strings.h"
#include "system/sys_font.h"

namespace fs = std::filesystem;

namespace {

const fs::path tGame = fs::path(TESTS_FIXTURES).parent_path().parent_path() / "game";
const char* const tLanguages[] = {"EN", "SW", "DU", "SP"};

// The handles each screen reads from its file.
const std::map<std::string, std::vector<std::string>> sHandles = {
    {"system", {"name", "save", "cancel", "loading"}},
    {"title", {"multi", "editor", "help", "quit", "welcome", "ver", "copyright", "badmap", "nounits"}},
    {"map_editor", {"placing", "eraser", "surplus", "horizontal", "vertical", "forpal", "new",
                    "prop_ed", "save", "restore", "help", "quit", "continue", "prop", "name",
                    "author", "desc", "wide", "high", "okay", "start_failed", "save_failed",
                    "load_failed", "not_ruleset", "load_dropped", "save_left_out"}},
    {"html", {"exit", "help", "missing"}},
    {"gameplay", {"nodam", "miss", "gold", "units", "flags", "phase", "left", "flagsleft",
                  "unitleft", "flagleft",
                  "LEV", "HP", "MP", "EXP", "profile", "stats", "skills", "STR", "MAG", "DEX",
                  "CON", "RES", "SPD", "AGL", "LUK", "BLD", "MOV", "might", "hitstat", "avoid",
                  "crit", "end", "wait", "attack", "capture", "inventory", "cancel", "quit",
                  "settings", "hp", "def", "res", "avo", "mp", "mt", "hit", "crt"}},
    {"victory", {"victory", "winner"}},
    {"edit_select", {"back", "map", "rules"}},
    {"login", {"welcome", "create", "new", "name", "refused", "failed"}},
};

std::string ReadFile_(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The handles of the records in a shipped language file, in file order; only used
// to list what the game's reader is then asked for.
std::vector<std::string> HandlesIn_(const char* tLanguage, const std::string& tName) {
    const std::string tFile = ReadFile_(tGame / "system" / "text" / tLanguage / (tName + ".txt"));
    std::vector<std::string> vHandles;
    for (size_t i = 0; i < tFile.size(); i++) {
        if (tFile[i] == '#') {
            i = tFile.find('\n', i);
            if (i == std::string::npos) break;
        } else if (tFile[i] == '[') {
            const size_t iEnd = tFile.find(']', i);
            const size_t iCaret = tFile.find('^', iEnd);
            if (iEnd == std::string::npos || iCaret == std::string::npos) break;
            vHandles.push_back(tFile.substr(i + 1, iEnd - i - 1));
            i = iCaret;
        }
    }
    return vHandles;
}

bool HasGlyph_(int iFont, unsigned char c) { return sFont[iFont].iWidth[c] > 0; }

// The first fault of a text drawn in the given fonts: a byte without a glyph, a line
// break marker without its space, or a UTF-8 sequence where Latin-1 belongs.
std::string TextFault_(const std::string& tText, const std::vector<int>& iFonts) {
    for (size_t i = 0; i < tText.size(); i++) {
        const unsigned char c = tText[i];
        for (int iFont : iFonts)
            if (!HasGlyph_(iFont, c))
                return "byte " + std::to_string(c) + " has no glyph in font " +
                       std::to_string(iFont);
        if (tText.compare(i, 2, "/n") == 0 && tText.compare(i, 3, "/n ") != 0)
            return "\"/n\" not followed by a space";
        const unsigned char d = i + 1 < tText.size() ? tText[i + 1] : 0;
        if (c >= 0xC2 && c <= 0xF4 && d >= 0x80 && d <= 0xBF) return "UTF-8 in a Latin-1 text";
    }
    return "";
}

class ShippedTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string tFonts = (tGame / "system" / "images" / "fonts").string() + "/";
        txtSetFont(1, tFonts + "standard.bmp", 8, 8);
        txtSetFont(2, tFonts + "lat16w.bmp", 16, 16);
        txtSetFont(3, tFonts + "lat12w.bmp", 12, 12);
        txtSetFont(4, tFonts + "solid16w.bmp", 16, 16);
        txtSetFont(5, tFonts + "lat32i.bmp", 32, 32);
    }
    void SetUp() override {
        testResetGlobals();
        sys_bDebugMode = true;  // a missing handle reads "!Error!"
        const fs::path tSystem = fs::path(tmp.Path()) / "system";
        fs::create_directories(tSystem);
        fs::copy(tGame / "system" / "text", tSystem / "text", fs::copy_options::recursive);
    }
    // The strings of one file in one language, read by the game.
    CText& Load(const std::string& tLanguage, const std::string& tName) {
        sys_tLanguage = tLanguage;
        parStrings(tTable, tName);
        return tTable;
    }
    std::string Get(const std::string& tLanguage, const std::string& tName,
                    const std::string& tHandle) {
        return Load(tLanguage, tName).Get(tHandle);
    }

    CTempFolder tmp;
    CText tTable;
};

TEST_F(ShippedTexts, EveryLanguageHasEveryHandleOfEveryOther) {
    for (const auto& [tName, vListed] : sHandles) {
        std::set<std::string> tAll(vListed.begin(), vListed.end());
        for (const char* tLanguage : tLanguages) {
            const auto vFound = HandlesIn_(tLanguage, tName);
            tAll.insert(vFound.begin(), vFound.end());
        }
        for (const char* tLanguage : tLanguages) {
            const CText& tText = Load(tLanguage, tName);
            for (const std::string& tHandle : tAll)
                EXPECT_NE(tText.Get(tHandle), "!Error!")
                    << tLanguage << "/" << tName << ".txt lacks [" << tHandle << "]";
        }
    }
}

TEST_F(ShippedTexts, EveryByteHasAGlyphInEveryFont) {
    for (const auto& [tName, vListed] : sHandles)
        for (const char* tLanguage : tLanguages) {
            const auto vFound = HandlesIn_(tLanguage, tName);
            const CText& tText = Load(tLanguage, tName);
            for (const std::string& tHandle : vFound)
                EXPECT_EQ(TextFault_(tText.Get(tHandle), {1, 2, 3, 4, 5}), "")
                    << tLanguage << "/" << tName << ".txt [" << tHandle << "]";
        }
}

TEST_F(ShippedTexts, LabelsFitTheirPlaces) {
    // The widest figure that follows a label, then the room the screen gives it.
    struct stPlace {
        const char* tName;
        std::vector<const char*> tHandles;
        int iFont;
        const char* tAfter;
        int iRoom;
    };
    const stPlace sPlaces[] = {
        {"title", {"multi", "editor", "help", "quit"}, 2, "", 240},        // 256-wide buttons
        {"map_editor", {"new", "prop_ed", "save", "restore", "help", "quit", "continue"}, 2, "",
         240},
        {"edit_select", {"map", "rules"}, 2, "", 240},
        {"edit_select", {"back"}, 2, "", 104},                             // 112-wide buttons
        {"html", {"exit"}, 2, "", 104},
        {"map_editor", {"okay"}, 2, "", 104},
        {"login", {"create"}, 2, "", 104},
        {"system", {"save", "cancel"}, 2, "", 104},
        {"map_editor", {"prop"}, 2, "", 176},                              // caption bar
        {"map_editor", {"name", "author", "desc"}, 2, "", 120},            // left of the text boxes
        {"map_editor", {"wide", "high"}, 2, "", 160},
        {"map_editor", {"placing", "eraser"}, 2, "", 120},                 // 128-wide panel
        {"map_editor", {"forpal"}, 4, "", 152},                            // from x 480
        {"map_editor", {"horizontal", "vertical"}, 4, " 120", 152},
        {"map_editor", {"surplus"}, 4, "100", 152},
        {"gameplay", {"end", "wait", "attack", "capture", "inventory", "cancel", "quit",
                      "settings"}, 2, "", 92},                             // menu entries
        {"gameplay", {"LEV", "HP", "MP", "EXP"}, 2, "", 40},               // before the figure
        {"gameplay", {"STR", "MAG", "DEX", "CON", "RES", "SPD", "AGL", "LUK", "BLD", "MOV",
                      "might", "hitstat", "avoid", "crit"}, 2, "", 70},
        {"gameplay", {"profile", "stats", "skills"}, 5, "", 352},
        {"gameplay", {"hp", "mp", "mt", "hit", "crt"}, 2, "", 59},         // between the column frames
        {"gameplay", {"def", "res", "avo"}, 2, "10", 136},                 // terrain box
        {"gameplay", {"hp"}, 2, ": 100/100", 136},                         // unit box
        {"gameplay", {"gold", "units", "flags"}, 2, "100", 168},           // faction header
        {"gameplay", {"phase"}, 5, "", 300},                               // after the faction
        {"gameplay", {"left", "flagsleft", "unitleft", "flagleft"}, 2, "", 400},
        {"gameplay", {"nodam", "miss"}, 4, "", 128},
        {"victory", {"victory"}, 5, "", 600},
        {"victory", {"winner"}, 5, "", 300},                               // after the faction
        {"login", {"new"}, 2, "", 112},
        {"login", {"name"}, 3, "", 224},
    };
    for (const stPlace& s : sPlaces)
        for (const char* tLanguage : tLanguages)
            for (const char* tHandle : s.tHandles) {
                const std::string tText = Get(tLanguage, s.tName, tHandle) + s.tAfter;
                EXPECT_LE(txtCheckWordLength(s.iFont, tText), s.iRoom)
                    << tLanguage << "/" << s.tName << ".txt [" << tHandle << "] \"" << tText
                    << '"';
            }
}

TEST_F(ShippedTexts, TheBottomLinesAndWelcomeTextsFit) {
    for (const char* tLanguage : tLanguages) {
        // The version line starts at x 32; the credits line is centred on x 320.
        const std::string tVersion = Get(tLanguage, "title", "ver") + " " + sys_tVersion;
        const int iCreditsHalf = txtCheckWordLength(1, Get(tLanguage, "title", "copyright")) / 2;
        EXPECT_LT(32 + txtCheckWordLength(1, tVersion) + 8, 320 - iCreditsHalf) << tLanguage;
        // The title page's panel grows upwards from y 448 beside the buttons; the
        // profile screen's must stay above its new-profile panel.
        EXPECT_LE(txtHeight(3, Get(tLanguage, "title", "welcome"), 272, -1), 132) << tLanguage;
        EXPECT_LE(txtHeight(3, Get(tLanguage, "login", "welcome"), 232, -1), 200) << tLanguage;
        // Why a profile was not made: two lines between the name box and the button.
        for (const char* tHandle : {"refused", "failed"})
            EXPECT_LE(txtHeight(1, Get(tLanguage, "login", tHandle), 224, -1), 16)
                << tLanguage << " [" << tHandle << "]";
    }
}

TEST_F(ShippedTexts, TitleNoticesFitTheirPanelBetweenTheirWords) {
    // Font 2 in 432 pixels from y 208, above the buttons from y 328; no word is
    // wider than a line, so none has to break.
    for (const char* tLanguage : tLanguages)
        for (const char* tHandle : {"badmap", "nounits"}) {
            const std::string tText = Get(tLanguage, "title", tHandle);
            EXPECT_LE(txtWidth(2, tText, 432, -1), 432) << tLanguage << " [" << tHandle << "]";
            EXPECT_LE(txtAlignedHeight(2, txtBreakWords(2, tText, 432), 432, -1), 104)
                << tLanguage << " [" << tHandle << "]";
        }
}

TEST_F(ShippedTexts, EditorNoticesFitTheirBox) {
    // Font 3 wrapped at 320 pixels, above the notice's button 80 pixels below;
    // the last two with the count that follows them.
    const std::pair<const char*, const char*> sNotices[] = {
        {"start_failed", ""}, {"save_failed", ""},      {"load_failed", ""},
        {"not_ruleset", ""},  {"load_dropped", "9999"}, {"save_left_out", "100"}};
    for (const char* tLanguage : tLanguages)
        for (const auto& [tHandle, tCount] : sNotices)
            EXPECT_LE(txtHeight(3, Get(tLanguage, "map_editor", tHandle) + tCount, 320, -1), 72)
                << tLanguage << "/map_editor.txt [" << tHandle << "]";
}

// ---------------------------------------------------------------------------
// The help manual.

fs::path Manual_(const char* tLanguage) {
    return tGame / "system" / "text" / tLanguage / "manual";
}

std::set<std::string> Pages_(const char* tLanguage) {
    std::set<std::string> tPages;
    for (const auto& e : fs::directory_iterator(Manual_(tLanguage)))
        if (e.path().extension() == ".txt" && e.path().stem() != "menu_home")
            tPages.insert(e.path().stem().string());
    return tPages;
}

// The menu as the help viewer reads it.
std::vector<stHelpMenu> Menu_(const char* tLanguage) {
    stHelpMenu sMenu[giHelpMenuEntries];
    const int iEntries = htmReadMenu((Manual_(tLanguage) / "menu_home.txt").string(), sMenu);
    return std::vector<stHelpMenu>(sMenu, sMenu + std::max(iEntries, 0));
}

// A page laid out by the help viewer's own layout, on a page of the viewer's size.
struct stLaidOutPage {
    int iBottom = 0;
    std::string tTitle;
    std::vector<stHtmlBlock> vBlocks;
};

stLaidOutPage LayOut_(const fs::path& pPage) {
    stLaidOutPage sPage;
    EXPECT_TRUE(htmReadPage(pPage.string(), sPage.vBlocks)) << pPage;
    BITMAP* mPage = create_bitmap(416, 1500);
    sPage.iBottom = htmLayOut(mPage, 10, sPage.vBlocks, sPage.tTitle);
    destroy_bitmap(mPage);
    return sPage;
}

TEST_F(ShippedTexts, EveryLanguageHasTheSameManualPages) {
    const std::set<std::string> tEnglish = Pages_("EN");
    EXPECT_TRUE(tEnglish.count("index"));
    for (const char* tLanguage : tLanguages) {
        EXPECT_EQ(Pages_(tLanguage), tEnglish) << tLanguage;
        EXPECT_TRUE(fs::exists(Manual_(tLanguage) / "menu_home.txt")) << tLanguage;
    }
}

TEST_F(ShippedTexts, TheMenuLinksEveryPageAndOnlyExistingOnes) {
    for (const char* tLanguage : tLanguages) {
        const std::vector<stHelpMenu> vMenu = Menu_(tLanguage);
        const std::set<std::string> tPages = Pages_(tLanguage);
        std::set<std::string> tLinked;
        for (size_t i = 0; i < vMenu.size(); i++) {
            const stHelpMenu& e = vMenu[i];
            const std::string tWhere = std::string(tLanguage) + " menu entry \"" + e.tName + '"';
            EXPECT_NE(e.iType, 0) << tWhere;
            EXPECT_LE(txtCheckWordLength(1, e.tName), 112) << tWhere;  // the button
            EXPECT_EQ(TextFault_(e.tName, {1}), "") << tWhere;
            if (e.tLink.empty()) continue;
            EXPECT_TRUE(tPages.count(e.tLink)) << tLanguage << " links to " << e.tLink;
            EXPECT_LT(i, 20u) << tLanguage << ": only the first 20 entries answer clicks";
            tLinked.insert(e.tLink);
        }
        EXPECT_EQ(tLinked, tPages) << tLanguage << ": a page the menu does not reach";
    }
}

TEST_F(ShippedTexts, EveryManualPageFitsTheViewer) {
    for (const char* tLanguage : tLanguages) {
        const std::string tTitleStart =
            Get(tLanguage, "system", "name") + " " + Get(tLanguage, "html", "help") + " - ";
        for (const std::string& tPage : Pages_(tLanguage)) {
            const std::string tWhere = std::string(tLanguage) + "/manual/" + tPage + ".txt";
            const stLaidOutPage sPage = LayOut_(Manual_(tLanguage) / (tPage + ".txt"));
            EXPECT_FALSE(sPage.tTitle.empty()) << tWhere;
            EXPECT_LE(txtCheckWordLength(2, tTitleStart + sPage.tTitle), 576)  // x 32 to 608
                << tWhere;
            EXPECT_LE(sPage.iBottom, 384) << tWhere << " runs below the visible page";
            for (const stHtmlBlock& b : sPage.vBlocks)
                EXPECT_EQ(TextFault_(b.tText, {htmBlockFont(b.tTag)}), "") << tWhere << ": " << b.tText;
        }
    }
}

}  // namespace
