// A looping piece of background music as the generator composes it: its meter,
// tempo and key, and the instrument parts that become the tracks of a MIDI file.
#pragma once

#include <string>
#include <vector>

#include "music/midi_writer.h"
#include "music/score_text.h"

inline constexpr int iDrumChannel = 9;  // channel 10 of General MIDI

struct stPart {
    std::string tName;
    int iChannel = 0;
    int iProgram = 0;  // General MIDI program, counted from 0
    int iVolume = 100;
    int iPan = 64;     // 0 left, 64 centre, 127 right
    int iReverb = 40;
    std::vector<stScoreLine> vLines;  // played together, each as long as the piece
};

struct stPiece {
    std::string tTitle;
    int iQuartersPerMinute = 120;
    int iNumerator = 4;
    int iDenominator = 4;
    int iSharps = 0;  // negative for flats
    bool bMinor = false;
    int iBars = 0;
    std::vector<stPart> vParts;

    stMeter Meter() const { return scoreMeter(iNumerator, iDenominator); }
    int Ticks() const { return iBars * Meter().iBarTicks; }
    double Seconds() const;
};

// A conductor track (title, tempo, meter, key) and one track for each part, all
// ending together on the last bar line so the piece loops seamlessly. Throws
// std::runtime_error when a line is not exactly as long as the piece or two
// parts share a channel.
std::vector<stMidiTrack> pieceTracks(const stPiece& sPiece);
