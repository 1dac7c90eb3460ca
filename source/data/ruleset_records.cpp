/*
 * The token reader for rule-set record files. parRecords opens the file and steps through it token
 * by token, handing each record keyword to the caller, which reads the header with Read and the
 * block with Block; Nested is called inside a pass for a capitalised sub-block. Read peeks ahead
 * without touching tInput, while Advance moves tInput, and the passes depend on that difference.
 */
#include "data/ruleset_records.h"

#include <allegro.h>

#include <algorithm>

#include "system/script_parse.h"
#include "system/sys_fatal.h"

// parGet's second output goes to a throwaway, so only Advance updates iEnd.
std::string CRecordFile::Read() {
    int iIgnored;
    return parGet(pFile, iIgnored);
}

bool CRecordFile::Number(const std::string& tToken, const std::string& tWhat, int& iValue) const {
    const stWhole w = parWhole(tToken);
    // On a bad token iValue keeps what it held, usually the default Purge set.
    if (w.bWhole) iValue = w.iValue;
    else Warn(tWhat + " skipped: " + parNotWhole(tToken));
    return w.bWhole;
}

bool CRecordFile::ReadNumber(const std::string& tWhat, int& iValue) { return Number(Read(), tWhat, iValue); }

const std::string& CRecordFile::Advance() {
    tInput = parGet(pFile, iEnd);
    return tInput;
}

bool CRecordFile::NumberKey(const char* tKey, int& iValue, bool bSeparator, bool bKeepKey) {
    if (tInput != tKey) return false;
    if (bSeparator) Read();
    // With bKeepKey the value comes through Read and tInput stays the key: "max = 7" sets 7 and
    // leaves "max" current.
    Number(bKeepKey ? Read() : Advance(), tKey, iValue);
    return true;
}

namespace {

// Runs the passes of a block from the current token (its opening brace, which no
// key is compared with in a well-formed file) to "}" or the end of the file.
void Passes_(CRecordFile& r, const std::vector<std::string>& tKeys,
             const std::function<void()>& fnKeys) {
    // The first pass starts on the opening brace, which is never reported; the loop ends at "}" or
    // at the end of the file.
    for (bool bFirst = true; r.tInput != "}" && !r.AtEnd(); bFirst = false) {
        const bool bKnown = std::find(tKeys.begin(), tKeys.end(), r.tInput) != tKeys.end();
        // An unknown key is reported but still handed to fnKeys, then skipped by a single Advance.
        if (!bKnown && !bFirst) r.Warn("unknown key \"" + r.tInput + "\" ignored");
        fnKeys();
        r.Advance();
    }
}

}  // namespace

void CRecordFile::Block(const std::vector<std::string>& tKeys, const std::function<void()>& fnKeys) {
    Passes_(*this, tKeys, fnKeys);
}

void CRecordFile::Nested(const std::vector<std::string>& tKeys, const std::function<void()>& fnKeys) {
    // Steps from the sub-block's keyword onto its opening token; the passes stop on its "}", which
    // the outer pass then advances past.
    Advance();
    Passes_(*this, tKeys, fnKeys);
}

void CRecordFile::Warn(const std::string& tReason) const { parWarn(tFile, tRecord, tReason); }

int parRecords(const std::string& tFile, const std::string& tMissing,
               const std::vector<std::string>& tKeywords,
               const std::function<void(CRecordFile&, const std::string&)>& fnRecord) {
    CRecordFile r;
    r.tFile = tFile;
    if (!exists(tFile.c_str()) || !r.pFile.Open(tFile)) sysFatal(tMissing, sys_iExitMissingFile);
    while (!r.AtEnd()) {
        r.Advance();
        // Tokens between records that are no keyword are passed over.
        if (std::find(tKeywords.begin(), tKeywords.end(), r.tInput) != tKeywords.end()) {
            const std::string tKeyword = r.tInput;
            r.tRecord = tKeyword;
            fnRecord(r, tKeyword);
        }
        // A "#" is only noticed in the gaps between records, where it skips the rest of the
        // comment.
        if (r.tInput == "#") parSkipComment(r.pFile, r.iEnd);
    }
    r.pFile.Close();
    return 0;
}
