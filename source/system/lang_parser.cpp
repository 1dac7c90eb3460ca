/*
 * Finds a language file under the data root or, failing that, under "system/", and reads it
 * character by character into a CText table. Each record is "[handle]" followed by text that ends
 * at "^". Text outside brackets is skipped, and a "#" between records starts a comment that runs
 * to the line end.
 */
#include "system/lang_parser.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_fatal.h"
#include "system/sys_textfile.h"

std::string parLanguageFile(const std::string& tRoot, const std::string& tName) {
    return tRoot + sys_tTextPath + sys_tLanguage + "/" + tName + ".txt";
}

int parStrings(CText& tTable, const std::string& tName) {
    std::string tPath = parLanguageFile(sys_tPath, tName);
    if (!exists(tPath.c_str())) {
        tPath = parLanguageFile(sys_tSysPath, tName);
        if (!exists(tPath.c_str())) sysFatalMissing(tPath);
    }
    CTextFile pFile;
    if (!pFile.Open(tPath)) sysFatalMissing(tPath);
    // Emptied before reading, so a table that is loaded again holds only this file's pairs.
    tTable.Clear();

    for (int c = pFile.Get(); c != EOF; c = pFile.Get()) {
        if (c == '#') {
            // A lone CR ends a comment as a line feed does (files with CR line ends).
            while (c != EOF && c != '\n' && c != '\r') c = pFile.Get();
            continue;
        }
        if (c != '[') continue;
        std::string tHandle;
        for (c = pFile.Get(); c != EOF && c != ']'; c = pFile.Get()) tHandle += static_cast<char>(c);
        if (c == EOF) break;
        while (pFile.Peek() == ' ') pFile.Get();
        // The spaces right after "]" are skipped but trailing ones are kept, so "[title] Hello ^"
        // stores "Hello ".
        std::string tText;
        // A line feed inside a text becomes a space, so one text may span several lines of the
        // file.
        for (c = pFile.Get(); c != EOF && c != '^'; c = pFile.Get())
            tText += (c == '\n') ? ' ' : static_cast<char>(c);
        if (c == EOF) break;  // an unfinished record is not stored
        // Put's -1 on a full table is ignored, so records past the 500th are dropped without
        // notice.
        tTable.Put(tHandle, tText);
    }
    pFile.Close();
    return 0;
}
