/*
 * Searches routes and floods distances over hand-built rooms, then checks the first step, the
 * distances left in the shared grid and the listed features. The fixtures build on travel_level; a
 * test alters terrain, clouds or monsters first and then calls travel_find_route or a search
 * object. Part of each answer comes back through globals: the run mode tells whether travel gave
 * up, and travel_point_distance holds what the latest flood wrote. A distance therefore has to be
 * read after its own flood and before another one.
 */
#include "travel/travel_pathfind.h"

#include <gtest/gtest.h>

#include "names/species.h"
#include "names/travel_terrain.h"
#include "options/option_values.h"
#include "travel/travel_exclusions.h"
#include "travel/travel_squares.h"
#include "travel_level.h"
#include "world/cloud.h"

namespace {

const hex_vec east = hex_dir_east;
const hex_vec southeast = -hex_dir_northwest;

class travel_route : public travel_level {
protected:
    // The first step towards the offset, the zero vector when travel found none.
    static hex_vec step_towards(const hex_vec& offset) {
        // Set anew on each call because the mode is read back below as the sign of failure. A test
        // can thus ask again after a refused route.
        you.auto_move.set_run_mode(RMODE_TRAVEL);
        you.auto_move.destination = at(offset).cell;
        hex_vec step;
        travel_find_route(you.grid_pos, &step, nullptr);
        return you.auto_move.mode() == RMODE_NOT_RUNNING ? hex_zero : step;
    }
    // Floods from the player without asking for a step, then reads the shared grid at once, so the
    // number belongs to this flood.
    static int flood_distance(const hex_vec& offset) {
        travel_find_route(you.grid_pos, nullptr, nullptr);
        return travel_point_distance(at(offset).cell);
    }
};

TEST_F(travel_route, travel_to_the_own_square_answers_it_without_a_search) {
    travel_pathfind search;
    search.set_route(you.grid_pos, you.grid_pos);
    // 77 is a marker. A flood would have written its own distance beside the player, so finding 77
    // afterwards shows that the answer came before the grid was touched.
    travel_point_distance(at(east).cell) = 77;
    EXPECT_EQ(search.travel_pathfind_run(RMODE_TRAVEL), you.grid_pos);
    EXPECT_EQ(travel_point_distance(at(east).cell), 77);
}

// Of the two equal routes the one whose cell the destination's ring meets first wins.
TEST_F(travel_route, ties_follow_the_neighbour_order) {
    EXPECT_EQ(step_towards(east * 3), east);
    EXPECT_EQ(step_towards(east + southeast), southeast);
}

TEST_F(travel_route, unsafe_destinations_are_refused_but_traps_are_searched) {
    // Both cases change the destination square alone. The way to it stays open, so the two answers
    // differ by how that last square is judged.
    put(east * 3, 62);  // deep water
    EXPECT_EQ(step_towards(east * 3), hex_zero);
    put(east * 3, 75);  // a mechanical trap
    EXPECT_EQ(step_towards(east * 3), east);
}

// The bound on expansions leaves room for a whole level of slow squares and its second flood.
TEST_F(travel_route, a_room_of_shallow_water_is_flooded_whole) {
    for (const hex_vec& offset : hex_disc(room_radius))
        put(offset, 65);
    std::vector<coord_def> features;
    travel_find_route(you.grid_pos, nullptr, &features);
    // A step through shallow water counts as two waves, so the rim, room_radius steps away, gets
    // twice the distance it would have over floor.
    EXPECT_EQ(travel_point_distance(at(east * room_radius).cell), 2 * room_radius);
}

// A corridor east: the only way to the destination passes the square beside the player.
class travel_corridor : public travel_route {
protected:
    void SetUp() override {
        travel_route::SetUp();
        // An offset is on the ray east when it equals east times its own x and that x is positive.
        // Without the sign test the ray west would stay open too, since it satisfies the same
        // equation.
        for (const hex_vec& offset : hex_disc(room_radius))
            if (offset.length() >= 1 && !(offset == east * (offset.x) && offset.x > 0))
                put(offset, feat_rock);
    }
};

TEST_F(travel_corridor, slow_squares_cost_their_waves) {
    // beyond is the distance of the square behind the altered one: two steps over floor give 2,
    // and one extra wave at a slow square gives 3.
    const struct {
        int feature;
        int beyond;
    } cases[] = {{feat_floor, 2}, {3, 3}, {65, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feature);
        put(east, c.feature);
        EXPECT_EQ(flood_distance(east * 2), c.beyond);
    }
}

TEST_F(travel_corridor, the_flood_of_a_level_waits_three_waves_on_a_trap) {
    put(east, 75);
    using level_flood =
        flood_find<FixedArray<dungeon_feature_type, hex_array_size, hex_array_size>, bool (*)(const coord_def&)>;
    // The lambda has to stay without captures, or it would not convert to the plain function
    // pointer named in the flood's type.
    level_flood flood(current_level.feature_grid, [](const coord_def& c) { return in_bounds(c); });
    flood.want_point(at(east * 2).cell);
    flood.want_point(at(east * 9).cell);
    flood.reaches_all_points_from(you.grid_pos);
    // One wave to the trap and three more spent there give 4, against 2 across floor.
    EXPECT_EQ(travel_point_distance(at(east * 2).cell), 4);
}

TEST_F(travel_corridor, a_plant_or_harmful_cloud_on_the_last_step_ends_travel_without_a_step) {
    EXPECT_EQ(step_towards(east * 4), east);
    // A cloud takes two matching entries: the record in the table and its index, here 0, in the
    // grid at the same square.
    current_level.cloud_table[0] = cloud_record{at(east).cell.x, at(east).cell.y, 1, 50, 2};
    current_level.cloud_grid(at(east).cell) = 0;
    EXPECT_EQ(step_towards(east * 4), hex_zero);
    current_level.cloud_table[0].type = CLOUD_GREY_SMOKE;
    EXPECT_EQ(step_towards(east * 4), east);
    // The cloud goes first, so that the refusal below can come from the monster alone.
    current_level.cloud_grid(at(east).cell) = NO_CLOUD;
    seen_monster(0, MONS_FUNGUS, east);
    EXPECT_EQ(step_towards(east * 4), hex_zero);
}

TEST_F(travel_corridor, a_seen_immobile_monster_blocks_and_a_moving_one_does_not) {
    seen_monster(0, MONS_GOBLIN, east * 2);
    EXPECT_EQ(step_towards(east * 4), east);
    current_level.monster_grid(at(east * 2).cell) = NO_MONSTER;
    seen_monster(1, MONS_FUNGUS, east * 2);
    EXPECT_EQ(step_towards(east * 4), hex_zero);
    EXPECT_FALSE(square_is_travel_safe(at(east * 2).cell, false, false));
    EXPECT_TRUE(square_is_hazard(at(east * 2).cell.x, at(east * 2).cell.y));
}

TEST_F(travel_corridor, the_second_flood_reaches_past_hazards_with_negative_distances) {
    put(east * 2, 61);  // lava
    std::vector<coord_def> features;
    travel_find_route(you.grid_pos, nullptr, &features);
    // The square before the lava keeps its ordinary distance. For what lies at or behind the
    // hazard the sign is checked and not the size.
    EXPECT_EQ(travel_point_distance(at(east).cell), 1);
    EXPECT_LT(travel_point_distance(at(east * 2).cell), 0);
    EXPECT_LT(travel_point_distance(at(east * 4).cell), 0);
}

TEST_F(travel_corridor, a_forbidden_feature_stays_impassable_for_a_swimmer) {
    put(east * 2, 62);
    forbid_terrain_by_name("deep water");
    you.species = SPECIES_MERFOLK;
    // The corridor offers no way round the water, so a zero step shows that the ban outweighs the
    // species' swimming.
    EXPECT_EQ(step_towards(east * 4), hex_zero);
}

TEST_F(travel_corridor, the_feature_list_holds_traps_and_exclusion_centres) {
    put(east * 2, 75);
    current_exclusions.push_back({at(east * 5).cell, 1});
    std::vector<coord_def> features;
    travel_find_route(you.grid_pos, nullptr, &features);
    EXPECT_NE(std::find(features.begin(), features.end(), at(east * 2).cell), features.end());
    EXPECT_NE(std::find(features.begin(), features.end(), at(east * 5).cell), features.end());
    // Being listed does not mean being reachable: the centre carries the exclusion marker in place
    // of a wave count.
    EXPECT_EQ(travel_point_distance(at(east * 5).cell), TRAVEL_EXCLUDED);
}

// Greedy explore with a greed square the test names.
class greed_search : public travel_pathfind {
public:
    // No square of the level has this position, so nothing attracts the search until a test sets a
    // target.
    coord_def target{-1, -1};

protected:
    bool greed_target(const coord_def& pos) override { return pos == target; }
};

class explore_greed : public travel_level {
protected:
    void SetUp() override {
        travel_level::SetUp();
        current_options.autopickup_on = true;
        current_options.safe_autopickup = false;
        // The unexplored edge: the room's first unseen cells lie 5 steps west, so the seen
        // square beside them is expanded in wave 5.
        for (const hex_vec& offset : hex_disc(room_radius + 1))
            if (offset.x <= -5)
                forget(player_pos() + offset);
    }
    static coord_def explore_with_item_at(const hex_vec& offset) {
        greed_search search;
        search.target = at(offset).cell;
        search.set_flood_origin(you.grid_pos, true);
        return search.travel_pathfind_run(RMODE_EXPLORE_GREEDY);
    }
};

// The edge is met in wave 5 and counts as 15: an item square expanded in wave 12 (reached in
// wave 11) wins, as does one expanded in wave 15; one expanded in wave 16 loses.
TEST_F(explore_greed, an_item_wins_until_the_edge_plus_the_greed_is_passed) {
    const coord_def edge = explore_with_item_at(east * 30);
    // Cells from five steps west onwards are forgotten, which makes the last seen square, four
    // steps away, the edge. The distance is compared because several squares could be that edge.
    EXPECT_EQ(hex_pos(edge).distance(player_pos()), 4);
    EXPECT_EQ(explore_with_item_at(east * 11), at(east * 11).cell);
    EXPECT_EQ(explore_with_item_at(east * 14), at(east * 14).cell);
    EXPECT_EQ(explore_with_item_at(east * 15), edge);
}

TEST_F(explore_greed, without_greed_an_item_must_come_before_the_edge) {
    current_options.explore_item_greed = 0;
    // A square n steps away is expanded in wave n + 1. Three steps give wave 4, before the edge's
    // wave 5; six steps give wave 7, too late without greed.
    EXPECT_EQ(explore_with_item_at(east * 3), at(east * 3).cell);
    const coord_def edge = explore_with_item_at(east * 6);
    EXPECT_EQ(hex_pos(edge).distance(player_pos()), 4);
}

TEST(travel_squares, own_altars_move_ahead_of_other_gods) {
    reset_all_globals();
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(67));
    you.religion = 2;
    const coord_def zin(10, 10), shining(11, 10), floor(12, 10), own(13, 10);
    current_level.feature_grid(zin) = static_cast<dungeon_feature_type>(180);
    current_level.feature_grid(shining) = static_cast<dungeon_feature_type>(182);
    current_level.feature_grid(own) = static_cast<dungeon_feature_type>(181);
    std::vector<coord_def> list{zin, floor, shining, own};
    put_own_altars_first(list);
    // Three groups result: the own altar, squares without an altar, then other altars in their old
    // order. That is why floor overtakes zin.
    EXPECT_EQ(list, (std::vector<coord_def>{own, floor, zin, shining}));
    reset_all_globals();
}

}  // namespace
