// CFileList: the entries of one folder that match a pattern and carry a set of
// attributes, named relative to the folder and sorted by name.
#pragma once

#include <string>
#include <vector>

class CFileList {
public:
    int iNumber = 0;                 // entries found by the last Get
    std::vector<std::string> tName;  // their names, without the folder
    std::string tFolder;             // the folder of the last Get

    // tToFind: "*" or "*" + extension; tLookIn ends with "/"; every attribute bit
    // of iType must be set (0: any entry, 16: folders). Returns the number of
    // entries, or -1 when there is none. "." and ".." and hidden entries (names
    // starting with ".") are never listed.
    int Get(const std::string& tToFind, const std::string& tLookIn, int iType);
    int Kill();
};
