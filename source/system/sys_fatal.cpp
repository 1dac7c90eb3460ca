#include "system/sys_fatal.h"

#include <allegro.h>

#include <cstdlib>

std::string sysMessageText(const std::string& tMessage) {
    std::size_t iEnd = 0;
    while (iEnd < tMessage.size()) {
        // uwidth: the bytes of the character that starts here, in the current format.
        const std::size_t iNext = iEnd + static_cast<std::size_t>(uwidth(tMessage.c_str() + iEnd));
        if (iNext > static_cast<std::size_t>(sys_iMaxMessage) || iNext > tMessage.size()) break;
        iEnd = iNext;
    }
    return tMessage.substr(0, iEnd);
}

void sysMessage(const std::string& tMessage) {
    // The text is passed as an argument, never as the format, so a file name or
    // a line read from a file is shown as it stands.
    allegro_message("%s\n", sysMessageText(tMessage).c_str());
}

void sysFatal(const std::string& tMessage, int iExitCode) {
    sysMessage(tMessage);
    std::exit(iExitCode);
}

void sysFatalMissing(const std::string& tPath) {
    sysFatal("Cannot find the " + tPath + " file.  Check and make sure that it is present.",
             sys_iExitMissingFile);
}
