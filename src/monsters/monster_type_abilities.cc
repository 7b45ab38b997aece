/*
 * Maps a monster's ability kind to at most one rule function and runs it, and separately gives
 * monsters in view their speech, stares, colour changes and dives. ability_of is the one table
 * behind both monster_has_type_ability and monster_type_ability, so the quick question and the
 * real attempt agree. Shots share a pattern: the bolt is filled in, a tracer is fired,
 * monster_should_fire judges the traced bolt, and only then does the player read a message and the
 * shot take effect. Most conditions are short-circuit chains that draw random numbers, so
 * reordering them changes which draws happen.
 */
#include "monsters/monster_type_abilities.h"

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "monsters/monster_breath.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_shape.h"
#include "monsters/monster_special_acts.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_spell_bolt.h"
#include "monsters/monster_spell_effects.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_turn.h"
#include "player/magic_points.h"
#include "ui/message_channel.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int spell_hellfire = 118;
constexpr int spell_symbol_of_torment = 158;
constexpr int lightgrey = 7;
constexpr int red = 4;
constexpr int lightcyan = 11;
// A Pandemonium lord whose ghost value is set changes colour like a vortex.
constexpr int ghost_value_cycles_colours = 13;
// Compared with what monster_habitat returns, so both values have to match its numbering.
constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;

// The three shots a kind makes of its own body.
struct body_shot {
    // Goes into both the bolt's name and its aux_source.
    const char* name;
    int range;
    int max_range;
    dice_spec damage;
    int to_hit;
    int glyph;
    int colour;
    int flavour;
    bool is_beam;
};

// The values are matched to the fields by position, so a new field in the struct has to be added
// at the same place in all three shots. The electric bolt, for instance, reads as range 4,
// max_range 13, to_hit 50 and is_beam true.
constexpr body_shot spike_volley{"volley of spikes", 9, 9, {2, 10}, 14, '`', lightgrey, flav_missile, false};
constexpr body_shot lava_glob{"glob of lava", 4, 13, {3, 10}, 20, '*', red, flav_lava, false};
constexpr body_shot electric_bolt{"bolt of electricity", 4, 13, {3, 6}, 50, '*', lightcyan, flav_electricity, true};

// Overwrites the shot's own fields but leaves the bolt's target alone, so the bolt has to arrive
// already aimed. source_monster and thrower make the firing monster answerable for what the shot
// does.
void aim_body_shot(const monsters& monster, bolt& beam, const body_shot& shot) {
    beam.name = shot.name;
    beam.aux_source = shot.name;
    beam.range = shot.range;
    beam.max_range = shot.max_range;
    beam.damage = shot.damage;
    beam.to_hit = shot.to_hit;
    beam.glyph = shot.glyph;
    beam.colour = shot.colour;
    beam.flavour = shot.flavour;
    beam.is_beam = shot.is_beam;
    beam.source_monster = monster_slot_of(monster);
    beam.thrower = kill_mon;
}

bool confused(const monsters& monster) { return monster_has_enchantment(monster, ench_confusion); }

// Traced from the monster; when worth it the message is shown and the beam flies.
bool fire_if_worthwhile(monsters& monster, bolt& beam, const char* message, int channel = 0) {
    // The tracer has to run first, because monster_should_fire is given nothing but the beam it
    // has gone through. On a refusal no message is shown and the action is still free, but the
    // beam keeps the fields filled in for this shot.
    fire_tracer(monster, beam);
    if (!monster_should_fire(beam))
        return false;
    monster_text_message(monster, message, channel);
    fire_bolt(beam, nullptr);
    return true;
}

bool fire_body_shot(monsters& monster, bolt& beam, const body_shot& shot, const char* message) {
    aim_body_shot(monster, beam, shot);
    return fire_if_worthwhile(monster, beam, message);
}

// The blink never uses the action: the monster acts again where it lands.
bool blink_away(monsters& monster) {
    // A free monster blinks 1 time in 7. A caught one gets a second roll when the first fails,
    // which makes 1/7 + 6/7 x 1/3 = 3/7.
    if (one_chance_in(7) || (monster_is_caught(monster) && one_chance_in(3))) {
        monster_text_message(monster, " blinks.");
        monster_blink(monster);
    }
    return false;
}

