// The 16x16 pictures beside the entries of the battle's orders and end-turn menus.
#pragma once

#include <vector>

#include "common/icon_sketch.h"

// icon_end, icon_wait, icon_attack, icon_capture and icon_inventory.
std::vector<stNamedSketch> menuIcons();
