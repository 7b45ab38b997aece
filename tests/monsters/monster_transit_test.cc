/*
 * Checks how monsters wait between levels and how they come out of the waiting list. Tests queue
 * travellers for one destination, then run an arrival pass: one pass sets the player's followers
 * down near the player, the other lets waiting monsters in at random. Arrivals are read from
 * current_level, which plays the destination, and whoever finds no place must still be in the list
 * afterwards. The lists live outside the fixture, so they are reset after each test; otherwise one
 * test's leftovers would be counted in the next.
 */
#include "monsters/monster_transit.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "core/hex_geometry.h"
#include "core/place.h"
#include "world/monster_species.h"

namespace {

constexpr int rock = 1;
const level_id destination(0, 3, 0);

class monster_transit : public monster_level {
protected:
    // Trimming treats uniques and ordinary monsters differently, so the tests stop here if either
    // species is not of the sort they count on.
    void SetUp() override {
        monster_level::SetUp();
        ASSERT_TRUE(monster_type_is_unique(MONS_JESSICA));
        ASSERT_FALSE(monster_type_is_unique(MONS_ORC_WARRIOR));
    }
    void TearDown() override {
        reset_monster_transit_lists();
        monster_level::TearDown();
    }

    // The hit points double as a tag that tells queued records apart. The old cell and target are
    // nonzero so that a value carried over to the new level would show.
    static monster_in_transit traveller(int type, unsigned flags = MF_FOLLOWS_PLAYER, int hp = 7) {
        monster_in_transit t;
        t.monster.type = type;
        t.monster.hit_points = t.monster.max_hit_points = hp;
        t.monster.flags = flags;
        t.monster.x = 20;  // its cell on the level it left
        t.monster.y = 20;
        t.monster.target_x = t.monster.target_y = 30;
        return t;
    }
    static int live_monsters() {
        int count = 0;
        for (const monsters& m : current_level.mons)
            count += m.is_alive();
        return count;
    }
};

TEST_F(monster_transit, a_full_list_drops_its_oldest_ordinary_monster_first) {
    queue_monster_for_level(destination, traveller(MONS_JESSICA, 0, 1));
    queue_monster_for_level(destination, traveller(MONS_JESSICA, 0, 2));
    // Two uniques and 99 orcs make 101 entries, one over the limit of 100. The uniques tagged 1
    // and 2 are older but are passed over, so the orc tagged 3 goes and 4 follows 2.
    for (int i = 3; i <= 101; ++i)
        queue_monster_for_level(destination, traveller(MONS_ORC_WARRIOR, 0, i));
    const monster_transit_list& list = *monster_transit_list_for(destination);
    ASSERT_EQ(list.size(), 100u);
    auto it = list.begin();
    EXPECT_EQ(it->monster.hit_points, 1);
    EXPECT_EQ((++it)->monster.hit_points, 2);
    EXPECT_EQ((++it)->monster.hit_points, 4);  // the orc queued third went
}

TEST_F(monster_transit, uniques_go_from_the_front_when_nothing_else_is_left) {
    monster_transit_list list;
    for (int i = 0; i < 103; ++i)
        list.push_back(traveller(MONS_JESSICA, 0, i + 1));
    // The list is filled by hand, so one call has to remove three: 1, 2 and 3 go, and 4 is in
    // front.
    trim_transit_list(list);
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front().monster.hit_points, 4);
}

TEST_F(monster_transit, a_follower_arrives_next_to_the_player_with_its_items) {
    monster_in_transit t = traveller(MONS_ORC_WARRIOR);
    t.items[0] = item_record();
    t.items[0].item_class = ICLASS_WEAPON;
    t.items[0].quantity = 1;
    t.items[0].x = 20;
    queue_monster_for_level(destination, t);
    place_arriving_followers(destination);

    EXPECT_EQ(monster_transit_list_for(destination), nullptr);  // the emptied entry is gone
    const monsters& m = current_level.mons[0];
    ASSERT_TRUE(m.is_alive());
    EXPECT_EQ(hex_distance(m.position(), you.position()), 1);
    EXPECT_EQ(current_level.monster_grid(m.position()), 0);
    // Masking both flags checks in one go that the follower mark is cleared and the new arrival
    // mark set.
    EXPECT_EQ(m.flags & (MF_FOLLOWS_PLAYER | MF_JUST_SUMMONED), MF_JUST_SUMMONED);
    EXPECT_EQ(m.target_x, 0);
    ASSERT_NE(m.inventory[0], NO_ITEM);
    const item_record& sword = current_level.items[m.inventory[0]];
    EXPECT_EQ(sword.item_class, ICLASS_WEAPON);
    EXPECT_EQ(sword.x, 0);
    EXPECT_EQ(m.inventory[1], NO_ITEM);
}

// Rock fills the rings where a follower would normally be set down, which forces the wider search;
// the rock border proves that it keeps to coordinates 6 to 105.
TEST_F(monster_transit, a_follower_with_no_room_nearby_lands_on_any_floor_of_the_inner_map) {
    clear_level(67);
    // Rock round the player out to ring 7, and round the map's edge.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (hex_distance(coord_def(x, y), you.position()) <= 7 || x < 6 || y < 6 || x > 105 || y > 105)
                current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(rock);
    queue_monster_for_level(destination, traveller(MONS_ORC_WARRIOR));
    place_arriving_followers(destination);
    const coord_def at = current_level.mons[0].position();
    EXPECT_EQ(current_level.feature_grid(at), 67);
    EXPECT_GT(hex_distance(at, you.position()), 7);
    EXPECT_EQ(current_level.monster_grid(at), 0);
}

TEST_F(monster_transit, without_a_slot_or_a_cell_the_monster_keeps_waiting) {
    clear_level(rock);
    queue_monster_for_level(destination, traveller(MONS_ORC_WARRIOR));
    place_arriving_followers(destination);
    EXPECT_EQ(live_monsters(), 0);
    EXPECT_EQ(current_level.monster_grid[20][20], NO_MONSTER);
    ASSERT_NE(monster_transit_list_for(destination), nullptr);

    clear_level(67);
    // Every slot open to arrivals is filled, each monster on its own cell: slot 95 stands at (15,
    // 11). Now there is floor but no slot.
    for (int slot = 0; slot < transit_arrival_slots; ++slot)
        make(slot, MONS_ORC_WARRIOR, coord_def(10 + slot % 90, 10 + slot / 90));
    place_arriving_followers(destination);
    EXPECT_EQ(live_monsters(), transit_arrival_slots);
    EXPECT_EQ(monster_transit_list_for(destination)->size(), 1u);
}

TEST_F(monster_transit, waiting_monsters_arrive_at_random_about_half_each_time) {
    for (int i = 0; i < 80; ++i)
        queue_monster_for_level(destination, traveller(MONS_ORC_WARRIOR, 0));
    place_arriving_followers(destination);  // none of them follows the player
    EXPECT_EQ(live_monsters(), 0);
    place_transit_monsters_at_random(destination);
    const int arrived = live_monsters();
    // Half of 80 is 40, with a standard deviation of about 4.5, so the bounds leave over three
    // deviations on either side.
    EXPECT_GT(arrived, 25);
    EXPECT_LT(arrived, 55);
    EXPECT_EQ(monster_transit_list_for(destination)->size(), 80u - arrived);
    for (const monsters& m : current_level.mons)
        if (m.is_alive()) {
            EXPECT_GE(m.x, 6);
            EXPECT_LE(m.x, 105);
            EXPECT_GE(m.y, 6);
            EXPECT_LE(m.y, 105);
        }
}

}  // namespace
