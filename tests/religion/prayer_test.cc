// The pray command's states, the prayer's length, the weapon blessing and the gifts' timing.
#include <gtest/gtest.h>

#include <string>

#include "altar_level.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "religion/god_gifts.h"
#include "religion/prayer.h"
#include "world/player.h"

namespace {

using prayer = altar_level;

// The refusal comes before the command spends anything: the turn stays unused and no prayer
// duration is set, although the player has a god to pray to.
TEST_F(prayer, praying_in_ones_own_silence_takes_no_time) {
    you.religion = GOD_OKAWARU;
    you.duration[DURATION_SILENCE] = 5;
    pray_command();
    EXPECT_TRUE(was_printed("You are unable to make a sound!"));
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(you.duration[DURATION_PRAYER], 0);
}

// Three answers to the question are tried in turn: another key leaves the prayer alone, 'r' starts
// it afresh and 'Y' ends it. Each key is typed before pray_command runs, because the command reads
// it while asking.
TEST_F(prayer, a_prayer_starts_and_the_running_prayer_asks_before_it_ends) {
    you.religion = GOD_OKAWARU;
    you.piety = 40;
    pray_command();
    EXPECT_TRUE(was_printed("You offer a prayer to Okawaru."));
    EXPECT_TRUE(you.turn_is_over);
    const int length = you.duration[DURATION_PRAYER];
    // By the formula checked in the piety test below, piety 40 gives 9 to 11: random2(40) / 20 is
    // 0 or 1 for each of the two draws.
    EXPECT_GE(length, 9);

    // The flag is still set from the first prayer. Without clearing it, the check that an
    // unanswered question costs no turn would fail.
    you.turn_is_over = false;
    type("x");
    pray_command();
    EXPECT_TRUE(was_printed("Stop praying? ('y' ends prayer, 'r' will renew prayer)"));
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(you.duration[DURATION_PRAYER], length);

    // The turn flag is still false after the "x", so it needs no reset here. The new length comes
    // from new draws, so it is compared with the least possible 9 and not with the old length.
    type("r");
    pray_command();
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_GE(you.duration[DURATION_PRAYER], 9);

    you.turn_is_over = false;
    // The prompt names a small 'y'; the capital must end the prayer as well.
    type("Y");
    pray_command();
    EXPECT_TRUE(was_printed("Your prayer is over."));
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(you.duration[DURATION_PRAYER], 0);
}

TEST_F(prayer, the_godless_contemplate_and_xom_ignores) {
    // No god is chosen here, so the test relies on the fixture's player starting without one. A
    // nonzero undead_state changes the text from life to unlife.
    you.undead_state = 1;
    pray_command();
    EXPECT_TRUE(was_printed("You spend a moment contemplating the meaning of unlife."));
    EXPECT_FALSE(you.turn_is_over);
    you.undead_state = 0;
    pray_command();
    EXPECT_TRUE(was_printed("You spend a moment contemplating the meaning of life."));
    you.religion = GOD_XOM;
    pray_command();
    EXPECT_TRUE(was_printed("Xom ignores you."));
    EXPECT_EQ(you.duration[DURATION_PRAYER], 0);
}

TEST_F(prayer, a_levitating_player_floats_above_any_altar) {
    you.religion = GOD_ZIN;
    // The altar belongs to the player's own god, so the levitation alone causes the refusal. Not
    // even an ordinary prayer away from the altar starts instead.
    stand_on_altar(GOD_ZIN);
    you.duration[DURATION_LEVITATION] = 10;
    pray_command();
    EXPECT_TRUE(was_printed("You are floating high above the altar."));
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(you.duration[DURATION_PRAYER], 0);
}

TEST_F(prayer, piety_doubles_from_71_and_triples_from_131) {
    you.religion = GOD_OKAWARU;
    struct row {
        int piety;
        int factor;
    };
    // The rows stand on both sides of each threshold, so a limit moved by one point of piety shows
    // up.
    for (const row& r : {row{70, 1}, row{71, 2}, row{130, 2}, row{131, 3}}) {
        // The test makes the two draws itself, then seeds again so that the function repeats them.
        // A further draw made by the function before these two would break the match. Separate
        // statements fix the order of the draws.
        seed_rng(7);
        const int first = random2(r.piety) / 20;
        const int second = random2(r.piety) / 20;
        seed_rng(7);
        // At piety 131 each draw gives 0 to 6 after the division, so the length runs from 9 * 3 =
        // 27 to (9 + 6 + 6) * 3 = 63.
        EXPECT_EQ(prayer_duration_for_piety(r.piety), (9 + first + second) * r.factor) << r.piety;
    }
    you.penance[GOD_OKAWARU] = 3;
    seed_rng(7);
    // random2(200) / 20 is at most 9, so 27 is the longest length without a factor. Tripled, as
    // piety 200 would otherwise be, 27 would be the shortest.
    EXPECT_LE(prayer_duration_for_piety(200), 9 + 2 * 9);
}

TEST_F(prayer, a_nemelex_xobeh_prayer_lasts_one_turn) {
    you.religion = GOD_NEMELEX_XOBEH;
    // By the piety formula 150 would give at least 27, so the single turn is this god's own rule.
    you.piety = 150;
    pray_command();
    EXPECT_TRUE(was_printed("You offer a prayer to Nemelex Xobeh."));
    EXPECT_EQ(you.duration[DURATION_PRAYER], 1);
}

TEST_F(prayer, the_shining_one_blesses_a_demon_blade_only_once) {
    you.religion = GOD_SHINING_ONE;
    you.piety = 161;
    stand_on_altar(GOD_SHINING_ONE);
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_DEMON_BLADE));
    // The equipment slot holds a pack slot number, so 0 means the demon blade just put in slot 0.
    you.equipment[EQ_WEAPON] = 0;
    pray_command();
    EXPECT_TRUE(printed_in_order({"You prostrate yourself in front of the altar and pray.", "Your weapon shines brightly!",
                                  "The Shining One booms: Use this gift wisely!"}));
    // The blessing changes the item in place: both its kind and its special are rewritten, and the
    // gift is counted.
    EXPECT_EQ(you.inventory[0].kind, WPN_BLESSED_BLADE);
    EXPECT_EQ(you.inventory[0].special, SPWPN_HOLY_WRATH);
    EXPECT_EQ(you.num_gifts[GOD_SHINING_ONE], 1);

    // A prayer still running would make the command ask whether to stop instead of praying at the
    // altar again.
    you.duration[DURATION_PRAYER] = 0;
    // With the special wiped, a second blessing would be visible as holy wrath coming back. The
    // kind and the gift count keep their values from the first one.
    you.inventory[0].special = 0;
    messages.history.clear();
    pray_command();
    EXPECT_FALSE(was_printed("Your weapon shines brightly!"));
    EXPECT_EQ(you.inventory[0].special, 0);
}

