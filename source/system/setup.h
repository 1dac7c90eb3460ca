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
