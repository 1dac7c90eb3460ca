// Painting columns back to front.
#include "tiles/tile_extrude.h"

void extrude(stSprite& sInto, const ColumnAt& fColumn, const FaceColor& fColor) {
    // Rows run north to south and z rises up the screen, so later writes win: nearer columns, and
    // higher faces over lower ones.
    for (int v = sInto.iTop; v < sInto.Bottom(); v++) {
        for (int u = sInto.iLeft; u < sInto.Right(); u++) {
            const auto sColumn = fColumn(u, v);
            if (!sColumn) continue;
            for (int z = sColumn->iBottom; z <= sColumn->iTop; z++)
                sInto.Set(u, v - z, fColor({u, v, z, z == sColumn->iTop}));
        }
    }
}
