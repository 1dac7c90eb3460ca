// "Crimson March": a stately brass march in C minor, 4/4 at 100, 32 bars in the
// form A A' B A. The main tune is in dotted rhythms over horn after-beats and tuba
// on 1 and 3; B turns to E flat major and ends on G, as does the last bar, so the
// loop falls back into C minor like the next strain of a march.
#include "music/music_pieces.h"

namespace {

const std::string tStrain = "Cm:w | Cm:w | Fm:w | G:w | Cm:w | Ab:w | Fm:h G:h |";
const std::string tChart = tStrain + " G:w | " + tStrain + " Cm:w |"
                           " Eb:w | Bb:w | Cm:w | Ab:h Bb:h | Eb:w | Ab:w | Fm:w | G:w | " +
                           tStrain + " G:w |";

const std::string tCall = "G4es G4s C5q C5es D5s Eb5q | Eb5es D5s C5q G4h | Ab4es Ab4s C5q F5q Eb5es D5s |"
                          " D5q B4q G4h |";
const std::string tClimb = "G4es G4s C5q Eb5q G5q | Eb5es D5s C5q Ab4h |";
const std::string tHalfClose = tClimb + " F4q Ab4q D5q B4q | D5hq rq |";
const std::string tFullClose = tClimb + " C5q Ab4q D5es B4s G4q | C5hq rq |";
const std::string tTrio = "G4q Bb4q Eb5h | D5q C5q Bb4h | C5q G4q C5q Eb5q | Eb5h D5h |"
                          " G4q Bb4q Eb5q G5q | Ab5h Eb5q C5q | F5q Eb5q D5q C5q | B4h D5h |";
const std::string tMelody = tCall + " " + tHalfClose + " " + tCall + " " + tFullClose + " " + tTrio +
                            " " + tCall + " " + tHalfClose;

// Tuba: root and fifth, roots alone where the chord changes mid-bar.
const std::string tOomStrain = scoreRepeat("0q rq 2q rq |", 6) + " 0q rq 0q rq | 0q rq 2q rq |";
const std::string tTuba = tOomStrain + " " + tOomStrain + " " + scoreRepeat("0q 2q 0q 2q |", 8) + " " + tOomStrain;

const std::string tTimpaniRoll = "0s 0s 0s 0s 0s 0s 0s 0s 0q> rq |";
const std::string tTimpaniStrain = scoreRepeat("0q rq rh |", 7) + " " + tTimpaniRoll;
const std::string tTimpani = tTimpaniStrain + " " + tTimpaniStrain + " 0q rq rh | rw | rw | rw | 0q rq rh |"
                             " rw | rw | " + tTimpaniRoll + " " + tTimpaniStrain;

const std::string tSnareBar = "X..x x.x. X..x x.xx";
const std::string tSnareFill = "X..x x.x. xxxx XXXX";
const std::string tSnareTrio = "o.o. x... o.o. x...";
const std::string tSnareTurn = "ooxx ooxx xxxx XXX.";
const std::string tSnare = scoreRepeat(tSnareBar, 7) + tSnareFill + scoreRepeat(tSnareBar, 7) + tSnareFill +
                           scoreRepeat(tSnareTrio, 7) + tSnareFill + scoreRepeat(tSnareBar, 7) + tSnareTurn;

const std::string tKickStrain = scoreRepeat("X... .... x... ....", 8);
const std::string tKick = tKickStrain + tKickStrain + scoreRepeat("x... .... .... ....", 8) + tKickStrain;

const std::string tBarRest = "................";
const std::string tCrashStrain = "X..............." + scoreRepeat(tBarRest, 7);

}  // namespace

stPiece crimsonMarch() {
    stPiece sPiece;
    sPiece.tTitle = "Crimson March";
    sPiece.iQuartersPerMinute = 100;
    sPiece.iSharps = -3;
    sPiece.bMinor = true;
    sPiece.iBars = 32;
    const stMeter sMeter = sPiece.Meter();
    const ChordChart vChart = scoreChart(tChart, sMeter);
    auto Line = [&](const std::string& tText, stVoice sVoice) { return scoreLine(tText, sMeter, sVoice, vChart); };
    auto Drums = [](const std::string& tGrid, int iKey, int iVelocity) {
        return scoreDrums(tGrid, iKey, iTicksPerQuarter / 4, iVelocity);
    };

    sPiece.vParts = {
        {"Trumpets", 0, gm::iTrumpet, 110, 72, 40, {Line(tMelody, {92, 88, 60})}},
        {"Horns", 1, gm::iFrenchHorn, 85, 48, 50,
         {Line(scoreRepeat("rq 1+2+3q rq 1+2+3q |", 32), {70, 55, 48})}},
        {"Trombones", 2, gm::iTrombone, 75, 84, 50,
         {Line(scoreRepeat("0+1+2h 0+1+2h |", 32), {62, 96, 43})}},
        {"Tuba", 3, gm::iTuba, 105, 60, 30, {Line(tTuba, {90, 70, 28})}},
        {"Timpani", 4, gm::iTimpani, 90, 56, 40, {Line(tTimpani, {84, 95, 40})}},
        {"Drums", iDrumChannel, 0, 100, 64, 35,
         {Drums(tSnare, gm::iSnare, 80),
          Drums(tKick, gm::iBassDrum, 80),
          Drums(scoreRepeat(tCrashStrain, 4), gm::iCrash, 80)}},
    };
    return sPiece;
}
