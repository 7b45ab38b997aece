// The breath of dragons, hell hounds and draconians: what each kind breathes.
#pragma once

class monsters;
struct bolt;

// The type that picks a monster's breath and ability: a draconian's colour species, else its
// own type.
int monster_ability_kind(const monsters& monster);
// Fills the beam with the monster's breath; a kind that breathes nothing keeps the flavour,
// colour and cause of death it had and gets an empty name. The caller traces and fires it.
bolt& monster_breath_name(monsters& monster, bolt& beam);
