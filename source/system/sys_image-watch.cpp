#include "system/sys_image-watch.h"

#include <allegro.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

int iLastSerial = 0;
std::unordered_map<const BITMAP*, int> sSerials;

// The numbers asked for last, in front of the table: a frame asks for those of
// the same few dozen bitmaps again and again. Every change of any number makes
// the entries stale (iSince stands for the numbers handed out by then).
struct stRecent {
    const BITMAP* m = nullptr;
    int iSerial = 0;
    int iSince = -1;
};
stRecent sRecent[256];
int iChanges = 0;  // changes of the table

stRecent& Recent_(const BITMAP* m) {
    return sRecent[(reinterpret_cast<std::uintptr_t>(m) >> 4) & 255];
}
std::vector<void (*)(BITMAP*)> vFreedListeners;
void (*fnLibraryCreated)(BITMAP*) = nullptr;
int (*fnLibraryDestroy)(BITMAP*) = nullptr;

// The library calls the system driver's hooks for every memory bitmap it makes
// and frees; a nonzero result of the destroy hook would mean the driver freed it
// itself.
void Created_(BITMAP* m) {
    sSerials[m] = ++iLastSerial;
    iChanges++;
    if (fnLibraryCreated) fnLibraryCreated(m);
}

int Destroy_(BITMAP* m) {
    sSerials.erase(m);
    iChanges++;
    for (void (*fn)(BITMAP*) : vFreedListeners) fn(m);
    return fnLibraryDestroy ? fnLibraryDestroy(m) : 0;
}

}  // namespace

void gfxWatchImages() {
    if (system_driver->created_bitmap != Created_) {
        fnLibraryCreated = system_driver->created_bitmap;
        system_driver->created_bitmap = Created_;
    }
    if (system_driver->destroy_bitmap != Destroy_) {
        fnLibraryDestroy = system_driver->destroy_bitmap;
        system_driver->destroy_bitmap = Destroy_;
    }
}

int gfxImageSerial(const BITMAP* m) {
    if (!m) return 0;
    stRecent& r = Recent_(m);
    if (r.m == m && r.iSince == iChanges) return r.iSerial;
    // A bitmap made before the watch began gets its number when first asked.
    const auto it = sSerials.try_emplace(m, 0).first;
    if (it->second == 0) {
        it->second = ++iLastSerial;
        iChanges++;
    }
    r = {m, it->second, iChanges};
    return it->second;
}

bool gfxImageHolds(const BITMAP* m, int iSerial) {
    const auto it = sSerials.find(m);
    return it != sSerials.end() && it->second == iSerial;
}

void gfxImageChanged(const BITMAP* m) {
    if (!m) return;
    sSerials[m] = ++iLastSerial;
    iChanges++;
}

void gfxOnImageFreed(void (*fnFreed)(BITMAP* m)) { vFreedListeners.push_back(fnFreed); }
