/*
 * Applies a beam's enchantment to one monster, an area enchantment to the monsters in view, and
 * poison to a single victim. A bolt enters at bolt_enchant_monster, which sends the flavours with
 * their own resistance rules to their own functions and the rest to a common magic-resistance
 * roll. What passes that roll is settled there or in enchant_monster_by_bolt, which rolls nothing
 * and can also be called directly. The beam itself carries back whether the player noticed
 * anything, through obvious_effect, while the return code tells how the monster fared.
 */
#include "combat/monster_enchantment_bolts.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/bolt_monster_hits.h"
#include "core/game_state.h"
#include "core/place.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "magic/backlight_monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_type_change.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_wounds.h"
#include "monsters/monster_type_predicates.h"
#include "player/player_monster_visibility.h"
#include "religion/god_reactions.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "world/element_colour.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int resisted = 0;
constexpr int no_effect = 1;
constexpr int affected = 2;
constexpr int mons_pulsating_lump = 131;
constexpr int event_scared = 6;
constexpr int mass_power_cap = 200;
constexpr int flash_pause_ms = 50;

bool seen_by_player(const monsters& monster) {
    return see_grid(monster.pos()) && player_monster_visible(monster);
}

// A printed message makes the effect obvious.
void tell(bolt& beam, const monsters& monster, const char* text) {
    if (monster_text_message(monster, text))
        beam.obvious_effect = true;
}

void slow_by_bolt(monsters& monster, bolt& beam) {
    // Haste and slow cancel instead of stacking: a hasted monster struck by a slowing bolt only
    // loses its haste and returns to normal speed. A second bolt is needed to make it slow. This
    // test comes before the one for immobile monsters, so haste is stripped from those too.
    if (monster_has_enchantment(monster, ench_haste)) {
        if (monster_remove_enchantment(monster, ench_haste, true))
            tell(beam, monster, " is no longer moving quickly.");
        return;
    }
    if (monster_has_enchantment(monster, ench_slow) || monster_is_immobile(monster))
        return;
    monster_add_enchantment(monster, monster_enchantment(ench_slow, 0, bolt_cloud_owner(beam), 0));
    // A paralysed monster still receives the enchantment, but no message, since no change of pace
    // could be noticed.
    if (!monster_is_paralysed(monster))
        tell(beam, monster, " seems to slow down.");
}

void haste_by_bolt(monsters& monster, bolt& beam) {
    if (monster_has_enchantment(monster, ench_slow)) {
        if (monster_remove_enchantment(monster, ench_slow, true))
            tell(beam, monster, " is no longer moving slowly.");
        return;
    }
    if (monster_has_enchantment(monster, ench_haste) || monster_is_immobile(monster))
        return;
    monster_add_enchantment(monster, monster_enchantment(ench_haste, 0, ench_source_other, 0));
    if (!monster_is_paralysed(monster))
        tell(beam, monster, " seems to speed up.");
}

void heal_by_bolt(monsters& monster, bolt& beam) {
    // The message depends on heal_monster reporting success; on failure the beam stays unobvious.
    // The wording is chosen from the hit points after healing, so reaching the maximum exactly
    // counts as fully healed.
    if (!heal_monster(monster, beam.damage.roll() + 5, false))
        return;
    tell(beam, monster,
         monster.hit_points == monster.max_hit_points ? "'s wounds heal themselves!" : " is healed somewhat.");
}

void confuse_by_bolt(monsters& monster, bolt& beam) {
    if (monster_add_enchantment(monster, monster_enchantment(ench_confusion, 0, bolt_cloud_owner(beam), 0)))
        tell(beam, monster, " appears confused.");
}

