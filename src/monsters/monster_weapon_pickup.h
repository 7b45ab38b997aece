// Which weapons and missiles a monster that picks things up wants: the checks on the weapon
// and the rules that compare it with what it holds.
#pragma once

class monsters;
class item_message_gate;
struct item_record;

// Never a fixed artefact, nothing for the deep elf blademaster and master archer, no giant
// clubs; kobolds and goblins only weapons of positive to-hit; brands its holiness abhors refused.
bool monster_can_use_weapon(const monsters& monster, const item_record& weapon);
// Never for a conjurer or summoner; weapons throwable by a man-sized wielder; missiles but
// nets for small monsters and large rocks for those that do not throw them.
bool monster_can_throw(const monsters& monster, const item_record& item);

// The weapon class's rules: a launcher by the launcher rule, another weapon by the melee rule,
// and failing that a throwable weapon by the throwing rule.
bool monster_pickup_weapon(monsters& monster, int item_index, item_message_gate& gate, bool forced);
// Into the missile slot merged with the held missiles, else in place of missiles worth less
// (the value of each x its quantity up to 8); a held stack that will not drop refuses.
bool monster_pickup_better_missiles(monsters& monster, int item_index, int value, item_message_gate& gate);
