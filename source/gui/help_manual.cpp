#include "gui/help_manual.h"

// Stand-in until the viewer is built: returns at once.
int htmManual(std::string) { return 0; }
