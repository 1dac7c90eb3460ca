// River Crossing: a first battle on one screen. The river bends through the
// middle; two sand fords are the only ways over for anything but a flier.
#include "maps/map_art.h"
#include "maps/map_designs.h"
#include "maps/map_paint.h"

void designRiverCrossing() {
    using namespace classic;
    paintBegin(20, 15, "River Crossing",
               "Crimson Order and Azure League meet at the two fords of a bending river.");
    // The west bank; the east bank is the same ground turned half around.
    artPaint({
                 "ff..hh..~~",
                 "f.......~~",
                 "..f...hs~~",
                 "...=====ss",
                 "...=..f.~~",
                 "hh.=.ff.~~",
                 "h..=..f.~~",
                 ".F==....~~",
                 "...=...h..",
                 "..f=...hh.",
                 "...=..f..f",
                 ".f.=======",
                 "ff.....ff.",
                 "f..hh.....",
                 "ff.hhh..f.",
             },
             eSymmetry::Turn);
    artPlaceUnits({{{3, 7}, Knight}, {{2, 5}, Soldier}, {{1, 6}, Archer}, {{1, 8}, Mage}, {{2, 9}, Cavalier}},
                  eSymmetry::Turn, {Crimson, Azure});
}
