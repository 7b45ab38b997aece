/*
 * Follows an ability from its letter to its price: slots are handed out, usable talents are listed
 * with their failure chance, one is picked at a prompt or menu, and the costs are taken from the
 * player. All of this works on the globals you, current_level and current_options, which the
 * fixture prepares for each test. Letters are settled when the god's slots are refreshed, so
 * worship comes before a test looks at them. Keys for a prompt must be queued on the headless
 * console before the command that reads them.
 */
#include "religion/ability_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "core/random.h"
#include "magic/spell_power.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "religion/ability_menu.h"
#include "religion/ability_table.h"
#include "religion/talents.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// A plain human on a headless console; what was printed can be read back.
class ability_use : public testing::Test, public headless_console {
protected:
    // The destructor resets the player and the level but not the options. Both options are
    // therefore set again here, which lets a test switch lowercase_invocations off without
    // changing the next one. The 6000 nutrition is the starting point from which later tests
    // subtract to find the food spent.
    ability_use() {
        you = player();
        reset_current_level();
        current_options.show_more_prompts = false;
        current_options.lowercase_invocations = true;
        you.species = SPECIES_HUMAN;
        you.experience_level = 5;
        you.hp = you.hp_max = 30;
        you.magic_points = you.max_magic_points = 10;
        you.hunger_state = HS_SATISFIED;
        you.nutrition = 6000;
        you.grid_pos = coord_def(55, 55);
    }
    ~ability_use() override {
        you = player();
        reset_current_level();
    }
    // The refresh takes no arguments and works from the player, so god and piety have to be stored
    // first. Piety is narrowed to an unsigned char: pass 0 to 255, or it wraps.
    static void worship(int god, int piety) {
        you.religion = god;
        you.piety = static_cast<unsigned char>(piety);
        refresh_god_ability_slots();
    }
    // Slots 0 to 25 are a to z and the capitals follow, so slot 49 gives 'A' + 49 - 26 = 'X'. The
    // result is 0 when no slot holds the ability, and the lowest slot when several do.
    static int letter_of(int ability) {
        for (int slot = 0; slot < ENDOFPACK; ++slot)
            if (you.ability_letter_table[slot] == ability)
                return slot < 26 ? 'a' + slot : 'A' + slot - 26;
        return 0;
    }
    // Keeps the order of the list, so comparing the result with a vector checks the order of the
    // talents as well as which ones are there.
    static std::vector<int> usable(bool check_confused = false) {
        std::vector<int> ids;
        for (const talent& entry : check_ability_usable(check_confused))
            ids.push_back(entry.which);
        return ids;
    }
};

TEST_F(ability_use, a_new_worshipper_gets_the_first_letters_and_renouncing_gets_x) {
    worship(GOD_SIF_MUNA, 100);
    EXPECT_EQ(letter_of(ABIL_SIF_MUNA_CHANNEL_ENERGY), 'a');
    EXPECT_EQ(letter_of(ABIL_SIF_MUNA_FORGET_SPELL), 'b');
    EXPECT_EQ(letter_of(ABIL_RENOUNCE_RELIGION), 'X');
    // With lowercase_invocations on, the search for an ability that is no god power starts at slot
    // 5, the letter f, although c, d and e are still free here.
    EXPECT_EQ(find_ability_slot(ABIL_BREATHE_FIRE), 5);
    // Asked again, the slot stays.
    EXPECT_EQ(find_ability_slot(ABIL_SIF_MUNA_FORGET_SPELL), 1);
}

TEST_F(ability_use, the_letters_skip_the_ranks_a_god_leaves_empty) {
    worship(GOD_KIKUBAAQUDGHA, 150);
    EXPECT_EQ(letter_of(ABIL_KIKU_RECALL_UNDEAD_SLAVES), 'a');
    EXPECT_EQ(letter_of(ABIL_KIKU_ENSLAVE_UNDEAD), 'b');
    EXPECT_EQ(letter_of(ABIL_KIKU_INVOKE_DEATH), 'c');
}

