// Casting a spell: the cast command, the one entry through which every spell takes effect,
// and what a cast costs and teaches.
#pragma once

// The cast command; true when the player's turn was used.
bool cast_spell_command();
// 0 aborted (nothing paid), 1 failed or refused after starting (paid), 2 carried out. Power 0
// means the player's own power; check_failure makes the failure roll. Draws.
int dispatch_spell(int spell, int power, bool check_failure);
// True, with the reason, when the player may not cast the spell at all now.
bool spell_blocked_now(int spell);
// The staff's identification, and after a carried-out spell the gods, fire and noise.
void spell_cast_aftermath(int spell, bool after_miscast);
// Practice of the spell's schools and, when asked, of Spellcasting. Draws.
void train_spell_skills(int spell, bool train_spellcasting, bool succeeded);
// "You feel a surge of power!" and its kin for the equipment that shapes the spell.
void spell_enhancement_message(int spell);
// Names the one unknown ring of fire or ice that a Fire or Ice spell reveals; true then.
bool identify_elemental_ring(int spell);
// The spell has the Enchantment, Divination or Translocation school.
bool spell_is_utility(int spell);
bool spell_is_demonic(int spell);
// The adverb and noun of the enhancement message for enhancers e: "You feel a%s %s".
const char* enhancement_adverb(int enhancers);
