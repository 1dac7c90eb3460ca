#include "system/sys_opaque.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "system/sys_color.h"
#include "system/sys_gfx.h"

namespace {

using tArea = std::tuple<const BITMAP*, int, int, int, int, int>;

struct stKept {
    int iLoads = -1, iChanges = -1;  // what the answers were found under
    std::map<tArea, stOpaque> mAnswers;
} gKept;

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
    if (gKept.iLoads != gfxLoads() || gKept.iChanges != colorChanges()) {
        gKept.mAnswers.clear();
        gKept.iLoads = gfxLoads();
        gKept.iChanges = colorChanges();
    }
    const tArea k{m, iX, iY, iW, iH, iCount};
    auto it = gKept.mAnswers.find(k);
    if (it == gKept.mAnswers.end())
        it = gKept.mAnswers.emplace(k, Scan_(m, iX, iY, iW, iH, iCount)).first;
    return it->second;
}
