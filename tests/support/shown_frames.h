// What the screen shows after each frame of a screen run headless: a digest of
// the last picture presented. A run that leaves out the frames in which nothing
// changed must show, frame by frame, what a run that draws every frame shows.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "system/sys_screen.h"

struct BITMAP;

class CShownFrames {
public:
    // Takes over presenting until it is destroyed. With bEveryFrame, the driver is
    // told before each frame that the screen shows nothing, so every frame is
    // drawn and presented.
    explicit CShownFrames(bool bEveryFrame);
    ~CShownFrames();
    CShownFrames(const CShownFrames&) = delete;
    CShownFrames& operator=(const CShownFrames&) = delete;

    // Ends a frame: called once a frame, from the input script's frame hook.
    void Frame();

    std::vector<std::size_t> vShown;  // per frame, the digest of what the screen shows
    std::vector<int> vPresents;       // per frame, the pictures presented so far

private:
    bool bEveryFrame;
    void (*fnOldPresent)(BITMAP*, const std::vector<stScreenArea>&) = nullptr;
};

// Runs a screen twice with fnRun (which runs it, recording into the frames it is
// given): drawing every frame, then leaving out the frames in which nothing
// changed. Fails the test, naming the first frame after which the two show
// different pictures; returns the second run's pictures presented by each frame.
std::vector<int> testRunBothWays(const std::function<void(CShownFrames&)>& fnRun);
