// The spell dispatch table.
#include "magic/spell_dispatch.h"

#include "combat/bolt.h"
#include "combat/monster_enchantment_bolts.h"
#include "combat/zap_table.h"
#include "core/game_state.h"
#include "core/number_helpers.h"
#include "core/place.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/abjuration.h"
#include "magic/air_and_ice_spells.h"
#include "magic/body_and_corpse_spell_dispatch.h"
#include "magic/chain_lightning.h"
#include "magic/charm_spells.h"
#include "magic/cloud_spells.h"
#include "magic/companion_summons.h"
#include "magic/earth_spells.h"
#include "magic/elemental_summoning.h"
#include "magic/foresight_spells.h"
#include "magic/fulsome_distillation.h"
#include "magic/identify_and_curses.h"
#include "magic/poison_fire_spells.h"
#include "magic/self_enchantments.h"
#include "magic/strike_spells.h"
#include "magic/summoning_spells.h"
#include "magic/torment.h"
#include "magic/touch_spells.h"
#include "magic/translocation_spells.h"
#include "magic/translocations.h"
#include "magic/view_spells.h"
#include "magic/weapon_brands.h"
#include "magic/wielded_summons.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "monsters/noise.h"
#include "names/mutation_type.h"
#include "player/hit_points.h"
#include "player/mutations.h"
#include "player/player_checks.h"
#include "player/player_surroundings.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/transformation_type.h"
#include "player/transformations.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

// Ties one spell number to the zap it fires. Two spells may share a zap, as 17 and 88 do, but a
// spell number should appear once, because the lookup stops at the first match.
struct bolt_spell_row {
    int spell;
    int zap;
};

// carry_out_spell consults this table before the switches further down, so a number listed here
// never reaches a case there. Each zap has to be zero or greater, since a negative result from the
// lookup means the spell is not a bolt.
constexpr bolt_spell_row bolt_spells[] = {
    {5, zap_magic_dart},        {12, zap_force_bolt},        {14, zap_dig},
    {15, zap_bolt_of_fire},     {16, zap_bolt_of_cold},      {17, zap_bolt_of_lightning},
    {18, zap_bolt_of_magma},    {20, zap_polymorph},         {21, zap_slow},
    {22, zap_haste},            {23, zap_paralyse},          {24, zap_confuse},
    {25, zap_invisibility},     {26, zap_puff_of_flame},     {27, zap_puff_of_frost},
    {35, zap_bolt_of_poison},   {37, zap_teleport},          {53, zap_bolt_of_negative_energy},
    {54, zap_crystal_spear},    {55, zap_narrow_beam_of_energy}, {60, zap_orb_of_energy},
    {63, zap_charm},            {65, zap_heal},              {67, zap_pain},
    {79, zap_sticky_flame},     {85, zap_dispel_undead},     {88, zap_bolt_of_lightning},
    {89, zap_golden_flame},     {94, zap_poison_arrow},      {113, zap_banish},
    {114, zap_degenerate},      {115, zap_sting},            {118, zap_hellfire},
    {128, zap_iron_bolt},       {129, zap_stone_arrow},      {132, zap_electric_zap},
    {136, zap_orb_of_electricity}, {145, zap_debugging_ray}, {148, zap_agony},
    {150, zap_lesser_disintegration}, {151, zap_disintegration}, {160, zap_metal_orb},
    {161, zap_bolt_of_ice},     {162, zap_great_blast_of_cold}, {168, zap_flame},
    {175, zap_sleep},           {188, zap_backlight},
};

// The upper bound that spell_has_no_effect checks, equal to the highest number with a case in the
// switches here. A spell added above it is rejected as invalid until this is raised.
constexpr int last_dispatched_spell = 205;
constexpr int spell_pain = 67;
// Set while a delayed fireball waits to be released.
constexpr int attribute_stored_fireball = 6;
// A monster that vanishes when killed, leaving no corpse.
constexpr unsigned monster_flag_vanishes = 0x400;
constexpr int spell_hibernation = 175;
constexpr int spell_corona = 188;

// The power the zap fires at: most bolts take the spell power as it is.
int bolt_power(int spell, int power) {
    // Hibernation gives up a tenth of its power, rounded down, before the diminishing curve is
    // applied: power 50 enters the curve as 45, and power 55 as 49.
    if (spell == spell_hibernation)
        return diminishing_value(power * 9 / 10, 5, 35, 45, 50);
    // Corona gets a flat bonus, so even a cast at power 0 fires at 10.
    if (spell == spell_corona)
        return power + 10;
    return power;
}

