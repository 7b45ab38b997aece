// Applying a placed map's glyphs cell by cell: terrain, traps, shops, exits, runes, items and monsters.
#include "levelgen/map_glyph_placement.h"

#include <algorithm>

#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "items/item_stacking.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "leveldesign/glyph_spec.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_traps.h"
#include "levelgen/map_glyph_features.h"
#include "levelgen/shop_placement.h"
#include "world/monster.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_placement.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "ui/message.h"
#include "ui/message_channel.h"

namespace {

constexpr int no_base_type = 250;
constexpr int no_race = 250;
constexpr int statue_behaviour = 11;
constexpr int last_monster_type = 438;
constexpr int orange_crystal_statue = 436, silver_statue_monster = 437;
constexpr int rune_kind = 21;
constexpr int orb_class = 12;

// A statue monster, as awake as a statue gets, exactly on the cell.
void place_statue_monster(int type, int x, int y) {
    int slot = -1;
    place_monster_full(slot, type, 30, statue_behaviour, NO_MONSTER, true, x, y, false, PROX_ANYWHERE,
                       no_base_type, 0, 0);
}

// Levels from 1 up are taken as they stand; 0 and negatives other than -8 and -9 give the level's
// own number. With level_number 10, -8 gives 2 * 10 + 4 = 24 and -9 gives 15, the same formulas as
// glyphs '8' and '9'.
int spec_level(int level, int level_number) {
    if (level >= 1)
        return level;
    if (level == -8)
        return 2 * level_number + 4;
    return level == -9 ? level_number + 5 : level_number;
}

// The rune's kind travels in the item maker's race argument.
int rune_kind_here(const map_def& map) {
    // In Pandemonium the first matching lord tag decides, and a map with none of the four gets 50.
    // Outside it and the Abyss the branch number itself is the kind.
    if (you.level_type == LEVEL_PANDEMONIUM) {
        if (map.map_has_tag("mnoleg"))
            return 60;
        if (map.map_has_tag("lom_lobon"))
            return 61;
        if (map.map_has_tag("gloorx_vloq"))
            return 63;
        return map.map_has_tag("cerebov") ? 62 : 50;
    }
    return you.level_type == LEVEL_ABYSS ? 51 : you.branch;
}

void make_item_at(int item_class, int kind, int item_level, int race, int x, int y) {
    int index = make_random_item(1, item_class, kind, true, item_level, race);
    // NO_ITEM means nothing was made, so there is no index to move and the cell stays without an
    // item.
    if (index != NO_ITEM)
        move_item_to_grid(index, x, y);
}

// The arguments of one vault_grid call, bundled for the helpers. rune_count refers to the caller's
// counter, so a rune made on one cell is seen by the later cells; the struct must not outlive the
// call.
struct glyph_cell {
    vault_placement& placement;
    int level_number;
    const good_item_classes& good_classes;
    int& rune_count;
    int rune_substitute;
    int x, y;
};

void place_good_item(const glyph_cell& cell) {
    const int item_class = cell.good_classes[random2(static_cast<int>(cell.good_classes.size()))];
    make_item_at(item_class, ITEM_ANY, ITEM_LEVEL_GOOD, no_race, cell.x, cell.y);
}

void place_rune(const glyph_cell& cell) {
    // A substitute returns before the count is raised, so rune_count stays 0 and a later 'O' cell
    // gets the substitute too.
    if (cell.rune_substitute != -1) {
        current_level.feature_grid[cell.x][cell.y] = dungeon_feature_type{cell.rune_substitute};
        return;
    }
    ++cell.rune_count;
    make_item_at(ICLASS_MISC, rune_kind, ITEM_LEVEL_GOOD, rune_kind_here(cell.placement.map), cell.x, cell.y);
}

bool is_item_glyph(int glyph) {
    switch (glyph) {
    case '$': case '%': case '*': case 'O': case 'P': case 'R': case 'Z': case '|': return true;
    default: return false;
    }
}

void place_glyph_item(const glyph_cell& cell, int glyph) {
    // Rolled for each item glyph although only 'P' reads it; moving the roll into that case would
    // shift the random draws that follow for the other glyphs.
    const bool lucky = one_chance_in(3);
    const int level = cell.level_number;
    switch (glyph) {
    case '$': make_item_at(ICLASS_GOLD, ITEM_ANY, level, no_race, cell.x, cell.y); break;
    case '%': make_item_at(ITEM_ANY, ITEM_ANY, level, no_race, cell.x, cell.y); break;
    // Deeper than the level itself: on level 6 the item is made for 2 * 6 + 5 = 17.
    case '*': make_item_at(ITEM_ANY, ITEM_ANY, 2 * level + 5, no_race, cell.x, cell.y); break;
    case 'R': make_item_at(ICLASS_FOOD, one_chance_in(3) ? 6 : 5, level, no_race, cell.x, cell.y); break;
    case 'Z': make_item_at(orb_class, 0, ITEM_LEVEL_GOOD, no_race, cell.x, cell.y); break;
    case 'O':
        if (cell.rune_count == 0)
            place_rune(cell);
        else
            place_good_item(cell);
        break;
    // One chance in 3 of the rune while none has been made; otherwise a good item, as for '|' in
    // the default case.
    case 'P':
        if (lucky && cell.rune_count == 0)
            place_rune(cell);
        else
            place_good_item(cell);
        break;
    default: place_good_item(cell); break;
    }
}

void place_glyph_monster(const glyph_cell& cell, int glyph) {
    int level = cell.level_number;
    if (glyph == '8')
        level = 2 * level + 4;
    else if (glyph == '9')
        level += 5;
    // The cap follows the raise: on level 14 an '8' asks for 2 * 14 + 4 = 32 and gets 30. A -8 or
    // -9 in the spec is worked out later from this capped number.
    level = std::min(level, 30);
    // Glyphs '1' to '7' read list entries 0 to 6; '0', '8' and '9' share a default spec and differ
    // only in level.
    const monster_choice spec =
        glyph >= '1' && glyph <= '7' ? cell.placement.map.mons.get_monster(glyph - '1') : monster_choice{};
    place_map_monster(cell.placement, spec, level, cell.x, cell.y);
}

bool door_on_rim(const vault_placement& placement, int x, int y) {
    return !placement.region().contains_inner(hex_pos(x, y));
}

// Makes one terrain draw and tries its fields in the same order as keyed_glyph_feature. Monsters
// and items are added whichever branch was taken, and after it, so that they arrive on the
// finished terrain.
int keyed_glyph(vault_placement& placement, glyph_spec& spec, const glyph_cell& cell, int altar_count,
                std::vector<coord_def>& exits) {
    const feature_choice choice = spec.get_feat();
    if (choice.feature >= 0) {
        current_level.feature_grid[cell.x][cell.y] = dungeon_feature_type{choice.feature};
    } else if (choice.glyph >= 0) {
        // Passing plain as true stops a second spec lookup, so a spec may name its own glyph
        // without endless recursion. The nested call can also add an exit, a rune or an altar,
        // hence the altar count it returns is kept.
        altar_count = vault_grid(placement, cell.level_number, cell.x, cell.y, altar_count, cell.good_classes,
                                 choice.glyph, exits, cell.rune_count, cell.rune_substitute, true);
    } else if (choice.shop >= 0) {
        place_shop(cell.level_number, cell.x, cell.y, choice.shop, false);
    } else if (choice.trap < 0) {
        current_level.feature_grid[cell.x][cell.y] = feat::floor;
    } else {
        place_trap_at(cell.x, cell.y,
                      choice.trap == suitable_trap_type ? random_trap_kind(cell.level_number) : choice.trap);
    }
    place_keyed_monsters(placement, spec.monsters(), cell.level_number, cell.x, cell.y);
    place_item_list(spec.item_list(), cell.x, cell.y, cell.level_number);
    return altar_count;
}

// A glyph of -1 leaves the cell as it was. Glyphs for items, monsters and traps are not in the
// plain table, so they get floor beneath them.
void set_plain_feature(int glyph, int altar_count, int x, int y) {
    if (glyph == -1)
        return;
    // Altars run on from altar_zin: the first 'B' adds 0, the third adds 2. The caller must raise
    // the count only after this.
    const int f = glyph == 'B' ? feat::altar_zin + altar_count : plain_glyph_feature(glyph);
    current_level.feature_grid[x][y] = dungeon_feature_type{f};
}

void place_glyph_traps_and_exits(const glyph_cell& cell, int glyph, std::vector<coord_def>& exits) {
    if (glyph == '^')
        place_trap_at(cell.x, cell.y, TRAP_RANDOM);
    else if (glyph == '~')
        place_trap_at(cell.x, cell.y, random_trap_kind(cell.level_number));
    // An '@' is an exit anywhere in the map, a door only when it lies outside the inner part of
    // the placement's region.
    if (glyph == '@' || ((glyph == '+' || glyph == '=') && door_on_rim(cell.placement, cell.x, cell.y)))
        exits.emplace_back(cell.x, cell.y);
}

int plain_glyph(const glyph_cell& cell, int glyph, int altar_count, std::vector<coord_def>& exits) {
    // One 'F' in 100 becomes a statue monster. The glyph is then '.', which is not in the table,
    // so the cell turns to floor and none of the later tests match.
    if (glyph == 'F' && one_chance_in(100)) {
        place_statue_monster(random_statue_type(), cell.x, cell.y);
        glyph = '.';
    }
    set_plain_feature(glyph, altar_count, cell.x, cell.y);
    if (glyph == 'B')
        ++altar_count;
    place_glyph_traps_and_exits(cell, glyph, exits);
    if (is_item_glyph(glyph))
        place_glyph_item(cell, glyph);
    // The letters index the map's item list: 'd' is entry 0, 'k' entry 7.
    if (glyph >= 'd' && glyph <= 'k')
        place_map_item_slot(glyph - 'd', cell.x, cell.y, cell.placement, cell.level_number);
    if (glyph == 'S' || glyph == 'H') {
        current_level.feature_grid[cell.x][cell.y] = feat::floor;
        place_statue_monster(glyph == 'S' ? silver_statue_monster : orange_crystal_statue, cell.x, cell.y);
    }
    if (glyph >= '0' && glyph <= '9')
        place_glyph_monster(cell, glyph);
    return altar_count;
}

}  // namespace

