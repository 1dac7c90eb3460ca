/*
 * Loads the skill table. Skills fill slots from 0 in file order while slots remain; any later
 * record is read into a static sSkipped, which is cleared after each record so any icon it loaded
 * is freed. Purge sets a skill's defaults with a placeholder icon, while Clear destroys the icon
 * and resets every field through the private move assignment.
 */
#include "data/type_data.h"

#include <allegro.h>

#include "data/ruleset_images.h"
#include "data/ruleset_records.h"

// Defaults: growth on, 15 experience to the next level, growing by 9, level 5 at most, 30 to
// learn. The placeholder call frees any icon already held.
int CSkill::Purge() {
    rulesetPlaceholder(mIcon);
    bActivation = bHidden = bMultiEquip = false;
    bRated = true;
    iExpNext = 15;
    iExpNextGrow = 9;
    iMaxLevel = 5;
    iToLearn = 30;
    tHandle.clear();
    tName.clear();
    tNamePlural.clear();
    return 0;
}

int CSkill::Clear() {
    // Destroyed first: the reset sets mIcon to nullptr, which would otherwise drop the bitmap
    // unfreed.
    if (mIcon) destroy_bitmap(mIcon);
    *this = CSkill();
    return 0;
}

namespace {

void SkillKeys_(CRecordFile& r, CSkill& s) {
    if (r.tInput == "handle") s.tHandle = r.Advance();
    if (r.tInput == "plural") s.tNamePlural = r.Advance();
    if (r.tInput == "icon") rulesetImage(s.mIcon, r.Advance(), "skills", false);
    // The word after "enable" or "disable" picks the flag; a word none of the four leaves every
    // flag as it was.
    if (r.tInput == "enable" || r.tInput == "disable") {
        const bool bOn = r.tInput == "enable";
        r.Advance();
        if (r.tInput == "activation") s.bActivation = bOn;
        if (r.tInput == "growth") s.bRated = bOn;
        if (r.tInput == "hiding") s.bHidden = bOn;
        if (r.tInput == "multiequip") s.bMultiEquip = bOn;
    }
    if (r.tInput == "LEVELS") {
        // The keys keep tInput on the key, so within one pass only the key actually written
        // matches.
        r.Nested({"max", "next", "next_growth"}, [&] {
            r.NumberKey("max", s.iMaxLevel, true, true);
            r.NumberKey("next", s.iExpNext, true, true);
            r.NumberKey("next_growth", s.iExpNextGrow, true, true);
        });
    }
}

}  // namespace

int skillLoad(const std::string& tFile) {
    recordClear(skill);
    giTotalSkills = 0;
    static CSkill sSkipped;  // takes the records beyond the table
    return parRecords(tFile, "The skill type data that the engine needs appears to be missing.",
                      {"SKILL"}, [](CRecordFile& r, const std::string&) {
                          // The counter stops at giMaxSkills; every later record goes to sSkipped.
                          CSkill& s = giTotalSkills < giMaxSkills ? skill[giTotalSkills++] : sSkipped;
                          s.Purge();
                          // The header name serves as both name and handle until a "handle" key
                          // replaces the handle.
                          s.tName = s.tHandle = r.Read();
                          r.tRecord += " " + s.tName;
                          if (&s == &sSkipped) r.Warn("skipped: at most 25 skills");
                          r.Advance();
                          r.Block({"handle", "plural", "icon", "enable", "disable", "LEVELS"}, [&] { SkillKeys_(r, s); });
                          // Runs after kept records too, where it only resets a slot that is
                          // already clear.
                          sSkipped.Clear();
                      });
}

// Scans every slot, loaded or not, and returns the lowest match.
int skillGet(const std::string& tHandle) {
    for (int i = 0; i < giMaxSkills; i++)
        if (skill[i].tHandle == tHandle) return i;
    return -1;
}
