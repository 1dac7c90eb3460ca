// The record grammar of the rule-set table files: records of a keyword, a header
// and a block of keys up to "}", with one level of nested capitalised blocks and
// "#" comments between records. The end of the file ends every record and block.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "system/sys_textfile.h"

class CRecordFile {
public:
    std::string tInput;   // the current token
    std::string tRecord;  // the keyword of the record being read

    // The next token, leaving tInput as it is.
    std::string Read();
    // The next token as a number, leaving tInput as it is.
    int ReadInt();
    // Reads the next token into tInput.
    const std::string& Advance();
    bool AtEnd() const { return pFile.Eof(); }
    // When tInput is tKey: skips one separator token when bSeparator, then reads a
    // number into iValue; with bKeepKey tInput stays the key, else it becomes the number.
    bool NumberKey(const char* tKey, int& iValue, bool bSeparator, bool bKeepKey);
    // The record's block: from the current token (its opening brace) to "}",
    // running fnKeys on each; a token at the start of a pass that is none of
    // tKeys is reported as an unknown key.
    void Block(const std::vector<std::string>& tKeys, const std::function<void()>& fnKeys);
    // A nested block: its opening token, then keys up to "}" (left in tInput).
    void Nested(const std::vector<std::string>& tKeys, const std::function<void()>& fnKeys);
    // Tells the rule-set author on standard error what was skipped and why.
    void Warn(const std::string& tWhere, const std::string& tReason) const;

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
