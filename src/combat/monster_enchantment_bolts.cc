#include "combat/monster_enchantment_bolts.h"

#include "combat/bolt.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_terrain_effects.h"

namespace {

constexpr int affected = 2;

// TODO: the owner of a beam (the player, an ally or anyone) once beams carry their thrower;
// until then anyone.
int beam_owner(const bolt&) { return ench_source_other; }

void slow_by_bolt(monsters& monster, const bolt& beam) {
    if (monster_has_enchantment(monster, ench_haste)) {
        if (monster_remove_enchantment(monster, ench_haste, true))
            monster_text_message(monster, " is no longer moving quickly.");
        return;
    }
    if (monster_has_enchantment(monster, ench_slow) || monster_is_immobile(monster))
        return;
    monster_add_enchantment(monster, monster_enchantment(ench_slow, 0, beam_owner(beam), 0));
    if (!monster_is_paralysed(monster))
        monster_text_message(monster, " seems to slow down.");
}

void paralyse_by_bolt(monsters& monster) {
    if (!monster_has_enchantment(monster, ench_paralysis) &&
        monster_add_enchantment(monster, monster_enchantment(ench_paralysis, 0, ench_source_other, 0)))
        monster_text_message(monster, " suddenly stops moving!");
    // TODO: the kill credit of the beam's thrower.
    monster_fall_in_pool(monster, ench_kill_misc, 0);
}

void confuse_by_bolt(monsters& monster, const bolt& beam) {
    if (monster_add_enchantment(monster, monster_enchantment(ench_confusion, 0, beam_owner(beam), 0)))
        monster_text_message(monster, " appears confused.");
}

}  // namespace

int enchant_monster_by_bolt(monsters& monster, const bolt& beam) {
    switch (beam.flavour) {
    case BEAM_SLOW: slow_by_bolt(monster, beam); break;
    case BEAM_PARALYSIS: paralyse_by_bolt(monster); break;
    case BEAM_CONFUSION: confuse_by_bolt(monster, beam); break;
    // TODO: haste, healing, invisibility and charm, once their beams are built.
    default: break;
    }
    return affected;
}

bool poison_monster(monsters& monster, int source, int levels, bool force, bool verbose) {
    if (!monster.is_alive() || levels <= 0)
        return false;
    if (!force && monster.poison_resistance() > 0)
        return false;
    const monster_enchantment before = monster_get_enchantment(monster, ench_poison, 0);
    monster_add_enchantment(monster, monster_enchantment(ench_poison, levels, source, 0));
    const bool rose = monster_get_enchantment(monster, ench_poison, 0).degree > before.degree;
    if (verbose && rose)
        monster_text_message(monster, before.kind == ench_poison ? " looks even sicker." : " is poisoned.");
    // TODO: the god's notice of poisoning by the player.
    return rose;
}
