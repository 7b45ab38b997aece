// Small tests on a monster that the whole game asks: where it is, its attitude, its state and
// its kind.
#pragma once

#include "core/hex_geometry.h"
#include "monsters/monster_enchantments.h"
#include "world/monster.h"
#include "world/monster_species.h"

class actor;

// The monster on the cell of the monster grid, or null.
monsters* monster_at(const coord_def& cell);
// The live monster on the cell, or null.
monsters* live_monster_at(int x, int y);

// The pointer is null or the slot is free.
bool invalid_monster(const monsters* monster);
bool monster_is_alive(const monsters& monster);
bool monster_is_indifferent(const monsters& monster);
bool monster_is_fleeing(const monsters& monster);
bool monster_is_asleep(const monsters& monster);
bool monster_is_batty(const monsters& monster);
bool monster_was_seen(const monsters& monster);
bool monster_is_known_mimic(const monsters& monster);
// Energy above 79.
bool monster_can_act(const monsters& monster);
// Attitude friendly, or charmed. Inline: the view and the behaviour ask it of every monster.
inline bool monster_is_friendly(const monsters& monster) {
    return monster_effective_attitude(monster) == ATT_FRIENDLY;
}
// A friendly monster bright enough to keep clear of traps it knows.
bool smart_ally(const monsters& monster);
// What monsters_aligned compares for an index: the player (202) friendly, a slot its effective
// attitude, anything else -1.
int monster_side(int index);
// True when either index is 201, else when both sides match.
bool monsters_aligned(int a, int b);
bool monster_is_summoned(const monsters& monster);
// Zombies, skeletons, simulacra and the spectral thing, which take their base type from number.
bool monster_is_zombie_kind(const monsters& monster);
bool monster_type_is_zombie_kind(int type);
bool monster_is_two_weapon(const monsters& monster);
bool monster_eats_corpses(const monsters& monster);
bool monster_throws_large_rocks(const monsters& monster);
bool monster_is_animate(const monsters& monster);
bool monster_is_immobile(const monsters& monster);
bool monster_is_distracted(const monsters& monster);
bool monster_is_helpless(const monsters& monster);
// The states below are asked several times a monster turn, mostly of monsters with no
// enchantment at all: inline, so that for those they cost the empty test alone.
// Confused, unless the type moves erratically anyway.
inline bool monster_is_confused(const monsters& monster) {
    return monster_has_enchantment(monster, ench_confusion) && !monster_type_flag(monster.type, mf_erratic);
}
inline bool monster_is_paralysed(const monsters& monster) { return monster_has_enchantment(monster, ench_paralysis); }
inline bool monster_is_caught(const monsters& monster) { return monster_has_enchantment(monster, ench_held); }
inline bool monster_is_submerged(const monsters& monster) { return monster_has_enchantment(monster, ench_submerged); }
// Paralysed, confused or caught.
inline bool monster_is_incapacitated(const monsters& monster) {
    return monster_is_paralysed(monster) || monster_is_confused(monster) || monster_is_caught(monster);
}

// Tiamat by her colour, a draconian class by its base colour type, else the type's species.
int monster_species(const monsters& monster);
int monster_holiness(const monsters& monster);
bool monster_is_natural_or_plant(const monsters& monster);
bool monster_is_unholy(const monsters& monster);
bool monster_is_unbreathing(const monsters& monster);
bool monster_drowns(const monsters& monster);
bool monster_is_evil(const monsters& monster);
bool monster_has_keen_senses(const monsters& monster);
// The type's flags, with those of the base colour for draconian classes and Tiamat.
unsigned monster_resist_flags(const monsters& monster);
bool monster_resists_acid(const monsters& monster);

// Null for no foe or a dead foe monster; the player for 202.
actor* monster_foe(const monsters& monster);
// 30000 when there is no foe.
int monster_foe_distance(const monsters& monster);
// Within one kind: the type is valid and its glyph no digit, so that hit dice rank.
bool kind_ranks_by_hit_dice(int type);
// monster_outranks for two monsters of different kinds.
bool monster_outranks_other_kind(const monsters& a, const monsters& b);
// a ranks above b in a band: by digit rank, demon lords, skeletal warriors, bees, and by
// hit dice within a glyph. Allies in a crowd are mostly of one kind, so their test is inline
// and looks the kind up only for more hit dice.
inline bool monster_outranks(const monsters& a, const monsters& b) {
    if (a.type == b.type)
        return b.hit_dice < a.hit_dice && kind_ranks_by_hit_dice(a.type);
    return monster_outranks_other_kind(a, b);
}
// May swap places with a weaker ally.
bool monster_can_push_past(const monsters& monster);
// Hit points and maximum times num / den, each at least 1.
void scale_hit_points(monsters& monster, int num, int den);
// Whether a banished monster goes to the Abyss rather than away for good; draws.
bool monster_kept_on_banishment(const monsters& monster);

struct bolt;
// After a tracer: false without a foe on the path; true without a friend on it or for a
// beam that is not smart; else when the foe power is at least foe ratio x friend power / 100.
bool monster_should_fire(const bolt& beam);
