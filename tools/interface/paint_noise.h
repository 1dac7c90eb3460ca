// Smooth value noise for painted backdrops, computed from integer hashes so that a
// regenerated image matches the committed one byte for byte.
#pragma once

// A smooth field in 0..1 with features about one unit apart; each seed is its own field.
double noiseValue(double x, double y, unsigned iSeed);
// iOctaves layers of noiseValue, each twice as fine and half as strong; still 0..1.
double noiseFractal(double x, double y, unsigned iSeed, int iOctaves);
