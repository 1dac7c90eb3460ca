// Tests of the music generator: the MIDI bytes it writes, the score text it reads
// and the four composed pieces as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "music/music_pieces.h"

namespace {

// The cases sit on each size boundary: 0x7F and 0x80 for one to two bytes, 0x3FFF and 0x4000 for
// two to three bytes, and 0x0FFFFFFF as the largest four-byte value.
TEST(MidiWriter, EncodesVariableLengthsSevenBitsAByteHighFirst) {
    const std::pair<std::uint32_t, MidiBytes> sCases[] = {
        {0, {0x00}},         {0x40, {0x40}},          {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}}, {0x2000, {0xC0, 0x00}}, {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}}, {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [iValue, vBytes] : sCases) EXPECT_EQ(midiVarLength(iValue), vBytes) << iValue;
}

// Events added out of order come out sorted, with delta times, and the track
// runs on to its end tick after the last note.
TEST(MidiWriter, WritesAOneTrackFileByteForByte) {
    stMidiTrack sTrack;
    sTrack.iEndTick = 960;
    midiNote(sTrack, 2, 0, 200, 60, 100);
    // The tempo is added after the note but must still be written first, since both fall at tick 0
    // and set-up ranks ahead of a strike.
    midiTempo(sTrack, 0, 500000);
    // The track length of 21 is 7 bytes for the tempo, 4 for the note-on, 5 for the note-off and 5
    // for the end. 200 ticks encodes as 0x81 0x48 and 760 as 0x85 0x78.
    const MidiBytes vExpected = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,        // format 0, 1 track, 480 a quarter
        'M', 'T', 'r', 'k', 0, 0, 0, 21,
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                        // tempo before the note
        0x00, 0x92, 60, 100,
        0x81, 0x48, 0x82, 60, 64,                                        // 200 ticks later, released
        0x85, 0x78, 0xFF, 0x2F, 0x00,                                    // 760 ticks on, the end
    };
    EXPECT_EQ(midiFileBytes({sTrack}, 480), vExpected);
}

