#include "editor/editor_map.h"

// Stand-in until the editor is built: returns at once.
int editMap() { return 0; }
