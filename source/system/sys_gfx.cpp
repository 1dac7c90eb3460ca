/*
 * Turns a file name and a location key into a name relative to a data root, then tries the roots
 * sys_tPath, the profile's folder and sys_tSysPath with each extension in turn, and decodes the
 * first file found through gfxDecode. An image found outside sys_tSysPath has its declared size
 * checked against the image budget before decoding and is charged to the budget after it. System
 * images and files loaded by path are never charged. gfxLoad and gfxLoadFile fall back to a 16 by
 * 16 magenta bitmap where gfxTryLoad gives null.
 */
#include "system/sys_gfx.h"

#include <allegro.h>
#include <jpgalleg.h>
#include <loadpng.h>

#include "system/globals.h"
#include "system/sys_image-budget.h"
#include "system/sys_image-file.h"

namespace {

struct stLocation {
    const char* tKey;
    const std::string* tFolder;
};

// The folder pointers are read at each lookup, so a folder string set after start-up is still
// used.
const stLocation sLocations[] = {
    {"attributes", &sys_tAttributePath}, {"bg", &sys_tBGPath},
    {"but", &sys_tButPath},             {"elements", &sys_tElmPath},
    {"fonts", &sys_tFontPath},          {"fullbody", &sys_tFullbodyPath},
    {"gui", &sys_tGUIPath},             {"items", &sys_tItemPath},
    {"mouse", &sys_tMousePath},         {"skills", &sys_tSkillPath},
    {"teams", &sys_tTeamPath},          {"text", &sys_tTextPath},
    {"tiles", &sys_tTilePath},          {"titles", &sys_tTitlePath},
    {"units", &sys_tUnitPath},
};

// Tried in this order within one root, so "x.png" is taken before "x.bmp" in the same root.
const char* const tExtensions[] = {".png", ".jpg", ".jpeg", ".bmp"};

constexpr int iPlaceholderSize = 16;

}  // namespace

void gfxRegisterReaders() {
    loadpng_init();
    jpgalleg_init();
    register_bitmap_file_type("jpeg", load_jpg, save_jpg);
}

// "root" takes tFile as given, and "avatar" puts it under the user's avatar folder. An unknown key
// gives "", for which FindImage_ looks only for a bare extension under each root.
std::string gfxRelativeName(const std::string& tFile, const std::string& tLocation) {
    if (tLocation == "root") return tFile;
    if (tLocation == "avatar") return sys_tUser + "/" + sys_tAvatarPath + tFile;
    for (const stLocation& l : sLocations)
        if (tLocation == l.tKey) return *l.tFolder + tFile;
    return "";
}

std::string gfxProfileRoot(const std::string& tName) {
    return tName.empty() ? "" : sys_tUserPath + tName + "/";
}

namespace {

// The first root + name + extension that exists as a file, or "".
std::string FindImage_(const std::string& tRelative) {
    // sys_tUser holds the profile's bare name; its images are in its folder.
    const std::string tRoots[] = {sys_tPath, gfxProfileRoot(sys_tUser), sys_tSysPath};
    // The root order sets precedence: a file under sys_tPath hides one of the same name in the
    // profile or the system folder.
    for (const std::string& tRoot : tRoots) {
        for (const char* tExtension : tExtensions) {
            const std::string tCandidate = tRoot + tRelative + tExtension;
            if (exists(tCandidate.c_str())) return tCandidate;
        }
    }
    return "";
}

BITMAP* Placeholder_() {
    BITMAP* mPlaceholder = create_bitmap(iPlaceholderSize, iPlaceholderSize);
    clear_to_color(mPlaceholder, makecol(255, 0, 255));
    return mPlaceholder;
}

// The image at tPath, or null when it is not a format the library reads, cannot
// be decoded, declares a size beyond what the program reads, or fnAllow refuses
// its size.
BITMAP* Decode_(const std::string& tPath, const std::function<bool(int, int)>& fnAllow) {
    EImageFormat eFormat;
    // A failed search (an empty path) or an unknown extension gives null before any file is
    // opened.
    if (tPath.empty() || !gfxFormatOf(tPath, eFormat)) return nullptr;
    return gfxDecode(tPath, eFormat, load_bitmap, fnAllow);
}

}  // namespace

BITMAP* gfxLoad(const std::string& tFile, const std::string& tLocation) {
    BITMAP* mImage = gfxTryLoad(tFile, tLocation);
    return mImage ? mImage : Placeholder_();
}

BITMAP* gfxTryLoad(const std::string& tFile, const std::string& tLocation) {
    const std::string tFound = FindImage_(gfxRelativeName(tFile, tLocation));
    // The system's own images are not counted: the budget bounds what others bring.
    if (tFound.compare(0, sys_tSysPath.size(), sys_tSysPath) == 0) return Decode_(tFound, nullptr);
    // The callback runs after the header gives the size and before decoding, so a refused image is
    // never decoded; tFound names it in the refusal message.
    BITMAP* mImage = Decode_(tFound, [&tFound](int iWidth, int iHeight) {
        return gfxBudgetAllows(gfxImageBytes(iWidth, iHeight), tFound);
    });
    // Charged only once decoding succeeds; the charge is given back when the library frees the
    // bitmap.
    if (mImage) gfxBudgetCharge(mImage, tFound);
    return mImage;
}

BITMAP* gfxLoadFile(const std::string& tPath) {
    if (BITMAP* mImage = Decode_(tPath, nullptr)) return mImage;
    return Placeholder_();
}

BITMAP* gfxCopy(BITMAP* mFrom) {
    // The copy is charged under the original's file name, or "" when the original is not counted.
    const std::string tFile = gfxBudgetFile(mFrom);
    const std::string tNamed = "a copy of " + (tFile.empty() ? "an image" : tFile);
    // Checked before create_bitmap, so nothing over budget is allocated.
    if (!gfxBudgetAllows(gfxImageBytes(mFrom->w, mFrom->h), tNamed)) return nullptr;
    BITMAP* mCopy = create_bitmap(mFrom->w, mFrom->h);
    if (!mCopy) return nullptr;
    blit(mFrom, mCopy, 0, 0, 0, 0, mFrom->w, mFrom->h);
    gfxBudgetCharge(mCopy, tFile);
    return mCopy;
}

