// The special rooms: the type by level, and what each kind of room holds.
#include "levelgen/special_rooms.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "world/monster.h"

namespace {

using special_rooms = fresh_level_test;

// The type the builder will draw on this seed: the same draws in the same order.
int type_on_seed(unsigned seed, int level_number) {
    seed_rng(seed);
    // The results are thrown away; the draws only bring the generator to the state it has when the
    // builder picks the type. If the draws special_room_builder makes before that point change,
    // these must change with them, or the seeds found will give other rooms.
    random2(55);
    random2(45);
    random2avg(6, 2);
    random2avg(6, 2);
    return draw_special_room_type(level_number);
}

// Tries the seeds from 1 to 4999 and stops at the n-th match. Too few matches fail the test here,
// and the caller then goes on with a shorter list.
std::vector<unsigned> seeds_for_type(int type, int level_number, std::size_t n) {
    std::vector<unsigned> seeds;
    for (unsigned seed = 1; seed < 5000 && seeds.size() < n; ++seed)
        if (type_on_seed(seed, level_number) == type)
            seeds.push_back(seed);
    EXPECT_EQ(seeds.size(), n) << "too few seeds give type " << type;
    return seeds;
}

struct room_count {
    int cells = 0, monsters = 0, items = 0;
};

room_count count_room(const special_room& room) {
    room_count c;
    // The corners are the outermost inner cells, so both ends belong to the loop and the wall at
    // x1 - 1 and x2 + 1 is not counted.
    for (int x = room.x1; x <= room.x2; ++x)
        for (int y = room.y1; y <= room.y2; ++y) {
            ++c.cells;
            c.monsters += current_level.monster_grid[x][y] != NO_MONSTER;
            c.items += current_level.item_grid[x][y] != NO_ITEM;
        }
    return c;
}

int monster_type_at(int x, int y) {
    const int slot = current_level.monster_grid[x][y];
    // An empty cell holds NO_MONSTER, which must be ruled out before the slot is used as an index.
    // The -1 matches no monster type.
    return slot == NO_MONSTER ? -1 : current_level.mons[slot].type;
}

}  // namespace

TEST_F(special_rooms, low_levels_always_get_kobolds) {
    for (int level = 1; level <= 6; ++level)
        for (unsigned seed = 1; seed <= 20; ++seed) {
            seed_rng(seed);
            EXPECT_EQ(draw_special_room_type(level), 1) << level << " " << seed;
        }
    // One slot for each type from 0 to 5; the drawn type is used directly as the index.
    int seen[6] = {};
    for (unsigned seed = 1; seed <= 400; ++seed) {
        seed_rng(seed);
        ++seen[draw_special_room_type(25)];
    }
    EXPECT_EQ(seen[1], 0) << "no kobolds deep down";
    EXPECT_GT(seen[4], 0);
    EXPECT_GT(seen[5], 0);
}

TEST_F(special_rooms, the_room_is_a_box_of_special_floor_and_wall) {
    seed_rng(3);
    special_room room;
    special_room_builder(3, room);
    EXPECT_TRUE(room.created);
    EXPECT_FALSE(room.hooked_up);
    // Both ends count, so a difference of 2 means a room at least three cells wide.
    EXPECT_GE(room.x2 - room.x1, 2);
    // Two opposite corners one step outside the room must be wall, 105, while a corner cell inside
    // it is special floor, 106.
    EXPECT_EQ(current_level.feature_grid[room.x1 - 1][room.y1 - 1], 105);
    EXPECT_EQ(current_level.feature_grid[room.x2 + 1][room.y2 + 1], 105);
    EXPECT_EQ(current_level.feature_grid[room.x1][room.y2], 106);
}

// Treasure covers every cell with items; orcs and kobolds leave about a quarter empty, the
// beehive's food about half; kobolds and bees have their leader.
TEST_F(special_rooms, each_room_fills_its_share_of_the_cells) {
    struct room_case {
        const char* name;
        int type, level;
        double min_monsters, max_monsters, min_items, max_items;
        int leader;
    };
    // The bounds are shares of the room's cells, from 0 to 1, and a leader of -1 skips the leader
    // check. Treasure asks for items on exactly every cell, and still allows monsters on up to a
    // fifth of them.
    const room_case cases[] = {
        {"orcs", 0, 12, 0.6, 0.9, 0, 0, -1},
        {"kobolds", 1, 4, 0.6, 0.95, 0, 0, 58},
        {"treasure", 2, 10, 0, 0.2, 1, 1, 39},
        {"beehive", 3, 10, 1, 1, 0.3, 0.7, 42},
        {"crypt", 5, 20, 1, 1, 0, 0, -1},
    };
    for (const room_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shares are taken over six rooms together, because a single small room can stray far
        // from the average.
        room_count total;
        for (unsigned seed : seeds_for_type(c.type, c.level, 6)) {
            fresh_level();
            // The seed is set right before the build, the same state in which seeds_for_type found
            // the type.
            seed_rng(seed);
            special_room room;
            special_room_builder(c.level, room);
            const room_count n = count_room(room);
            total.cells += n.cells;
            total.monsters += n.monsters;
            total.items += n.items;
            if (c.leader < 0)
                continue;
            // Leaders are counted room by room, since a total over six rooms could hide one
            // without a leader.
            int leaders = 0;
            for (int x = room.x1; x <= room.x2; ++x)
                for (int y = room.y1; y <= room.y2; ++y)
                    leaders += monster_type_at(x, y) == c.leader;
            EXPECT_GE(leaders, 1) << "seed " << seed;
        }
        const double monsters = double(total.monsters) / total.cells;
        const double items = double(total.items) / total.cells;
        EXPECT_GE(monsters, c.min_monsters);
        EXPECT_LE(monsters, c.max_monsters);
        EXPECT_GE(items, c.min_items);
        EXPECT_LE(items, c.max_items);
    }
}

TEST_F(special_rooms, a_slime_pit_holds_only_oozes_and_jellies) {
    for (unsigned seed : seeds_for_type(4, 20, 3)) {
        fresh_level();
        seed_rng(seed);
        special_room room;
        special_room_builder(20, room);
        const room_count n = count_room(room);
        EXPECT_GT(n.monsters, n.cells / 2);
        for (int x = room.x1; x <= room.x2; ++x)
            for (int y = room.y1; y <= room.y2; ++y) {
                const int t = monster_type_at(x, y);
                if (t >= 0) {
                    // Empty cells give -1 and were skipped above, so only real monsters are held
                    // to the six allowed types.
                    EXPECT_TRUE(t == 357 || t == 35 || t == 275 || t == 277 || t == 276 || t == 278) << t;
                }
            }
    }
}
