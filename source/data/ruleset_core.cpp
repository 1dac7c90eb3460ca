/*
 * Loads a rule-set folder as a whole. rulesetProblem is checked first, so a load either finds
 * every required file opening or changes nothing. rulesetLoad then frees and clears every table
 * through rulesetClear, points the paths at the folder, and runs each file's loader in a fixed
 * order. rulesetLoadRules reads the header file, which supplies only the title, author and
 * version.
 */
#include "data/ruleset_core.h"

#include <allegro.h>

#include <algorithm>
#include <iterator>

#include "data/attribute_header.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/item_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/ruleset_records.h"
#include "data/type_data.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/script_parse.h"
#include "system/sys_color.h"
#include "system/sys_fatal.h"
#include "system/sys_input.h"
#include "system/sys_textfile.h"

namespace {

// The files every rule set must have ("bgm.data" may be missing).
const char* const tRequiredFiles[] = {"rules.data", "movement.data", "skills.data", "items.data",
                                      "class.data", "terrain.data",  "faction.data"};

}  // namespace

// Joined straight into a path, "." or ".." would name the rule-set folder itself or its parent,
// and a separator would reach into another folder.
bool rulesetValidName(const std::string& tName) {
    return !tName.empty() && tName != "." && tName != ".." &&
           tName.find_first_of("/\\:") == std::string::npos;
}

std::string rulesetProblem(const std::string& tName) {
    if (!rulesetValidName(tName)) return "the name is not a bare folder name";
    // Built the same way rulesetLoad builds its data path, so both check and load see the same
    // files.
    const std::string tData = sys_tRuleSetPath + tName + "/" + sys_tDataPath;
    // Each loader ends the program when its file will not open, after the earlier
    // ones have replaced their tables: so every file is opened once beforehand.
    for (const char* tFile : tRequiredFiles) {
        const std::string tPath = tData + tFile;
        if (!exists(tPath.c_str())) return tPath + " is missing";
        if (!sysReadable(tPath)) return tPath + " cannot be read";
    }
    // An empty answer means every required file exists and opens.
    return "";
}

int rulesetLoad(const std::string& tName) {
    // Refused before guiLoading and rulesetClear, so a refusal leaves the loaded rule set intact.
    if (!rulesetProblem(tName).empty()) return -1;
    const std::string tRoot = sys_tRuleSetPath + tName + "/";
    const std::string tData = tRoot + sys_tDataPath;

    guiLoading();
    // The images of the rule set replaced are freed before any of the new one is read.
    rulesetClear();
    map.tRuleSet = tName;
    sys_tPath = tRoot;
    mouseGFX("pointer_01");
    colorGet();
    // "bgm.data" is read here without having been checked. Movement types load before terrain
    // because terrain costs are looked up with movetypeFind.
    rulesetLoadRules(tData + "rules.data");
    musicLoad(tData + "bgm.data");
    movetypeLoad(tData + "movement.data");
    skillLoad(tData + "skills.data");
    itemLoad(tData + "items.data");
    classLoad(tData + "class.data");
    terrainLoad(tData + "terrain.data");
    factionLoad(tData + "faction.data");
    return 0;
}

// Counters go to 0, except the terrain counter: it holds the count minus 1, so -1 means empty.
void rulesetClear() {
    rule = CRules();
    music.Purge();
    recordClear(movetype);
    recordClear(skill);
    recordClear(item);
    recordClear(rank);
    recordClear(terrain);
    recordClear(faction);
    giMovementSlotsUsed = giTotalSkills = giTotalItems = giClassSlotsUsed = giTotalFactions = 0;
    giTerrainSlotsUsed = -1;
    std::fill(std::begin(giTerrainPres), std::end(giTerrainPres), 0);
}

// A file that is missing or will not open ends the program.
int rulesetLoadRules(const std::string& tFile) {
    CTextFile pFile;
    if (!exists(tFile.c_str()) || !pFile.Open(tFile))
        sysFatal("The general rule set or campaign data that the engine needs appears to be missing.",
                 sys_iExitMissingFile);
    // Defaults stay for any key the file leaves out.
    rule.tTitle = "(None?)";
    rule.tAuthor = "Unknown";
    rule.tVersion = "N/A";
    while (!pFile.Eof()) {
        const std::string tToken = parNext(pFile);
        std::string* pValue = nullptr;
        if (tToken == "title") pValue = &rule.tTitle;
        if (tToken == "author") pValue = &rule.tAuthor;
        if (tToken == "version") pValue = &rule.tVersion;
        // Any other token is skipped on its own, one per loop turn.
        if (!pValue) continue;
        // The separator is discarded and the next token is the value: "title = Foo" gives tTitle
        // "Foo"; a key given twice keeps its last value.
        parNext(pFile);
        *pValue = parNext(pFile);
    }
    pFile.Close();
    return 0;
}
