#include "system/script_parse.h"

#include <climits>
#include <cstdlib>

namespace {
bool IsSeparator_(int c) { return c == ' ' || c == '\n' || c == ','; }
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

int parInt(const std::string& tToken) {
    long iValue = std::strtol(tToken.c_str(), nullptr, 10);
    if (iValue > INT_MAX) return INT_MAX;
    if (iValue < INT_MIN) return INT_MIN;
    return static_cast<int>(iValue);
}