TEST_F(prayer, zin_blesses_only_a_mace_that_is_no_artefact) {
    you.religion = GOD_ZIN;
    you.piety = 200;
    stand_on_altar(GOD_ZIN);
    // Piety and altar are the same as in the successful case further down, so the refusal here
    // depends on the weapon.
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_DEMON_BLADE));
    you.equipment[EQ_WEAPON] = 0;
    pray_command();
    EXPECT_FALSE(was_printed("Your weapon shines brightly!"));
    EXPECT_EQ(you.num_gifts[GOD_ZIN], 0);

    // The new item takes the place of the blade in slot 0, and the equipment entry still points
    // there. The blessing is called directly, so its false result can be checked.
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_MACE, {.flags = IFLAG_RANDART}));
    EXPECT_FALSE(bless_weapon(GOD_ZIN, SPWPN_DISRUPTION, 15));
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_MACE));
    // The first prayer started even though it blessed nothing, so it has to be ended before the
    // command can pray anew.
    you.duration[DURATION_PRAYER] = 0;
    pray_command();
    EXPECT_TRUE(was_printed("Zin booms: Use this gift wisely!"));
    EXPECT_EQ(you.inventory[0].special, SPWPN_DISRUPTION);
    EXPECT_EQ(you.inventory[0].colour, 15);
    EXPECT_EQ(you.num_gifts[GOD_ZIN], 1);
}

TEST_F(prayer, zin_feeds_a_starving_worshipper_at_the_prayer_even_during_a_timeout) {
    you.religion = GOD_ZIN;
    you.piety = 100;
    you.hunger_state = 1;
    you.nutrition = 100;
    you.gift_timeout = 20;
    // The argument tells whether the call comes from a prayer. With false the hunger goes
    // unanswered; with true the player is fed although the timeout of 20 has not run out.
    try_god_gift(false);
    EXPECT_EQ(you.nutrition, 100);
    try_god_gift(true);
    EXPECT_TRUE(was_printed("Your stomach feels content."));
    EXPECT_EQ(you.nutrition, 6000);
    // The cost is added to the timeout already running, at least 30 on top of the 20, and does not
    // replace it.
    EXPECT_GE(you.gift_timeout, 20 + 30);
}

TEST_F(prayer, the_gift_timeout_grows_to_200_and_no_further) {
    you.gift_timeout = 190;
    // 190 + 30 would be 220 and is cut to 200; the second call starts at the limit and must leave
    // it there.
    inc_gift_timeout(30);
    EXPECT_EQ(you.gift_timeout, 200);
    inc_gift_timeout(60);
    EXPECT_EQ(you.gift_timeout, 200);
}

