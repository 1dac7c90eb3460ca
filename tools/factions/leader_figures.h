// The full-figure portraits of the four classic faction leaders (256 by 464 on
// magenta, the face within the status window's portrait window), shown by the turn
// banner and the unit status window.
#pragma once

#include "factions/faction_look.h"

struct BITMAP;

BITMAP* leaderPortrait(const stFaction& sFaction);
