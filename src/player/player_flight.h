// Whether the player flies or levitates.
#pragma once

// 0 not levitating; 1 flying under control (the duration or the amulet); 2 levitating.
int player_flight_mode();
