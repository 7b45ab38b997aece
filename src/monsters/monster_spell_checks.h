// The small tests of a monster's spells that spell choice and movement ask.
#pragma once

class monsters;

// A spellcaster with a spell other than Teleport Self, Haste, Invisibility, Lesser Healing
// and Blink.
bool monster_has_offensive_spells(const monsters& monster);
// A type with real spells and any spell slot filled.
bool monster_has_wizard_spells(const monsters& monster);
// The Fiend, or a slot holding Smiting, Symbol of Torment or Hellfire Burst.
bool monster_has_smite_spells(const monsters& monster);
// A slot holds a spell cast at a foe, or a smiting spell.
bool monster_has_ranged_spell(const monsters& monster);
// Able to rage, neither hasted nor about to teleport, its foe within 3; with check_spells no
// spell but Berserker Rage in its slots.
bool monster_should_go_berserk(const monsters& monster, bool check_spells);
// Whether casting the spell now would do nothing; a clever caster also judges its foe's magic
// resistance. Draws.
bool monster_spell_useless(const monsters& monster, int spell);
// monster_spell_useless for each slot in order, a useless one set to 250; the foe's magic
// resistance is worked out once for all of them. True when a spell is left.
bool strike_useless_slots(const monsters& monster, int (&slots)[6]);
// Teleport Self or Blink.
bool spell_is_escape(const monsters& monster, int spell);
// A spell of the Summoning school; false for a number without a spell.
bool spell_is_summoning(int spell);
// Teleport Self, Teleport Other and Lesser Healing always; Blink and Blink Other only next to
// the foe; any other summoning only away from it; 250 never.
bool spell_is_good_for_emergency(const monsters& monster, int spell);
// Not useless now, and Invisibility, Haste, Lesser Healing or Animate Dead, or a summoning
// one time in four. Draws.
bool spell_is_good_out_of_combat(const monsters& monster, int spell);
