// Bolts and clouds: fire against cold in the clouds a bolt crosses, the clouds bolts leave
// behind them, and the clouds of an explosion.
#include "combat/bolt_clouds.h"

#include <gtest/gtest.h>

#include <string>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "monsters/monster_death.h"
#include "monsters/monster_queries.h"
#include "names/feature_names.h"
#include "ui/message_state.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Reads a cell's cloud back in two steps: the grid gives a slot number, and the slot indexes the
// cloud table. An empty cell holds NO_CLOUD, which must be caught before it is used as an index.
class bolt_clouds : public bolt_level {
protected:
    static int cloud_type_at(const coord_def& cell) {
        const int slot = current_level.cloud_grid(cell);
        return slot == NO_CLOUD ? CLOUD_NONE : current_level.cloud_table[slot].type;
    }
    // Ten units of decay make one turn and the division rounds down, so a decay of 29 counts as 2
    // turns. An empty cell counts as 0.
    static int cloud_turns_at(const coord_def& cell) {
        const int slot = current_level.cloud_grid(cell);
        return slot == NO_CLOUD ? 0 : current_level.cloud_table[slot].decay / 10;
    }
};

TEST_F(bolt_clouds, fire_and_cold_put_each_other_out_and_lose_five_cells_of_range) {
    const struct {
        int flavour;
        const char* name;
        int cloud;
    } rows[] = {{flav_cold, "bolt of cold", CLOUD_FLAME}, {flav_fire, "bolt of fire", CLOUD_FREEZING_VAPOUR}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows expect the same sizzling message, so the second could pass on the first one's
        // text if the messages were kept.
        reset_message_state();
        clear_all_clouds();
        bolt clear = player_bolt(east(1), row.flavour, row.name, dice_spec(0, 0));
        clear.is_beam = true;
        clear.range = 10;
        fire_bolt(clear, nullptr);
        EXPECT_EQ(clear.target(), east(10));

        place_cloud(row.cloud, east(2).x, east(2).y, 10, 2);
        bolt through = clear;
        // The first flight rewrote its target to the cell where it ended, east(10), and the copy
        // took that over. Aiming at east(1) again gives both flights the same start and line, so
        // the cloud alone accounts for the difference.
        through.target_x = east(1).x;
        through.target_y = east(1).y;
        fire_bolt(through, nullptr);
        // Of the range of 10, the meeting with the cloud costs 5, so the bolt ends on the fifth
        // cell instead of the tenth.
        EXPECT_EQ(through.target(), east(5));
        EXPECT_EQ(cloud_type_at(east(2)), CLOUD_NONE);
        EXPECT_TRUE(was_printed("You hear a sizzling sound!"));
    }
}

// The new type is random, so the check is a range over twenty seeds rather than one expected
// cloud.
TEST_F(bolt_clouds, a_polymorph_bolt_changes_the_cloud_and_flies_on) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        clear_all_clouds();
        place_cloud(CLOUD_STEAM, east(2).x, east(2).y, 10, 2);
        bolt beam = player_bolt(east(6), flav_polymorph, "0", dice_spec(0, 0));
        beam.range = 6;
        fire_bolt(beam, nullptr);
        const int type = cloud_type_at(east(2));
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 8);
        // The bolt reaches the sixth cell with a range of exactly 6, so changing the cloud cost it
        // nothing, unlike fire meeting cold.
        EXPECT_EQ(beam.target(), east(6));
    }
}

