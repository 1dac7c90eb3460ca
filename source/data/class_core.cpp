#include "data/class_data.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "data/attribute_header.h"
#include "data/item_data.h"
#include "data/ruleset_records.h"
#include "data/type_data.h"
#include "system/script_parse.h"
#include "system/sys_color.h"
#include "system/sys_gfx.h"

// Sets the defaults a record starts from: level cap 5, next 25, 5 item slots, all items "!NULL".
// It leaves bDefined, mUnit, tHandle, tSprite, tDescription, the skill levels and the slot flags
// as they were.
int CClass::Purge() {
    tName.clear();
    iType = 0;
    iMaxLEV = 5;
    iNext = 25;
    iNextGrowth = 15;
    iEXP = 5;
    iEXPGrowth = 10;
    iEXPOffset = 0;
    bNoAnim = false;
    iSpeed = 2;
    iBHP = 10;
    iBMOV = 5;
    iBSTR = iBDEX = iBMAG = iBCON = iBRES = iBSPD = iBAGL = iBLUK = iBBLD = 0;
    iSlots = 5;
    for (std::string& t : tItem) t = "!NULL";
    bNoCounter = bNoRunAndGun = false;
    iNear = iRange = 0;
    return 0;
}

int CClass::Clear() {
    // Frees the sheet before moving a fresh object in, because the move only overwrites the
    // pointer.
    if (mUnit) destroy_bitmap(mUnit);
    *this = CClass();
    return 0;
}

// The range test comes before indexing, so slot 0 and any out-of-range number give false without
// reading rank.
bool classDefined(int iClass) { return iClass >= 1 && iClass < giMaxClasses && rank[iClass].bDefined; }

int classStandInColor() { return makecol(247, 0, 247); }

namespace {

// Paints the stand-in over a sheet: the mask colour, and in each frame of the
// first row the square that the unit's cell shows, within a two-pixel margin.
void PaintStandIn_(BITMAP* mSheet) {
    // The mask colour fills the whole sheet, so only the squares show when it is drawn masked.
    clear_to_color(mSheet, makecol(255, 0, 255));
    constexpr int iMargin = 2;
    for (int f = 0; f < giUnitFrames; f++) {
        const int x = giUnitSourceX + giUnitWidth * f + giUnitOffsetX + iMargin;
        const int y = giUnitSourceY + giUnitOffsetY + iMargin;
        // Each square is giTileX - 4 by giTileY - 4 pixels, inset two pixels on every side of the
        // cell.
        rectfill(mSheet, x, y, x + giTileX - 1 - 2 * iMargin, y + giTileY - 1 - 2 * iMargin,
                 classStandInColor());
    }
}

// The stand-in is not counted against the budget: it must show when the budget is spent.
BITMAP* StandIn_() {
    // Wide enough for every frame of the first row, plus the source offset.
    BITMAP* mSheet =
        create_bitmap(giUnitSourceX + giUnitWidth * giUnitFrames, giUnitSourceY + giUnitHeight);
    PaintStandIn_(mSheet);
    return mSheet;
}

// Handles the key that r stands on. The block parser calls it once for each key of a CLASS record.
void ClassKeys_(CRecordFile& r, CClass& c) {
    if (r.tInput == "handle") c.tHandle = r.Advance();
    if (r.tInput == "sprite") c.tSprite = r.Advance();
    if (r.tInput == "type") {
        const std::string tType = r.Read();
        // An unknown name leaves -1 here, so the class keeps a slot number that names no movement
        // type.
        c.iType = movetypeFind(tType);
        if (c.iType < 0) r.Warn("unknown movement type " + tType + ": it cannot move");
    }
    if (r.tInput == "LEVELS") {
        r.Nested({"max", "next", "next_growth", "exp", "exp_growth", "offset"}, [&] {
            r.NumberKey("max", c.iMaxLEV, true, true);
            r.NumberKey("next", c.iNext, true, true);
            r.NumberKey("next_growth", c.iNextGrowth, true, true);
            r.NumberKey("exp", c.iEXP, true, true);
            r.NumberKey("exp_growth", c.iEXPGrowth, true, true);
            r.NumberKey("offset", c.iEXPOffset, true, true);
        });
    }
    if (r.tInput == "ANIMATION") {
        r.Nested({"disable"}, [&] {
            if (r.tInput == "disable") c.bNoAnim = true;
        });
    }
    if (r.tInput == "ATTACK") {
        r.Nested({"disable", "range"}, [&] {
            if (r.tInput == "disable") {
                r.Advance();
                // Only run_and_gun and counter set a flag; any other word after disable is
                // ignored.
                if (r.tInput == "run_and_gun") c.bNoRunAndGun = true;
                if (r.tInput == "counter") c.bNoCounter = true;
            }
            if (r.tInput == "range") {
                r.Advance();
                int iNearest = 0;
                const bool bNearest = r.Number(r.Advance(), "range", iNearest);
                r.Advance();
                int iFarthest = 0;
                const bool bFarthest = r.Number(r.Advance(), "range", iFarthest);
                // The band takes both ends or neither.
                if (bNearest && bFarthest) {
                    c.iNear = iNearest;
                    // Worked out wide: extreme numbers in a file must not overflow.
                    const long long iWidth = static_cast<long long>(iFarthest) - iNearest;
                    c.iRange = static_cast<int>(std::clamp<long long>(iWidth, INT_MIN, INT_MAX));
                }
            }
        });
    }
    if (r.tInput == "BASE_STATS") {
        // Only these six base statistics have keys. The dexterity, magic, resistance, speed and
        // iBBLD figures keep whatever value the record already holds.
        r.Nested({"hp", "str", "con", "agl", "luk", "mov"}, [&] {
            r.NumberKey("hp", c.iBHP, false, false);
            r.NumberKey("str", c.iBSTR, false, false);
            r.NumberKey("con", c.iBCON, false, false);
            r.NumberKey("agl", c.iBAGL, false, false);
            r.NumberKey("luk", c.iBLUK, false, false);
            r.NumberKey("mov", c.iBMOV, false, false);
        });
    }
    if (r.tInput == "SKILLS") {
        r.Nested({"type"}, [&] {
            if (r.tInput != "type") return;
            const std::string tSkill = r.Read();
            const int s = skillGet(tSkill);
            // The level is stored only for a skill index below giMaxSkills. An index at or past it
            // is neither stored nor warned about.
            if (s >= 0 && s < giMaxSkills) r.ReadNumber("the level of skill " + tSkill, c.iSkill[s]);
            if (s < 0) r.Warn("unknown skill " + tSkill);
        });
    }
    if (r.tInput == "ITEMS") {
        // The lambda captures i by reference, so it counts entries across the whole ITEMS block.
        // Lines that are neither active nor inactive return before the increment and take no slot.
        int i = 0;
        r.Nested({"active", "inactive"}, [&] {
            const bool bActive = r.tInput == "active";
            if (!bActive && r.tInput != "inactive") return;
            const std::string tHandle = r.Advance();
            // Entries beyond the fifteenth slot are read and dropped.
            if (i < giMaxSlots) {
                c.bSlotActive[i] = bActive;
                c.tItem[i] = tHandle;
                // "!NULL" is the empty-slot value that Purge fills in, so it is not looked up as
                // an item.
                if (tHandle != "!NULL" && itemGet(tHandle) < 0)
                    r.Warn("item " + tHandle + " is not in items.data: its slot shows empty");
            } else {
                r.Warn("item " + tHandle + " skipped: at most 15 slots");
            }
            i++;
        });
    }
}

}  // namespace

