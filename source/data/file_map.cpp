#include "data/file_map.h"

#include <allegro.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/ruleset_core.h"
#include "system/script_parse.h"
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

bool ReadText_(CTextFile& f, std::string& tLine) { return f.GetLine(tLine, giMaxMapLine); }

bool IsSpace_(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Skips white space; false when the file ends.
bool SkipSpace_(CTextFile& f) {
    while (IsSpace_(f.Peek())) f.Get();
    return f.Peek() != EOF;
}

// The next white-space separated decimal number; false when there is none or it
// is damaged. A number of the format has a sign and ten digits at most: a token
// far longer than that is damaged without being read to its end.
bool ReadNumber_(CTextFile& f, int& iValue) {
    constexpr std::size_t iMaxDigits = 24;
    if (!SkipSpace_(f)) return false;
    std::string tToken;
    while (f.Peek() != EOF && !IsSpace_(f.Peek())) {
        tToken += static_cast<char>(f.Get());
        if (tToken.size() > iMaxDigits) return false;
    }
    const stWhole w = parWhole(tToken);
    if (!w.bWhole || !w.bInRange) return false;
    iValue = w.iValue;
    return true;
}

bool Refused_(std::string& tWhy, const std::string& tReason) {
    tWhy = tReason;
    return false;
}

// Reads and checks the whole file into m; false with the reason in tWhy.
bool Parse_(const std::string& tFile, stMapFile& m, std::string& tWhy) {
    CTextFile f;
    std::string tFirst;
    if (!f.Open(tFile)) return Refused_(tWhy, "not a regular file that can be read");
    const bool bWhole = f.GetLine(tFirst, giMaxMapLine);
    if (!bWhole && tFirst.empty()) return Refused_(tWhy, "the file is empty");
    if (tFirst != gtMapHeader) {
        // The line itself is not repeated: it may be anything, binary data too.
        const std::string tHeader = gtMapHeader;
        if (tFirst.compare(0, tHeader.size() + 1, tHeader + "\r") == 0)
            return Refused_(tWhy, "its lines end in a carriage return alone; a map file's lines "
                                  "end in a line feed");
        return Refused_(tWhy, "not a map file: its first line is not \"" + tHeader + "\"");
    }
    const std::string tCut =
        "a header line is missing or longer than " + std::to_string(giMaxMapLine) + " characters";
    if (!ReadText_(f, m.tVersion)) return Refused_(tWhy, tCut);
    if (m.tVersion == gtMapOldVersion) {
        m.tRuleSet = "classic";
        m.iPerCell = iOldCellValues;
    } else if (m.tVersion == gtMapVersion) {
        if (!ReadText_(f, m.tRuleSet)) return Refused_(tWhy, tCut);
        if (m.tRuleSet == "default" || m.tRuleSet == "Default") m.tRuleSet = "classic";
        m.iPerCell = iCellValues;
    } else {
        return Refused_(tWhy, std::string("an unknown version: the second line is neither \"") +
                                  gtMapVersion + "\" nor \"" + gtMapOldVersion + "\"");
    }
    if (!ReadText_(f, m.tName) || !ReadText_(f, m.tAuthor) || !ReadText_(f, m.tDescription))
        return Refused_(tWhy, tCut);
    if (!ReadNumber_(f, m.iSizeX) || !ReadNumber_(f, m.iSizeY))
        return Refused_(tWhy, "the width and height are missing or not numbers");
    const std::string tSize = std::to_string(m.iSizeX) + " by " + std::to_string(m.iSizeY);
    if (m.iSizeX < 1 || m.iSizeX > giMaxMapSize || m.iSizeY < 1 || m.iSizeY > giMaxMapSize)
        return Refused_(tWhy, "a size of " + tSize + " cells; width and height run from 1 to " +
                                  std::to_string(giMaxMapSize));
    // Exactly the declared cells: fewer values or more than the format holds
    // (a file of another version relabelled, say) make the file damaged.
    const std::size_t iNeeded = static_cast<std::size_t>(m.iSizeX) * m.iSizeY * m.iPerCell;
    m.iValues.resize(iNeeded);
    for (std::size_t i = 0; i < iNeeded; i++) {
        if (!ReadNumber_(f, m.iValues[i])) {
            const std::size_t iCell = i / m.iPerCell;
            return Refused_(tWhy, "damaged: the values of cell (" +
                                      std::to_string(iCell / m.iSizeY + 1) + ", " +
                                      std::to_string(iCell % m.iSizeY + 1) +
                                      ") end early or are not all numbers");
        }
    }
    if (SkipSpace_(f)) return Refused_(tWhy, "damaged: it holds more than its " + tSize + " cells");
    int iPlaced = 0;
    for (std::size_t c = 0; c < iNeeded; c += m.iPerCell)
        if (m.iValues[c + 8] != 0) iPlaced++;
    if (iPlaced > iMaxPlacedUnits)
        return Refused_(tWhy, std::to_string(iPlaced) + " units placed; a map holds at most " +
                                  std::to_string(iMaxPlacedUnits));
    return true;
}

// The values of a map that its rule set lacks, counted by what was wrong with
// them, for the map maker to read on standard error.
class CDropped {
public:
    int iTotal = 0;

    // Keeps a value the rule set defines; anything else becomes iNone, counted
    // under the reason fnReason gives.
    template <class F>
    int Checked(int iValue, bool bDefined, int iNone, const F& fnReason) {
        if (bDefined) return iValue;
        iTotal++;
        iTimes[fnReason()]++;
        return iNone;
    }
    // One line for each reason; a damaged map may hold thousands of them.
    void Tell(const std::string& tFile) const {
        constexpr int iMaxLines = 10;
        int iLines = 0;
        for (const auto& [tReason, n] : iTimes) {
            if (iLines++ == iMaxLines) {
                std::fprintf(stderr, "%s: and %d more kinds of values dropped\n", tFile.c_str(),
                             static_cast<int>(iTimes.size()) - iMaxLines);
                break;
            }
            const std::string tTimes = n == 1 ? "once" : std::to_string(n) + " times";
            std::fprintf(stderr, "%s: %s, %s\n", tFile.c_str(), tReason.c_str(), tTimes.c_str());
        }
    }

private:
    std::map<std::string, int> iTimes;
};

int Apply_(const std::string& tFile, const stMapFile& m) {
    map.Clear();
    map.tVersion = m.tVersion;
    map.tName = m.tName;
    map.tAuthor = m.tAuthor;
    map.tDescription = m.tDescription;
    map.iSizeX = m.iSizeX;
    map.iSizeY = m.iSizeY;
    // Each value against the slots the rule set defines, which may leave gaps.
    const std::string tLacks = " is not defined by rule set " + m.tRuleSet;
    CDropped d;
    std::size_t c = 0;
    for (int x = 0; x < m.iSizeX; x++) {
        for (int y = 0; y < m.iSizeY; y++, c += m.iPerCell) {
            const int* v = &m.iValues[c];
            for (int l = 0; l < giTerrainLayers; l++) {
                const int t = v[2 * l];
                const int k = v[2 * l + 1];
                map.iTerrain[l][x][y] = d.Checked(t, t == 0 || terrainDefined(t), 0, [&] {
                    return "terrain " + std::to_string(t) + tLacks + ": blank there";
                });
                map.iTile[l][x][y] = d.Checked(k, k >= 0 && k <= giMaxTileVariant, 0, [&] {
                    return "tile variant " + std::to_string(k) + " is not 0 to 18: 0 there";
                });
            }
            const int g = v[8];
            const int f = v[9];
            const bool bClass = g == 0 || classDefined(g);
            map.iGeneric[x][y] = d.Checked(g, bClass && (g == 0 || factionDefined(f)), 0, [&] {
                return (bClass ? "faction " + std::to_string(f) : "class " + std::to_string(g)) + tLacks +
                       ": its unit left out";
            });
            map.iFaction[x][y] = f;  // read only where a unit stands
            if (m.iPerCell == iCellValues)
                map.iFlag[x][y] = d.Checked(v[10], v[10] == -1 || factionDefined(v[10]), -1, [&] {
                    return "faction " + std::to_string(v[10]) + tLacks + ": its flag left out";
                });
        }
    }
    d.Tell(tFile);
    return d.iTotal;
}

// The mode of the map file: the permissions of the plain file it replaces
// (without set-user, set-group or sticky bits), else what creating a new file
// gives (0666 less the process's mask). A link at the name is replaced, not
// followed: its target's permissions are not taken.
mode_t NewMode_(const std::string& tFile) {
    struct stat sInfo;
    if (lstat(tFile.c_str(), &sInfo) == 0 && S_ISREG(sInfo.st_mode)) return sInfo.st_mode & 0777;
    const mode_t iMask = umask(0);
    umask(iMask);
    return 0666 & ~iMask;
}

// Makes a rename in the folder last through a crash. A folder that cannot be
// synced (some file systems refuse) leaves the rename as done as it can be.
void SyncFolder_(const std::string& tFolder) {
    const int iFd = open(tFolder.empty() ? "." : tFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (iFd < 0) return;
    fsync(iFd);
    close(iFd);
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
    // A temporary file in the same folder, made exclusively under a name of its
    // own (nothing planted there is followed, two saves never share one), then
    // renamed over the map. Its leading dot keeps a file that a killed save left
    // behind out of the load dialog's listing; it is short whatever the map's
    // name, so every name that fits the folder can be saved.
    const std::size_t iSlash = tFile.find_last_of('/');
    const std::string tFolder = tFile.substr(0, iSlash == std::string::npos ? 0 : iSlash + 1);
    std::string tTemporary = tFolder + ".saving-XXXXXX";
    const int iFd = mkstemp(tTemporary.data());
    if (iFd < 0) return -1;
    std::FILE* p = fchmod(iFd, NewMode_(tFile)) == 0 ? fdopen(iFd, "w") : nullptr;
    if (!p) {
        close(iFd);
        std::remove(tTemporary.c_str());
        return -1;
    }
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
    // On the disk before it replaces the map, so a crash leaves the old map or the new one.
    bOk = bOk && std::fflush(p) == 0 && fsync(fileno(p)) == 0;
    bOk = (std::fclose(p) == 0) && bOk;
    if (!bOk || std::rename(tTemporary.c_str(), tFile.c_str()) != 0) {
        std::remove(tTemporary.c_str());
        return -1;
    }
    SyncFolder_(tFolder);
    return 0;
}

int loadMap(const std::string& tFile, int* piDropped) {
    stMapFile m;
    std::string tWhy;
    if (!exists(tFile.c_str())) tWhy = "there is no such file";
    if (!tWhy.empty() || !Parse_(tFile, m, tWhy)) {
        std::fprintf(stderr, "%s: refused: %s\n", tFile.c_str(), tWhy.c_str());
        return -1;
    }
    const std::string tProblem = rulesetProblem(m.tRuleSet);
    if (!tProblem.empty()) {
        std::fprintf(stderr, "%s: rule set \"%s\" cannot be loaded: %s\n", tFile.c_str(),
                     m.tRuleSet.c_str(), tProblem.c_str());
        return -1;
    }
    if (rulesetLoad(m.tRuleSet) != 0) return -1;
    const int iDropped = Apply_(tFile, m);
    if (iDropped > 0)
        std::fprintf(stderr, "%s: %d values that rule set %s does not define were dropped\n",
                     tFile.c_str(), iDropped, m.tRuleSet.c_str());
    if (piDropped) *piDropped = iDropped;
    return 0;
}
