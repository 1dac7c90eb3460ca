// The victory screen: the winner's two lines over the backdrop, the white fades
// in and out, and Esc or either button to leave it.
#include <allegro.h>

#include <cstdlib>
#include <vector>

#include "battle/mp_core.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "system/sys_seams.h"
#include "system/sys_text-objects.h"

namespace {

// What the screen showed: the colour of one backdrop pixel in every frame
// presented, and the last frame whole.
std::vector<int> gShown;
BITMAP* gLastShown = nullptr;
constexpr int iProbeX = 10, iProbeY = 10;

void Record_(BITMAP* mFrom, const std::vector<stScreenArea>& vAreas) {
    for (const stScreenArea& a : vAreas) blit(mFrom, gLastShown, a.iX, a.iY, a.iX, a.iY, a.iW, a.iH);
    gShown.push_back(getpixel(gLastShown, iProbeX, iProbeY));
}

class VictoryTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        sys_tLanguage = "EN";
        folder.Write("system/text/EN/victory.txt", "[victory] Won^\n[winner] wins^\n");
        testWriteImage("system/images/bg/title_01.bmp", 640, 480, iBackdrop);
        gShown.clear();
        gLastShown = create_bitmap(mBuffer->w, mBuffer->h);
        fnPresent = sys_seams.Present;
        sys_seams.Present = &Record_;
    }
    void TearDown() override {
        sys_seams.Present = fnPresent;
        destroy_bitmap(gLastShown);
        gLastShown = nullptr;
        BattleTest::TearDown();
    }
    // Within an eighth of the way from one colour to the other, on every channel.
    static bool Near(int a, int b) {
        return std::abs(getr(a) - getr(b)) < 32 && std::abs(getg(a) - getg(b)) < 32 &&
               std::abs(getb(a) - getb(b)) < 32;
    }
    const int iBackdrop = makecol(40, 60, 200), iLastFrame = makecol(10, 150, 10);
    const int iWhite = makecol(255, 255, 255);
    void (*fnPresent)(BITMAP*, const std::vector<stScreenArea>&) = nullptr;
    CTempFolder folder;
};

TEST_F(VictoryTest, TheWinnerShowsBetweenWhiteFadesUntilEscOrAClick) {
    const struct {
        const char* tName;
        int iKey;      // tapped, or 0
        int iButtons;  // clicked, or 0
    } ways[] = {{"Esc", KEY_ESC, 0}, {"left click", 0, 1}, {"right click", 0, 2}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.tName);
        gShown.clear();
        gSeamCalls = stSeamCalls();
        clear_to_color(mBuffer, iLastFrame);  // the battle's last frame
        CInputScript s;
        s.Move(320, 400).Wait(3);
        if (w.iKey) s.Tap(w.iKey);
        else s.Paint(320, 400, w.iButtons);
        EXPECT_EQ(mpWin(1), 0);

        // Out of the battle's frame to white, then in from white to the backdrop;
        // the picture is never shown before its fade.
        ASSERT_FALSE(gShown.empty());
        EXPECT_TRUE(Near(gShown.front(), iLastFrame));
        EXPECT_EQ(gSeamCalls.iFillColor, iWhite) << "the fade out ends in white";
        std::size_t iWhiteAt = 0;
        while (iWhiteAt < gShown.size() && gShown[iWhiteAt] != iWhite) iWhiteAt++;
        ASSERT_LT(iWhiteAt, gShown.size()) << "the fade in starts from white";
        for (std::size_t i = 0; i < iWhiteAt; i++) EXPECT_NE(gShown[i], iBackdrop) << "frame " << i;
        std::size_t iBackdropAt = iWhiteAt;
        while (iBackdropAt < gShown.size() && gShown[iBackdropAt] != iBackdrop) iBackdropAt++;
        ASSERT_LT(iBackdropAt, gShown.size());
        EXPECT_GT(iBackdropAt - iWhiteAt, 2u) << "a fade, not a jump";
        EXPECT_TRUE(Near(gShown[iBackdropAt - 1], iBackdrop)) << "the fade in ends on the backdrop";
        EXPECT_EQ(gShown.back(), iBackdrop);
        EXPECT_TRUE(sys_bDisplay);

        // The two lines centred on x 320, in the last frame shown.
        BITMAP* mKept = mBuffer;
        mBuffer = gLastShown;
        const struct {
            int y;
            const char* tText;
        } lines[] = {{200, "Won"}, {260, "Red wins"}};
        for (const auto& l : lines) {
            const stGlyphLine g = testGlyphLine(l.y);
            EXPECT_EQ(g.tText, l.tText);
            EXPECT_EQ(g.iLeft + g.iRight + 1, 640) << l.tText;
            EXPECT_EQ(testGlyphLine(l.y - 1).iLeft, -1) << l.tText << " starts on its row";
        }
        mBuffer = mKept;
        EXPECT_FALSE(sText[1].bActive || sText[2].bActive) << "the screen leaves no text behind";
    }
}

}  // namespace
