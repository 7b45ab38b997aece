// Ghost records of dead characters: made from the player, gathered for a bones file, and the
// bones file's one chunk (tag 7).
#pragma once

#include <vector>

#include "world/monster.h"
#include "save/tag_marshall.h"

constexpr short ghost_no_spell = 250;
// A bones file holds the new ghost and at most this many of the level's ghosts.
constexpr int max_haunting_ghosts = 9;
constexpr int max_bones_ghosts = max_haunting_ghosts + 1;

// The spells a ghost may know, each list ending with ghost_no_spell.
extern const short ghost_attack_spells[24];
extern const short ghost_summoning_spells[14];
extern const short ghost_utility_spells[11];

// The ghosts of the current level's bones: those read from a bones file, or those gathered
// for one to be written.
extern std::vector<ghost_record> level_ghosts;
void reset_level_ghosts();

// The spell a ghost casts in place of one the player knows.
short ghost_spell_substitute(short spell);

// The first spell of the list, in list order, that the player knows and that is not the
// excluded one; ghost_no_spell when none.
short find_known_attack_spell(short excluded = ghost_no_spell);
short find_known_summoning_spell(short excluded = ghost_no_spell);
short find_known_utility_spell(short excluded = ghost_no_spell);

// The player's name, defences, resistances, attack, species, best skill, level, class, speed
// and spells.
ghost_record ghost_from_player();
// Values 14 to 19 from the spells the player knows.
void set_ghost_spells_from_player(ghost_record& ghost);

// How many ghosts already on the level join a new bones file here: 0 to 9; may draw.
int ghost_count_for_place();
// The player's ghost, then up to ghost_count_for_place ghosts of the level's monster slots
// and of the followers in transit to this level.
std::vector<ghost_record> make_bones_ghost_list();
// Each appends the ghost records of live player ghosts while n is above 0; the number appended.
int collect_level_ghosts(std::vector<ghost_record>& list, int n);
int collect_transit_ghosts(std::vector<ghost_record>& list, int n);

// A short count, then each record of level_ghosts.
void tag_write_ghosts(tag_cursor& th);
// Appends 1 to 10 stored records to level_ghosts; any other count reads nothing.
void tag_read_ghosts(tag_cursor& th, int minor);
