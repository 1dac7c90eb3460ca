// A standard MIDI file built in memory: tracks of timed channel and meta events,
// written as format 0 (one track) or format 1 (several) with delta times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using MidiBytes = std::vector<std::uint8_t>;

struct stMidiEvent {
    int iTick = 0;
    int iRank = 0;  // order among events of the same tick: releases, set-up, then notes
    MidiBytes vBytes;
};

// Events may be added in any order; they are written sorted by tick, and the
// track ends at iEndTick or at its last event, whichever is later.
struct stMidiTrack {
    std::vector<stMidiEvent> vEvents;
    int iEndTick = 0;
};

void midiNote(stMidiTrack& sTrack, int iChannel, int iTick, int iLength, int iKey, int iVelocity);
void midiProgram(stMidiTrack& sTrack, int iChannel, int iTick, int iProgram);
void midiController(stMidiTrack& sTrack, int iChannel, int iTick, int iController, int iValue);
void midiTempo(stMidiTrack& sTrack, int iTick, int iMicrosecondsPerQuarter);
// iDenominator is the note value of the beat (4 for quarters, 8 for eighths).
void midiTimeSignature(stMidiTrack& sTrack, int iTick, int iNumerator, int iDenominator);
// iSharps counts sharps, negative for flats.
void midiKeySignature(stMidiTrack& sTrack, int iTick, int iSharps, bool bMinor);
void midiTrackName(stMidiTrack& sTrack, int iTick, const std::string& tName);

// The variable-length quantity of the file format: seven bits a byte, high first.
MidiBytes midiVarLength(std::uint32_t iValue);

MidiBytes midiFileBytes(const std::vector<stMidiTrack>& vTracks, int iTicksPerQuarter);
