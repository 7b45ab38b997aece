// Applying a placed map's glyphs cell by cell: terrain, traps, shops, exits, runes, items and monsters.
#pragma once

#include <array>
#include <vector>

#include "core/hex_geometry.h"
#include "leveldesign/item_spec.h"
#include "leveldesign/monster_spec.h"

struct vault_placement;

// The item classes a map's good-item glyphs draw from, uniformly.
using good_item_classes = std::array<int, 7>;
// Weapon, armour, weapon, jewellery, book, staff, miscellaneous.
inline constexpr good_item_classes vault_good_item_classes{0, 2, 0, 7, 10, 11, 13};

// Applies the glyph at storage cell (x, y) of the level; a keyed glyph follows its spec unless
// plain is set. '@' cells and doors on the map's rim join exits; the first rune of a map
// (rune_count 0) is made, or rune_substitute (-1 none) is set in its place. Returns the new
// altar count: each 'B' gives the next altar and counts.
int vault_grid(vault_placement& placement, int level_number, int x, int y, int altar_count,
               const good_item_classes& good_classes, int glyph, std::vector<coord_def>& exits, int& rune_count,
               int rune_substitute, bool plain);

// 436, 437 or 438, one chance in 3 each.
int random_statue_type();

// The monster of the spec at (x, y), exact cell, no band; a unique already in existence and
// a type of -1 place nothing. A non-floor habitat turns the cell into it first.
bool place_mons_spec(const monster_choice& spec, int level_number, int x, int y, bool awake);
// Awake also when the map is tagged "generate_awake".
bool place_map_monster(const vault_placement& placement, const monster_choice& spec, int level_number, int x, int y);
// The list's entries in order, each slot's choice drawn, until one is placed.
bool place_keyed_monsters(const vault_placement& placement, map_monster_list& list, int level_number, int x,
                          int y);

// One item of the spec on the cell; class 100 places nothing.
void place_item_spec(const item_choice& spec, int x, int y, int level_number);
// One item for each slot of the list, each slot's choice drawn.
void place_item_list(map_item_list& list, int x, int y, int level_number);
// Entry index of the map's item list; an index past it is reported on the diagnostics channel.
void place_map_item_slot(int index, int x, int y, vault_placement& placement, int level_number);
