// A text file read character by character, with CR LF line ends read as LF.
#pragma once

#include <cstdio>
#include <string>

class CTextFile {
public:
    CTextFile() = default;
    ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    bool Open(const std::string& tPath);
    void Close();
    bool IsOpen() const { return pFile != nullptr; }

    // The next character (0 to 255), or EOF; a CR directly before a LF is dropped.
    int Get();
    // The character Get would return next, without taking it.
    int Peek();
    // True once a read has met the end of the file (like feof).
    bool Eof() const { return bEof; }
    // Reads up to the next line feed (taken, not stored); false at the end of the file.
    bool GetLine(std::string& tLine);

private:
    std::FILE* pFile = nullptr;
    int iPeeked = -2;  // -2: nothing peeked
    bool bEof = false;

    int Raw_();
};
