// Taking a free item slot of the level, and culling the floor when the slots run out.
#pragma once

// The first slot below 500 - reserve not in use, reset to a default record. When there is
// none: NO_ITEM for a reserve above 10, else the level is culled and the first slot it freed
// is taken (NO_ITEM when it freed none).
int get_free_item_slot(int reserve);
// Warns, then destroys each cullable item of the cells (5, 5) to (111, 111) outside the
// 17 x 17 square around the player with a chance of 15 in 100; the first index destroyed,
// NO_ITEM when none. A fixed artefact so destroyed counts as lost, an unrandom one may
// be made again.
int cull_level_items();
