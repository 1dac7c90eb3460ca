// Draws the classic rule set's item, skill and movement-type icons as 32x32 RGB
// PNGs on magenta, each in the folder the game looks it up in:
//   make_ruleset_icons [rule-set folder]
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "icons/ruleset_icons.h"

int main(int argc, char** argv) {
    const std::filesystem::path sRuleSet = argc > 1 ? argv[1] : "game/shared/rulesets/classic";
    toolStartAllegro();
    const struct {
        const char* tFolder;
        std::vector<stNamedSketch> vIcons;
    } sGroups[] = {
        {"images/items", itemIcons()}, {"images/skills", skillIcons()}, {"attributes", movementIcons()}};

    bool bFailed = false;
    for (const auto& g : sGroups) {
        const std::filesystem::path sFolder = sRuleSet / g.tFolder;
        std::filesystem::create_directories(sFolder);
        for (const stNamedSketch& s : g.vIcons) {
            const std::string tPath = (sFolder / (std::string(s.tName) + ".png")).string();
            BITMAP* mIcon = iconFromSketch(32, s.fDraw);
            if (save_png(tPath.c_str(), mIcon, nullptr) != 0) {
                std::fprintf(stderr, "make_ruleset_icons: cannot write %s\n", tPath.c_str());
                bFailed = true;
            }
            destroy_bitmap(mIcon);
        }
    }
    return bFailed ? 1 : 0;
}
