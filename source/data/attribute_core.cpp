/*
 * Fills the movetype table from a record file and finds a type by name. Each load first clears the
 * table, then reads each TYPE record and its optional icon. A record numbered outside the table
 * goes into a static scratch slot, which is cleared after every record.
 */
#include "data/attribute_header.h"

#include <allegro.h>

#include "data/ruleset_images.h"
#include "data/ruleset_records.h"

int CMoveType::Purge() {
    rulesetPlaceholder(mIcon);
    tName.clear();
    return 0;
}

int CMoveType::Clear() {
    // The icon is freed first, because moving a fresh object in overwrites the pointer without
    // freeing it.
    if (mIcon) destroy_bitmap(mIcon);
    *this = CMoveType();
    return 0;
}

int movetypeLoad(const std::string& tFile) {
    recordClear(movetype);
    static CMoveType sSkipped;  // takes the records whose number is outside 1 to 8
    parRecords(tFile, "The movement type data that the engine needs appears to be missing.",
               {"TYPE"}, [](CRecordFile& r, const std::string&) {
                   CMoveType& m = recordNumbered(r, movetype, 1, 1, sSkipped);
                   r.Advance();
                   r.Block({"icon"}, [&] {
                       if (r.tInput == "icon") {
                           r.Read();
                           rulesetImage(m.mIcon, r.Read(), "attributes", false);
                       }
                   });
                   // Runs after every record, so an icon that a skipped record read is freed at
                   // once.
                   sSkipped.Clear();
               });
    giMovementSlotsUsed = recordCount(movetype);
    return 0;
}

int movetypeFind(const std::string& tToFind) {
    for (int i = 0; i < giMaxMovetypes; i++)
        if (movetype[i].bDefined && movetype[i].tName == tToFind) return i;
    return -1;
}
