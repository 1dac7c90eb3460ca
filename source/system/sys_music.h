// CMusic: the rule set's numbered list of MIDI pieces and the one piece playing, looped.
#pragma once

#include <string>

#include "system/header.h"

struct MIDI;

class CMusic {
public:
    std::string tBGM[sys_iMaxBGMs];   // file name without folder or ".mid"; "" = no piece
    std::string tTitle[sys_iMaxBGMs];
    int iBGMStart[sys_iMaxBGMs] = {};
    int iBGMLoop[sys_iMaxBGMs] = {};
    int iBGMEnd[sys_iMaxBGMs] = {};
    int iNowPlaying = 0;              // selected slot; 0 = silence

    // Selects a slot and, while music is on, loads its piece and plays it looped;
    // 0, -1 for a slot outside the list, -2 for a slot without a file. A file
    // that is missing or cannot be read is named on standard error and nothing plays.
    int Play(int iSlot);
    // Starts the selected piece from its beginning (music on, a slot selected),
    // loading it first when it was selected while music was off.
    int Replay();
    int Stop();
    // Stops, frees the piece and empties every slot.
    int Purge();

private:
    MIDI* vBGM = nullptr;

    // Loads the selected slot's piece and plays it looped.
    void Start_();
};

// Empties the list and fills it from a "bgm.data" file; -1 when it does not exist.
int musicLoad(const std::string& tPath);
