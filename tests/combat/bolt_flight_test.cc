#include "combat/bolt_flight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "items/item_kinds.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int feat_metal = 4;
constexpr int feat_deep = 62;

class bolt_flight : public bolt_level {};

TEST_F(bolt_flight, a_bolt_stops_in_front_of_a_wall) {
    set_feature(hex_pos(east(4)), feat_rock);
    bolt beam = player_bolt(east(8), flav_magic, "force bolt", dice_spec(0, 0));
    fire_bolt(beam, nullptr);
    EXPECT_EQ(beam.target(), east(3));
}

TEST_F(bolt_flight, range_bounds_the_flight_past_the_target) {
    bolt beam = player_bolt(east(2), flav_magic, "force bolt", dice_spec(0, 0));
    beam.range = 5;
    fire_bolt(beam, nullptr);
    // Not aimed at the spot, it flies on past its target until the range is spent.
    EXPECT_EQ(beam.target(), east(5));

    bolt spot = player_bolt(east(2), flav_magic, "force bolt", dice_spec(0, 0));
    spot.aimed_at_spot = true;
    fire_bolt(spot, nullptr);
    EXPECT_EQ(spot.target(), east(2));
}

TEST_F(bolt_flight, lightning_bounces_off_rock_but_stops_at_metal) {
    set_feature(hex_pos(east(3)), feat_rock);
    bolt bounced = player_bolt(east(3), flav_electricity, "bolt of lightning", dice_spec(0, 0));
    bounced.is_beam = true;
    bounced.range = 6;
    fire_bolt(bounced, nullptr);
    // Back the way it came: the cell before the wall once more, then toward the player.
    EXPECT_LT(hex_distance(bounced.target(), you.grid_pos), 2);
    EXPECT_TRUE(was_printed("The bolt of lightning hits you!"));

    set_feature(hex_pos(east(3)), feat_metal);
    bolt stopped = player_bolt(east(3), flav_electricity, "bolt of lightning", dice_spec(0, 0));
    stopped.is_beam = true;
    stopped.range = 6;
    fire_bolt(stopped, nullptr);
    EXPECT_EQ(stopped.target(), east(2));
}

TEST_F(bolt_flight, a_bounce_between_walls_ends_with_its_range) {
    // A corridor one cell long between two rock walls: every step is a bounce.
    for (int n = 1; n <= 3; ++n)
        set_feature(hex_pos(east(-n)), n == 1 ? feat_floor : feat_rock);
    set_feature(hex_pos(east(2)), feat_rock);
    for (const hex_vec& d : {hex_dir_northwest, hex_dir_southwest, -hex_dir_northwest, -hex_dir_southwest}) {
        set_feature(hex_pos(you.grid_pos) + d, feat_rock);
        set_feature(hex_pos(east(1)) + d, feat_rock);
    }
    bolt beam = player_bolt(east(2), flav_electricity, "bolt of lightning", dice_spec(0, 0));
    beam.is_beam = true;
    beam.range = 40;
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(in_bounds(beam.target()));
    EXPECT_FALSE(feature_is_solid(current_level.feature_grid(beam.target())));
}

TEST_F(bolt_flight, a_bolt_aimed_at_its_own_cell_acts_there_only) {
    make(0, mons_goblin, east(1), BEH_SEEK);
    bolt beam = player_bolt(you.grid_pos, flav_magic, "magic dart", dice_spec(1, 3));
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(beam.aimed_at_feet);
    EXPECT_EQ(beam.target(), you.grid_pos);
    EXPECT_TRUE(was_printed("The magic dart hits you!"));
    EXPECT_FALSE(was_printed("The magic dart hits the goblin."));
}

TEST_F(bolt_flight, clouds_lower_the_accuracy) {
    for (int n = 1; n <= 3; ++n)
        current_level.cloud_grid(east(n)) = 0;
    bolt beam = player_bolt(east(4), flav_magic, "force bolt", dice_spec(0, 0));
    beam.to_hit = 20;
    beam.aimed_at_spot = true;
    fire_bolt(beam, nullptr);
    EXPECT_EQ(beam.to_hit, 14);
}

TEST_F(bolt_flight, each_drawn_cell_pauses_through_the_console) {
    const long before = host().sleeps_ms();
    bolt beam = player_bolt(east(3), flav_magic, "force bolt", dice_spec(0, 0));
    beam.aimed_at_spot = true;
    fire_bolt(beam, nullptr);
    EXPECT_EQ(host().sleeps_ms() - before, 3 * 15);

    bolt enchantment = player_bolt(east(3), flav_slow, "0", dice_spec(0, 0));
    enchantment.aimed_at_spot = true;
    const long quiet = host().sleeps_ms();
    fire_bolt(enchantment, nullptr);
    EXPECT_EQ(host().sleeps_ms(), quiet);
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
}

