// The pictures of the arrow buttons and of the map editor's tool buttons.
#pragma once

#include "common/button_picture.h"

enum class eArrow { Up, Down };

// A light arrowhead iHeadRows tall (each row 2 pixels wider than the one nearer
// the tip) on a stem iStemRows long; not outlined.
stPicture iconArrow(eArrow eWay, int iHeadRows, int iStemRows);

// Outlined tool pictures, about 24 pixels square.
stPicture iconTerrain();  // a grass-topped block of ground
stPicture iconFlag();     // a pennant on a pole
stPicture iconSoldier();
stPicture iconEraser();
