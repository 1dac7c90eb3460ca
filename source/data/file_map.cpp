#include "data/file_map.h"

#include <allegro.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/ruleset_core.h"
#include "system/sys_textfile.h"

namespace {

constexpr int iCellValues = 11;     // current format: 4 layers of terrain and tile, unit, flag
constexpr int iOldCellValues = 10;  // older format: no flag
constexpr int iMaxPlacedUnits = giMaxUnits;

// A map file read and checked, not yet applied.
struct stMapFile {
    std::string tVersion;
    std::string tRuleSet;
    std::string tName;
    std::string tAuthor;
    std::string tDescription;
    int iSizeX = 0;
    int iSizeY = 0;
    int iPerCell = 0;
    std::vector<int> iValues;  // iPerCell values a cell, column by column
};

bool ReadText_(CTextFile& f, std::string& tLine) {
    return f.GetLine(tLine) && static_cast<int>(tLine.size()) <= giMaxMapLine;
}

// The whole rest of the file as white-space separated decimal numbers.
bool ReadNumbers_(CTextFile& f, std::vector<int>& iNumbers) {
    std::string tLine;
    while (f.GetLine(tLine)) {
        const char* p = tLine.c_str();
        while (true) {
            while (*p == ' ' || *p == '\t' || *p == '\r') p++;
            if (!*p) break;
            char* pEnd = nullptr;
            errno = 0;
            const long iValue = std::strtol(p, &pEnd, 10);
            const bool bEnded = *pEnd == '\0' || *pEnd == ' ' || *pEnd == '\t' || *pEnd == '\r';
            if (pEnd == p || !bEnded || errno == ERANGE || iValue < INT_MIN || iValue > INT_MAX)
                return false;
            iNumbers.push_back(static_cast<int>(iValue));
            p = pEnd;
        }
    }
    return true;
}

bool Parse_(const std::string& tFile, stMapFile& m) {
    CTextFile f;
    std::string tFirst;
    if (!f.Open(tFile) || !f.GetLine(tFirst)) return false;
    if (tFirst != gtMapHeader) {
        allegro_message("%s", tFirst.substr(0, giMaxMapLine).c_str());
        return false;
    }
    if (!ReadText_(f, m.tVersion)) return false;
    if (m.tVersion == gtMapOldVersion) {
        m.tRuleSet = "classic";
        m.iPerCell = iOldCellValues;
    } else if (m.tVersion == gtMapVersion) {
        if (!ReadText_(f, m.tRuleSet)) return false;
        if (m.tRuleSet == "default" || m.tRuleSet == "Default") m.tRuleSet = "classic";
        m.iPerCell = iCellValues;
    } else {
        return false;
    }
    if (!ReadText_(f, m.tName) || !ReadText_(f, m.tAuthor) || !ReadText_(f, m.tDescription))
        return false;
    std::vector<int> iNumbers;
    if (!ReadNumbers_(f, iNumbers) || iNumbers.size() < 2) return false;
    m.iSizeX = iNumbers[0];
    m.iSizeY = iNumbers[1];
    if (m.iSizeX < 1 || m.iSizeX > giMaxMapSize || m.iSizeY < 1 || m.iSizeY > giMaxMapSize)
        return false;
    const std::size_t iNeeded = static_cast<std::size_t>(m.iSizeX) * m.iSizeY * m.iPerCell;
    if (iNumbers.size() - 2 < iNeeded) return false;
    m.iValues.assign(iNumbers.begin() + 2, iNumbers.begin() + 2 + iNeeded);
    int iPlaced = 0;
    for (std::size_t c = 0; c < iNeeded; c += m.iPerCell)
        if (m.iValues[c + 8] != 0) iPlaced++;
    return iPlaced <= iMaxPlacedUnits;
}

// Keeps a value the loaded rule set defines; anything else becomes iNone.
int Checked_(int iValue, bool bDefined, int iNone, int& iDropped) {
    if (bDefined) return iValue;
    iDropped++;
    return iNone;
}

int Apply_(const stMapFile& m) {
    map.Clear();
    map.tVersion = m.tVersion;
    map.tName = m.tName;
    map.tAuthor = m.tAuthor;
    map.tDescription = m.tDescription;
    map.iSizeX = m.iSizeX;
    map.iSizeY = m.iSizeY;
    const auto isFaction = [](int f) { return f >= 1 && f <= giTotalFactions && f < giMaxFactions; };
    int iDropped = 0;
    std::size_t c = 0;
    for (int x = 0; x < m.iSizeX; x++) {
        for (int y = 0; y < m.iSizeY; y++, c += m.iPerCell) {
            const int* v = &m.iValues[c];
            for (int l = 0; l < giTerrainLayers; l++) {
                const int t = v[2 * l];
                const int k = v[2 * l + 1];
                map.iTerrain[l][x][y] =
                    Checked_(t, t >= 0 && t <= giTerrainSlotsUsed && t < giMaxTerrains, 0, iDropped);
                map.iTile[l][x][y] = Checked_(k, k >= 0 && k <= giMaxTileVariant, 0, iDropped);
            }
            const int g = v[8];
            const bool bUnit = g >= 1 && g <= giClassSlotsUsed && g < giMaxClasses && isFaction(v[9]);
            map.iGeneric[x][y] = Checked_(g, g == 0 || bUnit, 0, iDropped);
            map.iFaction[x][y] = v[9];  // read only where a unit stands
            if (m.iPerCell == iCellValues)
                map.iFlag[x][y] = Checked_(v[10], v[10] == -1 || isFaction(v[10]), -1, iDropped);
        }
    }
    return iDropped;
}

// A header text as one line the reader can take back.
std::string OneLine_(std::string t) {
    for (char& ch : t)
        if (ch == '\n' || ch == '\r') ch = ' ';
    if (t.size() > static_cast<std::size_t>(giMaxMapLine)) t.resize(giMaxMapLine);
    return t;
}

}  // namespace

