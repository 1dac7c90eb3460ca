// How the four classic factions are told apart: the chart palette their cloth is
// dyed in, and the emblem (charge) on their shields, flags and banners.
#pragma once

#include <vector>

#include "factions/shape_mask.h"
#include "units/unit_chart.h"

enum class eEmblem { Tower, Anchor, Tree, Sun };

struct stFaction {
    const char* tStem;  // file names are <stem>_icon, <stem>_header, <stem>_full, <stem>_flag
    ePalette eCloth;  // the faction's "color" in faction.data, counted from 0
    eEmblem eSign;
    stRgb sSign;      // the emblem's colour on the faction's cloth
};

// In faction.data order: Crimson Order, Azure League, Verdant Wardens, Golden Host.
const std::vector<stFaction>& factionList();

stRgb factionShade(const stFaction& sFaction, int iShade);

// The emblem over the unit square of shapeMask.
Shape emblemShape(eEmblem eEmblem);
// The emblem drawn pixel by pixel at 7 by 7, where sampling the shape would lose it.
stGrid<bool> emblemGlyph(eEmblem eEmblem);
