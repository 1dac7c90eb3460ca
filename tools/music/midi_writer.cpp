// Standard MIDI file output: event encoding, sorting and the chunk layout.
#include "music/midi_writer.h"

#include <algorithm>

namespace {

// The three ranks order events that share a tick, since sorting compares them as 0, 1 and 2:
// note-offs come first, then set-up (programs, controllers, meta), then note-ons. A key released
// and struck again at one tick is therefore released before it sounds again.
enum eRank { Release, Setup, Strike };

// Events are only appended here. Order is settled when the chunk is written, so callers may add
// events in any order.
void Add_(stMidiTrack& sTrack, int iTick, eRank eOrder, MidiBytes vBytes) {
    sTrack.vEvents.push_back({iTick, eOrder, std::move(vBytes)});
}

// The kind fills the high nibble and the channel is masked to the low four bits. For example, 0x90
// on channel 2 gives 0x92, and channel 17 wraps to 1.
std::uint8_t Status_(int iKind, int iChannel) { return static_cast<std::uint8_t>(iKind | (iChannel & 0x0F)); }
// Data bytes must keep the high bit clear, so out-of-range values are clamped, not wrapped: 200
// becomes 127 and -5 becomes 0.
std::uint8_t Data_(int iValue) { return static_cast<std::uint8_t>(std::clamp(iValue, 0, 127)); }

// A meta event is laid out as 0xFF, its type, the data length as a variable-length quantity, then
// the data. It is ranked as set-up, so at a shared tick it precedes notes.
void Meta_(stMidiTrack& sTrack, int iTick, int iType, const MidiBytes& vData) {
    MidiBytes vBytes{0xFF, static_cast<std::uint8_t>(iType)};
    const MidiBytes vLength = midiVarLength(static_cast<std::uint32_t>(vData.size()));
    vBytes.insert(vBytes.end(), vLength.begin(), vLength.end());
    vBytes.insert(vBytes.end(), vData.begin(), vData.end());
    Add_(sTrack, iTick, Setup, std::move(vBytes));
}

void Append_(MidiBytes& vOut, const MidiBytes& vBytes) { vOut.insert(vOut.end(), vBytes.begin(), vBytes.end()); }

// Writes the low iBytes bytes of iValue, most significant first, and drops any higher bits. For
// example, 480 in two bytes gives 0x01 0xE0.
void AppendBigEndian_(MidiBytes& vOut, std::uint32_t iValue, int iBytes) {
    for (int i = iBytes - 1; i >= 0; i--) vOut.push_back(static_cast<std::uint8_t>(iValue >> (8 * i)));
}

// Sorts a copy, so the track itself is left unchanged. Sorting is by tick and then rank, and the
// stable sort keeps insertion order among events equal in both.
MidiBytes TrackChunk_(const stMidiTrack& sTrack) {
    std::vector<stMidiEvent> vSorted = sTrack.vEvents;
    std::stable_sort(vSorted.begin(), vSorted.end(), [](const stMidiEvent& a, const stMidiEvent& b) {
        return a.iTick != b.iTick ? a.iTick < b.iTick : a.iRank < b.iRank;
    });
    MidiBytes vBody;
    int iNow = 0;
    for (const stMidiEvent& e : vSorted) {
        // Each event carries the distance in ticks from the one before, counted from tick 0 for
        // the first.
        Append_(vBody, midiVarLength(static_cast<std::uint32_t>(e.iTick - iNow)));
        Append_(vBody, e.vBytes);
        iNow = e.iTick;
    }
    // The end of the track waits for iEndTick if that is later than the last event, otherwise it
    // follows at once. For example, a last event at 200 and an end at 960 give a delta of 760,
    // written 0x85 0x78.
    Append_(vBody, midiVarLength(static_cast<std::uint32_t>(std::max(sTrack.iEndTick, iNow) - iNow)));
    Append_(vBody, {0xFF, 0x2F, 0x00});

    // The chunk length is known only once the body is built, so the header is written afterwards
    // and prefixed to it.
    MidiBytes vChunk{'M', 'T', 'r', 'k'};
    AppendBigEndian_(vChunk, static_cast<std::uint32_t>(vBody.size()), 4);
    Append_(vChunk, vBody);
    return vChunk;
}

}  // namespace

