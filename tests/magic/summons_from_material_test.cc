/*
 * Casts the summoning spells that need something to work on, and the spell that sends summons
 * back. An elemental is drawn from the feature or cloud on the cell next to the player, a dancing
 * weapon from the wielded item, and simulacra from wielded flesh. The tests arrange the global
 * player and level and queue the keys before a cast that prompts, because the cast reads its
 * direction straight from that queue. They then judge the result by the return value, the monster
 * table and the printed messages.
 */
#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "magic/abjuration.h"
#include "magic/elemental_summoning.h"
#include "magic/wielded_summons.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/skill_names.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"

namespace {

class material_summons : public monsters_in_view {
protected:
    void SetUp() override {
        monsters_in_view::SetUp();
        you.pet_target = NO_MONSTER;
    }
    // The player's eastern neighbour, where the 'l' key points.
    static coord_def east() { return (hex_pos(you.grid_pos) + hex_dir_east).cell; }
    // Writes the feature first and queues the 'l' key second, so that the direction prompt inside
    // the cast finds both ready. The cast's own result is passed on: 1 when an elemental came, 0
    // when the spell failed, -1 when the player backed out. The feature is a plain int so that
    // tables can hold raw feature numbers.
    int elemental_towards_east(int feature, int forced = 0, int hostility = 0) {
        current_level.feature_grid(east()) = static_cast<dungeon_feature_type>(feature);
        host().push_text("l");
        return cast_summon_elemental(100, forced, hostility);
    }
    // Returns null both when no monster lives and when more than one does. A non-null result
    // therefore proves that exactly one is alive, while a null one does not by itself prove an
    // empty level.
    static const monsters* only_monster() {
        const monsters* found = nullptr;
        for (const monsters& m : current_level.mons)
            if (m.is_alive()) {
                // A second living monster makes the answer ambiguous, so the search gives up at
                // once.
                if (found)
                    return nullptr;
                found = &m;
            }
        return found;
    }
};

TEST_F(material_summons, each_material_gives_its_elemental) {
    struct row {
        int feature;
        int type;
    };
    const row rows[] = {{61, MONS_FIRE_ELEMENTAL}, {62, MONS_WATER_ELEMENTAL}, {65, MONS_WATER_ELEMENTAL},
                        {200, MONS_WATER_ELEMENTAL}, {67, MONS_AIR_ELEMENTAL}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.feature);
        for (monsters& m : current_level.mons)
            m = monsters();
        // The grid stores slot numbers, so it has to be emptied together with the monster table.
        // Otherwise the elemental from the previous row would leave its number on the map and its
        // cell would still look taken.
        current_level.monster_grid.init(NO_MONSTER);
        EXPECT_EQ(elemental_towards_east(r.feature), 1);
        const monsters* m = only_monster();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->type, r.type);
    }
}

TEST_F(material_summons, rock_opens_only_well_inside_the_level) {
    you.skills[SKILL_EARTH_MAGIC] = 27;  // under control
    EXPECT_EQ(elemental_towards_east(feat_rock), 1);
    // The rock is used up: the cell turns to floor, and the elemental stands in the opening it
    // left.
    EXPECT_EQ(current_level.feature_grid(east()), feat_floor);
    const monsters* m = only_monster();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->type, MONS_EARTH_ELEMENTAL);
    EXPECT_EQ(m->pos(), east());
    EXPECT_EQ(m->attitude, ATT_FRIENDLY);

    // Far out in the array the wall stays; the elemental still comes beside it.
    for (monsters& mon : current_level.mons)
        mon = monsters();
    current_level.monster_grid.init(NO_MONSTER);
    // east() is worked out from the player's position, so moving the player also moves the cell
    // that receives the rock. The move must come before the cast for that reason.
    you.grid_pos = coord_def(89, 40);
    EXPECT_EQ(elemental_towards_east(feat_rock), 1);
    EXPECT_EQ(current_level.feature_grid(east()), feat_rock);
    ASSERT_NE(only_monster(), nullptr);
    EXPECT_EQ(only_monster()->type, MONS_EARTH_ELEMENTAL);
}

