/*
 * Throws and shoots items from the pack across a test level and checks the bolt, the stack left
 * behind, the floor and the messages. throw_at() turns a cell into a target, hands it to
 * throw_item with a fresh bolt and returns that bolt, which throw_item has filled in and the
 * flight has finished with. Most tests therefore read range, to-hit, damage and flavour from the
 * returned bolt, and quantities from you.inventory and current_level.items. A launcher counts only
 * once it is wielded, so those tests call wield() between carrying and throwing. The last test
 * leaves throwing aside and checks the warning about a shield's effect on firing speed.
 */
#include "items/missile_throw.h"

#include <gtest/gtest.h>

#include "combat/bolt.h"
#include "items/item_kinds.h"
#include "items/shield_warnings.h"
#include "ui/message_channel.h"
#include "names/skill_names.h"
#include "../support/throw_level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

class missile_throw : public throw_level {
protected:
    // Throws the slot at the cell; the bolt as the flight left it.
    bolt throw_at(int slot, const coord_def& cell, int accuracy = 0) {
        // Made anew for each throw, so that nothing from an earlier flight reaches the values a
        // test reads.
        bolt beam;
        const target_result target = target_at(cell);
        throw_item(beam, slot, false, accuracy, &target);
        return beam;
    }
    // Adds up quantities rather than records: a stack of 12 and a single dart on the cell give 13.
    // Records not in use are skipped, since they may still hold old coordinates.
    static int floor_quantity(const coord_def& cell, int item_class, int kind) {
        int total = 0;
        for (const item_record& item : current_level.items)
            if (item_record_in_use(item) && item.x == cell.x && item.y == cell.y && item.item_class == item_class
                && item.kind == kind)
                total += item.quantity;
        return total;
    }
};

TEST_F(missile_throw, a_thrown_dart_leaves_the_stack_and_lands_where_aimed) {
    carry(0, ICLASS_MISSILE, MI_DART, 5);
    const coord_def cell = east(4);
    const bolt beam = throw_at(0, cell);
    EXPECT_TRUE(was_printed("You throw a dart."));
    EXPECT_EQ(you.inventory[0].quantity, 4);
    EXPECT_EQ(beam.range, 12);
    EXPECT_EQ(beam.flavour, flav_missile);
    EXPECT_EQ(beam.glyph, '`');
    EXPECT_EQ(beam.thrower, 3);
    EXPECT_TRUE(you.turn_is_over);
    // Unless it broke, the dart lies at the end of its flight, marked as the player's throw.
    int landed = 0;
    for (const item_record& item : current_level.items)
        if (item_record_in_use(item) && item.item_class == ICLASS_MISSILE) {
            ++landed;
            EXPECT_TRUE(item.flags & IFLAG_THROWN);
            EXPECT_EQ(coord_def(item.x, item.y), beam.target());
        }
    // Zero if the dart broke and one if it landed; two would mean that a single throw left two
    // records on the floor.
    EXPECT_LE(landed, 1);
}

TEST_F(missile_throw, darts_stack_on_the_floor_and_some_break) {
    carry(0, ICLASS_MISSILE, MI_DART, 30);
    const coord_def cell = east(3);
    for (int i = 0; i < 30; ++i) {
        bolt beam;
        target_result target = target_at(cell);
        // Ends each flight on the aimed cell. The count below looks at that cell alone, so a dart
        // flying on past it would be taken for a broken one.
        target.stop_at_target = true;
        throw_item(beam, 0, false, 0, &target);
    }
    // Thirty throws use up thirty darts, and the emptied slot has to be free again rather than
    // hold a stack of none.
    EXPECT_FALSE(item_record_in_use(you.inventory[0]));
    const int landed = floor_quantity(cell, ICLASS_MISSILE, MI_DART);
    EXPECT_GT(landed, 1);
    EXPECT_LT(landed, 30);
    // One stack: every landed dart joined the first.
    int stacks = 0;
    for (const item_record& item : current_level.items)
        stacks += item_record_in_use(item) ? 1 : 0;
    EXPECT_EQ(stacks, 1);
}

