// Common includes of the game units (never the game library's header).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "system/header.h"
