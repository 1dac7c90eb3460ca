// The victory screen shown after a battle that has a winner.
#pragma once

// Shows the winning faction iTeam's name until Esc or a click; returns 0.
int mpWin(int iTeam);
