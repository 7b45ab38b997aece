// Casting a spell.
#include "magic/spell_casting.h"

#include <algorithm>

#include "combat/bolt.h"
#include "core/place.h"
#include "core/random.h"
#include "items/fire_order_search.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/miscast.h"
#include "magic/spell_books.h"
#include "magic/random_uselessness.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_letters.h"
#include "magic/spell_list.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "magic/spell_targeting.h"
#include "monsters/monster_reactions.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/hunger.h"
#include "player/magic_contamination.h"
#include "player/magic_points.h"
#include "player/player_checks.h"
#include "player/player_elements.h"
#include "player/player_surroundings.h"
#include "player/skill_table.h"
#include "player/skills.h"
#include "religion/god_reactions.h"
#include "religion/penance.h"
#include "religion/god_speech.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int escape_key = 27;
constexpr int spell_teleport_other = 37;
constexpr int spell_heal_other = 65;
constexpr int spell_polymorph_other = 20;
constexpr int spell_portaled_projectile = 205;
constexpr int spell_necromutation = 156;
constexpr int spell_symbol_of_torment = 158;

constexpr int fully_undead = 2;
constexpr int spell_noise = 50;
constexpr int fire_flavour = 2;

bool is_letter(int key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// The key the player chose at the cast prompt; the list keys open "Your Spells" first.
int read_spell_key() {
    for (;;) {
        mpr("Cast which spell ([?*] list)? ", MSGCH_PROMPT);
        int key = getch();
        if (key != '?' && key != '*')
            return key;
        // The key pressed on the list replaces the one that opened it. A 0 becomes escape, which
        // cancels the cast without a message; a letter is taken as the choice, and other keys ask
        // again.
        key = show_spell_list();
        redraw_everything();
        if (key == 0)
            return escape_key;
        if (is_letter(key))
            return key;
        mesclr();
    }
}

// The cast command's own refusals, before a letter is asked for.
bool cast_command_refused() {
    if (you.spell_no == 0) {
        mpr("You don't know any spells.");
        return true;
    }
    if (you.duration[DURATION_BERSERK] > 0) {
        mpr("You are too berserk!");
        return true;
    }
    if (in_silence_radius(you.grid_pos)) {
        mpr("You cannot cast spells when silenced!");
        more_prompt();
        return true;
    }
    return false;
}

// Only tests the price and deducts nothing; pay_for_spell charges it once the cast has gone ahead.
bool cannot_pay_for(int spell) {
    if (spell_mana_cost(spell) > you.magic_points) {
        mpr("You don't have enough magic to cast that spell.");
        return true;
    }
    // Nutrition must exceed the spell's hunger: with a hunger of 100, nutrition of 100 is refused
    // and 101 passes. The fully undead skip the test, as they skip the payment.
    if (you.undead_state != fully_undead
        && (you.hunger_state == HS_STARVING || you.nutrition <= spell_hunger(spell))) {
        mpr("You don't have the energy to cast that spell.");
        return true;
    }
    return false;
}

bool wields_staff_of_energy() {
    const item_record* item = you.equipped_item(EQ_WEAPON);
    return item && item->item_class == ICLASS_STAFF && item->kind == STAFF_ENERGY;
}

// A staff of energy or full undeath spares the caster the hunger but not the magic points.
void pay_for_spell(int spell, bool energy_staff) {
    spend_magic_points(spell_mana_cost(spell));
    if (energy_staff || you.undead_state == fully_undead)
        return;
    const int hunger = spell_hunger(spell);
    if (hunger > 0)
        use_nutrition(hunger, true);
}

// The aim a spell's flags ask for; false when the player gave up or aimed it where it may not go.
bool aim_spell(int spell, target_result& target, bolt& beam) {
    const unsigned flags = spell_flags(spell);
    // The low four bits hold the aiming requests. With none set the spell needs no aim, and target
    // and beam keep their default values.
    if (!(flags & 0x0f))
        return true;
    const int restriction = flags & SPELL_FLAG_HELPFUL ? 2 : 1;
    // A spell that asks for a cell gets mode 1 even if it also has the direction flag; mode 2 is
    // direction alone, and 0 is neither.
    const bool cell = flags & (SPELL_FLAG_TARGET | SPELL_FLAG_GRID);
    const int mode = cell ? 1 : flags & SPELL_FLAG_DIRECTION ? 2 : 0;
    const char* prompt = spell_target_prompt(spell);
    if (spell == spell_portaled_projectile) {
        // Looked up before the player is asked to aim, so having no missile aborts the cast while
        // it is still free.
        const int missile = next_fire_item_by_order(0, true, true);
        if (missile == NO_FIRE_ITEM) {
            mpr("No suitable missiles.");
            return false;
        }
        mpr("Where do you want to aim " + item_display_name(you.inventory[missile], DESC_NOCAP_YOUR) + "?",
            MSGCH_PROMPT);
    } else if (mode == 2) {
        mpr(prompt ? prompt : "Which direction? ", MSGCH_PROMPT);
    }
    if (!ask_spell_target(target, beam, mode, restriction, !cell, prompt))
        return false;
    // Can only be tested once the aim is known, yet it still comes before the failure roll and
    // payment, so aiming at oneself by mistake costs nothing.
    if ((flags & SPELL_FLAG_NOT_SELF) && target.is_self) {
        const bool other_spell =
            spell == spell_teleport_other || spell == spell_heal_other || spell == spell_polymorph_other;
        mpr(other_spell ? "Sorry, this spell works on others only." : "Why would you want to do that?");
        return false;
    }
    return true;
}

// Sif Muna's spite turns the failure roll against a penitent caster.
int failure_roll() {
    // An average of three rolls, so middling values are much more common than extremes. The caller
    // fails the spell when the roll is below the failure chance, so low is bad.
    int roll = random2avg(100, 3);
    if (you.religion != GOD_SIF_MUNA && you.penance[GOD_SIF_MUNA] != 0 && one_chance_in(20)) {
        god_message(GOD_SIF_MUNA, "You feel a surge of divine spite.");
        // A penance of 15 gives a roll of -15, which fails even a spell with a failure chance of 0
        // and widens the margin that sets the miscast's strength. The penance is read before it
        // may be reduced below.
        roll = -you.penance[GOD_SIF_MUNA];
        if (one_chance_in(12))
            reduce_penance(GOD_SIF_MUNA, 1);
    }
    return roll;
}

// Needs a follower without penance and with at least 100 piety. At 100 the rolls 0 to 100 out of
// 150 protect, about two in three; from 149 on, protection is certain.
bool sif_muna_protects() {
    return you.religion == GOD_SIF_MUNA && you.penance[GOD_SIF_MUNA] == 0 && you.piety >= 100
           && random2(150) <= you.piety;
}

void miscast_spell(int spell, int fail, int roll) {
    // Passing true limits the aftermath to identifying the wielded staff, so a failed spell
    // reports no conduct to the gods and makes no noise here.
    spell_cast_aftermath(spell, true);
    mpr("You miscast the spell.");
    flush_input(flush_failure);
    // Protection returns before both contamination and the miscast effect, but the spell has still
    // failed and is still paid for.
    if (sif_muna_protects()) {
        mpr("Nothing appears to happen.");
        return;
    }
    const int school = miscast_school_for_spell(static_cast<int>(spell_schools(spell)));
    const int level = spell_level(spell);
    // Contamination grows with the margin of failure and the square of the level. A level 5 spell
    // with a failure chance of 40 and a roll of 10 gives 250 + 30 * 25 = 1000, which is 2 points
    // after dividing by 500; a remainder is rounded up or down at random.
    contaminate_player(divide_random_round(250 + (fail - roll) * level * level, 500), false);
    miscast_effect(school, level, fail - roll, MISCAST_SEVERITY_COMPUTED, "");
}

// True when the spell failed (and its miscast has run).
bool spell_fails(int spell) {
    int roll = failure_roll();
    const int fail = spell_failure_chance(spell);
    if (you.level_type == LEVEL_LABYRINTH && (spell_flags(spell) & SPELL_FLAG_MAPPING)) {
        mpr("The warped magic of this place twists your spell in on itself!", MSGCH_WARN);
        // Forces a failure whatever was rolled: a chance of 40 gives a roll of 19, and a chance of
        // 0 gives -1. Tying it to the chance keeps the margin at about half of it.
        roll = fail / 2 - 1;
    }
    // A roll equal to the failure chance succeeds.
    if (roll >= fail)
        return false;
    miscast_spell(spell, fail, roll);
    return true;
}

// The skill an unknown staff teaches its wielder about by the spell, or -1.
int staff_skill_for(int kind, int spell) {
    // The first school wins when the spell has both, so a Fire and Ice spell tests a staff of fire
    // by the Fire skill. A second school of 0 means there is no alternative, and -1 means the
    // spell teaches nothing about the staff.
    auto pick = [spell](unsigned first, unsigned second) {
        if (spell_has_school(spell, first))
            return spell_school_skill(first);
        return second && spell_has_school(spell, second) ? spell_school_skill(second) : -1;
    };
    switch (kind) {
    case STAFF_WIZARDRY: case STAFF_ENERGY: return SKILL_SPELLCASTING;
    case STAFF_FIRE: return pick(SCHOOL_FIRE, SCHOOL_ICE);
    case STAFF_COLD: return pick(SCHOOL_ICE, SCHOOL_FIRE);
    case STAFF_POISON: return pick(SCHOOL_POISON, 0);
    case STAFF_DEATH: return pick(SCHOOL_NECROMANCY, 0);
    case STAFF_CONJURATION: return pick(SCHOOL_CONJURATION, 0);
    case STAFF_ENCHANTMENT: return pick(SCHOOL_ENCHANTMENT, 0);
    case STAFF_SUMMONING: return pick(SCHOOL_SUMMONING, 0);
    case STAFF_AIR: return pick(SCHOOL_AIR, SCHOOL_EARTH);
    case STAFF_EARTH: return pick(SCHOOL_EARTH, SCHOOL_AIR);
    default: return -1;
    }
}

void learn_wielded_staff(int spell) {
    item_record* staff = you.equipped_item(EQ_WEAPON);
    if (!staff || staff->item_class != ICLASS_STAFF || staff_is_rod(*staff) || item_kind_known(*staff))
        return;
    const int skill = staff_skill_for(staff->kind, spell);
    if (skill < 0)
        return;
    // The better of the two skills is the percentage chance: 12 in the school and 8 in
    // Spellcasting give 12 in 100 for each cast.
    const int chance = std::max<int>(you.skills[skill], you.skills[SKILL_SPELLCASTING]);
    if (random2(100) >= chance)
        return;
    // Both the kind and this item are marked before the message is built, so that it can name the
    // staff by its real kind.
    set_kind_id_state(staff->item_class, staff->kind, ID_KNOWN);
    set_ident_bits(*staff, IFLAG_FULLY_KNOWN);
    mpr("You are wielding " + item_display_name(*staff, DESC_NOCAP_A) + ".");
    more_prompt();
    you.wield_change = true;
}

// The checks are independent, so one spell can report several conducts. Each report weighs the
// level plus 10, so a level 6 spell counts as 16.
void tell_gods_of_spell(int spell) {
    const int level = spell_level(spell);
    if (!spell_is_utility(spell))
        god_conduct(conduct_cast_harmful, level + 10);
    if (spell_is_demonic(spell))
        god_conduct(conduct_unholy, level + 10);
    if (spell_has_school(spell, SCHOOL_FIRE))
        expose_player_to_element(fire_flavour, 0);
    if (spell_has_school(spell, SCHOOL_NECROMANCY)) {
        god_conduct(conduct_necromancy, level + 10);
        if (spell == spell_necromutation
            && (you.religion == GOD_ZIN || you.religion == GOD_SHINING_ONE || you.religion == GOD_ELYVILON))
            excommunicate();
    }
}

int practise(int skill, int times) {
    const int gained = exercise_skill(skill, times);
    // Scales the practice by the species' aptitude, with 80 as the neutral value: 10 gained at an
    // aptitude of 100 becomes 12, the fraction being dropped.
    return gained * species_skill_aptitude(skill, you.species) / 80;
}

}  // namespace

