// The map editor: paints terrain, units and flags on the map and saves map files.
#pragma once

// Runs the editor until the user quits it; returns 0.
int editMap();
