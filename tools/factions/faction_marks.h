// The small faction images: the icon on every unit, the flag on owned map cells
// and the header of the battle screen, each in the faction's palette and emblem.
#pragma once

#include "factions/faction_look.h"

struct BITMAP;

// 13 by 13: a shield with the emblem, magenta around it.
BITMAP* factionIcon(const stFaction& sFaction);
// A 96 by 96 frame, light pink around a pole standing in the cell area (x 32..63,
// y 48..79) and the cloth waving above it.
BITMAP* factionFlag(const stFaction& sFaction);
// 176 by 184: a banner with the emblem over a framed dark panel that the battle
// screen writes four lines into from y 112; magenta around both.
BITMAP* factionHeader(const stFaction& sFaction);
