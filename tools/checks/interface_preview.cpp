// Lays the interface images out as the game's screens show them, with sample texts
// drawn by the game's own text code, and writes one PNG per screen:
//   interface_preview <game folder> <output folder>
// title.png (backdrop, logo blended by its alpha, menu buttons), language.png,
// battle.png (a planned path, hit-point bars, an orders menu) and status_0/1/2.png.
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/tool_allegro.h"
#include "system/sys_color.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/sys_image-file.h"

namespace {

// Game folder from the first argument; Load_ and the leader check in Status_ build every image
// path from it.
std::string tGame;
// Output folder from the second argument, where Save_ writes each PNG.
std::string tOut;

// The caller owns the returned bitmap and must destroy it. On any failure the tool stops, so a
// null bitmap is never returned.
BITMAP* Load_(const std::string& tRelative) {
    // Through the game's own checks: what they refuse, the game never shows.
    const std::string tPath = tGame + "/" + tRelative;
    EImageFormat eFormat;
    // gfxDecode runs only when gfxFormatOf recognises the file and fills eFormat.
    BITMAP* m = gfxFormatOf(tPath, eFormat) ? gfxDecode(tPath, eFormat, load_bitmap) : nullptr;
    if (!m) {
        std::fprintf(stderr, "interface_preview: cannot read %s\n", tRelative.c_str());
        // Exiting here means no later screen is drawn or saved.
        std::exit(1);
    }
    return m;
}

// Reads the file again on every call, with no caching. masked_blit leaves out mask-coloured
// pixels, so whatever lies beneath shows through.
void Masked_(BITMAP* mTarget, const std::string& tRelative, int x, int y) {
    BITMAP* m = Load_(tRelative);
    masked_blit(m, mTarget, 0, 0, x, y, m->w, m->h);
    destroy_bitmap(m);
}

void Save_(BITMAP* mScreen, const char* tName) {
    // The screen is copied into a 24-bit bitmap so the PNG carries no alpha channel.
    BITMAP* mOut = create_bitmap_ex(24, mScreen->w, mScreen->h);
    blit(mScreen, mOut, 0, 0, 0, 0, mScreen->w, mScreen->h);
    save_png((tOut + "/" + tName).c_str(), mOut, nullptr);
    destroy_bitmap(mOut);
}

const char* const tButtons = "system/images/buttons/";

void Title_(BITMAP* s) {
    Masked_(s, "system/images/bg/title_01.bmp", 0, 0);
    BITMAP* mLogo = Load_("system/images/titles/logo_01.png");
    // With the alpha blender, draw_trans_sprite weights each logo pixel by its own alpha.
    set_alpha_blender();
    draw_trans_sprite(s, mLogo, 0, 16);
    destroy_bitmap(mLogo);
    const char* const tLabels[] = {"Play a Map", "Map Editor", "Help", "Quit"};
    for (int i = 0; i < 4; i++) {
        // The multiplication comes before the integer division, so the buttons land at 224, 261,
        // 298 and 336.
        const int y = 224 + 112 * i / 3;
        // The second button uses the _h image and the rest the _u image.
        Masked_(s, std::string(tButtons) + (i == 1 ? "big_01_h.png" : "big_01_u.png"), 192, y);
        txtCenter(2, 320, y + 5, tLabels[i], 0, -1);
    }
    txtOut(1, 32, 460, "Version 0.5.2", 0, -1);
    txtCenter(1, 320, 460, "Made for one table and many hands", 0, -1);
    Save_(s, "title.png");
}

void Language_(BITMAP* s) {
    Masked_(s, "system/images/bg/generic_01.jpg", 0, 0);
    txtCenter(2, 320, 100, "Welcome to Kestrovane!", 0, -1);
    txtCenter(2, 320, 132, "Please select a language.", 0, -1);
    txtCenter(2, 320, 148, "You may change this setting later by selecting \"Options\" from the main menu.", 0, -1);
    // The four flags stand 104 pixels apart on one row. "du" is listed twice, so the same image
    // fills the second and fourth slots.
    const std::pair<const char*, int> sFlags[] = {{"en", 16}, {"du", 120}, {"sw", 224}, {"du", 328}};
    for (const auto& [tName, x] : sFlags) Masked_(s, std::string(tButtons) + tName + "_u.png", x, 250);
    txtOut(1, 16, 440, "Kestrovane", 0, -1);
    txtOut(1, 16, 448, "Ver. 0.5.2", 0, -1);
    Save_(s, "language.png");
}

// The piece the battle screen draws for step k of a path.
int Piece_(const std::vector<std::pair<int, int>>& vPath, std::size_t k) {
    // Returns a column of the movement sheet, which Battle_ reads at 32 times this value. The last
    // step is tested first and picks a head from where the previous step lies. The first step
    // picks a tail from where the next step lies. A middle step matches its two neighbours in
    // either order. Any step whose neighbour is not orthogonally adjacent gets 0: in
    // {14,3},{16,3},{16,4} the first two steps give 0 and the last, with its predecessor above,
    // gives 4.
    const auto [x, y] = vPath[k];
    auto is = [&](std::size_t i, int dx, int dy) { return vPath[i].first == x + dx && vPath[i].second == y + dy; };
    if (k + 1 == vPath.size()) {
        if (is(k - 1, 1, 0)) return 1;
        if (is(k - 1, 0, 1)) return 2;
        if (is(k - 1, -1, 0)) return 3;
        if (is(k - 1, 0, -1)) return 4;
        return 0;
    }
    if (k == 0) {
        if (is(1, -1, 0)) return 11;
        if (is(1, 0, -1)) return 12;
        if (is(1, 1, 0)) return 13;
        return is(1, 0, 1) ? 14 : 0;
    }
    auto pair = [&](int ax, int ay, int bx, int by) {
        return (is(k - 1, ax, ay) && is(k + 1, bx, by)) || (is(k - 1, bx, by) && is(k + 1, ax, ay));
    };
    if (pair(-1, 0, 1, 0)) return 6;
    if (pair(0, -1, 0, 1)) return 5;
    if (pair(-1, 0, 0, -1)) return 7;
    if (pair(0, -1, 1, 0)) return 8;
    if (pair(1, 0, 0, 1)) return 9;
    if (pair(-1, 0, 0, 1)) return 10;
    return 0;
}

void Battle_(BITMAP* s) {
    // Twenty by fifteen cells of 32 pixels cover the whole 640 by 480 screen, alternating two
    // greens by the parity of cx + cy.
    for (int cy = 0; cy < 15; cy++)
        for (int cx = 0; cx < 20; cx++)
            rectfill(s, cx * 32, cy * 32, cx * 32 + 31, cy * 32 + 31,
                     (cx + cy) % 2 ? makecol(84, 132, 62) : makecol(96, 144, 70));
    BITMAP* mArrows = Load_("system/images/elements/movement.png");
    // Magenta (255, 0, 255) is the colour Allegro's masked_blit skips in truecolour bitmaps.
    colorReplace(mArrows, makecol(255, 128, 255), makecol(255, 0, 255));
    // Coordinates are cells. The two-step paths give one tail and one head for each of right,
    // down, left and up. The last path holds a two-cell jump.
    const std::vector<std::vector<std::pair<int, int>>> vPaths = {
        {{2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 4}, {6, 4}, {6, 3}, {7, 3}, {7, 2}, {6, 2}},
        {{10, 8}, {10, 7}, {11, 7}, {12, 7}, {12, 8}, {12, 9}, {11, 9}, {11, 10}},
        {{3, 9}, {4, 9}}, {{6, 9}, {6, 10}}, {{8, 11}, {7, 11}}, {{8, 9}, {8, 8}}, {{14, 3}, {16, 3}, {16, 4}}};
    for (const auto& vPath : vPaths)
        for (std::size_t k = 0; k < vPath.size(); k++)
            masked_blit(mArrows, s, 32 * Piece_(vPath, k), 0, vPath[k].first * 32, vPath[k].second * 32, 32, 32);
    destroy_bitmap(mArrows);

    BITMAP* mHp = Load_("system/images/elements/hp_bar.png");
    // Six bars, 64 pixels apart along row 13, with L running 20, 16, 12, 8, 4 and 0.
    for (int i = 0; i <= 5; i++) {
        const int sx = 32 * (2 + 2 * i);
        const int sy = 32 * 13;
        const int L = 20 - 4 * i;
        rectfill(s, sx + 4, sy + 4, sx + 22, sy + 28, makecol(120, 110, 150));
        // The left 8 by 24 column of the sheet goes down first, whole.
        masked_blit(mHp, s, 0, 0, sx + 24, sy - 2, 8, 24);
        // Then the bottom L rows of the right column go on top. Source row r lands at sy - 2 + r,
        // matching the first blit, so the fill rises from the bottom. When L is 0 nothing is drawn
        // over the first column.
        masked_blit(mHp, s, 8, 22 - L, sx + 24, sy + 20 - L, 8, L);
    }
    destroy_bitmap(mHp);

    // An orders menu as the player turn lays it out, at (448, 192).
    rectfill(s, 448, 192, 448 + 143, 192 + 16 * 5 + 31, makecol(40, 48, 80));
    rect(s, 448, 192, 448 + 143, 192 + 16 * 5 + 31, makecol(14, 16, 28));
    const std::pair<const char*, const char*> sEntries[] = {
        {"Attack", "icon_attack"}, {"Capture", "icon_capture"}, {"Items", "icon_inventory"},
        {"Wait", "icon_wait"},     {"End", "icon_end"}};
    // The plate is loaded once and reused for all five rows.
    BITMAP* mPlate = Load_(std::string(tButtons) + "plain_small_u.png");
    for (int i = 0; i < 5; i++) {
        const int y = 192 + 16 * i + 16;
        // Alpha 127 of 255 lays each plate at about half strength over the menu colour.
        set_trans_blender(0, 0, 0, 127);
        draw_trans_sprite(s, mPlate, 464, y);
        // The icon shares the plate's corner, and the label starts 20 pixels to its right.
        Masked_(s, std::string("system/images/elements/") + sEntries[i].second + ".png", 464, y);
        txtOut(2, 484, y + 2, sEntries[i].first, 0, -1);
    }
    destroy_bitmap(mPlate);
    Save_(s, "battle.png");
}

// The value is drawn in font 5, right-aligned at x 144 and 16 pixels higher than the label. The
// maximum follows as "/ n" at x 160.
void Figures_(int iLabelY, const char* tLabel, int iValue, int iMax) {
    txtOut(2, 64, iLabelY, tLabel, 0, -1);
    txtRight(5, 144, iLabelY - 16, txtInt(iValue), 0, -1);
    txtOut(2, 160, iLabelY, "/ " + txtInt(iMax), 0, -1);
}

// Page 1 shows statistics, page 0 the profile, and any other page the skills. Every page shares
// the backdrop, the leader, the frame and the four left-hand figures.
void Status_(BITMAP* s, int iPage) {
    Masked_(s, "system/images/gui/stats_bg.png", 0, 0);
    const std::string tLeader = "shared/rulesets/classic/images/teams/crimson_full.png";
    // The path is checked against the game folder. A missing leader picture is replaced by an
    // ellipse instead of stopping the tool as Load_ would.
    if (exists((tGame + "/" + tLeader).c_str()))
        Masked_(s, tLeader, 0, 0);
    else
        ellipsefill(s, 136, 240, 80, 180, makecol(150, 130, 120));
    Masked_(s, "system/images/gui/stats_01.png", 0, 0);
    txtOut(5, 32, 16, "Verdant Wardens", 0, -1);
    txtOut(2, 48, 52, "Cavalier", 0, -1);
    Figures_(320, "LEV", 7, 20);
    Figures_(352, "HP", 23, 28);
    Figures_(384, "MP", 0, 0);
    Figures_(416, "EXP", 45, 100);
    if (iPage == 1) {
        Masked_(s, "system/images/gui/stats_02.png", 0, 0);
        txtOut(5, 272, 96, "Statistics", 0, -1);
        const char* const tLabels[] = {"STR", "MAG", "DEX", "CON", "RES", "SPD", "AGL", "LUK", "BLD", "MOV"};
        for (int i = 0; i < 10; i++) {
            // Even entries go in the left column and odd ones in the right, two per row.
            const int x = i % 2 ? 464 : 288;
            const int y = 160 + 32 * (i / 2);
            txtOut(2, x, y, tLabels[i], 0, -1);
            // (i * 7) % 19 is evaluated left to right. It gives 3, 10, 17, 5, 12, 19, 7, 14, 21
            // and 9.
            txtRight(5, x + 112, y - 16, txtInt(3 + i * 7 % 19), 0, -1);
        }
        const char* const tCombat[] = {"Might", "Hit", "Avoid", "Crit"};
        for (int i = 0; i < 4; i++) {
            const int x = i % 2 ? 464 : 288;
            const int y = 384 + 32 * (i / 2);
            txtOut(2, x, y, tCombat[i], 0, -1);
            // This gives Might 40, Hit 57, Avoid 74 and Crit 0.
            txtRight(5, x + 112, y - 16, txtInt(i == 3 ? 0 : 40 + 17 * i), 0, -1);
        }
    } else {
        Masked_(s, "system/images/gui/stats_04.png", 0, 0);
        if (iPage == 0) {
            txtOut(5, 272, 96, "Profile", 0, -1);
            txtOut(2, 288, 144,
                   "Rangers of the deep woods who answer to no crown./n /n Riders in light mail who strike"
                   " far and fast, and are gone before the enemy can answer.",
                   288, -1);
        } else {
            txtOut(5, 272, 96, "Skills", 0, -1);
            const char* const tSkills[] = {"swordplay", "horsemanship", "stealth", "siegecraft"};
            for (int r = 0; r < 4; r++) {
                Masked_(s, "system/images/gui/stat_row.png", 272, 144 + 32 * r);
                Masked_(s, std::string("shared/rulesets/classic/images/skills/") + tSkills[r] + ".png", 272, 144 + 32 * r);
                std::string tName = tSkills[r];
                // Subtracting 32 turns an ASCII lowercase letter into uppercase, so "swordplay"
                // becomes "Swordplay". Every name here starts in lowercase.
                tName[0] = static_cast<char>(tName[0] - 32);
                txtOut(2, 320, 160 + 32 * r, tName, 0, -1);
                txtRight(5, 544, 144 + 32 * r, txtInt(r + 1), 0, -1);
                txtRight(2, 576, 160 + 32 * r, "/ 5", 0, -1);
            }
        }
    }
    Save_(s, ("status_" + std::to_string(iPage) + ".png").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with status 2, unlike the status 1 that Load_ uses.
    if (argc != 3) {
        std::fprintf(stderr, "usage: interface_preview <game folder> <output folder>\n");
        return 2;
    }
    tGame = argv[1];
    tOut = argv[2];
    toolStartAllegro();
    // Setting the depth first means create_bitmap below makes a 32-bit screen.
    set_color_depth(32);
    gfxRegisterReaders();
    const std::string tFonts = tGame + "/system/images/fonts/";
    // These numbers are the font ids that txtOut, txtCenter and txtRight take.
    txtSetFont(1, tFonts + "standard.bmp", 8, 8);
    txtSetFont(2, tFonts + "lat16w.bmp", 16, 16);
    txtSetFont(3, tFonts + "lat12w.bmp", 12, 12);
    txtSetFont(4, tFonts + "solid16w.bmp", 16, 16);
    txtSetFont(5, tFonts + "lat32i.bmp", 32, 32);

    BITMAP* mScreen = create_bitmap(640, 480);
    // The text calls write to this bitmap, so every screen's texts land on mScreen.
    txtSetBitmap(mScreen);
    // All screens share one bitmap, and each paints over what the previous one left.
    Title_(mScreen);
    Language_(mScreen);
    Battle_(mScreen);
    for (int iPage = 0; iPage < 3; iPage++) Status_(mScreen, iPage);
    destroy_bitmap(mScreen);
    return 0;
}
