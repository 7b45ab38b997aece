/*
 * Turns a free slot of current_level.mons into a new monster. The slot with type -1 is paired with
 * a cell, either the one asked for or a random suitable one near it, and fill_slot then writes the
 * monster and its monster grid entry together, since the two must agree. Stats, enchantments,
 * items, attitude and marks follow in a fixed order, because later steps read the type, position
 * and number that earlier ones wrote. Noteworthy marking can also be asked for on its own, and it
 * only ever sets its flag.
 */
#include "monsters/monster_setup.h"

#include "core/hex_random.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_equipment.h"
#include "monsters/monster_ghost.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_items.h"
#include "monsters/monster_slot.h"
#include "monsters/monster_rarity.h"
#include "world/monster_species.h"
#include "monsters/monster_state.h"
#include "monsters/monster_stats.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_type_predicates.h"
#include "monsters/zombie_maker.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "player/trap_lookup.h"
#include "travel/level_identity.h"
#include "world/sight.h"

namespace {

constexpr int trap_teleport = 4;
constexpr int follower_radius = 3;

bool is_zombie_kind(int type) {
    return type == MONS_SMALL_ZOMBIE || type == MONS_LARGE_ZOMBIE || type == MONS_SMALL_SIMULACRUM ||
            type == MONS_LARGE_SIMULACRUM || type == MONS_SMALL_SKELETON || type == MONS_LARGE_SKELETON ||
            type == MONS_SPECTRAL_THING;
}

// A type of -1 marks a free slot, the value monster_reset puts back. The lowest free slot wins,
// and -1 means that none is left.
int first_free_slot() {
    for (int i = 0; i < MAX_MONSTERS; ++i)
        if (current_level.mons[i].type == -1)
            return i;
    return -1;
}

bool follower_cell_ok(int type, const coord_def& cell) {
    // The bounds test comes first because the grid reads after it index by the cell.
    return in_bounds(cell) && current_level.monster_grid(cell) == NO_MONSTER && cell != you.grid_pos &&
           habitat_ok(monster_habitat(type), static_cast<int>(current_level.feature_grid(cell)), true) &&
           trap_type_at(cell.x, cell.y) != trap_teleport;
}

// A cell within 3 of (x, y) for a band follower; (-1, -1) after the tries run out.
coord_def follower_cell(int type, int x, int y) {
    const hex_pos centre(coord_def(x, y));
    // A hemmed-in leader may have no suitable cell around it, so the search is bounded. The (-1,
    // -1) it then gives fails the bounds test in setup_placed_monster, which returns -1.
    for (int attempt = 0; attempt < follower_cell_tries; ++attempt) {
        const coord_def cell(centre + random_hex_offset_within(follower_radius));
        if (follower_cell_ok(type, cell))
            return cell;
    }
    return {-1, -1};
}

void add_starting_enchantment(monsters& monster, int kind) {
    monster_add_enchantment(monster, monster_enchantment(kind, 0, ench_source_other, 0));
}

void add_starting_enchantments(monsters& monster) {
    const int type = monster.type;
    if (monster_type_flag(type, mf_invisible))
        add_starting_enchantment(monster, ench_invisible);
    if (monster_type_flag(type, mf_erratic))
        add_starting_enchantment(monster, ench_confusion);
    if (type == MONS_SHAPESHIFTER)
        add_starting_enchantment(monster, ench_shapeshifter);
    if (type == MONS_GLOWING_SHAPESHIFTER)
        add_starting_enchantment(monster, ench_glowing_shapeshifter);
    if (type == MONS_GIANT_BAT || type == MONS_UNSEEN_HORROR || type == MONS_GIANT_BLOWFLY)
        monster.flags |= MF_BATTY;
    // Reads the feature under the monster, so the position must be set by now. A native of that
    // liquid starts submerged four times in five; the roll is made for no other monster.
    if (liquid_native_on(type, static_cast<int>(current_level.feature_grid(monster.pos()))) && !one_chance_in(5))
        add_starting_enchantment(monster, ench_submerged);
}

void give_starting_items(int slot, int extra, int power) {
    monsters& monster = current_level.mons[slot];
    // Handled before the item-use test, so that test never decides for a dancing weapon. With an
    // extra of 1 it gets no items here; otherwise it takes the colour of the weapon it was given.
    if (monster.type == MONS_DANCING_WEAPON) {
        if (extra == 1)
            return;
        give_monster_items(slot, power);
        const int weapon = monster.inventory[MSLOT_WEAPON];
        if (weapon != NO_ITEM)
            monster.colour = current_level.items[weapon].colour;
        return;
    }
    if (monster_type_item_use(monster.type) <= 2)
        return;
    give_monster_items(slot, power);
    if (monster.type == MONS_ETTIN || monster.type == MONS_TWO_HEADED_OGRE ||
            monster.type == MONS_DEEP_ELF_BLADEMASTER)
        give_monster_items(slot, power);
    // A new monster takes up its melee weapon at no cost in time, and silently.
    const int energy = monster.energy;
    monster_swap_weapons(monster, false);
    monster.energy = energy;
}

void set_attitude(monsters& monster, int behaviour) {
    monster.attitude = ATT_HOSTILE;
    // Values up to 7 are kept as the behaviour of a hostile monster, while larger ones are
    // requests: 9 gives a friendly wanderer, 10 a neutral one and 11 a hostile one. A statue
    // wanders whatever was asked.
    monster.behaviour = monster_type_is_statue(monster.type) ? BEH_WANDER : behaviour;
    monster.foe_memory = 0;
    if (behaviour > 7) {
        if (behaviour == beh_friendly || behaviour == beh_god_gift)
            monster.attitude = ATT_FRIENDLY;
        else if (behaviour == beh_indifferent)
            monster.attitude = ATT_NEUTRAL;
        monster.behaviour = BEH_WANDER;
    }
}

void add_abjuration(monsters& monster, int summon_degree) {
    // A degree outside 1-6, such as 0, means the monster gets no abjuration.
    if (summon_degree >= 1 && summon_degree <= 6)
        monster_add_enchantment(monster, monster_enchantment(ench_abjuration, summon_degree, ench_source_other, 0));
}

void make_pandemonium_lord(monsters& monster) {
    ghost_record record;
    record.set_random_demon();
    monster_set_ghost(monster, record);
    monster_init_ghost(monster);
}

void fill_slot(int slot, int type, int behaviour, int foe, const coord_def& cell, int power, int extra,
               int summon_degree) {
    monsters& monster = current_level.mons[slot];
    monster.type = type;
    monster.number = MONS_PROGRAM_BUG;
    monster.set_position(cell);
    // The slot number has to fit in an unsigned char, which the 200 slots, 0 to 199, do.
    current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
    if (is_zombie_kind(type))
        create_zombie(slot, extra, type, power);
    else
        init_monster_stats_by_index(slot);
    if (monster_type_is_unique(type))
        you.unique_creatures[type] = true;
    // Stored after the stats are set up, so that a given extra has the last word on number.
    // MONS_PROGRAM_BUG means no extra was given.
    if (extra != MONS_PROGRAM_BUG)
        monster.number = extra;
    add_starting_enchantments(monster);
    monster.flags |= MF_JUST_SUMMONED;
    give_starting_items(slot, extra, power);
    // Gives 8 to 16, since random2(9) yields 0 to 8, and replaces any extra stored above.
    if (type == MONS_MANTICORE)
        monster.number = 8 + random2(9);
    set_attitude(monster, behaviour);
    add_abjuration(monster, summon_degree);
    monster.foe = foe;
    if (type == MONS_PANDEMONIUM_LORD)
        make_pandemonium_lord(monster);
    mark_monster_noteworthy(monster, behaviour);
    // Asked once the starting enchantments are in place, so that a monster that begins invisible
    // or submerged is judged in that state.
    if (player_monster_visible(monster) && monster_near_foe(monster, FOE_PLAYER))
        mark_monster_seen(monster);
}

bool out_of_depth_here(int type) {
    if (you.branch != BRANCH_DUNGEON || you.level_type != LEVEL_DUNGEON)
        return false;
    const int level = monster_level_at(type, current_level_id());
    // With ood_interesting at 8 and the player at depth 5, a type needs a level of 13 or more to
    // count. Levels above 98 never count.
    if (level < you.depth + current_options.ood_interesting || level > 98)
        return false;
    // A range test on type numbers, so it holds only while these elementals stay next to each
    // other in the numbering.
    if (type >= MONS_EARTH_ELEMENTAL && type <= MONS_AIR_ELEMENTAL)  // the earth, fire and air elementals
        return false;
    return !(current_options.safe_zero_exp && monster_type_flag(type, mf_inanimate));
}

}  // namespace

