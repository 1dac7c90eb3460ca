/*
 * Holds a fixed table of pictures by id, each with a pixel position and a layer. Display draws the
 * active pictures of one layer, and the GUI calls it once per layer in its own order.
 */
#include "gui/gui_image.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_gfx.h"
#include "system/sys_picture.h"

namespace {
bool Valid_(int iId) { return iId >= 0 && iId < giTotalImages; }
}  // namespace

int CImage::New(int iId, const std::string& tFile, const std::string& tLocation, int iNewX,
                int iNewY, int iNewLayer) {
    if (!Valid_(iId)) return -1;
    if (bActive[iId]) return 0;
    bActive[iId] = true;
    mImage[iId] = gfxLoad(tFile, tLocation);
    // The position is converted with the grid in force at this call, so a later guiEZ does not
    // move the picture.
    iX[iId] = iNewX * giGrid;
    iY[iId] = iNewY * giGrid;
    iLayer[iId] = iNewLayer;
    return 0;
}

int CImage::Display(CPicture& cPicture, int iDrawLayer) const {
    for (int i = 0; i < giTotalImages; i++)
        if (bActive[i] && iLayer[i] == iDrawLayer) cPicture.Sprite(mImage[i], iX[i], iY[i]);
    return 0;
}

int CImage::Kill(int iId) {
    if (!Valid_(iId)) return -1;
    // Only a slot in use owns an image: killing twice must not free twice.
    if (bActive[iId] && mImage[iId]) destroy_bitmap(mImage[iId]);
    mImage[iId] = nullptr;
    bActive[iId] = false;
    return 0;
}

int CImage::KillAll() {
    for (int i = 0; i < giTotalImages; i++) Kill(i);
    return 0;
}