void make_invisible_by_bolt(monsters& monster, bolt& beam) {
    // The name is taken before the enchantment is added, so the message names the monster as it
    // was before it changed.
    const std::string name = monster.name(0);
    if (monster_has_enchantment(monster, ench_invisible))
        return;
    monster_add_enchantment(monster, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    // Backlight is taken off as invisibility goes on, and before visibility is asked below, so the
    // answer reflects both changes.
    monster_remove_enchantment(monster, ench_backlight, true);
    if (!see_grid(monster.pos()))
        return;
    // Asked after the change: a player who can still see the monster reads that it flickers for a
    // moment, any other that it vanishes. The earlier test was only for the cell being in view,
    // because the monster itself may already be unseen here.
    mpr(name + " flickers " + (player_monster_visible(monster) ? "for a moment." : "and vanishes!"));
    beam.obvious_effect = true;
}

void charm_by_bolt(monsters& monster, bolt& beam) {
    if (monster_add_enchantment(monster, monster_enchantment(ench_charm, 0, ench_source_other, 0)))
        tell(beam, monster, " is charmed.");
}

bool visible_in_view(const monsters& monster) { return seen_by_player(monster); }

// Hurting enchantments end like a hit: wounds, a startled mimic, or death.
int damage_ending(bolt& beam, monsters& monster) {
    if (monster.hit_points > 0) {
        print_monster_wounds(monster);
        if (monster_type_is_mimic(monster.type))
            mimic_reacts_to_hit(monster);
    } else {
        // The damaging callers lower the hit points first and leave the death to this step, so
        // zero or less must be handled here. They return straight afterwards without reading the
        // monster again.
        bolt_kill_monster(monster, beam);
    }
    return affected;
}

// Separates a monster that can never be affected (no effect) from one that merely won this roll
// (resisted), so the caller can tell the two apart.
int resist_result(const monsters& monster) { return monster_is_magic_immune(monster) ? no_effect : resisted; }

int teleport_by_bolt(bolt& beam, monsters& monster, bool blink) {
    // A beam aimed at the feet skips the resistance roll altogether, because the left side of the
    // test is checked first.
    if (!beam.aimed_at_feet && monster_resists_magic(monster, beam.power))
        return resist_result(monster);
    // Visibility is read before the move; afterwards the monster stands elsewhere and the player
    // may no longer see it.
    if (visible_in_view(monster))
        beam.obvious_effect = true;
    if (blink)
        monster_blink(monster);
    else
        teleport_monster(monster, false, false);
    return affected;
}

int polymorph_by_bolt(bolt& beam, monsters& monster, int new_type) {
    // Only holiness 1 can change shape. A fixed target type that the monster already has is
    // refused before any resistance roll, so a pulsating lump hit by the degenerate flavour gives
    // no effect. A random target skips that comparison.
    if (monster_holiness(monster) != 1 || (new_type != RANDOM_MONSTER && monster.type == new_type))
        return no_effect;
    if (monster_resists_magic(monster, beam.power))
        return resist_result(monster);
    if (change_monster_type(monster, new_type, 2))
        beam.obvious_effect = true;
    return affected;
}

int banish_by_bolt(bolt& beam, monsters& monster) {
    if (monster_resists_magic(monster, beam.power))
        return resist_result(monster);
    beam.obvious_effect = true;
    // In the Abyss the monster stays where it is and only wobbles, yet the result is still
    // affected. On other levels it is removed through the same call that ends a monster killed by
    // a bolt.
    if (you.level_type == LEVEL_ABYSS)
        monster_text_message(monster, " wobbles for a moment.");
    else
        bolt_kill_monster(monster, beam);
    return affected;
}

int dispel_undead_by_bolt(bolt& beam, monsters& monster) {
    if (monster_holiness(monster) != 2)
        return no_effect;
    tell(beam, monster, " convulses!");
    hurt_monster(monster, beam.damage.roll());
    return damage_ending(beam, monster);
}

int enslave_undead_by_bolt(bolt& beam, monsters& monster) {
    if (monster_is_friendly(monster))
        return no_effect;
    if (monster_resists_magic(monster, beam.power))
        return resist_result(monster);
    tell(beam, monster, " is enslaved.");
    beam.obvious_effect = true;
    monster.attitude = ATT_FRIENDLY;
    return affected;
}

int enslave_demon_by_bolt(bolt& beam, monsters& monster) {
    // The level test comes first and can fail outright at low power. With 5 hit dice, 5 * 11 / 2
    // is 27, so the draw must be 28 or more: impossible at power 28, whose highest draw is 27, and
    // 72 chances in 100 at power 100. Unique monsters resist whatever the draw.
    if (monster.hit_dice * 11 / 2 >= random2(beam.power) || monster_type_is_unique(monster.type))
        return resisted;
    if (monster_is_friendly(monster))
        return no_effect;
    tell(beam, monster, " is enslaved.");
    beam.obvious_effect = true;
    // One demon in hit_dice / 4 + 2 changes its attitude outright; the others are held only by the
    // charm enchantment. With 8 hit dice that is one in 4, so tougher demons are less often won
    // over for good.
    if (one_chance_in(monster.hit_dice / 4 + 2))
        monster.attitude = ATT_FRIENDLY;
    else
        monster_add_enchantment(monster, monster_enchantment(ench_charm, 0, ench_source_other, 0));
    monster.behaviour = BEH_SEEK;
    return affected;
}

int pain_by_bolt(bolt& beam, monsters& monster) {
    if (monster_res_negative_energy(monster) > 0)
        return no_effect;
    tell(beam, monster, " convulses in agony!");
    // Agony is told from ordinary pain by the bolt's name, as both share a flavour. It halves the
    // hit points and cannot kill: 15 become 7, and 1 stays 1. The ending then prints wounds, where
    // plain pain may lead to death.
    if (beam.name.find("agony") != std::string::npos)
        monster.hit_points = std::max(1, monster.hit_points / 2);
    else
        hurt_monster(monster, beam.damage.roll());
    return damage_ending(beam, monster);
}

int sleep_by_bolt(bolt& beam, monsters& monster) {
    // Wariness is put on together with sleep below, so for as long as it lasts another sleep bolt
    // is resisted, even if the monster has woken meanwhile.
    if (monster_has_enchantment(monster, ench_wary))
        return resisted;
    if (monster_holiness(monster) != 1 || monster_res_cold(monster) >= 1)
        return no_effect;
    tell(beam, monster, " looks drowsy...");
    monster.behaviour = BEH_SLEEP;
    monster_add_enchantment(monster, monster_enchantment(ench_sleep, 0, ench_source_other, 0));
    monster_add_enchantment(monster, monster_enchantment(ench_wary, 0, ench_source_other, 0));
    return affected;
}

int backlight_by_bolt(bolt& beam, monsters& monster) {
    if (!backlight_monster(monster.x, monster.y, beam.to_hit, false))
        return no_effect;
    beam.obvious_effect = true;
    return affected;
}

bool never_resisted(int flavour) { return flavour == flav_haste || flavour == flav_heal || flavour == flav_invisibility; }

// The flavours that go through the magic-resistance roll at the common step.
int resisted_enchantment(bolt& beam, monsters& monster) {
    // Haste, healing and invisibility skip the roll, so even a monster immune to magic receives
    // them.
    if (!never_resisted(beam.flavour) && monster_resists_magic(monster, beam.power))
        return resist_result(monster);
    switch (beam.flavour) {
    case flav_pain: return pain_by_bolt(beam, monster);
    case flav_disintegrate:
        tell(beam, monster, " is blasted.");
        hurt_monster(monster, beam.damage.roll());
        return damage_ending(beam, monster);
    case flav_sleep: return sleep_by_bolt(beam, monster);
    case flav_backlight: return backlight_by_bolt(beam, monster);
    default: return enchant_monster_by_bolt(monster, beam);
    }
}

int element_colour_of(int flavour) {
    switch (flavour) {
    case flav_heal: return ETC_HEAL;
    case flav_teleport:
    case flav_banish:
    case flav_blink: return ETC_WARP;
    case flav_polymorph: return ETC_MUTAGENIC;
    case flav_pain: return ETC_UNHOLY;
    case flav_dispel_undead: return ETC_HOLY;
    default: return ETC_ENCHANT;
    }
}

void mass_message(const monsters& monster, int enchantment, bool& visible) {
    const char* text = nullptr;
    switch (enchantment) {
    case ench_confusion: text = " looks rather confused."; break;
    case ench_charm: text = " submits to your will."; break;
    case ench_fear: text = " looks frightened!"; break;
    default: break;
    }
    if (!seen_by_player(monster))
        return;
    // Plain assignment is enough across many monsters: the enchantment is the same for the whole
    // cast, so a later monster in view cannot turn true back to false.
    visible = text != nullptr;
    if (text)
        monster_text_message(monster, text);
}

}  // namespace