// The first god's letters have to be cleared before the new ones are given, or Okawaru's powers
// could not start at a again. Renouncing belongs to whichever god is worshipped, so its X stays.
TEST_F(ability_use, a_second_god_frees_the_first_gods_letters_but_not_x) {
    worship(GOD_TROG, 100);
    ASSERT_EQ(letter_of(ABIL_TROG_BERSERK), 'a');
    worship(GOD_OKAWARU, 100);
    EXPECT_EQ(letter_of(ABIL_TROG_BERSERK), 0);
    EXPECT_EQ(letter_of(ABIL_TROG_BROTHERS_IN_ARMS), 0);
    EXPECT_EQ(letter_of(ABIL_OKAWARU_MIGHT), 'a');
    EXPECT_EQ(letter_of(ABIL_OKAWARU_HASTE), 'b');
    EXPECT_EQ(letter_of(ABIL_RENOUNCE_RELIGION), 'X');
}

TEST_F(ability_use, without_lowercase_invocations_god_powers_take_capitals) {
    current_options.lowercase_invocations = false;
    worship(GOD_TROG, 100);
    EXPECT_EQ(letter_of(ABIL_TROG_BERSERK), 'A');
    EXPECT_EQ(letter_of(ABIL_TROG_REGENERATION), 'B');
    // With the option off no low slots are held back, so the same ability that got slot 5 above
    // now gets slot 0. The god powers start at slot 26, the letter A.
    EXPECT_EQ(find_ability_slot(ABIL_BREATHE_FIRE), 0);
}

// Only slots 0 to 4 are empty at first. The search then runs downwards, and finding a slot also
// fills it: the first ability takes 4, so the second gets 3. Once these are full as well the
// answer is -1, which a caller must check before using it as an index.
TEST_F(ability_use, a_full_table_falls_back_to_e_down_to_a_then_gives_none) {
    for (int slot = 5; slot < ENDOFPACK; ++slot)
        you.ability_letter_table[slot] = ABIL_EVOKE_BLINK;
    EXPECT_EQ(find_ability_slot(ABIL_BLINK), 4);
    EXPECT_EQ(find_ability_slot(ABIL_SPIT_ACID), 3);
    for (int slot = 0; slot < 5; ++slot)
        you.ability_letter_table[slot] = ABIL_EVOKE_BLINK;
    EXPECT_EQ(find_ability_slot(ABIL_GLAMOUR), -1);
}

TEST_F(ability_use, letters_outside_the_alphabet_touch_nothing) {
    // The list includes the neighbours of the alphabet, '[' just after Z and '{' just after z,
    // where a careless range check would turn a character into a wrong slot or one past the table.
    for (int letter : {0, int{'?'}, int{'['}, int{'{'}, 300, -5, 'z' + 1}) {
        SCOPED_TRACE(letter);
        set_ability_letter(ABIL_TROG_BERSERK, letter);
        EXPECT_EQ(letter_of(ABIL_TROG_BERSERK), 0);
    }
    set_ability_letter(ABIL_TROG_BERSERK, 'Z');
    EXPECT_EQ(letter_of(ABIL_TROG_BERSERK), 'Z');
    // A letter already given keeps its ability.
    set_ability_letter(ABIL_TROG_REGENERATION, 'Z');
    EXPECT_EQ(letter_of(ABIL_TROG_REGENERATION), 0);
}

// Confusion narrows the list only when the caller asks for the check: the same confused player
// gets all seven talents with false. Among the five that stay is ABIL_ELYVILON_HEALING, whose row
// carries ABFLAG_CONFUSION_OK.
TEST_F(ability_use, a_confused_healer_sees_only_the_healing_powers) {
    worship(GOD_ELYVILON, 200);
    you.duration[DURATION_CONFUSED] = 5;
    EXPECT_EQ(usable(true), (std::vector<int>{ABIL_ELYVILON_LESSER_HEALING, ABIL_ELYVILON_PURIFICATION,
                                              ABIL_ELYVILON_HEALING, ABIL_ELYVILON_RESTORATION,
                                              ABIL_ELYVILON_GREATER_HEALING}));
    EXPECT_EQ(usable(false).size(), 7u);
}

