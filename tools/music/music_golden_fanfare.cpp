// "Golden Fanfare": a bright desert fanfare on D in the Hijaz colour (D E flat
// F sharp G A B flat C, written in G minor), 4/4 at 116, 32 bars in the form
// A B A' C. Trumpet calls in triplets over brass stabs, horns, a plucked bass
// ostinato and hand drums in a maqsum beat (baladi in B); C trades calls between
// trumpet and brass, and the last bar stops for a drum roll back into the call.
#include "music/music_pieces.h"

#include <map>
#include <sstream>

namespace {

const std::string tChordsA = "D D Eb D D Gm Eb D";
const std::string tChordsB = "Gm Gm Cm D Gm Eb Cm D";
const std::string tChordsA2 = "D D Eb D Gm Cm Eb D";
const std::string tChordsC = "Eb D Eb D Gm Eb D D";

// The bar written for each chord name, in the order of the names.
std::string EachBar_(const std::string& tChords, const std::map<std::string, std::string>& vBars) {
    std::string tOut;
    std::istringstream pIn(tChords);
    for (std::string tChord; pIn >> tChord;) tOut += vBars.at(tChord) + " ";
    return tOut;
}

std::string Chart_() {
    const std::map<std::string, std::string> vWhole = {
        {"D", "D:w |"}, {"Eb", "Eb:w |"}, {"Gm", "Gm:w |"}, {"Cm", "Cm:w |"}};
    return EachBar_(tChordsA + " " + tChordsB + " " + tChordsA2 + " " + tChordsC, vWhole);
}

const std::string tCall = "A4t A4t A4t D5q F#5q A5q | A5es G5s F#5q Eb5q D5q | Eb5t Eb5t Eb5t G5q Bb5h |"
                          " A5es G5s F#5es Eb5s D5h |";
const std::string tMelody =
    tCall + " A4t A4t A4t D5q F#5q A5q | Bb5es A5s G5q D5q Bb4q | Eb5q G5q Bb5es A5s G5q | F#5hq rq |"
            " G4q Bb4q D5es C5s Bb4q | Bb4es A4s G4q D5h | C5q Eb5q G5q Eb5q | F#5es G5s F#5q Eb5q D5q |"
            " D5q G5q Bb5es A5s G5q | Bb5q G5q Eb5q G5q | C6q G5q Eb5es D5s C5q | D5h rh | " +
    tCall + " Bb5es A5s G5q D5q Bb4q | C5q Eb5q G5q C6q | Bb5es A5s G5q Eb5q G5q | A5hq rq |"
            " Eb5t Eb5t Eb5t G5q Bb5q rq | A5t A5t A5t F#5q D5q rq | Bb5t Bb5t Bb5t G5q Eb5q rq |"
            " A5t A5t A5t D6q A5q rq | Bb5es A5s G5q D5q G5q | Eb5es G5s Bb5q G5q Eb5q |"
            " A5es G5s F#5q Eb5q D5q | D5q rq rh |";

const std::string tStab = "0+1+2q> rh 0+1+2e 0+1+2e |";
const std::string tAnswer = "rh rq 0+1+2q> |";
const std::string tBrass = scoreRepeat(tStab, 8) + " " + scoreRepeat("rw |", 8) + " " + scoreRepeat(tStab, 8) +
                           " " + scoreRepeat(tAnswer, 4) + " " + scoreRepeat(tStab, 3) + " 0+1+2q> rq rh |";

// The bass ostinato leans on the flat second, E flat against D.
std::string Bass_() {
    const std::map<std::string, std::string> vBars = {
        {"D", "D2e D2e A2e D2e Eb2e D2e C2e A1e |"},
        {"Eb", "Eb2e Eb2e Bb1e Eb2e D2e Eb2e G2e Eb2e |"},
        {"Gm", "G1e G1e D2e G1e A1e Bb1e A1e G1e |"},
        {"Cm", "C2e C2e G1e C2e D2e Eb2e D2e C2e |"}};
    return EachBar_(tChordsA + " " + tChordsB + " " + tChordsA2, vBars) +
           EachBar_("Eb D Eb D Gm Eb D", vBars) + "D2q> rq rh |";
}

// Hand drums, 16 steps a bar: doum (low), tek (open) and ka (muted) strokes.
const std::string tDoumMaqsum = "X... .... X... ....";
const std::string tTekMaqsum = "..x. ..x. .... x...";
const std::string tDoumBaladi = "X.x. .... X... ....";
const std::string tTekBaladi = ".... ..x. .... x...";
const std::string tDoumRoll = "X... .... .... ....";
const std::string tTekRoll = "..x. ..x. xoxo xXxX";
const std::string tKa = ".... .... ..o. ..o.";
const std::string tBoom = "X... .... .... ....";
const std::string tNone = "................";

// Eight bars: seven of one and a last one.
std::string Eight_(const std::string& tBar, const std::string& tLast) { return scoreRepeat(tBar, 7) + tLast; }

}  // namespace

stPiece goldenFanfare() {
    stPiece sPiece;
    sPiece.tTitle = "Golden Fanfare";
    sPiece.iQuartersPerMinute = 116;
    sPiece.iSharps = -2;
    sPiece.bMinor = true;
    sPiece.iBars = 32;
    const stMeter sMeter = sPiece.Meter();
    const ChordChart vChart = scoreChart(Chart_(), sMeter);
    auto Line = [&](const std::string& tText, stVoice sVoice) { return scoreLine(tText, sMeter, sVoice, vChart); };
    auto Drums = [](const std::string& tGrid, int iKey, int iVelocity) {
        return scoreDrums(tGrid, iKey, iTicksPerQuarter / 4, iVelocity);
    };
    const std::string tMaqsumDoum = scoreRepeat(tDoumMaqsum, 8);
    const std::string tMaqsumTek = scoreRepeat(tTekMaqsum, 8);

    sPiece.vParts = {
        {"Trumpet", 0, gm::iTrumpet, 112, 64, 45, {Line(tMelody, {96, 85, 60})}},
        {"Brass", 1, gm::iBrassSection, 90, 44, 45, {Line(tBrass, {80, 70, 55})}},
        {"Horns", 2, gm::iFrenchHorn, 70, 84, 60, {Line(scoreRepeat("0+1+2w_ |", 32), {56, 100, 50})}},
        {"Bass", 3, gm::iAcousticBass, 100, 60, 20, {Line(Bass_(), {88, 80, 28})}},
        {"Hand drums", iDrumChannel, 0, 100, 64, 30,
         {Drums(tMaqsumDoum + Eight_(tDoumBaladi, tDoumRoll) + tMaqsumDoum + Eight_(tDoumMaqsum, tDoumRoll),
                gm::iLowConga, 90),
          Drums(tMaqsumTek + Eight_(tTekBaladi, tTekRoll) + tMaqsumTek + Eight_(tTekMaqsum, tTekRoll),
                gm::iOpenConga, 82),
          Drums(scoreRepeat(tKa, 32), gm::iMutedConga, 70),
          Drums(scoreRepeat("x.o. x.o. x.o. x.o.", 32), gm::iTambourine, 58),
          Drums(scoreRepeat(tBoom, 8) + scoreRepeat(tNone, 8) + scoreRepeat(tBoom, 16), gm::iDeepBassDrum, 84)}},
    };
    return sPiece;
}
