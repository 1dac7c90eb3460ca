#include "system/sys_image-budget.h"

#include <allegro.h>

#include <cstdio>
#include <unordered_map>

long long sys_iImageBudget = giImageBudget;

namespace {

struct stCounted {
    long long iBytes;
    std::string tFile;
};

std::unordered_map<BITMAP*, stCounted> sCounted;
long long iUsed = 0;
int (*fnLibraryDestroy)(BITMAP*) = nullptr;

long long Bytes_(int iWidth, int iHeight, int iDepth) {
    return static_cast<long long>(iWidth) * iHeight * ((iDepth + 7) / 8);
}

// The library calls the system driver's hook for every memory bitmap it frees
// (a nonzero result would mean the driver freed it itself).
int Destroy_(BITMAP* mImage) {
    const auto it = sCounted.find(mImage);
    if (it != sCounted.end()) {
        iUsed -= it->second.iBytes;
        sCounted.erase(it);
    }
    return fnLibraryDestroy ? fnLibraryDestroy(mImage) : 0;
}

}  // namespace

long long gfxImageBytes(int iWidth, int iHeight) { return Bytes_(iWidth, iHeight, get_color_depth()); }

bool gfxBudgetAllows(long long iBytes, const std::string& tFile) {
    if (iUsed + iBytes <= sys_iImageBudget) return true;
    std::fprintf(stderr,
                 "%s: the placeholder stands in: its %lld KB would pass the %lld MB that the "
                 "images of a rule set may hold (%lld KB held)\n",
                 tFile.c_str(), iBytes >> 10, sys_iImageBudget >> 20, iUsed >> 10);
    return false;
}

void gfxBudgetCharge(BITMAP* mImage, const std::string& tFile) {
    if (system_driver->destroy_bitmap != Destroy_) {
        fnLibraryDestroy = system_driver->destroy_bitmap;
        system_driver->destroy_bitmap = Destroy_;
    }
    const long long iBytes = Bytes_(mImage->w, mImage->h, bitmap_color_depth(mImage));
    sCounted[mImage] = {iBytes, tFile};
    iUsed += iBytes;
}

long long gfxBudgetUsed() { return iUsed; }

std::string gfxBudgetFile(BITMAP* mImage) {
    const auto it = sCounted.find(mImage);
    return it == sCounted.end() ? "" : it->second.tFile;
}
