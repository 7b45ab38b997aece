// Item clusters and monster-filled rooms inside boxes and regions of a level being built.
#include "levelgen/themed_rooms.h"

#include <algorithm>

#include "world/level_state.h"
#include "core/random.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "levelgen/layout_support.h"
#include "monsters/monster_placement.h"
#include "world/player.h"

namespace {

// Fills boxes and regions with sleeping monsters or loose items, cell by cell. populate_box is the
// general filler: it sums a weight table and lets a single draw per free cell decide both whether
// a monster comes and which one. fill_slime_pit only builds such a table from the level, while
// fill_crypt_room uses fixed odds and leaves no floor cell out. Monsters go through
// place_sleeping_monster, and cells are read from and written to the shared current level.
constexpr int no_centre_monster = 250;
constexpr int any_item = 255;
constexpr int no_race = 250;

int crypt_monster(int roll) {
    // For rolls from 0 to 23, half give a small zombie, 4 each a wight or a necrophage, 3 a
    // wraith, and 0 alone a vampire.
    if (roll >= 12)
        return 25;  // small zombie
    if (roll >= 8)
        return 60;  // wight
    if (roll >= 4)
        return 13;  // necrophage
    return roll >= 1 ? 48 : 47;  // wraith, vampire
}

}  // namespace

int place_sleeping_monster(int type, int x, int y) {
    return place_monster_at(type, 0, NO_MONSTER, true, x, y, you.level_type, PROX_ANYWHERE, no_centre_monster,
                            0, false);
}

bool scatter_items_region(const hex_region& region, int level) {
    if (region.size.x * region.size.y >= 40)
        return false;
    for (const coord_def& local : region) {
        const hex_pos p = region.to_global(local);
        // The coin is flipped on floor cells alone, because the test stops early on other
        // features.
        if (feature_at(p) != feat::floor || coinflip())
            continue;
        int index = make_random_item(1, any_item, any_item, true, random2(2 * level), no_race);
        if (index != NO_ITEM)
            move_item_to_grid(index, p.cell.x, p.cell.y);
    }
    return true;
}

void fill_crypt_room(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            const int f = current_level.feature_grid[x][y];
            // Rooms from special_room_builder have the special floor, so plain floor alone would
            // leave them empty.
            if (f == feat::floor || f == feat::builder_special_floor)
                place_sleeping_monster(crypt_monster(random2(24)), x, y);
        }
}

void populate_box(int x1, int y1, int x2, int y2, const weighted_monster* table, int rows,
                  int density, int centre_type, int cx, int cy) {
    int cumulative[populate_box_rows] = {};
    int used = 0;
    int total = 0;
    for (; used < std::min(rows, populate_box_rows) && table[used].weight != 0; ++used) {
        total += table[used].weight;
        cumulative[used] = total;
    }
    // Placed before the scan, so the monster test below passes over the centre's cell, and before
    // the return, so a centre comes even with an empty table.
    if (centre_type != no_centre_monster)
        place_sleeping_monster(centre_type, cx, cy);
    if (total <= 0 || density <= 0)
        return;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            if (current_level.monster_grid[x][y] != NO_MONSTER)
                continue;
            // A total of 77 at density 90 draws from 0 to 84, and the 77 values below the total
            // bring a monster, about 90 cells in 100.
            const int f = random2(total * 100 / density);
            if (f >= total)
                continue;
            int row = 0;
            // f is below the total, which is the last sum stored, so the search stops inside the
            // rows read. With sums 23, 43, 66, 74, 76 and 77, a draw of 70 picks row 3.
            while (cumulative[row] <= f)
                ++row;
            place_sleeping_monster(table[row].type, x, y);
        }
}

void fill_slime_pit(int level, int x1, int y1, int x2, int y2) {
    const int cx = random_range(x1, x2);
    const int cy = random_range(y1, y2);
    weighted_monster table[6] = {{357, 27 - level / 5}, {35, 20}, {275, level + 3}, {277, level / 3 + 2}};
    int rows = 4;
    // On levels 12 to 14 this weight is 0 and simply ends the table. From 15 on it is at least 1,
    // so the row added next can be reached. Level 20 gives the weights 23, 20, 23, 8, 2 and 1.
    if (level >= 12)
        table[rows++] = {276, (level - 12) / 3};
    if (level >= 15)
        table[rows++] = {278, (level - 15) / 4};
    populate_box(x1, y1, x2, y2, table, rows, 90, no_centre_monster, cx, cy);
}