int classLoad(const std::string& tFile) {
    recordClear(rank);
    static CClass sSkipped;  // takes the records whose number is outside 1 to 249
    parRecords(tFile, "The class data that the engine needs appears to be missing.", {"CLASS"},
               [](CRecordFile& r, const std::string&) {
                   CClass& c = recordNumbered(r, rank, 1, 0, sSkipped);
                   // The handle starts as the record's name; a handle key read by the block below
                   // replaces it.
                   c.tHandle = c.tName;
                   r.Advance();
                   r.Block({"handle", "sprite", "type", "LEVELS", "ANIMATION", "ATTACK", "BASE_STATS", "SKILLS", "ITEMS"},
                           [&] { ClassKeys_(r, c); });
                   sSkipped.Clear();
               });
    giClassSlotsUsed = recordCount(rank);
    return 0;
}

BITMAP* classSheet(int iClass) {
    if (!classDefined(iClass)) return nullptr;
    CClass& c = rank[iClass];
    if (c.mUnit) return c.mUnit;
    c.mUnit = c.tSprite.empty() ? nullptr : gfxTryLoad(c.tSprite, "units");
    // The loaded sheet has pixels of (255,128,255) recoloured to the mask colour (255,0,255).
    if (c.mUnit) colorReplace(c.mUnit, makecol(255, 128, 255), makecol(255, 0, 255));
    else c.mUnit = StandIn_();
    return c.mUnit;
}

BITMAP* classUnitSheet(int iClass, int iPalette, bool& bStandIn) {
    BITMAP* mSheet = classSheet(iClass);
    // Reset before any return, so a null result for an undefined class leaves the flag false.
    bStandIn = false;
    if (!mSheet) return nullptr;
    BITMAP* mImage = gfxCopy(mSheet);
    bStandIn = !mImage;
    if (bStandIn) return StandIn_();
    colorSwap(mImage, 0, iPalette);
    return mImage;
}

void classUnitSheetReset(BITMAP* mImage, int iClass, int iPalette, bool bStandIn) {
    if (bStandIn) {
        PaintStandIn_(mImage);
        return;
    }
    // The whole image is blitted again from the class sheet at the origin, then recoloured. For a
    // class that is no longer defined, the image is left as it is.
    if (BITMAP* mSheet = classSheet(iClass)) {
        blit(mSheet, mImage, 0, 0, 0, 0, mImage->w, mImage->h);
        colorSwap(mImage, 0, iPalette);
    }
}
