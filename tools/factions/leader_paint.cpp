// Shape coverage and normals, shading and contour lines of the leader paintings.
#include "factions/leader_paint.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "common/color_mix.h"
#include "units/unit_chart.h"

namespace {

// Shadows blend towards this violet by at most 35%, reached only on the darkest side (see Shade_).
constexpr stRgb sShadowTint{44, 36, 86};  // shadows lean towards a cool violet
constexpr stRgb sLightTint{255, 246, 222};
// Shape ids in Render are indices into vShapes_, so they are never negative and -1 can mark empty
// pixels; IdAt also returns it for points off the canvas.
constexpr int iBackground = -1;

// Light from the upper left and in front.
constexpr double fLightX = -0.45;
// The light vector has length about 0.999, so its dot product with a unit normal stays within
// about -1..1.
constexpr double fLightY = -0.60;
constexpr double fLightZ = 0.66;

double Length_(double x, double y) { return std::sqrt(x * x + y * y); }

// A normal tilted towards (dx, dy) by fTilt (0 facing the viewer, 1 edge-on).
stNormal Tilted_(double dx, double dy, double fTilt) {
    // The tilt is clamped before use, so the normal's z is never below sqrt(1 - 0.98²) ≈ 0.2 and
    // no pixel faces fully sideways. A zero direction gives a normal facing the viewer.
    const double d = Length_(dx, dy);
    fTilt = std::clamp(fTilt, 0.0, 0.98);
    if (d == 0) return {0, 0, 1};
    return {dx / d * fTilt, dy / d * fTilt, std::sqrt(1 - fTilt * fTilt)};
}

}  // namespace

// Shapes that share a positive group draw no inner lines between them. Any other iGroup becomes -1
// - index: the first shape gets -1, the second -2, and so on, so each one differs from every other
// group.
void cPainting::Add_(Surface fSurface, stRgb sColor, eFinish eHow, int iGroup, bool bContour) {
    // Ungrouped shapes each get a group of their own, below zero.
    const int iOwnGroup = iGroup > 0 ? iGroup : -1 - static_cast<int>(vShapes_.size());
    vShapes_.push_back({std::move(fSurface), sColor, eHow, iOwnGroup, bContour});
}

void cPainting::Ellipse(stPoint c, double rx, double ry, stRgb sColor, eFinish eHow, int iGroup) {
    Add_(
        [c, rx, ry](double x, double y) -> std::optional<stNormal> {
            // The distance is normalised to the radii, so d is 0 at the centre and 1 on the rim.
            // It is used directly as the tilt: at d = 0.5 the normal's z is about 0.87.
            const double u = (x - c.x) / rx;
            const double v = (y - c.y) / ry;
            const double d = Length_(u, v);
            if (d > 1) return std::nullopt;
            return Tilted_(u, v, d);
        },
        sColor, eHow, iGroup);
}

void cPainting::Limb(stPoint a, double ra, stPoint b, double rb, stRgb sColor, eFinish eHow, int iGroup) {
    Add_(
        [a, ra, b, rb](double x, double y) -> std::optional<stNormal> {
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double fLength2 = dx * dx + dy * dy;
            // Clamping the projection to 0..1 rounds both ends. A zero-length segment gives t = 0,
            // which is a disc of radius ra. For example, a = (0,0), ra 10 and b = (100,0), rb 2
            // give the point (50,3) t = 0.5, r = 6, d = 3 and a tilt of 0.5.
            const double t = fLength2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / fLength2, 0.0, 1.0) : 0;
            const double r = ra + (rb - ra) * t;
            const double ox = x - (a.x + dx * t);
            const double oy = y - (a.y + dy * t);
            const double d = Length_(ox, oy);
            if (d > r) return std::nullopt;
            return Tilted_(ox, oy, d / r);
        },
        sColor, eHow, iGroup);
}

void cPainting::Polygon(const std::vector<stPoint>& vCorners, stRgb sColor, eFinish eHow, int iGroup) {
    constexpr double fBevel = 9;  // how far in from its edges a flat shape rounds off
    Add_(
        [vCorners](double x, double y) -> std::optional<stNormal> {
            bool bInside = false;
            double fNearest = 1e9;
            double fOutX = 0, fOutY = 0;  // towards the nearest edge
            for (std::size_t i = 0, j = vCorners.size() - 1; i < vCorners.size(); j = i++) {
                const stPoint& p = vCorners[i];
                const stPoint& q = vCorners[j];
                // This is an even-odd crossing count. The division runs only when the edge spans
                // y, so q.y - p.y is never zero there.
                if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) bInside = !bInside;
                const double ex = q.x - p.x;
                const double ey = q.y - p.y;
                const double fLength2 = ex * ex + ey * ey;
                const double t = fLength2 > 0 ? std::clamp(((x - p.x) * ex + (y - p.y) * ey) / fLength2, 0.0, 1.0) : 0;
                const double ox = x - (p.x + ex * t);
                const double oy = y - (p.y + ey * t);
                const double d = Length_(ox, oy);
                if (d < fNearest) fNearest = d, fOutX = -ox, fOutY = -oy;
            }
            if (!bInside) return std::nullopt;
            // The tilt ramps from 0.8 at an edge to 0 at fBevel inside, so a point 3 px in gets
            // 0.8 × (1 - 3/9) ≈ 0.53. Deeper points are flat. The normal leans towards the nearest
            // edge.
            const double fTilt = fNearest < fBevel ? 0.8 * (1 - fNearest / fBevel) : 0;
            return Tilted_(fOutX, fOutY, fTilt);
        },
        sColor, eHow, iGroup);
}

