// Paints the game's one map (`map`) as the map editor would: ground terrain on
// layer 0, terrain with a base on layer 1 over Plains, placed units and flags.
#pragma once

#include <string>

// Terrain, class and faction numbers of the shipped rule set "classic".
namespace classic {
enum eTerrain : int {
    Plains = 1, Road = 2, Forest = 3, Hills = 4, Mountain = 5,
    Water = 6, Sand = 7, Wall = 8, Fort = 9, Village = 10,
};
enum eClass : int {
    Soldier = 1, Archer = 2, Mage = 3, Knight = 4, Cavalier = 5, Flier = 6, Scout = 7, Ballista = 8,
};
enum eFaction : int { Crimson = 1, Azure = 2, Verdant = 3, Golden = 4 };
}  // namespace classic

// A new map of the given size under rule set "classic": Plains everywhere, no
// units, no flags, the team as author.
void paintBegin(int iWidth, int iHeight, const std::string& tName, const std::string& tDescription);
// Replaces what the cell shows with one terrain of the classic rule set.
void paintTerrain(int iX, int iY, int iTerrain);
void paintUnit(int iX, int iY, int iClass, int iFaction);
void paintFlag(int iX, int iY, int iFaction);
