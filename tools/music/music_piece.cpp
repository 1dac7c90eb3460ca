// Turns a composed piece into MIDI tracks, checking that every part fills the loop.
#include "music/music_piece.h"

#include <set>
#include <stdexcept>

namespace {

// General MIDI controller numbers for channel volume, pan and reverb depth.
constexpr int iVolumeController = 7;
constexpr int iPanController = 10;
constexpr int iReverbController = 91;

// Names the track, sets the program and the three controllers at tick 0, which are written ahead
// of any note at that tick. All of the part's lines then go into this one track on the part's
// channel. The end tick is the piece's length, so all tracks stop together.
stMidiTrack PartTrack_(const stPart& sPart, int iTicks) {
    stMidiTrack sTrack;
    sTrack.iEndTick = iTicks;
    midiTrackName(sTrack, 0, sPart.tName);
    midiProgram(sTrack, sPart.iChannel, 0, sPart.iProgram);
    midiController(sTrack, sPart.iChannel, 0, iVolumeController, sPart.iVolume);
    midiController(sTrack, sPart.iChannel, 0, iPanController, sPart.iPan);
    midiController(sTrack, sPart.iChannel, 0, iReverbController, sPart.iReverb);
    for (const stScoreLine& sLine : sPart.vLines) {
        // Each line must last exactly as long as the piece, otherwise the part does not fill the
        // loop. The error names the part and both lengths.
        if (sLine.iLength != iTicks)
            throw std::runtime_error(sPart.tName + ": a line lasts " + std::to_string(sLine.iLength) +
                                     " ticks, the piece " + std::to_string(iTicks));
        for (const stScoreNote& n : sLine.vNotes)
            midiNote(sTrack, sPart.iChannel, n.iTick, n.iLength, n.iKey, n.iVelocity);
    }
    return sTrack;
}

}  // namespace

// Ticks divided by ticks per quarter give quarters, and dividing by the quarters a minute gives
// minutes. For example, 61440 ticks at 480 a quarter is 128 quarters, which at 100 a minute is
// 76.8 seconds.
double stPiece::Seconds() const { return 60.0 * Ticks() / iTicksPerQuarter / iQuartersPerMinute; }

std::vector<stMidiTrack> pieceTracks(const stPiece& sPiece) {
    stMidiTrack sConductor;
    sConductor.iEndTick = sPiece.Ticks();
    midiTrackName(sConductor, 0, sPiece.tTitle);
    // Microseconds per quarter, rounded to the nearest by adding half the divisor. At 84 a minute,
    // 60000042 / 84 gives 714286, where plain division would give 714285.
    midiTempo(sConductor, 0, (60000000 + sPiece.iQuartersPerMinute / 2) / sPiece.iQuartersPerMinute);
    midiTimeSignature(sConductor, 0, sPiece.iNumerator, sPiece.iDenominator);
    midiKeySignature(sConductor, 0, sPiece.iSharps, sPiece.bMinor);

    // The conductor track, holding name, tempo, time and key, always comes first, ahead of the
    // part tracks in part order.
    std::vector<stMidiTrack> vTracks{sConductor};
    std::set<int> vChannels;
    for (const stPart& sPart : sPiece.vParts) {
        // The set rejects a repeated channel, so at most one part may use the drum channel. The
        // throw happens before the offending part's track is built.
        if (!vChannels.insert(sPart.iChannel).second)
            throw std::runtime_error(sPart.tName + ": channel " + std::to_string(sPart.iChannel) + " is taken");
        vTracks.push_back(PartTrack_(sPart, sPiece.Ticks()));
    }
    return vTracks;
}
