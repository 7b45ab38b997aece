// The evoke command: its refusals, the items without a power, the reaching weapon's cost, the
// staff of channeling, decks, the elemental devices and the training of Evocations.
#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "evoke_fixture.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "world/monster_type_ids.h"

namespace {

class evoke_command : public evoke_fixture {};

TEST_F(evoke_command, refusals_say_why_and_take_no_turn) {
    struct row {
        const char* name;
        // A plain function pointer: the lambdas below capture nothing and work on the global
        // player.
        void (*set_up)();
        const char* message;
    };
    const row rows[] = {
        {"berserk",
         [] {
             wield_device(MISC_CRYSTAL_BALL_OF_FIXATION);
             you.duration[DURATION_BERSERK] = 10;
         },
         "You are too berserk!"},
        {"empty hands", [] { you.equipment[EQ_WEAPON] = -1; }, "You aren't wielding anything!"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears the state of the row before, or the empty hands would be refused for being
        // berserk.
        you.duration[DURATION_BERSERK] = 0;
        messages.history.clear();
        r.set_up();
        EXPECT_FALSE(evoke());
        EXPECT_TRUE(was_printed(r.message));
        EXPECT_FALSE(you.turn_is_over);
        // The ball of fixation paralyses the player who evokes it, so an unparalysed player shows
        // that the refusal came before the power.
        EXPECT_EQ(you.duration[DURATION_PARALYSED], 0);
    }
}

TEST_F(evoke_command, an_inscription_asks_first_and_no_keeps_the_item_as_it_was) {
    item_record& ball = wield_device(MISC_CRYSTAL_BALL_OF_FIXATION);
    // This inscription makes the command ask before it evokes.
    ball.inscription = "!E";
    keys("n");
    // Starts as true, so that the false below can only come from evoke() itself.
    bool evoked = true;
    run([&] { evoked = evoke(); });
    EXPECT_FALSE(evoked);
    EXPECT_TRUE(printed_starting_with("Really evoke "));
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 0);
}

TEST_F(evoke_command, items_without_a_power_do_nothing_and_take_no_turn) {
    struct row {
        const char* name;
        item_record item;
    };
    item_record plain_sword = loose_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    item_record fixed_without_power = loose_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    // Being a fixed artefact isn't enough: the special must be one that has a power.
    fixed_without_power.special = SPWPN_SINGING_SWORD;
    const row rows[] = {
        {"lantern of shadows", loose_item(ICLASS_MISC, MISC_LANTERN_OF_SHADOWS)},
        {"empty ebony casket", loose_item(ICLASS_MISC, MISC_EMPTY_EBONY_CASKET)},
        {"rune", loose_item(ICLASS_MISC, MISC_RUNE_OF_ZOT)},
        {"plain weapon", plain_sword},
        {"fixed artefact without a power", fixed_without_power},
        {"staff of fire", loose_item(ICLASS_STAFF, STAFF_FIRE)},
        {"potion", loose_item(ICLASS_POTION, 0)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.history.clear();
        wield(r.item);
        EXPECT_FALSE(evoke());
        EXPECT_TRUE(was_printed("Nothing appears to happen."));
        // An item with no power costs no turn, while a staff of channeling that fails does.
        EXPECT_FALSE(you.turn_is_over);
    }
}

TEST_F(evoke_command, a_reaching_weapon_without_magic_falls_through_to_nothing) {
    item_record& glaive = wield(loose_item(ICLASS_WEAPON, WPN_GLAIVE));
    glaive.special = SPWPN_REACHING;
    // Too little magic skips the reaching attack before the aim, and the command goes on to its
    // general answer, hence two messages.
    you.magic_points = 0;
    EXPECT_FALSE(evoke());
    EXPECT_TRUE(printed_in_order({"You haven't enough magic at the moment.", "Nothing appears to happen."}));
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_TRUE(scripted_target_prompts().empty()) << "no target was asked for";
}

TEST_F(evoke_command, a_reaching_weapon_spends_a_point_of_magic_and_asks_whom_to_attack) {
    item_record& glaive = wield(loose_item(ICLASS_WEAPON, WPN_GLAIVE));
    glaive.special = SPWPN_REACHING;
    const int nutrition = you.nutrition;
    // Nobody is chosen: the aim is cancelled, the point and the turn are spent.
    EXPECT_TRUE(evoke());
    EXPECT_EQ(printed_channel("Attack whom?"), MSGCH_PROMPT);
    EXPECT_EQ(you.magic_points, 19);
    EXPECT_EQ(you.nutrition, nutrition - 50);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(evoke_command, the_staff_of_channeling_draws_magic_only_below_the_maximum) {
    wield(loose_item(ICLASS_STAFF, STAFF_CHANNELING));
    // At full magic the staff does nothing, yet the turn goes.
    EXPECT_FALSE(evoke());
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_FALSE(was_printed("You channel some magical energy."));

    you.skills[SKILL_EVOCATIONS] = 27;
    // Far enough below the maximum that a gain is not cut off.
    you.magic_points = 5;
    // Up to twenty tries, because even skill 27 can fail.
    ASSERT_TRUE(evoke_until("You channel some magical energy.", 20, [] {}));
    EXPECT_GE(you.magic_points, 6);
    // The gain is 1 to 3 on top of 5. Failed tries must leave the magic alone for this to hold.
    EXPECT_LE(you.magic_points, 8);
    // The first success names the staff.
    EXPECT_TRUE(item_kind_known(you.inventory[0]));
    EXPECT_TRUE(was_printed("You are wielding a staff of channeling."));
    // Set because the name of the wielded item has just changed.
    EXPECT_TRUE(you.wield_change);
}

TEST_F(evoke_command, without_evocations_a_channeling_failure_still_uses_the_turn) {
    wield(loose_item(ICLASS_STAFF, STAFF_CHANNELING));
    you.skills[SKILL_EVOCATIONS] = 0;
    you.magic_points = 5;
    int failures = 0;
    // One success in 30 tries is expected, so asking for more than 20 failures leaves plenty of
    // room for luck.
    for (int i = 0; i < 30; ++i) {
        messages.history.clear();
        if (!evoke()) {
            ++failures;
            EXPECT_TRUE(was_printed("Nothing appears to happen."));
            EXPECT_TRUE(you.turn_is_over);
        }
    }
    // Skill 0 succeeds only on a draw of 0 in 30.
    EXPECT_GT(failures, 20);
}

TEST_F(evoke_command, a_wielded_deck_draws_a_card_and_trains_evocations) {
    wield(loose_item(ICLASS_MISC, MISC_DECK_OF_DEFENSE, {.plus = 5, .colour = 2}));
    you.skills[SKILL_EVOCATIONS] = 3;
    // Saved first because the draw itself earns the points; the test asks for a gain and not for
    // its size.
    const unsigned points = you.skill_points[SKILL_EVOCATIONS];
    EXPECT_TRUE(evoke());
    EXPECT_TRUE(was_printed("You draw a card..."));
    EXPECT_EQ(you.inventory[0].plus, 4);
    EXPECT_GT(you.skill_points[SKILL_EVOCATIONS], points);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(evoke_command, elemental_devices_fail_without_evocations_and_call_their_elemental_with_it) {
    struct row {
        int kind;
        int material;  // the feature east of the player
        int elemental;
    };
    // The material is placed here and the elemental appears in the same cell, so both are looked
    // up through one position.
    const coord_def east = (hex_pos(you.grid_pos) + hex_dir_east).cell;
    for (const row r : {row{MISC_AIR_ELEMENTAL_FAN, 67, MONS_AIR_ELEMENTAL}, row{MISC_LAMP_OF_FIRE, 61, MONS_FIRE_ELEMENTAL},
                        row{MISC_STONE_OF_EARTH_ELEMENTALS, 1, MONS_EARTH_ELEMENTAL}}) {
        SCOPED_TRACE(r.kind);
        // An elemental left by the device before would otherwise still stand in the cell.
        clear_monsters_and_traps();
        current_level.feature_grid(east) = static_cast<dungeon_feature_type>(r.material);
        wield_device(r.kind);
        you.skills[SKILL_EVOCATIONS] = 0;
        messages.history.clear();
        // Cleared so that the check for no prompts covers this device alone.
        scripted_target_prompts().clear();
        // Skill 0 is never above random2(30): the device is evoked, and nothing comes.
        EXPECT_TRUE(evoke());
        EXPECT_TRUE(was_printed("Nothing appears to happen."));
        EXPECT_TRUE(you.turn_is_over);
        // At skill 0 the failure comes before a direction is asked for.
        EXPECT_TRUE(scripted_target_prompts().empty());

        you.skills[SKILL_EVOCATIONS] = 27;
        bool came = false;
        // Tries until the elemental comes, at most twenty times, since even a high skill can fail.
        for (int i = 0; i < 20 && !came; ++i) {
            // Scripted anew for each try, as the device asks for a direction again.
            script_direction(hex_dir_east);
            evoke();
            const int slot = current_level.monster_grid(east);
            // NO_MONSTER is not an index into mons, so it has to be ruled out first; the type then
            // tells the right elemental from another monster.
            came = slot != NO_MONSTER && current_level.mons[slot].type == r.elemental;
        }
        EXPECT_TRUE(came);
    }
}

}  // namespace
