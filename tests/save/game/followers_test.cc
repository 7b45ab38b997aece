/*
 * Checks which monsters leave a level with the player and where the player arrives on the next
 * one. collect_followers moves linked, flagged monsters from current_level to the transit list of
 * the level being entered, where waiting_here counts them. arrival_target_for turns the stair
 * taken into the feature to look for, and place_player_on_arrival puts the player there or on
 * other free ground. seal_gates_for_ascent changes gates once the orb is carried. All of them work
 * on the globals you and current_level.
 */
#include "save/game/followers.h"
#include "save/game/level_change.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "world/monster_species.h"
#include "monsters/monster_transit.h"
#include "world/player.h"
#include "travel/level_identity.h"
#include "ui/message_state.h"
#include "../../support/global_reset.h"
#include "../../support/headless_console.h"
#include "../../support/item_builder.h"
#include "../../support/printed_messages.h"

namespace {

// Gives an open floor without monsters or items and the player at (50, 50). For the follower
// tests, you already names the new level while current_level still holds the old level's monsters,
// so followers wait under current_level_id().
class followers : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(feat::floor);
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
        you.set_position(coord_def(50, 50));
        you.depth = 3;  // the level being entered
    }

    // Sets the monster's own coordinates and the grid cell together, because the two must agree.
    // Full hit points keep it from counting as dead; tests that need another state change it
    // through the returned reference.
    static monsters& put(int slot, coord_def cell, bool follows, int type = 20) {
        monsters& mon = current_level.mons[slot];
        mon.type = type;
        mon.hit_points = mon.max_hit_points = 12;
        mon.x = static_cast<unsigned char>(cell.x);
        mon.y = static_cast<unsigned char>(cell.y);
        mon.flags = follows ? MF_FOLLOWS_PLAYER : 0;
        current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
        return mon;
    }

    static std::size_t waiting_here() {
        const monster_transit_list* list = monster_transit_list_for(current_level_id());
        // A level without a list gives null, which counts as nobody waiting.
        return list ? list->size() : 0;
    }
};

TEST_F(followers, a_chain_of_flagged_monsters_follows_and_an_unflagged_one_breaks_it) {
    put(1, coord_def(51, 50), true);
    put(2, coord_def(52, 50), true);  // linked through slot 1
    put(3, coord_def(48, 50), true);  // two cells away, linked by nothing
    // Touches the player and also slots 3 and 5, but without the flag it neither follows nor links
    // those two to the player.
    put(4, coord_def(49, 49), false);
    put(5, coord_def(48, 48), true);  // behind the unflagged slot 4
    collect_followers();
    EXPECT_EQ(waiting_here(), 2u);
    for (int slot : {1, 2})
        EXPECT_EQ(current_level.mons[slot].type, -1) << slot;
    // Those left behind lose the flag, so it cannot make them follow at a later level change.
    for (int slot : {3, 4, 5}) {
        EXPECT_EQ(current_level.mons[slot].type, 20) << slot;
        EXPECT_EQ(current_level.mons[slot].flags & MF_FOLLOWS_PLAYER, 0u) << slot;
    }
    EXPECT_EQ(current_level.monster_grid[51][50], NO_MONSTER);
}

TEST_F(followers, a_follower_takes_its_items_and_leaves_them_off_the_old_level) {
    monsters& orc = put(1, coord_def(51, 51), true);
    current_level.items[9] = make_item(ICLASS_WEAPON, 3);
    current_level.items[9].x = current_level.items[9].y = 0;
    // The inventory holds an index into current_level.items, which has no meaning on another
    // level. The follower therefore carries the item record itself, and entry 9 is freed so that
    // the item does not exist twice.
    orc.inventory[MSLOT_WEAPON] = 9;
    // foe is a slot number. When the orc in slot 1 leaves, it must be cleared, or this monster
    // would go on to target whatever is put in that slot next.
    put(2, coord_def(60, 60), false).foe = 1;
    collect_followers();
    ASSERT_EQ(waiting_here(), 1u);
    const monster_in_transit& follower = monster_transit_list_for(current_level_id())->front();
    EXPECT_EQ(follower.items[MSLOT_WEAPON].kind, 3);
    EXPECT_FALSE(item_record_in_use(current_level.items[9]));
    EXPECT_EQ(current_level.mons[2].foe, NO_MONSTER);
}