TEST_F(prayer, other_gods_give_nothing_at_a_prayer_or_under_penance) {
    you.religion = GOD_KIKUBAAQUDGHA;
    you.piety = 250;
    // Gifts come by chance, so one silent try would prove little. Fifty at a prayer and fifty
    // under penance are made before the count is checked once for both.
    for (int i = 0; i < 50; ++i)
        try_god_gift(true);
    you.penance[GOD_KIKUBAAQUDGHA] = 1;
    for (int i = 0; i < 50; ++i)
        try_god_gift(false);
    EXPECT_EQ(you.num_gifts[GOD_KIKUBAAQUDGHA], 0);
    EXPECT_EQ(items_on(you.grid_pos), 0);
    you.penance[GOD_KIKUBAAQUDGHA] = 0;
    // The loop stops at the first gift, so exactly one item lies on the cell. The player has seen
    // no books yet, which makes the first in the god's order the one given.
    for (int i = 0; i < 200 && you.num_gifts[GOD_KIKUBAAQUDGHA] == 0; ++i)
        try_god_gift(false);
    EXPECT_EQ(you.num_gifts[GOD_KIKUBAAQUDGHA], 1);
    ASSERT_EQ(items_on(you.grid_pos), 1);
    EXPECT_EQ(current_level.items[current_level.item_grid(you.grid_pos)].kind, BOOK_NECROMANCY);
    EXPECT_GT(you.gift_timeout, 0);
}

TEST_F(prayer, book_gifts_go_through_the_unseen_books_in_order) {
    you.had_book[BOOK_NECROMANCY] = true;
    EXPECT_EQ(god_gift_book_kind(GOD_KIKUBAAQUDGHA), BOOK_DEATH);
    for (int kind : {BOOK_DEATH, BOOK_UNLIFE, BOOK_NECRONOMICON})
        you.had_book[kind] = true;
    EXPECT_EQ(god_gift_book_kind(GOD_KIKUBAAQUDGHA), -1);

    // One of the two conjuration books is enough to move on to BOOK_POWER. Skill in summonings
    // brings BOOK_CALLINGS forward; without the skill it waits until the power and annihilation
    // books have been seen.
    you.had_book[BOOK_CONJURATIONS_I] = true;
    EXPECT_EQ(god_gift_book_kind(GOD_VEHUMET), BOOK_POWER);
    you.skills[SKILL_SUMMONINGS] = 3;
    EXPECT_EQ(god_gift_book_kind(GOD_VEHUMET), BOOK_CALLINGS);
    you.skills[SKILL_SUMMONINGS] = 0;
    you.had_book[BOOK_POWER] = you.had_book[BOOK_ANNIHILATIONS] = true;
    EXPECT_EQ(god_gift_book_kind(GOD_VEHUMET), BOOK_CALLINGS);
    you.had_book[BOOK_CONJURATIONS_I] = false;
    // Either conjuration book is a valid answer here, so the test accepts both.
    const int conjurations = god_gift_book_kind(GOD_VEHUMET);
    EXPECT_TRUE(conjurations == BOOK_CONJURATIONS_I || conjurations == BOOK_CONJURATIONS_II);
}

TEST_F(prayer, okawaru_counts_the_missiles_of_the_launcher_or_darts) {
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_BOW));
    item_record arrows = make_item(ICLASS_MISSILE, MI_ARROW);
    arrows.quantity = 12;
    put_in_pack(1, arrows);
    item_record darts = make_item(ICLASS_MISSILE, MI_DART);
    darts.quantity = 5;
    put_in_pack(2, darts);
    const item_record* bow = find_launcher_for_skill(SKILL_BOWS);
    ASSERT_NE(bow, nullptr);
    // The bow counts the 12 arrows and leaves out the 5 darts; a null launcher stands for throwing
    // by hand and counts the darts.
    EXPECT_EQ(count_missiles_for_launcher(bow), 12);
    EXPECT_EQ(count_missiles_for_launcher(nullptr), 5);
    EXPECT_EQ(find_launcher_for_skill(SKILL_CROSSBOWS), nullptr);
}

}  // namespace

TEST_F(prayer, nemelex_gives_a_deck_by_the_sacrifices_and_waits_for_the_counter) {
    you.religion = GOD_NEMELEX_XOBEH;
    you.piety = 200;
    // The large potion value outweighs the other classes, which have had nothing sacrificed, and
    // so decides which deck is given.
    you.sacrifice_value[ICLASS_POTION] = 1000000;
    for (int i = 0; i < 200 && you.num_gifts[GOD_NEMELEX_XOBEH] == 0; ++i)
        try_god_gift(false);
    ASSERT_EQ(items_on(you.grid_pos), 1);
    const item_record& deck = current_level.items[current_level.item_grid(you.grid_pos)];
    EXPECT_EQ(deck.item_class, ICLASS_MISC);
    EXPECT_EQ(deck.kind, MISC_DECK_OF_WONDERS);
    EXPECT_GE(deck.plus, 4);
    EXPECT_TRUE(printed_in_order({"Nemelex Xobeh grants you a gift!", "Something appears at your feet!"}));
    EXPECT_EQ(you.attribute[ATTR_CARD_GIFT_COUNTER], 10);
    EXPECT_GT(you.gift_timeout, 0);
    // With the timeout cleared, the card counter is what remains to hold back a second deck.
    you.gift_timeout = 0;
    for (int i = 0; i < 100; ++i)
        try_god_gift(false);
    EXPECT_EQ(items_on(you.grid_pos), 1) << "the counter blocks the next deck";
}
