// Filling a built level: its random monsters, uniques, liquid dwellers and random items.
#include "levelgen/level_population.h"

#include <algorithm>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "monsters/monster_placement.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// This value also serves as the "no unique" result of fresh_unique_for_level, so no unique may
// have type 250.
constexpr int no_base_type = 250;
constexpr int no_race = 250;
constexpr int salamander = 423, water_elemental = 434, swamp_worm = 435;
constexpr int knife = 41;

bool in_hell_below_vestibule() {
    return player_in_branch(BRANCH_DIS) || player_in_branch(BRANCH_GEHENNA) ||
           player_in_branch(BRANCH_COCYTUS) || player_in_branch(BRANCH_TARTARUS);
}

// A monster of the type (1000 random) asleep on a random cell, band allowed; true when placed.
bool place_level_monster(int type, int level_number) {
    int slot = -1;
    return place_monster_full(slot, type, level_number, 0, NO_MONSTER, false, 0, 0, true, PROX_ANYWHERE,
                              no_base_type, 0, BMASK_NO_MONSTERS);
}

// Rows must stay ordered by deepest, because unique_by_depth takes the first row that reaches the
// level. Neighbouring rows overlap, so some types can turn up on either side of a boundary.
struct unique_range {
    int deepest, low, high;
};
constexpr unique_range unique_ranges[] = {
    {3, 280, 283}, {7, 282, 285}, {9, 284, 287}, {13, 286, 290}, {16, 289, 297}, {19, 293, 302},
};

int unique_by_depth(int level_number) {
    // Level 8 passes over the rows for 3 and 7 and draws from 284 to 287; level 20 passes over
    // every row and draws from 300 to 311.
    for (const unique_range& r : unique_ranges)
        if (level_number <= r.deepest)
            return random_range(r.low, r.high);
    return random_range(300, 311);
}

// 250 when every draw met a unique already in existence and the drawing gave up.
int fresh_unique_for_level(int level_number) {
    int type = random_unique_for_level(level_number);
    while (you.unique_creatures[type]) {
        // Each draw that hits an existing unique gives up two times in three, so the loop stays
        // short even when every unique for the depth exists.
        if (!one_chance_in(3))
            return no_base_type;
        type = random_unique_for_level(level_number);
    }
    return type;
}

void place_curse_skull() {
    place_monster_at(MONS_CURSE_SKULL, 0, NO_MONSTER, false, 0, 0, you.level_type, PROX_ANYWHERE, no_base_type,
                     0, false);
}

int count_cells(bool (*holds)(int feature)) {
    int n = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            n += holds(current_level.feature_grid[x][y]);
    return n;
}

bool holds_lava(int f) { return f == feat::lava; }
bool holds_water(int f) { return f == feat::deep_water || f == feat::shallow_water; }

int dweller_count(int cells) {
    // The base is 0 to 8 and the second part grows with the liquid: 50 cells add 0 to 4, 200 cells
    // add 0 to 19, which the cap then cuts.
    const int base = random2avg(9, 2);
    return std::min(15, base + random2(cells) / 10);
}

void place_lava_dwellers(int level_number, int cells) {
    // The four types are drawn once and each dweller then picks among them, so one call places at
    // most four kinds, and a type drawn twice is twice as likely as one drawn once.
    std::vector<int> types(4);
    for (int& type : types) {
        type = 420 + random2(3);
        if (one_chance_in(30))
            type = salamander;
    }
    place_monsters_from_list(types, level_number, dweller_count(cells));
}

void place_water_dwellers(int level_number, int cells) {
    std::vector<int> types(4);
    for (int& type : types) {
        type = 430 + random2(4);
        if (player_in_branch(BRANCH_SWAMP) && !one_chance_in(3))
            type = swamp_worm;
    }
    if (level_number >= 25 && one_chance_in(5))
        types[0] = water_elemental;
    // The slot is overwritten after the draws, so in Cocytus each pick has at least one chance in
    // 4 to be a water elemental.
    if (player_in_branch(BRANCH_COCYTUS))
        types[3] = water_elemental;
    place_monsters_from_list(types, level_number, dweller_count(cells));
}

bool level_has_no_items() {
    return player_in_branch(BRANCH_VESTIBULE_OF_HELL) || in_hell_below_vestibule() ||
           player_in_branch(BRANCH_SLIME_PITS) || player_in_branch(BRANCH_HALL_OF_BLADES) ||
           player_in_branch(BRANCH_TEMPLE);
}

