/*
 * Checks how pack, spell and ability letters are changed, by queuing keys on a fresh game_session
 * and running the adjust functions on them. The keys must be queued before the call, since the
 * questions read them while it runs. Results are read from the global you (inventory and letter
 * tables) and from the newest printed message. The two letter tables are indexed by letter and
 * hold what the letter stands for, with -1 for a free letter.
 */
#include "game/letter_adjustment.h"

#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "game/inventory_slots.h"
#include "core/text_helpers.h"
#include "magic/spell_letters.h"
#include "names/ability_type.h"
#include "names/god_names.h"
#include "religion/ability_use.h"
#include "world/player.h"

namespace {

item_record weapon_item() {
    item_record item;
    item.item_class = ICLASS_WEAPON;
    item.kind = 0;
    item.quantity = 1;
    return item;
}

// The adjust command's question answered with the first key, the rest typed as asked.
void adjust_letters_with_keys(game_session& game, const std::string& keys) {
    game.host.push_text(keys);
    adjust_letters();
}

}  // namespace

TEST(letter_adjustment, swapping_keeps_letters_and_equipment_with_the_items) {
    game_session game;
    // Slot 4 gets a letter but no item, so the swap has a letter on both sides and a weapon on
    // one.
    you.inventory[0] = weapon_item();
    you.inventory[0].pack_letter = 'a';
    you.inventory[4].pack_letter = 'e';
    you.equipment[EQ_WEAPON] = 0;
    // Cleared first, so that the last check proves the swap itself set it.
    you.wield_change = false;
    swap_pack_slots(0, 4, false);
    EXPECT_TRUE(item_record_in_use(you.inventory[4]));
    EXPECT_FALSE(item_record_in_use(you.inventory[0]));
    // The letter belongs to the slot: the weapon was a in slot 0 and reads e in slot 4, and link
    // follows the new slot number.
    EXPECT_EQ(you.inventory[4].pack_letter, 'e');
    EXPECT_EQ(you.inventory[0].pack_letter, 'a');
    EXPECT_EQ(you.inventory[4].link, 4);
    // Equipment stores a pack index, so it has to change from 0 to 4 with the item; otherwise the
    // wielded weapon would be an empty slot.
    EXPECT_EQ(you.equipment[EQ_WEAPON], 4);
    EXPECT_TRUE(you.wield_change);
}

TEST(letter_adjustment, the_table_question_takes_i_s_a_or_gives_up) {
    game_session game;
    const struct {
        const char* keys;
        const char* answer;
    } rows[] = {
        {"i", "You aren't carrying anything."},
        {"S", "You don't know any spells."},
        {"\x1b", "Okay, then."},
        {"z", "Huh?"},
    };
    // All rows share one session without items or spells, so the newest message is the one
    // compared.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        game.host.push_text(row.keys);
        adjust_letters();
        EXPECT_EQ(printed_messages().back(), row.answer);
    }
}

TEST(letter_adjustment, a_spell_moves_to_another_letter_or_its_own) {
    game_session game;
    current_options.auto_list = false;  // the letters are typed, not chosen from the list
    you.spells[0] = 5;
    you.spell_letter_table[0] = 0;  // a
    // The first key names the spell, the second its new letter. a is index 0 and c is index 2, so
    // entry 0 becomes -1 and entry 2 takes spell slot 0.
    game.host.push_text("ac");
    adjust_spell_letters();
    EXPECT_EQ(you.spell_letter_table[0], -1);
    EXPECT_EQ(you.spell_letter_table[2], 0);
    game.host.push_text("cc");
    adjust_spell_letters();
    EXPECT_EQ(you.spell_letter_table[2], 0);
    const auto texts = printed_messages();
    // Stops the test before the two newest lines are indexed from the end, which would run out of
    // range on a shorter list.
    ASSERT_GE(texts.size(), 3u);
    // Onto its own letter the entry changes with itself and the line comes twice.
    EXPECT_EQ(texts[texts.size() - 1], texts[texts.size() - 2]);
    game.host.push_text("q");
    adjust_spell_letters();
    EXPECT_EQ(printed_messages().back(), "You don't know that spell.");
}

namespace {

TEST(letter_adjustment, under_auto_list_the_spell_is_chosen_from_the_list) {
    game_session game;
    current_options.auto_list = true;
    // The two spells fill spell slots 0 and 1 under a and b. Choosing b and then a exchanges the
    // entries, because a is already taken.
    add_known_spell(5);
    add_known_spell(6);
    game.host.push_text("b?a");  // b chosen from the list, then a from the list opened by ?
    adjust_spell_letters();
    EXPECT_EQ(you.spell_letter_table[1], 0);
    EXPECT_EQ(you.spell_letter_table[0], 1);
}

}  // namespace

TEST(letter_adjustment, an_ability_moves_or_swaps_its_letter) {
    game_session game;
    you.religion = GOD_TROG;
    you.piety = 60;
    // Has to follow religion and piety, from which the ability letters are filled.
    refresh_god_ability_slots();  // Berserk a, Trog's Hand b, Renounce Religion X
    // The first a answers which kind to adjust, the second picks Berserk, and d is its new letter.
    // Since d is free, a is left at -1.
    adjust_letters_with_keys(game, "aad");
    EXPECT_EQ(printed_messages().back(), "Moving to: d - Berserk");
    EXPECT_EQ(you.ability_letter_table[letter_to_index('d')], ABIL_TROG_BERSERK);
    EXPECT_EQ(you.ability_letter_table[letter_to_index('a')], -1);
    // X is taken, so the two entries trade places instead of one being overwritten.
    adjust_letters_with_keys(game, "adX");
    EXPECT_EQ(printed_messages().back(), "Swapping with: X - Renounce Religion");
    EXPECT_EQ(you.ability_letter_table[letter_to_index('X')], ABIL_TROG_BERSERK);
    EXPECT_EQ(you.ability_letter_table[letter_to_index('d')], ABIL_RENOUNCE_RELIGION);
    const struct {
        const char* keys;
        const char* answer;
    } refusals[] = {
        {"aXX", "That would be singularly pointless."},
        {"aX?", "Huh?"},
        {"aq", "No such ability."},
        {"a ", "Okay, then."},
    };
    // Berserk sits on X when these start. None of the four answers may move it, which the check
    // after the loop confirms.
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.keys);
        adjust_letters_with_keys(game, row.keys);
        EXPECT_EQ(printed_messages().back(), row.answer);
    }
    EXPECT_EQ(you.ability_letter_table[letter_to_index('X')], ABIL_TROG_BERSERK);
}

TEST(letter_adjustment, no_abilities_no_adjustment) {
    game_session game;
    adjust_letters_with_keys(game, "a");
    EXPECT_EQ(printed_messages().back(), "You don't currently have any abilities.");
}
