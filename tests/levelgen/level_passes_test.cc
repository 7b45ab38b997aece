/*
 * Runs the finishing passes of level generation one at a time on small hand-made maps and checks
 * the feature numbers they leave behind. A test fills or draws the grid, sets the globals a pass
 * reads, such as the build mask, the player's branch and depth or the list of placed maps, then
 * calls the pass and inspects cells or counts. The grid, mask and veto flag are shared state, so a
 * test that calls a pass repeatedly restores whatever the previous call may have changed. Passes
 * that roll dice are seeded and, where the outcome is a matter of chance, judged by bounds over
 * many runs.
 */
#include "levelgen/level_passes.h"

#include <set>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/area_fill.h"
#include "levelgen/grid_primitives.h"
#include "world/player.h"

namespace {

// Each test starts from solid rock (feature 1) without monsters. The base class resets the globals
// first; filling the grid before that would risk losing the fill.
class level_passes : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
        current_level.monster_grid.init(NO_MONSTER);
    }
    // Returns the feature as a plain int, so it compares with the literals in the tests and prints
    // as a number on failure.
    static int at(const coord_def& c) { return current_level.feature_grid(c); }
    static void set(const coord_def& c, int f) { current_level.feature_grid(c) = dungeon_feature_type{f}; }
    static int count(int feature) { return count_features(feature); }
};

const hex_pos door_cell(55, 55);

}  // namespace

// A door is kept when solid cells frame it on opposite sides and a way through remains. Otherwise
// it turns into floor, 67.
TEST_F(level_passes, doors_stay_only_where_walls_frame_them) {
    // Neighbours by ring index from east, clockwise: E SE SW W NW NE.
    struct row {
        const char* name;
        std::vector<int> solid;
        bool stays;
    };
    // In the corridor row, 1, 2, 4 and 5 are solid while 0 and 3, east and west, are open, so the
    // door stays. With all six solid there is nothing to pass between and it goes. With 4 alone,
    // its opposite, 1, is open and it goes as well.
    const row rows[] = {
        {"open all round", {}, false},
        {"in an east-west corridor", {1, 2, 4, 5}, true},
        {"between east and west walls", {0, 3}, true},
        {"one wall, nothing opposite or beyond", {4}, false},
        {"walled in", {0, 1, 2, 3, 4, 5}, false},
        {"next to another door", {1, 2, 4, 5}, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starting from open floor leaves the listed neighbours as the sole solid cells round the
        // door.
        current_level.feature_grid.init(dungeon_feature_type{67});
        set(door_cell.cell, 3);
        // In the last row neighbour 1 becomes a door in place of a wall, which shows that a door
        // next to this one counts as part of its frame.
        for (int i : r.solid)
            set((door_cell + hex_neighbour_steps[i]).cell, std::string(r.name) == "next to another door" && i == 1 ? 3 : 1);
        fix_up_doors();
        EXPECT_EQ(at(door_cell.cell), r.stays ? 3 : 67);
    }
}

// Two doors stand in solid rock, and one of them lies under the mask of a placed map. The unmasked
// one shows that the pass does hide doors with these seeds, so the other staying visible is the
// work of the mask.
TEST_F(level_passes, doors_of_placed_maps_never_become_secret) {
    int secret = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        // Refilled for each seed, because the last run may have turned the free door into a secret
        // one, feature 5.
        current_level.feature_grid.init(dungeon_feature_type{1});
        set(door_cell.cell, 3);
        set(coord_def(30, 30), 3);
        level_build_mask[30][30] = BMASK_VAULT | BMASK_NO_SECRET_DOORS;
        hide_doors();
        EXPECT_EQ(at(coord_def(30, 30)), 3);
        secret += at(door_cell.cell) == 5;
    }
    // Hiding is a matter of chance: over 40 seeds it must happen at least once and fail at least
    // once.
    EXPECT_GT(secret, 0);
    EXPECT_LT(secret, 40);

    // One rock neighbour is not enough.
    current_level.feature_grid.init(dungeon_feature_type{67});
    set(door_cell.cell, 3);
    set((door_cell + hex_neighbour_steps[0]).cell, 1);
    // The grid needs no refill here, since the door is expected to stay as it is throughout.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        hide_doors();
        EXPECT_EQ(at(door_cell.cell), 3);
    }
}

