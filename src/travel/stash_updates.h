// What feeds the stash tracker and what it answers of a cell of the current level. Nothing is
// tracked on a labyrinth or in the Abyss.
#pragma once

// The per-turn look at the seen cells within 8 of the player: recorded ones are refreshed;
// with full, every square with items or an interesting feature is recorded; shops always.
void stash_update_visible(bool full);
// Records or refreshes the square ((-1, -1) the player's); verbose says "Added stash.".
void stash_add_here(int x, int y, bool verbose);
// Ignores the square, or stops ignoring it.
void stash_toggle_ignore_here(int x, int y);
// Refreshes the square's record if there is one; false when there is none.
bool stash_note_items_here(int x, int y);
// An enabled record lies there.
bool is_tracked_stash_at(int x, int y);
// The look cursor's "[Stash: ...]" line, when the cell has a record.
void stash_describe_at_cursor(int x, int y);