// Everything a tracer could disturb, read before and after.
struct world_snapshot {
    std::vector<int> features, clouds, items_at;
    std::vector<int> monster_hp, monster_enchantments;
    int hp = 0;
    std::vector<int> durations;
    int message_count = 0;
    std::vector<std::string> screen;

    static world_snapshot take(headless_host& host) {
        world_snapshot s;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y) {
                s.features.push_back(current_level.feature_grid[x][y]);
                s.clouds.push_back(current_level.cloud_grid[x][y]);
                s.items_at.push_back(current_level.item_grid[x][y]);
            }
        for (const monsters& m : current_level.mons) {
            s.monster_hp.push_back(m.hit_points);
            s.monster_enchantments.push_back(static_cast<int>(m.enchantments.size()) * 1000 + m.behaviour);
        }
        s.hp = you.hp;
        for (int i = 0; i < NUM_DURATIONS; ++i)
            s.durations.push_back(you.duration[i]);
        s.message_count = messages.history.total();
        for (int y = 0; y < 24; ++y) {
            std::string row;
            for (int x = 0; x < 80; ++x)
                row += static_cast<char>(host.cell(x, y).character);
            s.screen.push_back(row);
        }
        return s;
    }
    bool operator==(const world_snapshot&) const = default;
};

TEST_F(bolt_flight, a_tracer_counts_and_changes_nothing) {
    monsters& archer = make(0, mons_orc, east(4), BEH_SEEK);
    make(1, mons_goblin, east(2), BEH_SEEK);
    current_level.mons[1].attitude = ATT_FRIENDLY;
    make(2, mons_goblin, east(6), BEH_SEEK);
    set_feature(hex_pos(east(-3)), feat_rock);
    bolt beam;
    beam.name = "bolt of fire";
    beam.flavour = flav_fire;
    beam.is_beam = true;
    beam.damage = dice_spec(3, 6);
    beam.range = 10;
    beam.to_hit = 20;
    beam.thrower = 4;
    beam.target_x = you.grid_pos.x;
    beam.target_y = you.grid_pos.y;
    const long sleeps = host().sleeps_ms();
    const world_snapshot before = world_snapshot::take(host());
    fire_tracer(archer, beam);
    EXPECT_TRUE(world_snapshot::take(host()) == before);
    EXPECT_EQ(host().sleeps_ms(), sleeps);
    EXPECT_FALSE(beam.is_tracer);
    EXPECT_EQ(beam.target(), you.grid_pos);
    // The player and the friendly goblin are the orc's foes; nothing it counts is a friend.
    EXPECT_EQ(beam.foe_count, 2);
    EXPECT_EQ(beam.friend_count, 0);
    EXPECT_EQ(beam.foe_ratio, 80);
    EXPECT_EQ(beam.source_monster, 0);
}

// A tracer takes no cursor guard when the cursor is hidden already: either way the cursor and
// the console's automatic flag are as they were.
TEST_F(bolt_flight, a_tracer_leaves_the_cursor_as_it_found_it) {
    monsters& orc = make(0, mons_orc, east(4), BEH_SEEK);
    for (const bool shown : {false, true})
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shown " << shown << " automatic " << automatic);
            console_set_auto_cursor(false);
            console_set_cursor_visible(shown);
            console_set_auto_cursor(automatic);
            bolt beam = monster_bolt(0, flav_magic, "force bolt", dice_spec(0, 0));
            fire_tracer(orc, beam);
            EXPECT_EQ(console_cursor_visible(), shown);
            EXPECT_EQ(host().cursor_visible(), shown);
            EXPECT_EQ(console_auto_cursor(), automatic);
        }
}

TEST_F(bolt_flight, a_tracer_keeps_its_line_and_a_real_flight_forgets_it) {
    monsters& orc = make(0, mons_orc, east(4), BEH_SEEK);
    bolt beam = monster_bolt(0, flav_magic, "force bolt", dice_spec(0, 0));
    fire_tracer(orc, beam);
    ASSERT_TRUE(beam.traced.has_value());
    EXPECT_EQ(beam.traced->source, east(4));
    EXPECT_EQ(beam.traced->target, you.grid_pos);
    // Kept on the first cell of the flight, one step toward the player.
    EXPECT_EQ(beam.traced->ray.pos.cell, east(3));
    // A real flight may change walls, so no later flight may take the old line.
    beam.follow_traced_ray = true;
    fire_bolt(beam, nullptr);
    EXPECT_FALSE(beam.traced.has_value());
}

