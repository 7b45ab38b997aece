/*
 * Applies the direct effect whose kind arrives in a bolt's glyph, either to the monster its caster
 * is fighting or to the player. For a monster, a handler chosen by the glyph returns damage, and
 * one shared tail takes off the hit points and settles a death. For the player, each case finishes
 * its own work. The handlers write names, flavours and other details into the caller's bolt, so it
 * comes back changed.
 */
#include "magic/smiting.h"

#include "combat/bolt.h"
#include "combat/bolt_monster_hits.h"
#include "combat/explosion.h"
#include "core/random.h"
#include "magic/stat_loss.h"
#include "monsters/monster_death.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_change.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/monster.h"

namespace {

constexpr int event_hit_at_range = 2;
constexpr int monster_hellfire_flavour = 20;
constexpr int random_monster_type = 1000;
constexpr int polymorph_power_kind = 2;
constexpr int brain_feed_interest = 50;
constexpr int stat_intelligence = 2;
constexpr int hellfire_colour = 4;

// The average of two rolls, so the total of 7 to 17 clusters around 12.
int smiting_damage() { return 7 + random2avg(11, 2); }

// The rolled damage is 5 to 18. Name and flavour are set first because bolt_damage_monster
// receives the bolt; what it returns is the damage dealt.
int hellfire_on_monster(monsters& target, bolt& beam) {
    monster_text_message(target, " is engulfed in hellfire.");
    beam.name = "hellfire";
    beam.flavour = monster_hellfire_flavour;
    const int damage = 5 + random2(10) + random2(5);
    return bolt_damage_monster(target, beam, damage, true);
}

// Unlike hellfire, the roll is returned as it is, without passing through bolt_damage_monster.
int smiting_on_monster(monsters& target, bolt& beam) {
    monster_text_message(target, " is smitten.");
    beam.name = "smiting";
    beam.flavour = flav_missile;
    return smiting_damage();
}

void polymorph_monster(monsters& target, const bolt& beam) {
    if (target.holiness() != MH_NATURAL || monster_is_magic_immune(target))
        monster_text_message(target, " is unaffected.");
    else if (monster_resists_magic(target, beam.power))
        monster_text_message(target, " resists.");
    else
        change_monster_type(target, random_monster_type, polymorph_power_kind);
}

int direct_damage_to_monster(monsters& target, bolt& beam) {
    switch (beam.glyph) {
    case direct_effect_hellfire: return hellfire_on_monster(target, beam);
    case direct_effect_smiting: return smiting_on_monster(target, beam);
    case direct_effect_polymorph: polymorph_monster(target, beam); return 0;
    default: return 0;  // brain feeding does nothing to a monster
    }
}

void feed_on_intellect() {
    // The stat loss is tried only on the one-in-three roll; if it then returns false, the player
    // still sees the failed attempt and Xom does not react.
    if (one_chance_in(3) && lose_stat(stat_intelligence, 1, false)) {
        mpr("Something feeds on your intellect!");
        xom_react_to_interest(brain_feed_interest);
    } else {
        mpr("Something tries to feed on your intellect!");
    }
}

void burst_of_hellfire(bolt& beam) {
    beam.name = "hellfire";
    // Overwrites the effect kind with the character to draw, so the switch on the glyph has to
    // come before this.
    beam.glyph = '*';
    beam.colour = hellfire_colour;
    beam.flavour = flav_hellfire;
    beam.thrower = kill_mon_missile;
    beam.explosion_radius = 1;
    beam.to_hit = 20;
    beam.damage = dice_spec(3, 20);
    beam.aux_source = "burst of hellfire";
    beam.is_explosion = true;
    beam.is_beam = false;
    beam.is_tracer = false;
    explode_bolt(beam);
}

}  // namespace

void smite_monster(bolt& beam, int caster) {
    if (caster < 0 || caster >= MAX_MONSTERS)
        return;
    monsters& source = current_level.mons[caster];
    if (source.foe < 0 || source.foe >= MAX_MONSTERS || !current_level.mons[source.foe].is_alive())
        return;
    monsters& target = current_level.mons[source.foe];
    // Reported before the effect is worked out, so the target reacts even to a polymorph that it
    // resists.
    monster_react_event(target, event_hit_at_range, caster, source.pos().x, source.pos().y);
    const int damage = direct_damage_to_monster(target, beam);
    // Polymorph ends here too, since its handler returns 0.
    if (damage < 1)
        return;
    hurt_monster(target, damage);
    if (target.hit_points <= 0)
        kill_monster(target, kill_mon_missile, caster);
}

void smite_player(bolt& beam) {
    switch (beam.glyph) {
    case direct_effect_smiting:
        mpr("Something smites you!");
        beam.name = "smiting";
        beam.aux_source = "by divine providence";
        damage_player(smiting_damage(), beam.source_monster, KILLED_BY_BEAM, beam.aux_source.c_str(), true);
        break;
    case direct_effect_brain_feed: feed_on_intellect(); break;
    case direct_effect_hellfire: burst_of_hellfire(beam); break;
    default: break;
    }
}
