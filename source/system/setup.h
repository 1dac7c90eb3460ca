// The start-up steps: the library, timers, input, display, sound and system texts.
#pragma once

class CSetup {
public:
    int Init();
    int Graphics();
    int Input();
    int Network();
    int Sound();
    int Timers();
    int Text();
};

extern CSetup setup;

// Runs the start-up steps in order; each either succeeds or ends the program.
int setupCore();

// Opens the 640 by 480 display at the current colour depth; false when it fails.
bool setupOpenDisplay(bool bWindowed);
// Switches between windowed and full screen while running; when the new mode
// cannot be set the running one is set again, and only when that fails too the
// program ends with the display message of that mode.
void setupSwitchDisplay(bool bWindowed);
