// The help viewer: lays out the manual's marked-up pages with a menu of links.
#pragma once

#include <string>

// Shows the manual from page tPage until the user leaves it; returns 0.
int htmManual(std::string tPage);
