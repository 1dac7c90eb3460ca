#include "data/ruleset_records.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "system/script_parse.h"
#include "system/sys_fatal.h"

std::string CRecordFile::Read() {
    int iIgnored;
    return parGet(pFile, iIgnored);
}

int CRecordFile::ReadInt() { return parInt(Read()); }

const std::string& CRecordFile::Advance() {
    tInput = parGet(pFile, iEnd);
    return tInput;
}

bool CRecordFile::NumberKey(const char* tKey, int& iValue, bool bSeparator, bool bKeepKey) {
    if (tInput != tKey) return false;
    if (bSeparator) Read();
    iValue = bKeepKey ? ReadInt() : parInt(Advance());
    return true;
}

void CRecordFile::Block(const std::function<void()>& fnKeys) {
    while (tInput != "}" && !AtEnd()) {
        fnKeys();
        Advance();
    }
}

void CRecordFile::Nested(const std::function<void()>& fnKeys) {
    Advance();
    while (tInput != "}" && !AtEnd()) {
        fnKeys();
        Advance();
    }
}

void CRecordFile::Warn(const std::string& tRecord, const std::string& tReason) const {
    std::fprintf(stderr, "%s: %s: %s\n", tFile.c_str(), tRecord.c_str(), tReason.c_str());
}

int parRecords(const std::string& tFile, const std::string& tMissing,
               const std::vector<std::string>& tKeywords,
               const std::function<void(CRecordFile&, const std::string&)>& fnRecord) {
    CRecordFile r;
    r.tFile = tFile;
    if (!exists(tFile.c_str()) || !r.pFile.Open(tFile)) sysFatal(tMissing, sys_iExitMissingFile);
    while (!r.AtEnd()) {
        r.Advance();
        if (std::find(tKeywords.begin(), tKeywords.end(), r.tInput) != tKeywords.end()) {
            const std::string tKeyword = r.tInput;
            fnRecord(r, tKeyword);
        }
        if (r.tInput == "#") parSkipComment(r.pFile, r.iEnd);
    }
    r.pFile.Close();
    return 0;
}
