// Accent pictures and how they are set over their base letters.
#include "fonts/accent_compose.h"

#include <algorithm>

namespace {

// The values index tAccents, so their order must match that array's.
enum eAccent { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring };

// Every picture in tAccents must be this wide and this tall, since Compose_ centres and makes room
// for the accent by these sizes alone.
constexpr int iAccentWidth = 5;
constexpr int iAccentHeight = 2;

// Two rows of five columns each, '#' is ink.
const char* const tAccents[] = {
    ".#...|..#..", "...#.|..#..", "..#..|.#.#.", ".##.#|#..#.", ".#.#.|.....", ".###.|.#.#.",
};

// Small i-accents go on the dotless i so that the accent does not land on a dot; fBase must answer
// this code.
constexpr int iDotlessI = 0x131;

struct stComposed {
    int iCode;
    int iBase;
    eAccent eMark;
};

// Searched in order by withDrawnAccents; a code missing here goes straight to fGlyph.
const stComposed sComposed[] = {
    {0xC0, 'A', Grave},      {0xC1, 'A', Acute},      {0xC2, 'A', Circumflex},
    {0xC3, 'A', Tilde},      {0xC4, 'A', Diaeresis},  {0xC5, 'A', Ring},
    {0xC8, 'E', Grave},      {0xC9, 'E', Acute},      {0xCA, 'E', Circumflex},
    {0xCB, 'E', Diaeresis},  {0xCC, 'I', Grave},      {0xCD, 'I', Acute},
    {0xCE, 'I', Circumflex}, {0xCF, 'I', Diaeresis},  {0xD1, 'N', Tilde},
    {0xD2, 'O', Grave},      {0xD3, 'O', Acute},      {0xD4, 'O', Circumflex},
    {0xD5, 'O', Tilde},      {0xD6, 'O', Diaeresis},  {0xD9, 'U', Grave},
    {0xDA, 'U', Acute},      {0xDB, 'U', Circumflex}, {0xDC, 'U', Diaeresis},
    {0xDD, 'Y', Acute},      {0xE0, 'a', Grave},      {0xE1, 'a', Acute},
    {0xE2, 'a', Circumflex}, {0xE3, 'a', Tilde},      {0xE4, 'a', Diaeresis},
    {0xE5, 'a', Ring},       {0xE8, 'e', Grave},      {0xE9, 'e', Acute},
    {0xEA, 'e', Circumflex}, {0xEB, 'e', Diaeresis},  {0xEC, iDotlessI, Grave},
    {0xED, iDotlessI, Acute}, {0xEE, iDotlessI, Circumflex}, {0xEF, iDotlessI, Diaeresis},
    {0xF1, 'n', Tilde},      {0xF2, 'o', Grave},      {0xF3, 'o', Acute},
    {0xF4, 'o', Circumflex}, {0xF5, 'o', Tilde},      {0xF6, 'o', Diaeresis},
    {0xF9, 'u', Grave},      {0xFA, 'u', Acute},      {0xFB, 'u', Circumflex},
    {0xFC, 'u', Diaeresis},  {0xFD, 'y', Acute},      {0xFF, 'y', Diaeresis},
};

// An empty grid gives 0, so the accent then sits right above the mask's top row.
int FirstInkRow_(const stGrid<bool>& sInk) {
    for (int iY = 0; iY < sInk.iHeight; iY++)
        for (int iX = 0; iX < sInk.iWidth; iX++)
            if (sInk.At(iX, iY)) return iY;
    return 0;
}

// Any code below 'a' counts, so the dotless i (0x131) is a small letter.
bool IsCapital_(int iLetter) { return iLetter < 'a'; }

// The base letter with the accent centred over it, iGap rows above the letter's
// top row; the mask grows upwards where the accent needs room.
stGlyphMask Compose_(const stGlyphMask& sBase, eAccent eMark, int iGap) {
    // For example, ink starting in row 2 with a gap of 1 gives 2 - 1 - 2 = -1, so the mask grows
    // one row up.
    const int iAccentTop = FirstInkRow_(sBase.sInk) - iGap - iAccentHeight;
    const int iGrowUp = std::max(0, -iAccentTop);
    // Integer division truncates toward zero: a base 7 wide puts the accent at column 1, one 3
    // wide at column -1, so iLeft becomes -1 and the new mask is 5 wide.
    const int iAccentX = (sBase.sInk.iWidth - iAccentWidth) / 2;
    const int iLeft = std::min(0, iAccentX);
    const int iWidth = std::max(sBase.sInk.iWidth, iAccentX + iAccentWidth) - iLeft;

    stGlyphMask sGlyph;
    // The extra rows go on top, so iTop grows with them and the base letter keeps its place on the
    // baseline.
    sGlyph.iTop = sBase.iTop + iGrowUp;
    sGlyph.sInk = stGrid<bool>(iWidth, sBase.sInk.iHeight + iGrowUp);
    for (int iY = 0; iY < sBase.sInk.iHeight; iY++)
        for (int iX = 0; iX < sBase.sInk.iWidth; iX++)
            if (sBase.sInk.At(iX, iY)) sGlyph.sInk.Set(iX - iLeft, iY + iGrowUp, true);

    // A '|' starts the accent's next row back at its left column; every other character moves one
    // column right.
    int iX = iAccentX - iLeft;
    int iY = iAccentTop + iGrowUp;
    for (const char* p = tAccents[eMark]; *p; p++) {
        if (*p == '|') {
            iY++;
            iX = iAccentX - iLeft;
            continue;
        }
        if (*p == '#') sGlyph.sInk.Set(iX, iY, true);
        iX++;
    }
    return maskTrimColumns(sGlyph);
}

}  // namespace

// The returned function holds copies of both sources; a small letter gets a drawn accent only with
// AllLetters and otherwise falls through to fGlyph.
GlyphSource withDrawnAccents(GlyphSource fGlyph, GlyphSource fBase, eDrawnAccents eWhich) {
    return [fGlyph, fBase, eWhich](int iCodePoint) {
        for (const stComposed& c : sComposed) {
            if (c.iCode != iCodePoint) continue;
            const bool bCapital = IsCapital_(c.iBase);
            if (bCapital || eWhich == eDrawnAccents::AllLetters)
                return Compose_(fBase(c.iBase), c.eMark, bCapital ? 0 : 1);
        }
        return fGlyph(iCodePoint);
    };
}
