// Plays a script of input to a screen's frame loop, one entry per tick of the
// frame clock, so a test can drive a whole screen headless as a player would: the
// mouse, its buttons, the keys held and the keys typed, with checks run at given
// ticks. A frame that rests through several ticks takes as many entries, and an
// entry that brings input (or runs a check, which may change what the screen
// shows) ends a rest at its tick, as input does.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CInputScript {
public:
    // Installs the script as the frame clock (each pause of a wait is one tick);
    // the destructor takes it away again. One script at a time.
    CInputScript();
    ~CInputScript();
    CInputScript(const CInputScript&) = delete;
    CInputScript& operator=(const CInputScript&) = delete;

    // The entry of tick n is what the screen reads after the wait that tick n
    // ends (held buttons and keys), and throughout the frame after it (the mouse
    // position, the sampled releases). Where every frame waits one tick, one
    // entry stands for one frame: a cell is painted at a position reached one
    // frame earlier, so Paint moves first, then holds.
    CInputScript& Move(int iX, int iY);
    CInputScript& Hold(int iButtons, int iTicks = 1);  // at the current position
    CInputScript& Paint(int iX, int iY, int iButtons = 1);
    // A stroke: the button held from the first point to the last, each point one tick.
    CInputScript& Drag(const std::vector<std::pair<int, int>>& vPoints, int iButtons = 1);
    // A GUI button click: over it, pressed for a tick, released.
    CInputScript& Click(int iX, int iY);
    // A key held for a tick and let go: its event comes two frames later.
    CInputScript& Tap(int iKey);
    CInputScript& HoldKey(int iKey, int iTicks);
    // Queued for the text boxes, which take one a frame; a tick for each.
    CInputScript& Type(const std::string& tText);
    CInputScript& Keys(const std::vector<int>& iKeys);  // scan code << 8 | character
    CInputScript& Wait(int iTicks);
    // Runs fnCheck at the next tick (after its input is applied).
    CInputScript& Then(const std::function<void()>& fnCheck);

    // Runs at every tick, before the tick's entry is applied: what the screen
    // shows then is what it showed throughout the tick before.
    std::function<void()> fnEachTick;
    // Ticks the screen may run after the script's end before the script fails
    // the test by throwing (a screen that does not end as the script expects).
    int iGrace = 60;

private:
    struct stEntry {
        int iX = 0;
        int iY = 0;
        int iButtons = 0;
        std::vector<int> iKeys;  // held during this frame
        std::function<void()> fnCheck;
    };
    std::vector<stEntry> vEntries;
    std::size_t iNext = 0;
    std::vector<int> iHeld;
    void (*fnOldPause)() = nullptr;

    stEntry& Append_();
    // True when the entry brings input or a check.
    bool Apply_(const stEntry& e);
    static void Hook_();
};
