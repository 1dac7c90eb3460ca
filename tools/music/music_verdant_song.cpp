// "Verdant Song": a pastoral woodland dance in G Mixolydian (the F natural is its
// colour), 3/4 at 120, 40 bars in the form A A' B B' A''. A flute leads the A
// tunes, a recorder the higher B tunes, over a fingerpicked nylon guitar and
// pizzicato bass; the loop closes on F, the modal flat seventh, which falls
// straight back onto G.
#include "music/music_pieces.h"

namespace {

const std::string tChart = "G:hq | F:hq | G:hq | C:hq | G:hq | F:hq | Dm:hq | G:hq |"
                           " G:hq | F:hq | G:hq | C:hq | G:hq | F:hq | F:hq | G:hq |"
                           " C:hq | G:hq | Am:hq | Em:hq | F:hq | C:hq | Dm:hq | G:hq |"
                           " C:hq | G:hq | Am:hq | Em:hq | F:hq | C:hq | Dm:hq | F:hq |"
                           " G:hq | F:hq | G:hq | C:hq | G:hq | F:hq | Dm:hq | F:hq |";

const std::string tWalk = "D5q G5e A5e B5q | C6q A5e G5e F5q | G5q D5q B4q | C5q E5e D5e C5q |"
                          " B4q D5e G5e B5q | A5q G5e F5e C5q |";
const std::string tRest8 = scoreRepeat("rhq |", 8);
const std::string tFlute = tWalk + " D5q F5q A5q | G5hq | " + tWalk + " A5q F5q C5q | D5q G5h | " + tRest8 +
                           " " + scoreRepeat("1hq |", 8) + " " + tWalk + " D5q F5q A5q | A5q G5q F5q |";

const std::string tBirdsong = "E6e D6e C6q G5q | B5e A5e G5q D6q | C6e B5e A5q E5q | B5q G5q E5q |"
                              " A5e G5e F5q C6q | E6q D6e C6e G5q | F5q A5q D6q |";
const std::string tRecorder = tRest8 + " " + tRest8 + " " + tBirdsong + " G5q B5q D6q | " + tBirdsong +
                              " C6q A5q F5q | " + tRest8;

// Fingerpicked in the A tunes, strummed on beats 2 and 3 in the B tunes.
const std::string tPicking = "0e 2e 3e 2e 4e 2e |";
const std::string tGuitar = scoreRepeat(tPicking, 16) + " " + scoreRepeat("0q 1+2+3q 1+2+3q |", 16) + " " +
                            scoreRepeat(tPicking, 8);

const std::string tQuiet = scoreRepeat("......", 8);
const std::string tTap = scoreRepeat("..x.x.", 8);
const std::string tJingle = scoreRepeat("o.x.x.", 8);
const std::string tPhraseEnd = scoreRepeat("......", 3) + "x.x.x.";  // three knocks closing each 4 bars

}  // namespace

stPiece verdantSong() {
    stPiece sPiece;
    sPiece.tTitle = "Verdant Song";
    sPiece.iQuartersPerMinute = 120;
    sPiece.iNumerator = 3;
    sPiece.iDenominator = 4;
    sPiece.iBars = 40;
    const stMeter sMeter = sPiece.Meter();
    const ChordChart vChart = scoreChart(tChart, sMeter);
    auto Line = [&](const std::string& tText, stVoice sVoice) { return scoreLine(tText, sMeter, sVoice, vChart); };
    auto Drums = [](const std::string& tGrid, int iKey, int iVelocity) {
        return scoreDrums(tGrid, iKey, iTicksPerQuarter / 2, iVelocity);
    };

    sPiece.vParts = {
        {"Flute", 0, gm::iFlute, 100, 58, 55, {Line(tFlute, {84, 92, 64})}},
        {"Recorder", 1, gm::iRecorder, 72, 76, 55, {Line(tRecorder, {78, 85, 64})}},
        {"Guitar", 2, gm::iNylonGuitar, 100, 44, 45, {Line(tGuitar, {72, 100, 43})}},
        {"Pizzicato bass", 3, gm::iPizzicato, 100, 84, 40,
         {Line(scoreRepeat("0q rq 2q |", 40), {82, 90, 36})}},
        {"Woodland percussion", iDrumChannel, 0, 85, 64, 40,
         {Drums(scoreRepeat("x.....", 40), gm::iBassDrum, 52),
          Drums(tTap + tTap + tQuiet + tQuiet + tTap, gm::iHighWoodBlock, 50),
          Drums(tQuiet + tQuiet + tJingle + tJingle + tQuiet, gm::iTambourine, 48),
          Drums(scoreRepeat(tPhraseEnd, 10), gm::iLowWoodBlock, 46)}},
    };
    return sPiece;
}
