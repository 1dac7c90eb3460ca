#include "data/map_terrain-data.h"

#include "data/attribute_header.h"
#include "data/map_data.h"
#include "data/ruleset_records.h"
#include "system/globals.h"
#include "system/script_parse.h"

int CTerrain::Purge() {
    tName.clear();
    tHandle.clear();
    tBase = "!NONE";
    iSmooth = giSmoothOff;
    for (int& c : iCost) c = -1;
    iDef = iRes = iAvo = iHeal = iRec = 0;
    return 0;
}

namespace {

void TerrainKeys_(CRecordFile& r, CTerrain& t) {
    if (r.tInput == "base") {
        r.Read();
        t.tBase = r.Advance();
    }
    if (r.tInput == "smoothing") {
        r.Read();
        r.Advance();
        if (r.tInput == "on") t.iSmooth = giSmoothOn;
        if (r.tInput == "manual") t.iSmooth = giSmoothManual;
        if (r.tInput == "diagonal") t.iSmooth = giSmoothDiagonal;
    }
    if (r.tInput == "COST") {
        r.Nested({"for"}, [&] {
            if (r.tInput != "for") return;
            const int iType = movetypeFind(r.Read());
            if (r.Advance() == "=") r.Advance();
            if (iType >= 0) t.iCost[iType] = parInt(r.tInput);
            if (iType < 0) r.Warn("TERRAIN " + t.tName, "a cost for an unknown movement type");
        });
    }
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

int terrainLoad(const std::string& tFile) {
    giTerrainSlotsUsed = -1;
    static CTerrain sSkipped;  // takes records outside 0 to 49 and beyond the fiftieth
    return parRecords(tFile, "The terrain data that the engine needs appears to be missing.",
                      {"TERRAIN"}, [](CRecordFile& r, const std::string&) {
                          const int n = r.ReadInt();
                          const bool bStored =
                              n >= 0 && n < giMaxTerrains && giTerrainSlotsUsed + 1 < giMaxTerrains;
                          if (bStored) giTerrainPres[++giTerrainSlotsUsed] = n;
                          CTerrain& t = bStored ? terrain[n] : sSkipped;
                          t.Purge();
                          t.tName = t.tHandle = r.Read();
                          if (!bStored)
                              r.Warn("TERRAIN " + std::to_string(n) + " " + t.tName,
                                     "skipped: the number must be 0 to 49, at most 50 records");
                          r.Advance();
                          r.Block({"base", "smoothing", "COST", "PROPERTIES"}, [&] { TerrainKeys_(r, t); });
                      });
}

int terrainFind(const std::string& tToFind) {
    for (int i = 0; i <= giTerrainSlotsUsed && i < giMaxTerrains; i++)
        if (terrain[i].tHandle == tToFind) return i;
    return -1;
}

int terrainAt(int iX, int iY) { return map.Terrain(iX, iY); }
