/*
 * Checks how a zap number and a power become a filled bolt, and what happens when that bolt is
 * fired. Most tests call fill_zap_bolt on a fresh bolt and read its fields; the last one goes
 * through zap_bolt, which also sends the bolt flying, so it needs a target and the message log.
 */
#include "combat/zap_table.h"

#include <gtest/gtest.h>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "items/item_kinds.h"
#include "world/player.h"

namespace {

class zap_table : public bolt_level {};

TEST_F(zap_table, power_caps_by_type) {
    struct row {
        int zap, power, used;
    };
    const row rows[] = {{zap_puff_of_flame, 80, 50}, {zap_magic_dart, 80, 25}, {zap_orb_of_energy, 500, 100},
                        {47, 500, 100},               {75, 500, 100},        {zap_bolt_of_fire, 500, 500}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.zap);
        EXPECT_EQ(zap_power_cap(r.zap, r.power), r.used);
    }
}

TEST_F(zap_table, rows_fill_their_bolts) {
    bolt dart;
    fill_zap_bolt(zap_magic_dart, 0, dart);
    EXPECT_EQ(dart.name, "magic dart");
    EXPECT_EQ(dart.damage.count, 1);
    EXPECT_EQ(dart.damage.sides, 3);
    EXPECT_EQ(dart.to_hit, bolt_never_misses);
    EXPECT_EQ(dart.colour, 13);
    EXPECT_TRUE(dart.obvious_effect);

    bolt buggy;
    fill_zap_bolt(47, 10, buggy);
    EXPECT_EQ(buggy.name, "buggy beam");
    EXPECT_EQ(buggy.glyph, 'X');
    EXPECT_EQ(buggy.to_hit, 60);

    bolt agony;
    agony.power = 40;
    fill_zap_bolt(zap_agony, 400, agony);
    EXPECT_EQ(agony.name, "0agony");
    EXPECT_EQ(agony.power, 2000);
    EXPECT_EQ(agony.flavour, flav_pain);

    bolt slow;
    slow.range = 3;
    fill_zap_bolt(zap_slow, 30, slow);
    // The power passed in is scaled by one and a half, 30 to 45, while the range the caller had
    // set is left alone.
    EXPECT_EQ(slow.power, 45);
    EXPECT_EQ(slow.range, 3);
    EXPECT_EQ(slow.name, "0");

    bolt cold;
    fill_zap_bolt(zap_great_blast_of_cold, 300, cold);
    EXPECT_EQ(cold.damage.count, 0);
    EXPECT_EQ(cold.power, 300);
    EXPECT_TRUE(cold.is_explosion);
}

TEST_F(zap_table, a_blast_of_rock_never_flies_past_four) {
    // Range and name vary from one fill to the next, so many are sampled. Each pass starts with a
    // new bolt so that no earlier range carries over, and ASSERT ends the test at the first bad
    // one.
    for (int i = 0; i < 200; ++i) {
        bolt rock;
        fill_zap_bolt(zap_blast_of_rock, 50, rock);
        ASSERT_GE(rock.range, 2);
        ASSERT_LE(rock.range, 4);
        ASSERT_TRUE(rock.name == "blast of rock" || rock.name == "rocky blast") << rock.name;
    }
}

TEST_F(zap_table, the_amulet_of_inaccuracy_spoils_a_sure_shot) {
    item_record& amulet = you.inventory[0];
    amulet.item_class = ICLASS_JEWELLERY;
    amulet.kind = AMU_INACCURACY;
    amulet.quantity = 1;
    // Equipment slots hold an inventory index, so 0 here means the amulet just placed in
    // inventory[0].
    you.equipment[EQ_AMULET] = 0;
    bolt dart;
    fill_zap_bolt(zap_magic_dart, 10, dart);
    EXPECT_EQ(dart.to_hit, bolt_never_misses - 5);
}

TEST_F(zap_table, lightning_thunders_and_the_player_fires_it) {
    make(0, mons_goblin, east(3), BEH_SEEK).hit_points = 500;
    bolt beam;
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    beam.target_x = east(3).x;
    beam.target_y = east(3).y;
    zap_bolt(zap_bolt_of_lightning, 30, beam);
    EXPECT_TRUE(was_printed("You hear a mighty clap of thunder!"));
    // The test never sets the thrower or the beam flag. Both are filled in on the caller's own
    // bolt, so they can be read after the flight.
    EXPECT_EQ(beam.thrower, 3);
    EXPECT_TRUE(beam.is_beam);
    EXPECT_TRUE(was_printed("The bolt of lightning hits the goblin."));
}

}  // namespace
