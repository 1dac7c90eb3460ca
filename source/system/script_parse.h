// The data-file token reader: tokens end at a space, a line feed or a comma;
// a double-quoted token may hold them. Shared by the rule-set loaders and the music list.
#pragma once

#include <string>

#include "system/sys_textfile.h"

// The next token ("" at the end of the file). iEnd receives the character that
// ended it: ' ', '\n' or ',' (consumed), '"' after a quoted token, or EOF.
std::string parGet(CTextFile& pFile, int& iEnd);
std::string parNext(CTextFile& pFile);
// After a "#" token that ended with iEnd: skips the rest of its line, unless the
// token was itself ended by the line end (or the file end).
int parSkipComment(CTextFile& pFile, int iEnd);
// A decimal number from the start of a token (white space, a sign, digits); 0 if none.
int parInt(const std::string& tToken);
