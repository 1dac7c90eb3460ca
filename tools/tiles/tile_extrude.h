// Solid things seen from the south and above (walls, towers, houses, a well):
// every ground pixel carries a column, and a column's pixels rise one screen row
// per unit of height, so the south faces show below the tops.
#pragma once

#include <functional>
#include <optional>

#include "tiles/tile_sprite.h"

// The heights a column fills, both inclusive (a roof's eaves start above 0).
struct stColumn {
    int iBottom;
    int iTop;
};

// The ground pixel (u, v) and the height z that a drawn screen pixel shows.
struct stFace {
    int u, v, z;
    bool bTop;  // the pixel is the top of its column
};

using ColumnAt = std::function<std::optional<stColumn>(int u, int v)>;
using FaceColor = std::function<stRgb(const stFace& sFace)>;

// Draws the columns standing on the sprite's ground rows into it, from north to
// south so that nearer columns hide farther ones.
void extrude(stSprite& sInto, const ColumnAt& fColumn, const FaceColor& fColor);
