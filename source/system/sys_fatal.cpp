#include "system/sys_fatal.h"

#include <allegro.h>

#include <cstdlib>

void sysFatal(const std::string& tMessage, int iExitCode) {
    // The text is passed as an argument, never as the format, so a file name or
    // a line read from a file is shown as it stands.
    allegro_message("%s\n", tMessage.c_str());
    std::exit(iExitCode);
}

void sysFatalMissing(const std::string& tPath) {
    sysFatal("Cannot find the " + tPath + " file.  Check and make sure that it is present.",
             sys_iExitMissingFile);
}
