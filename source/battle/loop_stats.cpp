// The unit status window (CMainLoop::DisplayStats_): three pages of a unit's
// record in place of the battle screen; a left click turns the page, a right click closes it.
#include <allegro.h>

#include "battle/loop_header.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/type_data.h"
#include "data/unit_data.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_input.h"
#include "system/sys_picture.h"

namespace {

// StatsClicks_ wraps the page index with this count, so the pages go 0, 1, 2 and back to 0.
constexpr int iPages = 3;

// A label in font 2 at (x, y) and its value in font 5 right-aligned to vx, 16 higher.
void Figure_(CPicture& p, const char* tLabel, int x, int y, int iValue, int vx) {
    // For example, STR puts its label at (288, 160) and its value right-aligned at x 400, y 144.
    p.Text(2, x, y, txt.Get(tLabel), 0, -1, giAlignLeft);
    p.Text(5, vx, y - 16, txtInt(iValue), 0, -1, giAlignRight);
}

struct stStatEntry {
    const char* tLabel;
    int x;
    int y;
    int vx;
};

// Each entry pairs with the value at the same index in iValues on the stats page.
const stStatEntry sStatEntries[] = {
    {"STR", 288, 160, 400},   {"MAG", 464, 160, 576},   {"DEX", 288, 192, 400},
    {"CON", 464, 192, 576},   {"RES", 288, 224, 400},   {"SPD", 464, 224, 576},
    {"AGL", 288, 256, 400},   {"LUK", 464, 256, 576},   {"BLD", 288, 288, 400},
    {"MOV", 464, 288, 576},   {"might", 288, 384, 400}, {"hitstat", 464, 384, 576},
    {"avoid", 288, 416, 400}, {"crit", 464, 416, 576},
};

}  // namespace

// Draws from back to front: the fill, the backdrop, the leader portrait, then the frame. The name,
// class and four value rows come on every page before the page's own panel.
int CMainLoop::DisplayStats_(CPicture& p, int iUnit, int iPage) const {
    const CUnit& u = unit[iUnit];
    const CClass& c = rank[u.iClass];
    // Black where a backdrop that did not load leaves the screen bare.
    p.Fill(makecol(0, 0, 0));
    p.Blit(mStatBG[0], 0, 0, 0, 0, sys_iScreenWidth, sys_iScreenHeight);
    p.Sprite(faction[u.iFaction].mLeaderFull, 0, 0);
    p.Sprite(mStatBG[1], 0, 0);
    p.Text(5, 32, 16, u.tName, 0, -1, giAlignLeft);
    p.Text(2, 48, 52, c.tName, 0, -1, giAlignLeft);

    const struct {
        const char* tLabel;
        int y;
        int iValue;
        int iMax;
    } sRows[] = {{"LEV", 320, u.iLev, c.iMaxLEV},
                 {"HP", 352, u.iHP, u.iMaxHP},
                 {"MP", 384, u.iMP, u.iMaxMP},
                 {"EXP", 416, u.iEXP, u.iNext}};
    // Each row shows the value right-aligned at x 144 and "/ max" starting at x 160. For example,
    // HP 12 of 20 reads "12" then "/ 20".
    for (const auto& r : sRows) {
        Figure_(p, r.tLabel, 64, r.y, r.iValue, 144);
        p.Text(2, 160, r.y, "/ " + txtInt(r.iMax), 0, -1, giAlignLeft);
    }

    // The profile and skills pages share backdrop 3, while the stats page uses 2. Any other page
    // value draws only the shared part.
    if (iPage == STAT_PROFILE) {
        p.Sprite(mStatBG[3], 0, 0);
        p.Text(5, 272, 96, txt.Get("profile"), 0, -1, giAlignLeft);
        p.Text(2, 288, 144, u.tDescription + "/n /n " + c.tDescription, 288, -1, giAlignLeft);
    } else if (iPage == STAT_STATS) {
        p.Sprite(mStatBG[2], 0, 0);
        p.Text(5, 272, 96, txt.Get("stats"), 0, -1, giAlignLeft);
        const int iValues[] = {u.iSTR, u.iMAG, u.iDEX, u.iCON, u.iRES, u.iSPD, u.iAGL,
                               u.iLUK, u.iBLD, u.iMOV, u.iSTR, unitHit(iUnit), unitAvoid(iUnit), 0};
        // 14 is the number of entries in sStatEntries and in iValues.
        for (int i = 0; i < 14; i++)
            Figure_(p, sStatEntries[i].tLabel, sStatEntries[i].x, sStatEntries[i].y, iValues[i],
                    sStatEntries[i].vx);
    } else if (iPage == STAT_SKILLS) {
        p.Sprite(mStatBG[3], 0, 0);
        p.Text(5, 272, 96, txt.Get("skills"), 0, -1, giAlignLeft);
        // r counts only the skills drawn, so skipped skills leave no gaps. The third skill shown
        // sits at y = 144 + 64 = 208.
        int r = 0;
        for (int i = 0; i < giTotalSkills && i < giMaxSkills; i++) {
            const CSkill& s = skill[i];
            // Skills the unit lacks (level 0 or less) and hidden skills are not listed.
            if (u.iSkill[i] <= 0 || s.bHidden) continue;
            const int y = 144 + 32 * r;
            p.Sprite(mStatBG[4], 272, y);
            p.Sprite(s.mIcon, 272, y);
            p.Text(2, 320, y + 16, s.tNamePlural, 0, -1, giAlignLeft);
            p.Text(5, 544, y, txtInt(u.iSkill[i]), 0, -1, giAlignRight);
            p.Text(2, 576, y + 16, "/ " + txtInt(s.iMaxLevel), 0, -1, giAlignRight);
            r++;
        }
    }
    return 0;
}

void CMainLoop::StatsClicks_() {
    // A left click advances the page; a right click clears iStatWindow, which closes the window.
    if (mouseClick(1)) iStatPage = (iStatPage + 1) % iPages;
    if (mouseClick(2)) iStatWindow = -1;
}
