/*
 * Fills a CFileList from the library's file search, one StoreEntry_ call per match, then sorts the
 * names.
 */
#include "gui/file_list.h"

#include <allegro.h>

#include <algorithm>

namespace {

int StoreEntry_(const char* cFileName, int, void* pList) {
    auto& l = *static_cast<CFileList*>(pList);
    std::string tEntry = cFileName;
    // Strips the folder prefix by its length, so the stored name is relative to tLookIn; a leading
    // dot, as in "." and "..", keeps an entry out.
    tEntry.erase(0, std::min(tEntry.size(), l.tFolder.size()));
    if (!tEntry.empty() && tEntry[0] != '.') l.tName.push_back(tEntry);
    return 0;
}

}  // namespace

int CFileList::Get(const std::string& tToFind, const std::string& tLookIn, int iType) {
    tFolder = tLookIn;
    tName.clear();
    for_each_file_ex((tLookIn + tToFind).c_str(), iType, 0, StoreEntry_, this);
    std::sort(tName.begin(), tName.end());
    iNumber = static_cast<int>(tName.size());
    return iNumber > 0 ? iNumber : -1;
}

int CFileList::Kill() {
    tName.clear();
    return 0;
}
