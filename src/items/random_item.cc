// Making a new random item in a level slot: the one maker of every item the game invents.
#include "items/random_item.h"

#include "world/level_state.h"
#include "core/random.h"
#include "items/item_colour.h"
#include "items/item_properties.h"
#include "items/item_kinds.h"
#include "items/level_item_removal.h"
#include "items/level_item_slots.h"
#include "items/level_items.h"
#include "items/random_item_rules.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

constexpr int new_item_reserve = 10;
constexpr int highest_plain_level = 50;
constexpr int placement_tries = 500;
constexpr int feature_floor = 67;
constexpr int level_type_abyss = 2;
constexpr int level_type_pandemonium = 3;

item_generation derive(item_record& item, int index, int allow_uniques, int kind, int level, int race) {
    // ITEM_LEVEL_GOOD is a marker, not a depth, so it is exempt from the limit of 50.
    const bool good = level == ITEM_LEVEL_GOOD;
    const int lowered = !good && level > highest_plain_level ? highest_plain_level : level;
    // The values fill the struct by position and must keep the order of its members. A level of 80
    // is lowered to 50, which gives 70 for the second last value and 250 for the last.
    return item_generation{item,          index,        allow_uniques, kind,
                           race,          level,        lowered,       good,
                           lowered < 7,   lowered < 3,  lowered + 20,  3 * lowered + 100};
}

// The class by its weights out of 10000.
int weighted_class() {
    // The bounds are running totals, so a class gets the gap to the bound before it: wands 450 to
    // 799, or 3.5 in 100, and gold the last 2000, or 20 in 100.
    const int r = random2(10000);
    if (r < 50) return ICLASS_STAFF;
    if (r < 200) return ICLASS_BOOK;
    if (r < 450) return ICLASS_JEWELLERY;
    if (r < 800) return ICLASS_WAND;
    if (r < 1500) return ICLASS_FOOD;
    if (r < 2500) return ICLASS_ARMOUR;
    if (r < 3500) return ICLASS_WEAPON;
    if (r < 4500) return ICLASS_POTION;
    if (r < 6000) return ICLASS_MISSILE;
    if (r < 8000) return ICLASS_SCROLL;
    return ICLASS_GOLD;
}

int roll_class(const item_generation& gen) {
    int item_class = weighted_class();
    // At level 10 this is 31 in 3500, a little under 1 in 100.
    if (gen.level >= 8 && random2(3500) <= gen.level_plus_20)
        item_class = ICLASS_MISC;
    const bool hard_to_use = item_class == ICLASS_BOOK || item_class == ICLASS_STAFF || item_class == ICLASS_WAND;
    // Below level 7 these classes are swapped with a chance of 7 minus the level in 7: always at
    // level 0, four in seven at level 3.
    if (gen.low && hard_to_use && random2(7) >= gen.level)
        item_class = coinflip() ? ICLASS_POTION : ICLASS_SCROLL;
    return item_class;
}

void apply_class_rules(item_generation& gen, int item_class) {
    // Set before the maker runs, because the item helpers it calls may look at the class.
    gen.item.item_class = static_cast<item_class_type>(item_class);
    switch (item_class) {
    case ICLASS_WEAPON: make_random_weapon(gen); break;
    case ICLASS_MISSILE: make_random_missile(gen); break;
    case ICLASS_ARMOUR: make_random_armour(gen); break;
    case ICLASS_WAND: make_random_wand(gen); break;
    case ICLASS_FOOD: make_random_food(gen); break;
    case ICLASS_SCROLL: make_random_scroll(gen); break;
    case ICLASS_JEWELLERY: make_random_jewellery(gen); break;
    case ICLASS_POTION: make_random_potion(gen); break;
    case ICLASS_BOOK: make_random_book(gen); break;
    case ICLASS_STAFF: make_random_staff(gen); break;
    case ICLASS_ORB: make_random_orb(gen); break;
    case ICLASS_MISC: make_random_misc(gen); break;
    default: make_random_gold(gen); break;
    }
}

// A random floor cell the mask allows; false after 500 tries.
bool place_on_random_floor(int& index, unsigned map_mask) {
    // Cells are drawn from the whole grid and most draws may miss, so the number of tries is
    // limited to keep a level with little matching floor from looping forever.
    for (int t = 0; t < placement_tries; ++t) {
        const int x = random2(hex_array_size);
        const int y = random2(hex_array_size);
        if (current_level.feature_grid[x][y] != feature_floor || !map_mask_allows(coord_def(x, y), map_mask))
            continue;
        move_item_to_grid(index, x, y);
        return true;
    }
    return false;
}

}  // namespace

