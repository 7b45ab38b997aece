/*
 * Carries out special acts of monsters: goading allies into a berserk rage, rousing orcs with a
 * battle-cry, and two statue attacks on the player. Each act first tests whether it may happen and
 * leaves without effect if not. The first two then walk the monsters of the current level and
 * change those that qualify, while the statue attacks share one roll and strike through a miscast
 * or a summoned demon.
 */
#include "monsters/monster_special_acts.h"

#include <algorithm>

#include "core/random.h"
#include "magic/miscast.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_speed.h"
#include "monsters/monster_spell_checks.h"
#include "monsters/monster_state.h"
#include "monsters/noise.h"
#include "player/odd_words.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int goad_reach = 3;
constexpr int battle_cry_noise = 15;
constexpr int elite_crier_hit_dice = 13;
constexpr int event_disturbed = 1;
constexpr int school_divination = 128;

// The cell of the target's foe; false for no foe or a dead one.
bool foe_cell(const monsters& target, coord_def& cell) {
    // The player's cell is taken straight from you; other foes are looked up and may be gone, in
    // which case cell is left unset.
    if (target.foe == FOE_PLAYER) {
        cell = you.grid_pos;
        return true;
    }
    const actor* foe = monster_foe(target);
    if (!foe)
        return false;
    cell = foe->position();
    return true;
}

bool answers_battle_cry(const monsters& crier, const monsters& orc) {
    const int crier_slot = monster_slot_of(crier);
    // The orc must have strictly fewer hit dice than the crier: a crier with 5 stirs orcs with up
    // to 4.
    return &orc != &crier && monster_is_alive(orc) && monster_type_species(orc.type) == MONS_ORC &&
           monsters_aligned(crier_slot, monster_slot_of(orc)) && orc.hit_dice < crier.hit_dice &&
           !monster_has_enchantment(orc, ench_berserk) && !monster_is_paralysed(orc) &&
           !monster_is_confused(orc) && crier.can_perceive(&orc);
}

// True when the orc's blood-lust rose to the level.
bool stir_blood_lust(const monsters& crier, monsters& orc, int level) {
    monster_enchantment lust = monster_get_enchantment(orc, ench_blood_lust, 0);
    const bool has_lust = lust.kind == ench_blood_lust;
    // Lust already at this level is neither renewed nor counted as an answer, so repeated cries
    // cannot prolong it. A level 2 cry still raises level 1 lust.
    if (has_lust && lust.degree >= level)
        return false;
    const int turns = random_range(12, 20);
    const int duration = turns * speed_to_duration(orc.speed);
    if (has_lust) {
        lust.degree = level;
        // Keeps the longer of the two durations, so that a rise in level never cuts the lust
        // short.
        lust.duration = std::max(lust.duration, duration);
        monster_update_enchantment(orc, lust);
    } else {
        monster_add_enchantment(orc, monster_enchantment(ench_blood_lust, level, ench_source_other, duration));
    }
    if (monster_is_asleep(orc))
        monster_react_event(orc, event_disturbed, NO_MONSTER, crier.x, crier.y);
    return true;
}

bool may_cry(const monsters& crier) {
    const actor* foe = monster_foe(crier);
    // The null test must precede can_perceive, which is given the foe. A friendly monster whose
    // foe is the player does not cry.
    if (!foe || (crier.foe == FOE_PLAYER && monster_is_friendly(crier)) || in_silence_radius(crier.x, crier.y) ||
        !crier.can_perceive(foe))
        return false;
    return coinflip();
}

bool statue_strikes(const monsters& statue) {
    // A statue that sees an invisible player, in the sense of that test, strikes 2 times in 3; any
    // other must first pass a one in three roll, which makes it 2 in 9.
    return (monster_sees_invisible_player(statue) || one_chance_in(3)) && !one_chance_in(3);
}

}  // namespace

bool goad(monsters& goader, monsters& target) {
    coord_def cell;
    if (monster_is_friendly(goader) != monster_is_friendly(target) || !foe_cell(target, cell))
        return false;
    // The goader must be no nearer to the target's foe than the target is. At distance 4 it can
    // goad a target at 2, and at equal distances too, but not from distance 1.
    if (hex_distance(cell, goader.pos()) < hex_distance(cell, target.pos()))
        return false;
    if (goader.perceptible_to_player())
        mpr(goader.name(0) + " goads " + target.name(1) + " on!");
    target.become_berserk(false);
    return true;
}

bool goad_nearby(monsters& goader) {
    int goaded = 0;
    for (monsters& target : current_level.mons) {
        if (&target == &goader || !monster_is_alive(target) || target.type == MONS_MOTH_OF_WRATH ||
            hex_distance(target.pos(), goader.pos()) > goad_reach || !monster_should_go_berserk(target, true))
            continue;
        if (!goad(goader, target))
            continue;
        // After the first goaded target the search goes on with one chance in 3, after the second
        // with one in 6, then one in 9, so long chains are rare.
        if (!one_chance_in(3 * goaded + 3))
            return true;
        ++goaded;
    }
    return false;
}

bool battle_cry(monsters& monster) {
    if (!may_cry(monster))
        return false;
    // A crier with 12 hit dice rouses to level 1, one with 13 to level 2.
    const int level = monster.hit_dice < elite_crier_hit_dice ? 1 : 2;
    int answered = 0;
    for (monsters& orc : current_level.mons)
        if (answers_battle_cry(monster, orc) && stir_blood_lust(monster, orc, level))
            ++answered;
    // If no orc's lust rose, there is neither a message nor any noise.
    if (answered == 0)
        return false;
    if (monster.perceptible_to_player() && hearing_possible(monster.x, monster.y))
        mpr(monster.name(0) + " roars a battle-cry!", MSGCH_SOUND);
    // The noise is made even when the player gets no message.
    make_noise(battle_cry_noise, monster.x, monster.y);
    return false;
}

bool statue_mind_attack(monsters& monster) {
    if (!statue_strikes(monster))
        return false;
    mpr("A hostile presence attacks your mind!", MSGCH_WARN);
    // The level is 0 to 14 and the failure 0 to 149. Separate statements fix the order of the two
    // draws, which C++ leaves open between the arguments of one call.
    const int level = random2(15);
    const int failure = random2(150);
    miscast_effect(school_divination, level, failure, MISCAST_SEVERITY_COMPUTED, "an orange crystal statue");
    return true;
}

bool gaze(monsters& monster) {
    if (!statue_strikes(monster))
        return false;
    monster_text_message(monster, "'s eyes glow " + odd_glow_word() + ".", MSGCH_WARN);
    const int demon = random_demon_type(coinflip() ? 1 : 0);
    summon_near_player(demon, 5, beh_hostile, FOE_PLAYER);
    return true;
}
