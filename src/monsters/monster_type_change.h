// Polymorph: a monster turning into another type, with its announcement and what it keeps.
#pragma once

class monsters;

// The type may be the monster's new shape: same holiness, animate, not its own species, not one
// of the kinds that never come of a polymorph, and able to live on the monster's cell. A
// draconian class is refused outside Vav unless a 1-in-10 roll allows it.
bool valid_polymorph_target(const monsters& monster, int new_type);
// True when new_hit_dice lies outside the window of the kind around old_hit_dice, widened by
// relax: kind 0 [o - r/2, o + 3r/2 - 3], kind 1 [o + 2 - r, o + r], else [o - r, o + 3r/2].
bool polymorph_hit_dice_mismatch(int kind, int old_hit_dice, int new_hit_dice, int relax);
// new_type 1000 picks a random type suited to the monster's cell within the hit-dice window of
// the kind. The share of hit points is kept (a maximum of 0 or less counts as 1), its items
// drop, and a net holding it may give way. True when a message about the change was printed.
bool change_monster_type(monsters& monster, int new_type, int hit_dice_window);
