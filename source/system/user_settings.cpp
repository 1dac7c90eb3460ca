#include "system/user_settings.h"

#include <allegro.h>

#include <cctype>
#include <string>

#include "system/globals.h"
#include "system/sys_fatal.h"
#include "system/sys_textfile.h"

namespace {

// Reads the next white-space separated token into tToken, leaving the character
// that ended it in the file; at the end of the file tToken keeps its value. A
// token that runs to the end of the file marks the end as met, as a formatted
// read does, so the last token of a file without a final line end is read once.
void ReadToken_(CTextFile& pFile, std::string& tToken) {
    while (pFile.Peek() != EOF && std::isspace(pFile.Peek())) pFile.Get();
    if (pFile.Peek() == EOF) {
        pFile.Get();  // marks the end of the file as met
        return;
    }
    tToken.clear();
    while (pFile.Peek() != EOF && !std::isspace(pFile.Peek()))
        tToken += static_cast<char>(pFile.Get());
    if (pFile.Peek() == EOF) pFile.Get();
}

// The key's value token, if it is "ON" or "OFF", sets the flag.
void ReadSwitch_(CTextFile& pFile, std::string& tToken, bool& bFlag) {
    ReadToken_(pFile, tToken);
    if (tToken == "OFF") bFlag = false;
    if (tToken == "ON") bFlag = true;
}

}  // namespace

int parSettingsIni() {
    CTextFile pFile;
    if (!exists(sys_tSettingsFile) || !pFile.Open(sys_tSettingsFile))
        sysFatal("Cannot find the settings.ini file, or it may be corrupt.", sys_iExitMissingFile);

    std::string tToken;
    while (!pFile.Eof()) {
        ReadToken_(pFile, tToken);
        // Independent tests: a value read by one key is seen by the keys after it.
        if (tToken == "WindowedMode") ReadSwitch_(pFile, tToken, sys_bWindowedMode);
        if (tToken == "Music") ReadSwitch_(pFile, tToken, sys_bMusicOn);
        if (tToken == "Sound") ReadSwitch_(pFile, tToken, sys_bSoundOn);
        if (tToken == "DebugMode") ReadSwitch_(pFile, tToken, sys_bDebugMode);
        if (tToken == "Language") {
            ReadToken_(pFile, tToken);
            sys_tLanguage = tToken;
        }
        if (tToken == "FrameSkip") ReadSwitch_(pFile, tToken, sys_bFrameSkip);
        if (tToken == "#") {
            // A lone CR ends the line too: files saved with CR line ends would
            // otherwise lose everything after their first comment.
            int c;
            do {
                c = pFile.Get();
                if (c != EOF) tToken = std::string(1, static_cast<char>(c));
            } while (c != EOF && c != '\n' && c != '\r');
        }
    }
    pFile.Close();
    return 0;
}
