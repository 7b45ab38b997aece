/*
 * Carries out one shot or throw from the pack, from aiming to the noise it makes. throw_item
 * copies one unit of the stack, picks a mode (launched, thrown or awkward) and lets that mode's
 * helpers fill a shot_terms record step by step. The range helpers add the last terms,
 * set_hit_and_damage rolls them into the bolt, and fly sends it off and settles the pack. Later
 * helpers add to or overwrite what earlier ones stored, so the order of calls matters. Skills are
 * also trained and pluses identified along the way.
 */
#include "items/missile_throw.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/hex_geometry.h"
#include "core/number_helpers.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "core/text_helpers.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/item_tables.h"
#include "items/launcher_delay.h"
#include "items/missile_brands.h"
#include "items/pack_items.h"
#include "items/stat_scaled_random.h"
#include "items/weapon_release.h"
#include "monsters/monster_death.h"
#include "monsters/monster_reactions.h"
#include "monsters/noise.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/canned_messages.h"
#include "player/player_body_size.h"
#include "player/player_equipment.h"
#include "player/player_helpers.h"
#include "player/player_slaying.h"
#include "player/skills.h"
#include "player/species_genus.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// The mode is taken straight from missile_fire_mode, so these values must match what it returns.
constexpr int FIRE_MODE_AWKWARD = 0;
constexpr int FIRE_MODE_LAUNCHED = 1;
constexpr int FIRE_MODE_THROWN = 2;
constexpr int NOTHING_WIELDED = 48;
constexpr int MAX_THROW_RANGE = 12;

// The working terms of one shot, filled step by step.
struct shot_terms {
    int mode = FIRE_MODE_AWKWARD;
    // The fixed part of the to-hit value; extra_hit is the bound of the random part added to it,
    // and may be negative.
    int base_hit = 0;
    int damage = 0;
    int ammo_plus = 0;
    int ammo_plus2 = 0;
    int launcher_plus = 0;
    int launcher_plus2 = 0;
    int extra_hit = 0;
    int extra_damage = 0;
    int skill = 0;
    // Percent, applied to the rolled damage only; slaying damage and the plus2 terms are added
    // after it.
    int multiplier = 100;
    int slaying_damage = 0;
    bool returning = false;
    int wielded_kind = NOTHING_WIELDED;
};

// random2 (t + 1) for t above 0, else -random2 (1 - t).
int signed_draw(int t) { return t > 0 ? random2(t + 1) : -random2(1 - t); }

bool is_missile(const item_record& item, int kind) {
    return item.item_class == ICLASS_MISSILE && item.kind == kind;
}

bool player_is_elf() { return species_in_genus(GENPC_ELVEN, you.species); }

bool player_is_large_rock_thrower() {
    return you.species == SPECIES_OGRE || you.species == SPECIES_TROLL || you.species == SPECIES_OGRE_MAGE;
}

bool item_is_elven(const item_record& item) { return item_race_bits(item) == ISFLAG_ELVEN; }

// The table is indexed by item class; a class beyond its end keeps the glyph passed in.
int bolt_glyph_for(const item_record& item, int glyph) {
    static constexpr char glyphs[] = {')', '`', '[', '/', '%', '+', '?', '=', '!', '*', '(', '/'};
    const int c = item.item_class;
    return c >= 0 && c < static_cast<int>(sizeof glyphs) ? glyphs[c] : glyph;
}

// The stack itself stays untouched until fly takes one unit off it, so flags meant for both must
// be set on the copy and on the stack.
item_record flying_copy(int slot) {
    item_record copy = you.inventory[slot];
    copy.quantity = 1;
    copy.pack_letter = static_cast<short>(index_to_letter(slot));
    if (copy.origin_place == 0) {
        copy.origin_place = -1;
        copy.origin_source = 0;
    }
    return copy;
}

// A confused thrower aims at a cell somewhere near: within 6 storage cells each way, kept on
// the map before any grid is read there.
void aim_confusedly(target_result& target) {
    const int x = you.grid_pos.x + random2(13) - 6;
    const int y = you.grid_pos.y + random2(13) - 6;
    // The clamp leaves a margin of two cells at every edge of the grid.
    target.target_x = std::clamp(x, 2, hex_array_size - 3);
    target.target_y = std::clamp(y, 2, hex_array_size - 3);
    target.is_target = true;
    target.stop_at_target = true;
    // A ray chosen for the player's own target would not lead to the new cell.
    target.chose_ray = false;
    target.valid = true;
}