int vault_grid(vault_placement& placement, int level_number, int x, int y, int altar_count,
               const good_item_classes& good_classes, int glyph, std::vector<coord_def>& exits, int& rune_count,
               int rune_substitute, bool plain) {
    // This test must stay ahead of everything else, because the helpers index feature_grid with x
    // and y unchecked. A cell outside leaves the altar count, exits and runes unchanged.
    if (x < 0 || x >= hex_array_size || y < 0 || y >= hex_array_size)
        return altar_count;
    const glyph_cell cell{placement, level_number, good_classes, rune_count, rune_substitute, x, y};
    if (!plain)
        if (glyph_spec* spec = placement.map.glyph_spec_for(glyph))
            return keyed_glyph(placement, *spec, cell, altar_count, exits);
    return plain_glyph(cell, glyph, altar_count, exits);
}

int random_statue_type() {
    // The second draw splits the remaining two thirds evenly, which gives each type one third.
    if (one_chance_in(3))
        return orange_crystal_statue;
    return one_chance_in(2) ? silver_statue_monster : 438;
}

// False means that no monster was placed, which place_keyed_monsters takes as the signal to try
// its next entry.
bool place_mons_spec(const monster_choice& spec, int level_number, int x, int y, bool awake) {
    if (spec.type == spec_no_monster)
        return false;
    awake = awake || spec.generate_awake;
    const int level = spec_level(spec.level, level_number);
    if (spec.type != spec_random_monster && spec.type >= 0 && spec.type <= last_monster_type) {
        // The bound has to be tested before the type indexes unique_creatures. A unique refused
        // here leaves the cell's terrain untouched.
        if (monster_type_is_unique(spec.type) && spec.type < NUM_MONSTER_TYPES && you.unique_creatures[spec.type])
            return false;
        const int habitat = monster_habitat(spec.type);
        // The terrain is set before placement because the monster must go on this very cell. It
        // stays changed even if the placement then fails.
        if (habitat != feat::floor)
            current_level.feature_grid[x][y] = dungeon_feature_type{habitat};
    }
    int slot = -1;
    if (!place_monster_full(slot, spec.type, level, awake ? 1 : 0, NO_MONSTER, true, x, y, false, PROX_ANYWHERE,
                            spec.number, 0, 0))
        return false;
    // Colour 0 in the spec keeps the colour the monster was created with.
    if (spec.colour != 0 && slot >= 0)
        current_level.mons[slot].colour = spec.colour;
    return true;
}

