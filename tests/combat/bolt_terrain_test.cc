// Bolts against walls and floor items: digging, melting wax, disintegration and statues, and
// the scrolls, potions and food an explosion destroys.
#include "combat/bolt_terrain.h"

#include <gtest/gtest.h>

#include <string>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/explosion.h"
#include "items/floor_item_copy.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "ui/message_state.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// Adds helpers that read a cell's feature, count a printed line, and lay or count the items on a
// cell.
class bolt_terrain : public bolt_level {
protected:
    static int feature_at(const coord_def& cell) { return current_level.feature_grid(cell); }

    // Counts lines equal to the whole text. was_printed tells only whether a line appeared, which
    // is not enough to prove that it appeared once.
    static int times_printed(const std::string& text) {
        int n = 0;
        for (const std::string& said : printed_messages())
            n += said == text;
        return n;
    }

    // Lays a single item on top of whatever the cell already holds. A failed assertion returns
    // from this helper only; the calling test carries on.
    static void put(const coord_def& cell, item_class_type item_class) {
        item_record item;
        item.item_class = item_class;
        item.kind = 0;
        item.quantity = 1;
        ASSERT_TRUE(copy_item_to_grid(item, cell.x, cell.y, 1, false));
    }

    // Follows the chain of links from the cell's top item until NO_ITEM, so an empty cell counts
    // as 0.
    static int stack_size(const coord_def& cell) {
        int n = 0;
        for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link)
            ++n;
        return n;
    }
};

TEST_F(bolt_terrain, a_digging_bolt_grinds_through_rock_and_is_heard_once) {
    // The gap at the fourth cell shows that the bolt keeps digging after crossing open floor, not
    // just through adjoining rock.
    for (int n : {2, 3, 5})
        set_feature(hex_pos(east(n)), feat_rock);
    // The target lies beyond the last rock and within the range of 12, so the bolt has to pass all
    // three walls to reach it.
    bolt beam = player_bolt(east(8), flav_digging, "0", dice_spec(0, 0));
    beam.is_beam = true;
    fire_bolt(beam, nullptr);
    for (int n : {2, 3, 5})
        EXPECT_EQ(feature_at(east(n)), feat_floor) << n;
    // Three walls fall but the noise is reported once, so the message belongs to the bolt and not
    // to each wall.
    EXPECT_EQ(times_printed("You hear a grinding noise."), 1);
    EXPECT_TRUE(beam.obvious_effect);
}

TEST_F(bolt_terrain, a_digging_bolt_stops_at_stone) {
    set_feature(hex_pos(east(3)), feat_stone);
    bolt beam = player_bolt(east(8), flav_digging, "0", dice_spec(0, 0));
    beam.is_beam = true;
    fire_bolt(beam, nullptr);
    EXPECT_EQ(feature_at(east(3)), feat_stone);
    // There is no rock on the way to the stone, so any grinding noise could only have come from
    // the stone itself.
    EXPECT_FALSE(was_printed("You hear a grinding noise."));
}