int setup_placed_monster(int type, int behaviour, int foe, int x, int y, int power, int extra, bool exact,
                         int summon_degree) {
    const int slot = first_free_slot();
    if (slot < 0 || invalid_monster_type(type))
        return -1;
    monsters& monster = current_level.mons[slot];
    // The slot is emptied before a cell is found. If none is, the type is still -1 and the slot
    // stays free for the next call.
    for (int i = 0; i < NUM_MONSTER_SLOTS; ++i)
        monster.inventory[i] = static_cast<short>(NO_ITEM);
    monster.enchantments.clear();
    // An exact cell is checked against the map bounds alone. The caller must know that it is free
    // and fits the type, as its monster grid entry is overwritten.
    const coord_def cell = exact ? coord_def(x, y) : follower_cell(type, x, y);
    if (!in_bounds(cell))
        return -1;
    fill_slot(slot, type, behaviour, foe, cell, power, extra, summon_degree);
    return slot;
}

void mark_monster_noteworthy(monsters& monster, int behaviour) {
    // Uniques are settled before the allegiance test, so a friendly unique is marked too.
    if (monster_type_is_unique(monster.type)) {
        monster.flags |= MF_INTERESTING;
        return;
    }
    if (behaviour == beh_friendly || behaviour == beh_god_gift)
        return;
    bool noteworthy = false;
    // Patterns replace the depth rule rather than add to it: once the list has an entry, a monster
    // out of its depth is marked only if its name matches.
    if (!current_options.note_monsters.empty()) {
        const std::string name = monster_type_name(monster.type, 3);
        for (const auto& pattern : current_options.note_monsters)
            noteworthy = noteworthy || pattern.matches(name);
    } else {
        noteworthy = out_of_depth_here(monster.type);
    }
    if (noteworthy)
        monster.flags |= MF_INTERESTING;
}
