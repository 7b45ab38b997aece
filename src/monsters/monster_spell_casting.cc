#include "monsters/monster_spell_casting.h"

#include <string>
#include <string_view>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/random.h"
#include "magic/corpse_spells.h"
#include "magic/spell_monster_hints.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_foe_search.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_spell_bolt.h"
#include "monsters/monster_spell_checks.h"
#include "monsters/monster_spell_effects.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_state.h"
#include "monsters/monster_summons.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_type_predicates.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int spell_dig = 14;
// A Pandemonium lord casts only when its ghost record says it is a caster.
constexpr int lord_casts_value = 9;

using spell_slots = int[6];

bool has_shapeshifter_enchantment(const monsters& monster) {
    return monster_has_enchantment(monster, ench_glowing_shapeshifter) ||
           monster_has_enchantment(monster, ench_shapeshifter);
}

// Neither a caster nor a draconian, whose breath is cast as a spell: the tests of may_cast and
// draconian_breath_spell that stop such a monster first.
bool never_casts(int type) {
    return !monster_type_flag(type, mf_spellcaster) && monster_type_genus(type) != MONS_DRACONIAN;
}

bool lord_without_spells(const monsters& monster) {
    return monster.type == MONS_PANDEMONIUM_LORD &&
           (!monster.ghost || monster.ghost->values[lord_casts_value] == 0);
}

// The tests that stop any cast this action, in their draw order.
bool may_cast(const monsters& monster, int breath) {
    if (monster_is_asleep(monster) || monster_is_submerged(monster))
        return false;
    if (!monster_type_flag(monster.type, mf_spellcaster) && breath == SPELL_NO_SPELL)
        return false;
    if (monster_type_flag(monster.type, mf_actual_spells | mf_priest) && has_shapeshifter_enchantment(monster))
        return false;
    if (monster_has_enchantment(monster, ench_confusion) && !monster_type_flag(monster.type, mf_erratic))
        return false;
    if (lord_without_spells(monster) || random2(200) > monster.hit_dice + 50)
        return false;
    return !(monster.type == MONS_BALL_LIGHTNING && coinflip());
}

// Out of combat a monster digs, heals or flees; unseen by the player it hunts, it waits.
// false when it does not cast at all.
bool out_of_combat_choice(monsters& monster, const spell_slots& slots, bool in_view, int& spell) {
    if (monster.behaviour == BEH_SEEK && slots[4] == spell_dig)
        spell = spell_dig;
    else if (monster.hit_points < monster.max_hit_points && slots[2] == SPELL_LESSER_HEALING)
        spell = SPELL_LESSER_HEALING;
    else if (monster_is_fleeing(monster) && spell_is_good_out_of_combat(monster, slots[5]))
        spell = slots[5];
    else if (monster_is_fleeing(monster) && spell_is_good_out_of_combat(monster, slots[2]))
        spell = slots[2];
    return spell != SPELL_NO_SPELL || monster.foe != FOE_PLAYER || in_view;
}

bool has_getaway(const monsters& monster, const spell_slots& slots) {
    for (int spell : slots)
        if (spell_is_escape(monster, spell))
            return true;
    return false;
}

// Netted, it reaches for its emergency spell; badly hurt, for that or its fallback.
int emergency_choice(const monsters& monster, const spell_slots& slots, bool in_combat) {
    if (in_combat && monster_is_caught(monster) && one_chance_in(4) && has_getaway(monster, slots) &&
        slots[5] != SPELL_NO_SPELL)
        return slots[5];
    if (monster.hit_points >= monster.max_hit_points / 4 || one_chance_in(4))
        return SPELL_NO_SPELL;
    if (monster_is_fleeing(monster) && spell_is_good_for_emergency(monster, slots[5]))
        return slots[5];
    return spell_is_good_for_emergency(monster, slots[2]) ? slots[2] : SPELL_NO_SPELL;
}

// Dig and whatever would be wasted now are struck from the working copy; true when any spell
// is left.
bool strike_useless_spells(const monsters& monster, spell_slots& slots) {
    if (slots[4] == spell_dig)
        slots[4] = SPELL_NO_SPELL;
    return strike_useless_slots(monster, slots);
}

// A spell with an effect on others needs a foe the caster can make out; against the unseen
// player it may still try at the player's cell.
bool foe_unfit_for(monsters& monster, const bolt& beam) {
    if (monsters_aligned(monster_slot_of(monster), monster.foe))
        return true;
    if (monster.foe >= 0 && monster.foe < MAX_MONSTERS)
        return !monster_perceives_monster(monster, current_level.mons[monster.foe]);
    if (monster_sees_invisible_player(monster))
        return false;
    return !(beam.target() == you.grid_pos && !coinflip());
}