int bolt_enchant_monster(bolt& beam, monsters& monster) {
    switch (beam.flavour) {
    case flav_teleport: return teleport_by_bolt(beam, monster, false);
    case flav_blink: return teleport_by_bolt(beam, monster, true);
    case flav_polymorph: return polymorph_by_bolt(beam, monster, RANDOM_MONSTER);
    case flav_banish: return banish_by_bolt(beam, monster);
    case flav_degenerate: return polymorph_by_bolt(beam, monster, mons_pulsating_lump);
    case flav_dispel_undead: return dispel_undead_by_bolt(beam, monster);
    case flav_enslave_undead:
        // Undead and demons take the enslaving paths with their own checks. Other targets break
        // out to the common step, which rolls resistance but has no case for these flavours, so
        // nothing is put on them.
        if (monster_holiness(monster) == 2)
            return enslave_undead_by_bolt(beam, monster);
        break;
    case flav_enslave_demon:
        if (monster_holiness(monster) == 3)
            return enslave_demon_by_bolt(beam, monster);
        break;
    default: break;
    }
    return resisted_enchantment(beam, monster);
}

int enchant_monster_by_bolt(monsters& monster, bolt& beam) {
    switch (beam.flavour) {
    case flav_slow: slow_by_bolt(monster, beam); break;
    case flav_haste: haste_by_bolt(monster, beam); break;
    case flav_heal: heal_by_bolt(monster, beam); break;
    case flav_paralysis: paralyse_monster_by_bolt(beam, monster); break;
    case flav_confusion: confuse_by_bolt(monster, beam); break;
    case flav_invisibility: make_invisible_by_bolt(monster, beam); break;
    case flav_charm: charm_by_bolt(monster, beam); break;
    default: break;
    }
    return affected;
}