// Fires a spell from the bolt table. The result is carried out whatever the bolt does, so a shot
// that hits nothing is paid for like one that hits.
int fire_bolt_spell(int spell, int zap, int power, bolt& beam) {
    // Pain costs the caster one hit point, taken before the bolt is fired and so not dependent on
    // its outcome.
    if (spell == spell_pain)
        lose_hit_points(1, false);
    zap_bolt(zap, bolt_power(spell, power), beam);
    return SPELL_CARRIED_OUT;
}

// Shared by numbers rejected at the start and numbers that no handler claims at the end. Returning
// SPELL_ABORTED means such a cast costs neither time nor magic.
int invalid_spell() {
    mpr("Invalid spell!");
    return SPELL_ABORTED;
}

// Inside a silenced area neither the message nor the noise happens, yet the spell still counts as
// carried out and is paid for.
int create_noise() {
    if (!in_silence_radius(you.grid_pos)) {
        mpr("You hear a voice call your name!", MSGCH_SOUND);
        make_noise(25, you.grid_pos.x, you.grid_pos.y);
    }
    return SPELL_CARRIED_OUT;
}

// The stored charge is a flag and not a count: a second cast while one is waiting leaves the flag
// at 1 and is still paid for.
int delayed_fireball() {
    if (you.attribute[attribute_stored_fireball]) {
        mpr("Nothing appears to happen.");
    } else {
        mpr("You feel magically charged.");
        you.attribute[attribute_stored_fireball] = 1;
    }
    return SPELL_CARRIED_OUT;
}

int magic_mapping(int power) {
    // Casting in Pandemonium maps nothing but is carried out, not aborted, so the player pays for
    // the attempt.
    if (you.level_type == LEVEL_PANDEMONIUM) {
        mpr("Your Earth magic cannot map Pandemonium.");
        return SPELL_CARRIED_OUT;
    }
    // The reduced power p feeds both arguments of the mapping: p of 20 passes 25 as the first, and
    // 50 plus a draw over 40 as the second.
    const int p = diminishing_value(power, 10, 10, 40, 45);
    const int proportion = random2avg(2 * p, 2) + 50;
    // The hook may be unset, in which case nothing is mapped and the spell is still carried out.
    // The random draw above comes before this test, so it is consumed either way and the random
    // sequence does not depend on the hook.
    if (game_state.map_surroundings_hook)
        game_state.map_surroundings_hook(p + 5, proportion, false, false);
    return SPELL_CARRIED_OUT;
}

// Trades hit points for a random mutation. The vitality check against half of maximum hit points
// comes first, and failing it returns SPELL_ATTEMPTED: the cast is paid for, but hit points and
// mutations are left alone.
int alter_self() {
    if (!have_vitality_for(you.hp_max / 2, true)) {
        mpr("Your body is in too poor a condition for this spell to function.");
        return SPELL_ATTEMPTED;
    }
    mpr("Your body is suffused with transfigurative energy!");
    // Hit points are rerolled from the current total, not the maximum. The added 1 keeps the
    // caster above zero even on a draw of 0.
    set_hit_points(1 + random2(you.hp), false);
    // The hit points are already gone by the time the mutation is tried, so a mutation that does
    // not take still costs them.
    if (!gain_mutation(RANDOM_MUTATION, false, false, false))
        mpr("Odd... you don't feel any different.");
    return SPELL_CARRIED_OUT;
}

int summon_greater_demon(int power) {
    mpr("You open a gate to Pandemonium!");
    int behaviour = beh_hostile;
    // The demon is hostile unless the draw exceeds 5: a draw of 5 leaves it hostile and a draw of
    // 6 makes it charmed. Higher power widens the range of the draw and so improves the odds.
    if (random2(power) > 5) {
        behaviour = beh_charmed;
        mpr("You don't feel so good about this...");
    }
    summon_near_player(random_demon_type(2), 5, behaviour, FOE_PLAYER);
    return SPELL_CARRIED_OUT;
}

int shadow_creatures() {
    mpr("Wisps of shadow whirl around you...");
    const int made = summon_near_player(RANDOM_MONSTER, 2, beh_friendly, you.pet_target);
    // Both -1 and NO_MONSTER mean there is no monster to mark, so they are ruled out before the
    // value is used as an index. The flag is then added with |= to keep the flags the new monster
    // already has.
    if (made != -1 && made != NO_MONSTER)
        current_level.mons[made].flags |= monster_flag_vanishes;
    return SPELL_CARRIED_OUT;
}

