/*
 * Answers questions about monsters for the rest of the game, from a monster's own fields, its
 * enchantments and the tables of its type. Cells and foes are stored as slot indices, which
 * monster_at, monster_side and monster_foe turn into monsters after a range check. Several answers
 * build on one another: species feeds the resistances, and these with holiness decide breathing
 * and drowning. Nearly everything here leaves the monster unchanged; scale_hit_points is the
 * exception, and monster_kept_on_banishment can give different answers because it draws a random
 * number.
 */
#include "monsters/monster_queries.h"

#include <algorithm>

#include "combat/bolt.h"
#include "world/level_state.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "monsters/monster_spell_checks.h"
#include "monsters/monster_type_predicates.h"
#include "world/player.h"

namespace {

// Large enough that a test for a nearby foe fails by itself when there is none.
constexpr int no_foe_distance = 30000;

bool has(const monsters& monster, int kind) { return monster_has_enchantment(monster, kind); }

bool is_digit(unsigned glyph) { return glyph >= '0' && glyph <= '9'; }

// The glyphs of the kinds that never push past, "#(BCDGZwz". The glyph is taken as a char, so
// a wide glyph matches by its low byte and one whose low byte is 0 refuses, as a search of
// that string would.
bool glyph_refuses_pushing(unsigned glyph) {
    // Only a glyph that is zero as a whole passes here. 0x100 has a low byte of 0 and is refused
    // by the '\0' case below; 0x123 ends in 0x23, which is '#', and is refused as well.
    if (glyph == 0)
        return false;
    switch (static_cast<char>(glyph)) {
    case '\0': case '#': case '(': case 'B': case 'C': case 'D': case 'G': case 'Z': case 'w': case 'z': return true;
    default: return false;
    }
}

// Tiamat's colour picks the draconian she stands for; 0 for any other colour.
int tiamat_colour_species(int colour) {
    switch (colour) {
    case 2: return 316;
    case 4: return 318;
    case 5: return 317;
    case 8: return 313;
    case 15: return 319;
    default: return 0;
    }
}

// A type of draconian species other than the plain draconian; such a monster keeps its actual
// species in number, which monster_species reads.
bool is_draconian_class(int type) {
    return type != MONS_DRACONIAN && monster_type_species(type) == MONS_DRACONIAN;
}

}  // namespace

monsters* monster_at(const coord_def& cell) {
    // Checked against the array size rather than the playable map, so border cells may be asked
    // about too.
    if (cell.x < 0 || cell.y < 0 || cell.x >= hex_array_size || cell.y >= hex_array_size)
        return nullptr;
    const int index = current_level.monster_grid(cell);
    // Anything but a slot index, 201 included, names no monster.
    if (index >= MAX_MONSTERS)
        return nullptr;
    return &current_level.mons[index];
}

// monster_at gives whatever slot the grid names, dead or not; this adds the test for life.
monsters* live_monster_at(int x, int y) {
    monsters* monster = monster_at(coord_def(x, y));
    return monster && monster->is_alive() ? monster : nullptr;
}

// Tests for an empty slot, not for death: a monster with a type and 0 hit points is neither
// invalid here nor alive below.
bool invalid_monster(const monsters* monster) { return monster == nullptr || monster->type == -1; }

bool monster_is_alive(const monsters& monster) { return monster.type != -1 && monster.hit_points >= 1; }

// Reads the stored attitude, whereas monster_side asks for the effective one.
bool monster_is_indifferent(const monsters& monster) { return monster.attitude == ATT_NEUTRAL; }
bool monster_is_fleeing(const monsters& monster) { return monster.behaviour == BEH_FLEE; }
bool monster_is_asleep(const monsters& monster) { return monster.behaviour == BEH_SLEEP; }
bool monster_is_batty(const monsters& monster) { return (monster.flags & MF_BATTY) != 0; }
bool monster_was_seen(const monsters& monster) { return (monster.flags & MF_SEEN) != 0; }

bool monster_is_known_mimic(const monsters& monster) {
    return monster_type_is_mimic(monster.type) && (monster.flags & MF_KNOWN_MIMIC);
}

// Energy 80 is enough to act, 79 is not.
bool monster_can_act(const monsters& monster) { return monster.energy > 79; }

bool smart_ally(const monsters& monster) {
    return monster_is_friendly(monster) && monster_type_intelligence(monster.type) > 2;
}

// The player counts as friendly, so allies share the player's side. An index that names no slot
// gives -1.
int monster_side(int index) {
    if (index == FOE_PLAYER)
        return ATT_FRIENDLY;
    if (index < 0 || index >= MAX_MONSTERS)
        return -1;
    return monster_effective_attitude(current_level.mons[index]);
}

// NO_MONSTER on either side counts as aligned before any side is looked up.
bool monsters_aligned(int a, int b) { return a == NO_MONSTER || b == NO_MONSTER || monster_side(a) == monster_side(b); }

