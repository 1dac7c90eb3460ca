/*
 * Records drawing steps into a CPicture, replays them onto the back buffer, and compares two
 * pictures to find where they differ. Each add method appends one stStep through Add_, which
 * stamps the bitmap's current serial. Text steps also copy their string into the reused vTexts
 * slots counted by iTexts. Paint walks the steps in order through Paint_. operator== compares step
 * bytes and texts, and Changes picks the differing steps and asks Area_ for each one's screen
 * rectangle, using opaqueBounds so a masked sprite counts only where it is not mask.
 */
#include "system/sys_picture.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "system/globals.h"
#include "system/sys_draw.h"
#include "system/sys_font.h"
#include "system/sys_image-watch.h"
#include "system/sys_opaque.h"

namespace {

// Area_ scans a Masked step's source for its opaque bounds only up to this many pixels; larger
// rectangles count as their whole copied part.
constexpr int iLargestScanned = 256 * 256;  // pixels

// c[0..3] are two corners in any order, both inclusive: (5, 8) and (2, 3) give x 2, y 3, width 4,
// height 6.
stScreenArea Corners_(const int* c) {
    const int x0 = std::min(c[0], c[2]), y0 = std::min(c[1], c[3]);
    return {x0, y0, std::max(c[0], c[2]) - x0 + 1, std::max(c[1], c[3]) - y0 + 1};
}

// The part of the target that a copy of m's rectangle covers: the rectangle cut to
// m, as the library cuts a blit's source.
stScreenArea Copied_(const BITMAP* m, int sx, int sy, int dx, int dy, int w, int h) {
    // A negative source corner moves the target corner by as much and shortens the copy: sx -3, dx
    // 20, w 10 become sx 0, dx 23, w 7.
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    w = std::min(w, m->w - sx);
    h = std::min(h, m->h - sy);
    // Nothing of m is left to copy: an empty area at the target corner.
    if (w <= 0 || h <= 0) return {dx, dy, 0, 0};
    return {dx, dy, w, h};
}

// Disjoint rectangles give a width or height of 0, never a negative one.
stScreenArea Overlap_(const stScreenArea& a, const stScreenArea& b) {
    const int x0 = std::max(a.iX, b.iX), y0 = std::max(a.iY, b.iY);
    const int x1 = std::min(a.iX + a.iW, b.iX + b.iW), y1 = std::min(a.iY + a.iH, b.iY + b.iH);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Sets the translucency blender at iLevel (0 to 255) for the next blended draw.
void Blended_(int iLevel) { set_trans_blender(0, 0, 0, iLevel); }

// Fills iArg from its start; the shown callers pass at most 10 values, and the rest keep the zeros
// Add_ set, so unused arguments still compare equal byte for byte.
void Args_(int* iArg, std::initializer_list<int> iValues) { std::copy(iValues.begin(), iValues.end(), iArg); }

}  // namespace

// vTexts keeps its strings and capacity; only the count goes back to 0, so the next picture's Text
// steps reuse them.
void CPicture::Clear() {
    vSteps.clear();
    iTexts = 0;
}

CPicture::stStep& CPicture::Add_(eKind e, BITMAP* m) {
    stStep& s = vSteps.emplace_back();
    // The whole step is assigned, so iArg starts zeroed and iText starts at -1.
    s = {m, gfxImageSerial(m), e, -1, {}};
    return s;
}

void CPicture::Fill(int iColor) { Add_(eKind::Fill, nullptr).iArg[0] = iColor; }

void CPicture::Blit(BITMAP* m, int iFromX, int iFromY, int iX, int iY, int iW, int iH) {
    if (!m) return;
    Args_(Add_(eKind::Blit, m).iArg, {iFromX, iFromY, iX, iY, iW, iH});
}

void CPicture::Masked(BITMAP* m, int iFromX, int iFromY, int iX, int iY, int iW, int iH) {
    if (!m) return;
    Args_(Add_(eKind::Masked, m).iArg, {iFromX, iFromY, iX, iY, iW, iH});
}

// Recorded as a Masked step reading frame iFrame at x iRowX + iW * iFrame (iRowX 0, iW 32, iFrame
// 3 reads from x 96), with iRowX and iFrames kept in iArg[6] and iArg[7] for Area_.
void CPicture::SheetFrame(BITMAP* m, int iRowX, int iRowY, int iFrame, int iFrames, int iX, int iY,
                          int iW, int iH) {
    if (!m) return;
    Args_(Add_(eKind::Masked, m).iArg, {iRowX + iW * iFrame, iRowY, iX, iY, iW, iH, iRowX, iFrames});
}

void CPicture::Sprite(BITMAP* m, int iX, int iY) {
    if (m) Masked(m, 0, 0, iX, iY, m->w, m->h);
}

void CPicture::Translucent(BITMAP* m, int iX, int iY, int iLevel) {
    if (!m) return;
    Args_(Add_(eKind::Translucent, m).iArg, {iX, iY, iLevel});
}

void CPicture::Alpha(BITMAP* m, int iX, int iY) {
    if (!m) return;
    Args_(Add_(eKind::Alpha, m).iArg, {iX, iY});
}

// The corners are kept as given; Corners_ orders them when Area_ measures the step.
void CPicture::Shade(int iX1, int iY1, int iX2, int iY2, int iColor, int iLevel) {
    Args_(Add_(eKind::Shade, nullptr).iArg, {iX1, iY1, iX2, iY2, iColor, iLevel});
}

void CPicture::Box(int iX1, int iY1, int iX2, int iY2, int iColor) {
    Args_(Add_(eKind::Box, nullptr).iArg, {iX1, iY1, iX2, iY2, iColor});
}

void CPicture::Frame(int iX1, int iY1, int iX2, int iY2, int iColor) {
    Args_(Add_(eKind::Frame, nullptr).iArg, {iX1, iY1, iX2, iY2, iColor});
}

void CPicture::Text(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
                    int iAlign, const stScreenArea* pClip) {
    // An unknown font adds no step.
    if (iFont < 0 || iFont >= iTotalFonts) return;
    // Every count that shows the whole text is the same picture.
    if (iCount < 0 || iCount >= static_cast<int>(tText.size())) iCount = -1;
    // No clip is stored as width and height -1; Paint_ and Area_ tell it by iArg[8] < 0.
    const stScreenArea cClip = pClip ? *pClip : stScreenArea{0, 0, -1, -1};
    // The step's bitmap is the font's sheet, so a sheet drawn into since gives the step another
    // serial.
    stStep& s = Add_(eKind::Text, sFont[iFont].bSource);
    Args_(s.iArg, {iFont, iX, iY, iWrap, iCount, iAlign, cClip.iX, cClip.iY, cClip.iW, cClip.iH});
    // vTexts grows only when every string in it is in use; otherwise the slot at iTexts is
    // overwritten, keeping its storage.
    if (iTexts == static_cast<int>(vTexts.size())) vTexts.emplace_back();
    vTexts[iTexts] = tText;
    s.iText = iTexts++;
}

void CPicture::Add(const CPicture& o) {
    for (const stStep& s : o.vSteps) {
        vSteps.push_back(s);
        // Non-text steps are copied as they are, serial included; a text gets a slot of this
        // picture and its iText is renumbered to it.
        if (s.iText < 0) continue;
        if (iTexts == static_cast<int>(vTexts.size())) vTexts.emplace_back();
        vTexts[iTexts] = o.vTexts[s.iText];
        vSteps.back().iText = iTexts++;
    }
}

void CPicture::Paint() const {
    for (const stStep& s : vSteps) Paint_(s);
}

void CPicture::Paint_(const stStep& s) const {
    const int* a = s.iArg;
    switch (s.e) {
        case eKind::Fill: drawFill(mBuffer, a[0]); break;
        case eKind::Blit: blit(s.m, mBuffer, a[0], a[1], a[2], a[3], a[4], a[5]); break;
        case eKind::Masked: drawMasked(s.m, mBuffer, a[0], a[1], a[2], a[3], a[4], a[5]); break;
        case eKind::Translucent:
            // Each blended step sets the blender for itself and puts the resting level back, so
            // its level does not reach later drawing.
            Blended_(a[2]);
            draw_trans_sprite(mBuffer, s.m, a[0], a[1]);
            Blended_(giRestingTranslucency);
            break;
        case eKind::Alpha:
            set_alpha_blender();
            draw_trans_sprite(mBuffer, s.m, a[0], a[1]);
            Blended_(giRestingTranslucency);
            break;
        case eKind::Shade:
            Blended_(a[5]);
            drawTransRect(mBuffer, a[0], a[1], a[2], a[3], a[4]);
            Blended_(giRestingTranslucency);
            break;
        case eKind::Box: rectfill(mBuffer, a[0], a[1], a[2], a[3], a[4]); break;
        case eKind::Frame: rect(mBuffer, a[0], a[1], a[2], a[3], a[4]); break;
        case eKind::Text: {
            const std::string& t = vTexts[s.iText];
            int c[4];
            // The text target's clip is saved and narrowed to the step's own clip, whose right
            // edge is inclusive (x 10, width 20 gives 29); the saved clip is put back after
            // drawing.
            get_clip_rect(mTxtTo, &c[0], &c[1], &c[2], &c[3]);
            if (a[8] >= 0)  // within its own clipping too
                set_clip_rect(mTxtTo, std::max(a[6], c[0]), std::max(a[7], c[1]),
                              std::min(a[6] + a[8] - 1, c[2]), std::min(a[7] + a[9] - 1, c[3]));
            // Any other alignment draws nothing, and the clip is still restored.
            if (a[5] == giAlignLeft) txtOut(a[0], a[1], a[2], t, a[3], a[4]);
            else if (a[5] == giAlignCentre) txtCenter(a[0], a[1], a[2], t, a[3], a[4]);
            else if (a[5] == giAlignRight) txtRight(a[0], a[1], a[2], t, a[3], a[4]);
            set_clip_rect(mTxtTo, c[0], c[1], c[2], c[3]);
            break;
        }
    }
}

stScreenArea CPicture::Area_(const stStep& s) const {
    // A step of a frame shown before, whose bitmap has been freed or drawn into
    // since, is not looked at again: it may have covered anything.
    if (s.m && !gfxImageHolds(s.m, s.iSerial)) return {0, 0, mBuffer->w, mBuffer->h};
    const int* a = s.iArg;
    switch (s.e) {
        // A fill changes every pixel.
        case eKind::Fill: return {0, 0, mBuffer->w, mBuffer->h};
        case eKind::Blit: return Copied_(s.m, a[0], a[1], a[2], a[3], a[4], a[5]);
        case eKind::Masked: {
            // A sprite's frame is mostly mask: only what it covers can change. A
            // picture of the size of a screen is taken whole, unscanned.
            if (a[4] * a[5] > iLargestScanned) return Copied_(s.m, a[0], a[1], a[2], a[3], a[4], a[5]);
            // A frame of a sheet's row covers what every frame of the row covers.
            const stOpaque o = a[7] > 1 ? opaqueBounds(s.m, a[6], a[1], a[4], a[5], a[7])
                                        : opaqueBounds(s.m, a[0], a[1], a[4], a[5]);
            // The opaque bounds are relative to the source rectangle: they are moved to the target
            // corner and cut to what the copy reaches.
            return Overlap_(Copied_(s.m, a[0], a[1], a[2], a[3], a[4], a[5]),
                            {a[2] + o.iX, a[3] + o.iY, o.iW, o.iH});
        }
        case eKind::Translucent:
        // The whole of m at its position; blended steps are not scanned.
        case eKind::Alpha: return {a[0], a[1], s.m->w, s.m->h};
        case eKind::Shade:
        case eKind::Box:
        case eKind::Frame: return Corners_(a);
        case eKind::Text: {
            // The text's own area, cut to its clip when it has one.
            const stScreenArea r = txtArea(a[0], a[1], a[2], vTexts[s.iText], a[3], a[4], a[5]);
            return a[8] >= 0 ? Overlap_(r, {a[6], a[7], a[8], a[9]}) : r;
        }
    }
    // Reached for no listed kind: an empty area.
    return {0, 0, 0, 0};
}

bool CPicture::Same_(int i, const CPicture& o, int j) const {
    const stStep& a = vSteps[i];
    const stStep& b = o.vSteps[j];
    // Texts are compared by content, not by iText, since two pictures can number the same text
    // differently when the steps before it differ.
    if (a.e != b.e || a.m != b.m || a.iSerial != b.iSerial ||
        std::memcmp(a.iArg, b.iArg, sizeof a.iArg) != 0)
        return false;
    return a.iText < 0 || vTexts[a.iText] == o.vTexts[b.iText];
}

bool CPicture::operator==(const CPicture& o) const {
    // Steps equal place by place number their texts alike.
    if (vSteps.size() != o.vSteps.size() ||
        std::memcmp(vSteps.data(), o.vSteps.data(), vSteps.size() * sizeof(stStep)) != 0)
        return false;
    // Equal step bytes mean equal iText numbers, and each picture's iTexts counts its Text steps,
    // so both hold iTexts texts.
    return std::equal(vTexts.begin(), vTexts.begin() + iTexts, o.vTexts.begin());
}

bool CPicture::Changes(const CPicture& o, int iMostSteps, std::vector<stScreenArea>& vAreas) const {
    const int n = Steps(), k = o.Steps();
    // The steps of each picture that the other lacks: those that differ place by
    // place in two pictures of as many steps, else those between the steps both
    // begin with and those both end with.
    static std::vector<int> vMine, vTheirs;  // kept: the driver asks every frame
    vMine.clear();
    vTheirs.clear();
    // With as many steps, a step replaced in the middle leaves the others matched place by place.
    if (n == k) {
        for (int i = 0; i < n; i++)
            if (!Same_(i, o, i)) {
                vMine.push_back(i);
                vTheirs.push_back(i);
            }
    } else {
        int p = 0, s = 0;
        while (p < n && p < k && Same_(p, o, p)) p++;
        while (s < n - p && s < k - p && Same_(n - 1 - s, o, k - 1 - s)) s++;
        for (int i = p; i < n - s; i++) vMine.push_back(i);
        for (int i = p; i < k - s; i++) vTheirs.push_back(i);
    }
    // Both pictures' differing steps count against twice the limit: at iMostSteps 1, three
    // differing steps fail, and vAreas is left as it was.
    if (static_cast<int>(vMine.size() + vTheirs.size()) > 2 * iMostSteps) return false;
    // Areas are appended to what vAreas already holds; each step is measured by the picture that
    // owns it, whose texts its iText indexes.
    for (int i : vMine) vAreas.push_back(Area_(vSteps[i]));
    for (int i : vTheirs) vAreas.push_back(o.Area_(o.vSteps[i]));
    return true;
}