bool acceptable_pick(monsters& monster, bolt& beam, int spell) {
    select_monster_spell_bolt(monster, beam, spell);
    if (spell_aimed_at_foe(spell)) {
        fire_tracer(monster, beam);
        return monster_should_fire(beam);
    }
    if (!spell_not_self_utility(spell) || spell_is_summoning(spell))
        return true;
    return !foe_unfit_for(monster, beam);
}

// Up to four picks: the fleeing take their emergency spell, the others a random ordinary
// slot; a refused pick falls back to slot 2 half the time.
int tried_choice(monsters& monster, bolt& beam, const spell_slots& slots) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        int pick = SPELL_NO_SPELL;
        if (monster_is_fleeing(monster))
            pick = one_chance_in(5) ? SPELL_NO_SPELL : slots[5];
        else
            pick = slots[random2(5)];
        if (pick == SPELL_NO_SPELL)
            continue;
        if (!acceptable_pick(monster, beam, pick))
            pick = coinflip() ? slots[2] : SPELL_NO_SPELL;
        if (pick != SPELL_NO_SPELL)
            return pick;
    }
    return SPELL_NO_SPELL;
}

int with_breath(const monsters& monster, int spell, int breath) {
    if (breath == SPELL_NO_SPELL)
        return spell;
    if (spell == SPELL_NO_SPELL)
        return breath;
    int own[6];
    for (int i = 0; i < 6; ++i)
        own[i] = monster.spells[i];
    return !spell_is_emergency_only(own, spell) && one_chance_in(4) ? breath : spell;
}

// monster_spell_choice once whether the monster fights is known.
int spell_choice(monsters& monster, bolt& beam, bool in_view, bool in_combat, int breath) {
    spell_slots slots;
    for (int i = 0; i < 6; ++i)
        slots[i] = monster.spells[i];
    int spell = SPELL_NO_SPELL;
    if (!in_combat && !out_of_combat_choice(monster, slots, in_view, spell))
        return SPELL_NO_SPELL;
    if (spell == SPELL_NO_SPELL)
        spell = emergency_choice(monster, slots, in_combat);
    if (spell == SPELL_NO_SPELL) {
        if (monster_is_friendly(monster) && !in_combat && !one_chance_in(8))
            return SPELL_NO_SPELL;
        if (!strike_useless_spells(monster, slots) && breath == SPELL_NO_SPELL)
            return SPELL_NO_SPELL;
        spell = tried_choice(monster, beam, slots);
    }
    return with_breath(monster, spell, breath);
}

}  // namespace

int monster_spell_choice(monsters& monster, bolt& beam, bool in_view, int breath) {
    return spell_choice(monster, beam, in_view, monster_in_combat(monster), breath);
}

