// A test program: starts like the game, then opens the load dialog and the save
// dialog on the folder "files/" of its working folder and prints what each returns.
#include <allegro.h>

#include <cstdio>

#include "gui/file_dialog.h"
#include "system/core.h"
#include "system/globals.h"

int main() {
    coreStart();
    // Each dialog darkens a plain backdrop, not the last frame of the one before.
    clear_to_color(mBuffer, makecol(40, 90, 60));
    const std::string tLoaded = loadDialog("files/", ".map", "", "Load Map File...", 0);
    std::printf("load: [%s]\n", tLoaded.c_str());
    std::fflush(stdout);
    clear_to_color(mBuffer, makecol(40, 90, 60));
    const std::string tSaved = saveDialog("files/", ".map", "start", "Save Map As...", 0);
    std::printf("save: [%s]\n", tSaved.c_str());
    return 0;
}
END_OF_MAIN()
