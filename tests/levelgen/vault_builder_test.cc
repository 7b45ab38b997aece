// Level vaults and minivaults put on the level, the staircases added round them, and the gates of the entry vaults.
#include "levelgen/vault_builder.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "../leveldesign/des_test_support.h"
#include "../support/headless_console.h"
#include "../support/level_fixture.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "levelgen/builder_state.h"
#include "levelgen/hex_room_layouts.h"
#include "levelgen/labyrinth_maze.h"
#include "levelgen/map_placement_in_play.h"
#include "levelgen/random_vaults.h"
#include "levelgen/shoals_layout.h"
#include "world/player.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"

namespace {

// Puts each test on level 5 of the Dungeon with the maps of vault_placement.des loaded. The tests
// share the globals current_level, placed_vaults, map_list and you, so the fixture cleans up both
// before and after.
class vault_builder : public des_test {
protected:
    vault_builder() {
        reset_current_level();
        reset_builder_globals();
        reset_level();
        // Placed maps leave their names here, and names from an earlier test would otherwise carry
        // over into this one.
        you.uniq_map_names.clear();
        you.uniq_map_tags.clear();
        you.branch = BRANCH_DUNGEON;
        you.level_type = LEVEL_DUNGEON;
        you.depth = 5;
        // A parse error is thrown because the fatal gtest assertions cannot be used in a
        // constructor; the test then fails before its body runs on missing maps.
        const std::string error = parse_fixture("vault_placement.des");
        if (!error.empty())
            throw std::runtime_error(error);
    }
    ~vault_builder() override {
        reset_current_level();
        reset_builder_globals();
        // Puts back a default player, so that a branch, depth or level type set by one test does
        // not reach the next.
        you = player();
    }
    // Looks a map up by name and gives its index in map_list. An unknown name throws, so a
    // misspelt one cannot pass as an index of -1, which choose_tagged_map uses for no map.
    static int map_named(const std::string& name) {
        for (int i = 0; i < map_count(); ++i)
            if (map_list[i].name == name)
                return i;
        throw std::runtime_error("no map " + name);
    }
    // Both corners belong to the box: 40, 40 to 42, 41 is 3 by 2, six cells.
    static void floor_box(int x1, int y1, int x2, int y2, dungeon_feature_type f = feat::floor) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                current_level.feature_grid[x][y] = f;
    }
    // Adds up all eight staircase features, so a doubled one raises the sum as well.
    static int stairs_count() {
        int n = 0;
        for (int f = 82; f <= 89; ++f)
            n += count_features(f);
        return n;
    }
    // Makes a placement by hand, without the fitter, for tests that call the inner steps directly.
    // The position is left for the caller to set or to pass separately.
    static vault_placement laid(int map_index) {
        vault_placement placement;
        placement.map = map_list[map_index];
        placement.size = coord_def(placement.map.map.width(), placement.map.map.height());
        placement.rotation = -1;
        return placement;
    }
};

}  // namespace

// The fitter and the placer agree: a map with the empty orientation is refused, not half placed.
TEST_F(vault_builder, the_empty_orientation_is_refused_and_the_level_kept) {
    // There is plenty of open floor, so lack of room cannot be the cause of the refusal.
    floor_box(20, 20, 90, 90);
    // A full copy, compared cell by cell below, since a map written and then given up could leave
    // single cells changed.
    const level_state before = current_level;
    EXPECT_FALSE(build_vaults(4, map_named("no_orientation"), -1, false, true, true, false, false, {-1, -1}));
    EXPECT_TRUE(placed_vaults.empty());
    EXPECT_TRUE(you.uniq_map_names.empty());
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            ASSERT_EQ(current_level.feature_grid[x][y], before.feature_grid[x][y]);
}

TEST_F(vault_builder, a_floating_vault_gets_exits_a_level_round_it_and_its_staircases) {
    seed_rng(3);
    ASSERT_TRUE(build_vaults(4, map_named("float_room"), -1, false, true, true, false, false, {-1, -1}));
    ASSERT_EQ(placed_vaults.size(), 1u);
    EXPECT_FALSE(placed_vaults[0].exits.empty());
    EXPECT_EQ(you.uniq_map_names.count("float_room"), 1u);
    for (int f : {82, 83, 84, 86, 87, 88}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(count_features(f), 1);
    }
    // The hatches are optional but come as a pair: both or neither.
    EXPECT_EQ(count_features(85), count_features(89));
    EXPECT_FALSE(level_veto);
}

