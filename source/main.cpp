// The game executable: everything happens in the game library.
#include <allegro.h>

#include "system/core.h"

int main() { return coreMain(); }
END_OF_MAIN()