// Spider Form, Blade Hands, Statue Form, Ice Form, Dragon Form, Necromutation and Air Walk.
int transformation_of_spell(int spell) {
    switch (spell) {
    case 149: return TRAN_SPIDER;
    case 152: return TRAN_BLADE_HANDS;
    case 153: return TRAN_STATUE;
    case 154: return TRAN_ICE_BEAST;
    case 155: return TRAN_DRAGON;
    case 156: return TRAN_LICH;
    // Stands for 194, the one other number that carry_out_in_dispatcher sends here. A new form
    // spell needs its own case, or it would turn the caster to air.
    default: return TRAN_AIR;
    }
}

// A result of -1 becomes an abort, so backing out of the blink costs nothing; every other result
// is paid for.
int controlled_blink(int power) {
    return cast_controlled_blink(power, true) == -1 ? SPELL_ABORTED : SPELL_CARRIED_OUT;
}

// First of the handlers tried in turn. It answers -1 for a number it does not know, which cannot
// be mistaken for a real result because SPELL_ABORTED, the lowest of those, is 0.
int carry_out_in_dispatcher(int spell, int power) {
    switch (spell) {
    case 1: toggle_delayed_teleport(); return SPELL_CARRIED_OUT;
    case 28: return controlled_blink(power);
    case 59: random_blink(true, false); return SPELL_CARRIED_OUT;
    case 158: torment(torment_by_spell, you.grid_pos.x, you.grid_pos.y); return SPELL_CARRIED_OUT;
    case 2: mass_enchantment(ench_fear, power, FOE_PLAYER); return SPELL_CARRIED_OUT;
    case 3: return create_noise();
    case 11: return delayed_fireball();
    case 44: mass_enchantment(ench_confusion, power, FOE_PLAYER); return SPELL_CARRIED_OUT;
    case 52: apply_potion_effect(POT_LEVITATION, power); return SPELL_CARRIED_OUT;
    case 64: return magic_mapping(power);
    case 69: mass_enchantment(ench_charm, power, FOE_PLAYER); return SPELL_CARRIED_OUT;
    case 121: return summon_greater_demon(power);
    case 144: return alter_self();
    case 165: return shadow_creatures();
    // These seven numbers share one call and differ only in the form looked up. A number added to
    // this list also needs a case in transformation_of_spell.
    case 149: case 152: case 153: case 154: case 155: case 156: case 194:
        start_transformation(power, transformation_of_spell(spell));
        return SPELL_CARRIED_OUT;
    default: return -1;
    }
}

// The second roll is made only when the first fails, so out of 21 casts on average 7 give a white
// imp, 2 a shadow imp and 12 a plain imp.
int imp_type() {
    if (one_chance_in(3))
        return MONS_WHITE_IMP;
    return one_chance_in(7) ? MONS_SHADOW_IMP : MONS_IMP;
}

void demonic_horde(int power) {
    mpr("You open a gate to Pandemonium!");
    // The number of demons is settled before the loop, so a draw of 3 makes 10 attempts. Inside
    // the loop the demon type is drawn afresh each time, which lets one horde mix several kinds.
    const int count = 7 + random2(5);
    for (int i = 0; i < count; ++i)
        cast_summon_creature(power, random_demon_type(0), false);
}

// Summons, touch and drain spells and the spells on everything in view; -1 for any other number.
int carry_out_against_monsters(int spell, int power, const target_result& target) {
    switch (spell) {
    case 36: cast_toxic_radiance(); break;
    case 45: cast_smiting(power, target); break;
    // Repel Undead and Holy Word run at a fixed strength of 50, so the caster's power has no
    // influence on them.
    case 46: cast_repel_undead(50); break;
    case 47: cast_holy_word(50, false); break;
    case 49: cast_summon_small_mammals(power); break;
    case 50: case 92: cast_abjuration(power); break;
    case 51: cast_summon_scorpions(power); break;
    case 61: cast_summon_swarm(power, false, false); break;
    case 62: cast_summon_horrible_things(power); break;
    case 71: cast_vampiric_draining(power, target); break;
    case 72: cast_summon_wraiths(power); break;
    // Cases written as a return can be cancelled: -1 from the routine aborts the cast free of
    // charge. Cases that break ignore what their routine returns and count as carried out.
    case 75: return carried_out_unless(cast_touch_spell(power, touch_burn) == -1);
    case 76: return carried_out_unless(cast_touch_spell(power, touch_freeze) == -1);
    case 77: return carried_out_unless(cast_summon_elemental(power, 0, 2) == -1);
    case 78: cast_refrigeration(power); break;
    case 80: cast_summon_creature(power, MONS_ICE_BEAST, false); break;
    case 82: cast_summon_creature(power, imp_type(), false); break;
    case 86: cast_summon_creature(power, MONS_ANGEL, false); break;
    case 91: cast_summon_creature(power, MONS_DAEVA, false); break;
    case 117: cast_dancing_weapon(power, false); break;
    case 119:
        mpr("You open a gate to Pandemonium!");
        cast_summon_creature(power, random_demon_type(1), false);
        break;
    case 120: demonic_horde(power); break;
    // The cast command asked Crush's direction already: what the touch says is not asked again.
    case 127: cast_touch_spell(power, touch_crush); break;
    case 163: return carried_out_unless(cast_touch_spell(power, touch_arc) == -1);
    case 164: cast_airstrike(power, target); break;
    case 201: cast_simulacrum(power); break;
    default: return -1;
    }
    return SPELL_CARRIED_OUT;
}