TEST_F(vault_builder, without_exits_or_round_building_nothing_is_added) {
    seed_rng(4);
    floor_box(10, 10, 100, 100);
    // The last flag set: the vault is placed, but no exits are recorded for it.
    ASSERT_TRUE(build_vaults(4, map_named("float_room"), -1, false, true, true, false, true, {-1, -1}));
    EXPECT_TRUE(placed_vaults.back().exits.empty());
    reset_level();
    floor_box(10, 10, 100, 100);
    // The first flag set: nothing is built round the vault, so no staircases come with it either.
    ASSERT_TRUE(build_vaults(4, map_named("float_room"), -1, true, true, true, false, false, {-1, -1}));
    EXPECT_EQ(stairs_count(), 0);
    reset_level();
    ASSERT_TRUE(build_vaults(4, map_named("whole_level"), -1, false, true, true, false, false, {-1, -1}));
    EXPECT_EQ(stairs_count(), 0);
    // The four floor cells are the map's own; a map that fills the level gets nothing built round
    // it, though both flags are off.
    EXPECT_EQ(count_features(feat::floor), 4);
}

TEST_F(vault_builder, missing_staircases_in_dis_and_elsewhere) {
    floor_box(10, 10, 100, 100);
    // One of each staircase in a row, 82 at x = 20 up to 89 at x = 27, so nothing is missing at
    // the start.
    for (int f = 82; f <= 89; ++f)
        current_level.feature_grid[20 + f - 82][20] = dungeon_feature_type{f};
    vault_placement placement = laid(map_named("dry_mini"));
    placement.pos = coord_def(50, 50);
    seed_rng(5);
    add_missing_stairs(placement);
    EXPECT_EQ(stairs_count(), 8);  // all there already
    you.branch = BRANCH_DIS;
    // The level is kept through the ten passes, so staircases pile up and each pass is compared
    // with the counts just before it. In Dis 88 is added every time and 89 only on some seeds,
    // which is why its sum must lie strictly between 0 and 10.
    int hatch_passes = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        const int hatches = count_features(89);
        const int top = count_features(88);
        add_missing_stairs(placement);
        EXPECT_EQ(count_features(88), top + 1);  // added although one exists
        hatch_passes += count_features(89) - hatches;
        for (int f : {82, 83, 84, 85, 86, 87})
            EXPECT_EQ(count_features(f), 1) << f;
    }
    EXPECT_GT(hatch_passes, 0);
    EXPECT_LT(hatch_passes, 10);
}

TEST_F(vault_builder, minivault_spots_by_water_clobber_and_contact) {
    const vault_placement wet = laid(map_named("wet_mini"));
    const vault_placement dry = laid(map_named("dry_mini"));
    const hex_pos at(40, 40);
    // The level has only this patch of water in the rock, so the answers depend on the map alone:
    // the one that allows water fits and touches the level, the other does neither.
    floor_box(40, 40, 42, 41, feat::deep_water);
    EXPECT_TRUE(minivault_fits_at(wet, at, false));
    EXPECT_TRUE(minivault_touches_level(wet, at));
    EXPECT_FALSE(minivault_fits_at(dry, at, false));
    EXPECT_FALSE(minivault_touches_level(dry, at));
    floor_box(40, 40, 42, 41);
    // Any index other than NO_ITEM marks the cell as taken; no real item is needed. It blocks the
    // spot unless clobber is set.
    current_level.item_grid[41][41] = 3;
    EXPECT_FALSE(minivault_fits_at(dry, at, false));
    EXPECT_TRUE(minivault_fits_at(dry, at, true));
    // Solid rock everywhere: clobber or not, no spot touches the level.
    reset_level();
    hex_pos origin;
    seed_rng(6);
    EXPECT_FALSE(find_minivault_place(dry, origin, true));
    EXPECT_FALSE(build_minivaults(4, map_named("dry_mini"), true, false, false, {0, 0}));
    EXPECT_TRUE(placed_vaults.empty());
}