TEST_F(missile_throw, thrown_weapons_take_their_to_hit_base_by_kind) {
    you.dex = 0;  // no random to-hit on top of the base
    const struct {
        int kind;
        int to_hit;
        const char* message;
    } rows[] = {
        {WPN_DAGGER, 1, "You throw a dagger."},
        {WPN_SPEAR, -1, "You throw a spear."},
        {WPN_CLUB, -5, "You throw a club."},
        {WPN_HAND_AXE, -5, "You throw a hand axe."},
        // Not throwable: an awkward throw, its mass below strength's reach.
        {WPN_LONG_SWORD, -1, "You awkwardly throw a long sword."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.message);
        // Each row puts a new weapon in slot 0, because the throw before it emptied the slot.
        carry(0, ICLASS_WEAPON, r.kind);
        const bolt beam = throw_at(0, east(3));
        EXPECT_EQ(beam.to_hit, r.to_hit);
        EXPECT_TRUE(was_printed(r.message));
    }
}

TEST_F(missile_throw, an_awkward_throw_of_a_potion_adds_no_enchantment) {
    you.dex = 0;
    // The two fives are plusses given to an item that has no use for them. If the throw counted
    // them, they would show in to_hit or in the damage, both expected to be 0 below.
    carry(0, ICLASS_POTION, 0, 1, {0, 5, 5});
    const bolt beam = throw_at(0, east(2));
    ASSERT_FALSE(printed_messages().empty());
    EXPECT_EQ(printed_messages().front().rfind("You awkwardly throw a", 0), 0u) << printed_messages().front();
    EXPECT_EQ(beam.glyph, '!');
    // Mass 40: Str 15 - 4 + 3 cells; to-hit min(0, 15 - 4) and no plus.
    EXPECT_EQ(beam.range, 9);
    EXPECT_EQ(beam.to_hit, 0);
    EXPECT_EQ(beam.damage.sides, 0);
}

TEST_F(missile_throw, launched_shots_take_the_launchers_time) {
    carry(0, ICLASS_WEAPON, WPN_BOW);
    carry(1, ICLASS_MISSILE, MI_ARROW, 10);
    wield(0);
    // Set before the shot because the launcher scales the time it finds here: 10 x 110 / 100 = 11.
    you.time_taken = 10;
    throw_at(1, east(3));
    EXPECT_TRUE(was_printed("You shoot an arrow."));
    EXPECT_EQ(you.time_taken, 11);  // a bow at no skill: 110 percent
    EXPECT_EQ(you.inventory[1].quantity, 9);
    // The equipment entry is a pack slot, so 0 means that the bow is still wielded after the shot.
    EXPECT_EQ(you.equipment[EQ_WEAPON], 0);
}

TEST_F(missile_throw, a_sling_without_damage_shoots_stones_for_their_own) {
    you.strength = 10;  // no strength bonus
    carry(0, ICLASS_WEAPON, WPN_SLING);
    carry(1, ICLASS_MISSILE, MI_STONE, 10);
    wield(0);
    const bolt beam = throw_at(1, east(3));
    EXPECT_EQ(beam.damage.count, 1);
    EXPECT_EQ(beam.damage.sides, 4);
}

TEST_F(missile_throw, a_frost_blowgun_makes_a_needle_of_no_damage_do_four) {
    carry(0, ICLASS_WEAPON, WPN_BLOWGUN).special = SPWPN_FROST;
    carry(1, ICLASS_MISSILE, MI_NEEDLE, 10);
    wield(0);
    const bolt beam = throw_at(1, east(3));
    // 4 sides x 150 percent for the cold, no slaying part for a launched needle.
    EXPECT_EQ(beam.damage.sides, 6);
    EXPECT_EQ(beam.flavour, flav_cold);
    EXPECT_EQ(beam.name, "bolt of frost");
    EXPECT_EQ(beam.colour, 15);
    EXPECT_EQ(beam.glyph, '#');
    EXPECT_EQ(beam.power, bolt_never_misses);
}