// Levels 19 and 20 sit on either side of the limit: shallow water, 65, appears round the deep
// water on 19 and no longer on 20.
TEST_F(level_passes, deep_water_gets_shallow_edges_above_floor_only) {
    const std::vector<std::string> pool{"~~~", "~~~"};
    for (int level : {0, 19, 20, 25}) {
        SCOPED_TRACE(level);
        seed_rng(3);
        current_level.feature_grid.init(dungeon_feature_type{67});
        draw_level({".....", ".L~~.", "..~~.", "....."}, 40, 40);
        // Any rock left after the drawing becomes floor, so the pool has floor round it and cells
        // that could turn shallow.
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (current_level.feature_grid[x][y] == 1)
                    current_level.feature_grid[x][y] = dungeon_feature_type{67};
        set(coord_def(60, 60), 62);
        // A lone deep cell under the mask, in the middle of open floor; without the mask it would
        // be a candidate for shallow edges.
        level_build_mask[60][60] = BMASK_NO_POOL_FIXUP;
        edge_deep_water(level);
        EXPECT_EQ(at(coord_def(41, 41)), 61);  // lava (61) is below floor
        // Four cells of the drawn pool and the lone one at 60, 60. The count staying at 5 shows
        // that the edges are taken from the surroundings and not from the deep water itself.
        EXPECT_EQ(count(62), 5);
        EXPECT_EQ(count_around(60, 60, 65), 0);
        const int shallow = count(65);
        if (level >= 20) {
            EXPECT_EQ(shallow, 0);
        } else {
            EXPECT_GT(shallow, 0);
        }
    }
}

// Features 81 to 89 are laid in a row from x 20 to 28, so the cell for feature f is at x = f - 61.
// The first five become 101 without fail; the last four become 100 or plain floor.
TEST_F(level_passes, pandemonium_turns_stairs_into_gates) {
    seed_rng(11);
    for (int f = 81; f <= 89; ++f)
        set(coord_def(20 + f - 81, 20), f);
    convert_pandemonium_stairs();
    for (int f = 81; f <= 85; ++f)
        EXPECT_EQ(at(coord_def(20 + f - 81, 20)), 101) << f;
    for (int f = 86; f <= 89; ++f) {
        const int now = at(coord_def(20 + f - 81, 20));
        EXPECT_TRUE(now == 100 || now == 67) << f << " became " << now;
    }
    // With the demonic power the gates out come one time in 5.
    you.mutation[51] = 1;
    int exits = 0;
    // The stair is put back before each call because the conversion uses it up. At one in 5, 200
    // calls give about 40 exits, well inside the bounds.
    for (int i = 0; i < 200; ++i) {
        set(coord_def(30, 30), 86);
        convert_pandemonium_stairs();
        exits += at(coord_def(30, 30)) == 100;
    }
    EXPECT_GT(exits, 20);
    EXPECT_LT(exits, 70);
}

TEST_F(level_passes, altars_suit_the_branch) {
    // Altars that may turn up in any branch that has altars at all, on top of the branch's own.
    const std::set<int> any_nine{180, 181, 182, 184, 186, 187, 188, 189, 191};
    struct row {
        const char* name;
        int branch;
        int level_type;
        std::set<int> branch_altars;
    };
    // A set holding just 67 means that the place gets floor and no altar. The empty set of the
    // Abyss means that it has no altars of its own but may still draw the common nine.
    const row rows[] = {
        {"Slime Pits", BRANCH_SLIME_PITS, 0, {67}},
        {"Temple", BRANCH_TEMPLE, 0, {67}},
        {"labyrinth", BRANCH_DUNGEON, LEVEL_LABYRINTH, {67}},
        {"Abyss", BRANCH_DUNGEON, LEVEL_ABYSS, {}},
        {"Orcish Mines", BRANCH_ORCISH_MINES, 0, {185, 187, 186, 189, 184, 193}},
        {"Elven Halls", BRANCH_ELVEN_HALLS, 0, {185, 188, 184, 187}},
        {"Vaults", BRANCH_VAULTS, 0, {191, 188, 181, 186, 180}},
        {"Hall of Blades", BRANCH_HALL_OF_BLADES, 0, {186}},
        {"Crypt", BRANCH_CRYPT, 0, {182, 183}},
        {"Tomb", BRANCH_TOMB, 0, {182}},
        {"Dungeon", BRANCH_DUNGEON, 0, {180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 191}},
    };
    seed_rng(17);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.branch = r.branch;
        you.level_type = r.level_type;
        std::set<int> allowed = r.branch_altars;
        // Rows without 67 also accept the common nine. For the Tomb this gives the same nine,
        // since 182 is already among them; for the Crypt it adds 183 to them.
        if (!allowed.count(67))
            allowed.insert(any_nine.begin(), any_nine.end());
        // The draws test membership, not how often each altar comes.
        for (int i = 0; i < 300; ++i) {
            const int altar = random_altar_feature();
            EXPECT_TRUE(allowed.count(altar)) << altar;
        }
    }
}