// Silence takes renouncing away together with the god's powers. Burn Books stays; it is also the
// ability for which god_of_ability gives GOD_NONE although it comes with Trog.
TEST_F(ability_use, silence_keeps_only_the_rites_outside_the_powers) {
    worship(GOD_TROG, 100);
    EXPECT_EQ(usable(), (std::vector<int>{ABIL_TROG_BURN_BOOKS, ABIL_TROG_BERSERK, ABIL_TROG_REGENERATION,
                                          ABIL_TROG_BROTHERS_IN_ARMS, ABIL_RENOUNCE_RELIGION}));
    you.duration[DURATION_SILENCE] = 10;
    EXPECT_EQ(usable(), (std::vector<int>{ABIL_TROG_BURN_BOOKS}));
}

// Piety 49 is one short of the 50 at which Trog's Hand appears in the overview line further down.
// Penance removes Berserk with piety unchanged, but leaves renouncing, so a player in penance can
// still leave the god.
TEST_F(ability_use, powers_wait_for_their_piety_and_penance_takes_them) {
    worship(GOD_TROG, 49);
    EXPECT_EQ(usable(), (std::vector<int>{ABIL_TROG_BURN_BOOKS, ABIL_TROG_BERSERK, ABIL_RENOUNCE_RELIGION}));
    you.penance[GOD_TROG] = 10;
    EXPECT_EQ(usable(), (std::vector<int>{ABIL_TROG_BURN_BOOKS, ABIL_RENOUNCE_RELIGION}));
}

// Both the refresh and the listing have to check the god's number before they index a table with
// it. Renouncing does not depend on such a table entry and is still offered.
TEST_F(ability_use, a_god_number_past_the_tables_grants_nothing) {
    you.religion = 99;
    you.piety = 200;
    refresh_god_ability_slots();
    EXPECT_EQ(usable(), (std::vector<int>{ABIL_RENOUNCE_RELIGION}));
}

// The player has no god here, yet get_talent fills in a talent for each number asked, even 9999.
// Whether the player may use it is decided by check_ability_usable. The chance is worked out from
// the player at the call, so piety must be set before it.
TEST_F(ability_use, failure_chances_follow_their_rules) {
    you.piety = 200;
    you.skills[SKILL_EVOCATIONS] = 10;
    // Some chances may drop below zero, so this asks for at most 0 and not for exactly 0.
    EXPECT_LE(get_talent(ABIL_NEMELEX_DRAW_CARD, false).fail, 0);
    EXPECT_EQ(get_talent(ABIL_TROG_BURN_BOOKS, false).fail, 1);
    EXPECT_EQ(get_talent(ABIL_ELYVILON_DESTROY_WEAPONS, false).fail, 1);
    EXPECT_EQ(get_talent(ABIL_END_TRANSFORMATION, false).fail, 0);
    you.piety = 10;
    EXPECT_EQ(get_talent(ABIL_TROG_BERSERK, false).fail, 20);
    EXPECT_EQ(get_talent(ABIL_TROG_BROTHERS_IN_ARMS, false).fail, 100);
    EXPECT_EQ(get_talent(ABIL_BREATHE_STEAM, false).fail, 15);
    EXPECT_EQ(get_talent(9999, false).fail, 1);
    EXPECT_TRUE(get_talent(ABIL_RENOUNCE_RELIGION, false).is_invocation);
    EXPECT_FALSE(get_talent(ABIL_BAT_FORM, false).is_invocation);
    EXPECT_FALSE(get_talent(ABIL_END_TRANSFORMATION, false).is_invocation);
}

TEST_F(ability_use, cost_texts_name_each_price) {
    struct row {
        int ability;
        const char* text;
    };
    const row rows[] = {
        {ABIL_MUMMY_RESTORATION, "1 Permanent MP"},
        {ABIL_LUGONU_BANISH, "4 MP, Food, Piety"},
        {ABIL_HELLFIRE, "8 MP, 8 HP, Food"},
        {ABIL_LUGONU_ABYSS_EXIT, "Food, Piety, Pain"},
        {ABIL_DELAYED_FIREBALL, "Instant"},
        {ABIL_NEMELEX_PEEK, "3 MP, Piety, Instant"},
        {ABIL_BREATHE_HELLFIRE, "8 HP, Food, Breath"},
        {ABIL_RENOUNCE_RELIGION, "None"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.ability);
        EXPECT_EQ(ability_cost_text(r.ability), r.text);
    }
    // The text depends on the player and not only on the row: for a mummy the food part is left
    // out. Berserk, whose only listed price is food, then reads "None".
    you.species = SPECIES_MUMMY;
    EXPECT_EQ(ability_cost_text(ABIL_LUGONU_BANISH), "4 MP, Piety");
    EXPECT_EQ(ability_cost_text(ABIL_TROG_BERSERK), "None");
}

