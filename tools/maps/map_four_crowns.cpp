// Four Crowns: a game for four, a corner each. Two rings of road join the corners:
// the outer one through mountain passes, the inner one round the central lake.
#include "maps/map_art.h"
#include "maps/map_designs.h"
#include "maps/map_paint.h"

void designFourCrowns() {
    using namespace classic;
    paintBegin(40, 30, "Four Crowns",
               "Four factions hold a fort and a village in each corner, with a lake and two rings of "
               "road between them.");
    // The north-west corner; the other three are its mirror images.
    artPaint({
                 "ff.......ff..fhMMMMM",
                 "f.....#.h.ff..hhMMMM",
                 "......#..h......hhMM",
                 "...F================",
                 "...===..........hMMM",
                 "...=.==.....ff.hMMMM",
                 ".##=..=V=...ff..hhMM",
                 "...=....===..f....hh",
                 "f..=......==========",
                 "ff.=.hh....=......ss",
                 "...=..h.ff.=.h..sss~",
                 "hh.=.h..ff.=h..ss~~~",
                 "MMh=hMh..f.=..fs~~~~",
                 "MMM=MMhff..=.fss~~~~",
                 "MMM=MMMh...=..s~~~~~",
             },
             eSymmetry::MirrorXY);
    artPlaceUnits({{{4, 2}, Knight},
                   {{2, 3}, Soldier},
                   {{2, 2}, Archer},
                   {{1, 3}, Mage},
                   {{5, 3}, Cavalier},
                   {{1, 1}, Flier},
                   {{3, 5}, Scout}},
                  eSymmetry::MirrorXY, {Crimson, Azure, Verdant, Golden});
}
