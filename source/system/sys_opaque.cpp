#include "system/sys_opaque.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "system/sys_image-watch.h"

namespace {

using tArea = std::tuple<int, int, int, int, int>;

// The answers found for one bitmap, while it holds what it held then.
struct stKept {
    int iSerial = 0;
    std::map<tArea, stOpaque> mAnswers;
};
std::unordered_map<const BITMAP*, stKept> gKept;

void Forget_(BITMAP* m) { gKept.erase(m); }

// A pixel of m, read straight from a 32-bit memory bitmap (as the sprites are).
int Pixel_(BITMAP* m, int x, int y) {
    if (bitmap_color_depth(m) == 32 && is_memory_bitmap(m))
        return static_cast<int>(reinterpret_cast<const std::uint32_t*>(m->line[y])[x]);
    return getpixel(m, x, y);
}

stOpaque Scan_(BITMAP* m, int iX, int iY, int iW, int iH, int iCount) {
    const int iMask = bitmap_mask_color(m);
    int x0 = iW, y0 = iH, x1 = -1, y1 = -1;
    for (int i = 0; i < iCount; i++) {
        const int iLeft = iX + iW * i;
        for (int y = std::max(0, -iY); y < iH && iY + y < m->h; y++)
            for (int x = std::max(0, -iLeft); x < iW && iLeft + x < m->w; x++)
                if (Pixel_(m, iLeft + x, iY + y) != iMask) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

stOpaque opaqueBounds(BITMAP* m, int iX, int iY, int iW, int iH, int iCount) {
    if (!m) return {};
    static bool bListening = false;  // to the frees, which end what is kept of a bitmap
    if (!bListening) {
        gfxOnImageFreed(Forget_);
        bListening = true;
    }
    stKept& k = gKept[m];
    const int iSerial = gfxImageSerial(m);
    if (k.iSerial != iSerial) {
        k.mAnswers.clear();
        k.iSerial = iSerial;
    }
    const tArea a{iX, iY, iW, iH, iCount};
    auto it = k.mAnswers.find(a);
    if (it == k.mAnswers.end()) it = k.mAnswers.emplace(a, Scan_(m, iX, iY, iW, iH, iCount)).first;
    return it->second;
}
