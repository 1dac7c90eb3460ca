// A text file read character by character, with CR LF line ends read as LF; and
// opening files for reading only when they are regular files.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Opens a regular file for reading (binary); null for anything else: a folder,
// a device such as /dev/zero, a FIFO (which would block in open) or a file that
// cannot be opened. Following a link to a regular file is fine.
std::FILE* sysOpenRegular(const std::string& tPath);
// True when sysOpenRegular would open the file.
bool sysReadable(const std::string& tPath);

class CTextFile {
public:
    CTextFile() = default;
    ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    // False, with nothing open, unless the file is a regular file that can be read.
    bool Open(const std::string& tPath);
    void Close();
    bool IsOpen() const { return pFile != nullptr; }

    // The next character (0 to 255), or EOF; a CR directly before a LF is dropped.
    int Get();
    // The character Get would return next, without taking it.
    int Peek();
    // True once a read has met the end of the file (like feof).
    bool Eof() const { return bEof; }
    // Reads up to the next line feed (taken, not stored). False at the end of the
    // file, and for a line longer than iMax characters: tLine then holds its first
    // iMax + 1 characters and the rest of the line is left unread.
    bool GetLine(std::string& tLine, std::size_t iMax = std::string::npos);

private:
    std::FILE* pFile = nullptr;
    int iPeeked = -2;  // -2: nothing peeked
    bool bEof = false;

    int Raw_();
};