bool spike_tail(monsters& monster, bolt& beam) {
    // monster.number is the stock of volleys, and it also sets how eager the monster is.
    // random2(16) gives 0 to 15, so with 12 left the roll passes 12 times in 16, and with 0 left
    // it never does.
    if (!monster_sees_invisible_player(monster) || confused(monster) || random2(16) >= monster.number)
        return false;
    if (!fire_body_shot(monster, beam, spike_volley, " flicks its tail!"))
        return false;
    // Paid only once the volley has flown; a shot the tracer talked it out of costs nothing.
    --monster.number;
    return true;
}

bool breathe(monsters& monster, bolt& beam) {
    if (!monster_sees_invisible_player(monster) || confused(monster))
        return false;
    // The hell hound breathes 1 time in 10. The others have two rolls, 3/13 and then 1/10 of the
    // remaining 10/13, which comes to 4/13.
    const bool breathes = monster.type == MONS_HELL_HOUND ? one_chance_in(10) : random2(13) < 3 || one_chance_in(10);
    if (!breathes)
        return false;
    // fire_if_worthwhile sets none of the beam's fields, so the breath has to be prepared in it
    // beforehand.
    monster_breath_name(monster, beam);
    if (!fire_if_worthwhile(monster, beam, " breathes.", MSGCH_MONSTER_SPELL))
        return false;
    // The breath replaces the move, so the shared step is cleared; a refused breath leaves it as
    // it was and the monster may still walk.
    monster_move_step = hex_zero;
    return true;
}

bool fiend_magic(monsters& monster, bolt& beam) {
    // This extra refusal leaves a pit fiend 2/3 x 1/4 = 1/6 of its actions for magic, against 1/4
    // for a fiend.
    if (monster.type == MONS_PIT_FIEND && one_chance_in(3))
        return false;
    if (confused(monster) || !one_chance_in(4))
        return false;
    // A quarter of the casts are torment, which needs no tracer. The roll is drawn for friendly
    // monsters too, but they go on to hellfire whatever it gives.
    if (random2(4) == 0 && !monster_is_friendly(monster)) {
        monster_cast_nonbeam(monster, beam, spell_symbol_of_torment);
    } else {
        // The bolt is set up as hellfire before tracing, so that the tracer judges the spell about
        // to be cast. If it is not worthwhile, the action stays unused and the step is kept.
        select_monster_spell_bolt(monster, beam, spell_hellfire);
        fire_tracer(monster, beam);
        if (!monster_should_fire(beam))
            return false;
        monster_text_message(monster, " makes a gesture!", MSGCH_MONSTER_SPELL);
        monster_cast_nonbeam(monster, beam, spell_hellfire);
    }
    monster_move_step = hex_zero;
    return true;
}

// Looks at the first step only, and only for solid terrain or the edge of the array; a monster
// standing in that cell does not count as an obstacle.
bool free_step_toward(const monsters& from, const monsters& to) {
    const hex_vec step = hex_step_toward(hex_pos(to.pos()) - hex_pos(from.pos()));
    const coord_def cell = (hex_pos(from.pos()) + step).cell;
    return inside_array_margin(cell.x, cell.y, 0) && !feature_is_solid(current_level.feature_grid(cell));
}

// A foe of another side close enough to burst on.
bool foe_beside_ball(const monsters& ball) {
    // Only a hostile ball cares about the player, who counts at a squared distance of 5 or less
    // without the free-step test that monsters have to pass.
    if (monster_effective_attitude(ball) == ATT_HOSTILE &&
        hex_distance_sq(you.grid_pos.x, you.grid_pos.y, ball.x, ball.y) <= 5)
        return true;
    for (const monsters& other : current_level.mons) {
        // The loop also meets the ball itself, and the attitude test passes over it, since its
        // side equals its own.
        if (other.type == -1 || !other.is_alive() ||
            monster_effective_attitude(other) == monster_effective_attitude(ball))
            continue;
        if (hex_distance_sq(other.x, other.y, ball.x, ball.y) < 5 && free_step_toward(ball, other))
            return true;
    }
    return false;
}

// The ball bursts when its turn ends.
bool ball_bursts(monsters& ball) {
    if (!foe_beside_ball(ball))
        return false;
    // Nothing explodes here. Hit points below 1 are what finish_turn looks for, and it then bursts
    // the ball instead of killing it in the ordinary way.
    ball.hit_points = -1;
    return true;
}

using ability_rule = bool (*)(monsters& monster, bolt& beam);