TEST_F(followers, the_abyss_and_labyrinths_take_no_followers_and_pandemonium_does) {
    for (int level_type : {LEVEL_ABYSS, LEVEL_LABYRINTH, LEVEL_PANDEMONIUM, LEVEL_DUNGEON}) {
        SCOPED_TRACE(level_type);
        // Followers taken in an earlier round would otherwise be counted again. The monster is put
        // back as well, since a round either takes it away or clears its flag.
        reset_monster_transit_lists();
        you.level_type = level_type;
        put(1, coord_def(51, 50), true);
        collect_followers();
        const bool taken = level_type == LEVEL_PANDEMONIUM || level_type == LEVEL_DUNGEON;
        EXPECT_EQ(waiting_here(), taken ? 1u : 0u);
        EXPECT_EQ(current_level.mons[1].flags & MF_FOLLOWS_PLAYER, 0u);
    }
}

TEST_F(followers, dead_monsters_keep_their_flag) {
    monsters& dead = put(1, coord_def(51, 50), true);
    // A monster without hit points is passed over entirely: it is not taken, and unlike other
    // monsters left behind it keeps its flag.
    dead.hit_points = 0;
    collect_followers();
    EXPECT_EQ(waiting_here(), 0u);
    EXPECT_EQ(dead.flags & MF_FOLLOWS_PLAYER, MF_FOLLOWS_PLAYER);
}

TEST_F(followers, only_a_ghost_below_half_its_hit_points_fades) {
    const headless_console console;
    you.level_type = LEVEL_ABYSS;  // fades also where no follower may come
    monsters& ghost = put(1, coord_def(51, 50), true, MONS_PLAYER_GHOST);
    // Half of 20 is 10, and exactly half is not enough to fade; 9 is the first value below.
    ghost.max_hit_points = 20;
    ghost.hit_points = 10;
    collect_followers();
    EXPECT_FALSE(was_printed("The ghost fades into the shadows."));
    // The Abyss takes no followers, so the ghost is still in its slot and the reference holds for
    // the second call.
    ghost.hit_points = 9;
    collect_followers();
    EXPECT_TRUE(was_printed("The ghost fades into the shadows."));
}

