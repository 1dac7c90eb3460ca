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
// returns null: a missing or unreadable file gives a 16 by 16 magenta bitmap, and
// so does a file outside the system's folder that would pass the image budget
// (sys_image-budget), which it counts against. The caller owns the result.
BITMAP* gfxLoad(const std::string& tFile, const std::string& tLocation);
// As gfxLoad, but null where gfxLoad gives the placeholder: for a caller whose
// stand-in looks otherwise.
BITMAP* gfxTryLoad(const std::string& tFile, const std::string& tLocation);
// Loads the image file at tPath (its extension picks the format) with the same
// checks, or gives the placeholder; not counted against the budget.
BITMAP* gfxLoadFile(const std::string& tPath);
// A copy of mFrom counted against the image budget, or null when it would pass
// it. The caller owns the result.
BITMAP* gfxCopy(BITMAP* mFrom);
