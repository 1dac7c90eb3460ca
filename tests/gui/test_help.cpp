// The help viewer: reading pages into blocks, laying them out, reading the menu,
// and the viewer screen run headless with scripted clicks and keys.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "gui/help_manual.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "support/shown_frames.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_text-objects.h"

// For comparing and printing blocks (found by argument lookup, so not in the
// anonymous namespace).
static bool operator==(const stHtmlBlock& a, const stHtmlBlock& b) {
    return a.tTag == b.tTag && a.tText == b.tText;
}

static std::ostream& operator<<(std::ostream& o, const stHtmlBlock& b) {
    return o << '{' << b.tTag << " \"" << b.tText << "\"}";
}

namespace {

// Fonts of different cell sizes, so a glyph's block tells which font drew it:
// font 1 is 8 by 8, font 2 16 by 16, font 3 12 by 12; every advance is the cell width.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        // Font 1 is the 8 by 8 block font whatever an earlier test left loaded.
        for (int iFont = 1; iFont <= 5; iFont++) testLoadBlockFont(iFont);
        testWriteFontSheet("f2.bmp", 16, 16, {});
        testWriteFontSheet("f3.bmp", 12, 12, {});
        txtSetFont(2, "f2.bmp", 16, 16);
        txtSetFont(3, "f3.bmp", 12, 12);
    }
    void TearDown() override {
        guiKillAll();
        for (int iFont = 1; iFont <= 5; iFont++) testLoadBlockFont(iFont);
        txtSetBitmap(mBuffer);
        testResetGlobals();
    }
    CTempFolder tmp;
};

// ---------------------------------------------------------------------------
// Pages into blocks.

TEST_F(HelpTest, PagesAreReadIntoTheBlocksTheirTagsClose) {
    struct stCase {
        const char* tPage;
        std::vector<stHtmlBlock> vBlocks;
    };
    const stCase sCases[] = {
        {"<title>Basics</title><p>Hello</p>", {{"/title", "Basics"}, {"/p", "Hello"}}},
        {"<h1>a</h1><h2>b</h2><h6>c</h6>", {{"/h1", "a"}, {"/h2", "b"}, {"/h6", "c"}}},
        // Text outside a block is dropped, also before a closing tag with no opening one.
        {"lead<p>a</p>between<h2>b</h2>tail", {{"/p", "a"}, {"/h2", "b"}}},
        {"stray</p>", {{"/p", ""}}},
        // "br" draws what the block holds so far; outside a block it draws nothing.
        {"<p>one<br>two</p>", {{"br", "one"}, {"/p", "two"}}},
        {"<br><br>", {{"br", ""}, {"br", ""}}},
        // Read by its name alone: the rest of the tag is passed over.
        {"<p class=\"x\">text</p >", {{"/p", "text"}}},
        {"<p\tid=1>tab</p>", {{"/p", "tab"}}},
        // Other tags and "<>" do nothing, their text stays in the block.
        {"<p>a<b>c</b>d<>e</p>", {{"/p", "acde"}}},
        {"<P>upper</P>", {}},
        {"<p>a<p>b</p>", {{"/p", "ab"}}},
        // Line ends reach the text routines as they are (a CR before LF dropped).
        {"<p>a\r\nb\nc</p>", {{"/p", "a\nb\nc"}}},
        // The end of the file inside a tag or a block keeps what was complete.
        {"<p>done</p><h1>cut", {{"/p", "done"}}},
        {"<p>done</p><h1>x</h1", {{"/p", "done"}}},
        {"<p>done</p><", {{"/p", "done"}}},
        {"<p>open", {}},
        {"", {}},
    };
    for (const stCase& c : sCases) {
        tmp.Write("page.txt", c.tPage);
        std::vector<stHtmlBlock> vBlocks = {{"/p", "left over"}};
        EXPECT_TRUE(htmReadPage("page.txt", vBlocks));
        EXPECT_EQ(vBlocks, c.vBlocks) << c.tPage;
    }
    std::vector<stHtmlBlock> vBlocks;
    EXPECT_FALSE(htmReadPage("missing.txt", vBlocks));
}

// ---------------------------------------------------------------------------
// Layout.

struct stBox {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
};

// The corners of every pixel of one colour.
stBox Box_(BITMAP* m, int iColor) {
    stBox b;
    for (int y = 0; y < m->h; y++)
        for (int x = 0; x < m->w; x++) {
            if (getpixel(m, x, y) != iColor) continue;
            if (b.x0 < 0 || x < b.x0) b.x0 = x;
            if (b.y0 < 0) b.y0 = y;
            if (x > b.x1) b.x1 = x;
            b.y1 = y;
        }
    return b;
}