TEST_F(followers, the_stair_taken_decides_the_arrival_feature) {
    struct row {
        const char* name;
        int stair, old_branch, level_type, feature;
        bool nearest;
    };
    // Most stairs lead to their counterpart, as the third staircase down leads to the third one
    // up, and 114 and 134 lead to each other. The first two rows take the same stair and differ in
    // the old branch alone, so the way out of Hell must be decided before the general rule for up
    // stairs.
    const row rows[] = {
        {"up out of Hell", feat::stone_stairs_up_i, BRANCH_VESTIBULE_OF_HELL, LEVEL_DUNGEON, feat::enter_hell, false},
        {"up stairs elsewhere", feat::stone_stairs_up_i, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::stone_stairs_down_i, true},
        {"third down stairs", feat::stone_stairs_down_iii, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::stone_stairs_up_iii, true},
        {"rock stairs up", feat::rock_stairs_up, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::rock_stairs_down, true},
        {"out of Pandemonium", feat::exit_pandemonium, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::enter_pandemonium, false},
        {"out of the Abyss", feat::exit_abyss, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::enter_abyss, false},
        {"into Hell", feat::enter_hell, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::stone_stairs_up_i, true},
        {"a branch return stair", 134, BRANCH_LAIR, LEVEL_DUNGEON, 114, true},
        {"a branch entrance", 114, BRANCH_DUNGEON, LEVEL_DUNGEON, 134, true},
        {"a Hell gate", 93, BRANCH_VESTIBULE_OF_HELL, LEVEL_DUNGEON, feat::stone_stairs_up_i, true},
        {"into a portal vault", feat::enter_portal_vault, BRANCH_DUNGEON, LEVEL_PORTAL_VAULT, feat::stone_arch, true},
        {"out of a portal vault", feat::exit_portal_vault, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::rock_stairs_down, true},
        {"into a labyrinth", feat::enter_labyrinth, BRANCH_DUNGEON, LEVEL_LABYRINTH, feat::enter_labyrinth, true},
        {"anything else", feat::floor, BRANCH_DUNGEON, LEVEL_DUNGEON, feat::floor, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const arrival_target t = arrival_target_for(r.old_branch, r.stair, r.level_type);
        EXPECT_EQ(t.feature, r.feature);
        EXPECT_EQ(t.nearest, r.nearest);
    }
}

TEST_F(followers, a_down_staircase_arrives_on_the_nearest_matching_up_staircase) {
    // From (50, 50) this staircase is 10 cells off on both axes and the next one 6 and 2, so the
    // next one wins. The one at (51, 51) is closer still but is the second staircase, which does
    // not match the first one down.
    current_level.feature_grid[40][40] = feat::stone_stairs_up_i;
    current_level.feature_grid[56][52] = feat::stone_stairs_up_i;
    current_level.feature_grid[51][51] = feat::stone_stairs_up_ii;
    place_player_on_arrival(BRANCH_DUNGEON, feat::stone_stairs_down_i);
    EXPECT_EQ(you.position(), coord_def(56, 52));
}

TEST_F(followers, carrying_the_orb_seals_the_gates_except_in_pandemonium) {
    current_level.feature_grid[30][30] = feat::enter_abyss;
    current_level.feature_grid[31][30] = feat::stone_stairs_down_i;
    current_level.markers.add(new map_feature_marker(coord_def(30, 30), feat::enter_abyss));
    // The orb is carried from here on, so the first call leaves the gate alone because of
    // Pandemonium and nothing else.
    you.orb_status = 2;
    you.level_type = LEVEL_PANDEMONIUM;
    seal_gates_for_ascent();
    EXPECT_EQ(current_level.feature_grid[30][30], feat::enter_abyss);
    you.level_type = LEVEL_DUNGEON;
    seal_gates_for_ascent();
    // The gate's marker goes with it, as it would still describe an entrance to the Abyss.
    // Ordinary stairs stay usable.
    EXPECT_EQ(current_level.feature_grid[30][30], feat::stone_arch);
    EXPECT_EQ(current_level.feature_grid[31][30], feat::stone_stairs_down_i);
    EXPECT_EQ(current_level.markers.size(), 0);
}

// Without the wanted staircase or any floor the player lands on the free ground nearest its
// old cell; with no ground at all the level cannot be entered.
TEST_F(followers, an_arrival_without_its_feature_takes_the_nearest_free_ground) {
    current_level.feature_grid.init(feat::rock_wall);
    const coord_def free_cell(40, 50);
    current_level.feature_grid(free_cell) = feat::shallow_water;
    // Two nearer cells must be refused: deep water 2 cells away is not free ground, and the
    // shallow water 3 cells away is held by a monster. That leaves free_cell, 10 cells away.
    current_level.feature_grid(coord_def(48, 50)) = feat::deep_water;
    current_level.feature_grid(coord_def(47, 50)) = feat::shallow_water;
    // Slot 0 is chosen with care for the grid: a cell holding 0 is occupied, and NO_MONSTER alone
    // means empty.
    put(0, coord_def(47, 50), false);
    place_player_on_arrival(BRANCH_DUNGEON, feat::stone_stairs_down_i);
    EXPECT_EQ(you.position(), free_cell);

    // Walls now replace both shallow cells, so the deep water is the sole cell that is not rock
    // and the search finds nothing.
    current_level.feature_grid.init(feat::rock_wall);
    current_level.feature_grid(coord_def(48, 50)) = feat::deep_water;
    EXPECT_THROW(place_player_on_arrival(BRANCH_DUNGEON, feat::stone_stairs_down_i), level_change_failure);
}

}  // namespace
