#include "system/sys_music.h"

#include <allegro.h>

#include <cstdio>

#include "system/globals.h"
#include "system/script_parse.h"
#include "system/sys_fatal.h"
#include "system/sys_seams.h"
#include "system/sys_textfile.h"

int CMusic::Play(int iSlot) {
    if (iSlot < 0 || iSlot >= sys_iMaxBGMs) return -1;
    if (iSlot == iNowPlaying) return 0;
    Stop();
    if (vBGM) destroy_midi(vBGM);
    vBGM = nullptr;
    iNowPlaying = iSlot;
    if (tBGM[iSlot].empty()) return -2;
    if (iSlot == 0) return 0;
    const std::string tFile = sys_tPath + sys_tMusicPath + tBGM[iSlot] + ".mid";
    if (!exists(tFile.c_str())) {
        const std::string tWhy = "Cannot find the " + tFile + " file.";
        std::fprintf(stderr, "Music Error: %s\n", tWhy.c_str());
        sysFatal("Music Error\n\n" + tWhy, sys_iExitMissingFile);
    }
    // Opened only when it is a regular file: a FIFO would block the library's reader.
    vBGM = sysReadable(tFile) ? load_midi(tFile.c_str()) : nullptr;
    if (!vBGM) std::fprintf(stderr, "Music Error: %s cannot be read as a MIDI file; no music plays.\n", tFile.c_str());
    if (vBGM && sys_bMusicOn) sys_seams.MidiPlay(vBGM, iBGMStart[iSlot], iBGMLoop[iSlot]);
    return 0;
}

int CMusic::Replay() {
    if (sys_bMusicOn && iNowPlaying != 0 && vBGM)
        sys_seams.MidiPlay(vBGM, iBGMStart[iNowPlaying], iBGMLoop[iNowPlaying]);
    return 0;
}

int CMusic::Stop() {
    sys_seams.MidiStop();
    return 0;
}

int CMusic::Purge() {
    Stop();
    if (vBGM) destroy_midi(vBGM);
    vBGM = nullptr;
    for (int i = 0; i < sys_iMaxBGMs; i++) {
        tBGM[i].clear();
        tTitle[i].clear();
        iBGMStart[i] = 0;
        iBGMLoop[i] = 0;
        iBGMEnd[i] = -1;
    }
    iNowPlaying = 0;
    return 0;
}

int musicLoad(const std::string& tPath) {
    music.Purge();
    CTextFile pFile;
    if (!exists(tPath.c_str()) || !pFile.Open(tPath)) return -1;
    int iEnd = 0;
    while (!pFile.Eof()) {
        std::string tInput = parGet(pFile, iEnd);
        if (tInput == "BGM") {
            const int iSlot = parInt(parNext(pFile));
            const std::string tTitle = parNext(pFile);
            const bool bStored = iSlot >= 0 && iSlot < sys_iMaxBGMs;
            if (bStored) music.tTitle[iSlot] = tTitle;
            // The block runs to "}"; only "file", a separator and a name count in it.
            while (!pFile.Eof() && tInput != "}") {
                tInput = parGet(pFile, iEnd);
                if (tInput == "file") {
                    parNext(pFile);
                    tInput = parGet(pFile, iEnd);
                    if (bStored) music.tBGM[iSlot] = tInput;
                }
            }
        }
        if (tInput == "#") parSkipComment(pFile, iEnd);
    }
    pFile.Close();
    return 0;
}