bool spell_is_utility(int spell) {
    return spell_has_school(spell, SCHOOL_ENCHANTMENT | SCHOOL_DIVINATION | SCHOOL_TRANSLOCATION);
}

bool spell_is_demonic(int spell) { return (spell_flags(spell) & SPELL_FLAG_DEMONIC) != 0; }

bool spell_blocked_now(int spell) {
    if (you.undead_state != 0 && spell_has_school(spell, SCHOOL_HOLY)) {
        mpr("You can't use this type of magic!");
        return true;
    }
    // Necromutation is exempt from the undead check, so being undead does not refuse it here.
    if (spell != spell_necromutation && spell_unusable_by_undead(spell, you.undead_state)) {
        mpr("You cannot cast that spell in your current form!");
        return true;
    }
    if (spell == spell_symbol_of_torment && player_torment_resistance() != 0) {
        mpr("To torment others, one must first know what torment means. ");
        return true;
    }
    return false;
}

bool cast_spell_command() {
    if (cast_command_refused())
        return false;
    const int key = read_spell_key();
    if (key == escape_key)
        return false;
    const int spell = is_letter(key) ? spell_by_letter(key) : SPELL_NONE;
    if (spell == SPELL_NONE) {
        mpr("You don't know that spell.");
        return false;
    }
    if (cannot_pay_for(spell))
        return false;
    // Noted before the spell runs, so the payment goes by what was wielded when the cast began.
    const bool energy_staff = wields_staff_of_energy();
    // A confused caster gets a random useless effect in place of the spell. Nothing is aimed,
    // trained or reported as spell use, but the magic, the hunger and the turn are still spent.
    if (you.duration[DURATION_CONFUSED] > 0) {
        random_uselessness(2 + random2(7), 0);
    } else {
        const int result = dispatch_spell(spell, 0, true);
        // Leaves before the payment and the end of the turn. A spell that merely failed goes on,
        // giving reduced practice and costing the full price.
        if (result == SPELL_ABORTED)
            return false;
        train_spell_skills(spell, true, result == SPELL_CARRIED_OUT);
        god_conduct(conduct_spell_use, 1 + random2(5));
    }
    pay_for_spell(spell, energy_staff);
    you.turn_is_over = true;
    return true;
}

