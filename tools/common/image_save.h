// Saving a generated image: PNG for every file the game masks or recolours.
#pragma once

#include <string>

struct BITMAP;

// Writes mImage (24-bit, so the PNG has no alpha) to tPath and destroys it; on
// failure tells standard error which tool could not write which file.
bool imageSave(BITMAP* mImage, const std::string& tPath, const char* tTool);
