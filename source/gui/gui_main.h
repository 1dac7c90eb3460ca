// The per-frame GUI driver every screen calls once a frame, the grid unit, the
// clean slate between screens and the loading overlay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "system/sys_screen.h"

struct BITMAP;

// What a screen's own picture is drawn from, for displayAllOver: two equal keys
// (with the same kind of picture function) must give two equal pictures. A screen
// keeps one and fills it afresh each frame, so that its storage is reused.
class CPictureKey {
public:
    void Clear() {
        vValues.clear();
        vSpots.clear();
    }
    void Add(int iValue) { vValues.push_back(iValue); }
    void Add(const void* p);  // an image, or any object, by its address
    void Add(const std::string& t);
    // A part of the picture that changes by itself (a unit's sprite frame): iState
    // is what it shows, cArea the whole rectangle it is drawn in. The rest of the
    // key must not depend on iState: two keys that differ only in the states of
    // their spots give pictures that differ only inside those spots.
    void AddSpot(const stScreenArea& cArea, int iState) { vSpots.push_back({cArea, iState}); }
    bool operator==(const CPictureKey& o) const {
        return vValues == o.vValues && vSpots == o.vSpots;
    }
    // When this key differs from o only in the states of some spots, the areas of
    // those spots (one for each); otherwise false.
    bool SpotsChanged(const CPictureKey& o, std::vector<stScreenArea>& vAreas) const;

private:
    struct stSpot {
        stScreenArea cArea;
        int iState;
        bool operator==(const stSpot& o) const { return cArea == o.cArea && iState == o.iState; }
    };
    std::vector<int> vValues;
    std::vector<stSpot> vSpots;
};

// Samples input, updates and draws every GUI element in a fixed order, handles the
// hot keys F3 to F9, draws the debug bar and the cursor, presents the frame and
// waits for the next tick.
// A call in which nothing can have changed (no input, no element declared or
// changed, no text typing on, no other picture shown since) over a back buffer
// that nobody has drawn into since the last drawn frame is neither drawn nor
// presented: the screen keeps showing that frame. This suits a screen that draws
// nothing of its own between frames; one that draws its picture every frame
// hands it to displayAllOver instead, or every frame would be drawn.
// From the second such call in a row on, the screen is at rest: the wait sleeps
// through the ticks until something is due or input comes (timeRest), so what
// changes by itself on a screen must say when (timeDue), and what counts ticks
// counts timeTicksPast for a frame.
void displayAll();
// The same for a screen that draws its own picture every frame: fnPicture draws
// that whole picture from what cKey describes, and is called for every frame but
// the ones in which nothing can have changed, the key included; such a frame is
// neither drawn nor presented, and the back buffer keeps the frame last shown.
// When only some of the key's spots changed, the picture and the GUI are drawn
// again only inside those spots' areas (fnPicture is called with the back
// buffer's clipping rectangle set to each), over the frame last shown, and only
// they are presented: a picture with spots must paint every pixel it is drawn
// over, whatever was there.
// Nothing else may draw into the back buffer between two calls.
void displayAllOver(const CPictureKey& cKey, const std::function<void()>& fnPicture);
// The same for a still picture (a backdrop), which changes only when its GUI does.
void displayAllOver(const std::function<void()>& fnPicture);
// The same for a still backdrop copied whole over the back buffer.
void displayAllOver(BITMAP* mBackdrop);
// Sets the grid unit that later positions and sizes are multiplied by; -1 for n <= 0.
int guiEZ(int iGrid);
// Removes every button, image, text box, text object and window, and drops pending input.
int guiKillAll();
// Darkens the last frame, writes the loading text and presents it at once.
int guiLoading();
// Fills a rectangle of m with black at the translucency level in force.
void guiDarken(BITMAP* m, int iX1, int iY1, int iX2, int iY2);
// The frames counted in the last whole second, as the debug bar shows them.
int guiFPS();