TEST_F(bolt_terrain, walls_give_way_to_the_bolts_that_act_on_them) {
    const coord_def edge(5, 55);  // nearer the arrays' edge than 6
    // Out of the player's sight, so the rows that use it expect a smell or a sound in place of
    // what would be seen.
    const coord_def far = east(20);
    const struct {
        const char* what;
        int flavour;
        // The name counts as well as the flavour: flav_fire burns wax away as a bolt of fire but
        // only softens it as a fireball.
        const char* name;
        int feature;
        coord_def cell;
        bool silenced;
        int after;
        // What bolt_affect_wall returns. It is not a sign that the wall fell: stone that
        // withstands disintegration still costs 1000, while rock that is dug away costs 0, as does
        // wax struck by cold.
        int range_used;
        const char* said;  // empty: nothing
    } rows[] = {
        {"dug", flav_digging, "0", feat::rock_wall, east(3), false, feat::floor, 0, "You hear a grinding noise."},
        {"edge rock stays", flav_digging, "0", feat::rock_wall, edge, false, feat::rock_wall, 0, ""},
        {"wax burns", flav_fire, "bolt of fire", feat::wax_wall, east(3), false, feat::floor, 1000,
         "The wax bubbles and burns!"},
        {"unseen wax smells", flav_fire, "bolt of fire", feat::wax_wall, far, false, feat::floor, 1000,
         "You smell burning wax."},
        {"wax softens", flav_fire, "fireball", feat::wax_wall, east(3), false, feat::wax_wall, 1000,
         "The wax appears to soften slightly."},
        {"unseen wax warms", flav_lava, "sticky lava", feat::wax_wall, far, false, feat::wax_wall, 1000,
         "You smell warm wax."},
        {"hellfire says nothing", flav_hellfire, "hellfire", feat::wax_wall, east(3), false, feat::wax_wall, 1000, ""},
        {"rock disintegrates", flav_disintegrate, "0", feat::rock_wall, east(3), false, feat::floor, 1000,
         "You hear a grinding noise."},
        {"stone withstands it", flav_disintegrate, "0", feat::stone_wall, east(3), false, feat::stone_wall, 1000, ""},
        {"the statue screams", flav_disintegrate, "0", feat::silver_statue, east(3), false, feat::floor, 1000,
         "The statue screams as its substance crumbles away!"},
        {"an unseen idol is heard", flav_wall_breaker, "0", feat::orcish_idol, far, false, feat::floor, 1000,
         "You hear a hideous screaming!"},
        {"a silent statue shakes", flav_disintegrate, "0", feat::silver_statue, east(3), true, feat::floor, 1000,
         "The statue twists and shakes as its substance crumbles away!"},
        {"cold leaves wax", flav_cold, "bolt of cold", feat::wax_wall, east(3), false, feat::wax_wall, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        reset_message_state();
        // Two rows expect the same grinding noise, so what an earlier row left in this cache is
        // dropped along with the log.
        beam_message_cache.clear();
        // Burning wax leaves a cloud of flame on its cell, and several later rows use that cell
        // again.
        clear_all_clouds();
        // Written for each row in both directions, so the one silent row does not mute those after
        // it.
        you.duration[DURATION_SILENCE] = row.silenced ? 10 : 0;
        // Laid afresh each time, because an earlier row may have turned this cell to floor.
        set_feature(hex_pos(row.cell), row.feature);
        bolt beam = player_bolt(row.cell, row.flavour, row.name, dice_spec(3, 10));
        // The wall is struck directly, without a flight, which is how a cell 20 steps away can be
        // tested with a bolt whose range is 12.
        EXPECT_EQ(bolt_affect_wall(beam, row.cell.x, row.cell.y), row.range_used);
        EXPECT_EQ(feature_at(row.cell), row.after);
        if (*row.said) {
            EXPECT_TRUE(was_printed(row.said)) << message_log();
        } else {
            EXPECT_TRUE(printed_messages().empty()) << message_log();
        }
    }
}

TEST_F(bolt_terrain, beogh_smites_his_worshipper_for_an_idol_but_not_for_a_statue) {
    you.religion = GOD_BEOGH;
    you.piety = 50;
    // Both are destroyed by the same bolt and both leave floor, so the feature alone decides
    // whether the god reacts.
    for (const int feature : {int(feat::silver_statue), int(feat::orcish_idol)}) {
        SCOPED_TRACE(feature);
        reset_message_state();
        set_feature(hex_pos(east(3)), feature);
        bolt beam = player_bolt(east(3), flav_disintegrate, "0", dice_spec(3, 10));
        bolt_affect_wall(beam, east(3).x, east(3).y);
        EXPECT_EQ(feature_at(east(3)), feat::floor);
        // Compares two truths, so the smiting must appear for the idol and must be absent for the
        // statue.
        EXPECT_EQ(was_printed("Beogh smites you!"), feature == feat::orcish_idol) << message_log();
    }
}

TEST_F(bolt_terrain, burning_wax_leaves_flame_for_fifteen_to_twenty_four_turns) {
    set_feature(hex_pos(east(3)), feat::wax_wall);
    bolt beam = player_bolt(east(3), flav_fire, "bolt of fire", dice_spec(3, 10));
    bolt_affect_wall(beam, east(3).x, east(3).y);
    const int cloud = current_level.cloud_grid(east(3));
    // Has to stop the test on failure, since the value is used as an index into the cloud table on
    // the next line.
    ASSERT_NE(cloud, NO_CLOUD);
    const cloud_record& flame = current_level.cloud_table[cloud];
    EXPECT_EQ(flame.type, CLOUD_FLAME);
    // Decay runs at ten to the turn here: 15 turns are 150 and 24 turns are 240.
    EXPECT_GE(flame.decay, 150);
    EXPECT_LE(flame.decay, 240);
    // The owner recorded for a bolt whose thrower is 3, as player_bolt sets it.
    EXPECT_EQ(flame.owner, 0);
}

TEST_F(bolt_terrain, an_explosion_destroys_only_the_top_item_of_a_stack_and_only_of_its_class) {
    const coord_def cell = east(3);
    put(cell, ICLASS_POTION);
    put(cell, ICLASS_SCROLL);
    ASSERT_EQ(current_level.items[current_level.item_grid(cell)].item_class, ICLASS_SCROLL)
        << "the last put lies on top";
    // The order of these rows matters, because they all act on the one stack and nothing is laid
    // again between them. It starts with a scroll over a potion and goes 2, 1, 1, 0: the potion
    // can shatter only after the scroll above it has burnt.
    const struct {
        const char* what;
        int flavour;
        const char* name;
        int left;
        const char* said;
    } rows[] = {
        {"cold spares a scroll", flav_cold, "ice storm", 2, ""},
        {"fire burns the scroll", flav_fire, "fireball", 1, "You see a puff of smoke."},
        {"fire spares the potion beneath", flav_fire, "fireball", 1, ""},
        {"cold shatters the potion", flav_cold, "ice storm", 0, "You hear glass shatter."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        reset_message_state();
        bolt beam = player_bolt(cell, row.flavour, row.name, dice_spec(0, 0));
        // Handles a single cell and looks at its top item only, so one call removes at most one
        // item even when the next one down would be vulnerable.
        bolt_destroy_items_at(beam, cell.x, cell.y);
        EXPECT_EQ(stack_size(cell), row.left);
        EXPECT_EQ(was_printed(row.said), *row.said != 0) << message_log();
    }
}

TEST_F(bolt_terrain, a_fireball_melts_the_wax_beside_it_and_burns_the_scroll_at_its_centre) {
    const coord_def centre = east(3);
    // One cell past the centre, so it is reached by the spread of the explosion and not by the
    // flight.
    set_feature(hex_pos(east(4)), feat::wax_wall);
    put(centre, ICLASS_SCROLL);
    bolt beam = player_bolt(centre, flav_fire, "fireball", dice_spec(3, 10));
    beam.is_explosion = true;
    // Aimed at the spot, the flight ends on the centre cell itself, where the scroll lies, and the
    // explosion goes off from there.
    beam.aimed_at_spot = true;
    fire_bolt(beam, nullptr);
    // The scroll was the only item on the cell, so burning it must leave the cell with no item at
    // all.
    EXPECT_EQ(current_level.item_grid(centre), NO_ITEM);
    EXPECT_TRUE(was_printed("You see a puff of smoke."));
    // Not a bolt of fire: the fireball only softens the wax.
    EXPECT_EQ(feature_at(east(4)), feat::wax_wall);
    EXPECT_TRUE(was_printed("The wax appears to soften slightly."));
}

}  // namespace
