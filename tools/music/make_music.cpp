// Writes the classic rule set's four turn pieces as standard MIDI files:
//   make_music [output folder]
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "music/music_pieces.h"

int main(int argc, char** argv) {
    // The folder given, or the rule set's music folder; a slash is appended when missing so the
    // file names join on.
    std::string tFolder = argc > 1 ? argv[1] : "game/shared/rulesets/classic/sound/bgm/";
    if (tFolder.back() != '/') tFolder += '/';
    // Names without extension; ".mid" is added when each path is built.
    const struct {
        const char* tFile;
        stPiece (*fCompose)();
    } sPieces[] = {{"crimson_march", crimsonMarch},
                   {"azure_tide", azureTide},
                   {"verdant_song", verdantSong},
                   {"golden_fanfare", goldenFanfare}};
    // Any std::exception from composing or encoding ends the run with 1, and the pieces already
    // written stay on disk.
    try {
        for (const auto& p : sPieces) {
            const stPiece sPiece = p.fCompose();
            const MidiBytes vFile = midiFileBytes(pieceTracks(sPiece), iTicksPerQuarter);
            const std::string tPath = tFolder + p.tFile + ".mid";
            // Binary mode, so the MIDI bytes are written unchanged.
            std::ofstream pOut(tPath, std::ios::binary);
            pOut.write(reinterpret_cast<const char*>(vFile.data()), static_cast<std::streamsize>(vFile.size()));
            // Unlike make_maps, the first write failure stops everything, so the later pieces are
            // not written.
            if (!pOut) {
                std::fprintf(stderr, "could not write %s\n", tPath.c_str());
                return 1;
            }
            // Reports each file with its playing time in seconds, to one decimal.
            std::printf("%s: %.1f s\n", tPath.c_str(), sPiece.Seconds());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
