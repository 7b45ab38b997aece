// The player's transformations: starting, extending and ending a form, the equipment that
// falls away, the slots body and form allow, and the Merfolk's tail in water.
#pragma once

#include <bitset>

#include "world/player.h"

// A set of equipment slots 0-9, bit n for slot n.
using equipment_slots = std::bitset<NUM_EQUIP>;

// The size class transformation_size answers for a form that leaves the species' size.
constexpr int form_keeps_species_size = 9;

// Starts a form (1-9), or extends the running one by random2 (power) turns up to 100. True
// when the form now runs; each refusal prints its one message. Draws.
bool start_transformation(int power, int form);
// Ends the running form: glyph, stats and hit points back, the Merfolk's and Naga's boots
// and a dragon's fall into what lies below. Draws only through the square's terrain.
void end_transformation();

// Worn items of the set fall away (the items stay in the pack); the cloak goes with worn body
// armour and the weapon with worn gloves. Always true.
bool remove_equipment_for_form(equipment_slots slots);
// True, with its message, when a slot of the set holds a cursed item.
bool cursed_equipment_blocks_form(equipment_slots slots);
// Every pack item goes onto the player's square, not as the player's drop; an item the floor
// has no room for stays in the pack.
void drop_whole_pack();
// Recomputes the maximum hit points, then hit points x tenths / 10, no higher than it.
void scale_hit_points_for_form(int tenths);

// Slot 0-6 for the wield and wear checks. The species' body and the mutations, then, unless
// ignore_temporary, the running form.
bool can_equip_slot(int slot, bool ignore_temporary);
// The size class of p's form, 0-7, or form_keeps_species_size.
int transformation_size(const player& p);
// Any form but none and blade hands; with the flag, lich and statue keep the body too.
bool form_changes_body(bool except_lich_and_statue);
// Blade hands, dragon and serpent cut without a weapon.
bool form_cuts_bare_handed(int form);
// A Merfolk enters water: the form ends, boots fall away and body armour too unless it is
// light. The caller says so.
void merfolk_grow_tail();
