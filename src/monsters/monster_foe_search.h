// Whom a monster picks as its foe when it looks about, and whether it counts as fighting.
#pragma once

class monsters;

// Whether the cell holds a foe for the searcher (friendly and indifferent describe it): the
// player seen by a hostile searcher, else a monster it perceives of the other friendliness
// (an indifferent searcher: any monster that is not indifferent). On success the foe is set.
bool monster_foe_at_cell(monsters& monster, int x, int y, bool friendly, bool indifferent);
// The rings of radius 0 to 8 round the monster, nearest first, each in ring order; the first
// cell with a foe sets it. Nothing changes when none qualifies.
void monster_find_foe(monsters& monster);
// A friendly monster out of the player's view, or while resting is unsafe; any other in view.
bool monster_in_combat(const monsters& monster);
// The same, for a caller that has just asked monster_near_foe (monster, FOE_PLAYER).
bool monster_in_combat(const monsters& monster, bool in_view);
