#include "system/sys_music.h"

#include <allegro.h>

#include <cstdio>
#include <string>

#include "system/globals.h"
#include "system/script_parse.h"
#include "system/sys_seams.h"
#include "system/sys_textfile.h"

namespace {

// Walks the chunks of a MIDI file as the library's reader does (a plain file, or
// one wrapped in a RIFF "RMID" file) and checks that every track it would read
// lies within the file: the reader allocates each track's declared length, up
// to 4 GB, before it finds that the file is shorter.
bool MidiFits_(const std::string& tFile) {
    std::FILE* p = sysOpenRegular(tFile);
    if (!p) return false;
    long long iLeft = std::fseek(p, 0, SEEK_END) == 0 ? std::ftell(p) : -1;
    std::rewind(p);
    // The next n bytes (up to 4) as a number, high byte first unless bLowFirst; -1 past the end.
    auto number = [&](int n, bool bLowFirst = false) -> long long {
        unsigned char b[4];
        if (iLeft < n || std::fread(b, 1, n, p) != static_cast<std::size_t>(n)) return -1;
        iLeft -= n;
        unsigned long long v = 0;
        for (int i = 0; i < n; i++) v = (v << 8) | b[bLowFirst ? n - 1 - i : i];
        return static_cast<long long>(v);
    };
    auto skip = [&](long long n) {
        if (n < 0 || n > iLeft || std::fseek(p, static_cast<long>(n), SEEK_CUR) != 0) return false;
        iLeft -= n;
        return true;
    };
    // The next chunk name, "" past the end.
    auto tag = [&]() {
        char c[4];
        if (iLeft < 4 || std::fread(c, 1, 4, p) != 4) return std::string();
        iLeft -= 4;
        return std::string(c, 4);
    };
    bool bFits = true;
    std::string tTag = tag();
    if (tTag == "RIFF") {
        bFits = number(4) >= 0;
        while (bFits && (tTag = tag()) != "RMID") bFits = !tTag.empty() && skip(number(4, true));
        bFits = bFits && number(4) >= 0 && number(4) >= 0;
        tTag = bFits ? tag() : "";
    }
    // The header's own length is not read: the reader takes six bytes.
    const long long iTracks = tTag == "MThd" && number(4) >= 0 && number(2) >= 0 ? number(2) : -1;
    bFits = bFits && iTracks >= 1 && iTracks <= MIDI_TRACKS && number(2) >= 0;
    for (long long t = 0; bFits && t < iTracks; t++) bFits = tag() == "MTrk" && skip(number(4));
    std::fclose(p);
    return bFits;
}

}  // namespace

int CMusic::Play(int iSlot) {
    if (iSlot < 0 || iSlot >= sys_iMaxBGMs) return -1;
    if (iSlot == iNowPlaying) return 0;
    Stop();
    if (vBGM) destroy_midi(vBGM);
    vBGM = nullptr;
    iNowPlaying = iSlot;
    if (tBGM[iSlot].empty()) return -2;
    if (iSlot == 0) return 0;
    // With music off nothing is read: F3 loads the piece when it turns music on.
    if (sys_bMusicOn) Start_();
    return 0;
}

int CMusic::Replay() {
    if (!sys_bMusicOn || iNowPlaying == 0 || tBGM[iNowPlaying].empty()) return 0;
    if (vBGM)
        sys_seams.MidiPlay(vBGM, iBGMStart[iNowPlaying], iBGMLoop[iNowPlaying]);
    else
        Start_();
    return 0;
}

void CMusic::Start_() {
    const std::string tFile = sys_tPath + sys_tMusicPath + tBGM[iNowPlaying] + ".mid";
    // A piece that cannot be played never ends the battle: it is named, and it is silent.
    if (!exists(tFile.c_str())) {
        std::fprintf(stderr, "Music Error: Cannot find the %s file; no music plays.\n", tFile.c_str());
        return;
    }
    // Read only when it is a regular file (a FIFO would block the library's
    // reader) whose tracks fit in it.
    vBGM = MidiFits_(tFile) ? load_midi(tFile.c_str()) : nullptr;
    if (vBGM)
        sys_seams.MidiPlay(vBGM, iBGMStart[iNowPlaying], iBGMLoop[iNowPlaying]);
    else
        std::fprintf(stderr, "Music Error: %s cannot be read as a MIDI file; no music plays.\n",
                     tFile.c_str());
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
            const std::string tNumber = parNext(pFile);
            const std::string tTitle = parNext(pFile);
            const stWhole w = parWhole(tNumber);
            if (!w.bWhole) parWarn(tPath, "BGM " + tNumber + " " + tTitle, "skipped: " + parNotWhole(tNumber));
            const int iSlot = w.iValue;
            const bool bStored = w.bWhole && iSlot >= 0 && iSlot < sys_iMaxBGMs;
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