TEST_F(vault_builder, a_minivault_is_centred_on_where_and_kept_inside_the_level) {
    seed_rng(7);
    ASSERT_TRUE(build_minivaults(4, map_named("dry_mini"), true, false, false, {50, 50}));
    // These are the map's six cells, on a level that was rock before.
    EXPECT_EQ(count_features(feat::floor), 6);
    EXPECT_EQ(current_level.feature_grid[50][50], feat::floor);
    // Centred on these points the big map would reach over the edge. All 200 of its floor cells
    // must still be there, so it has to be moved inwards and not cut off.
    for (const coord_def where : {coord_def(3, 3), coord_def(108, 108), coord_def(3, 108)}) {
        SCOPED_TRACE(testing::Message() << where.x << "," << where.y);
        reset_level();
        ASSERT_TRUE(build_minivaults(4, map_named("huge_mini"), true, false, false, where));
        EXPECT_EQ(count_features(feat::floor), 200);
    }
}

TEST_F(vault_builder, entry_vaults_put_the_gates_the_level_asks_for) {
    struct row {
        int level;
        int feature;
    };
    const row rows[] = {{23, 99}, {24, feat::enter_abyss}, {20, 71}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.level);
        reset_level();
        floor_box(10, 10, 100, 100);
        // Level numbers count from 0 and depths from 1, hence the added one: level 23 is depth 24.
        you.depth = absolute_depth(BRANCH_DUNGEON, r.level + 1);
        seed_rng(8);
        place_entry_vaults(r.level, LEVEL_DUNGEON);
        EXPECT_EQ(count_features(r.feature), 1);
    }
    reset_level();
    floor_box(10, 10, 100, 100);
    // One stone staircase and one hatch leading down. On level 26 both are turned into feature 117
    // where they stand.
    current_level.feature_grid[30][30] = feat::stone_stairs_down_ii;
    current_level.feature_grid[31][30] = feat::rock_stairs_down;
    you.depth = 26;
    place_entry_vaults(26, LEVEL_DUNGEON);
    EXPECT_EQ(current_level.feature_grid[30][30], 117);
    EXPECT_EQ(current_level.feature_grid[31][30], 117);
    // The Orcish Mines start here: their gate by the fallback.
    reset_level();
    floor_box(10, 10, 100, 100);
    // The depth and the gate are read from the branch table, so the check holds if the Mines are
    // moved.
    const branch_info& mines = branches[BRANCH_ORCISH_MINES];
    you.depth = absolute_depth(BRANCH_DUNGEON, mines.start_depth);
    place_entry_vaults(you.depth, LEVEL_DUNGEON);
    EXPECT_EQ(count_features(mines.entry_stairs), 1);
    // Nothing on special levels.
    reset_level();
    floor_box(10, 10, 100, 100);
    // The same level number, 23, gave one gate 99 in the first row; only the level type differs
    // now.
    you.level_type = LEVEL_LABYRINTH;
    place_entry_vaults(23, LEVEL_LABYRINTH);
    EXPECT_EQ(count_features(99), 0);
}

TEST_F(vault_builder, tagged_maps_and_the_simple_fit) {
    // A tag found only on minivaults gives the same -1 as an unknown tag, so a caller cannot tell
    // the two apart.
    EXPECT_EQ(choose_tagged_map("water_ok"), -1);  // minivaults only
    EXPECT_EQ(choose_tagged_map("no_such_tag"), -1);
    const int tagged = choose_tagged_map("no_vmirror");
    ASSERT_GE(tagged, 0);
    EXPECT_FALSE(map_list[tagged].is_minivault());
    // Starts empty: fit_map_simple fills in the size and returns the orientation, but writes
    // nothing to the grid.
    vault_placement placement;
    EXPECT_EQ(fit_map_simple(map_named("float_room"), placement), MAP_FLOAT);
    EXPECT_EQ(placement.size, coord_def(5, 4));
    EXPECT_EQ(count_features(feat::floor), 0);  // the level is not touched
}

// The bottom of the Shoals takes its rune vault and island vaults from the registry.
TEST_F(vault_builder, the_shoals_bottom_gets_its_minivaults) {
    you.branch = BRANCH_SHOALS;
    // The player's depth has to agree with the place passed below, level 5 of 5, for the maps to
    // be picked for the bottom.
    you.depth = absolute_depth(BRANCH_SHOALS, 5);
    seed_rng(12);
    shoals_builder(you.depth, shoals_place{5, 5}, game_shoals_maps());
    EXPECT_FALSE(level_veto);
    ASSERT_GE(placed_vaults.size(), 2u);
    // Vaults are recorded in the order they are placed, so the rune's comes first and the islands'
    // follow.
    EXPECT_EQ(placed_vaults[0].map.name, "shoals_rune");
    for (std::size_t i = 1; i < placed_vaults.size(); ++i)
        EXPECT_EQ(placed_vaults[i].map.name, "shoals_isle");
}