// The temporary brand each brand spell asks for.
int brand_of_spell(int spell) {
    switch (spell) {
    case 123: return SPWPN_VORPAL;
    case 124: return SPWPN_FLAMING;
    case 125: return SPWPN_FREEZING;
    case 126: return SPWPN_DRAINING;
    case 141: return SPWPN_VENOM;
    case 182: return SPWPN_DISTORTION;
    case 197: return SILVER_HAMMER_BRAND;
    case 204: return SPWPN_PAIN;
    // The -1 doubles as the test for whether a number is a brand spell at all, so each brand
    // constant returned above has to be zero or greater.
    default: return -1;
    }
}

// A brand that does not take prints the fizzle message but is still carried out, so the caster
// pays for it.
int brand_spell(int spell, int power) {
    if (!brand_weapon(brand_of_spell(spell), power))
        print_canned_message(MSG_SPELL_FIZZLES);
    return SPELL_CARRIED_OUT;
}

// The spells that enchant the caster or its belongings; -1 for any other number.
int carry_out_self_enchantment(int spell, int power) {
    // Brand spells are recognised through brand_of_spell and so have no cases in the switch below.
    // Adding one takes only a new row there.
    if (brand_of_spell(spell) >= 0)
        return brand_spell(spell, power);
    switch (spell) {
    case 0: cast_identify(power); break;
    case 4: remove_curse(false); break;
    case 31: cast_ring_of_flames(power); break;
    case 41: cast_purification(); break;
    case 48: detect_curse(false); break;
    case 68: cast_extension(power); break;
    case 81: cast_ozocubus_armour(power, false); break;
    case 83: cast_repel_missiles(power); break;
    case 84: cast_berserker_rage(); break;
    case 111: cast_regeneration(power); break;
    case 131: cast_stonemail(power); break;
    case 133: cast_swiftness(power); break;
    case 134: cast_flight(power); break;
    case 135: cast_insulation(power); break;
    case 139: cast_teleport_control(power); break;
    case 140: cast_poison_ammunition(); break;
    case 142: cast_resist_poison(power); break;
    case 157: cast_death_channel(power); break;
    case 159: cast_deflect_missiles(power); break;
    case 166: cast_confusing_touch(power); break;
    case 167: cast_sure_blade(power); break;
    default: return -1;
    }
    return SPELL_CARRIED_OUT;
}

// The owner argument passed to cast_big_cloud by both cloud spells, 29 and 56.
constexpr int big_cloud_owner = 0;

// Clouds and conjurations, charms on monsters in view, translocations and strikes; -1 for any
// other number.
int carry_out_spell_on_monsters(int spell, int power, bolt& beam) {
    switch (spell) {
    case 6: cast_fireball(power, beam); break;
    case 7: cast_swap(power); break;
    // Two conventions for failure meet in this switch. Apportation reports -1, while spells 13,
    // 199 and 205 return false, hence the negation in their cases. Mixing the two up would charge
    // for a cancelled cast or give a finished one away free.
    case 8: return carried_out_unless(cast_apportation(power) == -1);
    case 9: cast_twist(power); break;
    case 10: cast_remote_strike(power); break;
    case 13: return carried_out_unless(!cast_conjure_flame(power));
    case 29: cast_big_cloud(power, CLOUD_FREEZING_VAPOUR, big_cloud_owner, beam); break;
    case 30: cast_mephitic_cloud(power, beam); break;
    case 56: cast_big_cloud(power, CLOUD_POISON_GASES, big_cloud_owner, beam); break;
    case 57: cast_fire_storm(power, beam); break;
    case 174: cast_tame_beasts(power); break;
    case 176: cast_metabolic_englaciation(power); break;
    case 185: cast_dispersal(power); break;
    case 187: cast_bend(power); break;
    case 189: cast_intoxication(power); break;
    case 190: cast_glamour(power); break;
    case 196: cast_rotting(power); break;
    case 199: return carried_out_unless(!cast_semi_controlled_blink(power));
    case 203: cast_chain_lightning(power); break;
    case 205: return carried_out_unless(!cast_portaled_projectile(power, beam));
    default: return -1;
    }
    return SPELL_CARRIED_OUT;
}

