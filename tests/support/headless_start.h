// Starts the game library without a display, the way the unit tests run it; shared
// by the fuzz targets and the benchmarks.
#pragma once

// No system driver, 32-bit colour in a real display's channel order, the resting
// translucency, the fake seams, the back buffer, and a block font in slots 1 to 5 (the rule-set loader
// shows its loading overlay in font 5). False when the library will not start.
bool testStartHeadless();
