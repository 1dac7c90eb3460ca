/*
 * Replaces a record's image in place: the old bitmap is destroyed before the new one loads, so the
 * pointer never keeps an image once replaced.
 */
#include "data/ruleset_images.h"

#include <allegro.h>

#include "system/sys_color.h"
#include "system/sys_gfx.h"

void rulesetPlaceholder(BITMAP*& mImage) { rulesetImage(mImage, "!Null", "Root", false); }

void rulesetImage(BITMAP*& mImage, const std::string& tFile, const std::string& tLocation,
                  bool bMask) {
    if (mImage) destroy_bitmap(mImage);
    mImage = gfxLoad(tFile, tLocation);
    if (bMask) colorReplace(mImage, makecol(255, 128, 255), makecol(255, 0, 255));
}
