// The program's main function: start-up, fonts, language, window title, title page.
#pragma once

// Start-up up to the title page: the library and its services, the fonts, the
// language and the system texts, the window title; -1 when the language chooser
// was left with Esc (no language to go on in).
int coreStart();
// Returns the process exit code (0 after the title page returns).
int coreMain();