// The columns are 32, 24 and 10 characters wide, so they start at 0, 32 and 56. The failure word
// must fit into its 10, or the padding count below would wrap around.
TEST_F(ability_use, a_menu_line_has_three_columns) {
    talent berserk;
    berserk.which = ABIL_TROG_BERSERK;
    berserk.fail = 20;
    const std::string line = ability_menu_line(berserk);
    EXPECT_EQ(line.substr(0, 32), "Berserk" + std::string(25, ' '));
    EXPECT_EQ(line.substr(32, 24), "Food" + std::string(20, ' '));
    const std::string word = failure_rate_word(20);
    EXPECT_EQ(line.substr(56), word + std::string(10 - word.size(), ' '));
}

// The costs are paid only after the roll succeeds, so magic, piety and food are untouched. The
// call returns false although the turn is gone: a caller has to look at turn_is_over to learn
// whether time passed.
TEST_F(ability_use, a_failed_roll_spends_the_turn_and_nothing_else) {
    worship(GOD_OKAWARU, 150);
    seed_rng(3);
    talent haste = get_talent(ABIL_OKAWARU_HASTE, false);
    haste.fail = 100;
    EXPECT_FALSE(activate_talent(haste));
    EXPECT_TRUE(was_printed("You fail to use your ability."));
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(you.magic_points, 10);
    EXPECT_EQ(you.piety, 150);
    EXPECT_EQ(you.nutrition, 6000);
}

TEST_F(ability_use, refusals_before_the_roll_cost_no_time) {
    talent berserk = get_talent(ABIL_TROG_BERSERK, false);
    you.hunger_state = HS_STARVING;
    EXPECT_FALSE(activate_talent(berserk));
    EXPECT_TRUE(was_printed("You're too hungry."));
    talent haste = get_talent(ABIL_OKAWARU_HASTE, false);
    // Hunger is put right before the second attempt, so that the refusal can only come from the
    // missing magic.
    you.hunger_state = HS_SATISFIED;
    you.magic_points = 4;
    EXPECT_FALSE(activate_talent(haste));
    EXPECT_TRUE(was_printed("You haven't enough magic at the moment."));
    EXPECT_FALSE(you.turn_is_over);
}

// Ending a form passes the hunger check that stops Berserk above. The duration is cut to 2 and not
// to 0, so code that runs right after the call still sees a form in progress.
TEST_F(ability_use, a_starving_player_can_still_end_a_form) {
    you.hunger_state = HS_STARVING;
    you.duration[DURATION_TRANSFORMATION] = 20;
    EXPECT_TRUE(activate_talent(get_talent(ABIL_END_TRANSFORMATION, false)));
    EXPECT_TRUE(was_printed("You feel almost normal."));
    EXPECT_EQ(you.duration[DURATION_TRANSFORMATION], 2);
}

// The surcharge is worked out from the piety held when the costs are paid, so piety is set first.
// The loss of 7, from 160 to 153, is tied to this seed. Food is checked as a span, at least 100
// and less than 200.
TEST_F(ability_use, brothers_in_arms_costs_more_above_piety_100) {
    seed_rng(7);
    you.piety = 160;
    pay_ability_costs(get_ability_def(ABIL_TROG_BROTHERS_IN_ARMS));
    EXPECT_EQ(you.piety, 153);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_GE(6000 - you.nutrition, 100);
    EXPECT_LT(6000 - you.nutrition, 200);
}