TEST_F(material_summons, a_flame_cloud_becomes_a_fire_elemental) {
    // The feature underneath is plain floor, so the cloud is the one thing here that can supply
    // material. It is consumed by the summoning, and its cell must afterwards report no cloud.
    create_cloud(0, CLOUD_FLAME, east().x, east().y, 50, 0);
    EXPECT_EQ(elemental_towards_east(feat_floor), 1);
    EXPECT_EQ(current_level.cloud_grid(east()), NO_CLOUD);
    ASSERT_NE(only_monster(), nullptr);
    EXPECT_EQ(only_monster()->type, MONS_FIRE_ELEMENTAL);
}

TEST_F(material_summons, the_wrong_material_or_a_cancel_brings_nothing) {
    // Feature 61 yields a fire elemental when no type is forced, so forcing an air elemental
    // creates a mismatch. That counts as a failed cast, 0, and not as a cancel.
    EXPECT_EQ(elemental_towards_east(61, MONS_AIR_ELEMENTAL), 0);
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_EQ(only_monster(), nullptr);

    // With no direction chosen, key 27 answers the prompt itself and the cast reports -1, which
    // callers can tell from the 0 of a failed summoning.
    host().push_key(27);
    EXPECT_EQ(cast_summon_elemental(100, 0, 0), -1);
    EXPECT_TRUE(was_printed("Okay, then."));
}

// Whether the occupant can be seen decides the outcome. A visible goblin sends the player back to
// the prompt, so the first cast consumes two inputs, while an invisible one lets the choice stand
// and makes the spell fail with 0.
TEST_F(material_summons, an_occupied_cell_asks_again_or_disrupts) {
    monsters& there = make(1, MONS_GOBLIN, east(), BEH_WANDER);
    there.attitude = ATT_HOSTILE;
    // Seen: asked again, and then cancelled.
    host().push_text("l");
    host().push_key(27);
    EXPECT_EQ(cast_summon_elemental(100, 0, 0), -1);
    EXPECT_TRUE(printed_in_order({"There's something there already!", "Okay, then."}));
    // Unseen: the summoning is disrupted.
    monster_add_enchantment(there, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    host().push_text("l");
    EXPECT_EQ(cast_summon_elemental(100, 0, 0), 0);
    EXPECT_TRUE(was_printed("Something seems to disrupt your summoning."));
}

TEST_F(material_summons, an_uncontrolled_elemental_warns_when_it_comes) {
    you.skills[SKILL_FIRE_MAGIC] = 0;  // random2(10) >= 0 always
    EXPECT_EQ(elemental_towards_east(61), 1);
    EXPECT_TRUE(was_printed("The elemental doesn't seem to appreciate being summoned."));
    ASSERT_NE(only_monster(), nullptr);
    EXPECT_EQ(only_monster()->attitude, ATT_HOSTILE);
}

// Goes through three states of the weapon slot in turn: nothing wielded, a bow, and a sword. The
// later steps build on the earlier ones, so their order matters.
TEST_F(material_summons, a_weapon_dances_unless_it_is_a_launcher_or_missing) {
    EXPECT_FALSE(cast_dancing_weapon(100, false));
    EXPECT_TRUE(was_printed("Your hands twitch."));

    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_BOW));
    // The equipment entry holds a pack slot number, with -1 for an empty hand, so 0 here means
    // that the item in pack slot 0 is wielded.
    you.equipment[EQ_WEAPON] = 0;
    EXPECT_FALSE(cast_dancing_weapon(100, false));
    EXPECT_TRUE(was_printed("Your weapon vibrates crazily for a second."));
    EXPECT_EQ(you.inventory[0].quantity, 1);
    EXPECT_EQ(you.equipment[EQ_WEAPON], 0);
    EXPECT_EQ(only_monster(), nullptr);

    // The sword replaces the bow in pack slot 0. It is wielded without another assignment because
    // the refused cast left the equipment entry pointing at that slot.
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.flags = IFLAG_CURSED}));
    EXPECT_TRUE(cast_dancing_weapon(100, false));
    const monsters* dancer = only_monster();
    ASSERT_NE(dancer, nullptr);
    EXPECT_EQ(dancer->type, MONS_DANCING_WEAPON);
    EXPECT_EQ(dancer->attitude, ATT_HOSTILE);
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    // The monster does not hold the item itself but an index into the level's item table. The
    // sword has left the pack and must be looked up through that index.
    const int held = dancer->inventory[MSLOT_WEAPON];
    ASSERT_NE(held, NO_ITEM);
    EXPECT_EQ(current_level.items[held].kind, WPN_LONG_SWORD);
    EXPECT_TRUE(current_level.items[held].flags & IFLAG_THROWN);
    EXPECT_EQ(printed_messages().back().find("dances into the air!") != std::string::npos, true);
}

