// Images owned by rule-set records: replacing one frees the one it replaces.
#pragma once

#include <string>

struct BITMAP;

// Frees mImage (when set) and puts the image search's placeholder in its place.
void rulesetPlaceholder(BITMAP*& mImage);
// Frees mImage (when set) and loads tFile from the location key in its place;
// with bMask, light pink becomes the mask colour.
void rulesetImage(BITMAP*& mImage, const std::string& tFile, const std::string& tLocation,
                  bool bMask);
