// Each piece is a shape over the cell and, past each cell side the arrow crosses,
// the straight shaft that the neighbouring piece starts with; outlining the two
// together puts the same edge pixels on both sides of every join.
#include "interface/path_arrow.h"

#include <allegro.h>

#include <cmath>
#include <vector>

#include "common/button_plate.h"
#include "interface/distance_field.h"

namespace {

constexpr int iCell = 32;
constexpr int iMargin = 4;        // room around the cell for the shafts that go on
constexpr double fCentre = iCell / 2.0;
constexpr double fShaft = 5;      // half the shaft's width
constexpr double fOutline = 2.05;  // how far the dark edge reaches around the body

constexpr stRgb sBody{252, 244, 214};
constexpr stRgb sBodyRim{222, 196, 124};

struct stDir {
    int dx, dy;
};
constexpr stDir dLeft{-1, 0}, dUp{0, -1}, dRight{1, 0}, dDown{0, 1};

enum class eKind { Dot, Head, Straight, Corner, Tail };

struct stPiece {
    eKind eShape;
    std::vector<stDir> vSides;  // the cell sides the arrow crosses
    stDir dPoint{0, 0};         // where a head points
};

std::vector<stPiece> Pieces_() {
    return {
        {eKind::Dot, {}},
        {eKind::Head, {dRight}, dLeft},
        {eKind::Head, {dDown}, dUp},
        {eKind::Head, {dLeft}, dRight},
        {eKind::Head, {dUp}, dDown},
        {eKind::Straight, {dUp, dDown}},
        {eKind::Straight, {dLeft, dRight}},
        {eKind::Corner, {dLeft, dUp}},
        {eKind::Corner, {dUp, dRight}},
        {eKind::Corner, {dRight, dDown}},
        {eKind::Corner, {dLeft, dDown}},
        {eKind::Tail, {dLeft}},
        {eKind::Tail, {dUp}},
        {eKind::Tail, {dRight}},
        {eKind::Tail, {dDown}},
    };
}

double Along_(double u, double v, stDir d) { return u * d.dx + v * d.dy; }
double Across_(double u, double v, stDir d) { return u * d.dy - v * d.dx; }

// (u, v) is measured from the cell centre.
bool InsideCell_(const stPiece& p, double u, double v) {
    switch (p.eShape) {
        case eKind::Dot:
            return u * u + v * v < 6.5 * 6.5;
        case eKind::Straight:
            return std::abs(Across_(u, v, p.vSides[0])) < fShaft;
        case eKind::Corner: {
            // A quarter ring round the cell corner between the two sides, meeting
            // each side square on, as a straight shaft does.
            const double ku = fCentre * (p.vSides[0].dx + p.vSides[1].dx);
            const double kv = fCentre * (p.vSides[0].dy + p.vSides[1].dy);
            return std::abs(std::hypot(u - ku, v - kv) - fCentre) < fShaft;
        }
        case eKind::Tail:
            return u * u + v * v < 7.5 * 7.5 ||
                   (Along_(u, v, p.vSides[0]) > 0 && std::abs(Across_(u, v, p.vSides[0])) < fShaft);
        case eKind::Head: {
            constexpr double fBase = -5;  // the head's back, behind the centre
            constexpr double fTip = 12;
            constexpr double fHalfBase = 12;
            const double a = Along_(u, v, p.dPoint);
            const double c = std::abs(Across_(u, v, p.dPoint));
            if (a <= fBase) return c < fShaft;
            return a < fTip && c < fHalfBase * (fTip - a) / (fTip - fBase);
        }
    }
    return false;
}

// Past a crossed side the neighbour's shaft goes on straight.
bool Inside_(const stPiece& p, double u, double v) {
    const bool bInCell = std::abs(u) < fCentre && std::abs(v) < fCentre;
    if (bInCell) return InsideCell_(p, u, v);
    for (const stDir d : p.vSides)
        if (Along_(u, v, d) >= fCentre && std::abs(Across_(u, v, d)) < fShaft &&
            std::abs(Across_(u, v, d)) < fCentre)
            return true;
    return false;
}

void DrawPiece_(BITMAP* mSheet, const stPiece& p, int iLeft) {
    const int iSize = iCell + 2 * iMargin;
    stGrid<bool> sInk(iSize, iSize);
    stGrid<bool> sClear(iSize, iSize);
    for (int y = 0; y < iSize; y++) {
        for (int x = 0; x < iSize; x++) {
            const bool bIn = Inside_(p, x - iMargin + 0.5 - fCentre, y - iMargin + 0.5 - fCentre);
            sInk.Set(x, y, bIn);
            sClear.Set(x, y, !bIn);
        }
    }
    const stGrid<float> sToBody = distanceToSet(sInk);
    const stGrid<float> sToClear = distanceToSet(sClear);
    for (int y = 0; y < iCell; y++) {
        for (int x = 0; x < iCell; x++) {
            const int gx = x + iMargin;
            const int gy = y + iMargin;
            if (sInk.At(gx, gy))
                toolPut(mSheet, iLeft + x, y, sToClear.At(gx, gy) < 1.5f ? sBodyRim : sBody);
            else if (sToBody.At(gx, gy) <= fOutline)
                toolPut(mSheet, iLeft + x, y, sButtonEdge);
        }
    }
}

}  // namespace

BITMAP* arrowSheetDraw() {
    const std::vector<stPiece> vPieces = Pieces_();
    BITMAP* mSheet = toolCanvas(iCell * static_cast<int>(vPieces.size()), iCell, sSheetPink);
    for (std::size_t i = 0; i < vPieces.size(); i++) DrawPiece_(mSheet, vPieces[i], iCell * static_cast<int>(i));
    return mSheet;
}
