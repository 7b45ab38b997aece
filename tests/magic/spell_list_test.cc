/*
 * Checks how spells are learned, forgotten and counted against the player's spell levels, and how
 * the list menu shows them. Spells sit in slots and a separate table ties letters to slots, so the
 * tests look at both. The menu tests use the host's refill hook, which runs when the menu waits
 * for a key: the hook reads the rows as drawn and then queues the next key.
 */
#include "magic/spell_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/view_level.h"
#include "../support/printed_messages.h"
#include "../support/text_databases.h"
#include "magic/spell_letters.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "world/player.h"

namespace {

constexpr int magic_dart = 5, fireball = 6, delayed_fireball = 11, lehudibs_spear = 54, lesser_healing = 38,
              olgrebs_radiance = 36, bolt_of_magma = 18;

class known_spells : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        init_spell_index();
        you.intel = 10;
    }
    // The screen as the menu shows it when it first waits for a key, then each time after the
    // keys of the script, which ends with Escape.
    std::vector<std::string> menu_screens(const std::string& keys, int& chosen) {
        std::vector<std::string> screens;
        std::size_t next = 0;
        // The hook holds references to locals of this method, so it is cleared before they go out
        // of scope. Escape follows the last scripted key, which gives keys.size() + 1 screens when
        // no key closes the menu earlier.
        host().refill = [&] {
            std::string text;
            for (int y = 0; y < host().rows(); ++y)
                text += host().row_text(y) + "\n";
            screens.push_back(text);
            host().push_char(next < keys.size() ? static_cast<unsigned char>(keys[next++]) : 27);
        };
        chosen = show_spell_list();
        host().refill = nullptr;
        return screens;
    }
};

TEST_F(known_spells, forgetting_frees_the_slot_and_the_letter_for_the_next_spell) {
    add_known_spell(magic_dart);
    add_known_spell(fireball);
    add_known_spell(lesser_healing);
    ASSERT_EQ(letter_to_spell_slot('b'), 1);
    // The count drops to 2, and the next spell learned fills the gap at slot 1 and letter 'b'
    // instead of going to slot 3.
    forget_spell_slot(1);
    EXPECT_EQ(you.spell_no, 2);
    EXPECT_EQ(spell_by_letter('b'), SPELL_NONE);
    EXPECT_EQ(letter_to_spell_slot('b'), -1);
    add_known_spell(bolt_of_magma);
    EXPECT_EQ(you.spells[1], bolt_of_magma);
    EXPECT_EQ(letter_to_spell_slot('b'), 1);
    EXPECT_EQ(letter_to_spell_slot('?'), -1);
    EXPECT_EQ(spell_by_letter('?'), SPELL_NONE);
    EXPECT_EQ(spell_by_letter('z'), SPELL_NONE);
}

TEST_F(known_spells, fireball_and_delayed_fireball_share_their_levels) {
    EXPECT_EQ(spell_levels_needed(fireball), 6);
    EXPECT_EQ(spell_levels_needed(delayed_fireball), 7);
    you.experience_level = 10;
    you.skills[SKILL_SPELLCASTING] = 5;
    // 19 fits 9 for the experience levels after the first plus 2 x 5 for Spellcasting.
    EXPECT_EQ(player_spell_levels_left(), 19);
    add_known_spell(fireball);
    add_known_spell(delayed_fireball);
    // Knowing one makes the other cheaper. The pair takes 7 levels in all, so Delayed Fireball
    // costs only 1 on top of Fireball's 6.
    EXPECT_EQ(spell_levels_needed(fireball), 0);
    EXPECT_EQ(spell_levels_needed(delayed_fireball), 1);
    EXPECT_EQ(player_spell_levels_left(), 19 - 7);
    // Two copies at 8 levels each: 12 - 16 would be -4.
    add_known_spell(lehudibs_spear);
    add_known_spell(lehudibs_spear);
    EXPECT_EQ(player_spell_levels_left(), 0);  // never below 0
    you.experience_level = 27;
    you.skills[SKILL_SPELLCASTING] = 40;
    // 26 + 80 = 106 is cut to 99 before the 23 levels in use come off, leaving 76; cutting last
    // would give 83.
    EXPECT_EQ(player_spell_levels_left(), 99 - 7 - 16);  // at most 99 before the spells
}

