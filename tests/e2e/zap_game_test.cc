// A seeded game in which the player zaps a bolt of each flavour family at fixture monsters,
// and the same bolts come back at the player from a monster's cell.
#include <gtest/gtest.h>

#include <string>

#include "../support/clear_line_cell.h"
#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/zap_table.h"
#include "items/item_kinds.h"
#include "monsters/monster_death.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_state.h"
#include "ui/message_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

// One row drives both directions of fire: the name is set into "The ... hits the goblin." and "The
// ... hits you!", so it must match the printed name exactly.
struct zap_family {
    int zap;
    int power;
    const char* name;  // the bolt's name in its messages
};

// One zap of each family that hurts in flight.
constexpr zap_family damaging[] = {
    {zap_magic_dart, 25, "magic dart"},       {zap_bolt_of_fire, 60, "bolt of fire"},
    {zap_bolt_of_cold, 60, "bolt of cold"},   {zap_bolt_of_lightning, 60, "bolt of lightning"},
    {zap_sting, 25, "sting"},                 {zap_bolt_of_negative_energy, 60, "bolt of negative energy"},
    {zap_acid, 50, "acid"},                   {zap_bolt_of_ice, 60, "bolt of ice"},
    {zap_bolt_of_magma, 60, "bolt of magma"}, {zap_poison_arrow, 40, "poison arrow"},
    {zap_stone_arrow, 50, "stone arrow"},
};

class zap_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        // The tests here fire bolts by direct calls and type no keys, so nothing would answer a
        // prompt to go on.
        current_options.show_more_prompts = false;
        // Enough hit points to live through every damaging family in turn, and a round figure for
        // the checks to compare with.
        you.hp = you.hp_max = 2000;
        // Negative energy drains a level: one to spare.
        you.experience_level = 10;
        you.experience = 100000;
        // The fireball test relies on this distance of 3, both for its count of flight cells and
        // for the player being out of the blast. Getting the player's own cell back would leave no
        // line to fire along, so the setup stops there.
        target = clear_line_cell_at(3);
        ASSERT_NE(target, you.grid_pos) << game.screen();
    }

    // Clears the target cell before placing, so a test may call this once for each row without two
    // monsters sharing the cell. The 1000 hit points let one goblin outlast repeated tries. A
    // reference from an earlier call no longer stands for a live goblin after the next call.
    monsters& fresh_goblin() {
        if (monsters* old = monster_at(target))
            monster_cleanup(*old);
        monsters& m = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, target, BEH_SEEK);
        m.hit_points = m.max_hit_points = 1000;
        return m;
    }

    // Sets only the two ends of the flight; zap_bolt receives the kind and power separately.
    // Callers build a new bolt for each try, so nothing left in a used one carries over.
    bolt aimed_from_player() const {
        bolt beam;
        beam.source_x = you.grid_pos.x;
        beam.source_y = you.grid_pos.y;
        beam.target_x = target.x;
        beam.target_y = target.y;
        return beam;
    }

    coord_def target;
};

// Each family gets its own goblin at full health, so the drop below 1000 belongs to that family
// alone. Only the hit is retried, up to 8 times, and the first hit ends the tries.
TEST_F(zap_game, the_players_zaps_hit_a_goblin_and_hurt_it) {
    for (const zap_family& family : damaging) {
        SCOPED_TRACE(family.name);
        reset_message_state();
        monsters& goblin = fresh_goblin();
        bool hit = false;
        // A sure hit is not every zap's: a few tries at most.
        for (int i = 0; i < 8 && !hit; ++i) {
            bolt beam = aimed_from_player();
            zap_bolt(family.zap, family.power, beam);
            hit = was_printed(std::string("The ") + family.name + " hits the goblin.");
        }
        EXPECT_TRUE(hit);
        EXPECT_LT(goblin.hit_points, 1000);
        if (family.zap == zap_bolt_of_lightning) {
            EXPECT_TRUE(was_printed("You hear a mighty clap of thunder!"));
        }
    }
}

