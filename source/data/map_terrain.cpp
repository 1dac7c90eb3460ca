/*
 * Loads the terrain table from its record file and answers lookups on it. terrainLoad empties
 * every slot and the list of present numbers, then parRecords calls back once per "TERRAIN"
 * record: recordNumbered picks the slot, TerrainKeys_ fills it pass by pass, and each kept number
 * is appended once to giTerrainPres. Bases are checked only after the whole file is read, through
 * terrainFind, which relies on the bDefined and tHandle that the load sets.
 */
#include "data/map_terrain-data.h"

#include <algorithm>

#include "data/attribute_header.h"
#include "data/map_data.h"
#include "data/ruleset_records.h"
#include "system/globals.h"
#include "system/script_parse.h"

// The defaults a record starts from: no base ("!NONE", which the base check after a load skips),
// smoothing off, every movement slot impassable and every property 0; bDefined is left as it
// stands.
int CTerrain::Purge() {
    tName.clear();
    tHandle.clear();
    tBase = "!NONE";
    iSmooth = giSmoothOff;
    for (int& c : iCost) c = -1;
    iDef = iRes = iAvo = iHeal = iRec = 0;
    return 0;
}

int CTerrain::Clear() {
    *this = CTerrain();
    return 0;
}

bool terrainDefined(int iTerrain) {
    return iTerrain >= 0 && iTerrain < giMaxTerrains && terrain[iTerrain].bDefined;
}

namespace {

// Runs once per pass of the block; each branch tests whatever token is current, so a branch that
// advances leaves its value in tInput for the tests after it.
void TerrainKeys_(CRecordFile& r, CTerrain& t) {
    if (r.tInput == "base") {
        r.Read();
        t.tBase = r.Advance();
    }
    if (r.tInput == "smoothing") {
        // Read drops the separator and Advance brings the mode word into tInput; any word but the
        // three keeps the mode Purge set, off.
        r.Read();
        r.Advance();
        if (r.tInput == "on") t.iSmooth = giSmoothOn;
        if (r.tInput == "manual") t.iSmooth = giSmoothManual;
        if (r.tInput == "diagonal") t.iSmooth = giSmoothDiagonal;
    }
    if (r.tInput == "COST") {
        // Each pass handles one "for type = cost" line: Read takes the type name, then Advance
        // steps over an optional "=" so the cost is in tInput either way.
        r.Nested({"for"}, [&] {
            if (r.tInput != "for") return;
            const std::string tType = r.Read();
            const int iType = movetypeFind(tType);
            if (r.Advance() == "=") r.Advance();
            if (iType >= 0) r.Number(r.tInput, "the cost for " + tType, t.iCost[iType]);
            if (iType < 0) r.Warn("the cost for unknown movement type " + tType + " ignored");
        });
    }
    // With bKeepKey false, tInput becomes the number's token, so later NumberKey calls in the same
    // pass find no key. Example: "def = 2" skips "=", reads "2" into tInput and sets iDef to 2.
    if (r.tInput == "PROPERTIES") {
        r.Nested({"def", "defense", "res", "resistance", "avo", "avoid", "heal", "rec", "recover", "restore"},
                 [&] {
            for (const char* k : {"def", "defense"}) r.NumberKey(k, t.iDef, true, false);
            for (const char* k : {"res", "resistance"}) r.NumberKey(k, t.iRes, true, false);
            for (const char* k : {"avo", "avoid"}) r.NumberKey(k, t.iAvo, true, false);
            r.NumberKey("heal", t.iHeal, true, false);
            for (const char* k : {"rec", "recover", "restore"}) r.NumberKey(k, t.iRec, true, false);
        });
    }
}

}  // namespace

// Count -1 means an empty list, since the counter holds the number of listed terrains minus 1.
int terrainLoad(const std::string& tFile) {
    recordClear(terrain);
    giTerrainSlotsUsed = -1;
    std::fill(std::begin(giTerrainPres), std::end(giTerrainPres), 0);
    static CTerrain sSkipped;  // takes the records whose number is outside 0 to 49
    parRecords(tFile, "The terrain data that the engine needs appears to be missing.", {"TERRAIN"},
               [](CRecordFile& r, const std::string&) {
                   // Lowest number 0 and shift 0, so number n fills slot n, for n from 0 to 49.
                   CTerrain& t = recordNumbered(r, terrain, 0, 0, sSkipped);
                   // Bases are matched against handles, so a terrain's handle is its header name.
                   t.tHandle = t.tName;
                   // Moves onto the block's opening token, where Block starts its passes.
                   r.Advance();
                   r.Block({"base", "smoothing", "COST", "PROPERTIES"}, [&] { TerrainKeys_(r, t); });
                   // A skipped record is wiped so nothing it read carries over, and it is never
                   // listed.
                   if (&t == &sSkipped) {
                       sSkipped.Clear();
                       return;
                   }
                   // Listed once, where its number first comes in the file.
                   const int n = static_cast<int>(&t - terrain);
                   // The search stops at the entries filled so far: with the counter at 2, pEnd is
                   // giTerrainPres + 3. A repeated number replaces its slot but keeps its first
                   // place in the list.
                   int* pEnd = giTerrainPres + (giTerrainSlotsUsed + 1);
                   if (std::find(giTerrainPres, pEnd, n) == pEnd) giTerrainPres[++giTerrainSlotsUsed] = n;
               });
    // A base may name a terrain later in the file: looked up once all are read.
    for (int p = 0; p <= giTerrainSlotsUsed; p++) {
        const CTerrain& t = terrain[giTerrainPres[p]];
        // "!NONE" means no base; any other base must be the handle of a defined terrain.
        if (t.tBase != "!NONE" && terrainFind(t.tBase) < 0)
            parWarn(tFile, "TERRAIN " + std::to_string(giTerrainPres[p]) + " " + t.tName,
                    "base " + t.tBase + " is no terrain of this file: it is painted without one");
    }
    return 0;
}

// Scans all 50 slots, undefined ones skipped, so with two equal handles the lower number wins.
int terrainFind(const std::string& tToFind) {
    for (int i = 0; i < giMaxTerrains; i++)
        if (terrain[i].bDefined && terrain[i].tHandle == tToFind) return i;
    return -1;
}

int terrainAt(int iX, int iY) { return map.Terrain(iX, iY); }
