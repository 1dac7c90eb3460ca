// A painting made of simple shapes laid over one another, each shaded as a rounded
// solid lit from the upper left, with a dark contour where a shape lies over
// another or over the background: the style of the faction leaders' portraits.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/tool_allegro.h"
#include "factions/shape_mask.h"

struct BITMAP;

struct stPoint {
    double x, y;
};

// Which way a painted surface faces: z towards the viewer, y down.
struct stNormal {
    double x, y, z;
};

// How a surface takes the light.
enum class eFinish {
    Matte,  // skin, leather, wood
    Drape,  // cloth hanging in vertical folds
    Metal,  // strong shadows and a bright highlight
};

class cPainting {
public:
    cPainting(int iWidth, int iHeight) : iWidth_(iWidth), iHeight_(iHeight) {}

    // Shapes are laid in call order, each over the earlier ones. Shapes given the
    // same iGroup (above 0) join without a contour between them.
    void Ellipse(stPoint sCentre, double fRadiusX, double fRadiusY, stRgb sColor, eFinish eHow, int iGroup = 0);
    // A rounded stroke from a to b whose radius changes from fRadiusA to fRadiusB.
    void Limb(stPoint a, double fRadiusA, stPoint b, double fRadiusB, stRgb sColor, eFinish eHow, int iGroup = 0);
    void Polygon(const std::vector<stPoint>& vCorners, stRgb sColor, eFinish eHow, int iGroup = 0);
    // A flat shape of the unit square (an emblem, say) stretched over a box, printed
    // on what lies below it without a contour of its own.
    void Figure(const Shape& fShape, stPoint sTopLeft, double fWidth, double fHeight, stRgb sColor, int iGroup = 0);

    // The painting on magenta, as a 24-bit bitmap the caller owns.
    BITMAP* Render() const;

private:
    // The surface normal where the shape covers a point; nothing where it does not.
    using Surface = std::function<std::optional<stNormal>(double x, double y)>;
    struct stShape {
        Surface fSurface;
        stRgb sColor;
        eFinish eSurface;
        int iGroup;
        bool bContour;
    };

    void Add_(Surface fSurface, stRgb sColor, eFinish eHow, int iGroup, bool bContour = true);
    stRgb Shade_(const stShape& sShape, stNormal sNormal, int x) const;

    int iWidth_;
    int iHeight_;
    std::vector<stShape> vShapes_;
};
