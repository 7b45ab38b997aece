/*
 * Removes one spell chosen by letter and gives back its mana cost as magic points. The letter is
 * mapped to a spell slot, then a skill roll may go wrong, in which case the map memory fades and
 * the spell stays known. Escape is the one way out that returns 0.
 */
#include "magic/selective_amnesia.h"

#include "core/random.h"
#include "magic/spell_list.h"
#include "magic/spell_table.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/magic_points.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/map_memory.h"
#include "world/player.h"

namespace {

constexpr int escape_key = 27;

bool is_letter(int key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// A letter, or Escape; the list keys open "Your Spells" and take the letter chosen there.
int read_forget_key() {
    for (;;) {
        mpr("Forget which spell ([?*] list [ESC] exit)? ", MSGCH_PROMPT);
        int key = getch();
        if (key == escape_key)
            return escape_key;
        if (key == '?' || key == '*') {
            // The list's answer takes the place of the key; if it is no letter, Escape included,
            // the question is asked again.
            key = show_spell_list();
            redraw_everything();
        }
        if (is_letter(key))
            return key;
        mesclr();
    }
}

}  // namespace

int cast_selective_amnesia(bool no_failure) {
    if (you.spell_no == 0) {
        mpr("You don't know any spells.");
        return 1;
    }
    const int key = read_forget_key();
    if (key == escape_key)
        return 0;
    const int slot = letter_to_spell_slot(key);
    if (slot < 0) {
        mpr("You don't know that spell.");
        return 1;
    }
    // Read before the slot is forgotten, since the cost is looked up afterwards.
    const int spell = you.spells[slot];
    // A tie succeeds, so a level 1 spell, whose draw is always 0, cannot fail. With no_failure or
    // Sif Muna, neither number is drawn.
    if (!no_failure && you.religion != GOD_SIF_MUNA
        && random2(you.skills[SKILL_SPELLCASTING]) < random2(spell_level(spell))) {
        mpr("Oops! This spell sure is a blunt instrument.");
        // The amount runs from 20 to 69, which fits the unsigned char.
        fade_map_memory(static_cast<unsigned char>(20 + random2(50)));
        return 1;
    }
    forget_spell_slot(slot);
    const int cost = spell_mana_cost(spell);
    if (cost > 0) {
        gain_magic_points(cost);
        mpr("The spell releases its latent energy back to you as it unravels.");
    }
    return 1;
}
