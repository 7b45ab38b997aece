/*
 * Decides what a bolt does on reaching a monster and returns the range that costs, where bolt_stop
 * ends the flight. bolt_affect_monster settles the special cases first, then sends the bolt down
 * one of two paths, enchantment or damage. On the damage path armour is rolled once and the result
 * goes through bolt_damage_monster twice: silently for an estimate, then with effects once the
 * bolt has hit. A tracer leaves after the estimate, so it adds to its counts but prints nothing
 * and hurts nobody. Side effects write straight to the monster's hit points, which is why death is
 * tested after they have run.
 */
#include "combat/bolt_monster_hits.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/bolt.h"
#include "combat/bolt_tracer.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/random.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_type_predicates.h"
#include "monsters/monster_wounds.h"
#include "player/nets.h"
#include "player/player_monster_visibility.h"
#include "player/player_surroundings.h"
#include "religion/god_reactions.h"
#include "religion/orc_conversion.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

// Names are matched as views: the lengths first, in place of measuring the literal at every test.
using namespace std::string_view_literals;

namespace {

constexpr int mons_fire_vortex = 21;
constexpr int mons_orange_statue = 436;
constexpr int mons_silver_statue = 437;
constexpr int event_annoyed = 2;
constexpr int event_alert = 3;
// Upper limit on the levels of liquid fire that a single hit can bring.
constexpr int max_sticky_levels = 4;

bool has_word(const bolt& beam, const char* word) { return beam.name.find(word) != std::string::npos; }

// Chooses the wording only: these types melt where others burn, with the same damage.
bool icy_type(int type) { return type == 34 || type == 191 || type == 192 || type == 438; }

// An invisible monster is hidden from a firer without the sense for it; a tracer then skips it and
// a real bolt has its accuracy halved.
bool unseen_by_firer(const bolt& beam, const monsters& monster) {
    return monster.is_invisible() && !beam.can_see_invis;
}

// Tests sight of the cell, not of the monster: an invisible monster on a visible cell passes, so
// messages that name it also ask player_monster_visible.
bool in_player_view(const monsters& monster) { return see_grid(monster.pos()); }

// The player's bolt hitting an ally or a holy monster is a deed the god judges.
void player_deeds(const bolt& beam, const monsters& monster) {
    if (!bolt_thrown_by_player(beam))
        return;
    if (monster_is_friendly(monster))
        god_conduct(conduct_attack_friend, 5, &monster);
    // Separate from the test above, so a friendly holy monster brings both deeds. This one weighs
    // as much as the monster's hit dice, the other a fixed 5.
    if (monster_holiness(monster) == 0)
        god_conduct(conduct_attack_holy, monster.hit_dice, &monster);
}

// Hands the damage back unchanged so that a resistance rule can print and return in one
// expression. With effects off it is silent, which the estimate and tracers rely on.
int say(bool with_effects, const monsters& monster, const char* text, int damage) {
    if (with_effects)
        monster_text_message(monster, text);
    return damage;
}

// Two levels of resistance stop the damage, one leaves a third, and a vulnerable monster takes
// half as much again: 30 becomes 0, 10 or 45. Integer division rounds down.
int fire_rule(monsters& monster, bool fx, int damage, int resistance) {
    if (resistance >= 2)
        return say(fx, monster, " appears unharmed.", 0);
    if (resistance == 1)
        return say(fx, monster, " resists.", damage / 3);
    if (resistance < 0)
        return say(fx, monster, icy_type(monster.type) ? " melts!" : " is burned terribly!", damage * 15 / 10);
    return damage;
}

// The milder vulnerability, shared by lava and hellfire: 30 becomes 36, against 45 from plain
// fire.
int burned_more(monsters& monster, bool fx, int damage) {
    return say(fx, monster, icy_type(monster.type) ? " melts!" : " is burned terribly!", damage * 12 / 10);
}

// Each rule reads the resistance once: working it out walks the monster's kind and its gear.
int cold_rule(monsters& monster, bool fx, int damage, int resistance) {
    if (resistance >= 2)
        return say(fx, monster, " appears unharmed.", 0);
    if (resistance == 1)
        return say(fx, monster, " resists.", damage / 3);
    return resistance < 0 ? say(fx, monster, " is frozen!", damage * 15 / 10) : damage;
}

// Unlike plain cold, ice is never stopped completely: any resistance halves it, however high. 30
// becomes 15 when resisted and 39 against a vulnerable monster.
int ice_rule(monsters& monster, bool fx, int damage, int resistance) {
    if (resistance >= 1)
        return say(fx, monster, " partially resists.", damage / 2);
    return resistance < 0 ? say(fx, monster, " is frozen!", damage * 13 / 10) : damage;
}

// Fire resistance of any level only halves lava, so no monster is immune to it through this rule.
int lava_rule(monsters& monster, bool fx, int damage, int resistance) {
    if (resistance >= 1)
        return say(fx, monster, " partially resists.", damage / 2);
    return resistance < 0 ? burned_more(monster, fx, damage) : damage;
}

// The damage itself passes unchanged unless resisted; the draining comes on top and is written
// straight to the monster, so it must stay behind the fx test or an estimate would weaken its
// target.
int negative_energy(monsters& monster, bolt& beam, bool fx, int damage) {
    if (monster_res_negative_energy(monster) >= 1)
        return say(fx, monster, " appears unharmed.", 0);
    if (!fx)
        return damage;
    if (monster_text_message(monster, " is drained."))
        beam.obvious_effect = true;
    if (bolt_thrown_by_player(beam) && beam.god_notices)
        god_conduct(conduct_necromancy, 2 + random2(3), &monster);
    // One time in five the monster loses a hit die as well, and its experience is cleared with it.
    if (one_chance_in(5)) {
        --monster.hit_dice;
        monster.experience = 0;
    }
    monster.max_hit_points -= 2 + random2(3);
    monster.hit_points -= 2 + random2(3);
    // The maximum and the current hit points fall by separate rolls, so the current value can end
    // above the maximum and is brought down to it.
    if (monster.max_hit_points <= monster.hit_points)
        monster.hit_points = monster.max_hit_points;
    // A monster with no hit dice left cannot live on. Setting its hit points to zero is enough
    // here, since damage_reaches tests them after the effects and does the killing.
    if (monster.hit_dice < 1)
        monster.hit_points = 0;
    return damage;
}

// Below three levels of resistance the damage is not reduced; resistance lowers the chance of
// slowing instead, from one in 3 at level 0 to one in 7 at level 2. Poison resistance is asked for
// separately and prevents just the poisoning.
int miasma(monsters& monster, bolt& beam, bool fx, int damage) {
    const int resistance = monster_res_negative_energy(monster);
    if (resistance >= 3)
        return say(fx, monster, " appears unharmed.", 0);
    if (!fx)
        return damage;
    if (monster_res_poison(monster) <= 0)
        poison_monster(monster, bolt_cloud_owner(beam), 1, false, true);
    if (one_chance_in(2 * resistance + 3))
        slow_monster_by_bolt(monster);
    return damage;
}

// Poison resistance does not stop this flavour: the damage is halved, and a natural monster or
// plant still takes two levels of poison in place of four.
int poison_arrow(monsters& monster, bolt& beam, bool fx, int damage) {
    if (monster_res_poison(monster) < 1) {
        if (fx)
            poison_monster(monster, bolt_cloud_owner(beam), 4, false, true);
        return damage;
    }
    if (fx) {
        monster_text_message(monster, " partially resists.");
        if (monster_is_natural_or_plant(monster))
            poison_monster(monster, bolt_cloud_owner(beam), 2, true, true);
    }
    return damage / 2;
}

// The two holiness kinds tested first take half as much again, 20 becoming 30. Of the rest, evil
// monsters take the plain damage and others none.
int holy(monsters& monster, bool fx, int damage) {
    const int holiness = monster_holiness(monster);
    if (holiness == 2 || holiness == 3)
        return say(fx, monster, " writhes in agony!", damage * 3 / 2);
    if (!monster_is_evil(monster))
        return say(fx, monster, " appears unharmed.", 0);
    return damage;
}

// Picks the rule for the flavour. Steam shares the row of fire, while ice and lava read the cold
// and fire resistances through their own milder rules. Flavours without a row, plain missiles
// among them, keep the damage left by armour.
int by_flavour(monsters& monster, bolt& beam, bool fx, int damage) {
    switch (beam.flavour) {
    case flav_fire:
    case flav_steam: return fire_rule(monster, fx, damage, monster_res_fire(monster));
    case flav_cold: return cold_rule(monster, fx, damage, monster_res_cold(monster));
    case flav_electricity:
        return monster_res_elec(monster) > 0 ? say(fx, monster, " appears unharmed.", 0) : damage;
    case flav_poison:
        if (monster_res_poison(monster) > 0)
            return say(fx, monster, " appears unharmed.", 0);
        // Two times in three the hit also poisons by one level. The roll is skipped when effects
        // are off.
        if (fx && !one_chance_in(3))
            poison_monster(monster, bolt_cloud_owner(beam), 1, false, true);
        return damage;
    case flav_negative: return negative_energy(monster, beam, fx, damage);
    case flav_acid: return monster_resists_acid(monster) ? say(fx, monster, " appears unharmed.", 0) : damage;
    case flav_miasma: return miasma(monster, beam, fx, damage);
    case flav_poison_arrow: return poison_arrow(monster, beam, fx, damage);
    case flav_holy: return holy(monster, fx, damage);
    case flav_ice: return ice_rule(monster, fx, damage, monster_res_cold(monster));
    case flav_lava: return lava_rule(monster, fx, damage, monster_res_fire(monster));
    default: return damage;
    }
}

// Hellfire by name, after the row of its flavour.
int hellfire(monsters& monster, bool fx, int damage) {
    const int resistance = monster_res_fire(monster);
    if (resistance >= 3)
        return say(fx, monster, " appears unharmed.", 0);
    if (resistance >= 1)
        return say(fx, monster, " partially resists.", damage / 2);
    return resistance < 0 ? burned_more(monster, fx, damage) : damage;
}

bool is_statue(const monsters& monster) {
    return monster.type == mons_orange_statue || monster.type == mons_silver_statue;
}

// The statue dies outright, with no armour, resistance or hit roll. Its hit points are zeroed
// before the kill, and the bolt ends here.
int crumble_statue(bolt& beam, monsters& monster) {
    const bool seen = see_grid(monster.pos());
    if (seen && in_silence_radius(you.grid_pos))
        mpr("The statue twists and shakes as its substance crumbles away!", MSGCH_SOUND);
    else if (seen)
        mpr("The statue screams as its substance crumbles away!", MSGCH_SOUND);
    else
        mpr("You hear a hideous screaming!", MSGCH_SOUND);
    beam.obvious_effect = true;
    monster.hit_points = 0;
    bolt_kill_monster(monster, beam);
    return bolt_stop;
}

// Returns early for a tracer, which counts the monster by the hit dice of its type and must not
// wake or change it. A real bolt first lets the monster react, and then takes effect.
int enchantment_reaches(bolt& beam, monsters& monster) {
    if (beam.is_tracer) {
        tracer_count_monster(beam, monster, monster_type_hit_dice(monster.type));
        return bolt_range_cost_on_hit(beam);
    }
    if (monster_is_submerged(monster))
        return 0;
    // A monster the bolt cannot affect is merely alerted, and the player's god is not told; one it
    // can affect is annoyed.
    if (!bolt_can_affect_monster(monster, beam)) {
        monster_react_event(monster, event_alert, bolt_foe_index(beam), 0, 0);
    } else {
        player_deeds(beam, monster);
        monster_react_event(monster, event_annoyed, bolt_foe_index(beam), 0, 0);
    }
    flash_enchantment(beam.flavour, &monster, false);
    const int result = bolt_enchant_monster(beam, monster);
    // A result of 0 means resisted and 1 unaffected; higher results get no message here. The check
    // that the monster is alive comes first because the enchantment may have killed it.
    if (monster.is_alive() && result <= 1 &&
        monster_text_message(monster, result == 0 ? " resists." : " is unaffected."))
        beam.msg_generated = true;
    return bolt_range_cost_on_hit(beam);
}

// A tracer takes off half the armour class as a steady average, while a real bolt rolls: with
// armour class 10 the tracer loses 5 and the bolt 0 to 10. Real fragmentation bolts face three
// such rolls. The result never drops below zero.
int armour_soak(const bolt& beam, const monsters& monster, int damage) {
    if (beam.is_tracer)
        damage -= monster.armour_class / 2;
    else
        damage -= random2(monster.armour_class + 1);
    if (!beam.is_tracer && beam.flavour == flav_fragmentation) {
        damage -= random2(monster.armour_class + 1);
        damage -= random2(monster.armour_class + 1);
    }
    return std::max(damage, 0);
}

// Explosions and big clouds cannot miss. For other bolts the monster's evasion is rolled afresh on
// each call, so this is asked once per hit.
bool bolt_misses(const bolt& beam, const monsters& monster) {
    if (beam.is_explosion || beam.is_big_cloud)
        return false;
    const int to_hit = unseen_by_firer(beam, monster) ? beam.to_hit / 2 : beam.to_hit;
    if (bolt_hits(to_hit, random2(monster.evasion)))
        return false;
    if (player_monster_visible(monster) && in_player_view(monster))
        mpr("The " + beam.name + " misses " + monster.name(1) + ".");
    return true;
}

// An unseen monster on a visible cell is called "something". Out of view, the player just hears
// their own missile strike, and not while silenced.
void hit_message(const bolt& beam, const monsters& monster) {
    if (in_player_view(monster)) {
        const char* verb = beam.is_explosion || beam.is_big_cloud ? "engulfs" : "hits";
        const std::string name = player_monster_visible(monster) ? monster.name(1) : "something";
        mpr("The " + beam.name + " " + verb + " " + name + ".");
    } else if (beam.flavour == flav_missile && bolt_thrown_by_player(beam) && !in_silence_radius(you.grid_pos)) {
        mpr("The " + beam.name + " hits something.", MSGCH_SOUND);
    }
}

int poisoned_missile_levels(const bolt& beam, const monsters& monster, int damage_done) {
    // Bolts with this special power usually poison by two levels whatever the damage: with 10 hit
    // dice the limit is 90 - 30, or 60 in 100, and from 30 hit dice on it never happens. Otherwise
    // damage is rolled against hit dice for a single level.
    if (beam.power == bolt_never_misses && random2(100) < 90 - 3 * monster.hit_dice)
        return 2;
    return random2(damage_done) - random2(monster.hit_dice) > 0 ? 1 : 0;
}

// The player's skill can spoil or strengthen the poison. With a skill bonus of 10 the first roll
// succeeds 35 times in 50 and the second 10 in 50; failing both means no poison, passing both adds
// a level. Missiles from others skip these rolls.
void poisoned_missile(bolt& beam, monsters& monster, int damage_done) {
    int levels = poisoned_missile_levels(beam, monster, damage_done);
    if (bolt_thrown_by_player(beam)) {
        const int skill = missile_skill_bonus(beam.name);
        const bool first = random2(50) < skill + 25;
        const bool second = random2(50) < skill;
        if (!first && !second)
            return;
        if (first && second)
            ++levels;
    }
    poison_monster(monster, bolt_cloud_owner(beam), levels, false, true);
}

// The two poison flavours are left out because by_flavour has already poisoned for them.
bool is_poisoned_missile(const bolt& beam) {
    return has_word(beam, "poison") && beam.flavour != flav_poison && beam.flavour != flav_poison_arrow;
}

void after_surviving_hit(bolt& beam, monsters& monster, int damage_done) {
    if (bolt_thrown_by_player(beam) && in_player_view(monster))
        print_monster_wounds(monster);
    // More damage allows more levels: 10 damage gives 1 to 5 before the cap brings 5 down to 4.
    if (beam.name == "sticky flame"sv)
        sticky_flame_monster(monster_slot_of(monster), bolt_cloud_owner(beam),
                             std::min(random2(damage_done) / 2 + 1, max_sticky_levels));
    if (is_poisoned_missile(beam))
        poisoned_missile(beam, monster, damage_done);
    // Curare may kill the monster, and then nothing further may be done to it, so the mimic's
    // teleport is skipped.
    if (has_word(beam, "curare") && beam.power == bolt_never_misses &&
        curare_monster(beam, monster, bolt_cloud_owner(beam), 2))
        return;
    if (monster_type_is_mimic(monster.type))
        mimic_reacts_to_hit(monster);
}

// The order matters: estimate, tracer exit, deeds and reaction, hit roll, then the real damage.
// Deeds and the reaction come before the roll, so a bolt that misses still angers its target.
int damage_reaches(bolt& beam, monsters& monster) {
    if (monster_is_submerged(monster) && !beam.aimed_at_spot)
        return 0;
    int raw = beam.damage.roll();
    // Reached only by a bolt aimed at the spot. Water ends an electric bolt harmlessly and takes a
    // third off the others, 15 becoming 10.
    if (monster_is_submerged(monster)) {
        if (beam.flavour == flav_electricity) {
            if (!beam.is_tracer && see_grid(monster.pos()))
                mpr("The " + beam.name + " arcs harmlessly into the water.");
            return bolt_stop;
        }
        raw = raw * 2 / 3;
    }
    const int soaked = armour_soak(beam, monster, raw);
    // A silent run for the estimate. Armour is not rolled again later: the same soaked value goes
    // into the run with effects.
    const int expected = bolt_damage_monster(monster, beam, soaked, false);
    if (beam.is_tracer) {
        // Weighs the monster by the share of damage that gets through: with 5 hit dice and 10 of
        // 20 points left it counts 5, and untouched damage would count 10. An immune monster is
        // not counted.
        if (expected != 0)
            tracer_count_monster(beam, monster,
                                 raw > 0 ? monster_type_hit_dice(monster.type) * 2 * expected / raw : 0);
        return bolt_range_cost_on_hit(beam);
    }
    if (expected > 0)
        player_deeds(beam, monster);
    // Asleep as the bolt reached it, before its reaction wakes it.
    const bool offer_to_beogh = bolt_thrown_by_player(beam) && beogh_takes_sleeping_orc(monster);
    // An ally that the player's bolt cannot hurt is not provoked; any other monster reacts, even
    // when the estimate is zero.
    if (!(expected == 0 && monster_is_friendly(monster) && bolt_thrown_by_player(beam)))
        monster_react_event(monster, event_annoyed, bolt_foe_index(beam), 0, 0);
    if (bolt_misses(beam, monster))
        return 0;
    hit_message(beam, monster);
    if (has_word(beam, "throwing net"))
        monster_caught_in_net(monster, beam);
    // The run with effects may itself lower hit points, so death is judged by the hit points and
    // not by the damage done.
    const int done = hurt_monster(monster, bolt_damage_monster(monster, beam, soaked, true));
    if (monster.hit_points < 1)
        bolt_kill_monster(monster, beam);
    else
        after_surviving_hit(beam, monster, done);
    if (offer_to_beogh)
        beogh_convert_orc(monster, 1);
    return bolt_range_cost_on_hit(beam);
}

}  // namespace