// Must run before launch_terms, which may replace the name, flavour, colour and glyph set here.
void set_bolt_basics(bolt& beam, const item_record& copy) {
    beam.flavour = flav_missile;
    beam.glyph = bolt_glyph_for(copy, beam.glyph);
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    beam.colour = copy.colour;
    beam.name = item_display_name(copy, DESC_PLAIN, false, false, false);
    beam.thrower = kill_you_missile;
    beam.aux_source.clear();
}

void set_base_terms(shot_terms& t, const item_record& copy, const item_record* launcher) {
    const int mass = item_unit_mass(copy);
    // Only ever a penalty: strength 15 with a mass of 200 gives 15 - 20 = -5. It lasts in awkward
    // mode alone, as the launched and thrown helpers set base_hit afresh.
    t.base_hit = std::min(0, you.strength - mass / 10);
    t.damage = mass / 100;
    if (copy.item_class == ICLASS_WEAPON)
        t.damage = std::max(0, item_table_property(copy, 0) - 4);
    t.wielded_kind = launcher ? launcher->kind : NOTHING_WIELDED;
    t.ammo_plus = copy.plus;
    t.ammo_plus2 = copy.plus2;
    // Launched mode relies on launcher not being null. In the other modes the launcher pluses stay
    // 0, so adding them later changes nothing.
    if (t.mode == FIRE_MODE_LAUNCHED) {
        t.launcher_plus = launcher->plus;
        t.launcher_plus2 = launcher->plus2;
    }
}

void clear_positive(int& plus2) {
    if (plus2 > 0)
        plus2 = 0;
}

// The strength share of the damage, at most the launcher's plus2 + 1.
void add_strength_damage(shot_terms& t, int strength_term) {
    // With strength_term 20, damage 11 and no pluses the share is 20 * 22 / 20 = 22, cut to 1; a
    // launcher plus2 of 3 would allow 4. Strength below 10 makes the share negative, and nothing
    // limits that side.
    const int s = strength_term * (2 * t.damage + t.ammo_plus2) / 20;
    t.extra_damage += std::min(s, t.launcher_plus2 + 1);
}

void scale_multiplier(shot_terms& t, int numerator, int denominator) {
    t.multiplier = t.multiplier * numerator / denominator;
}

int one_or_two() { return coinflip() ? 2 : 1; }

// Needs skill, damage and launcher_plus2 already set, and extra_hit and extra_damage already
// drawn, because it adds to them. Each case also trains its skill.
void apply_launcher_skill(shot_terms& t, int launcher_skill, const item_record& copy, const item_record& launcher) {
    const int str = you.strength;
    switch (launcher_skill) {
    case SKILL_SLINGS:
        exercise_skill(SKILL_SLINGS, random2avg(3, 2) + 1);
        if (is_missile(copy, MI_SLING_BULLET))
            t.base_hit += 4;
        t.extra_hit += t.skill * 3 / 2;
        add_strength_damage(t, (10 * str - 100) / 9);
        // The multiplier grows with a random part of the skill: at skill 10 the factor runs from
        // 14/14 to 24/14, or 100 to 171 percent. Bows and crossbows do the same with 17 and 22, so
        // they gain less from each level.
        scale_multiplier(t, random2(t.skill + 1) + 14, 14);
        // A positive plus2 has already fed the damage draw and the strength limit, so it is
        // cleared to keep set_hit_and_damage from adding it again; a negative one stays. This must
        // follow add_strength_damage, which reads it.
        clear_positive(t.launcher_plus2);
        break;
    case SKILL_BOWS:
        exercise_skill(SKILL_BOWS, one_or_two());
        t.base_hit -= 3;
        t.extra_hit += t.skill * 2;
        add_strength_damage(t, (10 * str - 100) / 4);
        scale_multiplier(t, random2(t.skill + 1) + 17, 17);
        clear_positive(t.launcher_plus2);
        break;
    case SKILL_CROSSBOWS:
        exercise_skill(SKILL_CROSSBOWS, one_or_two());
        t.base_hit += 1;
        t.extra_hit += t.skill * 3 / 2 + 6;
        scale_multiplier(t, random2(t.skill + 1) + 22, 22);
        if (launcher.kind == WPN_HAND_CROSSBOW) {
            t.extra_hit -= 2;
            // Works on the multiplier as already scaled: 145 becomes 145 * 26 / 30 = 125.
            scale_multiplier(t, 26, 30);
        }
        break;
    case SKILL_DARTS:
        exercise_skill(SKILL_DARTS, one_or_two());
        t.base_hit -= 2;
        t.extra_hit += t.skill * 3 / 2 + you.dex / 2;
        clear_positive(t.launcher_plus2);
        clear_positive(t.ammo_plus2);
        break;
    default: break;
    }
    if (launcher_skill == SKILL_SLINGS || launcher_skill == SKILL_DARTS) {
        if (coinflip())
            exercise_skill(SKILL_THROWING);
        t.extra_hit += you.skills[SKILL_THROWING] / 5;
    }
}