// These wrappers give helpers of other signatures the one shape the table can return. Where a
// wrapper tests confusion it does so first, so a confused monster makes no draw and leaves the
// beam untouched.
bool blink_rule(monsters& monster, bolt&) { return blink_away(monster); }
bool battle_cry_rule(monsters& monster, bolt&) { return battle_cry(monster); }
bool acid_rule(monsters& monster, bolt& beam) {
    return !confused(monster) && one_chance_in(3) && monster_spit_acid(monster, beam);
}
bool burst_rule(monsters& monster, bolt&) { return ball_bursts(monster); }
bool goad_rule(monsters& monster, bolt&) { return one_chance_in(3) && goad_nearby(monster); }
bool lava_rule(monsters& monster, bolt& beam) {
    return !confused(monster) && monster_sees_invisible_player(monster) && !coinflip() &&
           fire_body_shot(monster, beam, lava_glob, " spits lava!");
}
bool electric_rule(monsters& monster, bolt& beam) {
    return !confused(monster) && monster_sees_invisible_player(monster) && !coinflip() &&
           fire_body_shot(monster, beam, electric_bolt, " shoots out a bolt of electricity!");
}
bool mind_attack_rule(monsters& monster, bolt&) { return statue_mind_attack(monster); }
bool gaze_rule(monsters& monster, bolt&) { return gaze(monster); }

// The rule of an ability kind; null for the many kinds without one, which spares them the
// view test.
ability_rule ability_of(int kind) {
    // A new kind needs a case here and nothing in the two public functions, which both read this
    // table.
    switch (kind) {
    case MONS_IMP: case MONS_PHANTOM: case MONS_INSUBSTANTIAL_WISP: case MONS_BLINK_FROG: case MONS_KILLER_KLOWN:
        return blink_rule;
    case MONS_MANTICORE:
        return spike_tail;
    case MONS_DRAGON: case MONS_HELL_HOUND: case MONS_ICE_DRAGON: case MONS_LINDWURM: case MONS_FIREDRAKE:
    case MONS_XTAHUA: case MONS_RED_DRACONIAN: case MONS_WHITE_DRACONIAN:
        return breathe;
    case MONS_FIEND: case MONS_PIT_FIEND:
        return fiend_magic;
    case MONS_ORC_KNIGHT: case MONS_ORC_WARLORD:
        return battle_cry_rule;
    case MONS_OKLOB_PLANT: case MONS_ACID_BLOB: case MONS_YELLOW_DRACONIAN:
        return acid_rule;
    case MONS_BALL_LIGHTNING:
        return burst_rule;
    case MONS_MOTH_OF_WRATH:
        return goad_rule;
    case MONS_LAVA_SNAKE:
        return lava_rule;
    case MONS_ELECTRICAL_EEL:
        return electric_rule;
    case MONS_ORANGE_CRYSTAL_STATUE:
        return mind_attack_rule;
    case MONS_SILVER_STATUE:
        return gaze_rule;
    default:
        return nullptr;
    }
}

bool acts_in_view(const monsters& monster, bool player_in_view) {
    return player_in_view && !monster.is_asleep() && !monster_is_submerged(monster);
}

bool acts_in_view(const monsters& monster) { return acts_in_view(monster, monster_near_foe(monster, FOE_PLAYER)); }

// Speech, else a noise for the shapes that are not humanoid; both are lines of the speech
// database, and their rolls are drawn whatever the database holds.
void speak_or_make_noise(monsters& monster) {
    // A speaker that fails the roll, or is wandering, still falls through to the noise below; one
    // that speaks makes no noise in the same action.
    if (monster_type_flag(monster.type, mf_speaks) && monster.behaviour != BEH_WANDER && one_chance_in(21)) {
        say_monster_line(monster);
        return;
    }
    // Relies on the order of the shape constants: everything up to MON_SHAPE_NAGA counts as
    // humanoid.
    if (monster_shape(monster) <= MON_SHAPE_NAGA)
        return;
    // The value is the N of a 1 in N chance, so multiplying makes noise rarer. A band member
    // starts at 840, has 420 when fleeing and 210 when confused as well; a loner goes 84, 42, 21.
    int chance = 84;
    if (monster.flags & MF_BAND_MEMBER)
        chance *= 10;
    if (monster_is_fleeing(monster))
        chance /= 2;
    if (confused(monster))
        chance /= 2;
    if (one_chance_in(chance))
        say_monster_line(monster);
}

bool stares(const monsters& monster) {
    // The coin is tossed before the other tests, so friendly and wandering eyes use up a draw too.
    return coinflip() && !monster_is_friendly(monster) && monster.behaviour != BEH_WANDER;
}

