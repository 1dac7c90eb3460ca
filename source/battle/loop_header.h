// CMainLoop: the battle as a running screen: set-up from the map, the frame loop,
// turn order and elimination, the camera, and the battle screen's drawing.
#pragma once

#include "data/map_camera.h"

#include "system/sys_time.h"

struct BITMAP;
class CPicture;

// Pages of the unit status window.
inline constexpr int STAT_PROFILE = 0;
inline constexpr int STAT_STATS = 1;
inline constexpr int STAT_SKILLS = 2;

// Sides of the faction header.
inline constexpr int giHeaderLeft = 0;
inline constexpr int giHeaderRight = 464;

// The camera (the view's cell, its smooth-scroll offset and the scroll counters,
// which live for the whole run) is the battle's own.
class CMainLoop : public stCamera {
public:
    bool bHeaderOn = false;   // draw the faction header this frame
    int iHeader = 0;          // x of the faction header: giHeaderLeft or giHeaderRight
    BITMAP* mArrows = nullptr;  // path-arrow pieces ("movement")
    BITMAP* mHP = nullptr;      // hit-point bar ("hp_bar")
    BITMAP* mStatBG[5] = {};    // status window: backdrop, frame, stats and profile overlays, row plate
    bool bTurnHasStarted = false;  // the start-of-turn step of the turn has run
    bool bQuit = false;
    int iFade = 0;            // turn banner level, 0 to 256; 0 = no banner
    int iFadeSpeed = 0;       // added to iFade every frame
    int iFaction = 0;         // the faction holding the turn
    int iStatPage = 0;        // STAT_PROFILE, STAT_STATS or STAT_SKILLS
    int iStatWindow = -1;     // unit whose status window is open, -1 none
    int iWinner = -1;
    int iX = 0;               // screen cell under the mouse
    int iY = 0;
    int iXPos = 0;            // its top-left pixel
    int iYPos = 0;

    // Turns the units and flags placed on the loaded map into the battle state.
    int SetupMap();
    // Runs the battle to its end; returns the winner's faction index or -1.
    int Main();

    // The parts of Main, public so that tests can run them one by one: the battle's
    // start, one frame up to its drawing (Step_, which returns the ticks until the
    // battle next changes by itself), the drawing that ends the frame (Display_,
    // which is told that), and the battle's end, which returns the winner.
    int Begin_();
    int Step_();
    int Display_(int iDue = giLongestRest);
    int End_();
    int FactionCheck_();
    int FindMouse_();
    int MoveMap_(int iDirection);
    // The camera's running step; returns the ticks until it next moves (1 while it runs).
    int ScrollMap_();
    int SetUnit_(int iUnit, int x, int y);
    // The status window of unit iUnit at page iPage, drawn into a picture; its
    // clicks, handled.
    int DisplayStats_(CPicture& cPicture, int iUnit, int iPage) const;
    void StatsClicks_();
};

extern CMainLoop loop;
extern int giTeams;   // factions still taking part
extern int giMTileX;  // the map cell under the mouse
extern int giMTileY;

// What playMap returns when no faction has a unit on the map: no battle is played.
inline constexpr int giNoBattle = -2;

// Plays the loaded map (its rule set and tile set loaded): returns the winning
// faction, -1 when the battle ended without a winner (left with Esc, or the last
// factions dropped out together), or giNoBattle.
int playMap();
