// Buttons, layered images and windows: hit boxes, clicks, drawing and ownership.
#include <allegro.h>
#include <gtest/gtest.h>

#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

namespace {

// Writes a w by h image of one colour into the system buttons folder.
void WriteButtonImage(const std::string& tName, int w, int h, int iColor) {
    BITMAP* m = create_bitmap(w, h);
    clear_to_color(m, iColor);
    save_bmp(("system/images/buttons/" + tName + ".bmp").c_str(), m, nullptr);
    destroy_bitmap(m);
}

class ElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        tmp.Write("system/images/buttons/.keep", "");
        WriteButtonImage("big_u", 64, 32, makecol(0, 0, 200));
        WriteButtonImage("big_d", 64, 32, makecol(0, 200, 0));
        WriteButtonImage("big_h", 64, 32, makecol(200, 0, 0));
        guiKillAll();
        mouse_b = 0;
    }
    void TearDown() override {
        guiKillAll();
        mouse_b = 0;
    }
    // One drawn frame of the buttons with the mouse at (x, y), left button held or not.
    void Frame(int x, int y, bool bHeld) {
        mouse_x = x;
        mouse_y = y;
        mouse_b = bHeld ? 1 : 0;
        butUpdate();
    }
    CTempFolder tmp;
};

TEST_F(ElementTest, TheHitBoxReachesOnePixelPastTheImage) {
    ASSERT_EQ(butNew(0, 32, 328, "big", 0), 0);
    struct stCase {
        int x, y;
        bool bOver;
    };
    const stCase sCases[] = {{32, 328, true},  {96, 360, true},  {31, 340, false},
                             {97, 340, false}, {50, 327, false}, {50, 361, false}};
    for (const stCase& c : sCases) {
        Frame(c.x, c.y, false);
        EXPECT_EQ(sButton[0].bHover, c.bOver) << c.x << "," << c.y;
    }
}

TEST_F(ElementTest, AClickIsAReleaseOverTheButtonAfterAHoldOverIt) {
    butNew(0, 0, 0, "big", 0);
    Frame(10, 10, true);
    Frame(10, 10, true);
    EXPECT_EQ(butCheck(0), 0);
    Frame(10, 10, false);
    EXPECT_EQ(butCheck(0), 1);
    EXPECT_EQ(butCheck(0), 0);

    Frame(10, 10, true);  // held, dragged off and back, released over it
    Frame(200, 200, true);
    Frame(10, 10, true);
    Frame(10, 10, false);
    EXPECT_EQ(butCheck(0), 1);

    Frame(10, 10, true);  // dragged off and released there
    Frame(200, 200, true);
    Frame(200, 200, false);
    Frame(10, 10, false);
    EXPECT_EQ(butCheck(0), 0);

    Frame(200, 200, true);  // pressed elsewhere, moved on while held
    Frame(10, 10, true);
    Frame(10, 10, false);
    EXPECT_EQ(butCheck(0), 1);
}

TEST_F(ElementTest, ATapAtTheLastSampleClicksTheButtonUnderThePointerOnce) {
    butNew(0, 0, 0, "big", 0);
    for (const int x : {10, 200}) {
        mouseEvent(MOUSE_FLAG_LEFT_DOWN);
        mouseEvent(MOUSE_FLAG_LEFT_UP);
        mouseUpdate();
        Frame(x, 10, false);
        EXPECT_EQ(butCheck(0), x == 10 ? 1 : 0) << x;
        mouseUpdate();
        Frame(x, 10, false);
        EXPECT_EQ(butCheck(0), 0) << x;
    }
    // Tapped and pressed again within the frame: the click, and down once more.
    mouseEvent(MOUSE_FLAG_LEFT_DOWN);
    mouseEvent(MOUSE_FLAG_LEFT_UP);
    mouse_b = 1;
    mouseUpdate();
    Frame(10, 10, true);
    EXPECT_EQ(butCheck(0), 1);
    EXPECT_TRUE(sButton[0].bDown);
}

TEST_F(ElementTest, TheLowerIdTakesTheMouse) {
    butNew(5, 0, 0, "big", 0);
    butNew(2, 10, 10, "big", 0);
    Frame(20, 20, true);
    Frame(20, 20, false);
    EXPECT_EQ(butCheck(2), 1);
    EXPECT_EQ(butCheck(5), 0);
    EXPECT_FALSE(sButton[5].bHover);
}