TEST_F(missile_throw, launcher_and_ammunition_brands_decide_the_flavour_and_what_is_revealed) {
    const struct {
        int launcher_brand;
        int ammo_brand;
        int flavour;
        const char* name_start;
        // True for the poisoned and the ice arrows, whose brand shows beside the flame. False
        // where the launcher's own flame hides the arrow's, and where the arrow has no brand to
        // learn.
        bool kind_revealed;
    } rows[] = {
        {SPWPN_FLAME, SPMSL_POISONED, flav_fire, "bolt of poison flame", true},
        {SPWPN_FLAME, SPMSL_ICE, flav_missile, "", true},
        {SPWPN_FLAME, SPMSL_FLAME, flav_fire, "bolt of flame", false},
        {SPWPN_FROST, SPMSL_NORMAL, flav_cold, "bolt of frost", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.launcher_brand << "/" << r.ammo_brand);
        carry(0, ICLASS_WEAPON, WPN_BOW).special = r.launcher_brand;
        // A new stack for each row: the kind-known flag set by one row would otherwise still be
        // there in the next and spoil the rows that expect it clear.
        carry(1, ICLASS_MISSILE, MI_ARROW, 10).special = r.ammo_brand;
        wield(0);
        const bolt beam = throw_at(1, east(3));
        EXPECT_EQ(beam.flavour, r.flavour);
        // An empty name marks a row whose bolt name is not checked, here the one where flame and
        // ice cancel each other and leave a plain missile.
        if (*r.name_start) {
            EXPECT_EQ(beam.name, r.name_start);
        }
        // The stack learns its brand only when it has one and the launcher does not hide it.
        EXPECT_EQ((you.inventory[1].flags & IFLAG_KIND_KNOWN) != 0, r.kind_revealed);
    }
}

TEST_F(missile_throw, a_venom_launcher_poisons_plain_ammunition) {
    carry(0, ICLASS_WEAPON, WPN_BOW).special = SPWPN_VENOM;
    carry(1, ICLASS_MISSILE, MI_ARROW, 10, {IFLAG_KIND_KNOWN});
    wield(0);
    const bolt beam = throw_at(1, east(3));
    EXPECT_NE(beam.name.find("poison"), std::string::npos) << beam.name;
}

TEST_F(missile_throw, a_returning_weapon_comes_back_unwielded_or_leaves_the_pack) {
    for (const bool skilled : {true, false}) {
        SCOPED_TRACE(skilled ? "Throwing 27" : "Throwing 0");
        // The second pass has to print its own message about empty hands; without this,
        // was_printed would find the one from the first pass.
        messages.history.clear();
        you.skills[SKILL_THROWING] = static_cast<unsigned char>(skilled ? 27 : 0);
        carry(0, ICLASS_WEAPON, WPN_DAGGER, 1, {IFLAG_FULLY_KNOWN}).special = SPWPN_RETURNING;
        // Needed in both passes, since the throw unwields the dagger even when it comes back.
        wield(0);
        throw_at(0, east(3));
        EXPECT_TRUE(was_printed("You are now empty-handed."));
        EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
        // With Throwing 0 the chance to come back is nil; with 27 it misses one time in 31.
        EXPECT_EQ(item_record_in_use(you.inventory[0]), skilled);
        EXPECT_EQ(printed_messages().back().find("returns to your pack!") != std::string::npos, skilled);
        for (item_record& item : current_level.items)
            item.reset();
        // The grid is cleared together with the records, or a cell would still lead to an item
        // that has just been reset.
        current_level.item_grid.init(NO_ITEM);
    }
}

