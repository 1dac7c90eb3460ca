/*
 * Opens files only when they are regular and reads them as text through CTextFile. CTextFile reads
 * through Raw_, which turns a CR LF pair into one LF. Get and Peek share a one-character lookahead
 * in iPeeked, where -2 means nothing is held. GetLine builds one line from Get, up to a maximum
 * length.
 */
#include "system/sys_textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* sysOpenRegular(const std::string& tPath) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; the flag is dropped
    // again once the file is known to be regular.
    const int iFd = open(tPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFd < 0) return nullptr;
    struct stat sInfo;
    if (fstat(iFd, &sInfo) != 0 || !S_ISREG(sInfo.st_mode) ||
        fcntl(iFd, F_SETFL, fcntl(iFd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(iFd);
        return nullptr;
    }
    std::FILE* p = fdopen(iFd, "rb");
    if (!p) close(iFd);
    return p;
}

bool sysReadable(const std::string& tPath) {
    std::FILE* p = sysOpenRegular(tPath);
    if (p) std::fclose(p);
    return p != nullptr;
}

CTextFile::~CTextFile() { Close(); }

bool CTextFile::Open(const std::string& tPath) {
    Close();
    pFile = sysOpenRegular(tPath);
    // -2 stands apart from EOF (-1): no character is held back.
    iPeeked = -2;
    bEof = false;
    return pFile != nullptr;
}

void CTextFile::Close() {
    if (pFile) std::fclose(pFile);
    pFile = nullptr;
}

int CTextFile::Raw_() {
    if (!pFile) return EOF;
    int c = std::fgetc(pFile);
    // A CR not followed by LF is returned as itself, and the next character is put back.
    if (c == '\r') {
        int cNext = std::fgetc(pFile);
        if (cNext == '\n') return '\n';
        if (cNext != EOF) std::ungetc(cNext, pFile);
    }
    return c;
}

int CTextFile::Get() {
    int c;
    if (iPeeked != -2) {
        c = iPeeked;
        iPeeked = -2;
    } else {
        c = Raw_();
    }
    // Only Get sets bEof; a Peek that meets the end does not.
    if (c == EOF) bEof = true;
    return c;
}

int CTextFile::Peek() {
    if (iPeeked == -2) iPeeked = Raw_();
    return iPeeked;
}

bool CTextFile::GetLine(std::string& tLine, std::size_t iMax) {
    tLine.clear();
    int c = Get();
    // A last line without LF is still returned; only an empty end gives false.
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        tLine += static_cast<char>(c);
        // A line longer than iMax gives false, with tLine holding its first iMax + 1 characters.
        if (tLine.size() > iMax) return false;
        c = Get();
    }
    return true;
}
