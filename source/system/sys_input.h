// Keyboard and mouse-button releases turned into one-shot events, and the cursor image.
#pragma once

#include <string>

inline constexpr int giKeyCodes = 256;
inline constexpr int giMouseButtons = 4;  // 1 left, 2 right, 3 middle

class CKeys {
public:
    bool bDown[giKeyCodes] = {};     // seen down and not yet seen released
    bool bPressed[giKeyCodes] = {};  // a release is pending
    bool bTapped[giKeyCodes] = {};   // the last sample took a press and release it never saw held
};

class CMouseButtons {
public:
    bool bDown[giMouseButtons] = {};
    bool bPressed[giMouseButtons] = {};
    bool bTapped[giMouseButtons] = {};
};

extern CKeys keycheck;
extern CMouseButtons butcheck;

int keyUpdate();             // samples the keyboard once
bool keyCheck(int iKey);     // true once per release of the key
int keyReset();              // drops pending key events
// Down now, or tapped at the last sample: a tap counts as held for a frame.
bool keyHeld(int iKey);
int mouseUpdate();           // samples the mouse buttons once
bool mouseClick(int iButton);
int mouseClear();
// The buttons down now, with those tapped at the last sample, as the library's bits.
int mouseHeld();
// Makes the named image of "images/mouse/" the cursor, with its focus at (32, 32).
int mouseGFX(const std::string& tFileName);

// The library's input callbacks, on its input thread: each press and release as
// it comes, so that one pressed and released between two samples is not lost.
void keyEvent(int iScancode);  // the key code; bit 7 set for a release
void mouseEvent(int iFlags);   // the library's mouse flags
// A tap came that no sample has taken yet.
bool inputTapWaiting();