void ExpectBox_(BITMAP* m, char c, int x0, int y0, int x1, int y1) {
    const stBox b = Box_(m, testGlyphColor(c));
    EXPECT_EQ(b.x0, x0) << c;
    EXPECT_EQ(b.y0, y0) << c;
    EXPECT_EQ(b.x1, x1) << c;
    EXPECT_EQ(b.y1, y1) << c;
}

TEST_F(HelpTest, EachBlockIsDrawnInItsFontAndMovesTheNextDown) {
    BITMAP* mPage = create_bitmap(416, 1500);
    clear_to_color(mPage, makecol(255, 0, 255));
    std::string tTitle = "old";
    const int iBottom = htmLayOut(mPage, 10,
                                  {{"/h1", "AB"},
                                   {"/p", "C"},
                                   {"/h6", "DE"},
                                   {"br", "F"},
                                   {"br", ""},
                                   {"/h2", "G"},
                                   {"/title", "T"}},
                                  tTitle);
    // h1: font 2 centred on x 208, a white rule from x 10 to 406 right below it,
    // and a blank line of font 2.
    ExpectBox_(mPage, 'A', 192, 10, 207, 25);
    ExpectBox_(mPage, 'B', 208, 10, 223, 25);
    const stBox sRule = Box_(mPage, makecol(255, 255, 255));
    EXPECT_EQ(sRule.x0, 10);
    EXPECT_EQ(sRule.x1, 406);
    EXPECT_EQ(sRule.y0, 26);
    EXPECT_EQ(sRule.y1, 26);
    // p: font 3 at the margin, then a blank line of font 3.
    ExpectBox_(mPage, 'C', 10, 42, 21, 53);
    // h6: font 1 centred, then a blank line of font 2.
    ExpectBox_(mPage, 'D', 200, 66, 207, 73);
    ExpectBox_(mPage, 'E', 208, 66, 215, 73);
    // br: font 2 at the margin, no blank line; an empty one still takes a line.
    ExpectBox_(mPage, 'F', 10, 90, 25, 105);
    ExpectBox_(mPage, 'G', 200, 122, 215, 137);
    EXPECT_EQ(iBottom, 138);
    EXPECT_EQ(tTitle, "T");
    EXPECT_EQ(mTxtTo, mBuffer);  // text drawing goes back to the back buffer

    // The wrap width is the page less both margins: 396 pixels of font 3.
    clear_to_color(mPage, makecol(255, 0, 255));
    const std::string tFits = std::string(20, 'H') + " " + std::string(12, 'J');
    const std::string tWraps = std::string(20, 'K') + " " + std::string(13, 'L');
    EXPECT_EQ(htmLayOut(mPage, 10, {{"/p", tFits}, {"/p", tWraps}}, tTitle), 10 + 12 + 12 + 24);
    ExpectBox_(mPage, 'J', 262, 10, 405, 21);
    ExpectBox_(mPage, 'L', 10, 46, 165, 57);
    EXPECT_EQ(tTitle, "T");  // no title block: the title stays
    // An "h1" at the end reaches down to its rule.
    EXPECT_EQ(htmLayOut(mPage, 10, {{"/h1", "M"}}, tTitle), 10 + 16 + 1);
    destroy_bitmap(mPage);
}

TEST_F(HelpTest, ACentredHeadingWithAWordWiderThanThePageIsMeasuredAsDrawn) {
    // 30 letters of font 2 in 396 pixels: 24 on the first line, 6 on the second.
    const std::string tLong = std::string(24, 'N') + std::string(6, 'O');
    for (const char* tTag : {"/h1", "/h2"}) {
        BITMAP* mPage = create_bitmap(416, 1500);
        clear_to_color(mPage, makecol(255, 0, 255));
        std::string tTitle;
        const int iBottom = htmLayOut(mPage, 10, {{tTag, tLong}, {"/p", "P"}}, tTitle);
        ExpectBox_(mPage, 'O', 160, 26, 255, 41);
        // The paragraph starts below both lines and the blank line of font 2.
        ExpectBox_(mPage, 'P', 10, 58, 21, 69);
        EXPECT_EQ(iBottom, 70) << tTag;
        destroy_bitmap(mPage);
    }
}

// ---------------------------------------------------------------------------
// The menu.

struct stEntry {
    std::string tName;
    std::string tLink;
    int iType;
};

