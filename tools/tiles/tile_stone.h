// Dressed stone for the walls and the fort: coursed blocks on the faces, flags
// on the tops, a lit coping along front edges and merlons on battlements.
#pragma once

#include <functional>

#include "tiles/tile_extrude.h"

// Whether a ground pixel belongs to the masonry's footprint.
using Footprint = std::function<bool(int u, int v)>;

// How tall the masonry stands at each footprint pixel (before merlons).
using HeightAt = std::function<int(int u, int v)>;

struct stMasonry {
    Footprint fFoot;
    HeightAt fHeight;
    bool bBattlements = false;  // merlons along the outer rim of the top
};

// Extrudes the masonry into sInto over a shadow on the grass and outlines it.
// fDetail may recolour face pixels (doors, windows, a gate) and returns nullopt
// everywhere else.
using FaceDetail = std::function<std::optional<stRgb>(const stFace& sFace)>;
void stoneDraw(stSprite& sInto, const stMasonry& sMasonry, const FaceDetail& fDetail);