namespace {

void say(monsters& monster, std::string_view text) { monster_text_message(monster, text, MSGCH_MONSTER_SPELL); }

// The breathers' announcement; unseen, the player may hear it.
void breathes(monsters& monster) {
    if (!monster_text_message(monster, " breathes.", MSGCH_MONSTER_SPELL) && hearing_possible(monster.x, monster.y))
        mpr("You hear a roar.", MSGCH_SOUND);
}

bool breathing_type(int type) {
    switch (type) {
    case MONS_STEAM_DRAGON: case MONS_MOTTLED_DRAGON: case MONS_STORM_DRAGON: case MONS_GOLDEN_DRAGON:
    case MONS_SHADOW_DRAGON: case MONS_SWAMP_DRAGON: case MONS_SWAMP_DRAKE: case MONS_DEATH_DRAKE:
    case MONS_HELL_HOG: case MONS_SERPENT_OF_HELL: case MONS_QUICKSILVER_DRAGON: case MONS_IRON_DRAGON:
        return true;
    default: return false;
    }
}

// The kinds that announce in their own way; false for any other kind.
bool announce_by_type(monsters& monster) {
    static const char* const orb_glows[] = {" glows yellow.", " glows bright magenta.", " glows deep purple.",
                                            " glows red.", " emits a lurid red light."};
    const int type = monster.type;
    if (breathing_type(type))
        breathes(monster);
    else if (type == MONS_GIANT_ORANGE_BRAIN)
        say(monster, " pulsates.");
    else if (type == MONS_GREAT_ORB_OF_EYES || type == MONS_SHINING_EYE || type == MONS_EYE_OF_DEVASTATION)
        say(monster, " gazes.");
    else if (type == MONS_NAGA || type == MONS_NAGA_WARRIOR)
        say(monster, " spits poison.");
    else if (type == MONS_ORB_OF_FIRE)
        say(monster, orb_glows[random2(5)]);
    else if (type == MONS_VAPOUR)
        monster_add_enchantment(monster, monster_enchantment(ench_submerged, 0, ench_source_other, 0));
    else if (type == MONS_BALL_LIGHTNING)
        monster.hit_points = -1;  // it bursts at the end of its turn
    else if (type != MONS_EFREET && type != MONS_ELECTRIC_GOLEM && type != MONS_ICE_STATUE)
        return false;
    return true;
}

// For a choice and its cast, the bolt's tracers and its flight start on the line an earlier
// tracer of the choice found between the same cells: nothing from the choice to the cast's
// flight changes the level's features. No line from before the choice is followed, nor one
// after the cast.
class following_traced_line {
public:
    explicit following_traced_line(bolt& beam) : beam(beam) {
        beam.traced.reset();
        beam.follow_traced_ray = true;
    }
    ~following_traced_line() {
        beam.follow_traced_ray = false;
        beam.traced.reset();
    }
    following_traced_line(const following_traced_line&) = delete;
    following_traced_line& operator=(const following_traced_line&) = delete;

private:
    bolt& beam;
};

// Spoken magic, which silence stops.
bool announce_by_voice(monsters& monster) {
    if (in_silence_radius(monster.x, monster.y))
        return false;
    const int roll = random2(3);
    if (monster_type_flag(monster.type, mf_priest)) {
        static const char* const prayers[] = {" prays.", " mumbles some strange prayers.", " utters an invocation."};
        say(monster, prayers[roll]);
    } else if (roll == 0) {
        if (monster.perceptible_to_player())
            say(monster, " gestures wildly.");
    } else {
        say(monster, roll == 1 ? " mumbles some strange words." : " casts a spell.");
    }
    return true;
}

// The bolt the caller already holds.
class bolt_at_hand final : public bolt_on_demand {
public:
    explicit bolt_at_hand(bolt& beam) : beam(beam) {}
    bolt& get() override { return beam; }

private:
    bolt& beam;
};

// The cast once its opening tests let it on: the look, the choice, the announcement and the
// spell.
bool cast_chosen_spell(monsters& monster, bolt& beam, int breath) {
    const following_traced_line line(beam);
    // Asked only of a monster that may cast: the look draws nothing, and neither the breath's
    // tracer, the choice's tracers nor the announcement change what it sees, so the one look
    // serves the choice and the cast.
    const bool in_view = monster_near_foe(monster, FOE_PLAYER);
    const int spell = spell_choice(monster, beam, in_view, monster_in_combat(monster, in_view), breath);
    if (spell == SPELL_NO_SPELL)
        return false;
    // Only counted here: the dead rise when the spell takes effect.
    if (spell == SPELL_ANIMATE_DEAD && animate_dead(100, summon_behaviour(monster), monster.foe, false) == 0)
        return false;
    if (!monster_announce_spell(monster, in_view, spell, breath))
        return false;
    if (spell == SPELL_BLINK) {
        if (!in_view)
            return false;
        monster_text_message(monster, " blinks!");
        monster_blink(monster);
        return true;
    }
    monster_cast_nonbeam(monster, beam, spell, in_view);
    monster_move_step = hex_zero;
    return true;
}

// The opening tests touch no bolt, so a refused cast never has one made; the line it follows
// is only read inside the cast, which starts it afresh.
bool cast_spells(monsters& monster, bolt_on_demand& beam) {
    const int breath = draconian_breath_spell(monster);
    return may_cast(monster, breath) && cast_chosen_spell(monster, beam.get(), breath);
}

// Out of line, so that the quick refusal of monster_try_spells needs no frame of its own.
[[gnu::noinline]] bool caster_tries_spells(monsters& monster, bolt_on_demand& beam) {
    if (has_shapeshifter_enchantment(monster) && monster_type_flag(monster.type, mf_actual_spells))
        return false;
    return cast_spells(monster, beam);
}

}  // namespace

bool monster_may_try_spells(int type) { return !never_casts(type); }

bool monster_try_spells(monsters& monster, bolt_on_demand& beam) {
    // Most monsters neither cast nor breathe: the cast's opening tests would stop them before
    // any draw, so they are spared the sight test and the bolt.
    return !never_casts(monster.type) && caster_tries_spells(monster, beam);
}

bool monster_try_spells(monsters& monster, bolt& beam) {
    bolt_at_hand at_hand(beam);
    return monster_try_spells(monster, at_hand);
}

bool monster_cast_spells(monsters& monster, bolt& beam) {
    bolt_at_hand at_hand(beam);
    return cast_spells(monster, at_hand);
}

bool monster_announce_spell(monsters& monster, bool in_view, int spell, int breath_spell) {
    if (!in_view) {
        if (monster.type == MONS_GERYON && !in_silence_radius(you.grid_pos))
            mpr("You hear a weird and mournful sound.", MSGCH_SOUND);
        return true;
    }
    if (monster.type == MONS_GERYON) {
        if (in_silence_radius(monster.x, monster.y))
            return false;
        say(monster, " winds a great silver horn.");
        return true;
    }
    if (monster_type_is_true_demon(monster.type)) {
        say(monster, " gestures.");
        return true;
    }
    if (announce_by_type(monster))
        return true;
    if (spell == breath_spell) {
        breathes(monster);
        return true;
    }
    return announce_by_voice(monster);
}