TEST_F(HelpTest, TheMenuReader) {
    struct stCase {
        std::string tMenu;
        std::vector<stEntry> vEntries;
    };
    const std::string tLong(5000, 'x');
    const stCase sCases[] = {
        {"<home link=\"index\">\nContents\n<book>\nPart\n<page link=\"two\">\nTwo\n",
         {{"Contents", "index", 1}, {"  Part", "", 2}, {"    Two", "two", 3}}},
        // Comments between entries; a text line is never one.
        {"# <page link=\"x\">\n<book>\n# kept\n", {{"  # kept", "", 2}}},
        // Blanks inside the tag are dropped; the rest of the tag's line is passed over.
        {"< page  link = \"p 1\" > junk\nText\n", {{"    Text", "p 1", 3}}},
        {"<\tbook\n>\nA\n", {{"  A", "", 2}}},
        // No type keyword: no indent; one after the link is not recognised.
        {"<link=\"x\">\nPlain\n", {{"Plain", "x", 0}}},
        {"<link=\"x\" page>\nT\n", {{"T", "x", 0}}},
        {"<page link=\"a\" link=\"b\">\nT\n", {{"    T", "a", 3}}},
        // The file ends inside an entry: it is left out.
        {"<book>\nA\n<page link=\"b", {{"  A", "", 2}}},
        {"<book>\nA\n<page>", {{"  A", "", 2}}},
        {"<book>\nA\n<page>\n", {{"  A", "", 2}}},
        {"<book>\nA\n<page>\nB", {{"  A", "", 2}, {"    B", "", 3}}},
        {"<book>\r\nA\r\n", {{"  A", "", 2}}},
        // Lines far longer than 1999 characters.
        {"<book>" + tLong + "\nA\n<page>\n" + tLong + "\n", {{"  A", "", 2}, {"    " + tLong, "", 3}}},
        {"", {}},
    };
    for (const stCase& c : sCases) {
        tmp.Write("menu.txt", c.tMenu);
        stHelpMenu sMenu[giHelpMenuEntries];
        ASSERT_EQ(htmReadMenu("menu.txt", sMenu), static_cast<int>(c.vEntries.size()))
            << c.tMenu.substr(0, 80);
        for (std::size_t i = 0; i < c.vEntries.size(); i++) {
            EXPECT_EQ(sMenu[i].tName, c.vEntries[i].tName) << c.tMenu.substr(0, 80);
            EXPECT_EQ(sMenu[i].tLink, c.vEntries[i].tLink) << c.tMenu.substr(0, 80);
            EXPECT_EQ(sMenu[i].iType, c.vEntries[i].iType) << c.tMenu.substr(0, 80);
        }
    }
    stHelpMenu sMenu[giHelpMenuEntries];
    EXPECT_EQ(htmReadMenu("missing.txt", sMenu), -1);
}

TEST_F(HelpTest, TheMenuStopsAtFiftyEntries) {
    std::string tMenu;
    for (int i = 0; i < 60; i++) tMenu += "<page link=\"p" + std::to_string(i) + "\">\nE\n";
    tmp.Write("menu.txt", tMenu);
    stHelpMenu sMenu[giHelpMenuEntries];
    EXPECT_EQ(htmReadMenu("menu.txt", sMenu), 50);
    EXPECT_EQ(sMenu[49].tLink, "p49");
}

// ---------------------------------------------------------------------------
// The viewer screen.

int Backdrop() { return makecol(200, 160, 120); }

class ViewerTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        sys_tLanguage = "EN";
        gTxt.Clear();
        gTxt.Put("name", "Game");
        tmp.Write("system/text/EN/html.txt", "[exit] Close^[help] Help^[missing] Gone:^");
        Page("index", "<title>Basics</title><p>Hello</p>");
        Page("two", "<p>Zebra</p>");
        clear_to_color(mBuffer, Backdrop());
    }
    void TearDown() override {
        gTxt.Clear();
        txt.Clear();
        HelpTest::TearDown();
    }
    void Page(const std::string& tName, const std::string& tText) {
        tmp.Write("system/text/EN/manual/" + tName + ".txt", tText);
    }
    // A click on menu entry i (its button is a 16 by 16 placeholder here), and a
    // frame for the page it opens to be drawn.
    void ClickEntry(int i) { script.Click(40, 72 + 16 * i).Wait(1); }
    // The glyph drawn at the page's first paragraph, seen on the screen.
    static int FirstGlyph() { return getpixel(mBuffer, 170, 74); }
    static std::string TitleLine() { return sText[1].tText; }

    CInputScript script;
};

