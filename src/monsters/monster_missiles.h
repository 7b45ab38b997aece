// What a monster throws or fires, what its weapons and missiles are worth, and whether it
// throws instead of closing in.
#pragma once

#include "core/hex_geometry.h"

class monsters;
struct bolt;
struct item_record;

// The weapon table's damage plus the damage enchantment.
int weapon_damage_value(const item_record& weapon);
// 0 without missiles, or without a launcher when they cannot be thrown by hand at body size 3;
// else at least 0: missile damage / 2 + 1 + the launcher's damage.
int missile_attack_value(const item_record* launcher, const item_record* missiles);
// 0 unless a weapon of returning; then at least 0: damage + damage enchantment / 2.
int returning_weapon_value(const item_record* weapon);
// The level item index of what to throw or fire, 501 for nothing; launcher is set when the
// item is fired from it, else null. A tie favours the thrown weapon.
int choose_monster_missile(const monsters& monster, item_record*& launcher, bool skip_weapons);
// The bolt set up for the monster's missile; returns it.
bolt& setup_monster_missile_bolt(const monsters& monster, bolt& beam);
// Whether the monster throws or fires at the bolt's target this action; true when it did.
bool monster_try_missile(monsters& monster, bolt& beam);
// The roll and the tests of monster_try_missile before anything is chosen, at the target the
// bolt would have; false, after the roll, for a monster that holds nothing to throw. Draws.
bool monster_may_throw(const monsters& monster, const coord_def& target);
// The rest of monster_try_missile, once monster_may_throw passed at the bolt's target.
bool monster_throw_missile(monsters& monster, bolt& beam);
