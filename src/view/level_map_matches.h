// Which remembered cells a jump key of the level map and the targeting loop finds.
#pragma once

// False when nothing is remembered at the cell; else by the cell's real feature: Tab and '\\'
// gates, shops and portals, '<' ways up, '>' ways down, '^' traps, '_' altars; 'X' an
// excluded cell; any other key the remembered glyph equal to it.
bool level_map_cell_matches(int key, int x, int y);