TEST_F(material_summons, simulacra_use_no_more_flesh_than_is_wielded) {
    cast_simulacrum(200);
    EXPECT_TRUE(was_printed("You need to wield a piece of raw flesh for this spell to be effective!"));

    // The plus field of the flesh names the monster it came from, and each figure must carry that
    // type in its number field.
    item_record chunks = make_item(ICLASS_FOOD, 21, {.plus = MONS_GOBLIN});
    // Two pieces limit the result to two figures even at power 200, and both are used up, which
    // leaves the stack at zero.
    chunks.quantity = 2;
    put_in_pack(0, chunks);
    you.equipment[EQ_WEAPON] = 0;
    cast_simulacrum(200);
    int figures = 0;
    for (const monsters& m : current_level.mons)
        if (m.is_alive()) {
            ++figures;
            EXPECT_EQ(m.type, MONS_SMALL_SIMULACRUM);
            EXPECT_EQ(m.number, MONS_GOBLIN);
        }
    EXPECT_EQ(figures, 2);
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_TRUE(was_printed("Some icy figures form before you!"));
}

// Sets up four summoned imps that differ in attitude, sight and time left. The hostile one in view
// with little time vanishes, the long-lasting one loses time, and the friendly and the distant one
// stay.
TEST_F(material_summons, abjuration_sends_back_hostile_summons_in_view_only) {
    const int weak = summon_monster_near(MONS_IMP, 1, beh_hostile, you.grid_pos.x, you.grid_pos.y, FOE_PLAYER,
                                         250, false, false, false);
    const int friendly = summon_monster_near(MONS_IMP, 1, beh_friendly, you.grid_pos.x, you.grid_pos.y,
                                             NO_MONSTER, 250, false, false, false);
    ASSERT_GE(weak, 0);
    ASSERT_GE(friendly, 0);
    // Out of view, a hostile summon is left alone.
    monsters& far = make(5, MONS_IMP, coord_def(70, 55), BEH_WANDER);
    monster_add_enchantment(far, monster_enchantment(ench_abjuration, 1, ench_source_other, 0));
    // A long-lasting one only shudders.
    monsters& strong = make(6, MONS_IMP, coord_def(57, 55), BEH_WANDER);
    monster_add_enchantment(strong, monster_enchantment(ench_abjuration, 6, ench_source_other, 0));
    // The enchantment is fetched, changed and then handed back through monster_update_enchantment,
    // which puts the new duration on the monster.
    monster_enchantment lasting = monster_get_enchantment(strong, ench_abjuration, 0);
    lasting.duration = 5000;
    monster_update_enchantment(strong, lasting);

    monster_enchantment short_stay = monster_get_enchantment(current_level.mons[weak], ench_abjuration, 0);
    // 30 is below the 40 that the cast takes, so this imp runs out of time and is gone. The strong
    // imp goes from 5000 to 4960 and stays.
    short_stay.duration = 30;
    monster_update_enchantment(current_level.mons[weak], short_stay);

    // Read before the cast, so that the later comparison shows that the friendly imp lost no time
    // at all.
    const int friendly_left = monster_get_enchantment(current_level.mons[friendly], ench_abjuration, 0).duration;
    cast_abjuration(0);  // power 0 still takes 40
    EXPECT_TRUE(was_printed("Send 'em back where they came from!"));
    EXPECT_FALSE(current_level.mons[weak].is_alive());
    EXPECT_TRUE(current_level.mons[friendly].is_alive());
    EXPECT_EQ(monster_get_enchantment(current_level.mons[friendly], ench_abjuration, 0).duration, friendly_left);
    EXPECT_TRUE(far.is_alive());
    EXPECT_TRUE(strong.is_alive());
    EXPECT_EQ(monster_get_enchantment(strong, ench_abjuration, 0).duration, 5000 - 40);
    EXPECT_TRUE(was_printed("The imp shudders."));
}

}  // namespace