// The order of steps decides what a cast costs: the checks and the aim come first and return
// aborted, so the caller charges nothing. From the failure roll on, a failure returns attempted,
// which is charged.
int dispatch_spell(int spell, int power, bool check_failure) {
    // Refused before aiming: there is nothing to aim, and the attempt costs nothing.
    if (spell_has_no_effect(spell) || !get_spell_def(spell)) {
        mpr("Invalid spell!");
        return SPELL_ABORTED;
    }
    if (spell_blocked_now(spell))
        return SPELL_ABORTED;
    bolt beam;
    target_result target;
    if (!aim_spell(spell, target, beam))
        return SPELL_ABORTED;
    // Must precede the next step, which replaces a power of 0. A caller that supplies its own
    // power and skips the failure roll gets no message about the player's equipment.
    if (power == 0 || check_failure)
        spell_enhancement_message(spell);
    if (power == 0)
        power = spell_power(spell, true, false);
    if (check_failure && spell_fails(spell))
        return SPELL_ATTEMPTED;
    // Any result short of carried out is passed on as it is and skips the aftermath, so the gods
    // and nearby monsters hear nothing from here.
    const int result = carry_out_spell(spell, power, beam, target);
    if (result != SPELL_CARRIED_OUT)
        return result;
    spell_cast_aftermath(spell, false);
    return SPELL_CARRIED_OUT;
}

