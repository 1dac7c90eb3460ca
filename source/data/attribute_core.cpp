#include "data/attribute_header.h"

#include "data/ruleset_images.h"
#include "data/ruleset_records.h"

int CMoveType::Purge() {
    rulesetPlaceholder(mIcon);
    tName.clear();
    return 0;
}

int movetypeLoad(const std::string& tFile) {
    giMovementSlotsUsed = 0;
    static CMoveType sSkipped;  // takes the records whose number is outside 1 to 8
    return parRecords(tFile, "The movement type data that the engine needs appears to be missing.",
                      {"TYPE"}, [](CRecordFile& r, const std::string&) {
                          const int n = r.ReadInt();
                          const bool bStored = n >= 1 && n <= giMaxMovetypes;
                          if (bStored) giMovementSlotsUsed++;
                          CMoveType& m = bStored ? movetype[n - 1] : sSkipped;
                          m.Purge();
                          m.tName = r.Read();
                          if (!bStored) r.Warn("TYPE " + std::to_string(n) + " " + m.tName,
                                               "skipped: the number must be 1 to 8");
                          r.Advance();
                          r.Block({"icon"}, [&] {
                              if (r.tInput == "icon") {
                                  r.Read();
                                  rulesetImage(m.mIcon, r.Read(), "attributes", false);
                              }
                          });
                      });
}

int movetypeFind(const std::string& tToFind) {
    for (int i = 0; i < giMaxMovetypes; i++)
        if (movetype[i].tName == tToFind) return i;
    return -1;
}