// A chamber is a 5 by 5 square with its altar in the middle, placed where its low corner falls
// within fixed limits.
TEST_F(level_passes, an_altar_chamber_is_floor_round_an_altar) {
    you.branch = BRANCH_HALL_OF_BLADES;
    seed_rng(2);
    current_level.feature_grid.init(dungeon_feature_type{67});
    // The rock runs in diagonals seven apart. A 5 by 5 square covers nine consecutive values of x
    // + y, so one of them is a multiple of 7 and the square holds rock wherever it lies. Finding
    // it free of rock afterwards proves that the pass cleared it.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if ((x + y) % 7 == 0)
                current_level.feature_grid[x][y] = dungeon_feature_type{1};
    place_altar_chamber();
    coord_def altar;
    // Which altar comes is random, so the whole range is searched; 0, 0 stands for not found.
    for (int f = 180; f <= 193; ++f)
        if (find_first_feature(f) != coord_def(0, 0))
            altar = find_first_feature(f);
    ASSERT_NE(altar, coord_def(0, 0));
    // The far edges are exclusive, so the box is 5 by 5: 24 floor cells and the altar.
    EXPECT_EQ(count_in_rect(altar.x - 2, altar.y - 2, altar.x + 3, altar.y + 3, 67), 24);
    EXPECT_TRUE(altar.x - 2 >= 13 && altar.x - 2 < 68 && altar.y - 2 >= 13 && altar.y - 2 < 58);

    // The Slime Pits get the chamber with floor in the middle.
    you.branch = BRANCH_SLIME_PITS;
    current_level.feature_grid.init(dungeon_feature_type{1});
    set(coord_def(40, 40), 67);
    place_altar_chamber();
    // The box holds every position a chamber can take, as the highest low corner, 67, 57, reaches
    // 71, 61. A chamber that missed the floor cell at 40, 40 would give 26, so 25 also shows that
    // the chamber was put over existing floor.
    EXPECT_EQ(count_in_rect(13, 13, 72, 62, 67), 25);

    // Monsters and other features keep chambers away.
    current_level.feature_grid.init(dungeon_feature_type{65});
    set(coord_def(40, 40), 67);
    place_altar_chamber();
    EXPECT_EQ(count(67), 1);
}

// First the two refusals, a depth of 3 and a labyrinth at depth 8. The loop leaves the depth at 8
// and the level type normal, which is the setting the second half needs.
TEST_F(level_passes, branch_altars_need_depth_and_a_normal_level) {
    you.branch = BRANCH_ORCISH_MINES;
    current_level.feature_grid.init(dungeon_feature_type{67});
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        you.depth = 3;
        place_branch_altars();
        you.depth = 8;
        you.level_type = LEVEL_LABYRINTH;
        place_branch_altars();
        you.level_type = LEVEL_DUNGEON;
    }
    EXPECT_EQ(count(193) + count(185) + count(186) + count(187) + count(189) + count(184) +
                  count(180) + count(181) + count(182) + count(188) + count(191),
              0);
    int placed = 0;
    // A level counts as having an altar when any cell is no longer floor. The grid is refilled per
    // seed so that an earlier altar is not counted again; one in 5 gives about 6 of the 30.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        seed_rng(seed);
        current_level.feature_grid.init(dungeon_feature_type{67});
        place_branch_altars();
        placed += count(67) < hex_array_size * hex_array_size;
    }
    EXPECT_GT(placed, 0);  // 20 percent a level
    EXPECT_LT(placed, 30);
}

// A veto needs three things together: a count of areas taken earlier, at least one placed map, and
// more separate areas now than were counted then. The steps add these one by one.
TEST_F(level_passes, separate_areas_veto_only_after_maps_were_placed) {
    draw_level(fixture_file_rows("two_rooms.txt"), 20, 20);
    for (int x = 25; x <= 27; ++x)
        level_build_mask[x][21] = BMASK_OPAQUE;
    check_separate_areas(0);  // areas not counted
    EXPECT_FALSE(level_veto);
    areas_before_vaults = 1;
    check_separate_areas(0);  // no map placed since
    EXPECT_FALSE(level_veto);
    // An empty placement is enough, since the check needs no more than a list that is not empty.
    placed_vaults.emplace_back();
    check_separate_areas(0);
    EXPECT_TRUE(level_veto);

    level_veto = false;
    // With 2 areas counted beforehand the same map brings no increase, so it passes. The flag is
    // cleared first so that the earlier veto does not hide the result.
    areas_before_vaults = 2;
    check_separate_areas(0);
    EXPECT_FALSE(level_veto);
}

