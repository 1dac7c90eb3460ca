// The battle screen's drawing rules that tests check on their own.
#pragma once

#include <string>
#include <vector>

#include "data/unit_data.h"

// The piece of the path-arrow strip for step k of a path of at least two steps:
// a tail at the first step, a head at the last, straight pieces and corners
// between; 0 where no rule applies.
int displayArrowPiece(const std::vector<sPath>& vPath, int k);
// The length in pixels (0 to 20) of a hit-point bar showing iBar of iMax.
int displayBarLength(int iBar, int iMax);
// The faction header's text: name, gold, units, and flags only when the faction held any.
std::string displayHeaderText(int iFaction);
// A count on the turn banner: the number and the text of tMany, or of tOne when
// the number is 1.
std::string displayCount(int iCount, const char* tMany, const char* tOne);
