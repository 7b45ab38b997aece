/*
 * Lets the player exchange the letters of pack items, spells or abilities. Each branch asks for a
 * source and then a target, and finishes with a swap, so whatever held the target letter takes the
 * old one and nothing is lost. Items trade pack slots, while spells and abilities trade entries in
 * the letter tables kept in the player record. Giving up at either prompt returns before the swap
 * and leaves the letters as they were.
 */
#include "game/letter_adjustment.h"

#include <cctype>
#include <utility>
#include <vector>

#include "core/text_helpers.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_selectors.h"
#include "items/pack_items.h"
#include "game/inventory_slots.h"
#include "magic/spell_letters.h"
#include "magic/spell_list.h"
#include "magic/spell_table.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/canned_messages.h"
#include "religion/ability_menu.h"
#include "religion/ability_table.h"
#include "religion/talents.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/message.h"

namespace {

constexpr int escape_key = 27;

// ASCII only: the letter indexes a table of 52, and the user's locale may call more bytes letters.
bool is_letter(int key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

void name_spell_letter(int letter) {
    mpr_fmt("%c - %s", letter, spell_title(spell_by_letter(letter)));
}

// The letter to move a spell to; 0 when the player gave up.
int read_target_spell_letter() {
    // Only a letter or escape leaves this loop. A key that came back from the spell list passes
    // the same tests as a typed one, and anything else brings the prompt again.
    for (;;) {
        mpr("Adjust to which letter?", MSGCH_PROMPT);
        int key = getch();
        if (key == '*' || key == '?')
            key = show_spell_list();
        if (key == escape_key) {
            print_canned_message(MSG_OK);
            return 0;
        }
        if (is_letter(key))
            return key;
    }
}

bool knows_any_spell() {
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot)
        if (you.spells[slot] != SPELL_NONE)
            return true;
    return false;
}

}  // namespace

void adjust_letters() {
    mpr("Adjust (i)tems, (s)pells, or (a)bilities?", MSGCH_PROMPT);
    // Lowercasing makes 'I' work like 'i'; escape is not a letter and passes through unchanged.
    const int key = std::tolower(read_key_skip_prefix());
    if (key == 'i')
        adjust_item_letters();
    else if (key == 's')
        adjust_spell_letters();
    else if (key == 'a')
        adjust_ability_letters();
    else if (key == escape_key)
        print_canned_message(MSG_OK);
    else
        print_canned_message(MSG_HUH);
}

void adjust_item_letters() {
    if (count_pack_items() < 1) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return;
    }
    const int from = prompt_for_inventory_item("Adjust which item?", MENU_INVENTORY, SELECTOR_ANY, true, true, true,
                                               0, nullptr, 0);
    // A negative slot means nothing was picked, so it must be caught before it indexes the
    // inventory.
    if (from < 0) {
        print_canned_message(MSG_OK);
        return;
    }
    mpr(item_display_name(you.inventory[from], DESC_INVENTORY_EQUIP));
    const int to = prompt_for_inventory_item("Adjust to which letter?", MENU_INVENTORY, SELECTOR_ANY, false, false,
                                             true, 0, nullptr, 0);
    if (to < 0) {
        print_canned_message(MSG_OK);
        return;
    }
    swap_pack_slots(from, to, true);
}

void adjust_spell_letters() {
    if (!knows_any_spell()) {
        mpr("You don't know any spells.");
        return;
    }
    mpr("Adjust which spell?", MSGCH_PROMPT);
    // With auto_list set, no key is read here and the list opens at once.
    int from = current_options.auto_list ? '?' : getch();
    if (from == '*' || from == '?')
        from = show_spell_list();
    // Covers escape as well as stray keys, and keeps non-letters away from the table lookups
    // below.
    if (!is_letter(from)) {
        print_canned_message(MSG_OK);
        return;
    }
    if (spell_by_letter(from) == SPELL_NONE) {
        mpr("You don't know that spell.");
        return;
    }
    name_spell_letter(from);
    const int to = read_target_spell_letter();
    if (to == 0)
        return;
    // One swap serves both cases: a free target letter simply hands its empty entry back to the
    // old letter.
    std::swap(you.spell_letter_table[letter_to_index(from)], you.spell_letter_table[letter_to_index(to)]);
    name_spell_letter(to);
    // After the swap the old letter names a spell only if the target letter had one, so a plain
    // move prints one line and an exchange prints two.
    if (spell_by_letter(from) != SPELL_NONE)
        name_spell_letter(from);
}

void adjust_ability_letters() {
    const std::vector<talent> list = check_ability_usable(false);
    if (list.empty()) {
        mpr("You don't currently have any abilities.");
        return;
    }
    const talent* chosen =
        prompt_for_talent(list, "Adjust which ability? (? or * to list)", "No such ability.", true);
    // A talent that found no letter has none to move; nothing indexes the table with it.
    if (chosen == nullptr || !is_letter(chosen->hotkey))
        return;
    const int from = chosen->hotkey;
    mpr_fmt("%c - %s", from, ability_name(chosen->which));
    mpr("Adjust to which letter?", MSGCH_PROMPT);
    const int to = getch();
    // Unlike the spell prompt, this one does not ask again: escape or a digit ends the command.
    if (!is_letter(to)) {
        print_canned_message(MSG_HUH);
        return;
    }
    if (to == from) {
        mpr("That would be singularly pointless.");
        return;
    }
    // Looked up before the swap, and used only to choose the message; the swap below is the same
    // either way.
    const talent* other = talent_with_hotkey(list, to);
    if (other != nullptr)
        mpr_fmt("Swapping with: %c - %s", to, ability_name(other->which));
    else
        mpr_fmt("Moving to: %c - %s", to, ability_name(chosen->which));
    std::swap(you.ability_letter_table[letter_to_index(from)], you.ability_letter_table[letter_to_index(to)]);
}