void paralyse_monster_by_bolt(bolt& beam, monsters& monster) {
    if (!monster_has_enchantment(monster, ench_paralysis) &&
        monster_add_enchantment(monster, monster_enchantment(ench_paralysis, 0, ench_source_other, 0)))
        tell(beam, monster, " suddenly stops moving!");
    // Runs even when the monster was already paralysed or the enchantment did not take, with the
    // killer worked out from the beam so that a resulting death can be credited.
    monster_fall_in_pool(monster, bolt_killer_kind(beam), beam.source_monster);
}

void slow_monster_by_bolt(monsters& monster) {
    // Goes straight to the simple enchantments, so no magic resistance is rolled, and the local
    // beam's obvious_effect is dropped with it.
    bolt beam;
    beam.flavour = flav_slow;
    enchant_monster_by_bolt(monster, beam);
}

bool poison_monster(monsters& monster, int source, int levels, bool force, bool verbose) {
    if (!monster.is_alive() || levels <= 0)
        return false;
    if (!force && monster.poison_resistance() > 0)
        return false;
    // A copy from before the change serves twice: its degree shows whether the poison rose, and
    // its kind tells a first poisoning from a worsening one.
    const monster_enchantment before = monster_get_enchantment(monster, ench_poison, 0);
    monster_add_enchantment(monster, monster_enchantment(ench_poison, levels, source, 0));
    const bool rose = monster_get_enchantment(monster, ench_poison, 0).degree > before.degree;
    if (verbose && rose)
        monster_text_message(monster, before.kind == ench_poison ? " looks even sicker." : " is poisoned.");
    // The god hears of the player's poisoning even when the degree did not rise, at a strength of
    // 5 to 7. Poison stopped earlier by death, a level of zero or resistance is not reported.
    if (source == ench_source_player)
        god_conduct(conduct_poison, 5 + random2(3), &monster);
    return rose;
}

bool mass_enchantment_resisted(monsters& monster, int enchantment, int power) {
    // Charm here works only on holiness 2 that is not yet friendly. It turns others away without a
    // message and makes no resistance roll, so power does not matter to it.
    if (enchantment == ench_charm)
        return monster_is_friendly(monster) || monster_holiness(monster) != 2;
    if (monster_holiness(monster) != 1 && enchantment != ench_confusion) {
        monster_text_message(monster, " is unaffected.");
        return true;
    }
    if (!monster_resists_magic(monster, power))
        return false;
    monster_text_message(monster, monster_is_magic_immune(monster) ? " is unaffected." : " resists.");
    return true;
}

bool mass_enchantment(int enchantment, int power, int source) {
    request_view_redraw();
    const int owner = source == FOE_PLAYER ? ench_source_player : ench_source_other;
    power = std::min(power, mass_power_cap);
    bool visible = false;
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        // The resistance test must stay last: it can print a message, which should not appear for
        // monsters that are dead, out of view or already enchanted.
        if (!monster.is_alive() || !see_grid(monster.pos()) || monster_has_enchantment(monster, enchantment) ||
            mass_enchantment_resisted(monster, enchantment, power))
            continue;
        if (!monster_add_enchantment(monster, monster_enchantment(enchantment, 0, owner, 0)))
            continue;
        mass_message(monster, enchantment, visible);
        if (enchantment == ench_fear)
            monster_react_event(monster, event_scared, source, 0, 0);
    }
    // Messages of resistance do not count as visible, so this line can follow them when no monster
    // in view succumbed.
    if (!visible)
        mpr("Nothing appears to happen.");
    return visible;
}

void flash_enchantment(int flavour, const monsters* monster, bool force) {
    flash_cell(element_colour_of(flavour), monster, force);
}

void flash_cell(int colour, const monsters* monster, bool force) {
    // A monster the player sees stands on a cell in view: that look is not made twice.
    const bool must_be_seen = monster && !force;
    if (must_be_seen && !seen_by_player(*monster))
        return;
    const coord_def cell = monster ? monster->pos() : you.grid_pos;
    // The hook may be unset, in which case nothing is drawn and there is no pause.
    if ((!must_be_seen && !see_grid(cell)) || !game_state.draw_view_glyph_hook)
        return;
    request_stale_view_redraw();
    if (game_state.draw_view_glyph_hook(cell, '*', colour == -1 ? ETC_MAGIC : colour))
        console_delay(flash_pause_ms);
}
