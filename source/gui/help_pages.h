// The help manual's files: reading a page's tags into blocks and laying them out
// onto a page bitmap, and reading the menu of links.
#pragma once

#include <string>
#include <vector>

struct BITMAP;

inline constexpr int giHelpMenuEntries = 50;

// One menu entry.
struct stHelpMenu {
    std::string tName;  // the indent of its type, then its text line
    std::string tLink;  // the page it opens (no folder, no ".txt"); empty: a caption
    int iType = 0;      // 1 home, 2 book, 3 page; 0 when the entry names no type
};
using makeMenu = stHelpMenu;

// A block of a page as its closing tag ("/title", "/p", "/h1", "/h2", "/h6") or a
// "br" ends it, with the text gathered for it.
struct stHtmlBlock {
    std::string tTag;
    std::string tText;
};

// The file of page tName (no ".txt") in the manual's folder tFolder, or "" when
// the name would lead out of it or to another name: a folder separator or a
// zero byte in it, or "." or "..".
std::string htmPageFile(const std::string& tFolder, const std::string& tName);

// Reads the page file into the blocks it draws, in file order; text outside a
// block is dropped, and the end of the file drops an unfinished tag or block.
// False when the file cannot be opened.
bool htmReadPage(const std::string& tPath, std::vector<stHtmlBlock>& vBlocks);

// Lays the blocks out onto mPage from the top, with the margin at the left, the
// right and the top, and makes a "/title" block the title. Returns how many rows
// from the top the drawn blocks (and the "h1" rules) fill.
int htmLayOut(BITMAP* mPage, int iMargin, const std::vector<stHtmlBlock>& vBlocks,
              std::string& tTitle);

// The font a block's text is drawn in (a title's in the title line).
int htmBlockFont(const std::string& tTag);

// Reads at most 50 entries of the menu file into sMenu from entry 0; returns how
// many, or -1 when the file cannot be opened. Entries beyond those keep what they held.
int htmReadMenu(const std::string& tPath, stHelpMenu (&sMenu)[giHelpMenuEntries]);