// Velocity is raised to at least 1, because a note-on with velocity 0 means note-off in MIDI. The
// matching release goes in at iTick plus iLength with a fixed release velocity of 64.
void midiNote(stMidiTrack& sTrack, int iChannel, int iTick, int iLength, int iKey, int iVelocity) {
    Add_(sTrack, iTick, Strike, {Status_(0x90, iChannel), Data_(iKey), Data_(std::max(iVelocity, 1))});
    Add_(sTrack, iTick + iLength, Release, {Status_(0x80, iChannel), Data_(iKey), 64});
}

void midiProgram(stMidiTrack& sTrack, int iChannel, int iTick, int iProgram) {
    Add_(sTrack, iTick, Setup, {Status_(0xC0, iChannel), Data_(iProgram)});
}

void midiController(stMidiTrack& sTrack, int iChannel, int iTick, int iController, int iValue) {
    Add_(sTrack, iTick, Setup, {Status_(0xB0, iChannel), Data_(iController), Data_(iValue)});
}

// The tempo is stored as three big-endian bytes, which is the low 24 bits of the value. For
// example, 500000 becomes 07 A1 20.
void midiTempo(stMidiTrack& sTrack, int iTick, int iMicrosecondsPerQuarter) {
    const auto iValue = static_cast<std::uint32_t>(iMicrosecondsPerQuarter);
    Meta_(sTrack, iTick, 0x51,
          {static_cast<std::uint8_t>(iValue >> 16), static_cast<std::uint8_t>(iValue >> 8),
           static_cast<std::uint8_t>(iValue)});
}

// The denominator is stored as the smallest power of two that reaches it: 8 gives 3 and 4 gives 2.
// A value that is not a power of two rounds up, so 6 also gives 3.
void midiTimeSignature(stMidiTrack& sTrack, int iTick, int iNumerator, int iDenominator) {
    int iPower = 0;
    while ((1 << iPower) < iDenominator) iPower++;
    // 24 clocks a metronome click and 8 thirty-seconds a quarter: the usual values.
    Meta_(sTrack, iTick, 0x58, {Data_(iNumerator), Data_(iPower), 24, 8});
}

// The sharps count passes through int8 to keep two's complement, so -3 (three flats) is written as
// 0xFD. The mode byte is 1 for minor and 0 for major.
void midiKeySignature(stMidiTrack& sTrack, int iTick, int iSharps, bool bMinor) {
    Meta_(sTrack, iTick, 0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(iSharps)), static_cast<std::uint8_t>(bMinor)});
}

void midiTrackName(stMidiTrack& sTrack, int iTick, const std::string& tName) {
    Meta_(sTrack, iTick, 0x03, MidiBytes(tName.begin(), tName.end()));
}

// Starts from the low seven bits, then shifts right by seven while anything is left, putting each
// group in front with the continuation bit set. For example, 0x80 gives 0x00, then 0x81 is put in
// front, giving 81 00.
MidiBytes midiVarLength(std::uint32_t iValue) {
    MidiBytes vBytes{static_cast<std::uint8_t>(iValue & 0x7F)};
    while (iValue >>= 7) vBytes.insert(vBytes.begin(), static_cast<std::uint8_t>(0x80 | (iValue & 0x7F)));
    return vBytes;
}

// The header holds a 6-byte body of format, track count and ticks per quarter, each 16 bits. A
// single track is written as format 0, and any other count, zero included, as format 1. Track
// chunks follow in the order given.
MidiBytes midiFileBytes(const std::vector<stMidiTrack>& vTracks, int iTicksPerQuarter) {
    MidiBytes vFile{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    AppendBigEndian_(vFile, vTracks.size() == 1 ? 0 : 1, 2);
    AppendBigEndian_(vFile, static_cast<std::uint32_t>(vTracks.size()), 2);
    AppendBigEndian_(vFile, static_cast<std::uint32_t>(iTicksPerQuarter), 2);
    for (const stMidiTrack& sTrack : vTracks) Append_(vFile, TrackChunk_(sTrack));
    return vFile;
}
