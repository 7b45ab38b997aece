// The Tomb of Doroklohe: rock walls raised on the open cells around the player.
#pragma once

// Power kept within 25 to 95; each free neighbour of a floor-like feature turns to rock with
// the power's chance, unless the Orb lies there. True when any wall rose.
bool entomb(int power);
