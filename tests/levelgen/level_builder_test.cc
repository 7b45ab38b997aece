// Whole levels built try by try: every branch's levels within the tries, the validity test and the failure that writes nothing.
#include "levelgen/level_builder.h"

#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "core/game_state.h"
#include "leveldesign/map_registry.h"
#include "levelgen/builder_state.h"
#include "levelgen/special_levels.h"
#include "world/player.h"

namespace {

using level_builder = fresh_level_test;

// Depth in the branch counts from 1, while the player's depth is absolute and counts from 0: the
// twelfth level of the Dungeon is depth 11, the value the tests below pass to the builder.
void go_to(int branch, int depth_in_branch, int level_type = 0) {
    you.branch = branch;
    you.depth = absolute_depth(branch, depth_in_branch);
    you.level_type = level_type;
}

// Both ends are included, so 82 to 85 covers four features.
int count_range(int lo, int hi) {
    int n = 0;
    for (int f = lo; f <= hi; ++f)
        n += count_features(f);
    return n;
}

struct branch_level {
    int branch;
    int depth;  // in the branch
};

// The first, a middle and the last level of every branch; the Shoals' last level needs maps.
std::vector<branch_level> every_branch_level() {
    std::vector<branch_level> levels;
    for (const branch_info& b : branches) {
        // Branches without levels are passed over.
        if (b.depth < 1)
            continue;
        // For a depth of 5 this gives levels 1, 3 and 5. The values can coincide in short
        // branches, and then the same level is listed more than once: a branch of one level comes
        // up three times.
        for (int d : {1, (b.depth + 1) / 2, b.depth})
            if (!(b.id == BRANCH_SHOALS && d == b.depth))
                levels.push_back({b.id, d});
    }
    return levels;
}

TEST_F(level_builder, every_branch_level_is_built_within_the_tries_with_its_fix_ups) {
    for (const branch_level& place : every_branch_level()) {
        for (unsigned seed : {1u, 2u}) {
            // Indexed by the id taken from the same table, so the table has to be in order of id.
            const branch_info& b = branches[place.branch];
            SCOPED_TRACE(std::string(b.short_name) + ":" + std::to_string(place.depth) +
                         " seed " + std::to_string(seed));
            go_to(place.branch, place.depth);
            seed_rng(seed);
            const int tries = build_level(you.depth, LEVEL_DUNGEON);
            // A result below 1 means that no try succeeded; the checks that follow need a finished
            // level.
            ASSERT_GE(tries, 1) << render_level();
            EXPECT_TRUE(valid_dungeon_level(you.depth, LEVEL_DUNGEON));
            // The builder uses these features as marks while it works, and they must be turned
            // into ordinary ones before the level is done.
            EXPECT_EQ(count_range(105, 106), 0) << "builder features left";
            const bool last = place.depth == b.depth;
            if (place.branch == BRANCH_HALL_OF_BLADES) {
                EXPECT_EQ(count_range(82, 89), 0) << render_level();
            } else if (last && place.branch != BRANCH_VESTIBULE_OF_HELL) {
                // On a branch's last level there is nowhere further down, so 82 to 85 must all
                // have been replaced. The Vestibule of Hell is left out of this rule.
                EXPECT_EQ(count_range(82, 85), 0) << render_level();
                // The Dungeon's last level has its ways down turned into the gates to Vav.
                if (place.branch != BRANCH_DUNGEON) {
                    EXPECT_GE(count_features(89), 1) << "the ways down lead up";
                }
            }
            if (place.depth == 1 && b.exit_stairs != NO_BRANCH_STAIRS &&
                place.branch != BRANCH_HALL_OF_BLADES) {
                // On a first level the ways up become the branch's exit. Feature 89 is let through
                // when the level is also the last one, because there the former ways down have
                // just been turned into it.
                EXPECT_EQ(count_range(86, last ? 88 : 89), 0);
                EXPECT_GE(count_features(b.exit_stairs), 1) << render_level();
            }
        }
    }
}

TEST_F(level_builder, same_seed_same_level) {
    go_to(BRANCH_DUNGEON, 5);
    // Uniques placed on the first build are remembered by the player.
    const player before = you;
    seed_rng(7);
    build_level(you.depth, LEVEL_DUNGEON);
    const std::string first = render_level();
    fresh_level();
    you = before;
    seed_rng(7);
    build_level(you.depth, LEVEL_DUNGEON);
    EXPECT_EQ(render_level(), first);
}

TEST_F(level_builder, the_abyss_labyrinth_and_bazaar_are_built) {
    struct special_case {
        int type;
        const char* name;
        int wanted_feature;
    };
    const special_case cases[] = {
        {LEVEL_ABYSS, "", 67},
        {LEVEL_LABYRINTH, "", 89},  // the exit at the maze's end
        {LEVEL_PORTAL_VAULT, "bazaar", 161},
    };
    for (const special_case& c : cases) {
        SCOPED_TRACE(c.type);
        go_to(BRANCH_DUNGEON, 12, c.type);
        // The type alone does not settle what is built: among portal vaults the name picks the
        // bazaar, as the next test shows with another name.
        you.level_type_name = c.name;
        seed_rng(3);
        ASSERT_GE(build_level(11, c.type), 1);
        EXPECT_GE(count_features(c.wanted_feature), 1) << render_level();
    }
}

TEST_F(level_builder, a_portal_vault_other_than_a_bazaar_is_left_rock) {
    go_to(BRANCH_DUNGEON, 12, LEVEL_PORTAL_VAULT);
    you.level_type_name = "ice_cave";
    // Exactly one try: the plain rock is accepted at once and not taken for a failed build.
    EXPECT_EQ(build_level(11, LEVEL_PORTAL_VAULT), 1);
    EXPECT_EQ(count_features(1), hex_array_size * hex_array_size);
}

TEST_F(level_builder, an_up_staircase_needs_a_way_down_on_the_first_level_and_wherever_there_is_one) {
    struct validity_case {
        const char* name;
        const char* rows;
        // The two columns differ only for a level that lacks its up or its down staircase: that
        // fails on the first level and passes deeper. An up staircase cut off from an existing way
        // down fails on both.
        bool valid_first;  // the first level of the Dungeon
        bool valid_deeper;
    };
    const validity_case cases[] = {
        {"floor between", "<...>", true, true},
        {"behind a secret door", "<..=>", true, true},
        {"over a trap", "<.^.>", true, true},
        {"to a hatch", "<...H", true, true},
        {"walled off", "<.#.>", false, false},
        {"a second one walled off", "<.>#<", false, false},
        {"no way down", "<....", false, true},
        {"no up staircase", "....>", false, true},
    };
    for (const validity_case& c : cases) {
        SCOPED_TRACE(c.name);
        draw_level(fixture_rows(c.rows), 40, 40);
        EXPECT_EQ(valid_dungeon_level(0, LEVEL_DUNGEON), c.valid_first);
        EXPECT_EQ(valid_dungeon_level(1, LEVEL_DUNGEON), c.valid_deeper);
        // Checked for each row, walled-off ones included: the staircase rule does not apply to the
        // Abyss.
        EXPECT_TRUE(valid_dungeon_level(0, LEVEL_ABYSS));
    }
}

TEST_F(level_builder, a_way_down_on_the_array_margin_does_not_count) {
    // Stairs joined by floor pass in the table above, so it is the place so near the edge of the
    // array that makes this level fail.
    draw_level(fixture_rows("<.>"), 2, 1);
    EXPECT_FALSE(valid_dungeon_level(0, LEVEL_DUNGEON));
}

TEST_F(level_builder, in_map_statistics_mode_a_level_that_cannot_be_built_gives_false) {
    // The last level of the Shoals needs maps and none are registered here, so no number of tries
    // can build it.
    go_to(BRANCH_SHOALS, branches[BRANCH_SHOALS].depth);
    game_state.map_stat_gen = true;
    EXPECT_FALSE(builder(you.depth, LEVEL_DUNGEON));
}

TEST_F(level_builder, a_level_that_cannot_be_built_ends_the_program_with_a_failure) {
    go_to(BRANCH_SHOALS, branches[BRANCH_SHOALS].depth);
    // The statement runs in a child process, so neither the exit nor the replaced standard input
    // reaches the test program itself.
    EXPECT_EXIT(
        {
            // No one to press Enter: the wait must not block the test.
            const int null_input = open("/dev/null", O_RDONLY);
            dup2(null_input, 0);
            builder(you.depth, LEVEL_DUNGEON);
        },
        testing::ExitedWithCode(1), "Unable to generate level for 'Shoal:5'!");
}

// Stand-ins for the shipped maps: one encompassing map per demon lord, and "pan" minivaults.
void add_map(const std::string& name, const std::string& tags, int orient) {
    map_def map;
    map.name = name;
    // The blanks at both ends give the first and last tag a blank on each side, like those in the
    // middle: "pan" is stored as " pan ".
    map.tags = " " + tags + " ";
    map.orient = orient;
    map.map.append_row("...");
    map_list.push_back(map);
}

// Leaving out the minivault keeps the lords' maps, so a level that draws a lord still has its map
// and only one without a lord lacks what it needs.
void add_pandemonium_maps(bool with_pan_minivault) {
    for (const demon_lord& lord : demon_lords)
        add_map(std::string(lord.tag) + "_lair", lord.tag, MAP_ENCOMPASS);
    if (with_pan_minivault)
        add_map("pan_corner", "pan", MAP_MINIVAULT);
}

TEST_F(level_builder, pandemonium_levels_are_built_from_their_maps) {
    add_pandemonium_maps(true);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // The level is reset before the place is set, so that the reset cannot undo the place.
        fresh_level();
        go_to(BRANCH_DUNGEON, 20, LEVEL_PANDEMONIUM);
        seed_rng(seed);
        ASSERT_GE(build_level(19, LEVEL_PANDEMONIUM), 1);
        // The stairs of the plain layout became exits or floor, and transits.
        EXPECT_EQ(count_range(82, 89), 0) << render_level();
    }
}

