// Elements and acid reaching the player: resistances against the damage, carried items that
// burn, freeze or rot, and acid on armour, weapon and skin.
#pragma once

// Flavours as the bolts number them.
enum element_flavour : int {
    element_fire = 2,
    element_cold = 3,
    element_electricity = 5,
    element_poison = 6,
    element_negative = 7,
    element_acid = 8,
    element_negative_all_or_nothing = 9,
    element_spores = 11,
    element_strong_poison = 12,
    element_hellfire_flavour = 13,
    element_steam = 15,
    element_holy = 18,
    element_fragmentation = 19,
    element_hellfire = 20,
    element_ice = 23,
};

// Scrolls, potions or food (corpses too) for the flavour; 100 for none.
int element_item_class(int flavour);
// The damage left after the player's resistances, with their messages; melts an icy shield
// for fire-like flavours. Divisions truncate.
int player_elemental_damage(int damage, int flavour);
// Ends a running icy shield with its message and the armour class redrawn.
void melt_icy_shield();
// Melts an icy shield for fire-like flavours; with strength above 0 carried items may go.
void expose_player_to_element(int flavour, int strength);
// Each unit of the flavour's class goes with strength in 100; one message for the lot.
void destroy_carried_items_by_element(int flavour, int strength);
// Acid over the body: worn armour corrodes, bare skin burns.
void splash_player_with_acid(int strength);
// Acid on the weapon, else the gloves, else the hands.
void acid_on_weapon_or_hands(int strength);
// One worn or carried item loses a point of enchantment unless it resists.
void corrode_pack_item(int pack_slot);