// Fire (flavour 2) or cold (3): the shot burns or freezes, renamed and recoloured.
void make_elemental(bolt& beam, shot_terms& t, int flavour, bool poisoned) {
    // Multiplies with what is there: a vorpal launcher's 130 becomes 195.
    scale_multiplier(t, 150, 100);
    beam.flavour = flavour;
    beam.name = std::string("bolt of ") + (poisoned ? "poison " : "") + (flavour == flav_fire ? "flame" : "frost");
    beam.colour = flavour == flav_fire ? 4 : 15;
    beam.glyph = '#';
    beam.thrower = kill_you_missile;
    beam.aux_source.clear();
}

void identify_by_launching(item_record& copy, item_record& stack, item_record& launcher, int skill) {
    const bool launcher_known = item_has_flags(launcher, IFLAG_PLUSES_KNOWN);
    // At most one of the two is learned per shot, and the ammunition only once the launcher's
    // pluses are known. The chance is the skill in percent, 12 in 100 at skill 12.
    if (launcher_known && !item_has_flags(stack, IFLAG_PLUSES_KNOWN) && random2(100) < skill) {
        copy.flags |= IFLAG_PLUSES_KNOWN;
        stack.flags |= IFLAG_PLUSES_KNOWN;
        mpr_fmt("You are firing %s.", item_display_name(stack, DESC_NOCAP_A).c_str());
    } else if (!launcher_known && random2(100) < skill) {
        launcher.flags |= IFLAG_PLUSES_KNOWN;
        mpr_fmt("You are wielding %s.", item_display_name(launcher, DESC_NOCAP_A).c_str());
        more_prompt();
        you.wield_change = true;
    }
}

void launch_terms(bolt& beam, shot_terms& t, item_record& copy, item_record& stack, item_record& launcher,
                  bool portaled) {
    const int launcher_brand = weapon_brand(launcher);
    // Read once at the start, so ammunition that a venom launcher poisons further down still
    // counts as unbranded in the later tests.
    const int ammo_brand = missile_brand(copy);
    const bool poisoned = ammo_brand == SPMSL_POISONED;
    const int launcher_damage = item_table_property(launcher, 0);
    const int ammo_damage = item_table_property(copy, 0);

    t.base_hit = item_table_property(launcher, 1);
    // Ammunition damage is rolled on top of the launcher's: 5 and 8 give 8 to 13. A launcher with
    // no damage of its own uses the ammunition's full value instead.
    t.damage = random2(ammo_damage + 1) + launcher_damage;
    if (launcher_damage == 0)
        t.damage = ammo_damage;
    // Gives an elemental shot with no damage something for the multiplier to work on.
    if (t.damage == 0 && shot_is_elemental(launcher_brand, ammo_brand))
        t.damage = 4;
    if (is_missile(copy, MI_NEEDLE))
        beam.power = bolt_never_misses;
    // Ammunition has one plus that serves for both to-hit and damage, so the copied plus2 is
    // replaced.
    t.ammo_plus2 = t.ammo_plus;

    const unsigned race = item_race_bits(launcher);
    // Matching race gives 1 to hit and 1 damage; an elf with elven launcher and ammunition gets 2
    // to hit.
    if (race != 0 && race == item_race_bits(copy)) {
        ++t.base_hit;
        ++t.damage;
        if (race == ISFLAG_ELVEN && player_is_elf())
            ++t.base_hit;
    }
    const int launcher_skill = ranged_skill_for_item(launcher);
    t.skill = you.skills[launcher_skill];
    // A delay of 100 leaves the time unchanged, and a smaller one shortens the turn.
    you.time_taken = you.time_taken * launcher_fire_delay(launcher, player_shield()) / 100;

    const int damage_term = random2(t.ammo_plus2 + 1) + t.launcher_plus2;
    // Plain assignments, so these draws have to come before apply_launcher_skill adds its share.
    t.extra_damage = signed_draw(damage_term);
    t.extra_hit = signed_draw(t.launcher_plus);

    if (missile_brand_revealed(launcher_brand, ammo_brand)) {
        copy.flags |= IFLAG_KIND_KNOWN;
        if (ammo_brand != SPMSL_NORMAL)
            stack.flags |= IFLAG_KIND_KNOWN;
    }
    apply_launcher_skill(t, launcher_skill, copy, launcher);
    if (launcher_brand == SPWPN_VORPAL)
        scale_multiplier(t, 130, 100);
    if (launcher_brand == SPWPN_VENOM && ammo_brand == SPMSL_NORMAL) {
        // Only the flying copy is poisoned; the stack in the pack keeps its brand. The bolt's name
        // is built again to match.
        copy.special = SPMSL_POISONED;
        beam.name = item_display_name(copy, DESC_PLAIN, false, false, false);
    }
    // At most one of these two blocks runs: flame against frost or ice satisfies neither, and
    // flame with flame is scaled once, not twice.
    if ((launcher_brand == SPWPN_FLAME || ammo_brand == SPMSL_FLAME) && ammo_brand != SPMSL_ICE
        && launcher_brand != SPWPN_FROST)
        make_elemental(beam, t, flav_fire, poisoned);
    if ((launcher_brand == SPWPN_FROST || ammo_brand == SPMSL_ICE) && ammo_brand != SPMSL_FLAME
        && launcher_brand != SPWPN_FLAME)
        make_elemental(beam, t, flav_cold, poisoned);
    if (!portaled)
        identify_by_launching(copy, stack, launcher, t.skill);
}