TEST_F(level_builder, with_every_lord_present_pandemonium_never_draws_one) {
    int lords = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // Both calls start from the same seed, so they differ only in the answer about which lords
        // are present.
        seed_rng(seed);
        EXPECT_EQ(draw_demon_lord([](int) { return true; }), -1);
        seed_rng(seed);
        const int lord = draw_demon_lord([](int) { return false; });
        // Only an upper limit, since -1, meaning no lord, is a proper result here too.
        EXPECT_LT(lord, demon_lord_count);
        lords += lord >= 0;
    }
    // A lord a little less often than one time in four.
    EXPECT_GT(lords, 20);
    EXPECT_LT(lords, 60);
}

TEST_F(level_builder, pandemonium_without_its_maps_ends_the_program) {
    add_pandemonium_maps(false);
    go_to(BRANCH_DUNGEON, 20, LEVEL_PANDEMONIUM);
    EXPECT_EXIT(
        {
            const int null_input = open("/dev/null", O_RDONLY);
            dup2(null_input, 0);
            for (unsigned seed = 1; seed < 100; ++seed) {
                // Not each seed reaches the missing minivault, because some draw a lord and use
                // that lord's map. The loop goes on until one does, and the exit then ends the
                // child process.
                seed_rng(seed);
                build_level(19, LEVEL_PANDEMONIUM);
            }
        },
        testing::ExitedWithCode(1), "Failed to build Pandemonium minivault!");
}

}  // namespace