// Being summoned is read from the abjuration enchantment alone, so a summon given no abjuration
// does not count as one.
bool monster_is_summoned(const monsters& monster) { return has(monster, ench_abjuration); }

// A switch rather than a search: every monster attack asks it.
bool monster_type_is_zombie_kind(int type) {
    switch (type) {
    case MONS_SMALL_ZOMBIE:
    case MONS_LARGE_ZOMBIE:
    case MONS_SMALL_SKELETON:
    case MONS_LARGE_SKELETON:
    case MONS_SMALL_SIMULACRUM:
    case MONS_LARGE_SIMULACRUM:
    case MONS_SPECTRAL_THING: return true;
    default: return false;
    }
}

bool monster_is_zombie_kind(const monsters& monster) { return monster_type_is_zombie_kind(monster.type); }
bool monster_is_two_weapon(const monsters& monster) { return monster_type_is_two_weapon(monster.type); }
bool monster_eats_corpses(const monsters& monster) { return monster.type == MONS_NECROPHAGE ||
        monster.type == MONS_GHOUL; }

bool monster_throws_large_rocks(const monsters& monster) {
    return monster.type == MONS_STONE_GIANT || monster.type == MONS_CYCLOPS || monster.type == MONS_OGRE ||
            monster.type == MONS_POLYPHEMUS;
}

bool monster_is_animate(const monsters& monster) {
    return !monster_type_flag(monster.type, mf_inanimate) && !monster_type_is_mimic(monster.type) &&
           !monster_type_is_statue(monster.type) && monster.type != MONS_OKLOB_PLANT;
}

bool monster_is_immobile(const monsters& monster) { return monster_type_is_immobile(monster.type); }

// A monster whose foe is not the player is distracted unless it is batty, since a batty one needs
// confusion, flight or being caught. Friendly and inanimate ones never are.
bool monster_is_distracted(const monsters& monster) {
    if (!monster_is_animate(monster) || monster_is_friendly(monster))
        return false;
    return (monster.foe != FOE_PLAYER && !monster_is_batty(monster)) || monster_is_confused(monster) ||
           monster_is_fleeing(monster) || monster_is_caught(monster);
}

bool monster_is_helpless(const monsters& monster) {
    return monster_is_animate(monster) && !monster_is_friendly(monster) &&
           (monster_is_asleep(monster) || monster_is_paralysed(monster));
}

// Tiamat goes by colour, so colour 4 gives 318, and an unlisted colour falls back to her type's
// species. Draconian classes give the species held in number.
int monster_species(const monsters& monster) {
    if (monster.type == MONS_TIAMAT) {
        const int species = tiamat_colour_species(monster.colour);
        return species ? species : monster_type_species(monster.type);
    }
    if (is_draconian_class(monster.type))
        return monster.number;
    return monster_type_species(monster.type);
}

// Abominations share a type whatever they are made from, so number decides: 4, 6 or 12 makes one
// undead, any other value leaves the type's holiness. monster_is_unholy and the breathing tests
// follow from this.
int monster_holiness(const monsters& monster) {
    const bool undead_abomination =
        (monster.type == MONS_SMALL_ABOMINATION || monster.type == MONS_LARGE_ABOMINATION) &&
        (monster.number == 4 || monster.number == 6 || monster.number == 12);
    return undead_abomination ? MH_UNDEAD : monster_type_holiness(monster.type);
}

bool monster_is_natural_or_plant(const monsters& monster) {
    const int holiness = monster_holiness(monster);
    return holiness == MH_NATURAL || holiness == MH_PLANT;
}

bool monster_is_unholy(const monsters& monster) {
    const int holiness = monster_holiness(monster);
    return holiness == MH_UNDEAD || holiness == MH_DEMONIC;
}

bool monster_is_unbreathing(const monsters& monster) {
    const int holiness = monster_holiness(monster);
    // The range test depends on the order of the holiness values: whatever lies from MH_UNDEAD to
    // MH_PLANT counts as unbreathing, so a value inserted between them would join in.
    return (holiness >= MH_UNDEAD && holiness <= MH_PLANT) || (monster_resist_flags(monster) & mr_unbreathing);
}

// Being unbreathing normally prevents drowning, but mummies, ghouls and demonic monsters drown all
// the same.
bool monster_drowns(const monsters& monster) {
    const int genus = monster_type_genus(monster.type);
    return !monster_is_unbreathing(monster) || genus == MONS_MUMMY || genus == MONS_GHOUL ||
           monster_holiness(monster) == MH_DEMONIC;
}

bool monster_is_evil(const monsters& monster) { return monster_type_flag(monster.type, mf_evil); }
bool monster_has_keen_senses(const monsters& monster) { return monster_type_flag(monster.type, mf_keen_senses); }

// The species' flags are added to the type's own and never remove any, so a draconian class keeps
// what its class resists and gains what its species resists.
unsigned monster_resist_flags(const monsters& monster) {
    unsigned flags = monster_type_resist_flags(monster.type);
    if (monster.type == MONS_TIAMAT || is_draconian_class(monster.type)) {
        const int species = monster_species(monster);
        if (species != monster.type)
            flags |= monster_type_resist_flags(species);
    }
    return flags;
}

