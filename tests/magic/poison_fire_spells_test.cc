/*
 * Checks the fire that poison feeds, cast on the whole surroundings or applied to one cell at a
 * time, and the turning of potions into thrown clouds. Each test sets up the caster, the pack or
 * an eastern cell, calls a spell function and reads the result back from you, current_level and
 * the message log, which are shared globals. The casts go through cast_ignite_poison, while the
 * *_at functions are called directly with a cell so that their return values can be checked. The
 * evaporate tests must script keys, and a target where one is wanted, before casting.
 */
#include "magic/poison_fire_spells.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "../support/keys_when_asked.h"
#include "../support/monster_inventory.h"
#include "items/item_kinds.h"
#include "player/burden_update.h"
#include "spell_floor_level.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"

namespace {

const coord_def start(55, 55);

class poison_fire_spells : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        // With 500 hit points no burn tested here comes near killing the caster, and a loss can be
        // read as a plain difference from 500.
        you.hp = you.hp_max = 500;
        you.species = 0;
    }
    static const cloud_record* cloud_on(const coord_def& cell) {
        // The grid holds an index into cloud_table, with NO_CLOUD for an empty cell, so that value
        // must be caught before it is used as an index.
        const int index = current_level.cloud_grid(cell);
        return index == NO_CLOUD ? nullptr : &current_level.cloud_table[index];
    }
    // The step goes through hex_pos because cells are neighbours by hex direction, and the result
    // is turned back into a grid cell at the end.
    static coord_def east(int n) { return (hex_pos(start) + hex_dir_east * n).cell; }
};

TEST_F(poison_fire_spells, a_poisoned_caster_burns_only_the_poison_dice_and_is_cured) {
    you.duration[DURATION_POISONED] = 4;
    cast_ignite_poison(100);
    // Poison of 4 may cost 4 to 24 hit points, so the caster ends with 476 to 496. The lower bound
    // proves that the burn did some harm.
    EXPECT_GE(you.hp, 500 - 24);
    EXPECT_LE(you.hp, 500 - 4);
    EXPECT_EQ(you.duration[DURATION_POISONED], 0);
    EXPECT_TRUE(printed_in_order({"The poison in your system burns!", "You feel that the poison has left your system."}))
        << message_log();
}

TEST_F(poison_fire_spells, a_clean_caster_is_not_hurt) {
    cast_ignite_poison(100);
    EXPECT_EQ(you.hp, 500);
    EXPECT_TRUE(printed_messages().empty()) << message_log();
}

TEST_F(poison_fire_spells, burning_potions_in_the_pack_light_a_flame_on_the_caster) {
    item_record potions = make_item(ICLASS_POTION, POT_STRONG_POISON);
    potions.quantity = 3;
    put_in_pack(0, potions);
    put_in_pack(1, make_item(ICLASS_POTION, POT_WATER));
    cast_ignite_poison(100);
    // The whole stack of three goes at once, while the water in the next slot keeps its count.
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_EQ(you.inventory[1].quantity, 1);
    EXPECT_TRUE(was_printed("Some potions you are carrying explode!")) << message_log();
    const cloud_record* flame = cloud_on(start);
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->type, CLOUD_FLAME);
}

TEST_F(poison_fire_spells, burnt_potions_weigh_nothing_after_the_spell) {
    item_record potions = make_item(ICLASS_POTION, POT_POISON);
    potions.quantity = 20;
    put_in_pack(0, potions);
    put_in_pack(1, make_item(ICLASS_POTION, POT_WATER));
    update_burden();
    const int with_poison = you.burden;
    cast_ignite_poison(100);
    // The burden is read before update_burden runs again. Were the spell to leave the old weight
    // in place, the fresh figure below would differ from this one.
    const int after = you.burden;
    update_burden();
    EXPECT_LT(after, with_poison);
    EXPECT_EQ(after, you.burden);
}

