// "Azure Tide": a flowing sea song in D major, 6/8 at a dotted quarter of 56, 32
// bars in the form A A' B A''. A violin sings over harp arpeggios that rise and
// fall like waves, slow strings and a cello; B darkens to B minor with a flat
// seventh (C major) before A major returns, and the loop ends on A7 so it rolls
// back into D.
#include "music/music_pieces.h"

namespace {

const std::string tChart = "D:hq | Bm:hq | G:hq | A:hq | D:hq | Bm:hq | Em:hq | A:hq |"
                           " D:hq | Bm:hq | G:hq | A:hq | F#m:hq | Bm:hq | G:qe A:qe | D:hq |"
                           " Bm:hq | F#m:hq | G:hq | D:hq | Em:hq | Bm:hq | C:hq | A:hq |"
                           " D:hq | Bm:hq | G:hq | A:hq | G:hq | Em:hq | A:hq | A7:hq |";

const std::string tSwell = "F#5qe E5e F#5e A5e | B5qe A5q F#5e | G5q F#5e E5q D5e |";
const std::string tMelody =
    tSwell + " E5hq | F#5qe E5e F#5e A5e | D6qe C#6e B5q | B5q A5e G5q E5e | A5q G5e E5qe | " +
    tSwell + " E5q F#5e G5q A5e | C#6qe A5q F#5e | D6qe B5q F#5e | G5qe A5e B5e C#6e | D6hq |"
             " F#5qe D5e E5e F#5e | C#5qe A4q C#5e | D5q B4e G5qe | F#5hq |"
             " G5qe F#5e E5e D5e | F#5qe B4qe | E5q G5e C6qe | C#6hq | " +
    tSwell + " E5hq | B5qe A5e G5e F#5e | E5qe G5q B5e | A5qe G5q E5e | E5hq |";

const std::string tWave = "0e 1e 2e 3e 2e 1e |";
const std::string tWideWave = "0e 2e 4e 5e 4e 2e |";
const std::string tHarp = scoreRepeat(tWave, 16) + " " + scoreRepeat(tWideWave, 8) + " " + scoreRepeat(tWave, 8);

// Root and fifth, the root alone under the bar that holds two chords.
const std::string tCello =
    scoreRepeat("0qe 2qe |", 14) + " 0qe 0qe | 0qe 2qe | " + scoreRepeat("0qe 2qe |", 16);

// Held chords, split where the bar holds two.
const std::string tStrings =
    scoreRepeat("0+1+2hq_ |", 14) + " 0+1+2qe_ 0+1+2qe_ | " + scoreRepeat("0+1+2hq_ |", 17);

const std::string tSectionRest = scoreRepeat("......", 7);

}  // namespace

stPiece azureTide() {
    stPiece sPiece;
    sPiece.tTitle = "Azure Tide";
    sPiece.iQuartersPerMinute = 84;
    sPiece.iNumerator = 6;
    sPiece.iDenominator = 8;
    sPiece.iSharps = 2;
    sPiece.iBars = 32;
    const stMeter sMeter = sPiece.Meter();
    const ChordChart vChart = scoreChart(tChart, sMeter);
    auto Line = [&](const std::string& tText, stVoice sVoice) { return scoreLine(tText, sMeter, sVoice, vChart); };
    auto Drums = [](const std::string& tGrid, int iKey, int iVelocity) {
        return scoreDrums(tGrid, iKey, iTicksPerQuarter / 2, iVelocity);
    };

    sPiece.vParts = {
        {"Violin", 0, gm::iViolin, 100, 70, 70, {Line(tMelody, {84, 97, 60})}},
        {"Harp", 1, gm::iHarp, 95, 44, 70, {Line(tHarp, {68, 100, 50})}},
        {"Strings", 2, gm::iSlowStrings, 72, 84, 80, {Line(tStrings, {58, 100, 54})}},
        {"Cello", 3, gm::iCello, 88, 56, 60, {Line(tCello, {70, 97, 36})}},
        {"Percussion", iDrumChannel, 0, 80, 64, 70,
         {Drums(scoreRepeat("xoxoxo", 32), gm::iShaker, 40),
          Drums(scoreRepeat("x..x..", 32), gm::iRide, 44),
          Drums(scoreRepeat("x..... ......", 16), gm::iDeepBassDrum, 56),
          Drums(scoreRepeat("o....." + tSectionRest, 4), gm::iSoftCrash, 60)}},
    };
    return sPiece;
}