// Figures are flat, matte and drawn without inner contours, so an emblem shows no line against the
// cloth under it.
void cPainting::Figure(const Shape& fShape, stPoint s, double w, double h, stRgb sColor, int iGroup) {
    Add_(
        [fShape, s, w, h](double x, double y) -> std::optional<stNormal> {
            const double u = (x - s.x) / w;
            const double v = (y - s.y) / h;
            if (u < 0 || v < 0 || u > 1 || v > 1 || !fShape(u, v)) return std::nullopt;
            return stNormal{0, 0, 1};
        },
        sColor, eFinish::Matte, iGroup, false);
}

stRgb cPainting::Shade_(const stShape& sShape, stNormal n, int x) const {
    if (sShape.eSurface == eFinish::Drape) {
        // Vertical folds: the normal swings left and right across the cloth.
        n.x += 0.45 * std::sin(x * 0.21) + 0.2 * std::sin(x * 0.53 + 1.3);
        const double d = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        n = {n.x / d, n.y / d, n.z / d};
    }
    // A flat normal (0,0,1) gives exactly 0.66. It therefore takes the light branch with a mix
    // weight of 0.
    const double fLit = n.x * fLightX + n.y * fLightY + n.z * fLightZ;  // -1 .. 1
    const bool bMetal = sShape.eSurface == eFinish::Metal;
    const stRgb c = sShape.sColor;
    if (bMetal && fLit > 0.95) return rgbMix(c, {255, 255, 255}, 0.7);
    if (fLit >= 0.66) return rgbMix(c, sLightTint, (fLit - 0.66) * (bMetal ? 1.2 : 0.7));
    // At fLit = 0 the darkness is 0.4. A matte colour is then scaled by 0.78 and mixed 14% towards
    // the shadow tint.
    const double fDark = (0.66 - fLit) / 1.66;  // 0 .. 1
    return rgbMix(rgbScale(c, 1 - fDark * (bMetal ? 0.75 : 0.55)), sShadowTint, fDark * 0.35);
}

BITMAP* cPainting::Render() const {
    std::vector<int> vId(static_cast<std::size_t>(iWidth_) * iHeight_, iBackground);
    std::vector<stRgb> vColor(vId.size(), sMaskMagenta);
    for (int y = 0; y < iHeight_; y++) {
        for (int x = 0; x < iWidth_; x++) {
            // Shapes are searched from the last added downwards, and the first hit wins. Later
            // shapes therefore lie on top, and each pixel is sampled at its centre.
            for (int i = static_cast<int>(vShapes_.size()) - 1; i >= 0; i--) {
                if (const auto n = vShapes_[i].fSurface(x + 0.5, y + 0.5)) {
                    vId[static_cast<std::size_t>(y) * iWidth_ + x] = i;
                    vColor[static_cast<std::size_t>(y) * iWidth_ + x] = Shade_(vShapes_[i], *n, x);
                    break;
                }
            }
        }
    }

    auto IdAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= iWidth_ || y >= iHeight_) return iBackground;
        return vId[static_cast<std::size_t>(y) * iWidth_ + x];
    };
    BITMAP* mPainting = toolCanvas(iWidth_, iHeight_, sMaskMagenta);
    for (int y = 0; y < iHeight_; y++) {
        for (int x = 0; x < iWidth_; x++) {
            const int iId = IdAt(x, y);
            if (iId == iBackground) continue;
            // The contour belongs to the shape on top: a line where it borders the
            // background (two pixels wide) or a shape of another group below it.
            bool bSilhouette = false;
            bool bInnerLine = false;
            // The silhouette test covers every offset within radius 2, which gives a two-pixel
            // outline. Inner lines look only at the 3 by 3 neighbours.
            for (int dy = -2; dy <= 2; dy++) {
                for (int dx = -2; dx <= 2; dx++) {
                    if (dx * dx + dy * dy > 4) continue;
                    const int iOther = IdAt(x + dx, y + dy);
                    // A lower-indexed shape of another group marks an inner line only on the upper
                    // shape's pixels, so the line is one pixel wide. The shape on top must also
                    // have bContour set.
                    if (iOther == iBackground) bSilhouette = true;
                    else if (vShapes_[iId].bContour && dx * dx + dy * dy <= 2 && iOther < iId &&
                             vShapes_[iOther].iGroup != vShapes_[iId].iGroup)
                        bInnerLine = true;
                }
            }
            const stRgb sBase = vColor[static_cast<std::size_t>(y) * iWidth_ + x];
            stRgb sPixel = sBase;
            // The silhouette takes precedence over an inner line. An inner line is 30% of the
            // shape's base colour, mixed halfway with the edge colour.
            if (bSilhouette)
                sPixel = sUnitEdge;
            else if (bInnerLine)
                sPixel = rgbMix(rgbScale(vShapes_[iId].sColor, 0.3), sUnitEdge, 0.5);
            toolPut(mPainting, x, y, sPixel);
        }
    }
    return mPainting;
}
