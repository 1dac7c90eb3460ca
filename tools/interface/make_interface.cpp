// Draws the game's interface images into the folder tree under game/system/images/
// (backdrops, logo, battle elements, status window):
//   make_interface [images folder]
// Everything is RGB PNG with magenta or pink for clear pixels, except the logo
// (RGBA, blended by its own alpha) and the language chooser's JPEG backdrop.
#include <allegro.h>
#include <jpgalleg.h>
#include <loadpng.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "interface/backdrops.h"
#include "interface/hp_bar.h"
#include "interface/logo.h"
#include "interface/menu_icons.h"
#include "interface/path_arrow.h"
#include "interface/status_window.h"

namespace {

struct stImage {
    std::string tPath;  // under the images folder, with the extension that picks the format
    std::function<BITMAP*()> fDraw;
};

std::vector<stImage> Images_() {
    std::vector<stImage> vImages = {
        // Uncompressed: the title page is the first picture the game shows, and a
        // plain BMP is read several times faster than a PNG is decoded.
        {"bg/title_01.bmp", duskBattlefieldDraw},
        {"bg/generic_01.jpg", mapTableDraw},
        {"titles/logo_01.png", logoDraw},
        {"elements/hp_bar.png", hpBarDraw},
        {"elements/movement.png", arrowSheetDraw},
        {"gui/stats_bg.png", statusBackdropDraw},
        {"gui/stats_01.png", statusFrameDraw},
        {"gui/stats_02.png", statusStatsOverlayDraw},
        {"gui/stats_04.png", statusTextOverlayDraw},
        {"gui/stat_row.png", statusRowDraw},
    };
    for (const stNamedSketch& s : menuIcons())
        vImages.push_back({std::string("elements/") + s.tName + ".png", [s] { return iconFromSketch(16, s.fDraw); }});
    return vImages;
}

// JPEG at high quality without chroma subsampling, so the backdrop's colours stay
// clean; BMP as the library writes it (24 bits a pixel).
bool Save_(const std::string& tPath, BITMAP* mImage) {
    auto ends = [&tPath](const char* tExtension) {
        const std::string t = tExtension;
        return tPath.size() > t.size() && tPath.compare(tPath.size() - t.size(), t.size(), t) == 0;
    };
    if (ends(".jpg")) return save_jpg_ex(tPath.c_str(), mImage, nullptr, 92, JPG_SAMPLING_444, nullptr) == 0;
    if (ends(".bmp")) return save_bmp(tPath.c_str(), mImage, nullptr) == 0;
    return save_png(tPath.c_str(), mImage, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path sFolder = argc > 1 ? argv[1] : "game/system/images";
    toolStartAllegro();
    bool bFailed = false;
    for (const stImage& i : Images_()) {
        const std::filesystem::path sPath = sFolder / i.tPath;
        std::filesystem::create_directories(sPath.parent_path());
        BITMAP* mImage = i.fDraw();
        if (!Save_(sPath.string(), mImage)) {
            std::fprintf(stderr, "make_interface: cannot write %s\n", sPath.string().c_str());
            bFailed = true;
        }
        destroy_bitmap(mImage);
    }
    return bFailed ? 1 : 0;
}
