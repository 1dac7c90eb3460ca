// The full-figure portraits of the four classic faction leaders (256 by 400 on
// magenta), shown by the turn banner and the unit status window.
#pragma once

#include "factions/faction_look.h"

struct BITMAP;

BITMAP* leaderPortrait(const stFaction& sFaction);