int bolt_affect_monster(bolt& beam, monsters& monster) {
    if (beam.flavour == flav_digging)
        return 0;
    if (beam.name == "great blast of fire"sv && monster.type == mons_fire_vortex)
        return 0;
    // Tested before the split into enchantments and damage, so a statue gets no chance to resist.
    // A tracer falls through to the ordinary paths and destroys nothing.
    if (!beam.is_tracer && (beam.flavour == flav_disintegrate || beam.flavour == flav_wall_breaker) &&
        is_statue(monster))
        return crumble_statue(beam, monster);
    // Keeps the firer's estimate from using a monster it cannot see; the real bolt can still hit
    // that monster.
    if (beam.is_tracer && unseen_by_firer(beam, monster))
        return 0;
    if (bolt_is_enchantment(beam))
        return enchantment_reaches(beam, monster);
    return damage_reaches(beam, monster);
}

// Takes damage already reduced by armour. Call it with effects off for an estimate, as often as
// needed; each call with effects on may drain, poison or slow the monster again.
int bolt_damage_monster(monsters& monster, bolt& beam, int damage, bool with_effects) {
    damage = by_flavour(monster, beam, with_effects, damage);
    // Lava has already had fire resistance applied in its own row, so hellfire of that flavour is
    // not reduced a second time.
    if (beam.name == "hellfire"sv && beam.flavour != flav_lava)
        damage = hellfire(monster, with_effects, damage);
    return damage;
}