TEST_F(bolt_flight, a_tracer_on_its_kept_line_counts_as_it_did_and_keeps_the_line) {
    monsters& orc = make(0, mons_orc, east(4), BEH_SEEK);
    make(1, mons_goblin, east(2), BEH_SEEK);
    bolt beam = monster_bolt(0, flav_magic, "force bolt", dice_spec(0, 0));
    fire_tracer(orc, beam);
    ASSERT_TRUE(beam.traced.has_value());
    const traced_line kept = *beam.traced;
    const int foes = beam.foe_count;
    beam.follow_traced_ray = true;
    fire_tracer(orc, beam);
    EXPECT_EQ(beam.foe_count, foes);
    ASSERT_TRUE(beam.traced.has_value());
    EXPECT_EQ(beam.traced->ray.pos, kept.ray.pos);
    EXPECT_EQ(beam.traced->ray.offset, kept.ray.offset);
    EXPECT_EQ(beam.traced->source, kept.source);
    EXPECT_EQ(beam.traced->target, kept.target);
}

// A followed line brings its cells' distance, which decides where a tracer aimed at a spot
// asks to stop: short of the goblin beyond the spot, on the kept line as on the first.
TEST_F(bolt_flight, a_tracer_on_its_kept_line_stops_at_the_spot_it_was_aimed_at) {
    monsters& orc = make(0, mons_orc, east(5), BEH_SEEK);
    make(1, mons_goblin, east(1), BEH_SEEK);
    bolt beam = monster_bolt(0, flav_magic, "force bolt", dice_spec(3, 6));
    beam.target_x = east(2).x;
    beam.target_y = east(2).y;
    beam.aimed_at_spot = true;
    for (const bool follow : {false, true}) {
        SCOPED_TRACE(testing::Message() << "follow " << follow);
        beam.follow_traced_ray = follow;
        fire_tracer(orc, beam);
        EXPECT_EQ(beam.foe_count + beam.friend_count, 0);
        ASSERT_TRUE(beam.traced.has_value());
        EXPECT_EQ(beam.traced->distance, 3);
        EXPECT_EQ(beam.target(), east(2));
    }
    // Not held to the spot, the same line goes on to the goblin.
    beam.aimed_at_spot = false;
    fire_tracer(orc, beam);
    EXPECT_EQ(beam.foe_count + beam.friend_count, 1);
}

// A tracer that cannot see the invisible player takes any cell within two of it for the
// player's: on the goblin's cell two short of the player it counts the player with the goblin.
TEST_F(bolt_flight, a_tracer_meets_an_unseen_player_within_two_cells) {
    monsters& orc = make(0, mons_orc, east(5), BEH_SEEK);
    make(1, mons_goblin, east(2), BEH_SEEK);
    for (const bool invisible : {false, true}) {
        SCOPED_TRACE(testing::Message() << "invisible " << invisible);
        you.duration[DURATION_INVISIBLE] = invisible ? 10 : 0;
        ASSERT_EQ(you.is_invisible(), invisible);
        bolt beam = monster_bolt(0, flav_magic, "force bolt", dice_spec(3, 6));
        fire_tracer(orc, beam);
        // The goblin is the orc's friend, the player its foe.
        EXPECT_EQ(beam.foe_count, invisible ? 1 : 0);
        EXPECT_EQ(beam.friend_count, 1);
    }
    you.duration[DURATION_INVISIBLE] = 0;
}

// Whether a flight ends on the first creature it meets is weighed once a flight; it must
// agree with the stop rule asked at that creature's cell, for every kind the rule names.
TEST_F(bolt_flight, a_flight_stops_on_a_creature_where_the_stop_rule_says) {
    struct row {
        const char* name;
        bool is_explosion;
        bool is_big_cloud;
        int aimed_at;  // cells east of the player, aimed at the spot; 0 not
        bool stops;
    };
    const row rows[] = {
        {"bolt of lightning", false, false, 0, false}, {"blast of poison", false, false, 0, true},
        {"foul vapour", false, false, 0, true},        {"ball of vapour", false, false, 0, true},
        {"bolt of lightning", true, false, 0, true},   {"bolt of lightning", false, true, 0, true},
        {"bolt of lightning", false, false, 3, true},  {"bolt of lightning", false, false, 5, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.name << " explosion " << r.is_explosion << " cloud " << r.is_big_cloud
                                        << " aimed " << r.aimed_at);
        make(0, mons_goblin, east(3), BEH_SEEK).hit_points = 500;
        // Lightning costs no range on a hit: only the stop rule ends the flight there.
        bolt beam = player_bolt(east(r.aimed_at == 0 ? 8 : r.aimed_at), flav_electricity, r.name, dice_spec(0, 0));
        beam.is_beam = true;
        beam.range = 8;
        beam.is_explosion = r.is_explosion;
        beam.is_big_cloud = r.is_big_cloud;
        beam.aimed_at_spot = r.aimed_at != 0;
        bolt asked = beam;
        EXPECT_EQ(bolt_stops_at(asked, east(3).x, east(3).y), r.stops);
        fire_bolt(beam, nullptr);
        if (r.stops)
            EXPECT_EQ(beam.target(), east(3));
        else
            EXPECT_EQ(hex_distance(beam.target(), you.grid_pos), r.aimed_at == 0 ? 8 : r.aimed_at);
        current_level.monster_grid(current_level.mons[0].pos()) = NO_MONSTER;
        current_level.mons[0] = monsters();
        current_level.cloud_grid.init(NO_CLOUD);
    }
}

