// The shipped maps: each builder paints its map into `map`, ready for saveMap.
#pragma once

// 20 by 15, Crimson Order against Azure League across a river with two fords.
void designRiverCrossing();
// 40 by 30, a fort and village in each corner for all four factions, a lake between.
void designFourCrowns();
// 35 by 25, three factions that each hold three flags.
void designThreeBanners();
// 120 by 120, generated ground for benchmarks: four factions of 25 units.
void designGreatExpanse();