TEST_F(missile_throw, a_confused_throw_aims_near_the_player_and_stays_on_the_map) {
    you.duration[DURATION_CONFUSED] = 5;
    // The level's edge is rock, as on every built level.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (!in_bounds(x, y))
                set_feature(hex_pos(coord_def(x, y)), feat_rock);
    // Two starts lie far out on the map and one in the middle. An aim up to 6 cells off can leave
    // the map near a border: from (3, 3), six cells back gives -3.
    for (const coord_def start : {coord_def(3, 3), coord_def(108, 108), coord_def(55, 55)}) {
        you.grid_pos = start;
        for (int i = 0; i < 30; ++i) {
            carry(0, ICLASS_MISSILE, MI_STONE, 1);
            bolt beam;
            // The target is one step away, but under confusion it does not decide the aim, which
            // is why the checks below allow 6 cells from the player instead of 1.
            const target_result target = target_at(east(1));
            throw_item(beam, 0, false, 0, &target);
            EXPECT_TRUE(in_bounds(beam.target())) << beam.target().x << "," << beam.target().y;
            // Aimed within 6 cells each way and landed short of the rock at most.
            EXPECT_LE(std::abs(beam.target().x - start.x), 6);
            EXPECT_LE(std::abs(beam.target().y - start.y), 6);
        }
    }
}

TEST_F(missile_throw, no_target_throws_nothing) {
    carry(0, ICLASS_MISSILE, MI_DART, 3);
    bolt beam;
    // A null target is the case of a player who chose none: the call returns false before it
    // spends a dart or the turn.
    EXPECT_FALSE(throw_item(beam, 0, false, 0, nullptr));
    EXPECT_EQ(you.inventory[0].quantity, 3);
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(missile_throw, a_kill_by_a_dart_is_the_players) {
    carry(0, ICLASS_MISSILE, MI_DART, 20);
    you.skills[SKILL_DARTS] = 10;
    monsters& goblin = make(0, mons_goblin, east(2), BEH_SLEEP);
    // One hit point makes the first dart that does damage fatal, so the loop only has to wait for
    // a hit.
    goblin.hit_points = 1;
    const int kills_before = you.global_info.kills[0];
    // Stops as soon as the record's type turns to -1, which marks the goblin as gone. The limit of
    // 20 matches the stack, so no throw starts from an empty slot.
    for (int i = 0; i < 20 && goblin.type != -1; ++i)
        throw_at(0, east(2));
    EXPECT_EQ(goblin.type, -1);
    EXPECT_EQ(you.global_info.kills[0], kills_before + 1);
}

TEST_F(missile_throw, a_worn_shield_warns_of_the_slower_rate_of_fire) {
    const struct {
        int shield;
        const char* warning;
    } rows[] = {
        // A bow at no skill: 11 a shot, 16 behind a shield, 13 behind a buckler.
        {ARM_SHIELD, "Your shield significantly slows your rate of fire."},
        {ARM_BUCKLER, "Your buckler slows your rate of fire."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.warning);
        messages.history.clear();
        const item_record& bow = carry(0, ICLASS_WEAPON, WPN_BOW);
        carry(1, ICLASS_ARMOUR, r.shield);
        // The entry holds the pack slot of the shield, not the item, so it has to match the slot
        // used by carry() above.
        you.equipment[EQ_SHIELD] = 1;
        warn_shield_fire_penalty(bow);
        EXPECT_TRUE(only_message_is(r.warning));
        EXPECT_EQ(last_printed_channel(), MSGCH_WARN);
    }
    // Only the shield is taken off; the bow from the last row is still in slot 0, so the silence
    // that follows comes from the missing shield alone.
    you.equipment[EQ_SHIELD] = -1;
    messages.history.clear();
    warn_shield_fire_penalty(you.inventory[0]);
    EXPECT_EQ(messages.history.total(), 0);
}

}  // namespace
