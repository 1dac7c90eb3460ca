// The unit status window's images, all 640x480 but the row plate: the opaque
// backdrop, the frame laid over the faction leader's picture, the overlays of the
// stats page and of the profile and skills pages, and the skills page's row plate.
#pragma once

struct BITMAP;

BITMAP* statusBackdropDraw();  // shows through the frame's portrait window
// Leaves the portrait window at x 24..247, y 90..288 open (magenta) and puts dark
// plain wells under the name, the class and the four figure rows.
BITMAP* statusFrameDraw();
BITMAP* statusStatsOverlayDraw();  // title well and banded wells for the two stat columns
BITMAP* statusTextOverlayDraw();   // title well and one tall well for text or skill rows
// 320x32: an icon well at the left, a dark plain plate for the skill's texts.
BITMAP* statusRowDraw();