// Weapons, stones and large rocks thrown by hand.
void hand_throw_heavy_terms(shot_terms& t, const item_record& copy) {
    const int throwing = you.skills[SKILL_THROWING];
    if (item_is_elven(copy) && player_is_elf())
        ++t.base_hit;
    // A dagger gains 1, a spear loses 1 and other weapons lose 5.
    if (copy.item_class == ICLASS_WEAPON)
        t.base_hit += copy.kind == WPN_DAGGER ? 1 : copy.kind == WPN_SPEAR ? -1 : -5;
    t.extra_hit = throwing * 2;
    t.damage = item_table_property(copy, 0);
    // Throwing 10 and strength 16 give (10 * 21 - 100) / 12 = 9; with damage 8 and no plus that
    // makes 9 * 24 / 30 = 7.
    t.extra_damage = ((10 * (throwing / 2 + you.strength) - 100) / 12) * (3 * t.damage + t.ammo_plus2) / 30;
}

// Kinds without a case, such as stones, keep the terms they already have.
void hand_throw_missile_terms(shot_terms& t, item_record& copy) {
    const int throwing = you.skills[SKILL_THROWING];
    const int darts = you.skills[SKILL_DARTS];
    switch (copy.kind) {
    case MI_LARGE_ROCK:
        // Replaces the to-hit base left by the heavy terms; other throwers keep that one.
        if (player_is_large_rock_thrower())
            t.base_hit = 1;
        break;
    case MI_DART:
        t.base_hit = 2;
        t.damage = item_table_property(copy, 0);
        t.extra_hit = darts * 2 + throwing * 2 / 3;
        t.extra_damage = darts / 3 + throwing / 5;
        exercise_skill(SKILL_DARTS, random2avg(3, 2) + 1);
        break;
    case MI_JAVELIN:
        t.base_hit = 1;
        t.damage = item_table_property(copy, 0);
        t.extra_hit += skill_bump(SKILL_THROWING);
        t.extra_damage += throwing * 3 / 5;
        // Damage is scaled by strength first and then by dexterity; each step works on the result
        // of the one before.
        t.extra_damage = strength_scaled(t.extra_damage);
        t.extra_hit = dexterity_scaled(t.extra_hit);
        t.extra_damage = stat_scaled_random(t.extra_damage, you.dex, 20, 150, 100);
        exercise_skill(SKILL_THROWING, coinflip() + 1);
        break;
    case MI_THROWING_NET:
        // Every damage term is cleared, and aimed_range returns early for nets, so slaying adds
        // nothing either: a net ends with 0 sides.
        t.damage = 0;
        t.extra_damage = 0;
        t.ammo_plus2 = 0;
        t.base_hit = 1;
        t.extra_hit += skill_bump(SKILL_THROWING) * 7 / 2;
        t.extra_hit = dexterity_scaled(t.extra_hit);
        exercise_skill(SKILL_THROWING);
        break;
    default: break;
    }
}

