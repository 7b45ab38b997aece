// Temporary brands on the wielded weapon and poison on wielded ammunition.
#pragma once

// What Maxwell's Silver Hammer asks for: the vorpal brand, on crushing weapons only.
constexpr int SILVER_HAMMER_BRAND = 31;

// The wielded weapon takes the brand for 2 dice of power sides more than the brand's base turns
// (at most 50 in all). False, changing nothing, while a temporary brand runs, without a
// wielded plain weapon (no launcher, no artefact, no brand yet), or when the brand does not
// suit the weapon: venom on a crushing weapon, vorpal (10) on one that does not slice, the
// silver hammer (31, stored as 10) on one that does not crush. Draws.
bool brand_weapon(int brand, int power);
// A wielded unbranded stack of missiles (no stones or large rocks) becomes poisoned; otherwise
// "Nothing appears to happen.".
void cast_poison_ammunition();
// The temporary brand is over: the wielded weapon loses it, with its name and the words of the
// old brand on the duration channel.
void end_temporary_brand();
