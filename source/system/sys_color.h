// The faction colour chart and the per-pixel colour tools used on loaded images.
// Each tool gives the image it recolours a new number (sys_image-watch): a
// picture drawn from it may change while its address stays the same.
#pragma once

struct BITMAP;

inline constexpr int giChartRows = 20;      // rows of giColorChart
inline constexpr int giChartPalettes = 10;  // palettes the chart image defines (rows 0 to 9)
inline constexpr int giChartShades = 7;     // shades per palette (columns 0 to 6)
inline constexpr int giChartColumns = 10;

// Row = palette, column = shade; filled from the rule set's chart image by colorGet.
extern int giColorChart[giChartRows][giChartColumns];

int colorGet();
// Replaces each shade of palette iFrom by the same shade of palette iTo.
int colorSwap(BITMAP* bImage, int iFrom, int iTo);
// Both swaps at once, decided on the colours before either: a pixel that the
// first pair recolours is not recoloured again by the second.
int colorSwapBoth(BITMAP* bImage, int iFrom1, int iTo1, int iFrom2, int iTo2);
// Darkens every pixel that is not the mask colour by 64 per channel.
int colorGray(BITMAP* bImage);
int colorReplace(BITMAP* bImage, int iColor, int iReplace);
