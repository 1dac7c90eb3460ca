// libFuzzer target for one file reader, picked when it is built: FUZZ_READER
// names the row of the table below. Each input is written as that reader's file
// and read through the game's own loader.
#include <allegro.h>

#include <cstdlib>
#include <cstring>

#include "data/ruleset_core.h"
#include "fuzz_setup.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/user_settings.h"

namespace {

struct stReader {
    const char* tName;
    const char* tFile;  // where the input is written, in the fuzz folder
    void (*fnRead)(const std::string& tFile);
};

void Image_(const std::string&) { destroy_bitmap(gfxLoad("x", "bg")); }

const stReader sReaders[] = {
    {"rules", "rules.data", [](const std::string& t) { rulesetLoadRules(t); }},
    {"movement", "movement.data", [](const std::string& t) { movetypeLoad(t); }},
    {"skills", "skills.data", [](const std::string& t) { skillLoad(t); }},
    {"items", "items.data", [](const std::string& t) { itemLoad(t); }},
    {"class", "class.data", [](const std::string& t) { classLoad(t); }},
    {"terrain", "terrain.data", [](const std::string& t) { terrainLoad(t); }},
    {"faction", "faction.data", [](const std::string& t) { factionLoad(t); }},
    {"music", "bgm.data", [](const std::string& t) { musicLoad(t); }},
    {"settings", "data/settings.ini", [](const std::string&) { parSettingsIni(); }},
    {"language", "system/text/EN/t.txt",
     [](const std::string&) {
         sys_tLanguage = "EN";
         parStrings(txt, "t");
     }},
    // The sheet size the loader is given decides only where it looks for markers.
    {"font", "sheet.bmp", [](const std::string& t) { txtLoadFont(9, t, 16, 16); }},
    {"png", "system/images/bg/x.png", Image_},
    {"jpeg", "system/images/bg/x.jpg", Image_},
    {"bmp", "system/images/bg/x.bmp", Image_},
    {"midi", "shared/rulesets/f/sound/bgm/m.mid",
     [](const std::string&) {
         sys_tPath = "shared/rulesets/f/";
         sys_bMusicOn = true;  // with music off no file is read
         music.tBGM[1] = "m";
         music.Play(1);
         music.Purge();
     }},
};

const stReader& Chosen_() {
    for (const stReader& r : sReaders)
        if (std::strcmp(r.tName, FUZZ_READER) == 0) return r;
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    static const stReader& sReader = Chosen_();
    // Nothing an earlier input loaded stays: an input that fails fails alone.
    rulesetClear();
    fuzzRunFile(pData, iSize, sReader.tFile, sReader.fnRead);
    return 0;
}