bool monster_resists_acid(const monsters& monster) { return (monster_resist_flags(monster) & mr_res_acid) != 0; }

// Null covers both an index that names no slot and a foe that has died, so callers need no
// separate test for life.
actor* monster_foe(const monsters& monster) {
    if (monster.foe == FOE_PLAYER)
        return &you;
    if (monster.foe < 0 || monster.foe >= MAX_MONSTERS)
        return nullptr;
    monsters& foe = current_level.mons[monster.foe];
    return foe.is_alive() ? &foe : nullptr;
}

int monster_foe_distance(const monsters& monster) {
    if (monster.foe == FOE_PLAYER)
        return hex_distance(you.grid_pos, monster.position());
    const actor* foe = monster_foe(monster);
    return foe ? hex_distance(foe->position(), monster.position()) : no_foe_distance;
}

// The kinds left out are those with digit glyphs, which monster_outranks_other_kind ranks by the
// digit when both have one.
bool kind_ranks_by_hit_dice(int type) {
    return !invalid_monster_type(type) && !is_digit(monster_type_record_glyph(type));
}

bool monster_outranks_other_kind(const monsters& a, const monsters& b) {
    if (invalid_monster_type(a.type) || invalid_monster_type(b.type))
        return false;
    const unsigned ga = monster_type_record_glyph(a.type);
    const unsigned gb = monster_type_record_glyph(b.type);
    // Between two digits the lower one wins and hit dice play no part: '1' outranks '3', and equal
    // digits outrank neither way.
    if (is_digit(ga) && is_digit(gb))
        return ga < gb;
    // Geryon skips this rule and reaches the last line, where differing glyphs make the answer
    // false.
    if (ga == '&' && is_digit(gb) && a.type != MONS_GERYON)
        return b.hit_dice < a.hit_dice;
    if (a.type == MONS_SKELETAL_WARRIOR && (gb == 'z' || gb == 'Z'))
        return b.hit_dice < a.hit_dice;
    // The bees are ranked by type, whatever their hit dice, so these tests must come before the
    // comparison at the end.
    if (a.type == MONS_QUEEN_BEE && (b.type == MONS_KILLER_BEE || b.type == MONS_KILLER_BEE_LARVA))
        return true;
    if (a.type == MONS_KILLER_BEE && b.type == MONS_KILLER_BEE_LARVA)
        return true;
    // The general rule needs the same glyph and strictly more hit dice, so equals never outrank
    // each other. A gnoll outranks just other gnolls.
    return (a.type != MONS_GNOLL || b.type == MONS_GNOLL) && ga == gb && b.hit_dice < a.hit_dice;
}

bool monster_can_push_past(const monsters& monster) {
    const int type = monster.type;
    // An invalid type has to be turned away first, because the glyph lookup below needs a real
    // one.
    if (invalid_monster_type(type) || type == MONS_EFREET || type == MONS_FIRE_ELEMENTAL ||
            type == MONS_ROTTING_DEVIL || type == MONS_CURSE_TOE)
        return false;
    // The glyph, a table read, is asked before the spells, a walk of the slots.
    return !glyph_refuses_pushing(monster_type_glyph(type)) && !monster_has_smite_spells(monster);
}

void scale_hit_points(monsters& monster, int num, int den) {
    if (den == 0)
        return;
    // Multiplying before dividing keeps the fraction: 7 of 10 hit points scaled by 1/2 become 3 of
    // 5, where 1/2 alone would already be 0. The floor of 1 keeps rounding from killing a weak
    // monster.
    monster.hit_points = std::max(1, monster.hit_points * num / den);
    monster.max_hit_points = std::max(1, monster.max_hit_points * num / den);
    monster.hit_points = std::min(monster.hit_points, monster.max_hit_points);
}

bool monster_kept_on_banishment(const monsters& monster) {
    if (!monster_type_is_unique(monster.type) && !(monster.flags & MF_BANISHED)) {
        if (you.level_type != 0)
            return false;
        // The draw gives 8 to 32 and must fall below the hit dice: 8 or fewer are never kept, 20
        // are kept 12 times in 25, and 33 or more always pass. Unique and already banished
        // monsters skip this draw.
        if (random2(25) + 8 >= monster.hit_dice)
            return false;
    }
    // Applies to uniques as well: a summoned monster is never kept.
    return !monster_is_summoned(monster);
}

bool monster_should_fire(const bolt& beam) {
    if (beam.foe_count == 0)
        return false;
    // A monster that is not smart fires whatever friends are in the way, as long as the beam has a
    // foe.
    if (beam.friend_count == 0 || !beam.smart_monster)
        return true;
    // foe_ratio is a percentage of the friends' power: with a ratio of 80 and friend power 10 the
    // foes need 8, so 8 fires and 7 does not.
    return beam.foe_power >= beam.foe_ratio * beam.friend_power / 100;
}
