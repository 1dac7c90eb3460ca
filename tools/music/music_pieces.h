// The four turn pieces of the classic rule set, one per faction, and the General
// MIDI instruments and drum keys they are scored for.
#pragma once

#include "music/music_piece.h"

namespace gm {
// Programs, counted from 0.
inline constexpr int iNylonGuitar = 24;
inline constexpr int iAcousticBass = 32;
inline constexpr int iViolin = 40;
inline constexpr int iCello = 42;
inline constexpr int iPizzicato = 45;
inline constexpr int iHarp = 46;
inline constexpr int iTimpani = 47;
inline constexpr int iSlowStrings = 49;
inline constexpr int iTrumpet = 56;
inline constexpr int iTrombone = 57;
inline constexpr int iTuba = 58;
inline constexpr int iFrenchHorn = 60;
inline constexpr int iBrassSection = 61;
inline constexpr int iFlute = 73;
inline constexpr int iRecorder = 74;
// Keys of the percussion channel.
inline constexpr int iDeepBassDrum = 35;
inline constexpr int iBassDrum = 36;
inline constexpr int iSnare = 38;
inline constexpr int iCrash = 49;
inline constexpr int iRide = 51;
inline constexpr int iTambourine = 54;
inline constexpr int iSoftCrash = 57;
inline constexpr int iMutedConga = 62;
inline constexpr int iOpenConga = 63;
inline constexpr int iLowConga = 64;
inline constexpr int iHighWoodBlock = 76;
inline constexpr int iLowWoodBlock = 77;
inline constexpr int iOpenTriangle = 81;
inline constexpr int iShaker = 82;
}  // namespace gm

// Each returns the whole piece; the last bar leads back into the first.
stPiece crimsonMarch();
stPiece azureTide();
stPiece verdantSong();
stPiece goldenFanfare();
