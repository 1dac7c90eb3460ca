#include "system/sys_draw.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <algorithm>
#include <cstdint>

// The two pixel loops are built twice on x86-64, once for processors with AVX2
// (twice the pixels a step), and the program takes the build its processor runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SYS_DRAW_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define SYS_DRAW_LOOPS
#endif

namespace {

// The library's translucency blender of 24 and 32-bit colours (which
// set_trans_blender installs), step for step: red and blue are blended together
// in one word, green alone, and the top byte is dropped. The library works on
// unsigned longs; the 24 bits kept depend only on the low 32 bits of each step
// (at any level), so 32-bit words give the same pixels and let the compiler work
// on several at once.
inline uint32_t Trans_(uint32_t x, uint32_t y, uint32_t n) {
    uint32_t rb = y & 0xff00ff, g = y & 0xff00;
    if (n) {
        n++;
        rb = ((((x & 0xff00ff) - rb) * n >> 8) + y) & 0xff00ff;
        g = ((((x & 0xff00) - g) * n >> 8) + g) & 0xff00;
    }
    return rb | g;
}

bool Plain32_(BITMAP* m) { return bitmap_color_depth(m) == 32 && is_memory_bitmap(m); }

SYS_DRAW_LOOPS void TransRows_(BITMAP* m, int x0, int y0, int x1, int y1, uint32_t c, uint32_t n) {
    for (int y = y0; y <= y1; y++) {
        uint32_t* p = reinterpret_cast<uint32_t*>(m->line[y]);
        for (int x = x0; x <= x1; x++) p[x] = Trans_(c, p[x], n);
    }
}

SYS_DRAW_LOOPS void MaskedRows_(BITMAP* mFrom, BITMAP* mTo, int sx, int sy, int dx, int dy, int w,
                                int h) {
    for (int y = 0; y < h; y++) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(mFrom->line[sy + y]) + sx;
        uint32_t* d = reinterpret_cast<uint32_t*>(mTo->line[dy + y]) + dx;
        for (int x = 0; x < w; x++) d[x] = s[x] == MASK_COLOR_32 ? d[x] : s[x];
    }
}

SYS_DRAW_LOOPS void FillRows_(BITMAP* m, int x0, int y0, int x1, int y1, uint32_t c) {
    for (int y = y0; y <= y1; y++) {
        uint32_t* p = reinterpret_cast<uint32_t*>(m->line[y]);
        std::fill(p + x0, p + x1 + 1, c);
    }
}

}  // namespace

void drawTransRect(BITMAP* m, int iX1, int iY1, int iX2, int iY2, int iColor) {
    if (!Plain32_(m) || _blender_func32 != _blender_trans24) {
        drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
        rectfill(m, iX1, iY1, iX2, iY2, iColor);
        solid_mode();
        return;
    }
    solid_mode();
    if (iX2 < iX1) std::swap(iX1, iX2);
    if (iY2 < iY1) std::swap(iY1, iY2);
    iX1 = std::max(iX1, m->cl);
    iY1 = std::max(iY1, m->ct);
    iX2 = std::min(iX2, m->cr - 1);
    iY2 = std::min(iY2, m->cb - 1);
    TransRows_(m, iX1, iY1, iX2, iY2, static_cast<uint32_t>(iColor),
               static_cast<uint32_t>(_blender_alpha));
}

void drawFill(BITMAP* m, int iColor) {
    if (m->cl >= m->cr || m->ct >= m->cb) return;  // nothing inside the clipping
    if (!Plain32_(m)) {
        rectfill(m, m->cl, m->ct, m->cr - 1, m->cb - 1, iColor);
        return;
    }
    FillRows_(m, m->cl, m->ct, m->cr - 1, m->cb - 1, static_cast<uint32_t>(iColor));
}

void drawMasked(BITMAP* mFrom, BITMAP* mTo, int sx, int sy, int dx, int dy, int w, int h) {
    if (!Plain32_(mFrom) || !Plain32_(mTo)) {
        masked_blit(mFrom, mTo, sx, sy, dx, dy, w, h);
        return;
    }
    // Clipped as the library clips a blit: to the source, then to the target.
    if (sx >= mFrom->w || sy >= mFrom->h || dx >= mTo->cr || dy >= mTo->cb) return;
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    w = std::min(w, mFrom->w - sx);
    h = std::min(h, mFrom->h - sy);
    if (dx < mTo->cl) w -= mTo->cl - dx, sx += mTo->cl - dx, dx = mTo->cl;
    if (dy < mTo->ct) h -= mTo->ct - dy, sy += mTo->ct - dy, dy = mTo->ct;
    w = std::min(w, mTo->cr - dx);
    h = std::min(h, mTo->cb - dy);
    MaskedRows_(mFrom, mTo, sx, sy, dx, dy, w, h);
}

void drawSprite(BITMAP* mTo, BITMAP* mSprite, int iX, int iY) {
    if (!Plain32_(mSprite) || !Plain32_(mTo)) {
        draw_sprite(mTo, mSprite, iX, iY);
        return;
    }
    drawMasked(mSprite, mTo, 0, 0, iX, iY, mSprite->w, mSprite->h);
}
