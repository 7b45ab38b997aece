/*
 * Works out what a bolt does to the player and returns the range it uses up. bolt_affect_player
 * turns tracers away first, sends enchantments to a magic resistance check and the player's own
 * effects, and puts everything else through shield, dodging, armour and elemental resistance. The
 * named missile and element effects come next, and the damage is dealt last. Both paths end in
 * bolt_damage_player, which reads aux_source to choose the cause of death, so that text must be
 * set before the call.
 */
#include "combat/bolt_player_hits.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/bolt.h"
#include "combat/bolt_tracer.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/place.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/potion_effects.h"
#include "magic/translocations.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/canned_messages.h"
#include "player/curare_apnoea.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/magic_contamination.h"
#include "player/nets.h"
#include "player/player_armour_class.h"
#include "player/player_armour_weight.h"
#include "player/player_elements.h"
#include "player/player_evasion.h"
#include "player/player_magic_resistance.h"
#include "player/player_resistances.h"
#include "player/player_shield.h"
#include "player/skills.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/player.h"

// Names are matched as views: the lengths first, in place of measuring the literal at every test.
using namespace std::string_view_literals;

namespace {

// Longest time the outline can build up to through repeated hits.
constexpr int outline_cap = 250;

bool has_word(const bolt& beam, const char* word) { return beam.name.find(word) != std::string::npos; }

// Returns null for an empty slot, marked by -1, so callers test the pointer before reading the
// item. It points into the player's inventory and is not a copy.
const item_record* worn(int slot) {
    const int index = you.equipment[slot];
    return index == -1 ? nullptr : &you.inventory[index];
}

// These flavours skip the magic resistance check altogether. Teleport and banishment skip it only
// when the bolt is aimed at the feet; coming from elsewhere they can be resisted.
bool never_resisted_by_player(const bolt& beam) {
    switch (beam.flavour) {
    case flav_haste:
    case flav_invisibility:
    case flav_heal:
    case flav_polymorph: return true;
    case flav_teleport:
    case flav_banish: return beam.aimed_at_feet;
    default: return false;
    }
}

// The duration is held by reference, so the cap at the end is written back: 240 plus 20 is stored
// as 250. An invisible player is outlined for a far shorter time.
void backlight_player(bolt& beam) {
    int& outlined = you.duration[DURATION_OUTLINED];
    if (you.duration[DURATION_INVISIBLE] == 0) {
        mpr(outlined ? "You glow brighter." : "You are outlined in light.");
        outlined += random_range(15, 35);
    } else {
        mpr("You feel strangely conspicuous.");
        outlined += random_range(3, 5);
    }
    outlined = std::min(outlined, outline_cap);
    beam.obvious_effect = true;
}

// Only a monster's bolt mutates the player. Otherwise nothing changes, the message depends on
// whether the wand kind is known, and obvious_effect stays as it was.
void polymorph_player(bolt& beam) {
    if (bolt_thrown_by_monster(beam)) {
        mpr("Strange energies course through your body.");
        you.mutate();
        beam.obvious_effect = true;
    } else if (get_kind_id_state(ICLASS_WAND, WAND_POLYMORPH_OTHER) == ID_KNOWN) {
        mpr("This is polymorph other only!");
    } else {
        print_canned_message(MSG_NOTHING_HAPPENS);
    }
}

// Records the banishment and its source without moving the player here. In the Abyss neither is
// set.
void banish_player(bolt& beam) {
    if (you.level_type == LEVEL_ABYSS) {
        mpr("You feel trapped.");
        return;
    }
    you.banished = true;
    you.banished_by = bolt_source_name(beam);
    beam.obvious_effect = true;
}

// The cause is filled in before the damage because bolt_damage_player reads it; a cause already
// present is kept. Armour and the hit roll play no part, the damage being rolled straight from the
// bolt.
void hurting_enchantment(bolt& beam, const char* message, const char* cause) {
    mpr(message);
    if (beam.aux_source.empty())
        beam.aux_source = cause;
    bolt_damage_player(beam.damage.roll(), beam);
    beam.obvious_effect = true;
}

// Reuses the potion's effect on the player, with the bolt's power as its strength.
void potion(bolt& beam, int kind) {
    apply_potion_effect(kind, beam.power);
    beam.obvious_effect = true;
}

void enchantment_effect(bolt& beam) {
    switch (beam.flavour) {
    case flav_backlight: backlight_player(beam); break;
    case flav_slow: potion(beam, POT_SLOWING); break;
    case flav_haste:
        potion(beam, POT_SPEED);
        // Speed and invisibility cast on the player also bring magical contamination: 1 for haste,
        // 1 or 2 for invisibility.
        contaminate_player(1, false);
        break;
    case flav_heal: potion(beam, POT_HEAL_WOUNDS); break;
    case flav_paralysis: potion(beam, POT_PARALYSIS); break;
    case flav_confusion:
    // The player cannot be charmed, so a charm bolt confuses instead.
    case flav_charm: potion(beam, POT_CONFUSION); break;
    case flav_invisibility:
        potion(beam, POT_INVISIBILITY);
        contaminate_player(1 + random2(2), false);
        break;
    case flav_teleport:
        toggle_delayed_teleport();
        beam.obvious_effect = true;
        break;
    case flav_polymorph: polymorph_player(beam); break;
    case flav_banish: banish_player(beam); break;
    case flav_pain:
        // Immunity is checked before any damage is rolled, and an immune player leaves
        // obvious_effect untouched. Dispelling below works the same way but needs an undead
        // player.
        if (you.mutation[MUT_TORMENT_IMMUNITY] == 0)
            hurting_enchantment(beam, "Pain shoots through your body!", "by nerve-wracking pain");
        else
            mpr("You are unaffected.");
        break;
    case flav_dispel_undead:
        if (you.undead_state != 0)
            hurting_enchantment(beam, "You convulse!", "by dispel undead");
        else
            mpr("You are unaffected.");
        break;
    case flav_disintegrate: hurting_enchantment(beam, "You are blasted!", "disintegration bolt"); break;
    case flav_blink:
        random_blink(false, false);
        beam.obvious_effect = true;
        break;
    default: mpr("Software bugs nibble your toes!"); break;
    }
}

// A resisted enchantment costs the same range as one that takes effect. Resistance is checked
// before the flash, so a resisted bolt shows none.
int enchantment_reaches_player(bolt& beam) {
    if (!never_resisted_by_player(beam) && player_resists_magic(beam.power)) {
        print_canned_message(MSG_YOU_RESIST);
        return bolt_range_cost_on_hit(beam);
    }
    flash_enchantment(beam.flavour, nullptr, false);
    enchantment_effect(beam);
    return bolt_range_cost_on_hit(beam);
}

// A non-beam against a worn shield; true when the shield stopped it.
bool shield_blocks(const bolt& beam) {
    if (beam.is_beam || !bolt_is_blockable(beam) || !worn(EQ_SHIELD) || player_shield_class() <= 0)
        return false;
    // Practice is rolled before the outcome is known and used either way: 0 or 1 for a failed
    // block, one more for a successful one.
    const int earned = one_chance_in(3) ? 1 : 0;
    // The bolt's accuracy counts for 130 percent, 20 becoming 26, with the penalty for repeated
    // blocks on top. The shield stops the bolt when the roll falls below its block value, so
    // accurate bolts and repeated blocks make it harder.
    const int roll = random2(you.repeat_block_penalty() + beam.to_hit * 130 / 100);
    if (roll >= you.shield_block_value()) {
        exercise_skill(SKILL_SHIELDS, earned);
        return false;
    }
    ++you.shield_blocks;
    mpr("You block the " + beam.name + ".");
    exercise_skill(SKILL_SHIELDS, earned + 1);
    return true;
}

// Deflection outranks repulsion, and beams suffer less than missiles. From accuracy 20, a missile
// is left with 0 to 9 when deflected and 0 to 19 when repelled; a beam with 0 to 13 and 11 to 20.
// The third level of the mutation works like the repelling effect.
int deflected_accuracy(const bolt& beam, int accuracy) {
    const bool deflect = you.duration[DURATION_DEFLECT_MISSILES] != 0;
    const bool repel = you.duration[DURATION_REPEL_MISSILES] != 0 || you.mutation[MUT_REPULSION_FIELD] == 3;
    if (!beam.is_beam) {
        if (deflect)
            return random2(accuracy / 2);
        return repel ? random2(accuracy) : accuracy;
    }
    if (deflect)
        return random2(2 * accuracy) / 3;
    return repel ? accuracy - random2(accuracy / 2) : accuracy;
}

// Negative so that it cannot be mistaken for a range cost, where 0 already means a miss.
constexpr int gets_through = -1;

// Blocks, dodging and deflection: gets_through, or the range a block (1000) or a miss (0) uses.
int blocked_or_missed(const bolt& beam, int accuracy) {
    // Explosions and bolts aimed at the player's feet cannot be blocked or dodged, and give no
    // practice in either.
    if (beam.is_explosion || beam.aimed_at_feet)
        return gets_through;
    if (shield_blocks(beam))
        return bolt_stop;
    // Dodging is practised half the time in light armour, whether or not the bolt then misses, but
    // not when the shield has stopped it.
    if (player_wears_light_armour(false) && coinflip())
        exercise_skill(SKILL_DODGING, 1);
    if (bolt_hits(deflected_accuracy(beam, accuracy), player_evasion()))
        return gets_through;
    mpr("The " + beam.name + " misses you.");
    return 0;
}

// Explosions are tested first, so one made by a beam still counts 5 and not 3.
int exposure_strength(const bolt& beam) {
    if (beam.is_explosion)
        return 5;
    return beam.is_beam ? 3 : 2;
}

// Electricity is soaked by only half the armour roll. Fragmentation meets two more rolls when the
// player wears heavier armour, so light armour gives less protection against it. The result never
// drops below zero.
int armoured_damage(const bolt& beam) {
    const int ac = player_armour_class();
    int damage = beam.damage.roll();
    const int soak = random2(ac + 1);
    damage -= beam.flavour == flav_electricity ? soak / 2 : soak;
    if (beam.flavour == flav_fragmentation && !player_wears_light_armour(false)) {
        damage -= random2(ac + 1);
        damage -= random2(ac + 1);
    }
    const item_record* body = worn(EQ_BODY_ARMOUR);
    // Heavier body armour trains the skill more often: a mass of 250 passes about a quarter of the
    // time, after the one in four roll, so roughly 6 hits in 100.
    if (body && !is_light_armour(*body) && one_chance_in(4) && random2(1000) <= item_unit_mass(*body))
        exercise_skill(SKILL_ARMOUR, 1);
    return std::max(damage, 0);
}

// Mottled draconians resist from experience level 6; below that they need the dragon armour like
// everyone else.
bool resists_sticky_flame() {
    if (you.species == SPECIES_MOTTLED_DRACONIAN && you.experience_level >= 6)
        return true;
    const item_record* body = worn(EQ_BODY_ARMOUR);
    return body && body->kind == ARM_MOTTLED_DRAGON_ARMOUR;
}

void named_missile_effects(bolt& beam, int damage) {
    // The armour is worked out before any effect, and only for the names whose rolls read it:
    // working it out walks the whole outfit.
    const bool poisoned_by_name =
        has_word(beam, "poison") && beam.flavour != flav_poison && beam.flavour != flav_poison_arrow;
    const bool curare = has_word(beam, "curare");
    const int ac = poisoned_by_name || curare ? player_armour_class() : 0;
    // Miasma needs damage that got through. It poisons a player without poison resistance, and
    // slows one time in 3 with no negative energy resistance, one in 5 with one level.
    if (beam.flavour == flav_miasma && damage > 0) {
        if (player_poison_resistance(true) == 0)
            you.poison(nullptr, 1);
        if (one_chance_in(2 * player_negative_energy_resistance(true) + 3))
            apply_potion_effect(POT_SLOWING, 5);
    }
    // Without damage the poison can still take hold for bolts of this special power: at armour
    // class 10 in 60 cases of 100, from armour class 30 on in none.
    if (poisoned_by_name && player_poison_resistance(true) == 0 &&
        (damage > 0 || (beam.power == bolt_never_misses && random2(100) < 90 - 3 * ac)))
        you.poison(nullptr, 1 + random2(3));
    if (has_word(beam, "throwing net"))
        player_caught_in_net();
    // Curare asks for no damage, so only the armour class keeps it out, with the same odds as
    // above.
    if (curare && random2(100) < 90 - 3 * ac)
        curare_apnoea(bolt_agent_index(beam), 1 + random2(3));
    // Time is added to what is already burning, so repeated hits last longer.
    if (beam.name == "sticky flame"sv && !resists_sticky_flame())
        you.duration[DURATION_LIQUID_FLAMES] += random2avg(7, 3) + 1;
}

// At most one element applies, so the order decides. Hellfire is recognised by name before its
// flavour is looked at, steam is kept out of the fire exposure, and spores act only while the bolt
// is exploding.
void element_effects(const bolt& beam) {
    const int strength = exposure_strength(beam);
    if (beam.flavour == flav_lava || beam.name == "hellfire"sv)
        expose_player_to_element(element_hellfire, strength);
    else if (beam.flavour == flav_fire && beam.name != "ball of steam"sv)
        expose_player_to_element(element_fire, strength);
    else if (beam.flavour == flav_cold)
        expose_player_to_element(element_cold, strength);
    else if (beam.flavour == flav_acid)
        splash_player_with_acid(5);
    else if (beam.flavour == flav_spore && beam.in_explosion_phase)
        expose_player_to_element(element_spores, strength);
}

}  // namespace

