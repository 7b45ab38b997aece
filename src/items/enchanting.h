// Enchanting the wielded weapon and worn armour, and making a temporary weapon brand last.
#pragma once

enum enchant_stat : int {
    ENCHANT_ACCURACY = 0,
    ENCHANT_DAMAGE = 1,
};

// The wielded weapon or missiles gain a point of which (missiles only ever accuracy); quiet
// keeps the weapon messages back. True when the effect was noticeable.
bool enchant_weapon(int which, bool quiet);
// Worn hides become their armour; otherwise one worn piece gains a plus. True when noticeable.
bool enchant_armour();
// A running temporary brand on the wielded weapon becomes permanent where its brand allows,
// with its side effect; true when it did.
bool affix_weapon_brand();
// The worn armour slot (1 to 6) chosen with equal chance among the filled ones that pass the
// filter; -1 when none does.
int random_worn_armour_slot(bool (*eligible)(int pack_slot));
// Three dice of fire (of damage_sides faces) of radius 2 centred on the player, thrown by the
// player; aux_source names the cause.
void fiery_explosion_on_player(const char* aux_source, int damage_sides = 10);
