// Draws every button the game loads, each as name_u (up), name_d (pressed) and
// name_h (hover) RGB PNGs with magenta for clear pixels:
//   make_buttons [output folder]
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/button_plate.h"
#include "interface/button_flags.h"
#include "interface/button_icons.h"

namespace {

// What goes on a plate; labels are not drawn here, the game writes them over it.
using Picture = std::function<void(BITMAP* mFace, eButtonState eState)>;

// One row of the button table: tName is the file prefix that each state's suffix is added to,
// iWidth and iHeight size the plate, and fPicture is painted over the plate after it is drawn; a
// null fPicture leaves the plate bare.
struct stButton {
    const char* tName;
    int iWidth;
    int iHeight;
    stPlateStyle sStyle;
    Picture fPicture;
};

constexpr stPlateStyle sBevelled{3, 2};
constexpr stPlateStyle sFlat{2, 0};
constexpr stPlateStyle sRow{0, 0};
constexpr stPlateStyle sTool{2, 1};

// The lambda holds its own copy of the picture, so the returned Picture stays usable after the
// argument is gone; plateShift(eState) moves the picture with the face when the plate is pressed.
Picture Centred_(const stPicture& sPicture) {
    return [sPicture](BITMAP* mFace, eButtonState eState) {
        picturePaintCentred(mFace, sPicture, plateShift(eState));
    };
}

Picture Language_(eLanguage eWhich) {
    return [eWhich](BITMAP* mFace, eButtonState eState) {
        languageFaceDraw(mFace, eWhich, plateShift(eState));
    };
}

// A sunken square the game draws a 48x48 avatar into; it stays put when pressed.
void AvatarWell_(BITMAP* mFace, eButtonState) {
    constexpr int iAvatar = 48;
    // For the 64-high login plate the inset is (64 - 48) / 2 - 1 = 7, so the 50x50 well spans
    // 7..56 and the avatar at 8..55 keeps a one-pixel rim on each side.
    const int iInset = (mFace->h - iAvatar) / 2 - 1;
    // The well is always drawn in the Down state, whatever state the plate is in, so it looks the
    // same in all three images.
    BITMAP* mWell = plateDraw(iAvatar + 2, iAvatar + 2, {0, 1}, eButtonState::Down);
    blit(mWell, mFace, 0, 0, iInset, iInset, mWell->w, mWell->h);
    destroy_bitmap(mWell);
}

std::vector<stButton> Buttons_() {
    return {
        {"big_01", 256, 26, sBevelled, nullptr},
        {"sml_01", 112, 24, sBevelled, nullptr},
        {"file", 240, 16, sRow, nullptr},
        {"scrollup", 32, 48, sBevelled, Centred_(pictureOutlined(iconArrow(eArrow::Up, 8, 7), sButtonEdge))},
        {"scrolldown", 32, 48, sBevelled,
         Centred_(pictureOutlined(iconArrow(eArrow::Down, 8, 7), sButtonEdge))},
        {"plain_small", 112, 16, sFlat, nullptr},
        {"plain_big", 192, 32, sFlat, nullptr},
        {"en", 104, 64, sBevelled, Language_(eLanguage::English)},
        {"sw", 104, 64, sBevelled, Language_(eLanguage::Swedish)},
        {"du", 104, 64, sBevelled, Language_(eLanguage::Dutch)},
        {"sp", 104, 64, sBevelled, Language_(eLanguage::Spanish)},
        {"terrain", 32, 32, sTool, Centred_(iconTerrain())},
        {"flag", 32, 32, sTool, Centred_(iconFlag())},
        {"gunit", 32, 32, sTool, Centred_(iconSoldier())},
        {"eraser", 32, 32, sTool, Centred_(iconEraser())},
        {"up", 20, 8, sTool, Centred_(iconArrow(eArrow::Up, 3, 0))},
        {"down", 20, 8, sTool, Centred_(iconArrow(eArrow::Down, 3, 0))},
        {"login", 320, 64, sBevelled, AvatarWell_},
    };
}

// Each button is written once per entry here, so every name gets an _u, a _d and an _h file.
const struct {
    eButtonState eState;
    const char* tSuffix;
} sStates[] = {{eButtonState::Up, "_u"}, {eButtonState::Down, "_d"}, {eButtonState::Hover, "_h"}};

// The bitmap is destroyed before any error is reported, so a failed save does not leak it;
// save_png returns 0 on success.
bool Save_(const stButton& b, eButtonState eState, const std::string& tPath) {
    BITMAP* mFace = plateDraw(b.iWidth, b.iHeight, b.sStyle, eState);
    if (b.fPicture) b.fPicture(mFace, eState);
    const bool bSaved = save_png(tPath.c_str(), mFace, nullptr) == 0;
    destroy_bitmap(mFace);
    if (!bSaved) std::fprintf(stderr, "make_buttons: cannot write %s\n", tPath.c_str());
    return bSaved;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/system/images/buttons/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    bool bFailed = false;
    // A failure does not stop the loop: every file is still attempted, and |= keeps bFailed set so
    // the exit code is 1 if any single file failed.
    for (const stButton& b : Buttons_())
        for (const auto& s : sStates) bFailed |= !Save_(b, s.eState, tFolder + b.tName + s.tSuffix + ".png");
    return bFailed ? 1 : 0;
}
