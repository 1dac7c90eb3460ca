// The information panels of the player's turn (CPlayer::DoBoxes_).
#include "battle/loop_player.h"

#include "data/unit_data.h"
#include "battle/loop_header.h"

int CPlayer::DoBoxes_(int) {
    iStats = -1;
    for (int i = 0; i < giMaxUnits && iStats == -1; i++)
        if (unit[i].bActive && unit[i].iLocX == giMTileX && unit[i].iLocY == giMTileY) iStats = i;
    if (iStatWindow != -1) iFunctionReturn = iStatWindow + 1;
    return 0;
}
