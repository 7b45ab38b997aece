// The game's own looks for unidentified kinds, drawn once when a new game starts.
#pragma once

// Fills every row of player::item_descriptions with numbers that differ within the row;
// porridge, water and blood always look the same.
void init_item_appearances();
