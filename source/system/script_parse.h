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
// A token read as a whole number: decimal digits after an optional sign, with
// white space allowed before and after them. Every file reader takes its numbers
// so, and tells or refuses a token that is anything else ("2x", "=", "", "-").
struct stWhole {
    bool bWhole = false;    // the token is a whole number
    bool bInRange = false;  // and it lies within an int
    int iValue = 0;         // the number, held at the nearer end of an int; 0 if none
};
stWhole parWhole(const std::string& tToken);
// Why a token that is not a whole number is skipped, quoting it as written.
std::string parNotWhole(const std::string& tToken);
// One line on standard error for the author of a data file: the file, the record
// and the reason.
void parWarn(const std::string& tFile, const std::string& tRecord, const std::string& tReason);
