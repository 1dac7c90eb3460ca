// What the screen shows at each tick of a screen run headless: a digest of what
// has been presented. A run that leaves out the frames in which nothing changed,
// and rests through the ticks in which nothing is due, must show, tick by tick,
// what a run that draws every frame shows.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "system/sys_screen.h"

struct BITMAP;

class CShownFrames {
public:
    // Takes over presenting until it is destroyed. With bEveryFrame, the driver is
    // told at each tick that the screen shows nothing, so every frame is drawn and
    // presented, and none rests.
    explicit CShownFrames(bool bEveryFrame);
    ~CShownFrames();
    CShownFrames(const CShownFrames&) = delete;
    CShownFrames& operator=(const CShownFrames&) = delete;

    // Ends a tick: called at each tick, from the input script's tick hook.
    void Tick();

    std::vector<std::size_t> vShown;  // per tick, the digest of what the screen shows
    std::vector<int> vPresents;       // per tick, the pictures presented so far

private:
    bool bEveryFrame;
    void (*fnOldPresent)(BITMAP*, const std::vector<stScreenArea>&) = nullptr;
};

// Runs a screen twice with fnRun (which runs it, recording into the frames it is
// given): drawing every frame, then leaving out the frames in which nothing
// changed and resting. Fails the test, naming the first tick at which the two
// show different pictures; returns the second run's pictures presented by each
// tick.
std::vector<int> testRunBothWays(const std::function<void(CShownFrames&)>& fnRun);