TEST_F(known_spells, the_two_views_of_a_line) {
    // The title starts at column 0, the schools at 30, the success word at 60 and the level at 72.
    // "Fair" comes from a failure chance of 45.
    EXPECT_EQ(spell_type_line(magic_dart),
              "Magic Dart                    Conjuration                   Fair        1");
    // The columns stay the same, with the power bar in place of the schools and the hunger in
    // place of the success word.
    EXPECT_EQ(spell_power_line(magic_dart),
              "Magic Dart                    #...                          Moderate    1");
    EXPECT_EQ(spell_power_line(lesser_healing),
              "Lesser Healing                N/A                           Moderate    2");
    // A long title pushes the schools along; past 60 columns nothing is filled.
    const std::string long_line = spell_type_line(olgrebs_radiance);
    EXPECT_EQ(long_line.substr(0, 31), "Olgreb's Toxic Radiance       P");
    EXPECT_EQ(spell_type_line(bolt_of_magma).substr(30, 30), "Conjuration/Fire/Earth        ");
}

TEST_F(known_spells, the_list_toggles_its_views_and_returns_the_chosen_letter) {
    add_known_spell(magic_dart);
    add_known_spell(lesser_healing);
    std::swap(you.spell_letter_table[0], you.spell_letter_table[25]);  // Magic Dart on 'z'
    int chosen = -1;
    const std::vector<std::string> screens = menu_screens("!", chosen);
    ASSERT_GE(screens.size(), 2U);
    EXPECT_NE(screens[0].find("Your Spells                      Type"), std::string::npos);
    EXPECT_NE(screens[0].find("Press '!' to toggle spell view."), std::string::npos);
    // Lines go by letter, not by slot: Magic Dart is in slot 0 but now comes after 'b'.
    EXPECT_LT(screens[0].find("b - Lesser Healing"), screens[0].find("z - Magic Dart"));
    EXPECT_NE(screens[0].find("Fair"), std::string::npos);
    EXPECT_NE(screens[1].find("Your Spells                      Power"), std::string::npos);
    EXPECT_NE(screens[1].find("z - Magic Dart                    #..."), std::string::npos);
    EXPECT_EQ(chosen, 0);

    menu_screens("z", chosen);
    EXPECT_EQ(chosen, 'z');
}

TEST_F(known_spells, the_toggle_hint_shows_on_the_black_background) {
    add_known_spell(magic_dart);
    // Stays -1 when the hint is not found, so the two checks at the end tell a missing hint from a
    // black one. The low four bits of a cell's attribute hold the text colour.
    int hint_colour = -1;
    host().refill = [&] {
        for (int y = 0; y < host().rows(); ++y) {
            const std::size_t at = host().row_text(y).find("Press '!'");
            if (at != std::string::npos)
                hint_colour = host().cell(static_cast<int>(at), y).attribute & 0x0f;
        }
        host().push_char(27);
    };
    show_spell_list();
    host().refill = nullptr;
    ASSERT_NE(hint_colour, -1) << "no toggle hint on the screen";
    EXPECT_NE(hint_colour, 0);
}

TEST_F(known_spells, the_list_command_describes_the_chosen_spell) {
    // Lives to the end of the test, as the description is looked up while the command runs.
    const text_databases_opened databases;
    add_known_spell(magic_dart);
    std::string description;
    int screens = 0;
    host().refill = [&] {
        // The list first, then the description, each answered by one key.
        if (++screens == 2)
            for (int y = 0; y < host().rows(); ++y)
                description += host().row_text(y) + "\n";
        host().push_char(screens == 1 ? 'a' : 27);
    };
    list_spells_command();
    host().refill = nullptr;
    EXPECT_NE(description.find("Magic Dart"), std::string::npos) << description;
    EXPECT_EQ(description.find("This spell has no description."), std::string::npos) << description;
}

TEST_F(known_spells, the_list_command_without_spells) {
    // No key is queued: the message takes the place of the menu.
    list_spells_command();
    EXPECT_TRUE(was_printed("You don't know any spells."));
}

}  // namespace