TEST_F(bolt_flight, a_tracer_of_a_friend_counts_the_player_as_a_friend) {
    monsters& ally = make(0, mons_orc, east(3), BEH_SEEK);
    ally.attitude = ATT_FRIENDLY;
    bolt beam;
    beam.name = "0";
    beam.flavour = flav_slow;
    beam.range = 8;
    beam.target_x = you.grid_pos.x;
    beam.target_y = you.grid_pos.y;
    fire_tracer(ally, beam);
    EXPECT_EQ(beam.friend_count, 1);
    EXPECT_EQ(beam.friend_power, you.experience_level);
    EXPECT_EQ(beam.foe_count, 0);
}

TEST_F(bolt_flight, a_message_is_printed_once_per_flight_and_never_cut) {
    const std::string long_text(700, 'z');
    beam_message_once(0, "%s", long_text.c_str());
    beam_message_once(0, "%s", long_text.c_str());
    const std::vector<std::string> said = printed_messages();
    std::string joined;
    for (const std::string& line : said)
        joined += line;
    EXPECT_EQ(joined.size(), 700u);
    EXPECT_EQ(beam_message_cache.size(), 1u);
    // The next flight starts with the cache empty, so the text is printed once more.
    bolt beam = player_bolt(east(2), flav_magic, "force bolt", dice_spec(0, 0));
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(beam_message_cache.empty());
    const std::size_t before = printed_messages().size();
    beam_message_once(0, "%s", long_text.c_str());
    EXPECT_EQ(printed_messages().size(), before + said.size());
}

item_record dart() {
    item_record item;
    item.item_class = ICLASS_MISSILE;
    item.kind = MI_DART;
    item.quantity = 1;
    return item;
}

TEST_F(bolt_flight, a_thrown_missile_lands_or_is_lost) {
    bolt beam = player_bolt(east(3), flav_missile, "dart", dice_spec(1, 2));
    beam.aimed_at_spot = true;
    const item_record item = dart();
    int landed = 0;
    for (int i = 0; i < 40; ++i) {
        current_level.item_grid(east(3)) = NO_ITEM;
        for (item_record& slot : current_level.items)
            slot.reset();
        landed += bolt_drop_missile(beam, item, east(3).x, east(3).y);
        if (current_level.item_grid(east(3)) != NO_ITEM) {
            EXPECT_EQ(current_level.items[current_level.item_grid(east(3))].quantity, 1);
        }
    }
    // A dart breaks one time in three.
    EXPECT_GT(landed, 15);
    EXPECT_LT(landed, 40);

    set_feature(hex_pos(east(3)), feat_deep);
    EXPECT_FALSE(bolt_drop_missile(beam, item, east(3).x, east(3).y));
}

TEST_F(bolt_flight, a_missile_without_a_free_slot_is_lost_aloud) {
    bolt beam = player_bolt(east(3), flav_missile, "dart", dice_spec(1, 2));
    beam.thrower = 4;
    item_record filler = dart();
    filler.kind = MI_STONE;
    for (item_record& slot : current_level.items) {
        slot = filler;
        slot.x = 1;
        slot.y = 1;
    }
    beam.thrower = 3;
    bool lost_aloud = false;
    for (int i = 0; i < 20 && !lost_aloud; ++i) {
        EXPECT_FALSE(bolt_drop_missile(beam, dart(), east(3).x, east(3).y));
        lost_aloud = was_printed("The dart is lost.");
    }
    EXPECT_TRUE(lost_aloud);
    for (item_record& slot : current_level.items)
        slot.reset();
}

}  // namespace
