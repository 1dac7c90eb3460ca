// The game's logo, "HOT SEAT" over "TACTICS": gold bevelled lettering in the face of
// the game's heading font, outlined, over a soft shadow carried in the alpha channel.
#pragma once

struct BITMAP;

// A 640x160 32-bit bitmap with alpha, for a PNG with an alpha channel; transparent
// where neither letters nor shadow are.
BITMAP* logoDraw();
