// The program's main function: start-up, fonts, language, window title, title page.
#pragma once

// Returns the process exit code (0 after the title page returns).
int coreMain();
