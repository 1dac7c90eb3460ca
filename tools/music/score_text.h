// The text the pieces are written in: a chord chart, note lines whose pitches are
// named (C4, F#5) or chord tones (0 root, 1 next tone up, ...), and drum grids.
#pragma once

#include <string>
#include <vector>

inline constexpr int iTicksPerQuarter = 480;

struct stMeter {
    int iBarTicks = 0;
    int iBeatTicks = 0;  // the felt pulse: a dotted quarter in 6/8, else the written beat
};

stMeter scoreMeter(int iNumerator, int iDenominator);

struct stChord {
    int iTick = 0;
    int iLength = 0;
    int iRoot = 0;                // pitch class, 0 = C
    std::vector<int> vIntervals;  // semitones above the root, rising from 0
};
using ChordChart = std::vector<stChord>;

struct stScoreNote {
    int iTick = 0;
    int iLength = 0;
    int iKey = 0;
    int iVelocity = 0;
};

struct stScoreLine {
    std::vector<stScoreNote> vNotes;
    int iLength = 0;  // ticks the text spans, rests included
};

struct stVoice {
    int iVelocity = 80;
    int iGatePercent = 90;  // how much of each written length sounds
    int iChordFloor = 48;   // chord tone 0 is the chord's root at or above this key
};

// Tokens are separated by spaces. A duration is a run of the letters w h q e s
// (whole to sixteenth) and t (a triplet eighth), added together: "qe" is a dotted
// quarter. A bar line "|" must fall a whole bar after the previous one.
//
// Chart tokens: root, accidentals, quality ("" major, "m" minor, "7"), ':' and a
// duration, e.g. "F#m:h".
// Line tokens: "r" and a duration for a rest; pitches joined by '+' and a
// duration for a note or chord, e.g. "Bb4q", "0+1+2h"; a trailing '>' accents it,
// a trailing '_' holds it for its whole length. Chord tones are looked up in the
// chart at the note's start.
// Every fault throws std::runtime_error naming the bar and the token.
ChordChart scoreChart(const std::string& tText, const stMeter& sMeter);
stScoreLine scoreLine(const std::string& tText, const stMeter& sMeter, const stVoice& sVoice,
                      const ChordChart& vChart = {});

// One character a step: 'X' accented, 'x' plain, 'o' soft hit, '.' silent; spaces
// and '|' only help the eye.
stScoreLine scoreDrums(const std::string& tGrid, int iKey, int iStepTicks, int iVelocity);

// The text iTimes over, space separated.
std::string scoreRepeat(const std::string& tText, int iTimes);
