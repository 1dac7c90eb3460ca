// Movement reach, attack rings and cheapest paths of a unit over the map. The
// searches keep their working arrays for the whole run and allocate nothing.
#pragma once

// Reach codes of CMap::iRange.
inline constexpr int giReachNone = 0;
inline constexpr int giReachMove = 1;     // a move may end here
inline constexpr int giReachPass = 2;     // reachable, but another unit stands here
inline constexpr int giReachAttack = 3;   // attackable only
inline constexpr int giReachBoth = 4;     // reachable and attackable

int aiHeuristic(int iX1, int iY1, int iX2, int iY2);
// Marks the unit's attack rings around (iX, iY) over the existing codes: 0 becomes
// 3 and 1 becomes 4.
int aiAttackRange(int iUnit, int iX, int iY);
// Clears the reach codes and marks where the unit can move with its movement points
// left (a cell whose cheapest path costs no more than them) and what it can attack.
int aiRange(int iUnit);
// The cheapest path from the unit's cell to (iX, iY) into its vPath; -1 (and an
// empty path) when the cell cannot be reached. Movement points are not looked at.
int aiFindPath(int iUnit, int iX, int iY, bool bIgnoreCost);