unsigned make_of_race(int race) {
    switch (race) {
    case MAKE_ELVEN: return ISFLAG_ELVEN;
    case MAKE_DWARVEN: return ISFLAG_DWARVEN;
    case MAKE_ORCISH: return ISFLAG_ORCISH;
    default: return 0;
    }
}

// An unasked make gives 0 and leaves the item's present make alone. The result tells whether one
// was set.
bool set_asked_make(item_record& item, int race) {
    const unsigned make = make_of_race(race);
    if (make != 0)
        set_item_race_bits(item, make);
    return make != 0;
}

bool unrandom_artefacts_barred() {
    return you.level_type == level_type_abyss || you.level_type == level_type_pandemonium;
}

int make_random_item(int allow_uniques, int item_class, int kind, bool dont_place, int item_level,
                     int race, unsigned map_mask) {
    int index = get_free_item_slot(new_item_reserve);
    if (index == NO_ITEM)
        return NO_ITEM;
    item_record& item = current_level.items[index];
    item.reset();
    item_generation gen = derive(item, index, allow_uniques, kind, item_level, race);
    // Written before the class rules run, so that they find the asked kind in place.
    if (kind != ITEM_ANY)
        item.kind = static_cast<unsigned char>(kind);
    // An asked class skips roll_class and with it the level rules.
    apply_class_rules(gen, item_class == ITEM_ANY ? roll_class(gen) : item_class);
    if (dont_place) {
        // The item belongs to no cell's chain; putting it somewhere is left to the caller.
        item.x = 0;
        item.y = 0;
        item.link = NO_ITEM;
    } else if (!place_on_random_floor(index, map_mask)) {
        // Gives the slot back, so that a failed placement leaves no item behind.
        destroy_level_item(index, false);
        return NO_ITEM;
    }
    // Looked up again because place_on_random_floor takes index by reference and may have changed
    // it.
    item_record& placed = current_level.items[index];
    set_item_colour(placed);
    return item_record_in_use(placed) ? index : NO_ITEM;
}

int random_ring_kind() {
    return random2(NUM_RINGS);
}

int random_ring_kind_weighted() {
    int kind = random2(NUM_RINGS);
    const bool rare = kind == RING_REGENERATION || kind == RING_SLAYING || kind == RING_INVISIBILITY
                      || kind == RING_TELEPORT_CONTROL;
    // A rare ring is drawn again two times in three, but just once, and the second draw may be
    // rare too.
    if (rare && !one_chance_in(3))
        kind = random2(NUM_RINGS);
    return kind;
}

int random_amulet_kind() {
    return AMU_FIRST_AMULET + random2(10);
}

int random_body_armour_kind(int level) {
    for (int t = 0; t < 100; ++t) {
        const int kind = random_armour_kind(level);
        if (armour_slot_of_kind(kind) == EQ_BODY_ARMOUR)
            return kind;
    }
    // After 100 draws without body armour a robe is the answer, so the result always fits the
    // slot.
    return ARM_ROBE;
}

void set_level_item_weapon_ego(int index, int ego) {
    if (index >= 0 && index < MAX_ITEMS)
        set_item_ego(current_level.items[index], ICLASS_WEAPON, ego);
}

bool make_rod_charges(item_record& item) {
    if (!staff_is_rod(item))
        return false;
    // Striking rods get 600 to 900, other rods 900 to 1400, in whole hundreds. Both fields receive
    // the same value.
    const int hundreds = item.kind == STAFF_STRIKING ? random_range(6, 9) : random_range(9, 14);
    item.plus2 = static_cast<short>(hundreds * 100);
    item.plus = item.plus2;
    return true;
}

bool poisoned_needle_curare_chance(int level) {
    // The chance rises with depth: level 2 gives one in 14, level 10 one in 11, level 27 one in 7.
    // The fixed values outside that range matter, since the division would reach 0 at level 49.
    int n = (364 - 7 * level) / 25;
    if (level > 27)
        n = 6;
    else if (level < 2)
        n = 15;
    return one_chance_in(n);
}
