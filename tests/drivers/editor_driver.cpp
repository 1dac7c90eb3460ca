// A test program: starts like the game, then runs the editor chooser twice, so a
// test can leave the map editor and open it again within one run (the editor
// keeps its last file name from one run to the next). Prints when each returns.
#include <allegro.h>

#include <cstdio>

#include "editor/editor_select.h"
#include "system/core.h"
#include "system/globals.h"

int main() {
    coreStart();
    for (int iRun = 1; iRun <= 2; iRun++) {
        clear_to_color(mBuffer, makecol(40, 60, 90));  // the chooser's backdrop
        editSelect();
        std::printf("chooser %d closed\n", iRun);
        std::fflush(stdout);
    }
    return 0;
}
END_OF_MAIN()