int bolt_affect_player(bolt& beam) {
    if (beam.flavour == flav_digging)
        return 0;
    // Must come before any message or roll that touches the player, since a tracer only counts.
    if (beam.is_tracer) {
        tracer_count_player(beam);
        return bolt_range_cost_on_hit(beam);
    }
    beam.msg_generated = true;
    int accuracy = beam.to_hit;
    // Halves the accuracy against a player the firer cannot see. Enchantments do not use it.
    if (you.is_invisible() && !beam.can_see_invis)
        accuracy /= 2;
    if (bolt_is_enchantment(beam))
        return enchantment_reaches_player(beam);
    const int stopped = blocked_or_missed(beam, accuracy);
    if (stopped != gets_through)
        return stopped;
    mpr("The " + beam.name + (beam.is_explosion || beam.is_big_cloud ? " engulfs" : " hits") + " you!");
    // Armour comes off before elemental resistance, so resistance works on what is left, and the
    // named effects below judge by that final figure.
    const int damage = player_elemental_damage(armoured_damage(beam), beam.flavour);
    named_missile_effects(beam, damage);
    element_effects(beam);
    bolt_damage_player(damage, beam);
    return bolt_range_cost_on_hit(beam);
}

// The player's own bolt with no stated cause counts as a targeting death. With a cause it falls
// through to wild magic, as does a bolt from neither player nor monster; a monster's bolt counts
// as spore or beam.
void bolt_damage_player(int damage, const bolt& beam) {
    const char* aux = beam.aux_source.empty() ? nullptr : beam.aux_source.c_str();
    if (bolt_thrown_by_player(beam) && beam.aux_source.empty()) {
        damage_player(damage, 0, KILLED_BY_TARGETING, nullptr, true);
        return;
    }
    int death_type = KILLED_BY_WILD_MAGIC;
    if (bolt_thrown_by_monster(beam))
        death_type = beam.flavour == flav_spore ? KILLED_BY_SPORE : KILLED_BY_BEAM;
    // The bolt's name stands in when no cause was given, so the death always has some text to
    // show.
    damage_player(damage, beam.source_monster, death_type, aux ? aux : beam.name.c_str(), true);
}