void place_plain_knife() {
    const int index = make_random_item(0, ICLASS_WEAPON, knife, false, 0, no_race, BMASK_NO_ITEMS);
    if (index == NO_ITEM)
        return;
    item_record& item = current_level.items[index];
    // Whatever pluses, flags and special the item came with are wiped, which is what makes the
    // knife plain.
    item.plus = item.plus2 = 0;
    item.flags = 0;
    item.special = 0;
}

}  // namespace

int monster_count_for_level(int level_type) {
    if (level_type == LEVEL_ABYSS || player_in_branch(BRANCH_TEMPLE))
        return 0;
    // Only the Hall of Blades can reach the cap: 3d10 gives 3 to 30 and the Hells at most 54, but
    // 6d8 more can make 78.
    int count = dice_roll_sum(3, 10);
    if (in_hell_below_vestibule())
        count += dice_roll_sum(3, 8);
    else if (player_in_branch(BRANCH_HALL_OF_BLADES))
        count += dice_roll_sum(6, 8);
    return std::min(count, 60);
}

// count covers only the random monsters; uniques, skulls and liquid dwellers come on top, so a
// count of 0 can still leave the level inhabited.
void generate_level_monsters(int level_number, int level_type, int count) {
    if (level_type == LEVEL_PANDEMONIUM || player_in_branch(BRANCH_TEMPLE))
        return;
    for (int i = 0; i < count; ++i)
        place_level_monster(random_monster_request, level_number);
    place_level_uniques(level_number, level_type);
    if (player_in_branch(BRANCH_CRYPT)) {
        if (one_chance_in(3)) {
            place_curse_skull();
            if (one_chance_in(7))
                place_curse_skull();
        }
    } else {
        place_liquid_dwellers(level_number);
    }
}

int place_level_uniques(int level_number, int level_type) {
    if (level_number < 1 || level_type != LEVEL_DUNGEON || !your_branch().uniques)
        return 0;
    int placed = 0;
    // Two levels in three get no try at all. A failed placement adds 0 but does not stop the loop.
    while (one_chance_in(3)) {
        const int type = fresh_unique_for_level(level_number);
        if (type == no_base_type)
            break;
        placed += place_level_monster(type, level_number);
    }
    return placed;
}

int random_unique_for_level(int level_number) {
    // The type by depth is the fallback: from depth 2 the Shoals give 310 half the time, Vav gives
    // 329 one time in three and the Vestibule 328 one time in seven.
    const int type = unique_by_depth(level_number);
    const bool vav = player_in_branch(BRANCH_VAV) && one_chance_in(3);
    const bool hell = player_in_branch(BRANCH_VESTIBULE_OF_HELL) && one_chance_in(7);
    if (player_in_branch(BRANCH_SHOALS) && current_depth_in_branch() >= 2 && coinflip())
        return 310;
    if (vav)
        return 329;
    return hell ? 328 : type;
}

void place_liquid_dwellers(int level_number) {
    const int lava = count_cells(holds_lava);
    const int water = count_cells(holds_water);
    if (lava >= 50 && level_number >= 7)
        place_lava_dwellers(level_number, lava);
    if (water >= 50)
        place_water_dwellers(level_number, water);
}

int place_monsters_from_list(const std::vector<int>& types, int level_number, int count) {
    if (types.empty())
        return 0;
    int placed = 0;
    // A monster that finds no place is not tried again, so the result may be smaller than count.
    for (int i = 0; i < count; ++i)
        placed += place_level_monster(types[random2(static_cast<int>(types.size()))], level_number);
    return placed;
}

int item_count_for_level(int level_number) {
    // The chance rises slowly, from 1 in 470 on level 6 to 1 in 400 on level 20, and gives 10 to
    // 99 items instead of the usual 6 to 36. The divisor is positive only below level 100.
    if (level_number >= 6 && one_chance_in(500 - 5 * level_number))
        return 10 + random2avg(90, 2);
    return 3 + dice_roll_sum(3, 11);
}

void generate_level_items(int level_number, int /*level_type*/, int count) {
    if (level_has_no_items())
        return;
    // Items in the Vaults are made as if half as deep again: level 15 counts as 22, the fraction
    // dropped.
    const int item_level = player_in_branch(BRANCH_VAULTS) ? level_number * 15 / 10 : level_number;
    const int item_class = player_in_branch(BRANCH_ORCISH_MINES) ? ICLASS_GOLD : ITEM_ANY;
    for (int i = 0; i < count; ++i)
        make_random_item(1, item_class, ITEM_ANY, false, item_level, no_race, BMASK_NO_ITEMS);
    if (player_in_branch(BRANCH_DUNGEON) && level_number <= 4 && coinflip())
        place_plain_knife();
}
