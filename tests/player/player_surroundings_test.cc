/*
 * Checks what the game works out from the cells around the player: which monsters follow, how far
 * silence reaches, where traps and stairs are, and which monsters are cleared at the start. The
 * functions read the global level but take the player's position and silence from a
 * player_whereabouts argument, so the tests set up both. The follower checks share the state left
 * by place, which gives a monster that would follow; a test then spoils one condition at a time.
 */
#include "player/player_surroundings.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "options/option_values.h"
#include "names/feature_display.h"

namespace {

constexpr int feat_floor = 67;

void fill_features(int feature) {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feature));
}

void set_feature(const hex_pos& p, int feature) {
    current_level.feature_grid(p) = static_cast<dungeon_feature_type>(feature);
}

// An empty floor level with the player at its centre.
class surroundings : public clean_globals {
protected:
    player_whereabouts player{level_centre, false, 0};

    // The base reset goes first, so the floor and the empty grids are laid over a clean state.
    void SetUp() override {
        clean_globals::SetUp();
        fill_features(feat_floor);
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
    }

    // A monster that seeks the player, with the energy to follow.
    monsters& place(int slot, const hex_pos& p, int type = MONS_GIANT_ANT) {
        monsters& m = current_level.mons[slot];
        m.type = type;
        m.x = static_cast<unsigned char>(p.cell.x);
        m.y = static_cast<unsigned char>(p.cell.y);
        m.behaviour = 2;
        m.foe = FOE_PLAYER;
        m.energy = 50;
        m.hit_points = m.max_hit_points = 10;
        current_level.monster_grid(p) = static_cast<unsigned char>(slot);
        return m;
    }

    static bool follows(int slot) { return (current_level.mons[slot].flags & MF_FOLLOWS_PLAYER) != 0; }
};

}  // namespace

TEST_F(surroundings, seeking_neighbours_follow_when_able) {
    place(0, level_centre + hex_dir_east);
    // One point short: 50 is enough to follow and 49 is not.
    place(1, level_centre - hex_dir_east).energy = 49;
    place(2, level_centre + hex_dir_northwest).behaviour = 1;  // wandering
    place(3, level_centre - hex_dir_northwest).foe = 7;        // seeking another monster
    place(4, level_centre + hex_dir_southwest, MONS_FUNGUS);  // immobile and inanimate
    place(5, level_centre - hex_dir_southwest, 400);  // a player ghost
    place(6, level_centre + hex_dir_east * 2);        // beyond the hostile neighbours' reach

    mark_followers(player);
    EXPECT_TRUE(follows(0));
    // Slot 0 is the one ant with nothing against it; each of the others fails for a different
    // reason.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_FALSE(follows(slot)) << slot;

    clear_follower_marks();
    EXPECT_FALSE(follows(0));
}

TEST_F(surroundings, hostile_neighbour_limits_the_search_radius) {
    EXPECT_EQ(hostile_adjacent_limit(player), 36);
    place(0, level_centre + hex_dir_east * 2);
    // A hostile monster two cells away leaves the limit at 36; one on a neighbouring cell brings
    // it down to 2.
    EXPECT_EQ(hostile_adjacent_limit(player), 36);
    place(1, level_centre + hex_dir_southwest);
    EXPECT_EQ(hostile_adjacent_limit(player), 2);
}

TEST_F(surroundings, follower_cells_must_lie_inside_the_bounds) {
    // The player on the edge of the playable cells: neighbours in the two-cell margin never follow.
    const player_whereabouts edge{hex_pos(2, 55), false, 0};
    place(0, hex_pos(1, 55));
    // Column 1 belongs to the margin and column 2 is the first playable one, so this ant is
    // refused although it is adjacent and willing.
    EXPECT_FALSE(monster_may_follow(hex_pos(1, 55), edge));
    // The player's own cell does not count as a place to follow from.
    EXPECT_FALSE(monster_may_follow(edge.position, edge));
    place(1, hex_pos(3, 55));
    EXPECT_TRUE(monster_may_follow(hex_pos(3, 55), edge));
    EXPECT_FALSE(monster_may_follow(hex_pos(4, 55), edge));  // no monster there
}

TEST_F(surroundings, silence_reaches_straight_line_distance_six) {
    const coord_def east6 = (level_centre + hex_dir_east * 6).cell;
    // Half the sum of the squared hex coordinates is the squared distance. For east6 that is (36 +
    // 0 + 36) / 2 = 36, exactly 6 squared, and here it is (36 + 1 + 49) / 2 = 43, just outside.
    const coord_def beyond = (level_centre + hex_vec(6, 1, -7)).cell;
    EXPECT_FALSE(in_silence_radius(east6.x, east6.y, player));
    // While nobody is silenced the radius is empty, even at its centre.
    EXPECT_FALSE(in_silence_radius(level_centre.cell.x, level_centre.cell.y, player));
    EXPECT_TRUE(hearing_possible(east6.x, east6.y, player));

    player.silenced = true;
    EXPECT_TRUE(in_silence_radius(east6.x, east6.y, player));
    EXPECT_FALSE(in_silence_radius(beyond.x, beyond.y, player));
    // A silenced player hears nothing, wherever the sound is.
    EXPECT_FALSE(hearing_possible(beyond.x, beyond.y, player));
    EXPECT_FALSE(hearing_possible(5, 5, player));
}

