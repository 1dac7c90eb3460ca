// Image loading by location key over the data roots, with a placeholder fallback.
#pragma once

#include <string>

struct BITMAP;

// Registers the PNG and JPEG readers with the library's bitmap loader (".jpeg" too).
void gfxRegisterReaders();
// The relative name of tFile under a location key ("" for an unknown key).
std::string gfxRelativeName(const std::string& tFile, const std::string& tLocation);
// The image root of profile tName: "users/" + tName + "/", or "" (the working
// folder) for no profile.
std::string gfxProfileRoot(const std::string& tName);
// Loads tFile (no extension) from the first root and extension that has it; never
// returns null: a missing or unreadable file gives a 16 by 16 magenta bitmap.
// The caller owns the result.
BITMAP* gfxLoad(const std::string& tFile, const std::string& tLocation);
// How many images gfxLoad has made so far.
int gfxLoads();
