// Monsters on their way to another level: each with the items it carries, kept per destination
// until that level is entered.
#pragma once

#include <list>
#include <map>

#include "core/fixed_array.h"
#include "core/place.h"
#include "world/item_record.h"
#include "world/monster.h"

// A monster and its nine items; copies copy both, the ghost record deeply.
struct monster_in_transit {
    monsters monster;
    FixedArray1D<item_record, NUM_MONSTER_SLOTS> items;
};

using monster_transit_list = std::list<monster_in_transit>;

// At most this many monsters wait for one level.
constexpr int max_transit_monsters = 100;
// Arrivals take only the slots below this one.
constexpr int transit_arrival_slots = 195;

// The monsters waiting for each level.
extern std::map<level_id, monster_transit_list, level_id_order> monster_transit_lists;
// Empties every list, for a new game.
void reset_monster_transit_lists();

// Adds a copy of the monster and of the level items it carries to the list of the destination.
void monster_send_to_level(const monsters& monster, const level_id& destination);
// Appends the monster and its copied items to the destination's list, then trims the list.
void queue_monster_for_level(const level_id& destination, const monster_in_transit& traveller);
// Drops monsters from the oldest while the list holds more than 100: ordinary ones first, then uniques.
void trim_transit_list(monster_transit_list& list);
// The list waiting for a level, or null when there is none.
monster_transit_list* monster_transit_list_for(const level_id& destination);

// Puts the traveller into the first dead slot below 195 of the current level, on a floor cell
// in the nearest ring (1-6) around the player holding one when near_player, else (or when no
// ring has one) on a random floor cell of columns and rows 6-105 (601 tries). Gives back its
// items. False, the slot emptied again, when no slot or no cell was found. Draws.
bool transit_monster_arrive(const monster_in_transit& traveller, bool near_player);

// The followers waiting for the level arrive near the player; those placed leave the list.
void place_arriving_followers(const level_id& here);
// Each waiting monster arrives anywhere on the level with chance one half.
void place_transit_monsters_at_random(const level_id& here);
// Both of the above for the player's current level.
void place_arriving_followers();
void place_transit_monsters_at_random();