// The box from 40, 40 to 46, 45 has walls of 105 and an inside of 106. The room record holds the
// inner corners, 41, 41 and 45, 44, one cell in from the walls.
TEST_F(level_passes, the_special_room_is_joined_to_the_nearest_floor) {
    draw_box(40, 40, 46, 45, 106, 105, 0);
    special_room room{true, false, 41, 41, 45, 44};
    replace_in_box(20, 20, 90, 30, 1, 67, 0);  // a hall to the north
    seed_rng(4);
    connect_special_room(room);
    ASSERT_TRUE(room.hooked_up);
    EXPECT_EQ(count(3), 1);  // the door in the room's wall
    const coord_def door = find_first_feature(3);
    // The door must lie on one of the four wall lines, not inside the room or out in the rock.
    EXPECT_TRUE(door.x == 40 || door.x == 46 || door.y == 40 || door.y == 45) << door;

    // A default room is not marked as made, so the call leaves it alone.
    special_room unmade;
    connect_special_room(unmade);
    EXPECT_FALSE(unmade.hooked_up);

    // Without floor anywhere every walk reaches the edge: nothing is dug.
    current_level.feature_grid.init(dungeon_feature_type{1});
    draw_box(40, 40, 46, 45, 106, 105, 0);
    // Cleared because the first connection set it; otherwise the check below would see the old
    // success.
    room.hooked_up = false;
    connect_special_room(room);
    EXPECT_FALSE(room.hooked_up);
    // The inside is 5 by 4 cells, so 20 are still 106 and no 3 was added.
    EXPECT_EQ(count(3) + count(106), 20);  // the room's interior, no door
}

// The grid starts as feature 3, which the flood does not produce, so a cell skipped inside the
// disc or touched outside it can be told apart.
TEST_F(level_passes, the_swamp_floods_within_its_disc) {
    seed_rng(8);
    current_level.feature_grid.init(dungeon_feature_type{3});
    flood_swamp();
    // One step beyond the radius of 45, so it keeps its old feature.
    EXPECT_EQ(current_level.feature_grid(level_centre + hex_vec(46, 0, -46)), 3);
    int water = 0;
    for (const hex_vec& v : hex_disc(45)) {
        const int f = current_level.feature_grid(level_centre + v);
        EXPECT_TRUE(f == 67 || f == 65) << f;
        water += f == 65;
    }
    // A disc of radius 45 has 3 * 45 * 46 + 1 = 6,211 cells; a third of them is about 2,070.
    EXPECT_GT(water, 2000);  // one in 3 of 6,211 cells
    EXPECT_LT(water, 2200);
}

// The arms run from 10 to 70 along y 35 and from 10 to 60 along x 40. The cells at 9 and 61 are
// still rock, which fixes where two of the ends lie.
TEST_F(level_passes, cross_and_fallback_feature) {
    seed_rng(6);
    const int result = carve_cross();
    EXPECT_TRUE(result == 2 || result == 3);
    EXPECT_EQ(at(coord_def(10, 35)), 67);
    EXPECT_EQ(at(coord_def(70, 35)), 67);
    EXPECT_EQ(at(coord_def(40, 10)), 67);
    EXPECT_EQ(at(coord_def(40, 60)), 67);
    EXPECT_EQ(at(coord_def(9, 35)), 1);
    EXPECT_EQ(at(coord_def(40, 61)), 1);

    current_level.feature_grid.init(dungeon_feature_type{1});
    set(coord_def(50, 50), 67);
    set(coord_def(51, 50), 67);
    // Of the two floor cells this one is taken by a monster, so the feature has one place to go.
    current_level.monster_grid[51][50] = 3;
    place_feature_on_empty_floor(82);
    EXPECT_EQ(at(coord_def(50, 50)), 82);
    EXPECT_FALSE(level_veto);
    // No empty floor left: the draws stop and the try is vetoed.
    place_feature_on_empty_floor(82);
    EXPECT_TRUE(level_veto);
    EXPECT_EQ(at(coord_def(51, 50)), 67);
}