TEST_F(poison_fire_spells, clouds_in_view_catch_fire_by_kind) {
    struct cloud_case {
        int type;
        int decay;
        int burnt_type;
        int burnt_decay;
    };
    // Noxious fumes burn for half their remaining time, 80 to 40, poison gases keep all 80 as
    // flame, and steam is left as it was.
    const cloud_case cases[] = {
        {CLOUD_NOXIOUS_FUMES, 80, CLOUD_FLAME, 40},
        {CLOUD_POISON_GASES, 80, CLOUD_FLAME, 80},
        {CLOUD_STEAM, 80, CLOUD_STEAM, 80},
    };
    for (const cloud_case& c : cases) {
        SCOPED_TRACE(c.type);
        // The framework runs SetUp once per test, not per row, so each row calls it again.
        SetUp();
        ASSERT_TRUE(place_cloud_in_free_slot(c.type, east(2).x, east(2).y, c.decay, 2));
        ignite_cloud_at(east(2).x, east(2).y, 100, 0);
        EXPECT_EQ(cloud_on(east(2))->type, c.burnt_type);
        EXPECT_EQ(cloud_on(east(2))->decay, c.burnt_decay);
    }
}

TEST_F(poison_fire_spells, poison_potions_on_the_floor_explode_into_flame) {
    put_on_floor(make_item(ICLASS_POTION, POT_STRONG_POISON), east(2));
    put_on_floor(make_item(ICLASS_POTION, POT_HEALING), east(2));
    // One strong poison potion adds 40 to the returned total, and the healing potion beside it
    // adds nothing and stays on the floor.
    EXPECT_EQ(ignite_potions_at(east(2).x, east(2).y, 100, 0), 40);
    ASSERT_NE(cloud_on(east(2)), nullptr);
    EXPECT_EQ(cloud_on(east(2))->type, CLOUD_FLAME);
    const int left = current_level.item_grid(east(2));
    // This has to stop the test on NO_ITEM, since left is used as an index next.
    ASSERT_NE(left, NO_ITEM);
    EXPECT_EQ(current_level.items[left].kind, POT_HEALING);
}

TEST_F(poison_fire_spells, venomous_monsters_burn_and_others_do_not) {
    monsters& snake = make(0, MONS_SNAKE, east(2));
    monsters& goblin = make(1, MONS_GOBLIN, east(3));
    snake.hit_points = snake.max_hit_points = goblin.hit_points = goblin.max_hit_points = 1000;
    // The return value is 1 for a monster that burned and 0 for one that did not.
    EXPECT_EQ(ignite_poison_monster_at(east(2).x, east(2).y, 100, 0), 1);
    EXPECT_EQ(ignite_poison_monster_at(east(3).x, east(3).y, 100, 0), 0);
    EXPECT_LT(snake.hit_points, 1000);
    EXPECT_EQ(goblin.hit_points, 1000);
}

TEST_F(poison_fire_spells, evaporate_refusals) {
    {
        // The braces end the life of this key script before the next one is made. Here the prompt
        // is answered with escape.
        keys_when_asked typing(host(), "\x1b");
        cast_evaporate(50);
    }
    EXPECT_TRUE(newest_message_is("Wisps of steam play over your hands.")) << message_log();
    put_in_pack(0, make_item(ICLASS_POTION, POT_WATER));
    {
        keys_when_asked typing(host(), "a");
        cast_evaporate(50);
    }
    EXPECT_TRUE(newest_message_is("The spell fizzles.")) << message_log();
    EXPECT_EQ(you.inventory[0].quantity, 1);
}

TEST_F(poison_fire_spells, evaporated_water_becomes_steam_where_it_lands) {
    put_in_pack(0, make_item(ICLASS_POTION, POT_WATER));
    // The target has to be scripted before the cast asks for it. In the refusals test no cell is
    // scripted, and the same potion and key end in a fizzle with the potion kept.
    script_cell(east(4));
    {
        keys_when_asked typing(host(), "a");
        cast_evaporate(50);
    }
    EXPECT_EQ(you.inventory[0].quantity, 0);
    // Steam is counted over the whole cloud table, so the test does not depend on which cells the
    // cloud covers.
    int steam = 0;
    for (const cloud_record& cloud : current_level.cloud_table)
        steam += cloud.type == CLOUD_STEAM;
    EXPECT_GT(steam, 0) << message_log();
}

}  // namespace
