/*
 * Carries a chosen monster spell through to its result on the level. A cast first refills the
 * bolt, then tries in turn the direct effects, the summonings, a few spells with code of their own
 * and finally the bolt itself; the first that applies ends the cast. Abjuration runs apart from
 * this: abjure_if_useful makes a counting pass over the rings around the caster, and a second pass
 * that really changes the summons only when the first found one and a coinflip agrees.
 */
#include "monsters/monster_spell_effects.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/random.h"
#include "magic/corpse_spells.h"
#include "magic/smiting.h"
#include "magic/torment.h"
#include "monsters/monster_cantrip.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_bolt.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_state.h"
#include "monsters/monster_summons.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/sight.h"

namespace {

// The enum monster_model_spell has no entry for 84, so the number gets its name here.
constexpr int spell_berserker_rage = 84;
constexpr int abjuration_power_per_hd = 90;
constexpr int abjuration_power_cap = 2500;
constexpr int abjuration_weakest_power = 29;
constexpr int abjuration_rings = 4;
constexpr int abjuration_sure_amount = 40;
constexpr int abjuration_least_amount = 20;

bool is_direct_effect(int spell) {
    return spell == SPELL_SMITING || spell == SPELL_HELLFIRE_BURST || spell == SPELL_BRAIN_FEED;
}

// The kind of the effect travels in the bolt's glyph.
void cast_direct_effect(monsters& caster, bolt& beam, bool near_player) {
    // Without a foe the caster is treated as aiming at the player. Only this branch asks
    // near_player; a monster foe is smitten without that test.
    if (caster.foe == FOE_PLAYER || caster.foe == NO_MONSTER) {
        if (near_player)
            smite_player(beam);
    } else if (caster.foe >= 0 && caster.foe < MAX_MONSTERS) {
        smite_monster(beam, monster_slot_of(caster));
    }
}

void cast_torment(monsters& caster, bool near_player) {
    if (!near_player || monster_is_friendly(caster))
        return;
    monster_text_message(caster, " calls on the powers of Hell!");
    torment(monster_slot_of(caster), caster.x, caster.y);
}

int abjure_cell(const coord_def& cell, int power, bool test_only, bool friendly) {
    monsters* target = monster_at(cell);
    if (invalid_monster(target) || !monster_is_alive(*target) || monster_is_friendly(*target) == friendly)
        return 0;
    const monster_enchantment summoning = monster_get_enchantment(*target, ench_abjuration, 0);
    if (summoning.kind != ench_abjuration)
        return 0;
    // Each call rolls anew, so the counting pass and the real pass can reach different creatures.
    // Low rolls are lifted to 20, so a summoning with a duration of 20 or less always passes the
    // test below.
    const int amount = std::max(abjuration_least_amount, random_variance(power, 40, 25, 2));
    if (test_only)
        return amount > abjuration_sure_amount || amount >= summoning.duration ? 1 : 0;
    // A creature whose summoning ran out is gone; it counts all the same.
    if (!monster_lessen_enchantment(*target, summoning, amount))
        monster_text_message(*target, " shudders.");
    return 1;
}

}  // namespace

int apply_on_square_ring(const coord_def& centre, int radius, square_ring_step step, int power, bool test_only,
                         bool friendly) {
    int total = 0;
    auto visit = [&](int x, int y) {
        if (in_bounds(x, y))
            total += step(coord_def(x, y), power, test_only, friendly);
    };
    // The columns take the corners, which is why the rows below stop one short at both ends: from
    // radius 1 up, no cell is stepped twice. Radius 1 gives 6 cells from the columns and 2 from
    // the rows.
    for (int dy = -radius; dy <= radius; ++dy) {
        visit(centre.x - radius, centre.y + dy);
        visit(centre.x + radius, centre.y + dy);
    }
    for (int dx = 1 - radius; dx <= radius - 1; ++dx) {
        visit(centre.x + dx, centre.y - radius);
        visit(centre.x + dx, centre.y + radius);
    }
    return total;
}

int monster_abjuration(monsters& monster, bool test_only) {
    if (!test_only)
        mpr("Send 'em back where they came from!");
    int power = std::min(abjuration_power_per_hd * monster.hit_dice, abjuration_power_cap);
    const bool friendly = monster_is_friendly(monster);
    int result = 0;
    // All cells of a ring meet the same power; it shrinks only between rings. Hit dice 5 start at
    // 450: one creature on ring 1 leaves 405, halved to 202 for ring 2. Hit dice 1 start at 90
    // and, reaching nobody, end after ring 2, as 22 is too weak for a third.
    for (int radius = 1; radius <= abjuration_rings && power > abjuration_weakest_power; ++radius) {
        const int reached = apply_on_square_ring(monster.pos(), radius, abjure_cell, power, test_only, friendly);
        result += reached;
        for (int i = 0; i < reached; ++i)
            power = power * 90 / 100;
        power /= 2;
    }
    return result;
}

bool abjure_if_useful(monsters& monster, bool near_player) {
    // The order matters for the random draws: away from the player nothing is rolled, and the coin
    // is tossed only once the test pass, which rolls too, has found a creature.
    if (!near_player || monster_abjuration(monster, true) < 1 || !coinflip())
        return false;
    monster_abjuration(monster, false);
    return true;
}

void monster_cast_nonbeam(monsters& monster, bolt& beam, int spell) {
    monster_cast_nonbeam(monster, beam, spell, monster_near_foe(monster, FOE_PLAYER));
}

void monster_cast_nonbeam(monsters& monster, bolt& beam, int spell, bool near_player) {
    select_monster_spell_bolt(monster, beam, spell);
    if (is_direct_effect(spell)) {
        cast_direct_effect(monster, beam, near_player);
        return;
    }
    if (monster_summon_spell(monster, spell, near_player))
        return;
    switch (spell) {
    case SPELL_ANIMATE_DEAD: animate_dead(random2(5) + 5, summon_behaviour(monster), monster.foe, true); break;
    case spell_berserker_rage: monster.become_berserk(true); break;
    case SPELL_SYMBOL_OF_TORMENT: cast_torment(monster, near_player); break;
    case SPELL_CANTRIP: monster_cantrip(monster); break;
    default: fire_bolt(beam, nullptr); break;
    }
}