// The maximum is derived from base_magic_points2, so the test sets that and recalculates instead
// of relying on the fixture's value. A permanent cost of 1 then lowers both the current points and
// the maximum from 10 to 9.
TEST_F(ability_use, paying_takes_magic_hit_points_and_the_permanent_maximum) {
    you.base_magic_points2 = 5010;
    recalc_max_magic_points();
    you.magic_points = you.max_magic_points;
    ASSERT_EQ(you.max_magic_points, 10);
    pay_ability_costs(get_ability_def(ABIL_MUMMY_RESTORATION));
    EXPECT_EQ(you.magic_points, 9);
    EXPECT_EQ(you.max_magic_points, 9);
    // The first payment has ended the turn. The mark is cleared so that the next check can show
    // that an instant ability leaves it alone.
    you.turn_is_over = false;
    pay_ability_costs(get_ability_def(ABIL_DELAYED_FIREBALL));
    EXPECT_FALSE(you.turn_is_over);
    pay_ability_costs(get_ability_def(ABIL_LUGONU_CORRUPT));
    EXPECT_EQ(you.hp, 25);
}

TEST_F(ability_use, the_command_refuses_without_abilities_when_berserk_or_confused) {
    EXPECT_FALSE(use_ability_command());
    EXPECT_TRUE(was_printed("Sorry, you're not good enough to have a special ability."));
    worship(GOD_TROG, 100);
    you.duration[DURATION_CONFUSED] = 3;
    EXPECT_FALSE(use_ability_command());
    EXPECT_TRUE(was_printed("You're too confused!"));
    // Confusion is still running, so the message expected next shows that berserk is tested before
    // confusion.
    you.duration[DURATION_BERSERK] = 3;
    EXPECT_FALSE(use_ability_command());
    EXPECT_TRUE(was_printed("You are too berserk!"));
}

// The letter q holds no ability here, and 27 is the escape key. Both ways out return false and
// leave the turn unspent.
TEST_F(ability_use, the_prompt_takes_a_letter_or_gives_up) {
    worship(GOD_TROG, 100);
    host.push_text("q");
    EXPECT_FALSE(use_ability_command());
    EXPECT_TRUE(was_printed("You can't do that."));
    host.push_char(27);
    EXPECT_FALSE(use_ability_command());
    EXPECT_TRUE(was_printed("Okay, then."));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(ability_use, trogs_berserk_from_its_letter) {
    worship(GOD_TROG, 100);
    seed_rng(11);
    you.piety = 130;  // the least failure chance, 1; this seed does not roll it
    // Berserk's letter a was given by worship; changing piety directly afterwards does not move
    // it.
    host.push_text("1a");
    EXPECT_TRUE(use_ability_command());
    EXPECT_GT(you.duration[DURATION_BERSERK], 0);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_LE(you.nutrition, 6000 - 200);
}

// The running transformation adds a talent that is no invocation, so the menu has both kinds to
// show. The result is an index into the list passed in, not a screen row, so headings do not shift
// it. It is checked for a negative value before it is used.
TEST_F(ability_use, the_menu_lists_invocations_under_their_heading) {
    worship(GOD_TROG, 100);
    you.duration[DURATION_TRANSFORMATION] = 20;
    const std::vector<talent> list = check_ability_usable(false);
    host.push_char('X');
    const int chosen = show_ability_menu(list);
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(list[chosen].which, ABIL_RENOUNCE_RELIGION);
}

TEST_F(ability_use, the_overview_line_and_lua_names) {
    EXPECT_EQ(describe_abilities_for_dump(), "\n<w>a:</w> no special abilities");
    EXPECT_TRUE(ability_names_for_lua().empty());
    worship(GOD_TROG, 50);
    EXPECT_EQ(describe_abilities_for_dump(), "\n<w>a:</w> Burn Books, Berserk, Trog's Hand, Renounce Religion");
    EXPECT_EQ(ability_names_for_lua(),
              (std::vector<std::string>{"Burn Books", "Berserk", "Trog's Hand", "Renounce Religion"}));
}

// With no free slot left, the listing takes the highest letter that no listed talent uses and
// overwrites its holder in the table. Here that is Z, the last slot, so Evoke Blink gives way to
// ending the form.
TEST_F(ability_use, a_talent_without_room_takes_the_highest_unused_letter) {
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        you.ability_letter_table[slot] = ABIL_EVOKE_BLINK;
    you.duration[DURATION_TRANSFORMATION] = 20;
    const std::vector<talent> list = check_ability_usable(false);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].hotkey, 'Z');
    EXPECT_EQ(you.ability_letter_table[ENDOFPACK - 1], ABIL_END_TRANSFORMATION);
}

}  // namespace
