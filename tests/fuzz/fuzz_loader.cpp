// libFuzzer target for one rule-set table loader, picked when it is built:
// FUZZ_TABLE names the row of the table below. Each input is read as that file.
#include <cstdlib>
#include <cstring>

#include "fuzz_setup.h"
#include "system/globals.h"

namespace {

struct stLoader {
    const char* tTable;
    const char* tFile;
    int (*fnLoad)(const std::string&);
};

const stLoader sLoaders[] = {
    {"rules", "rules.data", rulesetLoadRules}, {"movement", "movement.data", movetypeLoad},
    {"skills", "skills.data", skillLoad},      {"items", "items.data", itemLoad},
    {"class", "class.data", classLoad},        {"terrain", "terrain.data", terrainLoad},
    {"faction", "faction.data", factionLoad},  {"music", "bgm.data", musicLoad},
};

const stLoader& Chosen_() {
    for (const stLoader& l : sLoaders)
        if (std::strcmp(l.tTable, FUZZ_TABLE) == 0) return l;
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    static const stLoader& sLoader = Chosen_();
    fuzzRunFile(pData, iSize, sLoader.tFile, [](const std::string& tFile) { sLoader.fnLoad(tFile); });
    return 0;
}
