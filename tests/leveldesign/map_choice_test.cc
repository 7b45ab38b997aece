/*
 * Maps are chosen by tag, by place and by depth from the global map_list, and a choice is an index
 * into that list or -1. Tests register maps with add, set the player's place or used names where a
 * rule depends on them, and check which map comes out. Choosing also consumes the global random
 * stream, so a helper replays the expected draws and compares where the stream stands afterwards.
 */
#include "leveldesign/map_choice.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/branch.h"
#include "core/random.h"
#include "leveldesign/map_registry.h"
#include "world/player.h"
#include "../support/global_reset.h"

namespace {

// Expected indexes count from the first map a test adds, so map_list has to be empty when a test
// begins.
class map_choice : public clean_globals {
protected:
    // An oriented map of the dungeon's depths 1 to 27 unless changed.
    map_def& add(const std::string& name, const std::string& tags = "", int chance = 10) {
        map_def map;
        map.name = name;
        // Tags are matched as words between spaces, so "t" is stored as " t ".
        map.tags = tags.empty() ? "" : " " + tags + " ";
        map.chance = chance;
        map.orient = MAP_NONE;
        map.add_depth(level_range(BRANCH_DUNGEON, 1, 27));
        map_list.push_back(map);
        // Refers to the element inside the list. Tests use it before the next add and go through
        // map_list afterwards, since a growing list may move its elements.
        return map_list.back();
    }

    // The choice, and whether it drew exactly the given bounds of random2 (and nothing more).
    static int choose_drawing(const std::function<int()>& choose, std::initializer_list<int> draws) {
        // The seed is set twice: once for the choice, once to replay random2 with the given
        // bounds. One draw too many or too few leaves the two streams out of step, which the next
        // random_int shows.
        seed_rng(77);
        const int pick = choose();
        const std::uint32_t after = random_int();
        seed_rng(77);
        for (int bound : draws)
            random2(bound);
        EXPECT_EQ(random_int(), after) << "other draws than expected";
        return pick;
    }

    const level_id d3{BRANCH_DUNGEON, 3, LEVEL_DUNGEON};
};

TEST_F(map_choice, weighted_choice_draws_once_per_eligible_map) {
    add("a", "t", 10);
    add("other", "u", 50);
    add("b", "t", 30);
    int second = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        seed_rng(seed);
        // Weights 10 and 30 give the second map 30 / 40 of 2000 picks, so 1500. The map tagged "u"
        // takes no part, or its weight of 50 would lower that share.
        second += choose_map_by_tag("t", false, false) == 2;
    }
    EXPECT_NEAR(second, 1500, 80);
    // The bounds are the running totals of the weights: 10, then 10 + 30 = 40.
    choose_drawing([] { return choose_map_by_tag("t", false, false); }, {10, 40});
}

TEST_F(map_choice, no_draw_without_weight) {
    add("zero", "t", 0);
    EXPECT_EQ(choose_drawing([] { return choose_map_by_tag("t", false, false); }, {}), -1);
    EXPECT_EQ(choose_drawing([] { return choose_map_by_tag("", false, false); }, {}), -1);
    EXPECT_EQ(choose_drawing([] { return choose_map_by_tag("none", false, false); }, {}), -1);
    // A map of chance 0 met after a weighted one draws too, and is never the pick.
    add("real", "t", 10);
    add("zero2", "t", 0);
    // The leading zero map draws nothing while the total is 0. The real map raises it to 10, and
    // the last map draws against the unchanged 10.
    EXPECT_EQ(choose_drawing([] { return choose_map_by_tag("t", false, false); }, {10, 10}), 1);
}

TEST_F(map_choice, the_largest_weights_add_up_without_overflow) {
    // The weights add up to 4294967295, far beyond a signed int. The light map's share is one in
    // that number, so 400 seeds should never pick it.
    add("a", "t", INT_MAX);
    add("b", "t", INT_MAX);
    add("light", "t", 1);
    int picks[3] = {};
    for (unsigned seed = 1; seed <= 400; ++seed) {
        seed_rng(seed);
        const int pick = choose_map_by_tag("t", false, false);
        ASSERT_GE(pick, 0);
        ++picks[pick];
    }
    EXPECT_NEAR(picks[0], 200, 50);
    EXPECT_NEAR(picks[1], 200, 50);
    EXPECT_EQ(picks[2], 0);
    // A weight below 0, as a damaged cache could give, weighs nothing.
    map_list[0].chance = INT_MIN;
    map_list[1].chance = 10;
    // The negative weight counts as 0, so the first map draws nothing and the totals run 10, then
    // 10 + 1 = 11.
    EXPECT_NE(choose_drawing([] { return choose_map_by_tag("t", false, false); }, {10, 11}), 0);
}

