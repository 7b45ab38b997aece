// A monster's enchantments: looking them up, adding and merging, timing them and ending them
// with their effects and messages.
#pragma once

#include "world/monster.h"
#include "world/monster_enchantment.h"

// Asked many times a monster turn, mostly of monsters with no enchantment at all: inline, and
// the empty test first, which the compiler shares between the questions asked in a row.
inline bool monster_has_enchantment(const monsters& monster, int kind) {
    return !monster.enchantments.empty() && monster.enchantments.count(kind) != 0;
}
// Friendly when charmed, else the attitude. Asked of every monster in the way of a step, so
// inline as the test above.
inline int monster_effective_attitude(const monsters& monster) {
    return monster_has_enchantment(monster, ench_charm) ? ATT_FRIENDLY : monster.attitude;
}
// Any kind first..last; last 0 means first only.
bool monster_has_enchantment_in_range(const monsters& monster, int first, int last);
// A copy of the first present kind in first..last (last 0: first only), or the none record.
monster_enchantment monster_get_enchantment(const monsters& monster, int first, int last);
// Overwrites the stored record of the same kind; nothing for kind 0 or an absent kind.
void monster_update_enchantment(monsters& monster, const monster_enchantment& record);
// Stores a new record or merges into the stored one; a request of duration 0 gets its duration
// computed. A new record runs its start effect. Kind 0 is refused (false).
bool monster_add_enchantment(monsters& monster, const monster_enchantment& request);
// Erases the record, then runs its end effects, with their messages unless quiet. False when
// absent.
bool monster_remove_enchantment(monsters& monster, int kind, bool quiet);
// Amount 0: nothing (false); at least the record's duration: removed (true); else the stored
// duration drops by amount (false).
bool monster_lessen_enchantment(monsters& monster, const monster_enchantment& record, int amount);
// The same on the degree.
bool monster_lessen_enchantment_degree(monsters& monster, const monster_enchantment& record, int amount);
// One action's wear, by the monster's speed; with decay_degree a long-running record also loses a
// degree. True when it removed the enchantment.
bool monster_decay_enchantment(monsters& monster, const monster_enchantment& record, bool decay_degree);

// The default duration of a record on this monster, from its kind, degree (the request's when
// one is given), hit dice and speed; at least 15. Draws.
int enchantment_duration(const monster_enchantment& record, const monsters& monster,
                         const monster_enchantment* request);
