// Filling a free monster slot with a new monster of a type, and marking monsters worth a note.
#pragma once

class monsters;

// Placement requests among the behaviours: each becomes an attitude and leaves the monster
// wandering.
constexpr int beh_charmed = 8;
constexpr int beh_friendly = 9;
constexpr int beh_indifferent = 10;
constexpr int beh_hostile = 11;
constexpr int beh_god_gift = 12;

// The bound on the cells a band follower tries around its leader.
constexpr int follower_cell_tries = 1000;

// Sets up a new monster in the first free slot and its grid cell; -1 when every slot is in use,
// or (without exact) when no cell within 3 of (x, y) suits it in 1000 tries. behaviour 8 and up
// is a placement request; summon_degree 1-6 adds abjuration.
int setup_placed_monster(int type, int behaviour, int foe, int x, int y, int power, int extra, bool exact,
                         int summon_degree);
// Sets the noteworthy flag on a unique, on a monster matching the note_monsters patterns, or
// without patterns on a Dungeon monster well out of its depth.
void mark_monster_noteworthy(monsters& monster, int behaviour);
