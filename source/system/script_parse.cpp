#include "system/script_parse.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool IsSeparator_(int c) { return c == ' ' || c == '\n' || c == ','; }

// The white space a number may stand between: what strtoll skips before it in
// the "C" locale, whatever locale is in force.
bool IsBlank_(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }
}  // namespace

std::string parGet(CTextFile& pFile, int& iEnd) {
    std::string tToken;
    int c = pFile.Get();
    while (c == ' ' || c == '\n') c = pFile.Get();
    if (c == EOF) {
        iEnd = EOF;
        return tToken;
    }
    if (c == '"') {
        for (c = pFile.Get(); c != EOF && c != '"'; c = pFile.Get()) tToken += static_cast<char>(c);
        iEnd = c;
        return tToken;
    }
    // The first character belongs to the token whatever it is, a comma included.
    do {
        tToken += static_cast<char>(c);
        c = pFile.Get();
    } while (c != EOF && !IsSeparator_(c));
    iEnd = c;
    return tToken;
}

std::string parNext(CTextFile& pFile) {
    int iEnd;
    return parGet(pFile, iEnd);
}

int parSkipComment(CTextFile& pFile, int iEnd) {
    if (iEnd == '\n' || iEnd == EOF) return 0;
    for (int c = pFile.Get(); c != EOF && c != '\n'; c = pFile.Get()) {
    }
    return 0;
}

stWhole parWhole(const std::string& tToken) {
    stWhole w;
    const char* pStart = tToken.c_str();
    while (IsBlank_(*pStart)) pStart++;
    // A sign alone, or a sign before a blank, is no number.
    if (!std::isdigit(static_cast<unsigned char>(pStart[*pStart == '+' || *pStart == '-'])))
        return w;
    char* pEnd = nullptr;
    errno = 0;
    const long long iRead = std::strtoll(pStart, &pEnd, 10);
    const bool bOverflow = errno == ERANGE;
    while (IsBlank_(*pEnd)) pEnd++;
    // The whole token, a NUL inside it included.
    if (pEnd != tToken.c_str() + tToken.size()) return w;
    w.bWhole = true;
    w.bInRange = !bOverflow && iRead >= INT_MIN && iRead <= INT_MAX;
    w.iValue = static_cast<int>(std::clamp<long long>(iRead, INT_MIN, INT_MAX));
    return w;
}

std::string parNotWhole(const std::string& tToken) { return "\"" + tToken + "\" is not a whole number"; }

void parWarn(const std::string& tFile, const std::string& tRecord, const std::string& tReason) {
    std::fprintf(stderr, "%s: %s: %s\n", tFile.c_str(), tRecord.c_str(), tReason.c_str());
}