bool place_map_monster(const vault_placement& placement, const monster_choice& spec, int level_number, int x,
                       int y) {
    return place_mons_spec(spec, level_number, x, y,
                           spec.generate_awake || placement.map.map_has_tag("generate_awake"));
}

bool place_keyed_monsters(const vault_placement& placement, map_monster_list& list, int level_number, int x,
                          int y) {
    // The entries are alternatives, unlike those of an item list: a later one counts only when
    // those before it placed nothing.
    for (int i = 0; i < list.size(); ++i)
        if (place_map_monster(placement, list.get_monster(i), level_number, x, y))
            return true;
    return false;
}

void place_item_spec(const item_choice& spec, int x, int y, int level_number) {
    if (spec.item_class == ICLASS_NONE)
        return;
    int level = level_number;
    // Here 0 is a real level, unlike in spec_level. -2 gives 2 * level_number + 5, the depth of a
    // '*' item, -3 the good-item level, and other negatives the level's own number.
    if (spec.level >= 0)
        level = spec.level;
    else if (spec.level == -3)
        level = ITEM_LEVEL_GOOD;
    else if (spec.level == -2)
        level = 2 * level_number + 5;
    int index = make_random_item(spec.uniques, spec.item_class, spec.kind, true, level, spec.race);
    if (index == NO_ITEM)
        return;
    item_record& item = current_level.items[index];
    // The quantity is stored as a short, so it is cut to 32767 before the cast. Zero or less keeps
    // the quantity the item was made with.
    if (spec.quantity > 0 && item_is_stackable(item))
        item.quantity = static_cast<short>(std::min(spec.quantity, 32767));
    move_item_to_grid(index, x, y);
}

void place_item_list(map_item_list& list, int x, int y, int level_number) {
    for (int i = 0; i < list.size(); ++i)
        place_item_spec(list.get_item(i), x, y, level_number);
}

void place_map_item_slot(int index, int x, int y, vault_placement& placement, int level_number) {
    // A map may use a letter beyond its list; the cell then keeps its terrain and gets no item.
    if (index < 0 || index >= placement.map.items.size()) {
        mpr_fmt_channel(MSGCH_DIAGNOSTICS, "Map '%s' requested invalid item index: %d", placement.map.name.c_str(),
                        index);
        return;
    }
    place_item_spec(placement.map.items.get_item(index), x, y, level_number);
}
