/*
 * Scripts input tick by tick. Builder calls append entries to vEntries, and each entry stands for
 * one tick. While a script lives, the pause seam is the static Hook_, which reaches the script
 * through pActive. Each pause advances the clock and runs fnEachTick. It then copies the next
 * entry into the library's key array and mouse globals, and wakes the wait when that entry changes
 * input or carries a check. After the last entry, every tick releases everything at the last
 * position and spends one tick of iGrace.
 */
#include "support/input_script.h"

#include <allegro.h>

#include <stdexcept>

#include "support/fixtures.h"
#include "system/sys_seams.h"
#include "system/sys_time.h"

namespace {
CInputScript* pActive = nullptr;
}  // namespace

CInputScript::CInputScript() {
    pActive = this;
    fnOldPause = sys_seams.Pause;
    sys_seams.Pause = &Hook_;
    // The mouse starts at the origin with no buttons, so the first entry counts as input only if
    // it differs from that state.
    mouse_x = mouse_y = 0;
    mouse_b = 0;
}

CInputScript::~CInputScript() {
    // Keys still held are released so the next test does not start with them down.
    for (int k : iHeld) key[k] = 0;
    mouse_b = 0;
    sys_seams.Pause = fnOldPause;
    pActive = nullptr;
}

// A new entry keeps the previous position but starts with no buttons, no keys and no check. A tick
// left unset therefore releases everything where the mouse already is.
CInputScript::stEntry& CInputScript::Append_() {
    stEntry e;
    if (!vEntries.empty()) {
        e.iX = vEntries.back().iX;
        e.iY = vEntries.back().iY;
    }
    vEntries.push_back(e);
    return vEntries.back();
}

CInputScript& CInputScript::Move(int iX, int iY) {
    stEntry& e = Append_();
    e.iX = iX;
    e.iY = iY;
    return *this;
}

CInputScript& CInputScript::Hold(int iButtons, int iTicks) {
    for (int i = 0; i < iTicks; i++) Append_().iButtons = iButtons;
    return *this;
}

CInputScript& CInputScript::Paint(int iX, int iY, int iButtons) {
    Move(iX, iY);
    Hold(iButtons);
    return Hold(0);
}

CInputScript& CInputScript::Drag(const std::vector<std::pair<int, int>>& vPoints, int iButtons) {
    if (vPoints.empty()) return *this;
    Move(vPoints[0].first, vPoints[0].second);
    for (std::size_t i = 1; i < vPoints.size(); i++) {
        Move(vPoints[i].first, vPoints[i].second);
        // The first point is reached with the button up, and every later point with it down. For
        // points A, B and C, the ticks are A up, B down, C down, then C down again, then C up.
        vEntries.back().iButtons = iButtons;
    }
    Hold(iButtons);  // the last point, reached a frame ago
    return Hold(0);
}

CInputScript& CInputScript::Click(int iX, int iY) { return Paint(iX, iY, 1); }

CInputScript& CInputScript::HoldKey(int iKey, int iTicks) {
    for (int i = 0; i < iTicks; i++) Append_().iKeys = {iKey};
    // The extra tick carries no key, so the key is released after iTicks ticks.
    return Wait(1);
}

CInputScript& CInputScript::Tap(int iKey) { return HoldKey(iKey, 1); }

CInputScript& CInputScript::Type(const std::string& tText) {
    std::vector<int> iKeys;
    for (char c : tText) iKeys.push_back(static_cast<unsigned char>(c));
    return Keys(iKeys);
}

CInputScript& CInputScript::Keys(const std::vector<int>& iKeys) {
    // The keys join the fake queue at the tick of the check entry, and Wait adds one tick per key.
    // Three keys therefore take four ticks in all.
    Then([iKeys] { gSeamKeys.insert(gSeamKeys.end(), iKeys.begin(), iKeys.end()); });
    return Wait(static_cast<int>(iKeys.size()));
}

CInputScript& CInputScript::Wait(int iTicks) {
    for (int i = 0; i < iTicks; i++) Append_();
    return *this;
}

CInputScript& CInputScript::Then(const std::function<void()>& fnCheck) {
    Append_().fnCheck = fnCheck;
    return *this;
}

bool CInputScript::Apply_(const stEntry& e) {
    // This is worked out before any state changes, so it compares the entry with the previous
    // tick.
    const bool bInput = e.iKeys != iHeld || mouse_x != e.iX || mouse_y != e.iY ||
                        mouse_b != e.iButtons || e.fnCheck;
    // The old keys are cleared before the new ones are set, so a key held in both ticks stays
    // down.
    for (int k : iHeld) key[k] = 0;
    iHeld = e.iKeys;
    for (int k : iHeld) key[k] = 1;
    mouse_x = e.iX;
    mouse_y = e.iY;
    mouse_b = e.iButtons;
    if (e.fnCheck) e.fnCheck();
    return bInput;
}

void CInputScript::Hook_() {
    timeIncrease();
    CInputScript& s = *pActive;
    if (s.fnEachTick) s.fnEachTick();
    bool bInput;
    if (s.iNext < s.vEntries.size()) {
        bInput = s.Apply_(s.vEntries[s.iNext++]);
    } else {
        // The post-decrement lets the screen run iGrace extra ticks. With 60, the 61st tick after
        // the script's end throws.
        bInput = s.Apply_(stEntry{s.vEntries.empty() ? 0 : s.vEntries.back().iX,
                                  s.vEntries.empty() ? 0 : s.vEntries.back().iY, 0, {}, nullptr});
        if (s.iGrace-- <= 0)
            throw std::runtime_error("the screen still runs after its input script ended");
    }
    if (bInput) timeWake();
}