TEST_F(zap_game, a_fireball_explodes_on_a_goblin_and_burns_it_ring_by_ring) {
    monsters& goblin = fresh_goblin();
    // The host keeps a running total of pauses, so the time of this explosion is the difference:
    // 45 ms of flight and 50 ms of blast, 95 in all.
    const long paused = game.host.sleeps_ms();
    bolt beam = aimed_from_player();
    zap_bolt(zap_fireball, 60, beam);
    EXPECT_TRUE(was_printed("The fireball explodes!"));
    EXPECT_EQ(beam.target(), target);
    EXPECT_LT(goblin.hit_points, 1000);
    EXPECT_EQ(you.hp, 2000) << "three cells off, the player is outside the blast";
    // Three drawn flight cells at 15 ms, then the one ring at 50 ms, counted but never slept.
    EXPECT_EQ(game.host.sleeps_ms() - paused, 3 * 15 + 50);
}

TEST_F(zap_game, enchantment_zaps_take_hold_of_a_goblin) {
    struct row {
        int zap;
        int enchantment;
    };
    for (const row& r : {row{zap_slow, ench_slow}, row{zap_confuse, ench_confusion}, row{zap_paralyse, ench_paralysis},
                         row{zap_charm, ench_charm}}) {
        SCOPED_TRACE(r.zap);
        monsters& goblin = fresh_goblin();
        bool held = false;
        // One zap need not take hold, so up to ten are tried. The enchantment is looked for right
        // after each zap, before any turn passes that could end it.
        for (int i = 0; i < 10 && !held; ++i) {
            bolt beam = aimed_from_player();
            zap_bolt(r.zap, 100, beam);
            held = goblin.enchantments.count(r.enchantment) != 0;
        }
        EXPECT_TRUE(held);
    }
}

TEST_F(zap_game, the_same_bolts_from_a_monsters_cell_hurt_the_player_and_burn_the_pack) {
    // References into the pack itself, so the counts read at the end are what the bolts left.
    // Stacks of 40 give several families something to destroy.
    item_record& scrolls = you.inventory[0];
    scrolls.item_class = ICLASS_SCROLL;
    scrolls.quantity = 40;
    item_record& potions = you.inventory[1];
    potions.item_class = ICLASS_POTION;
    potions.kind = 1;
    potions.quantity = 40;
    // A single goblin serves as the source for all the families; its cell and slot are read anew
    // for each bolt.
    const monsters& caster = fresh_goblin();
    for (const zap_family& family : damaging) {
        SCOPED_TRACE(family.name);
        const int hp = you.hp;
        bool hit = false;
        for (int i = 0; i < 8 && !hit; ++i) {
            bolt beam;
            // Filled first, so that the ends and the shooter set afterwards stand. fire_bolt is
            // then called directly, because the shot belongs to the goblin and not to the player.
            fill_zap_bolt(family.zap, family.power, beam);
            beam.source_x = caster.x;
            beam.source_y = caster.y;
            beam.target_x = you.grid_pos.x;
            beam.target_y = you.grid_pos.y;
            // The thrower kind and the monster's slot together mark the shot as a monster's.
            beam.thrower = kill_mon_missile;
            beam.source_monster = monster_slot_of(caster);
            fire_bolt(beam, nullptr);
            // Messages pile up across the families here, but the names all differ, so a hit by an
            // earlier bolt does not count for a later one.
            hit = was_printed(std::string("The ") + family.name + " hits you!");
        }
        EXPECT_TRUE(hit);
        // A single family may hit without lowering the hit points, so only a rise fails here; the
        // check after the loop requires a loss over all of them.
        EXPECT_LE(you.hp, hp);
    }
    EXPECT_LT(you.hp, 2000);
    // Fire and magma burn scrolls, cold freezes potions.
    EXPECT_LT(scrolls.quantity, 40);
    EXPECT_LT(potions.quantity, 40);
}

}  // namespace