// Earth, fire, air and ice spells, companion summonings, transmutations and divinations; -1
// for any other number.
int carry_out_earth_or_element(int spell, int power, bolt& beam) {
    // No case here can abort: each one breaks out to SPELL_CARRIED_OUT, so cancelling a prompt
    // inside one of these spells does not refund it.
    switch (spell) {
    case 93: cast_fulsome_distillation(power); break;
    // Passwall is spent even when its direction is cancelled.
    case 169: cast_passwall(power); break;
    case 170: cast_ignite_poison(power); break;
    case 171: cast_sticks_to_snakes(power); break;
    case 172: cast_call_canine_familiar(power); break;
    case 173: cast_summon_dragon(power); break;
    case 178: cast_detect_secret_doors(power); break;
    case 179: cast_see_invisible(power); break;
    case 180: cast_forescry(power); break;
    case 181: cast_summon_butterflies(power); break;
    case 183: cast_silence(power); break;
    case 184: cast_shatter(power); break;
    case 186: cast_static_discharge(power); break;
    case 191: cast_evaporate(power); break;
    case 193: cast_fragmentation(power); break;
    case 195: cast_sandblast(power, beam); break;
    case 198: cast_condensation_shield(power); break;
    case 200: cast_stoneskin(power); break;
    case 202: cast_conjure_ball_lightning(power); break;
    default: return -1;
    }
    return SPELL_CARRIED_OUT;
}

}  // namespace

// Rejects numbers before any handler sees them. It does not prove that the rest are implemented: a
// number such as 110 passes this test and is settled only by the last handler that carry_out_spell
// asks.
bool spell_has_no_effect(int spell) {
    return spell < 0 || spell > last_dispatched_spell || spell == 19 || (spell >= 95 && spell <= 109) || spell == 87
           || spell == 90 || spell == 177 || spell == 192;
}

// A plain scan of the table, which is short enough to need no index. carry_out_spell relies on the
// -1 to move on to the switches.
int spell_zap_type(int spell) {
    for (const bolt_spell_row& row : bolt_spells)
        if (row.spell == spell)
            return row.zap;
    return -1;
}

// Offers the spell to each handler in turn and stops at the first result of zero or more. Spell
// 163, for example, is not in the bolt table, gets -1 from carry_out_in_dispatcher and is then
// claimed by carry_out_against_monsters. If two handlers knew the same number, the earlier would
// win.
int carry_out_spell(int spell, int power, bolt& beam, target_result& target) {
    if (spell_has_no_effect(spell))
        return invalid_spell();
    const int zap = spell_zap_type(spell);
    if (zap >= 0)
        return fire_bolt_spell(spell, zap, power, beam);
    const int handled = carry_out_in_dispatcher(spell, power);
    // The test has to be >= 0 and not > 0: SPELL_ABORTED is 0 and is a final answer. Passing it on
    // would end in "Invalid spell!" after the player had merely cancelled.
    if (handled >= 0)
        return handled;
    const int against_monsters = carry_out_against_monsters(spell, power, target);
    if (against_monsters >= 0)
        return against_monsters;
    const int enchanted = carry_out_self_enchantment(spell, power);
    if (enchanted >= 0)
        return enchanted;
    const int on_monsters = carry_out_spell_on_monsters(spell, power, beam);
    if (on_monsters >= 0)
        return on_monsters;
    const int elemental = carry_out_earth_or_element(spell, power, beam);
    if (elemental >= 0)
        return elemental;
    // The last handler in the chain. A negative answer from it means that nobody claims the
    // number, which then gets the same message and abort as a rejected one.
    const int body_or_corpse = carry_out_body_and_corpse_spell(spell, power, beam);
    return body_or_corpse >= 0 ? body_or_corpse : invalid_spell();
}
