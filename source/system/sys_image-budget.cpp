/*
 * Keeps a map from each charged bitmap to its bytes and file name, together with the running total
 * iUsed. gfxBudgetAllows compares iUsed plus a request with sys_iImageBudget. gfxBudgetCharge
 * records the bitmap, and on its first call it hooks the library's bitmap frees so that Freed_
 * subtracts the bytes and drops the entry.
 */
#include "system/sys_image-budget.h"

#include <allegro.h>

#include <cstdio>
#include <unordered_map>

#include "system/sys_image-watch.h"

long long sys_iImageBudget = giImageBudget;

namespace {

struct stCounted {
    long long iBytes;
    std::string tFile;
};

std::unordered_map<BITMAP*, stCounted> sCounted;
long long iUsed = 0;

// Bytes per pixel rounded up: depth 15 gives 2 and depth 24 gives 3, so 100 by 50 at 32 bits is
// 20000 bytes.
long long Bytes_(int iWidth, int iHeight, int iDepth) {
    return static_cast<long long>(iWidth) * iHeight * ((iDepth + 7) / 8);
}

void Freed_(BITMAP* mImage) {
    const auto it = sCounted.find(mImage);
    if (it != sCounted.end()) {
        iUsed -= it->second.iBytes;
        sCounted.erase(it);
    }
}

}  // namespace

long long gfxImageBytes(int iWidth, int iHeight) { return Bytes_(iWidth, iHeight, get_color_depth()); }

bool gfxBudgetAllows(long long iBytes, const std::string& tFile) {
    // A total exactly equal to the budget still fits.
    if (iUsed + iBytes <= sys_iImageBudget) return true;
    std::fprintf(stderr,
                 "%s: the placeholder stands in: its %lld KB would pass the %lld MB that the "
                 "images of a rule set may hold (%lld KB held)\n",
                 tFile.c_str(), iBytes >> 10, sys_iImageBudget >> 20, iUsed >> 10);
    return false;
}

void gfxBudgetCharge(BITMAP* mImage, const std::string& tFile) {
    static bool bListening = false;  // to the frees of every bitmap, from the first charge on
    if (!bListening) {
        gfxWatchImages();
        gfxOnImageFreed(Freed_);
        bListening = true;
    }
    // Uses the bitmap's own depth, which can differ from the depth in force that gfxImageBytes
    // estimates with.
    const long long iBytes = Bytes_(mImage->w, mImage->h, bitmap_color_depth(mImage));
    sCounted[mImage] = {iBytes, tFile};
    iUsed += iBytes;
}

long long gfxBudgetUsed() { return iUsed; }

std::string gfxBudgetFile(BITMAP* mImage) {
    const auto it = sCounted.find(mImage);
    return it == sCounted.end() ? "" : it->second.tFile;
}
