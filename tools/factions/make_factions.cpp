// Draws the images of every classic faction into its "teams" folder: the icon, the
// battle-screen header, the leader's full figure and the map flag:
//   make_factions [output folder]
#include <string>

#include "common/image_save.h"
#include "factions/faction_marks.h"
#include "factions/leader_figures.h"

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/shared/rulesets/classic/images/teams/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    bool bFailed = false;
    for (const stFaction& sFaction : factionList()) {
        const std::string tStem = tFolder + sFaction.tStem;
        bFailed |= !imageSave(factionIcon(sFaction), tStem + "_icon.png", "make_factions");
        bFailed |= !imageSave(factionHeader(sFaction), tStem + "_header.png", "make_factions");
        bFailed |= !imageSave(leaderPortrait(sFaction), tStem + "_full.png", "make_factions");
        bFailed |= !imageSave(factionFlag(sFaction), tStem + "_flag.png", "make_factions");
    }
    return bFailed ? 1 : 0;
}
