// The player's known spells and the "Your Spells" list.
#include "magic/spell_list.h"

#include <algorithm>
#include <memory>

#include "core/text_helpers.h"
#include "describe/spell_description.h"
#include "magic/spell_letters.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "player/player_helpers.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "ui/toggle_menu.h"
#include "world/player.h"

namespace {

constexpr int spell_fireball = 6;
constexpr int spell_delayed_fireball = 11;
// Light grey: the more line must show on the console's black background.
constexpr int toggle_hint_colour = 7;
constexpr int spell_list_flags = MENU_SINGLE_SELECT | MENU_LEAVE_ON_SELECT | MENU_ALWAYS_MORE | MENU_MARKUP;

// Pads but does not cut: text already at or over the width comes back whole and pushes the columns
// after it to the right.
std::string padded(const std::string& text, std::size_t width) {
    std::string line = text;
    if (line.size() < width)
        line.append(width - line.size(), ' ');
    return line;
}

}  // namespace

std::string spell_school_names(int spell) {
    std::string names;
    // Each school is a single bit, so shifting left visits them one by one up to Holy.
    for (unsigned bit = SCHOOL_CONJURATION; bit <= SCHOOL_HOLY; bit <<= 1) {
        if (!spell_has_school(spell, bit))
            continue;
        if (!names.empty())
            names += "/";
        names += spell_school_name(bit);
    }
    return names;
}

// The slot must be in range and hold a spell, because the count at the end drops without checking
// either.
bool forget_spell_slot(int slot) {
    you.spells[slot] = SPELL_NONE;
    // The loop runs on after a match because several letters may point at the same slot.
    for (int letter = 0; letter < ENDOFPACK; ++letter)
        if (you.spell_letter_table[letter] == slot)
            you.spell_letter_table[letter] = -1;
    --you.spell_no;
    return true;
}

int letter_to_spell_slot(int letter) {
    const bool is_letter = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    // The key is tested before it is converted, so the 0 that show_spell_list returns for no
    // choice ends as -1 here.
    return is_letter ? you.spell_letter_table[letter_to_index(letter)] : -1;
}

int spell_levels_needed(int spell) {
    const int level = spell_level(spell);
    // With Fireball known, only the difference is charged: if the levels were 6 and 7, Delayed
    // Fireball would need 1 more.
    if (spell == spell_delayed_fireball && player_knows_spell(spell_fireball))
        return level - spell_level(spell_fireball);
    if (spell == spell_fireball && player_knows_spell(spell_delayed_fireball))
        return 0;
    return level;
}

int player_spell_levels_left() {
    // At experience level 10 with Spellcasting 5 this starts from 10 + 10 - 1 = 19 levels.
    int left = std::min(you.experience_level + 2 * you.skills[SKILL_SPELLCASTING] - 1, 99);
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot)
        if (you.spells[slot] != SPELL_NONE)
            left -= spell_level(you.spells[slot]);
    // The loop has charged for both spells, so Fireball's share is given back and the pair costs
    // what Delayed Fireball does alone. This has to agree with spell_levels_needed.
    if (player_knows_spell(spell_fireball) && player_knows_spell(spell_delayed_fireball))
        left += spell_level(spell_fireball);
    return std::max(left, 0);
}

std::string spell_type_line(int spell) {
    // Schools start at column 30, the success word at 60 and the level at 72, to line up with the
    // menu title.
    std::string line = padded(spell_title(spell), 30) + spell_school_names(spell);
    line = padded(line, 60);
    line += padded(failure_rate_word(spell_failure_chance(spell)), 12);
    return line + std::to_string(spell_level(spell));
}

std::string spell_power_line(int spell) {
    return padded(spell_title(spell), 30) + padded(spell_power_bar(spell), 30) + padded(spell_hunger_word(spell), 12)
           + std::to_string(spell_level(spell));
}

int show_spell_list() {
    ToggleableMenu menu(spell_list_flags);
    menu.set_title(new ToggleableMenuEntry(
        " Your Spells                      Type                          Success   Level",
        " Your Spells                      Power                         Hunger    Level", MEL_TITLE));
    menu.set_highlighter(nullptr);
    menu.set_more(formatted_text("Press '!' to toggle spell view.", toggle_hint_colour));
    menu.add_toggle_key('!');
    // Walking the letters and not the slots lists the spells in letter order. Each entry carries
    // both views, so the toggle key has nothing to recompute.
    for (int index = 0; index < ENDOFPACK; ++index) {
        const int letter = index_to_letter(index);
        const int spell = spell_by_letter(letter);
        if (spell != SPELL_NONE)
            menu.add_entry(new ToggleableMenuEntry(spell_type_line(spell), spell_power_line(spell), MEL_ITEM, 1, letter));
    }
    const std::vector<MenuEntry*> chosen = menu.show();
    redraw_everything();
    return chosen.empty() || chosen[0]->hotkeys.empty() ? 0 : chosen[0]->hotkeys[0];
}

void list_spells_command() {
    if (you.spell_no == 0) {
        mpr("You don't know any spells.");
        return;
    }
    const int letter = show_spell_list();
    // Covers leaving the menu without a choice as well as a letter bound to nothing.
    if (letter_to_spell_slot(letter) < 0)
        return;
    describe_spell(spell_by_letter(letter));
    redraw_everything();
}
