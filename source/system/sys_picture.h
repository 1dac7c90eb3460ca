// A picture as the list of its drawing steps, bottom to top: what a screen shows
// and what it is drawn from, in one. Two equal pictures paint the same pixels, so
// a frame whose picture equals the one shown need not be drawn; two pictures
// that differ in a few steps differ on the screen only where those steps draw.
#pragma once

#include <string>
#include <vector>

#include "system/sys_screen.h"

struct BITMAP;

class CPicture {
public:
    void Clear();

    // The steps, each drawn over those before it. Bitmaps are named by their
    // number (sys_image-watch) besides their address: one drawn into since, or a
    // new one at a freed one's address, makes another picture.
    void Fill(int iColor);  // every pixel
    // A part of m copied: wholly (Blit), or but its mask-colour pixels (Masked).
    void Blit(BITMAP* m, int iFromX, int iFromY, int iX, int iY, int iW, int iH);
    void Masked(BITMAP* m, int iFromX, int iFromY, int iX, int iY, int iW, int iH);
    // Frame iFrame of a row of iFrames frames of iW by iH side by side from
    // (iRowX, iRowY) in m (a sprite sheet's), masked: it covers on the screen what
    // any frame of the row covers, so that another frame's picture differs from it
    // only there.
    void SheetFrame(BITMAP* m, int iRowX, int iRowY, int iFrame, int iFrames, int iX, int iY,
                    int iW, int iH);
    void Sprite(BITMAP* m, int iX, int iY);  // all of m, masked
    // All of m blended over what lies below: at a translucency level (0 to 255),
    // or by m's own alpha channel.
    void Translucent(BITMAP* m, int iX, int iY, int iLevel);
    void Alpha(BITMAP* m, int iX, int iY);
    // Rectangles between two corners, in any order, both inclusive: blended at a
    // translucency level, filled, or outlined.
    void Shade(int iX1, int iY1, int iX2, int iY2, int iColor, int iLevel);
    void Box(int iX1, int iY1, int iX2, int iY2, int iColor);
    void Frame(int iX1, int iY1, int iX2, int iY2, int iColor);
    // A text as txtOut, txtCenter or txtRight draw it (iAlign of sys_font), its
    // first iCount characters (< 0: all); only inside cClip, when given.
    void Text(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
              int iAlign, const stScreenArea* pClip = nullptr);
    // Every step of o, after these.
    void Add(const CPicture& o);

    // Paints the steps into the back buffer (texts into the text target, which is
    // the back buffer), within its clipping: within any part of the screen it
    // gives the pixels that painting it whole gives there.
    void Paint() const;
    bool operator==(const CPicture& o) const;
    // Appends the parts of the screen where this picture may paint other pixels
    // than o, at most iMostSteps steps apart; false when they differ in more
    // steps (drawn whole then).
    bool Changes(const CPicture& o, int iMostSteps, std::vector<stScreenArea>& vAreas) const;
    int Steps() const { return static_cast<int>(vSteps.size()); }

private:
    enum class eKind : int { Fill, Blit, Masked, Translucent, Alpha, Shade, Box, Frame, Text };
    // One step; what iArg holds depends on the kind (see Paint_). No padding
    // between the fields: two pictures of equal steps have equal bytes.
    struct stStep {
        BITMAP* m;     // the bitmap drawn, or a text's font sheet
        int iSerial;   // its number
        eKind e;
        int iText;     // a Text step's text in vTexts, else -1
        int iArg[11];
    };
    static_assert(sizeof(stStep) == sizeof(BITMAP*) + 14 * sizeof(int), "a step has no padding");
    std::vector<stStep> vSteps;
    // The texts of the Text steps, in order; kept between pictures with their
    // storage, so a picture made again each frame allocates nothing.
    std::vector<std::string> vTexts;
    int iTexts = 0;

    stStep& Add_(eKind e, BITMAP* m);
    void Paint_(const stStep& s) const;
    // Where on the screen the step may change pixels; it never reads a bitmap
    // that no longer holds what the step drew.
    stScreenArea Area_(const stStep& s) const;
    // Step i of this picture is step j of o.
    bool Same_(int i, const CPicture& o, int j) const;
};
