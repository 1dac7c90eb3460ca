#include "gui/help_pages.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_textfile.h"

namespace {

bool IsBlank_(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// How a block is drawn; iGapFont 0: no blank line after it.
struct stBlockStyle {
    const char* tTag;
    int iFont;
    bool bCentred;
    bool bRule;  // a white line under the text
    int iGapFont;
};

const stBlockStyle sStyles[] = {
    {"/p", 3, false, false, 3},
    {"/h1", 2, true, true, 2},
    {"/h2", 2, true, false, 2},
    {"/h6", 1, true, false, 2},
    {"br", 2, false, false, 0},
};

constexpr int iTitleFont = 2;  // the viewer's title line

const stBlockStyle* Style_(const std::string& tTag) {
    for (const stBlockStyle& s : sStyles)
        if (tTag == s.tTag) return &s;
    return nullptr;
}

bool Opens_(const std::string& tName) {
    return tName == "title" || tName == "p" || tName == "h1" || tName == "h2" || tName == "h6";
}

}  // namespace

std::string htmPageFile(const std::string& tFolder, const std::string& tName) {
    if (tName.empty() || tName == "." || tName == ".." ||
        tName.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return "";
    return tFolder + tName + ".txt";
}

bool htmReadPage(const std::string& tPath, std::vector<stHtmlBlock>& vBlocks) {
    vBlocks.clear();
    CTextFile pFile;
    if (!pFile.Open(tPath)) return false;
    bool bGathering = false;
    std::string tPending;
    std::string tBlock;
    for (int c = pFile.Get(); c != EOF; c = pFile.Get()) {
        if (c != '<') {
            tPending += static_cast<char>(c);
            continue;
        }
        if (bGathering) tBlock += tPending;
        tPending.clear();
        std::string tName;
        for (c = pFile.Get(); c != EOF && c != '>' && !IsBlank_(c); c = pFile.Get())
            tName += static_cast<char>(c);
        while (c != EOF && c != '>') c = pFile.Get();
        if (c == EOF) break;
        if (Opens_(tName)) {
            bGathering = true;
        } else if (tName == "/title" || Style_(tName)) {
            vBlocks.push_back({tName, tBlock});
            tBlock.clear();
            if (tName != "br") bGathering = false;
        }
    }
    return true;
}

int htmLayOut(BITMAP* mPage, int iMargin, const std::vector<stHtmlBlock>& vBlocks,
              std::string& tTitle) {
    txtSetBitmap(mPage);
    const int iWrap = mPage->w - 2 * iMargin;
    const int iCentre = mPage->w / 2;
    int iY = iMargin;
    int iBottom = iMargin;
    for (const stHtmlBlock& b : vBlocks) {
        if (b.tTag == "/title") {
            tTitle = b.tText;
            continue;
        }
        const stBlockStyle* s = Style_(b.tTag);
        if (!s) continue;
        // Each block moves the next down by the lines it is drawn in: a centred one
        // breaks inside a word wider than the page, a left-aligned one never does.
        if (s->bCentred) {
            txtCenter(s->iFont, iCentre, iY, b.tText, iWrap, -1);
            iY += txtAlignedHeight(s->iFont, b.tText, iWrap, -1);
        } else {
            txtOut(s->iFont, iMargin, iY, b.tText, iWrap, -1);
            iY += txtHeight(s->iFont, b.tText, iWrap, -1);
        }
        iBottom = iY;
        if (s->bRule) {
            line(mPage, iMargin, iY, mPage->w - iMargin, iY, makecol(255, 255, 255));
            iBottom = iY + 1;
        }
        if (s->iGapFont) iY += txtHeight(s->iGapFont, " ", iWrap, -1);
    }
    txtSetBitmap(mBuffer);
    return iBottom;
}

int htmBlockFont(const std::string& tTag) {
    if (tTag == "/title") return iTitleFont;
    const stBlockStyle* s = Style_(tTag);
    return s ? s->iFont : 0;
}

namespace {

// The menu's entry types, numbered from 1 in this order.
const char* const tEntryTypes[] = {"home", "book", "page"};

// Reads one entry after its "<": the tag with its type keyword and link, the rest
// of the tag's line and the text line after it. False when the file ends first.
bool ReadEntry_(CTextFile& pFile, stHelpMenu& e) {
    std::string tKeyword;
    int c;
    for (c = pFile.Get(); c != EOF && c != '>'; c = pFile.Get()) {
        if (IsBlank_(c)) continue;
        tKeyword += static_cast<char>(c);
        int iType = 0;
        for (int t = 0; t < 3; t++)
            if (tKeyword == tEntryTypes[t]) iType = t + 1;
        if (iType) {
            e.iType = iType;
            e.tName.assign(2 * (iType - 1), ' ');
            e.tLink.clear();
            tKeyword.clear();
        } else if (tKeyword == "link=") {
            // The keyword stays "link=" and only grows: nothing after it is a keyword.
            for (c = pFile.Get(); c != EOF && c != '"'; c = pFile.Get()) {
            }
            for (c = pFile.Get(); c != EOF && c != '"'; c = pFile.Get())
                e.tLink += static_cast<char>(c);
        }
    }
    std::string tLine;
    if (c == EOF || !pFile.GetLine(tLine) || !pFile.GetLine(tLine)) return false;
    e.tName += tLine;
    return true;
}

}  // namespace

int htmReadMenu(const std::string& tPath, stHelpMenu (&sMenu)[giHelpMenuEntries]) {
    CTextFile pFile;
    if (!pFile.Open(tPath)) return -1;
    int iEntries = 0;
    for (int c = pFile.Get(); c != EOF && iEntries < giHelpMenuEntries; c = pFile.Get()) {
        if (c == '#') {
            while (c != EOF && c != '\n') c = pFile.Get();
        } else if (c == '<') {
            // Each entry starts empty: one that names no type gets no indent and
            // no link, rather than what the slot held from an earlier reading.
            stHelpMenu e;
            if (!ReadEntry_(pFile, e)) break;
            sMenu[iEntries++] = e;
        }
    }
    return iEntries;
}