void sticky_flame_monster(int monster_index, int source, int levels) {
    // The index comes from the caller's slot lookup, so it is checked before it is used on the
    // monster array.
    if (monster_index < 0 || monster_index >= MAX_MONSTERS)
        return;
    monsters& monster = current_level.mons[monster_index];
    if (!monster.is_alive() || monster_res_fire(monster) > 0)
        return;
    // The message appears only when the enchantment was actually added.
    if (monster_add_enchantment(monster, monster_enchantment(ench_sticky_fire, levels, source, 0)))
        monster_text_message(monster, " is covered in liquid fire!");
}

// Monsters that do not breathe are merely poisoned. Others also lose 2 to 12 hit points, halved by
// poison resistance, directly and with no armour. On true the monster has already been killed
// here, so the caller must not kill it again.
bool curare_monster(bolt& beam, monsters& monster, int source, int levels) {
    poison_monster(monster, source, levels, false, true);
    if (!monster_is_unbreathing(monster)) {
        int loss = dice_roll_sum(2, 6);
        if (monster_res_poison(monster) > 0)
            loss /= 2;
        if (loss != 0) {
            monster_text_message(monster, " convulses.");
            monster.hit_points -= loss;
        }
        if (monster.hit_points <= 0) {
            bolt_kill_monster(monster, beam);
            return true;
        }
        slow_monster_by_bolt(monster);
    }
    if (source == 0)
        god_conduct(conduct_poison, 5 + random2(3), &monster);
    return false;
}

void bolt_kill_monster(monsters& monster, const bolt& beam) {
    kill_monster(monster, bolt_killer_kind(beam), beam.source_monster);
}

// A mimic already due to teleport is left alone, so repeated hits do not start a second teleport.
void mimic_reacts_to_hit(monsters& monster) {
    if (monster_has_enchantment(monster, ench_teleport))
        return;
    teleport_monster(monster, !one_chance_in(3), false);
}
