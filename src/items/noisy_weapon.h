// Talking weapons: the Singing Sword and artefacts with the noises property speak through the
// "speak" entries or their fallbacks; and the one per-turn handler of every wielded special item.
#pragma once

#include <string>

#include "world/item_record.h"

// A line a weapon says and the channel it goes to.
struct weapon_line {
    int channel = 0;
    std::string text;
};

// The line a drawn "speak" text gives (empty when the entry was missing): a channel word and
// colon in front pick the channel, a visual, spell or enchantment text gives way to the fallback
// ("@The_weapon@ sings." for the Singing Sword, "You hear a strange noise." for the others), and
// the placeholders take the weapon's name. Replacements never rescan what they put in.
weapon_line weapon_line_from_text(std::string text, bool singing_sword, const std::string& weapon_name);

// With chance 1/20, unless the player is silenced, the weapon says its line and the player's
// cell makes a noise of 25. True when it spoke.
bool weapon_speaks(const item_record& weapon, bool singing_sword);

// The per-turn effect of the item the special-wield state belongs to: speech, curses, plusses,
// torment, the rising dead or shadows. A change of plus, plus2 or colour asks for the weapon
// line to be redrawn. Nothing when no item is wielded.
void noisy_weapon_speech();