// A dummy competes with its full weight, but picking it yields -1. With equal weights that is half
// of the 2000 picks, so -1 does not prove that no map was eligible.
TEST_F(map_choice, a_dummy_pick_is_no_map) {
    add("dummy", "t dummy", 10);
    add("real", "t", 10);
    int none = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        seed_rng(seed);
        const int pick = choose_map_by_tag("t", false, false);
        EXPECT_NE(pick, 0);
        none += pick == -1;
    }
    EXPECT_NEAR(none, 1000, 80);
}

TEST_F(map_choice, tag_choice_checks_depth_only_when_asked) {
    you.branch = BRANCH_DUNGEON;
    you.depth = 3;
    map_def& deep = add("deep", "t");
    deep.depths = {level_range(BRANCH_DUNGEON, 10, 12)};
    EXPECT_EQ(choose_map_by_tag("t", false, true), -1);
    EXPECT_EQ(choose_map_by_tag("t", false, false), 0);
    // An empty depth list passes the check of the choice by tag, whereas the choice by depth
    // leaves such a map out.
    map_list[0].depths.clear();
    EXPECT_EQ(choose_map_by_tag("t", false, true), 0);
}

// Each change spoils one property of a map that would otherwise be chosen, and the map must drop
// out before any draw. The unspoiled map at the end shows that the changes were the cause.
TEST_F(map_choice, depth_choice_leaves_out_special_maps) {
    const std::function<void(map_def&)> spoil[] = {
        [](map_def& m) { m.place = level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON); },
        [](map_def& m) { m.tags = " hell_entry "; },
        [](map_def& m) { m.tags = " pan "; },
        [](map_def& m) { m.tags = " unrand "; },
        [](map_def& m) { m.tags = " bazaar "; },
        [](map_def& m) { m.depths.clear(); },
        [](map_def& m) { m.depths = {level_range(BRANCH_DUNGEON, 5, 9)}; },
        [](map_def& m) { m.orient = MAP_MINIVAULT; },
    };
    for (std::size_t i = 0; i < std::size(spoil); ++i) {
        SCOPED_TRACE(i);
        map_list.clear();
        spoil[i](add("m", "plain"));
        EXPECT_EQ(choose_drawing([&] { return choose_map_for_depth(d3, false); }, {}), -1);
    }
    map_list.clear();
    add("m", "plain");
    EXPECT_EQ(choose_map_for_depth(d3, false), 0);
}

TEST_F(map_choice, place_choice_needs_a_valid_equal_place) {
    map_def& own = add("own");
    own.place = d3;
    EXPECT_EQ(choose_map_for_place(d3, false), 0);
    // Depth 4 is within the map's depth range, but only the place counts here.
    EXPECT_EQ(choose_map_for_place(level_id(BRANCH_DUNGEON, 4, LEVEL_DUNGEON), false), -1);
    // Branch 23, depth -1: invalid, so nothing matches, not even a map of that same place.
    map_list[0].place = level_id(NUM_BRANCHES, -1, LEVEL_DUNGEON);
    EXPECT_EQ(choose_drawing([] { return choose_map_for_place(level_id(NUM_BRANCHES, -1, LEVEL_DUNGEON), false); },
                             {}),
              -1);
}

TEST_F(map_choice, used_maps_are_never_chosen_again) {
    map_def& named = add("named", "t");
    named.place = d3;
    add("tagged", "t uniq_x").place = d3;
    // The first pass bars one map by its name and the other by its uniq_ tag. The second pass
    // clears both records and must find maps again.
    for (int used = 0; used < 2; ++used) {
        SCOPED_TRACE(used);
        you.uniq_map_names.clear();
        you.uniq_map_tags.clear();
        if (used == 0) {
            you.uniq_map_names.insert("named");
            you.uniq_map_tags.insert("uniq_x");
        }
        const int a = choose_map_by_tag("t", false, false);
        const int b = choose_map_for_place(d3, false);
        // The choice by depth leaves out maps with a place, so the places are emptied for it and
        // then restored for the next pass's choice by place.
        map_list[0].place = map_list[1].place = level_id();
        const int c = choose_map_for_depth(d3, false);
        map_list[0].place = map_list[1].place = d3;
        if (used == 0) {
            EXPECT_EQ(a, -1);
            EXPECT_EQ(b, -1);
            EXPECT_EQ(c, -1);
        } else {
            EXPECT_NE(a, -1);
            EXPECT_NE(b, -1);
            EXPECT_NE(c, -1);
        }
    }
}

// The wanted state must match both ways: a minivault is refused when none is asked for, and
// another map when one is.
TEST_F(map_choice, minivault_state_must_match) {
    add("mini", "t").orient = MAP_MINIVAULT;
    add("empty_orient", "u").orient = MAP_NONE;
    EXPECT_EQ(choose_map_by_tag("t", true, false), 0);
    EXPECT_EQ(choose_map_by_tag("t", false, false), -1);
    EXPECT_EQ(choose_map_by_tag("u", false, false), 1);
    EXPECT_EQ(choose_map_by_tag("u", true, false), -1);
}

}  // namespace
