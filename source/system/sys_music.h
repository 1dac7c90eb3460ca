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

    // Selects a slot and plays its piece looped while music is on; 0, -1 for a
    // slot outside the list, -2 for a slot without a file. A missing file is fatal.
    int Play(int iSlot);
    // Starts the loaded piece again from its beginning (music on, a slot selected).
    int Replay();
    int Stop();
    // Stops, frees the piece and empties every slot.
    int Purge();

private:
    MIDI* vBGM = nullptr;
};

// Empties the list and fills it from a "bgm.data" file; -1 when it does not exist.
int musicLoad(const std::string& tPath);