TEST_F(surroundings, trap_features) {
    // The range runs past both ends of 75 to 78, so a shifted bound would show.
    for (int f = 70; f <= 80; ++f) {
        current_level.feature_grid[10][10] = static_cast<dungeon_feature_type>(f);
        EXPECT_EQ(is_trap_feature_at(10, 10), f >= 75 && f <= 78) << f;
    }
}

TEST_F(surroundings, nearby_stairs_in_disc_order) {
    // The display table is global and must get its entry back. The checks here are EXPECTs, which
    // don't leave the test, so the last line restores it even after a failure.
    const feature_display saved = feature_display_table[86];
    feature_display_table[86].symbol = '<';
    int symbol = -1;
    int branch = -1;
    EXPECT_EQ(find_nearby_stairs(level_centre, 3, symbol, branch, player), 0);
    // When nothing is found the two outputs keep what the caller put in; starting them at -1 makes
    // that visible.
    EXPECT_EQ(symbol, -1);
    EXPECT_EQ(branch, -1);

    // An escape hatch is passed over.
    set_feature(level_centre + hex_vec(-2, 0, 2), 85);
    EXPECT_EQ(find_nearby_stairs(level_centre, 3, symbol, branch, player), 0);

    // Disc order: west of the centre comes before east of it. Plain stairs leave the branch.
    set_feature(level_centre + hex_vec(-1, 0, 1), 86);
    set_feature(level_centre + hex_vec(2, 0, -2), branches[BRANCH_ORCISH_MINES].entry_stairs);
    EXPECT_EQ(find_nearby_stairs(level_centre, 3, symbol, branch, player), 1);
    EXPECT_EQ(symbol, '<');
    EXPECT_EQ(branch, -1);

    // With the nearer stairs gone, the search goes on to the mines' entry two cells east and
    // reports that branch.
    set_feature(level_centre + hex_vec(-1, 0, 1), feat_floor);
    EXPECT_EQ(find_nearby_stairs(level_centre, 3, symbol, branch, player), 1);
    EXPECT_EQ(branch, BRANCH_ORCISH_MINES);

    // An exit leads to the branch's parent; under the player the answer is 2.
    set_feature(level_centre, branches[BRANCH_ELVEN_HALLS].exit_stairs);
    // A radius of 0 covers just the centre cell, which is enough for stairs underfoot.
    EXPECT_EQ(find_nearby_stairs(level_centre, 0, symbol, branch, player), 2);
    EXPECT_EQ(branch, branches[BRANCH_ELVEN_HALLS].parent);
    feature_display_table[86] = saved;
}

TEST_F(surroundings, start_clears_animate_monsters_in_sight) {
    const hex_pos seen = level_centre + hex_dir_east * 3;
    const hex_pos unseen = level_centre - hex_dir_east * 3;
    const hex_pos fungus_cell = level_centre + hex_dir_northwest * 2;
    for (const hex_pos& p : {seen, fungus_cell}) {
        const coord_def w = p.cell - level_centre.cell;
        // The view window is indexed by the offset from the player, whose own cell is [9][9]. The
        // monster to the west gets no mark and counts as unseen.
        current_level.view_objects[w.x + 9][w.y + 9] = feat_floor;
    }
    place(0, seen);
    place(1, unseen);
    place(2, fungus_cell, MONS_FUNGUS);
    // A monster on the player's own cell is left alone, as the check on slot 3 shows.
    place(3, level_centre);

    // An item under the seen monster stays unless the tutorial asks for a clear start.
    item_record& potion = current_level.items[4];
    potion.item_class = ICLASS_POTION;
    potion.quantity = 1;
    potion.x = static_cast<short>(seen.cell.x);
    potion.y = static_cast<short>(seen.cell.y);
    // The item's coordinates and the grid entry must name the same cell, as with monsters.
    current_level.item_grid(seen) = 4;

    const bool saved_event = current_options.tutorial.tutorial_hints_pending[0];
    current_options.tutorial.tutorial_hints_pending[0] = false;
    clear_monsters_near_start(player);
    EXPECT_EQ(current_level.mons[0].type, -1);
    EXPECT_EQ(current_level.monster_grid(seen), NO_MONSTER);
    EXPECT_EQ(current_level.mons[1].type, MONS_GIANT_ANT);
    EXPECT_EQ(current_level.mons[2].type, MONS_FUNGUS);
    EXPECT_EQ(current_level.mons[3].type, MONS_GIANT_ANT);
    EXPECT_TRUE(item_record_in_use(potion));

    current_options.tutorial.tutorial_hints_pending[0] = true;
    // The monster is already gone after the first call, so the potion's removal depends on the
    // option and not on a monster standing there.
    clear_monsters_near_start(player);
    EXPECT_FALSE(item_record_in_use(potion));
    EXPECT_EQ(current_level.item_grid(seen), NO_ITEM);
    current_options.tutorial.tutorial_hints_pending[0] = saved_event;
}
