// Reads the chord charts, note lines and drum grids of score_text.h into timed notes.
#include "music/score_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

// Walks the tokens of a text, keeping the time and the bar for checks and messages.
class CTokens {
public:
    CTokens(const std::string& tText, const stMeter& sMeter) : pIn(tText), sMeter(sMeter) {}

    // The next token that is not a bar line; false at the end of the text.
    bool Next(std::string& tToken) {
        // Bar lines are consumed here and never reach the caller; each one checks that exactly one
        // bar has passed since the previous one, e.g. in 3/4 "G:hq |" is 960 + 480 = 1440 ticks,
        // one bar.
        while (pIn >> tToken) {
            if (tToken != "|") return true;
            if (iTick - iBarStart != sMeter.iBarTicks) Fail(tToken, "the bar does not add up");
            iBarStart = iTick;
            iBar++;
        }
        return false;
    }
    [[noreturn]] void Fail(const std::string& tToken, const std::string& tWhy) const {
        throw std::runtime_error("bar " + std::to_string(iBar) + ", \"" + tToken + "\": " + tWhy);
    }
    // Public because only the caller knows each token's length; callers add it after handling the
    // token, so iTick is the token's start while it is handled.
    int iTick = 0;

private:
    std::istringstream pIn;
    stMeter sMeter;
    int iBarStart = 0;
    int iBar = 1;
};

// Returns 0 for any other character, which ends a run in Duration_; 't' is 160 ticks, a third of a
// quarter.
int LetterTicks_(char c) {
    switch (c) {
        case 'w': return 4 * iTicksPerQuarter;
        case 'h': return 2 * iTicksPerQuarter;
        case 'q': return iTicksPerQuarter;
        case 'e': return iTicksPerQuarter / 2;
        case 's': return iTicksPerQuarter / 4;
        case 't': return iTicksPerQuarter / 3;
        default: return 0;
    }
}

// The duration letters from iAt on; 0 when there are none.
int Duration_(const std::string& tToken, std::size_t& iAt) {
    // "qe" sums to 480 + 240 = 720 ticks, a dotted quarter.
    int iTicks = 0;
    while (iAt < tToken.size() && LetterTicks_(tToken[iAt])) iTicks += LetterTicks_(tToken[iAt++]);
    return iTicks;
}

// A letter and its accidentals as semitones above the C of its octave (Cb is -1,
// B# is 12); false when iAt holds no note letter.
bool Pitch_(const std::string& tToken, std::size_t& iAt, int& iSemitones) {
    // Indexed by letter minus 'A', so "Bb" gives 11 - 1 = 10.
    static const int iNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (iAt >= tToken.size() || tToken[iAt] < 'A' || tToken[iAt] > 'G') return false;
    iSemitones = iNatural[tToken[iAt++] - 'A'];
    for (; iAt < tToken.size() && (tToken[iAt] == '#' || tToken[iAt] == 'b'); iAt++)
        iSemitones += tToken[iAt] == '#' ? 1 : -1;
    return true;
}

// Digits from iAt on as a number; -1 when there are none.
int Number_(const std::string& tToken, std::size_t& iAt) {
    if (iAt >= tToken.size() || !std::isdigit(static_cast<unsigned char>(tToken[iAt]))) return -1;
    int iValue = 0;
    while (iAt < tToken.size() && std::isdigit(static_cast<unsigned char>(tToken[iAt])))
        iValue = 10 * iValue + (tToken[iAt++] - '0');
    return iValue;
}

// The chart's chords lie end to end, so at most one span matches; a tick past the chart's end
// gives nullptr.
const stChord* ChordAt_(const ChordChart& vChart, int iTick) {
    for (const stChord& c : vChart)
        if (iTick >= c.iTick && iTick < c.iTick + c.iLength) return &c;
    return nullptr;
}

int ChordTone_(const stChord& sChord, int iTone, int iFloor) {
    const int iCount = static_cast<int>(sChord.vIntervals.size());
    // The lowest key at or above iFloor with the root's pitch class: floor 43 and root C (0) give
    // 43 + (0 - 7 + 12) % 12 = 48.
    const int iRoot = iFloor + (sChord.iRoot - iFloor % 12 + 12) % 12;
    // Tones past the chord's size wrap up an octave: in a triad, tone 3 is root + 12 and tone 4 is
    // third + 12.
    return iRoot + sChord.vIntervals[iTone % iCount] + 12 * (iTone / iCount);
}

int Velocity_(int iBase, int iTick, const stMeter& sMeter, bool bAccent) {
    // Accent adds 18, a bar's first tick 8 and another beat's tick 4: base 84, accented on a
    // downbeat, gives 110.
    int iVelocity = iBase + (bAccent ? 18 : 0);
    if (iTick % sMeter.iBarTicks == 0)
        iVelocity += 8;
    else if (iTick % sMeter.iBeatTicks == 0)
        iVelocity += 4;
    return std::clamp(iVelocity, 1, 127);
}

}  // namespace

stMeter scoreMeter(int iNumerator, int iDenominator) {
    // Ticks of the denominator's note: 480 for /4, 240 for /8; 6/8 gives a 1440-tick bar with a
    // 720-tick felt beat.
    const int iUnit = 4 * iTicksPerQuarter / iDenominator;
    const bool bCompound = iDenominator == 8 && iNumerator % 3 == 0;
    return {iNumerator * iUnit, bCompound ? 3 * iUnit : iUnit};
}