int saveMap(const std::string& tFile) {
    const std::string tTemporary = tFile + ".saving";
    std::FILE* p = std::fopen(tTemporary.c_str(), "w");
    if (!p) return -1;
    bool bOk = true;
    auto line = [&](const std::string& t) { bOk = bOk && std::fprintf(p, "%s\n", t.c_str()) >= 0; };
    line(gtMapHeader);
    line(gtMapVersion);
    for (const std::string* t : {&map.tRuleSet, &map.tName, &map.tAuthor, &map.tDescription})
        line(OneLine_(*t));
    line(std::to_string(map.iSizeX));
    line(std::to_string(map.iSizeY));
    for (int x = 0; x < map.iSizeX && bOk; x++)
        for (int y = 0; y < map.iSizeY; y++) {
            for (int l = 0; l < giTerrainLayers; l++) {
                line(std::to_string(map.iTerrain[l][x][y]));
                line(std::to_string(map.iTile[l][x][y]));
            }
            line(std::to_string(map.iGeneric[x][y]));
            line(std::to_string(map.iFaction[x][y]));
            line(std::to_string(map.iFlag[x][y]));
        }
    bOk = (std::fclose(p) == 0) && bOk;
    if (!bOk || std::rename(tTemporary.c_str(), tFile.c_str()) != 0) {
        std::remove(tTemporary.c_str());
        return -1;
    }
    return 0;
}

int loadMap(const std::string& tFile, int* piDropped) {
    stMapFile m;
    if (!exists(tFile.c_str()) || !Parse_(tFile, m)) return -1;
    if (rulesetLoad(m.tRuleSet) != 0) return -1;
    const int iDropped = Apply_(m);
    if (iDropped > 0)
        std::fprintf(stderr, "%s: %d values that rule set %s does not define were dropped\n",
                     tFile.c_str(), iDropped, m.tRuleSet.c_str());
    if (piDropped) *piDropped = iDropped;
    return 0;
}
