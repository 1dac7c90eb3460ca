// Plays a script of input to a screen's frame loop, one entry per frame, so a test
// can drive a whole screen headless as a player would: the mouse, its buttons, the
// keys held and the keys typed, with checks run at given frames.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CInputScript {
public:
    // Installs the script as the frame hook (the frame clock's wait); the
    // destructor takes it away again. One script at a time.
    CInputScript();
    ~CInputScript();
    CInputScript(const CInputScript&) = delete;
    CInputScript& operator=(const CInputScript&) = delete;

    // The entry applied at the end of frame n is what the screen reads after its
    // drawing in frame n (held buttons and keys) and throughout frame n + 1 (the
    // mouse position, the sampled releases). So a cell is painted at a position
    // reached one frame earlier: Paint moves first, then holds.
    CInputScript& Move(int iX, int iY);
    CInputScript& Hold(int iButtons, int iFrames = 1);  // at the current position
    CInputScript& Paint(int iX, int iY, int iButtons = 1);
    // A stroke: the button held from the first point to the last, each point one frame.
    CInputScript& Drag(const std::vector<std::pair<int, int>>& vPoints, int iButtons = 1);
    // A GUI button click: over it, pressed for a frame, released.
    CInputScript& Click(int iX, int iY);
    // A key held for a frame and let go: its event comes two frames later.
    CInputScript& Tap(int iKey);
    CInputScript& HoldKey(int iKey, int iFrames);
    // Queued for the text boxes, which take one a frame.
    CInputScript& Type(const std::string& tText);
    CInputScript& Keys(const std::vector<int>& iKeys);  // scan code << 8 | character
    CInputScript& Wait(int iFrames);
    // Runs fnCheck at the end of the next frame (after its input is applied).
    CInputScript& Then(const std::function<void()>& fnCheck);

    int Frames() const { return iFrame; }
    // Runs at the end of every frame, before the frame's entry is applied.
    std::function<void()> fnEachFrame;
    // Frames the screen may run after the script's end before the script fails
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
    int iFrame = 0;
    std::vector<int> iHeld;
    void (*fnOldPause)() = nullptr;

    stEntry& Append_();
    void Apply_(const stEntry& e);
    static void Hook_();
};
