// The player's resistance to enchantments and the warding that keeps summoned creatures off.
#pragma once

// Experience level times the species' factor, plus items, the Enchantments skill, the mutation
// and lich form.
int player_magic_resistance();
// Draws twice: true when the player shrugs off an enchantment of that power.
bool player_resists_magic(int power);
// 0 to 30: the amulet of warding, else Vehumet's ward while praying with enough piety.
int player_warding_strength();