TEST_F(ViewerTest, PagesShowOverTheDarkenedFrameAndLinksOpenThem) {
    Page("menu_home", "<home link=\"index\">\nContents\n<book>\nPart\n<page link=\"two\">\nTwo\n"
                      "<page link=\"gone\">\nGone\n<page link=\"../html\">\nOut\n");
    script.Then([] {
        EXPECT_EQ(TitleLine(), "Game Help - Basics");
        // The paragraph's top-left corner is at (10, 10) of the page, at (160, 64).
        EXPECT_EQ(FirstGlyph(), testGlyphColor('H'));
        EXPECT_EQ(getpixel(mBuffer, 181, 85), testGlyphColor('H'));
        EXPECT_NE(getpixel(mBuffer, 169, 74), testGlyphColor('H'));
        // A 16-pixel border keeps the caller's picture; inside it is darkened three times.
        // (Its corners (16, 16) and (624, 464) are both darkened.)
        const int iDark = getpixel(mBuffer, 500, 300);
        const int iEdges[][4] = {{16, 300, 15, 300}, {624, 300, 625, 300}, {300, 16, 300, 15},
                                 {300, 464, 300, 465}};
        for (const auto& e : iEdges) {
            EXPECT_EQ(getpixel(mBuffer, e[0], e[1]), iDark) << e[0] << "," << e[1];
            EXPECT_EQ(getpixel(mBuffer, e[2], e[3]), Backdrop()) << e[2] << "," << e[3];
        }
        EXPECT_LT(getr(iDark), 200 / 6);
        EXPECT_GT(getr(iDark), 0);
        // Entries are drawn in font 1 from (32, 68 + 16 i).
        EXPECT_EQ(getpixel(mBuffer, 32, 68), testGlyphColor('C'));
        EXPECT_EQ(getpixel(mBuffer, 39, 75), testGlyphColor('C'));
        EXPECT_NE(getpixel(mBuffer, 32, 76), testGlyphColor('C'));
        // Entries with a link have a translucent button; captions have none.
        EXPECT_EQ(sText[10].tText, "Contents");
        EXPECT_EQ(sText[11].tText, "  Part");
        EXPECT_TRUE(sButton[10].bActive);
        EXPECT_FALSE(sButton[11].bActive);
        EXPECT_EQ(sButton[12].iOpacity, 128);
        EXPECT_EQ(sButton[12].iY, 96);
        EXPECT_EQ(sText[12].iY, 100);
    });
    ClickEntry(2);
    script.Then([] {
        EXPECT_EQ(FirstGlyph(), testGlyphColor('Z'));
        EXPECT_EQ(TitleLine(), "Game Help - Basics");  // the page has no title of its own
    });
    // A link to a page that is not there: the page area says so and names the file.
    ClickEntry(3);
    script.Then([] {
        EXPECT_EQ(FirstGlyph(), testGlyphColor('G'));
        EXPECT_EQ(getpixel(mBuffer, 170, 86), testGlyphColor('s'));  // "system/text/..."
        EXPECT_EQ(TitleLine(), "Game Help - ");
    });
    // A link out of the manual's folder is missing too, though the file is there.
    ClickEntry(4);
    script.Then([] {
        EXPECT_EQ(FirstGlyph(), testGlyphColor('G'));
        EXPECT_EQ(getpixel(mBuffer, 170, 86), testGlyphColor('.'));  // "../html"
    });
    ClickEntry(0);
    script.Then([] { EXPECT_EQ(FirstGlyph(), testGlyphColor('H')); });
    script.Tap(KEY_ESC);
    EXPECT_EQ(htmManual("index"), 0);
    // The GUI is cleared for the caller, and no click or key is left pending.
    for (int i = 0; i < iTotalButtons; i++) EXPECT_FALSE(sButton[i].bActive) << i;
    for (int i = 0; i < iTotalTObjects; i++) EXPECT_FALSE(sText[i].bActive) << i;
    EXPECT_EQ(mTxtTo, mBuffer);
}

TEST_F(ViewerTest, AtRestNothingIsDrawnAndEachNewPageAtOnce) {
    Page("menu_home", "<home link=\"index\">\nContents\n<page link=\"two\">\nTwo\n");
    constexpr int iRest = 30;
    int iMarks[2] = {};  // the frames where a page stands still
    auto run = [&](CShownFrames& cShown) {
        clear_to_color(mBuffer, Backdrop());
        CInputScript s;
        s.fnEachTick = [&cShown] { cShown.Tick(); };
        s.Move(600, 470).Wait(2).Then([&] { iMarks[0] = static_cast<int>(cShown.vShown.size()); });
        // The pointer stays on the link: nothing but the page tells the frames apart.
        s.Wait(iRest).Click(40, 72 + 16).Wait(2);
        s.Then([&] { iMarks[1] = static_cast<int>(cShown.vShown.size()); });
        s.Wait(iRest).Click(40, 72).Wait(4).Tap(KEY_ESC);
        htmManual("index");
    };
    const std::vector<int> v = testRunBothWays(run);
    for (int iMark : iMarks) EXPECT_EQ(v[iMark + iRest], v[iMark]);
}