// A repeated key must be released before it is struck again, and a program
// change must reach the channel before the note it belongs to.
TEST(MidiWriter, OrdersReleasesThenSetUpThenStrikesWithinATick) {
    stMidiTrack sTrack;
    midiNote(sTrack, 0, 0, 480, 64, 90);
    midiNote(sTrack, 0, 480, 480, 64, 90);
    midiProgram(sTrack, 0, 480, 56);
    const MidiBytes vFile = midiFileBytes({sTrack}, 480);
    // Skips the 14-byte file header and the 8-byte track header to reach the track body.
    const MidiBytes vBody(vFile.begin() + 22, vFile.end());
    // At tick 480 the body has the release of the first note, then the program change added last,
    // then the second strike. The delta of 480 is encoded as 0x83 0x60.
    const MidiBytes vExpected = {0x00, 0x90, 64, 90,  0x83, 0x60, 0x80, 64, 64, 0x00, 0xC0, 56,
                                 0x00, 0x90, 64, 90,  0x83, 0x60, 0x80, 64, 64, 0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(vBody, vExpected);
}

TEST(MidiWriter, WritesSeveralTracksAsFormatOneWithTrueChunkLengths) {
    stMidiTrack sConductor, sMelody;
    midiTrackName(sConductor, 0, "Test");
    midiNote(sMelody, 0, 0, 100, 70, 80);
    // The same track is passed twice, so duplicate tracks must be written as separate chunks.
    const MidiBytes vFile = midiFileBytes({sConductor, sMelody, sMelody}, 96);
    // Bytes 9 and 11 are the low bytes of the 16-bit format and track-count fields.
    EXPECT_EQ(vFile[9], 1) << "format";
    EXPECT_EQ(vFile[11], 3) << "tracks";
    // Walks the chunks from the end of the 14-byte header, reading each big-endian length to jump
    // to the next chunk.
    std::size_t iAt = 14;
    int iChunks = 0;
    while (iAt + 8 <= vFile.size()) {
        ASSERT_EQ(MidiBytes(vFile.begin() + iAt, vFile.begin() + iAt + 4), (MidiBytes{'M', 'T', 'r', 'k'}));
        const std::size_t iLength = vFile[iAt + 4] << 24 | vFile[iAt + 5] << 16 | vFile[iAt + 6] << 8 | vFile[iAt + 7];
        iAt += 8 + iLength;
        ASSERT_LE(iAt, vFile.size());
        // Every chunk must end with the end-of-track meta event.
        EXPECT_EQ(MidiBytes(vFile.begin() + iAt - 3, vFile.begin() + iAt), (MidiBytes{0xFF, 0x2F, 0x00}));
        iChunks++;
    }
    EXPECT_EQ(iChunks, 3);
    // The chunks must fill the file exactly, with no trailing bytes.
    EXPECT_EQ(iAt, vFile.size());
}

// The 4/4 meter that the score-text tests share.
const stMeter sCommon = scoreMeter(4, 4);

// Returns a default note when nothing was parsed, so the check above reports the failure without
// indexing an empty vector.
stScoreNote OnlyNote_(const std::string& tText) {
    const stScoreLine sLine = scoreLine(tText, sCommon, {80, 100, 48});
    EXPECT_EQ(sLine.vNotes.size(), 1u) << tText;
    return sLine.vNotes.empty() ? stScoreNote{} : sLine.vNotes[0];
}

// A bar is numerator times the note value's ticks, with a quarter at 480. In 6/8 the beat is a
// dotted quarter of 720, not an eighth.
TEST(ScoreText, GivesBarAndBeatLengthsForEachMeter) {
    const struct {
        int iNumerator, iDenominator, iBar, iBeat;
    } sCases[] = {{4, 4, 1920, 480}, {3, 4, 1440, 480}, {6, 8, 1440, 720}, {2, 4, 960, 480}};
    for (const auto& c : sCases) {
        const stMeter sMeter = scoreMeter(c.iNumerator, c.iDenominator);
        EXPECT_EQ(sMeter.iBarTicks, c.iBar) << c.iNumerator << "/" << c.iDenominator;
        EXPECT_EQ(sMeter.iBeatTicks, c.iBeat) << c.iNumerator << "/" << c.iDenominator;
    }
}

// Durations add letter by letter: qe is 480 + 240 = 720, es is 240 + 120 = 360, and t is a triplet
// eighth of 160. Accidentals can cross an octave: Cb4 is 59 and B#3 is 60.
TEST(ScoreText, ReadsNamedPitchesAndAddedDurations) {
    const struct {
        const char* tToken;
        int iKey, iLength;
    } sCases[] = {{"C4w", 60, 1920}, {"A4h", 69, 960},  {"F#5q", 78, 480}, {"Bb3e", 58, 240},
                  {"Cb4s", 59, 120}, {"B#3t", 60, 160}, {"G2qe", 43, 720}, {"Ebb4es", 62, 360}};
    for (const auto& c : sCases) {
        const stScoreNote n = OnlyNote_(c.tToken);
        EXPECT_EQ(n.iKey, c.iKey) << c.tToken;
        EXPECT_EQ(n.iLength, c.iLength) << c.tToken;
    }
}

// The quarter rest pushes the chord to 480, so D5 starts at 480 + 960 = 1440. With 50 in place of
// 100 in the voice, the chord's 960 ticks sound for 480, while the '_' on E5 keeps its whole 480.
TEST(ScoreText, PlacesRestsChordsAndGatedNotesInTime) {
    const stScoreLine sLine = scoreLine("rq C4+E4+G4h D5q | E5q_ rhq |", sCommon, {80, 50, 48});
    EXPECT_EQ(sLine.iLength, 2 * 1920);
    const std::vector<std::pair<int, int>> vExpected = {{480, 60}, {480, 64}, {480, 67}, {1440, 74}, {1920, 76}};
    ASSERT_EQ(sLine.vNotes.size(), vExpected.size());
    for (std::size_t i = 0; i < vExpected.size(); i++) {
        EXPECT_EQ(sLine.vNotes[i].iTick, vExpected[i].first) << i;
        EXPECT_EQ(sLine.vNotes[i].iKey, vExpected[i].second) << i;
    }
    EXPECT_EQ(sLine.vNotes[0].iLength, 480) << "half the written half note";
    EXPECT_EQ(sLine.vNotes[4].iLength, 480) << "'_' holds the whole length";
}

// Notes fall at 0, 480, 720, 960 and 1440. The downbeat beats beat 2, which beats the off-beat
// eighth at 720, and that off-beat keeps the plain velocity of 80. The accent on beat 3 lifts it
// above even the downbeat.
TEST(ScoreText, StressesDownbeatsBeatsAndAccents) {
    const stScoreLine sLine = scoreLine("C4q C4e C4e C4q> C4q", sCommon, {80, 100, 48});
    ASSERT_EQ(sLine.vNotes.size(), 5u);
    EXPECT_GT(sLine.vNotes[0].iVelocity, sLine.vNotes[1].iVelocity);
    EXPECT_GT(sLine.vNotes[1].iVelocity, sLine.vNotes[2].iVelocity);
    EXPECT_EQ(sLine.vNotes[2].iVelocity, 80);
    EXPECT_GT(sLine.vNotes[3].iVelocity, sLine.vNotes[0].iVelocity);
    // In 6/8 the eighths fall at 0, 240, 480 and 720, and only 0 and 720 are beats.
    const stScoreLine sCompound = scoreLine("C4e C4e C4e C4e", scoreMeter(6, 8), {80, 100, 48});
    EXPECT_EQ(sCompound.vNotes[1].iVelocity, 80) << "the second eighth of 6/8 is no beat";
    EXPECT_GT(sCompound.vNotes[3].iVelocity, 80) << "the fourth eighth of 6/8 is";
}

// Chord tones count up from the chart chord's root at or above the floor.
TEST(ScoreText, TakesChordTonesFromTheChordSoundingAtEachNote) {
    // Three chords give three chart entries. The F#7 entry starts on the second bar line at 1920.
    const ChordChart vChart = scoreChart("G:h Dm:h | F#7:w |", sCommon);
    ASSERT_EQ(vChart.size(), 3u);
    EXPECT_EQ(vChart[2].iTick, 1920);
    const stScoreLine sLine = scoreLine("0q 1q 0+1+2+3q 4q | 2+3+5w |", sCommon, {80, 100, 48}, vChart);
    std::vector<int> vKeys;
    for (const stScoreNote& n : sLine.vNotes) vKeys.push_back(n.iKey);
    // Traced: under G, 0 and 1 give G3 = 55 and B3 = 59. From tick 960 under Dm, degree 3 wraps to
    // D4 = 62 past the triad. Under F#7, 5 wraps to A#4 = 70.
    EXPECT_EQ(vKeys, (std::vector<int>{55, 59, 50, 53, 57, 62, 65, 61, 64, 70}));
}

TEST(ScoreText, RejectsFaultyTextNamingTheBar) {
    const ChordChart vChart = scoreChart("C:w |", sCommon);
    const struct {
        const char* tText;
        const char* tBar;
    } sCases[] = {
        {"C4w | D4q |", "bar 2"},  // a bar that does not add up
        {"C4h C4h | H4w |", "bar 2"}, {"C4", "bar 1"}, {"C4q!", "bar 1"}, {"C10q", "bar 1"},
        {"C4w | 0w |", "bar 2"},   // past the end of the chart
        {"rw | r |", "bar 2"},     {"C4q+", "bar 1"},
    };
    for (const auto& c : sCases) {
        try {
            // Each faulty line must throw a runtime_error whose message names the offending bar.
            scoreLine(c.tText, sCommon, {}, vChart);
            // Reached only if the line was parsed without throwing.
            ADD_FAILURE() << c.tText << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.tBar), std::string::npos) << c.tText << ": " << e.what();
        }
    }
    // Chart text fails for an unknown quality, a missing or absent duration, an unknown root, or a
    // bar that does not add up.
    for (const char* tChart : {"Cx:w", "C:", "C", "H:w", "C:w C:q |"})
        EXPECT_THROW(scoreChart(tChart, sCommon), std::runtime_error) << tChart;
}