// The cloud can depend on the bolt's name as well as its flavour and the terrain: on plain floor a
// fire bolt called "bolt of fire" leaves nothing, while one called "sticky flame" leaves black
// smoke. Renaming a bolt can therefore change its clouds.
TEST_F(bolt_clouds, bolts_leave_clouds_on_the_cells_they_cross_and_explosions_on_the_cells_they_reach) {
    const struct {
        const char* what;
        bool exploding;
        int flavour;
        const char* name;
        int power;
        int feature;
        int cloud;  // CLOUD_NONE for none
        // Inclusive bounds in whole turns, as cloud_turns_at counts them, because the lifetime is
        // rolled. The row without a cloud uses 0 and 0, which is what an empty cell reads as.
        int least, most;
    } rows[] = {
        {"fire boils water", false, flav_fire, "bolt of fire", 0, feat::shallow_water, CLOUD_STEAM, 2, 6},
        {"cold steams over lava", false, flav_cold, "bolt of cold", 0, feat::lava, CLOUD_STEAM, 2, 6},
        // Steam first, then the vapour takes its replaceable place.
        {"cold freezes water", false, flav_cold, "bolt of cold", 0, feat::deep_water, CLOUD_FREEZING_VAPOUR, 2, 6},
        {"poison", false, flav_poison, "blast of poison", 0, feat::floor, CLOUD_POISON_GASES, 2, 5},
        {"energy", false, flav_magic, "orb of energy", 0, feat::floor, CLOUD_PURPLE_SMOKE, 1, 5},
        {"great cold", false, flav_cold, "great blast of cold", 0, feat::floor, CLOUD_FREEZING_VAPOUR, 3, 7},
        {"steam", false, flav_steam, "ball of steam", 0, feat::floor, CLOUD_STEAM, 2, 6},
        {"miasma", false, flav_miasma, "foul vapour", 0, feat::floor, CLOUD_FOUL_PESTILENCE, 2, 6},
        {"sticky flame", false, flav_fire, "sticky flame", 0, feat::floor, CLOUD_BLACK_SMOKE, 2, 5},
        {"poison gas", false, flav_poison, "poison gas", 0, feat::floor, CLOUD_POISON_GASES, 3, 6},
        {"a plain bolt", false, flav_fire, "bolt of fire", 0, feat::floor, CLOUD_NONE, 0, 0},
        {"cold over lava is only steam", true, flav_cold, "ice storm", 0, feat::lava, CLOUD_STEAM, 2, 6},
        {"noxious fumes", true, flav_cloud_first, "cloud", 40, feat::floor, CLOUD_NOXIOUS_FUMES, 2, 10},
        {"black smoke", true, flav_cloud_first + 6, "cloud", 0, feat::floor, CLOUD_BLACK_SMOKE, 2, 6},
        {"ice storm", true, flav_ice, "ice storm", 0, feat::floor, CLOUD_FREEZING_VAPOUR, 2, 6},
        {"stinking cloud", true, flav_magic, "stinking cloud", 100, feat::floor, CLOUD_NOXIOUS_FUMES, 1, 6},
        // Past 20 turns the flame lasts 20 to 23.
        {"great blast of fire", true, flav_magic, "great blast of fire", 500, feat::shallow_water, CLOUD_FLAME, 20,
         23},
    };
    const coord_def cell = east(3);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // All rows share one cell, so the last row's cloud has to go before the next is laid, or
        // it could be mistaken for the new one or affect the bolt.
        clear_all_clouds();
        set_feature(hex_pos(cell), row.feature);
        bolt beam = player_bolt(cell, row.flavour, row.name, dice_spec(0, 0));
        beam.power = row.power;
        beam.in_explosion_phase = row.exploding;
        EXPECT_EQ(bolt_affect_clouds_at(beam, cell.x, cell.y), 0);
        EXPECT_EQ(cloud_type_at(cell), row.cloud);
        EXPECT_GE(cloud_turns_at(cell), row.least);
        EXPECT_LE(cloud_turns_at(cell), row.most);
    }
}

TEST_F(bolt_clouds, a_great_blast_of_fire_sometimes_leaves_a_fire_vortex_on_empty_floor) {
    int vortices = 0;
    for (int i = 0; i < 40; ++i) {
        clear_all_clouds();
        bolt beam = player_bolt(east(3), flav_fire, "great blast of fire", dice_spec(0, 0));
        bolt_place_clouds_at(beam, east(3).x, east(3).y);
        // Not every blast makes a vortex, so an empty cell is a normal outcome here and is simply
        // not counted.
        if (const monsters* m = monster_at(east(3))) {
            EXPECT_EQ(m->type, MONS_FIRE_VORTEX);
            ++vortices;
            // A vortex left standing would occupy the cell, so the next blast would no longer fall
            // on empty floor and the same monster could be counted twice. The second lookup is
            // needed because m points to a const monster.
            monster_cleanup(*monster_at(east(3)));
        }
    }
    EXPECT_GT(vortices, 0);
    EXPECT_LT(vortices, 40);
}

TEST_F(bolt_clouds, the_random_cloud_flavour_picks_among_its_eight_clouds) {
    // Indexed by cloud type, so the array must stay larger than the highest type that
    // cloud_type_at can return.
    bool seen[12] = {};
    for (int i = 0; i < 300; ++i) {
        clear_all_clouds();
        bolt beam = player_bolt(east(3), flav_cloud_last, "cloud", dice_spec(0, 0));
        bolt_place_clouds_at(beam, east(3).x, east(3).y);
        seen[cloud_type_at(east(3))] = true;
    }
    for (int type : {CLOUD_FLAME, CLOUD_NOXIOUS_FUMES, CLOUD_FREEZING_VAPOUR, CLOUD_POISON_GASES, CLOUD_BLACK_SMOKE,
                     CLOUD_BLUE_SMOKE, CLOUD_PURPLE_SMOKE, CLOUD_STEAM})
        EXPECT_TRUE(seen[type]) << type;
    // CLOUD_NONE is in this list because each of the 300 calls must leave some cloud; a single
    // empty cell would set its flag.
    EXPECT_FALSE(seen[CLOUD_NONE] || seen[CLOUD_GREY_SMOKE] || seen[CLOUD_FOUL_PESTILENCE] || seen[CLOUD_THIN_MIST]);
}

TEST_F(bolt_clouds, a_tracer_leaves_no_cloud) {
    // Outside a tracer, sticky flame leaves black smoke even on bare floor, so the zero count
    // below comes from the tracer flag and not from a bolt that has no cloud to leave.
    bolt beam = player_bolt(east(4), flav_fire, "sticky flame", dice_spec(0, 0));
    beam.is_tracer = true;
    fire_bolt(beam, nullptr);
    EXPECT_EQ(current_level.cloud_count, 0);
}

}  // namespace
