// Saving and releasing generated images.
#include "common/image_save.h"

#include <allegro.h>
#include <loadpng.h>

#include <cstdio>

// The bitmap is destroyed whether or not the write worked, so the caller must not touch mImage
// afterwards. save_png returns 0 on success.
bool imageSave(BITMAP* mImage, const std::string& tPath, const char* tTool) {
    const bool bSaved = save_png(tPath.c_str(), mImage, nullptr) == 0;
    destroy_bitmap(mImage);
    if (!bSaved) std::fprintf(stderr, "%s: cannot write %s\n", tTool, tPath.c_str());
    return bSaved;
}
