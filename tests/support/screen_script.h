// Runs a modal screen headless with scripted input: every presented frame takes
// the next step of the script (mouse, keys, or a look at the picture just shown).
#pragma once

#include <functional>
#include <string>
#include <vector>

class CScreenScript {
public:
    // Takes over the presenting seam for the script's lifetime.
    CScreenScript();
    ~CScreenScript();
    CScreenScript(const CScreenScript&) = delete;
    CScreenScript& operator=(const CScreenScript&) = delete;

    // A left click at (x, y): pressed, let go, and one frame for the screen to act,
    // so the next step sees the result.
    void Click(int x, int y);
    // A key held for one frame and let go (the screen sees the release next frame).
    void Key(int iKey);
    // Queues keys (scan code << 8 | character) for the text boxes, which take one
    // a frame, and waits for them; Type queues the characters of a text.
    void Keys(const std::vector<int>& iKeys);
    void Type(const std::string& tText);
    // A step that runs fn on the frame just presented (mBuffer holds it).
    void Then(std::function<void()> fn);
    // Frames presented so far.
    int Frames() const;

private:
    std::vector<std::function<void()>> vSteps;
};

// Once the script has run out, Esc is pressed and let go over and over; a screen
// still running 600 frames later makes the present throw this.
struct stScreenStuck {};
