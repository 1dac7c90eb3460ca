/*
 * Loads the item table from a record file and finds items by handle. itemLoad resets the table;
 * parRecords then passes each kind record to the callback. The callback takes the next free slot,
 * purges it, sets its kind, name and handle, and lets ItemKeys_ read the handle, icon and
 * PROPERTIES keys of its block.
 */
#include "data/item_data.h"

#include "data/ruleset_records.h"

// Blanks a slot before a record fills it; unlike Clear, it sets a placeholder icon and name.
int CItem::Purge() {
    iAcc = iClass = iPower = iWeight = 0;
    tHandle.clear();
    tIcon = "!Null";
    tName = "???";
    return 0;
}

int CItem::Clear() {
    *this = CItem();
    return 0;
}

namespace {

struct stItemKind {
    const char* tKeyword;
    int iKind;
};

const stItemKind sItemKinds[] = {
    {"WEAPON", giItemWeapon},         {"CONSUMABLE", giItemConsumable},
    {"ACCESSORY", giItemAccessory},   {"SUPPLEMENT", giItemSupplement},
    {"PROP", giItemProp},
};

void ItemKeys_(CRecordFile& r, CItem& i) {
    if (r.tInput == "handle") i.tHandle = r.Advance();
    if (r.tInput == "icon") {
        r.Read();
        i.tIcon = r.Advance();
    }
    if (r.tInput == "PROPERTIES") {
        r.Nested({"pow", "hit", "wgt"}, [&] {
            r.NumberKey("pow", i.iPower, true, true);
            r.NumberKey("hit", i.iAcc, true, true);
            r.NumberKey("wgt", i.iWeight, true, true);
        });
    }
}

}  // namespace

int itemLoad(const std::string& tFile) {
    recordClear(item);
    giTotalItems = 0;
    static CItem sSkipped;  // takes the records beyond the table
    std::vector<std::string> tKeywords;
    for (const stItemKind& k : sItemKinds) tKeywords.push_back(k.tKeyword);
    return parRecords(tFile, "The item data that the engine needs appears to be missing.",
                      tKeywords, [](CRecordFile& r, const std::string& tKeyword) {
                          // Once giTotalItems reaches giMaxItems, records still parse into
                          // sSkipped, so the file is read to its end while the table stays full.
                          CItem& i = giTotalItems < giMaxItems ? item[giTotalItems++] : sSkipped;
                          i.Purge();
                          for (const stItemKind& k : sItemKinds)
                              if (tKeyword == k.tKeyword) i.iClass = k.iKind;
                          // The name doubles as the handle until a "handle" key in the block
                          // replaces the handle alone.
                          i.tName = i.tHandle = r.Read();
                          r.tRecord += " " + i.tName;
                          if (&i == &sSkipped) r.Warn("skipped: at most 500 items");
                          r.Advance();
                          r.Block({"handle", "icon", "PROPERTIES"}, [&] { ItemKeys_(r, i); });
                      });
}

int itemGet(const std::string& tHandle) {
    // Searches every slot, not only the first giTotalItems.
    for (int i = 0; i < giMaxItems; i++)
        if (item[i].tHandle == tHandle) return i;
    return -1;
}
