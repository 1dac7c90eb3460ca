// How the game ends when it is told to from outside. A stop signal (SIGTERM,
// SIGINT, SIGHUP) is caught in place of the library's own handler, which shuts
// the library down inside the signal, and is carried out between two frames,
// the normal way out. A display that goes away ends the program at once.
#pragma once

// Installs the handlers; after the library is installed, whose handlers of the
// stop signals they replace.
void sysCatchStops();
// Between two frames: a stop asked for ends the program, with the exit code
// 128 + the signal's number. Nothing is saved.
void sysStopIfAsked();
