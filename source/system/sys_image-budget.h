// The memory that images from outside the system's own folder may hold at once.
// Each file of a rule set may declare a picture up to the size limit, so a few
// small files could fill the memory: an image that would pass the budget is
// refused, and what an image holds is given back when the library frees it,
// whoever frees it.
#pragma once

#include <string>

struct BITMAP;

// Far above what a rule set's pictures and its units' recoloured sheets need.
inline constexpr long long giImageBudget = 256LL << 20;

// The budget in force: giImageBudget; tests lower it.
extern long long sys_iImageBudget;

// The bytes a w by h picture holds at the colour depth images are loaded in.
long long gfxImageBytes(int iWidth, int iHeight);
// True when iBytes more fit in the budget; otherwise false, with a line on
// standard error naming tFile.
bool gfxBudgetAllows(long long iBytes, const std::string& tFile);
// Counts mImage against the budget until the library frees it; tFile names it.
void gfxBudgetCharge(BITMAP* mImage, const std::string& tFile);
// The bytes counted now.
long long gfxBudgetUsed();
// The file a counted image came from; "" for one that is not counted.
std::string gfxBudgetFile(BITMAP* mImage);
