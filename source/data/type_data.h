// CSkill: a skill that classes list with a level and the status window shows.
#pragma once

#include <string>

#include "system/header.h"

struct BITMAP;

class CSkill {
public:
    // Owns its images: Purge and the loader free what they replace. Not
    // copyable, so that no two records hold, and free, one bitmap.
    CSkill() = default;
    CSkill(const CSkill&) = delete;
    CSkill& operator=(const CSkill&) = delete;

    BITMAP* mIcon = nullptr;  // owned
    bool bActivation = false;
    bool bHidden = false;     // not listed on a unit's skills page
    bool bMultiEquip = false;
    bool bRated = false;
    int iExpNext = 0;
    int iExpNextGrow = 0;
    int iMaxLevel = 0;
    int iToLearn = 0;
    std::string tHandle;
    std::string tName;
    std::string tNamePlural;  // the name the skills page shows

    int Purge();
    // Frees the icon and makes the slot what it was before any load.
    int Clear();

private:
    CSkill& operator=(CSkill&&) = default;  // for Clear alone
};

extern CSkill skill[giMaxSkills];
extern int giTotalSkills;

// Reads "skills.data": "SKILL" name records fill slots from 0 in file order, in
// place of every skill an earlier load read.
int skillLoad(const std::string& tFile);
// The first slot whose handle is tHandle, or -1.
int skillGet(const std::string& tHandle);
