// Time passing for the items of a level: corpses and chunks rot, dry fountains refill.
#pragma once

// elapsed_time in game time units; nothing for 0 or less.
void rot_level_items(double elapsed_time);