void hand_throw_terms(shot_terms& t, item_record& copy, item_record& stack, bool portaled) {
    // The chance to fail shrinks with skill: a bump of 4 fails one time in 5. Portaled throws
    // never return, and the draw is made for returning weapons only.
    t.returning = weapon_brand(copy) == SPWPN_RETURNING && !portaled
                  && !one_chance_in(skill_bump(SKILL_THROWING) + 1);
    t.base_hit = 0;
    if (copy.item_class == ICLASS_MISSILE)
        t.ammo_plus2 = t.ammo_plus;
    if (copy.item_class == ICLASS_WEAPON || is_missile(copy, MI_STONE) || is_missile(copy, MI_LARGE_ROCK))
        hand_throw_heavy_terms(t, copy);
    if (copy.item_class == ICLASS_MISSILE)
        hand_throw_missile_terms(t, copy);
    // Comes after the helpers that set the damage: 5 becomes 2 or 3 at random.
    if (is_missile(copy, MI_DART) || is_missile(copy, MI_STONE))
        t.damage = divide_random_round(t.damage, 2);
    if (coinflip())
        exercise_skill(SKILL_THROWING);
    if (!portaled && !item_has_flags(stack, IFLAG_PLUSES_KNOWN)
        && random2(100) < you.skills[SKILL_THROWING]) {
        copy.flags |= IFLAG_PLUSES_KNOWN;
        stack.flags |= IFLAG_PLUSES_KNOWN;
        mpr_fmt("You are throwing %s.", item_display_name(stack, DESC_NOCAP_A).c_str());
    }
}

// Besides the range this adds the dexterity and slaying terms, so it has to run before
// set_hit_and_damage. Large rocks and nets leave early and get neither.
int aimed_range(shot_terms& t, const item_record& copy) {
    if (is_missile(copy, MI_LARGE_ROCK)) {
        // Strength 20 gives 1 to 4 cells before the bonus for large throwers.
        int range = random2(you.strength / 5) + 1;
        if (player_is_large_rock_thrower())
            range += random_range(4, 7);
        return std::min(range, MAX_THROW_RANGE);
    }
    if (is_missile(copy, MI_THROWING_NET))
        return player_body_size(1, false) + 2;
    t.extra_hit += you.dex / 2;
    // Launched needles gain no slaying damage, though they do get the to-hit bonus below.
    if (!(t.mode == FIRE_MODE_LAUNCHED && is_missile(copy, MI_NEEDLE)))
        t.slaying_damage = signed_draw(slaying_bonus(false));
    t.extra_hit += slaying_bonus(true);
    return MAX_THROW_RANGE;
}

int awkward_range(shot_terms& t, const item_record& copy) {
    // Strength 15 with a mass of 100 gives 15 - 10 + 3 = 8 cells; the result stays within 1 to 9.
    const int range = std::clamp(you.strength - item_unit_mass(copy) / 10 + 3, 1, 9);
    if (one_chance_in(20))
        exercise_skill(SKILL_THROWING);
    t.extra_hit = you.dex / 4;
    if (is_missile(copy, MI_NEEDLE)) {
        // The loss falls from 10 at no skill to 1 at skill 27, and is taken from both to-hit
        // terms.
        const int loss = (30 - you.skills[SKILL_DARTS]) / 3;
        t.extra_hit -= loss;
        t.base_hit -= loss;
    }
    return range;
}

void set_hit_and_damage(bolt& beam, const shot_terms& t, const item_record& copy, int accuracy_bonus) {
    // The + 1 makes the bound itself reachable: base 2 with extra 10 gives 2 to 12, and averaging
    // two draws favours the middle. A negative extra term is drawn the same way and subtracted.
    int to_hit = t.extra_hit >= 0 ? t.base_hit + random2avg(t.extra_hit + 1, 2)
                                  : t.base_hit - random2avg(1 - t.extra_hit, 2);
    int sides = t.extra_damage >= 0 ? t.damage + random2(t.extra_damage + 1)
                                    : t.damage - random2(1 - t.extra_damage);
    sides = sides * t.multiplier / 100 + t.slaying_damage;
    // Something other than a weapon thrown awkwardly gets no use of its pluses.
    if (!(t.mode == FIRE_MODE_AWKWARD && copy.item_class != ICLASS_WEAPON)) {
        to_hit += t.launcher_plus + t.ammo_plus;
        sides += t.launcher_plus2 + t.ammo_plus2;
    }
    if (accuracy_bonus != NO_ACCURACY_BONUS)
        to_hit += accuracy_bonus;
    beam.to_hit = to_hit;
    beam.damage = dice_spec(1, sides);
    cap_dice_sides(beam.damage, 24);
}