// Steps are 120 ticks each, and the bar mark does not count as a step, so the grid is 8 steps
// long. From a base of 80, 'X' gives 104, 'x' gives 80 and 'o' gives 52.
TEST(ScoreText, ReadsDrumGridsStepByStep) {
    const stScoreLine sLine = scoreDrums("X.x. |o...", 38, 120, 80);
    EXPECT_EQ(sLine.iLength, 8 * 120);
    ASSERT_EQ(sLine.vNotes.size(), 3u);
    const int iTicks[] = {0, 240, 480}, iVelocities[] = {104, 80, 52};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(sLine.vNotes[i].iTick, iTicks[i]);
        EXPECT_EQ(sLine.vNotes[i].iVelocity, iVelocities[i]);
        EXPECT_EQ(sLine.vNotes[i].iKey, 38);
    }
    // A character that is not a known stroke or rest must be rejected.
    EXPECT_THROW(scoreDrums("x.-.", 38, 120, 80), std::runtime_error);
}

// Both lines last 3840 ticks: two whole notes, and 32 sixteenth steps of 120.
stPiece TwoBarPiece_() {
    stPiece sPiece;
    sPiece.iBars = 2;
    sPiece.vParts = {{"Lead", 0, 56, 100, 64, 40, {scoreLine("C4w | G4w |", sCommon, {})}},
                     {"Drums", iDrumChannel, 0, 100, 64, 40, {scoreDrums(scoreRepeat("x...", 8), 36, 120, 80)}}};
    return sPiece;
}