TEST_F(vault_builder, a_map_called_up_in_play) {
    headless_console console;
    // The refusal is reported on the diagnostics channel, which is set to plain here so that the
    // text can be read from the history.
    current_options.channels[MSGCH_DIAGNOSTICS] = MSGCOL_PLAIN;
    floor_box(10, 10, 100, 100);
    // The third argument is clobber. Without it a map that would replace the whole level is
    // refused, and nothing is recorded as placed.
    EXPECT_FALSE(dgn_place_map(map_named("whole_level"), false, false, true, {-1, -1}));
    ASSERT_GE(messages.history.total(), 1);
    EXPECT_EQ(messages.history.at(messages.history.total() - 1).text,
              "Cannot generate encompass map 'whole_level' without clobber=true");
    EXPECT_TRUE(placed_vaults.empty());
    // With clobber the whole level is replaced by the map.
    seed_rng(13);
    ASSERT_TRUE(dgn_place_map(map_named("whole_level"), false, true, true, {-1, -1}));
    EXPECT_EQ(count_features(feat::floor), 4);
    // A minivault lands where it is asked for.
    reset_level();
    floor_box(10, 10, 100, 100);
    // A wall on the target cell, since floor found there afterwards could otherwise be the floor
    // of the box.
    current_level.feature_grid[60][60] = feat::rock_wall;
    ASSERT_TRUE(dgn_place_map(map_named("dry_mini"), false, true, true, {60, 60}));
    EXPECT_EQ(current_level.feature_grid[60][60], feat::floor);
    EXPECT_EQ(placed_vaults.back().map.name, "dry_mini");
}

// With a place map that may repeat: one at least, more on the falling chance, and the count's
// places on top when the chance fails.
TEST_F(vault_builder, random_minivaults_repeat_on_a_falling_chance) {
    you.depth = absolute_depth(BRANCH_DUNGEON, 3);
    struct row {
        int count, fewest, most;
    };
    // The count's places come on top of the chance's: 1 to 5 maps with a count of 0 become 3 to 7
    // with a count of 2.
    for (const row& r : {row{0, 1, 5}, row{2, 3, 7}}) {
        SCOPED_TRACE(r.count);
        int total = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            reset_level();
            // The chance is a global that lives on between calls, so it is set back for each seed;
            // otherwise the runs would depend on each other.
            minivault_chance = 0;
            floor_box(10, 10, 100, 100);
            seed_rng(seed);
            place_random_minivaults("", r.count, r.count, false);
            const int n = static_cast<int>(placed_vaults.size());
            EXPECT_GE(n, r.fewest);
            EXPECT_LE(n, r.most);
            // Over 30 seeds the sum must stay below 60 for a count of 0 and below 120 for 2, so on
            // average less than one map more than the fewest.
            total += n;
        }
        // The chance falls 100, 25, 6, 1: about a quarter of the calls get a second map.
        EXPECT_LT(total, 30 * (r.fewest + 1));
    }
    reset_level();
    floor_box(10, 10, 100, 100);
    // A labyrinth gets no minivaults, even with a count of 1 and open floor all round.
    you.level_type = LEVEL_LABYRINTH;
    place_random_minivaults("", 1, 1, false);
    EXPECT_TRUE(placed_vaults.empty());
}

TEST_F(vault_builder, an_extra_vault_only_outside_the_dungeon_and_once) {
    floor_box(10, 10, 100, 100);
    vault_chance = 1;
    place_extra_vault();  // on a Dungeon level
    EXPECT_TRUE(placed_vaults.empty());
    // A call that is turned away must not use up the chance, or a later level outside the Dungeon
    // would go without its vault.
    EXPECT_EQ(vault_chance, 1);
    you.branch = BRANCH_LAIR;
    you.depth = absolute_depth(BRANCH_LAIR, 2);
    seed_rng(14);
    place_extra_vault();
    ASSERT_EQ(placed_vaults.size(), 1u);
    EXPECT_EQ(placed_vaults[0].map.name, "lair_float");
    EXPECT_EQ(vault_chance, 0);
    // The first vault brought the chance down to 0, so a second call on the same level adds
    // nothing.
    place_extra_vault();
    EXPECT_EQ(placed_vaults.size(), 1u);
}
