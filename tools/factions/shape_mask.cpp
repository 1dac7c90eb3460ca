// Sampling a shape over a pixel box, four by four samples per pixel.
#include "factions/shape_mask.h"

stGrid<bool> shapeMask(const Shape& fShape, int iWidth, int iHeight) {
    constexpr int iSamples = 4;
    stGrid<bool> sMask(iWidth, iHeight);
    for (int py = 0; py < iHeight; py++) {
        for (int px = 0; px < iWidth; px++) {
            int iCovered = 0;
            for (int sy = 0; sy < iSamples; sy++)
                for (int sx = 0; sx < iSamples; sx++)
                    iCovered += fShape((px + (sx + 0.5) / iSamples) / iWidth, (py + (sy + 0.5) / iSamples) / iHeight);
            sMask.Set(px, py, 2 * iCovered >= iSamples * iSamples);
        }
    }
    return sMask;
}
