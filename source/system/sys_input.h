// Keyboard and mouse-button releases turned into one-shot events, and the cursor image.
#pragma once

#include <string>

inline constexpr int giKeyCodes = 256;
inline constexpr int giMouseButtons = 4;  // 1 left, 2 right, 3 middle

class CKeys {
public:
    bool bDown[giKeyCodes] = {};     // seen down and not yet seen released
    bool bPressed[giKeyCodes] = {};  // a release is pending
};

class CMouseButtons {
public:
    bool bDown[giMouseButtons] = {};
    bool bPressed[giMouseButtons] = {};
};

extern CKeys keycheck;
extern CMouseButtons butcheck;

int keyUpdate();             // samples the keyboard once
bool keyCheck(int iKey);     // true once per release of the key
int keyReset();              // drops pending key events
int mouseUpdate();           // samples the mouse buttons once
bool mouseClick(int iButton);
int mouseClear();
// Makes the named image of "images/mouse/" the cursor, with its focus at (32, 32).
int mouseGFX(const std::string& tFileName);