TEST_F(ViewerTest, OnlyTheFirstTwentyEntriesAnswerClicks) {
    std::string tMenu;
    for (int i = 0; i < 25; i++) tMenu += "<page link=\"two\">\nE" + std::to_string(i) + "\n";
    Page("menu_home", tMenu);
    script.Then([] {
        EXPECT_TRUE(sButton[31].bActive);
        EXPECT_EQ(sText[31].tText, "    E21");
    });
    ClickEntry(21);
    script.Then([] { EXPECT_EQ(FirstGlyph(), testGlyphColor('H')); });
    ClickEntry(19);
    script.Then([] { EXPECT_EQ(FirstGlyph(), testGlyphColor('Z')); }).Tap(KEY_ESC);
    htmManual("index");
}

TEST_F(ViewerTest, EntriesBelowTheCloseButtonAreNotShownAndTextsKeepToTheMenu) {
    std::string tMenu = "<page link=\"two\">\n" + std::string(40, 'W') + "\n";
    for (int i = 1; i < 25; i++) tMenu += "<page link=\"two\">\nE" + std::to_string(i) + "\n";
    Page("menu_home", tMenu);
    script.Then([] {
        // Font 1 is 8 pixels a glyph here: 14 fit the 112 pixels of the link buttons.
        EXPECT_EQ(sText[10].tText, "    " + std::string(10, 'W'));
        // The last entry that fits ends at y 416, above the button's top at 424.
        EXPECT_TRUE(sButton[31].bActive);
        EXPECT_EQ(sButton[31].iY, 400);
        for (int i = 32; i < 35; i++) {
            EXPECT_FALSE(sButton[i].bActive) << i;
            EXPECT_FALSE(sText[i].bActive) << i;
        }
        EXPECT_EQ(getpixel(mBuffer, 36, 428), getpixel(mBuffer, 36, 440));  // the button alone
    }).Tap(KEY_ESC);
    htmManual("index");
}

TEST(HelpLinkTest, ALinkTargetIsAPageOfTheManualsFolderOnly) {
    struct stCase {
        const char* tName;
        const char* tFile;  // "" for a name that is refused
    };
    const stCase sCases[] = {
        {"index", "m/index.txt"},
        {"battle_turns", "m/battle_turns.txt"},
        {"..index", "m/..index.txt"},
        {"a.b", "m/a.b.txt"},
        {"../../../data/settings", ""},
        {"../html", ""},
        {"/etc/passwd", ""},
        {"sub/page", ""},
        {"page/", ""},
        {"..", ""},
        {".", ""},
        {"", ""},
    };
    for (const stCase& c : sCases) EXPECT_EQ(htmPageFile("m/", c.tName), c.tFile) << c.tName;
    EXPECT_EQ(htmPageFile("m/", std::string("index\0/../x", 11)), "");
}

TEST_F(ViewerTest, AMissingFirstPageAndMenuLeaveAWorkingViewer) {
    script.Then([] {
        EXPECT_EQ(FirstGlyph(), testGlyphColor('G'));
        for (int i = 10; i < 60; i++) EXPECT_FALSE(sButton[i].bActive) << i;
        EXPECT_TRUE(sButton[0].bActive);
        EXPECT_EQ(sText[0].tText, "Close");
    });
    script.Click(40, 430);  // the exit button
    htmManual("nothere");
}

TEST_F(ViewerTest, InDebugModeThePageIsAnOpaquePanel) {
    for (const bool bDebug : {false, true}) {
        sys_bDebugMode = bDebug;
        clear_to_color(mBuffer, Backdrop());
        int iInside = 0;
        int iOutside = 0;
        script.Then([&] {
            iInside = getpixel(mBuffer, 500, 300);   // on the page, where nothing is drawn
            iOutside = getpixel(mBuffer, 100, 300);  // beside it
        }).Tap(KEY_ESC);
        htmManual("index");
        if (bDebug)
            EXPECT_EQ(iInside, makecol(0, 0, 0));
        else
            EXPECT_EQ(iInside, iOutside);
    }
}

}  // namespace
