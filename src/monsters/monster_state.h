// A monster's health and bookkeeping that the monster turn and the monster model share:
// type traits, hurting, healing, its slot, its first sighting and the acid it spits.
#pragma once

class monsters;
struct bolt;
struct item_record;

enum monster_trait : int {
    MTRAIT_HIDE = 0,          // a hide may be cut from its corpse
    MTRAIT_REGENERATES = 1,   // regenerates fast
    MTRAIT_NO_WOUND_TEXT = 2, // shows no wound texts
};

// False for any other trait number.
bool monster_type_trait(int type, int trait);
// The damage clamped to 0..hit points is subtracted and returned; never kills.
int hurt_monster(monsters& monster, int damage);
// Nothing (false) for a statue type, an amount below 1, or a monster at full health unless the
// maximum may rise; past the maximum, the maximum first grows by 1 when allowed.
bool heal_monster(monsters& monster, int amount, bool may_raise_maximum);
// Index 0-199 in the level's monster array; -1 for a monster that is not in it.
int monster_slot_of(const monsters& monster);
// What an item-eating monster may dissolve: no artefacts, stones, large rocks, the Orb, runes
// or silver horns.
bool monster_may_eat_item(const item_record& item);
// Sets the seen flag the first time.
void mark_monster_seen(monsters& monster);
// Speed x the player's last action time / 10, at least 1 for a speed above 0; gained twice
// while the player is slowed.
void monster_gain_energy(monsters& monster);
// One hit point for a fast regenerator, a fire elemental in fire, a water elemental in water,
// an air elemental out of clouds one time in 3, anyone else one time in 25; never while sick
// or out of its habitat. Draws.
void monster_regenerate(monsters& monster);
// The enchantment timeouts of one action; true when the monster is no longer alive after it.
bool monster_expire_enchantments(monsters& monster);
// The beam set up as the monster's acid spit: 3d7, to-hit 3 x hit dice + 20, range 9.
void setup_acid_spit_bolt(const monsters& monster, bolt& beam);
