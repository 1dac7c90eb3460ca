/*
 * Keeps handle and text pairs in fixed slots and records each handle's first slot in mFirst.
 * Lookup by a non-empty handle is then one hash probe. Put takes the lowest free slot, and only
 * Clear frees slots, clearing both the slots and the index.
 */
#include "system/lang_strings.h"

#include "system/globals.h"

int CText::Clear() {
    for (int i = 0; i < giTotalStrings; i++) {
        bOccupied[i] = false;
        tHandle[i].clear();
        tString[i].clear();
    }
    mFirst.clear();
    return 0;
}

int CText::Put(const std::string& tNewHandle, const std::string& tNewString) {
    int iSlot = FindEmpty();
    // With all 500 slots occupied, the pair and mFirst are left untouched.
    if (iSlot < 0) return -1;
    bOccupied[iSlot] = true;
    tHandle[iSlot] = tNewHandle;
    tString[iSlot] = tNewString;
    mFirst.emplace(tNewHandle, iSlot);  // an earlier slot with the handle stays first
    return 0;
}

std::string CText::Get(const std::string& tFind) const {
    int iSlot = Find(tFind);
    if (iSlot >= 0) return tString[iSlot];
    return sys_bDebugMode ? "!Error!" : "";
}

int CText::Find(const std::string& tFind) const {
    if (!tFind.empty()) {
        const auto it = mFirst.find(tFind);
        return it == mFirst.end() ? -1 : it->second;
    }
    // Free slots have the empty handle too.
    for (int i = 0; i < giTotalStrings; i++)
        if (tHandle[i] == tFind) return i;
    return -1;
}

int CText::FindEmpty() const {
    for (int i = 0; i < giTotalStrings; i++)
        if (!bOccupied[i]) return i;
    return -1;
}