void spell_cast_aftermath(int spell, bool after_miscast) {
    learn_wielded_staff(spell);
    if (after_miscast)
        return;
    tell_gods_of_spell(spell);
    alert_nearby_monsters(spell_noise);
}

void train_spell_skills(int spell, bool train_spellcasting, bool succeeded) {
    const int level = spell_level(spell);
    const unsigned schools = spell_schools(spell) & ~SCHOOL_HOLY;
    // The practice is divided among the schools, and a failure adds 4 to 13 to the divisor. With
    // no school left the share can be 0, but the loop then skips every bit before it would divide.
    int share = count_set_bits(schools);
    if (!succeeded)
        share += 4 + random2(10);
    int workout = 0;
    // Visits one school bit at a time, which relies on Conjuration being the lowest school bit to
    // train and Air the highest.
    for (unsigned bit = SCHOOL_CONJURATION; bit <= SCHOOL_AIR; bit <<= 1) {
        if (!(schools & bit))
            continue;
        // A level 5 spell of two schools gives random2(6) / 2, so 0 to 2, and four times in five
        // one more. After a failure the share is at least 6, so only that extra one remains.
        int times = random2(level + 1) / share;
        if (!one_chance_in(5))
            ++times;
        workout += practise(spell_school_skill(bit), times);
    }
    if (train_spellcasting) {
        // The nested rolls favour small numbers: a level 5 spell gives 0 to 4 here, and a level 1
        // spell gives 0 unless the one-in-three chance grants 1.
        const int times = one_chance_in(3) ? 1 : random2(random2(level) + 1);
        workout += practise(SKILL_SPELLCASTING, times);
    }
    if (workout != 0)
        god_conduct(conduct_spell_practice, workout);
}