TEST(MusicPiece, EndsEveryTrackTogetherOnTheLastBarLine) {
    const std::vector<stMidiTrack> vTracks = pieceTracks(TwoBarPiece_());
    // The conductor track comes first, followed by one track for each part.
    ASSERT_EQ(vTracks.size(), 3u);
    for (const stMidiTrack& t : vTracks) EXPECT_EQ(t.iEndTick, 2 * 1920);
}

TEST(MusicPiece, RefusesLinesOfTheWrongLengthAndSharedChannels) {
    stPiece sShort = TwoBarPiece_();
    // A one-bar line beside two-bar lines must be refused.
    sShort.vParts[0].vLines.push_back(scoreLine("C4w |", sCommon, {}));
    EXPECT_THROW(pieceTracks(sShort), std::runtime_error);
    stPiece sShared = TwoBarPiece_();
    // Moving the drums onto the lead's channel must be refused.
    sShared.vParts[1].iChannel = 0;
    EXPECT_THROW(pieceTracks(sShared), std::runtime_error);
}

// Each test runs once for each composed piece's factory.
class ComposedPiece : public ::testing::TestWithParam<stPiece (*)()> {};

TEST_P(ComposedPiece, LastsBetweenThreeQuartersOfAMinuteAndAMinuteAndAHalf) {
    const stPiece sPiece = GetParam()();
    EXPECT_GE(sPiece.Seconds(), 45.0) << sPiece.tTitle;
    EXPECT_LE(sPiece.Seconds(), 90.0) << sPiece.tTitle;
    EXPECT_NO_THROW(pieceTracks(sPiece)) << sPiece.tTitle;
}

TEST_P(ComposedPiece, HasPercussionOnChannelTenAndTunedPartsBesideIt) {
    const stPiece sPiece = GetParam()();
    int iTunedParts = 0, iDrumParts = 0;
    for (const stPart& p : sPiece.vParts) {
        int iNotes = 0;
        for (const stScoreLine& l : p.vLines) iNotes += static_cast<int>(l.vNotes.size());
        EXPECT_GT(iNotes, 0) << p.tName;
        if (p.iChannel == iDrumChannel)
            iDrumParts++;
        else
            iTunedParts++;
    }
    EXPECT_GE(iTunedParts, 3) << "melody, harmony and bass";
    EXPECT_EQ(iDrumParts, 1);
}

// Two notes of one key overlapping on a channel would be cut short by the first
// release; the synthesiser cannot tell them apart.
TEST_P(ComposedPiece, NeverStrikesAKeyThatIsStillSounding) {
    const stPiece sPiece = GetParam()();
    for (const stPart& p : sPiece.vParts) {
        // Each part's notes are grouped by key into spans of start and end tick. After sorting,
        // each span must end no later than the next begins. Touching is allowed, since releases
        // are written ahead of strikes.
        std::map<int, std::vector<std::pair<int, int>>> vByKey;
        for (const stScoreLine& l : p.vLines)
            for (const stScoreNote& n : l.vNotes) vByKey[n.iKey].push_back({n.iTick, n.iTick + n.iLength});
        for (auto& [iKey, vSpans] : vByKey) {
            std::sort(vSpans.begin(), vSpans.end());
            for (std::size_t i = 1; i < vSpans.size(); i++)
                EXPECT_LE(vSpans[i - 1].second, vSpans[i].first) << p.tName << " key " << iKey;
        }
    }
}

// The four composed pieces that every parameterised test checks.
INSTANTIATE_TEST_SUITE_P(Classic, ComposedPiece,
                         ::testing::Values(crimsonMarch, azureTide, verdantSong, goldenFanfare));

}  // namespace
