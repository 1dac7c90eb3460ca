// Three Banners: a flag battle for three. Crimson Order holds a walled keep in the
// north, Verdant Wardens and Golden Host the south-west and south-east, split by a
// ridge with one pass; every faction falls with its last flag.
#include "maps/map_art.h"
#include "maps/map_designs.h"
#include "maps/map_paint.h"

void designThreeBanners() {
    using namespace classic;
    paintBegin(35, 25, "Three Banners",
               "Three factions each guard a fort and two villages under their banner; lose all three "
               "and you are out.");
    // The west half up to the middle column; the east half is its mirror image.
    artPaint({
                 "ff....hh...fff....",
                 "f..........ff#####",
                 "...ff........#....",
                 "..fff........#...F",
                 "...f......h.......",
                 ".........hh..#...=",
                 ".............###.=",
                 "..hh.............=",
                 ".....s~~s...V....=",
                 ".....s~~~s..=....=",
                 "..f...s~s...=....=",
                 ".ff....s....=...h=",
                 ".ff.......========",
                 "......ff..=..f....",
                 "..V.......=....hMM",
                 ".f........=.ff.hMM",
                 "ff...hh...=..fhMMM",
                 "fff...h...=...hMMM",
                 ".ff.......=....hMM",
                 "..........=.....hh",
                 "....F=============",
                 "................hh",
                 ".hh.....ff.....hMM",
                 "........fV....hMMM",
                 "ff......ff...hMMMM",
             },
             eSymmetry::MirrorX);
    // Crimson stands on both sides of the middle; the south-west is mirrored for Golden.
    artPlaceUnits({{{16, 4}, Knight}, {{15, 3}, Archer}, {{16, 7}, Cavalier}, {{14, 5}, Scout}},
                  eSymmetry::MirrorX, {Crimson, Crimson});
    artPlaceUnits({{{5, 19}, Knight},
                   {{3, 21}, Knight},
                   {{3, 19}, Archer},
                   {{5, 21}, Archer},
                   {{6, 20}, Cavalier},
                   {{4, 18}, Cavalier},
                   {{2, 20}, Scout},
                   {{4, 22}, Scout}},
                  eSymmetry::MirrorX, {Verdant, Golden});
    // The middle fort is its own mirror image: Crimson's third flag.
    artPlaceFlags({{17, 3}, {12, 8}}, eSymmetry::MirrorX, {Crimson, Crimson});
    artPlaceFlags({{4, 20}, {2, 14}, {9, 23}}, eSymmetry::MirrorX, {Verdant, Golden});
}
