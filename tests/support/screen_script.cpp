/*
 * The present seam runs one step of the script per presented frame, reaching the list through
 * pSteps and counting frames in iFrame. Once the steps run out, it presses Esc and lets it go on
 * alternate frames until the screen ends or iGrace frames have passed, then throws stScreenStuck.
 */
#include "support/screen_script.h"

#include <allegro.h>

#include "support/fixtures.h"
#include "system/sys_seams.h"

namespace {

constexpr int iGrace = 600;

std::vector<std::function<void()>>* pSteps = nullptr;
std::size_t iFrame = 0;

void Present_(BITMAP*) {
    gSeamCalls.iPresent++;
    const std::size_t iStep = iFrame++;
    // Step i runs on the i-th presented frame, counted from 0.
    if (iStep < pSteps->size()) {
        (*pSteps)[iStep]();
        return;
    }
    // With 3 steps, Esc is pressed on frames 3, 5, 7 and so on, and frame 604 throws.
    if (iStep > pSteps->size() + iGrace) throw stScreenStuck();
    key[KEY_ESC] = (iStep - pSteps->size()) % 2 == 0;
}

}  // namespace

CScreenScript::CScreenScript() {
    pSteps = &vSteps;
    iFrame = 0;
    sys_seams.Present = Present_;
}

CScreenScript::~CScreenScript() {
    // All the fake seams are reinstalled, not just the present seam, and the held Esc and mouse
    // button are cleared.
    testUseFakeSeams();
    key[KEY_ESC] = 0;
    mouse_b = 0;
    pSteps = nullptr;
}

void CScreenScript::Click(int x, int y) {
    vSteps.push_back([x, y] {
        mouse_x = x;
        mouse_y = y;
        mouse_b = 1;
    });
    vSteps.push_back([] { mouse_b = 0; });
    // The empty step gives the screen a frame to act on the click.
    vSteps.push_back([] {});
}

void CScreenScript::Key(int iKey) {
    vSteps.push_back([iKey] { key[iKey] = 1; });
    vSteps.push_back([iKey] { key[iKey] = 0; });
}

void CScreenScript::Keys(const std::vector<int>& iKeys) {
    vSteps.push_back([iKeys] { gSeamKeys.insert(gSeamKeys.end(), iKeys.begin(), iKeys.end()); });
    // One empty frame per key, since a text box takes one key a frame.
    for (std::size_t i = 0; i < iKeys.size(); i++) vSteps.push_back([] {});
}

void CScreenScript::Type(const std::string& tText) {
    std::vector<int> iKeys;
    for (char c : tText) iKeys.push_back(static_cast<unsigned char>(c));
    Keys(iKeys);
}

void CScreenScript::Then(std::function<void()> fn) { vSteps.push_back(std::move(fn)); }

int CScreenScript::Frames() const { return static_cast<int>(iFrame); }