TEST_F(ElementTest, ButtonsShowTheirStateAndOpacity) {
    clear_to_color(mBuffer, makecol(0, 0, 0));
    butNew(0, 0, 0, "big", 0);
    butNew(1, 100, 0, "big", 0);
    butNew(2, 200, 0, "big", 0);
    butOpacity(2, 128);
    EXPECT_EQ(butOpacity(2, 256), -1);
    EXPECT_EQ(sButton[2].iOpacity, 128);
    Frame(10, 10, true);
    testPaint(butDisplay);
    EXPECT_EQ(getpixel(mBuffer, 5, 5), makecol(0, 200, 0));  // pressed
    EXPECT_NEAR(getb(getpixel(mBuffer, 205, 5)), 100, 2);      // half translucent up image
    Frame(110, 10, false);
    testPaint(butDisplay);
    EXPECT_EQ(getpixel(mBuffer, 105, 5), makecol(200, 0, 0));  // hover
    EXPECT_EQ(getpixel(mBuffer, 5, 5), makecol(0, 0, 200));    // up again
}

TEST_F(ElementTest, DeclaringAUsedIdAndKilling) {
    butNew(0, 0, 0, "big", 0);
    EXPECT_EQ(butNew(0, 50, 50, "big", 0), -1);
    EXPECT_EQ(sButton[0].iX, 0);
    Frame(10, 10, true);
    Frame(10, 10, false);
    butKill(0);
    EXPECT_EQ(butCheck(0), 0);  // a click on a killed button is never reported
    butNew(0, 0, 0, "missing", 0);
    EXPECT_EQ(sButton[0].iWidth, 16);  // the placeholder's size
    guiKillAll();
    guiKillAll();  // twice in a row frees nothing twice
    EXPECT_EQ(sButton[0].mUp, nullptr);
}

TEST_F(ElementTest, ALabelledButtonCarriesItsLabelCentredBelowItsTop) {
    ASSERT_EQ(butNewLabelled(3, 100, 40, "big", "Play"), 0);
    const stTextObject& t = sText[3];
    EXPECT_TRUE(t.bActive);
    EXPECT_EQ(t.tText, "Play");
    EXPECT_EQ(t.iX, 100 + 32);  // the middle of the 64-pixel image
    EXPECT_EQ(t.iY, 45);
    EXPECT_EQ(t.iFont, 2);
    EXPECT_EQ(t.iAlign, 1);
    // A used id declares neither the button nor its label.
    EXPECT_EQ(butNewLabelled(3, 0, 0, "big", "Quit"), -1);
    EXPECT_EQ(sButton[3].iX, 100);
    EXPECT_EQ(sText[3].tText, "Play");
}

TEST_F(ElementTest, WindowsAreDarkPanelsWithADoubleFrame) {
    clear_to_color(mBuffer, makecol(200, 200, 200));
    guiEZ(16);
    win.New(0, "window", 1, 22, 38, 7);
    EXPECT_EQ(win.New(0, "window", 0, 0, 2, 2), -1);
    guiEZ(1);
    testPaint([](CPicture& p) { win.Display(p); });
    const int iWhite = makecol(255, 255, 255);
    EXPECT_EQ(getpixel(mBuffer, 16, 352), iWhite);   // inner frame corner
    EXPECT_EQ(getpixel(mBuffer, 623, 463), iWhite);
    EXPECT_EQ(getpixel(mBuffer, 14, 350), iWhite);   // outer frame corner
    EXPECT_EQ(getpixel(mBuffer, 625, 465), iWhite);
    EXPECT_EQ(getpixel(mBuffer, 15, 351), makecol(200, 200, 200));  // the gap
    EXPECT_LT(getr(getpixel(mBuffer, 300, 400)), 100);             // darkened inside
    EXPECT_EQ(getpixel(mBuffer, 300, 466), makecol(200, 200, 200));

    // The resting translucency is left behind: a translucent black fill halves.
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    putpixel(mBuffer, 0, 0, makecol(0, 0, 0));
    solid_mode();
    EXPECT_NEAR(getr(getpixel(mBuffer, 0, 0)), 100, 2);
}

TEST_F(ElementTest, LayeredImages) {
    clear_to_color(mBuffer, 0);
    image.New(0, "big_u", "but", 10, 10, 1);
    EXPECT_EQ(image.New(0, "big_h", "but", 0, 0, 0), 0);  // the first image stays
    image.New(1, "big_h", "but", 100, 100, 5);             // never drawn
    image.New(2, "missing", "but", 200, 200, 1);           // magenta: draws nothing
    testPaint([](CPicture& p) {
        for (int iLayer = 0; iLayer < 4; iLayer++) image.Display(p, iLayer);
    });
    EXPECT_EQ(getpixel(mBuffer, 10, 10), makecol(0, 0, 200));
    EXPECT_EQ(getpixel(mBuffer, 9, 9), 0);
    EXPECT_EQ(getpixel(mBuffer, 110, 110), 0);
    EXPECT_EQ(getpixel(mBuffer, 205, 205), 0);
    image.Kill(0);
    image.Kill(0);
    EXPECT_FALSE(image.bActive[0]);
}

}  // namespace