// The text follows directly on "You feel a", so the leading n turns the article into "an", as in
// "You feel an extremely numb sensation." One enhancer either way gives an empty string and the
// plain message.
const char* enhancement_adverb(int enhancers) {
    if (enhancers < -2)
        return "n extraordinarily";
    if (enhancers == -2)
        return "n extremely";
    if (enhancers == 2)
        return " strong";
    return enhancers > 2 ? " huge" : "";
}

void spell_enhancement_message(int spell) {
    // Runs first, so a ring that gives itself away is named before the sensation is described.
    identify_elemental_ring(spell);
    const int enhancers = spell_power_enhancers(spell_schools(spell));
    if (enhancers != 0)
        mpr_fmt("You feel a%s %s", enhancement_adverb(enhancers),
                enhancers < 0 ? "numb sensation." : "surge of power!");
}

bool identify_elemental_ring(int spell) {
    if (!spell_has_school(spell, SCHOOL_FIRE | SCHOOL_ICE))
        return false;
    const item_record* wielded = you.equipped_item(EQ_WEAPON);
    // An unidentified staff in hand could account for the effect as well, so no ring is singled
    // out.
    if (wielded && wielded->item_class == ICLASS_STAFF && !(wielded->flags & IFLAG_PROPS_KNOWN))
        return false;
    int unknown = 0;
    for (int slot : {EQ_LEFT_RING, EQ_RIGHT_RING}) {
        const item_record* ring = you.equipped_item(slot);
        unknown += ring && !(ring->flags & IFLAG_PROPS_KNOWN);
    }
    // With two unknown rings the player could not tell which one responded, and with none there is
    // nothing to learn.
    if (unknown != 1)
        return false;
    for (int slot : {EQ_LEFT_RING, EQ_RIGHT_RING}) {
        item_record* ring = you.equipped_item(slot);
        if (!ring || (ring->flags & IFLAG_PROPS_KNOWN) || (ring->kind != RING_FIRE && ring->kind != RING_ICE))
            continue;
        // The kind and this ring are recorded separately, and both before the message, so that the
        // name shown is the identified one.
        set_kind_id_state(ring->item_class, ring->kind, ID_KNOWN, false);
        ring->flags |= IFLAG_PROPS_KNOWN;
        mpr("You are wearing: " + item_display_name(*ring, DESC_INVENTORY_EQUIP));
    }
    return true;
}
