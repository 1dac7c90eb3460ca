#include "system/sys_textfile.h"

CTextFile::~CTextFile() { Close(); }

bool CTextFile::Open(const std::string& tPath) {
    Close();
    pFile = std::fopen(tPath.c_str(), "rb");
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
    if (c == EOF) bEof = true;
    return c;
}

int CTextFile::Peek() {
    if (iPeeked == -2) iPeeked = Raw_();
    return iPeeked;
}

bool CTextFile::GetLine(std::string& tLine) {
    tLine.clear();
    int c = Get();
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        tLine += static_cast<char>(c);
        c = Get();
    }
    return true;
}
