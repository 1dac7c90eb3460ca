#include "system/sys_image-watch.h"

#include <allegro.h>

#include <unordered_map>
#include <vector>

namespace {

int iLastSerial = 0;
std::unordered_map<const BITMAP*, int> sSerials;
std::vector<void (*)(BITMAP*)> vFreedListeners;
void (*fnLibraryCreated)(BITMAP*) = nullptr;
int (*fnLibraryDestroy)(BITMAP*) = nullptr;

// The library calls the system driver's hooks for every memory bitmap it makes
// and frees; a nonzero result of the destroy hook would mean the driver freed it
// itself.
void Created_(BITMAP* m) {
    sSerials[m] = ++iLastSerial;
    if (fnLibraryCreated) fnLibraryCreated(m);
}

int Destroy_(BITMAP* m) {
    sSerials.erase(m);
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
    // A bitmap made before the watch began gets its number when first asked.
    const auto it = sSerials.try_emplace(m, 0).first;
    if (it->second == 0) it->second = ++iLastSerial;
    return it->second;
}

void gfxImageChanged(const BITMAP* m) {
    if (m) sSerials[m] = ++iLastSerial;
}

void gfxOnImageFreed(void (*fnFreed)(BITMAP* m)) { vFreedListeners.push_back(fnFreed); }
