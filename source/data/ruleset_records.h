// The record grammar of the rule-set table files: records of a keyword, a header
// and a block of keys up to "}", with one level of nested capitalised blocks and
// "#" comments between records. The end of the file ends every record and block.
// Also the tables' slots: cleared before a load, filled by number, counted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "system/script_parse.h"
#include "system/sys_textfile.h"

class CRecordFile {
public:
    std::string tInput;   // the current token
    std::string tRecord;  // the record being read, as its warnings name it: "CLASS 4 Knight"

    // The next token, leaving tInput as it is.
    std::string Read();
    // tToken as a number into iValue when it is a whole number; otherwise iValue
    // keeps what it holds and the token is told as the value of tWhat. True when read.
    bool Number(const std::string& tToken, const std::string& tWhat, int& iValue) const;
    // Number for the next token, leaving tInput as it is.
    bool ReadNumber(const std::string& tWhat, int& iValue);
    // Reads the next token into tInput.
    const std::string& Advance();
    bool AtEnd() const { return pFile.Eof(); }
    // When tInput is tKey: skips one separator token when bSeparator, then reads a
    // number into iValue (Number); with bKeepKey tInput stays the key, else it
    // becomes the number's token.
    bool NumberKey(const char* tKey, int& iValue, bool bSeparator, bool bKeepKey);
    // The record's block: from the current token (its opening brace) to "}",
    // running fnKeys on each; a token at the start of a pass that is none of
    // tKeys is reported as an unknown key.
    void Block(const std::vector<std::string>& tKeys, const std::function<void()>& fnKeys);
    // A nested block: its opening token, then keys up to "}" (left in tInput).
    void Nested(const std::vector<std::string>& tKeys, const std::function<void()>& fnKeys);
    // Tells the rule-set author on standard error what was skipped and why, in
    // the record being read.
    void Warn(const std::string& tReason) const;

private:
    friend int parRecords(const std::string&, const std::string&, const std::vector<std::string>&,
                          const std::function<void(CRecordFile&, const std::string&)>&);
    CTextFile pFile;
    std::string tFile;
    int iEnd = 0;
};

// Walks a table file: fnRecord runs for each record keyword met between records,
// with tInput holding the keyword; it reads the header and the block. A missing
// file shows tMissing and ends the program (-1).
int parRecords(const std::string& tFile, const std::string& tMissing,
               const std::vector<std::string>& tKeywords,
               const std::function<void(CRecordFile&, const std::string&)>& fnRecord);

// Every slot of a table back to its state before any load: undefined, owning no image.
template <class T, std::size_t N>
void recordClear(T (&tTable)[N]) {
    for (T& t : tTable) t.Clear();
}

// The number of slots of a table that the last load defined.
template <class T, std::size_t N>
int recordCount(const T (&tTable)[N]) {
    return static_cast<int>(std::count_if(std::begin(tTable), std::end(tTable),
                                          [](const T& t) { return t.bDefined; }));
}

// Reads the header of a numbered record ("CLASS", "FACTION", "TERRAIN", "TYPE"),
// its number n and its name, and gives the slot it fills: slot n - iShift, for n
// from iLowest up to the table's last slot + iShift, cleared, reset (Purge),
// named and defined. A number met before in the file replaces the earlier record;
// a number outside the table, or a header word that is not a whole number, skips
// the record, which is read into sSkipped for the caller to clear when it ends.
// Each is told on standard error, the header as written.
template <class T, std::size_t N>
T& recordNumbered(CRecordFile& r, T (&tTable)[N], int iLowest, int iShift, T& sSkipped) {
    const std::string tNumber = r.Read();
    const std::string tName = r.Read();
    r.tRecord += " " + tNumber + " " + tName;
    const stWhole w = parWhole(tNumber);
    const int n = w.iValue;
    const long long s = static_cast<long long>(n) - iShift;  // the lowest int less 1 overflows
    T* pSlot = &sSkipped;
    if (!w.bWhole) {
        r.Warn("skipped: " + parNotWhole(tNumber));
    } else if (n < iLowest || s >= static_cast<long long>(N)) {
        r.Warn("skipped: the number must be " + std::to_string(iLowest) + " to " +
               std::to_string(static_cast<int>(N) - 1 + iShift));
    } else {
        pSlot = &tTable[s];
        if (pSlot->bDefined)
            r.Warn("replaces the earlier record of number " + std::to_string(n) + ", " +
                   pSlot->tName);
    }
    pSlot->Clear();
    pSlot->Purge();
    pSlot->bDefined = pSlot != &sSkipped;
    pSlot->tName = tName;
    return *pSlot;
}
