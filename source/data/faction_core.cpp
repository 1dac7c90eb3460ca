/*
 * Fills the faction table from a record file, with each faction's description, palette, music slot
 * and four images. It also runs two per-turn steps over the unit table: healing on terrain at the
 * start of a faction's turn, and restoring unit sheets and movement at its end. factionLoad clears
 * the table first and sends records numbered outside it to a static scratch slot, which is cleared
 * after every record.
 */
#include "data/faction_data.h"

#include <allegro.h>

#include <algorithm>

#include "data/class_data.h"
#include "data/map_terrain-data.h"
#include "data/ruleset_images.h"
#include "data/ruleset_records.h"
#include "data/unit_data.h"
#include "system/globals.h"
#include "system/script_parse.h"
#include "system/sys_color.h"
#include "system/sys_font.h"

// Resets the palette to giDefaultPalette and clears money, music, units and names. bDefined,
// tDescription, iFlags and iVIPs are left alone.
int CFaction::Purge() {
    for (BITMAP** m : {&mIcon, &mBanner, &mHeader, &mLeaderFull}) rulesetPlaceholder(*m);
    bActive = false;
    iColor = giDefaultPalette;
    iMoney = iMusic = iUnits = 0;
    tHandle.clear();
    tName.clear();
    return 0;
}

int CFaction::Clear() {
    // All four images are freed, because the move from a fresh object only overwrites the
    // pointers.
    for (BITMAP* m : {mIcon, mBanner, mHeader, mLeaderFull})
        if (m) destroy_bitmap(m);
    *this = CFaction();
    return 0;
}

bool factionDefined(int iFaction) {
    return iFaction >= 1 && iFaction < giMaxFactions && faction[iFaction].bDefined;
}

namespace {

void FactionKeys_(CRecordFile& r, CFaction& f) {
    if (r.tInput == "description") f.tDescription = r.Read();
    if (r.tInput == "color") {
        r.Read();
        int iNumber = 0;
        // Palettes are counted from 1; a number outside the chart keeps the default.
        // Worked out wide: the lowest int minus 1 would overflow.
        if (r.Number(r.Advance(), "color", iNumber)) {
            // A file's color 1 becomes palette 0 and color 10 becomes palette 9. A color of 0
            // gives -1 and is refused.
            const long long iPalette = static_cast<long long>(iNumber) - 1;
            if (iPalette >= 0 && iPalette < giChartPalettes) f.iColor = static_cast<int>(iPalette);
            else r.Warn("color " + r.tInput + " skipped: it must be 1 to 10");
        }
    }
    if (r.tInput == "song") {
        r.Read();
        // Slot 0 is silence; any other must be a piece of the music list read before.
        if (r.ReadNumber("song", f.iMusic)) {
            // The bounds are tested before music.tBGM is indexed, so an out-of-range number is
            // only warned about.
            const bool bPiece = f.iMusic > 0 && f.iMusic < sys_iMaxBGMs && !music.tBGM[f.iMusic].empty();
            if (f.iMusic != 0 && !bPiece)
                r.Warn("song " + std::to_string(f.iMusic) + " is no piece of bgm.data: its turns play no music");
        }
    }
    if (r.tInput == "SPRITES") {
        r.Nested({"icon", "header", "full", "flag"}, [&] {
            // Each entry binds a key to a reference to its own image field, so one loop fills the
            // right image. Only the flag is loaded with bMask set.
            struct stSprite {
                const char* tKey;
                BITMAP*& mImage;
                bool bMask;
            };
            const stSprite sSprites[] = {{"icon", f.mIcon, false},
                                         {"header", f.mHeader, false},
                                         {"full", f.mLeaderFull, false},
                                         {"flag", f.mBanner, true}};
            for (const stSprite& s : sSprites) {
                if (r.tInput != s.tKey) continue;
                r.Read();
                rulesetImage(s.mImage, r.Advance(), "teams", s.bMask);
            }
        });
    }
}

}  // namespace

int factionLoad(const std::string& tFile) {
    recordClear(faction);
    static CFaction sSkipped;  // takes the records whose number is outside 1 to 15
    parRecords(tFile, "The faction data that the engine needs appears to be missing.", {"FACTION"},
               [](CRecordFile& r, const std::string&) {
                   CFaction& f = recordNumbered(r, faction, 1, 0, sSkipped);
                   // The handle is the record's name; no key of the block replaces it.
                   f.tHandle = f.tName;
                   r.Advance();
                   r.Block({"description", "color", "song", "SPRITES"}, [&] { FactionKeys_(r, f); });
                   sSkipped.Clear();
               });
    giTotalFactions = recordCount(faction);
    return 0;
}

int factionStart(int iFaction) {
    for (int i = 0; i < giMaxUnits; i++) {
        CUnit& u = unit[i];
        // Inactive units, units of other factions and units with no hit points left are skipped.
        if (!u.bActive || u.iFaction != iFaction || u.iHP <= 0) continue;
        const int t = unitTerrain(i);
        // The terrain index is checked before terrain is indexed.
        if (t < 0 || t >= giMaxTerrains || terrain[t].iHeal == 0) continue;
        // The product is taken in long long so it cannot overflow. For example, iMaxHP 40 and
        // iHeal 25 give 10. With iHP 35 the gain is capped at 5. At full hit points it is 0, and
        // no "+0" message is shown.
        long long h = static_cast<long long>(u.iMaxHP) * terrain[t].iHeal / 100;
        if (h > u.iMaxHP - u.iHP) h = u.iMaxHP - u.iHP;
        if (h <= 0) continue;
        msg.New(u.iX + 16, u.iY - 16, "+" + txtInt(static_cast<int>(h)));
        u.iHP = static_cast<int>(std::min<long long>(u.iHP + h, u.iMaxHP));
    }
    return 0;
}

int factionReset(int iFaction) {
    // Only the index range is checked: slot 0 and factions not defined by the rule set are still
    // processed.
    if (iFaction < 0 || iFaction >= giMaxFactions) return 0;
    for (CUnit& u : unit) {
        if (!u.bActive || u.iFaction != iFaction) continue;
        // A unit without its own sheet skips the repaint, but its movement points are still
        // restored.
        if (u.mImage) classUnitSheetReset(u.mImage, u.iClass, faction[iFaction].iColor, u.bStandIn);
        u.iMoves = u.iMOV;
    }
    return 0;
}
