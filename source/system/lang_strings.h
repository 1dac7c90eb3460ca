// CText: a table of 500 handle and text pairs loaded from one language file.
#pragma once

#include <string>
#include <unordered_map>

#include "system/header.h"

class CText {
public:
    int Clear();
    // Stores the pair in the first free slot; -1 when the table is full.
    int Put(const std::string& tHandle, const std::string& tString);
    // The text of the first slot with this handle; "" (or "!Error!" in debug mode) when none.
    std::string Get(const std::string& tHandle) const;

private:
    bool bOccupied[giTotalStrings] = {};
    std::string tHandle[giTotalStrings];
    std::string tString[giTotalStrings];
    std::unordered_map<std::string, int> mFirst;  // each handle's first slot, for Find

    int Find(const std::string& tFind) const;
    int FindEmpty() const;
};
