// The 640x480 backdrops of the front end, painted pixel by pixel.
#pragma once

struct BITMAP;

// The title page (also behind the victory and profile screens): a battlefield at
// dusk, a castle on the hills to the left, an army's camp to the right; quiet and
// dark where the menu and its texts go.
BITMAP* duskBattlefieldDraw();
// The language chooser: a dim overhead battle map with its cell grid, darkest at
// the edges and behind the text lines at the top.
BITMAP* mapTableDraw();