ChordChart scoreChart(const std::string& tText, const stMeter& sMeter) {
    // The empty name is the major quality, so "G:hq" matches it.
    static const struct {
        const char* tName;
        std::vector<int> vIntervals;
    } sQualities[] = {{"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}};
    ChordChart vChart;
    CTokens pTokens(tText, sMeter);
    std::string tToken;
    while (pTokens.Next(tToken)) {
        std::size_t iAt = 0;
        int iRoot = 0;
        const bool bRoot = Pitch_(tToken, iAt, iRoot);
        const std::size_t iColon = tToken.find(':');
        if (!bRoot || iColon == std::string::npos || iColon < iAt) pTokens.Fail(tToken, "not a chord");
        // The text between the accidentals and the colon, e.g. "m" in "F#m:h".
        const std::string tQuality = tToken.substr(iAt, iColon - iAt);
        const auto pQuality = std::find_if(std::begin(sQualities), std::end(sQualities),
                                           [&](const auto& q) { return tQuality == q.tName; });
        if (pQuality == std::end(sQualities)) pTokens.Fail(tToken, "unknown chord quality");
        iAt = iColon + 1;
        const int iLength = Duration_(tToken, iAt);
        if (iLength == 0 || iAt != tToken.size()) pTokens.Fail(tToken, "bad duration");
        // The root is folded into 0 to 11, so Cb is stored as 11 and B# as 0.
        vChart.push_back({pTokens.iTick, iLength, (iRoot + 12) % 12, pQuality->vIntervals});
        pTokens.iTick += iLength;
    }
    return vChart;
}

stScoreLine scoreLine(const std::string& tText, const stMeter& sMeter, const stVoice& sVoice,
                      const ChordChart& vChart) {
    stScoreLine sLine;
    CTokens pTokens(tText, sMeter);
    std::string tToken;
    while (pTokens.Next(tToken)) {
        std::size_t iAt = 0;
        std::vector<int> vKeys;
        // Tokens read by >> are never empty, so tToken[0] exists; a rest adds no keys, only its
        // duration.
        if (tToken[0] == 'r') {
            iAt = 1;
        } else {
            do {
                if (!vKeys.empty()) iAt++;  // the '+' between pitches
                int iSemitones = 0;
                const bool bNamed = Pitch_(tToken, iAt, iSemitones);
                // After a letter the number is the octave; without one it is a chord tone index.
                const int iNumber = Number_(tToken, iAt);
                if (iNumber < 0) pTokens.Fail(tToken, "not a pitch");
                if (bNamed) {
                    // C4 is 12 * 5 = 60, so "Bb4" is 70.
                    vKeys.push_back(12 * (iNumber + 1) + iSemitones);
                    continue;
                }
                const stChord* pChord = ChordAt_(vChart, pTokens.iTick);
                if (!pChord) pTokens.Fail(tToken, "no chord in the chart here");
                vKeys.push_back(ChordTone_(*pChord, iNumber, sVoice.iChordFloor));
            } while (iAt < tToken.size() && tToken[iAt] == '+');
        }
        // Marks must follow the duration in the order '>' then '_'; "0q_>" fails.
        const int iLength = Duration_(tToken, iAt);
        const bool bAccent = iAt < tToken.size() && tToken[iAt] == '>';
        if (bAccent) iAt++;
        const bool bHeld = iAt < tToken.size() && tToken[iAt] == '_';
        if (bHeld) iAt++;
        if (iLength == 0 || iAt != tToken.size()) pTokens.Fail(tToken, "bad duration or mark");

        // A quarter at 90% sounds 432 of 480 ticks; held notes sound all 480, and at least 1 tick
        // always sounds.
        const int iSounding = bHeld ? iLength : std::max(1, iLength * sVoice.iGatePercent / 100);
        const int iVelocity = Velocity_(sVoice.iVelocity, pTokens.iTick, sMeter, bAccent);
        for (int iKey : vKeys) {
            if (iKey < 0 || iKey > 127) pTokens.Fail(tToken, "outside the MIDI keys");
            // Every key of a chord shares the start, length and velocity.
            sLine.vNotes.push_back({pTokens.iTick, iSounding, iKey, iVelocity});
        }
        pTokens.iTick += iLength;
    }
    // Includes trailing rests, so pieceTracks can compare it with the piece's length.
    sLine.iLength = pTokens.iTick;
    return sLine;
}

// No bar checks here: '|' is skipped like a space.
stScoreLine scoreDrums(const std::string& tGrid, int iKey, int iStepTicks, int iVelocity) {
    stScoreLine sLine;
    const std::string tSteps = "Xxo.";
    // Indexed by the step's place in tSteps: 'X' adds 24, 'o' subtracts 28; at base 52 they give
    // 76 and 24.
    const int iOffsets[] = {24, 0, -28};
    for (char c : tGrid) {
        if (c == ' ' || c == '|') continue;
        const std::size_t iStep = tSteps.find(c);
        if (iStep == std::string::npos) throw std::runtime_error(std::string("drum grid: unknown step '") + c + "'");
        if (c != '.')
            sLine.vNotes.push_back({sLine.iLength, iStepTicks, iKey, std::clamp(iVelocity + iOffsets[iStep], 1, 127)});
        // Silent steps advance time too: "x....." with 240-tick steps spans 1440 ticks, one 3/4
        // bar.
        sLine.iLength += iStepTicks;
    }
    return sLine;
}

std::string scoreRepeat(const std::string& tText, int iTimes) {
    std::string tOut;
    // The space goes only between copies; iTimes of 0 or less gives an empty string.
    for (int i = 0; i < iTimes; i++) tOut += (i ? " " : "") + tText;
    return tOut;
}