// Called after the terms are worked out, so the name can show what was learned during the shot.
void announce_shot(const shot_terms& t, const item_record& copy) {
    mpr_fmt("You %s%s %s.", t.mode == FIRE_MODE_AWKWARD ? "awkwardly " : "",
            t.mode == FIRE_MODE_LAUNCHED ? "shoot" : "throw", item_display_name(copy, DESC_NOCAP_A).c_str());
}

// The returning weapon flies back to the thrower and stays in the pack.
void bring_back(bolt& beam, const item_record& copy) {
    setup_returning_bolt(beam);
    request_view_redraw();
    fire_bolt(beam, nullptr);
    mpr(item_display_name(copy, DESC_CAP_THE) + " returns to your pack!");
}

// The result can be true only for a portaled shot; one that flies normally returns false whatever
// it hits.
bool fly(bolt& beam, const shot_terms& t, const item_record& copy, int slot, bool portaled, int accuracy_bonus) {
    bool struck = false;
    if (portaled) {
        // A portaled shot skips the flight and acts on the target cell directly, so the caller
        // must have set the bolt's target.
        struck = bolt_affect_cell(beam, beam.target_x, beam.target_y) != 0;
        if (accuracy_bonus != NO_ACCURACY_BONUS)
            bolt_drop_missile(beam, copy, beam.target_x, beam.target_y);
    } else {
        // A returning weapon is not handed over as a missile, because it stays in the pack.
        fire_bolt(beam, t.returning ? nullptr : &copy);
    }
    if (t.returning)
        bring_back(beam, copy);
    else
        decrease_pack_item_quantity(slot, 1);
    return struck;
}

}  // namespace

bool throw_item(bolt& beam, int slot, bool portaled, int accuracy_bonus, const target_result* target) {
    // Both refusals come before any change, so a false from here costs no turn and no item.
    if (slot < 0 || slot >= ENDOFPACK || !item_record_in_use(you.inventory[slot]))
        return false;
    if (!portaled && (target == nullptr || !target->valid))
        return false;
    item_record& stack = you.inventory[slot];
    // Throwing the last unit of the wielded stack empties the hand, so the unwield effects run
    // before the launcher is looked up.
    if (you.equipment[EQ_WEAPON] == slot && stack.quantity == 1) {
        unwield_effects(true);
        print_canned_message(MSG_EMPTY_HANDED);
    }
    item_record copy = flying_copy(slot);
    // A local copy, so that confusion does not alter the caller's target.
    target_result aim = target ? *target : target_result();
    if (you.duration[DURATION_CONFUSED] > 0)
        aim_confusedly(aim);
    if (!portaled)
        set_bolt_target(beam, aim);
    set_bolt_basics(beam, copy);

    // The weapon slot may have been emptied above: a thrown weapon is never its own launcher.
    item_record* launcher =
        player_equipped_item(EQ_WEAPON) ? &you.inventory[you.equipment[EQ_WEAPON]] : nullptr;
    shot_terms t;
    t.mode = missile_fire_mode(you, launcher, copy);
    set_base_terms(t, copy, launcher);
    if (t.mode == FIRE_MODE_LAUNCHED)
        launch_terms(beam, t, copy, stack, *launcher, portaled);
    else if (t.mode == FIRE_MODE_THROWN)
        hand_throw_terms(t, copy, stack, portaled);
    // Must precede set_hit_and_damage, since both range helpers also change the to-hit terms.
    beam.range = t.mode == FIRE_MODE_AWKWARD ? awkward_range(t, copy) : aimed_range(t, copy);
    beam.max_range = beam.range;
    set_hit_and_damage(beam, t, copy, accuracy_bonus);

    announce_shot(t, copy);
    beam.is_beam = false;
    beam.is_tracer = false;
    if (copy.item_class == ICLASS_WEAPON || copy.item_class == ICLASS_MISSILE)
        copy.flags |= IFLAG_THROWN;

    const bool struck = fly(beam, t, copy, slot, portaled, accuracy_bonus);
    // Only launched shots make this noise, and a blowgun is silent; the alert below follows every
    // shot.
    if (t.mode == FIRE_MODE_LAUNCHED && t.wielded_kind != WPN_BLOWGUN)
        make_noise(6, you.grid_pos.x, you.grid_pos.y);
    alert_nearby_monsters(30);
    you.turn_is_over = true;
    return struck;
}