void drain_stare(monsters& eye) {
    if (!stares(eye))
        return;
    monster_text_message(eye, " stares at you.");
    spend_magic_points(random2avg(13, 3) + 5);
    // The amount is fixed at 10, whatever the stare cost the player.
    heal_monster(eye, 10, true);
}

void paralysing_stare(const monsters& eye) {
    if (!stares(eye))
        return;
    monster_text_message(eye, " stares at you.");
    // Adds 2 to 4, and only while the duration is 9 or less, so repeated stares alone cannot push
    // it past 13. The message appears even when nothing is added.
    if (you.duration[DURATION_PARALYSED] <= 9)
        you.duration[DURATION_PARALYSED] += random2(3) + 2;
}

// Being under the surface is an enchantment, not a change of cell. While it lasts, acts_in_view
// refuses the monster both its ability and its special turn.
void submerge(monsters& monster) {
    monster_add_enchantment(monster, monster_enchantment(ench_submerged, 0, ench_source_other, 0));
}

bool liquid_dweller(int type) {
    const int habitat = monster_habitat(type);
    return habitat == feat_lava || habitat == feat_deep_water;
}

// Under a cloud, or in its own liquid by chance, when the player is away, or when hurt.
bool dives(const monsters& monster) {
    if (current_level.cloud_grid[monster.x][monster.y] != NO_CLOUD)
        return true;
    if (!monster_can_submerge_in(monster.type, current_level.feature_grid[monster.x][monster.y]))
        return false;
    // Two or more cells from the player, most dwellers stay up only when the first roll fails
    // (4/5) and the last one hits (1/20), so they dive 96 times in 100. The eel and the lava snake
    // skip that clause, as their shots need them above the surface. At half health or less any of
    // them dives.
    return one_chance_in(5) ||
           (hex_distance(you.grid_pos, monster.pos()) >= 2 && monster.type != MONS_ELECTRICAL_EEL &&
            monster.type != MONS_LAVA_SNAKE && !one_chance_in(20)) ||
           monster.hit_points <= monster.max_hit_points / 2;
}

bool cycles_colours(const monsters& monster) {
    if (monster.type == MONS_SPATIAL_VORTEX || monster.type == MONS_KILLER_KLOWN)
        return true;
    // The ghost pointer is tested before its values are read, as a lord may have none.
    return monster.type == MONS_PANDEMONIUM_LORD && monster.ghost && monster.ghost->values[ghost_value_cycles_colours];
}

void act_by_type(monsters& monster) {
    if (cycles_colours(monster)) {
        monster.colour = random_colour();
        return;
    }
    switch (monster.type) {
    case MONS_EYE_OF_DRAINING: drain_stare(monster); break;
    case MONS_GIANT_EYEBALL: paralysing_stare(monster); break;
    // The 1 in 5 roll needs no liquid underfoot; only when it fails does the ordinary rule for
    // liquid dwellers apply.
    case MONS_AIR_ELEMENTAL:
        if (one_chance_in(5))
            submerge(monster);
        else if (liquid_dweller(monster.type) && dives(monster))
            submerge(monster);
        break;
    default:
        if (liquid_dweller(monster.type) && dives(monster))
            submerge(monster);
    }
}

}  // namespace

bool monster_has_type_ability(const monsters& monster) { return ability_of(monster_ability_kind(monster)) != nullptr; }

bool monster_type_ability(monsters& monster, bolt& beam) {
    const ability_rule rule = ability_of(monster_ability_kind(monster));
    if (!rule || !acts_in_view(monster))
        return false;
    return rule(monster, beam);
}

void monster_special_turn(monsters& monster) { monster_special_turn(monster, monster_near_foe(monster, FOE_PLAYER)); }

void monster_special_turn(monsters& monster, bool player_in_view) {
    if (!acts_in_view(monster, player_in_view))
        return;
    // Speech comes first because act_by_type may submerge the monster. Having spoken does not keep
    // it from acting.
    speak_or_make_noise(monster);
    act_by_type(monster);
}

// Tests neither view nor confusion itself; acid_rule does so for the kinds in the table, and any
// other caller has to decide for itself.
bool monster_spit_acid(monsters& monster, bolt& beam) {
    setup_acid_spit_bolt(monster, beam);
    fire_tracer(monster, beam);
    if (!monster_should_fire(beam))
        return false;
    // Worded by where the beam is aimed, not by what it ends up hitting.
    monster_text_message(monster, beam.target() == you.grid_pos ? " spits at you." : " spits.");
    fire_bolt(beam, nullptr);
    return true;
}
