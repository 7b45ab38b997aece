/*
 * Judges whether a monster's spells are worth casting now and which kinds it holds. The central
 * test is spell_useless, reached for one spell through monster_spell_useless or for a whole set
 * through strike_useless_slots; hostile magic goes on to a guess at the foe's resistance, with
 * random draws. The emergency and out-of-combat tests sort spells by situation, the latter after
 * asking the uselessness test first. Nothing here changes the monster; only strike_useless_slots
 * writes, into the caller's array.
 */
#include "monsters/monster_spell_checks.h"

#include "core/number_helpers.h"
#include "core/random.h"
#include "magic/spell_monster_hints.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_spell_sets.h"
#include "player/player_magic_resistance.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int spell_berserker_rage = 84;
// Stands in for the resistance when there is no foe, so high that the spell then counts as
// resisted.
constexpr int unknown_resistance = 10000;

bool self_help(int spell) {
    return spell == SPELL_TELEPORT_SELF || spell == SPELL_HASTE || spell == SPELL_INVISIBILITY ||
           spell == SPELL_LESSER_HEALING || spell == SPELL_BLINK;
}

const monsters* foe_monster(const monsters& monster) {
    // The range test must come before the lookup, since foe also holds values that are not slots;
    // a slot of type -1 is empty.
    if (monster.foe < 0 || monster.foe >= MAX_MONSTERS || current_level.mons[monster.foe].type == -1)
        return nullptr;
    return &current_level.mons[monster.foe];
}

// The foe's magic resistance for a run of checks of one caster, worked out at the first check
// that asks: nothing in the run changes it.
class foe_resistance {
public:
    // Keeps a reference, so the caster must outlive this object.
    explicit foe_resistance(const monsters& caster) : caster(caster) {}
    // False when the caster has no foe to judge.
    bool known() {
        work_out();
        return has_foe;
    }
    // Stays 0 when there is no foe, so known() has to be asked first.
    int value() {
        work_out();
        return resistance;
    }

private:
    void work_out() {
        if (worked_out)
            return;
        // Set before the lookup so that finding no foe is remembered too.
        worked_out = true;
        if (caster.foe == FOE_PLAYER)
            resistance = player_magic_resistance();
        else if (const monsters* foe = foe_monster(caster))
            resistance = monster_magic_resistance(*foe);
        else
            has_foe = false;
    }

    const monsters& caster;
    bool worked_out = false;
    bool has_foe = true;
    int resistance = 0;
};

// The caster's guess at its foe's magic resistance, by its intelligence.
int guessed_resistance(int intelligence, foe_resistance& foe) {
    if (!foe.known())
        return unknown_resistance;
    // Intelligence 3 misjudges by -40 to +39, the other level that gets here by only -15 to +14.
    // The guess is rolled anew for each spell, though the resistance beneath it is kept.
    return intelligence == 3 ? random2(80) + foe.value() - 40 : random2(30) + foe.value() - 15;
}

// One time in five the caster tries anyway; only the clever judge the foe.
bool resisted_anyway(const monsters& monster, int spell, foe_resistance& foe) {
    // Drawn before the intelligence test, so even dull monsters use up this roll; swapping the two
    // would shift every later draw.
    if (one_chance_in(5))
        return false;
    const int intelligence = monster_type_intelligence(monster.type);
    if (intelligence != 3 && intelligence != 4)
        return false;
    const int resistance = guessed_resistance(intelligence, foe);
    const int power = diminishing_value(monster.hit_dice * 12 * (spell == SPELL_PAIN ? 2 : 1), 30, 40, 100, 120);
    // With resistance guessed at 60 and power 40 the difference is 20: Slow, over a margin of 0,
    // is given up, while Paralyse, under 50, is still tried.
    const int margin = spell == SPELL_SLOW || spell == SPELL_CONFUSE || spell == SPELL_PAIN ? 0 : 50;
    return resistance - power > margin;
}

bool corona_useless(const monsters& monster) {
    const actor* foe = monster_foe(monster);
    return !foe || foe->is_glowing() || foe->is_invisible();
}

bool teleport_other_useless(const monsters& monster, foe_resistance& resistance) {
    // An effect already running settles the matter before any draw for resistance.
    if (const monsters* foe = foe_monster(monster); foe && monster_has_enchantment(*foe, ench_teleport))
        return true;
    if (monster.foe == FOE_PLAYER && you.duration[DURATION_TELEPORT] > 0)
        return true;
    return resisted_anyway(monster, SPELL_TELEPORT_OTHER, resistance);
}

bool spell_useless(const monsters& monster, int spell, foe_resistance& foe) {
    switch (spell) {
    case SPELL_TELEPORT_SELF: return monster_has_enchantment(monster, ench_teleport);
    case SPELL_HASTE: return monster_has_enchantment(monster, ench_haste);
    case SPELL_INVISIBILITY:
        // A friendly monster stays visible to a player who could not see it otherwise.
        return monster.is_invisible() || (monster_is_friendly(monster) && !you.sees_invisible());
    // Halves round down: with a maximum of 15, healing is kept at 7 hit points and dropped at 8.
    case SPELL_LESSER_HEALING: return monster.hit_points > monster.max_hit_points / 2;
    // Passes false because the other spells the monster holds don't matter once this one is being
    // weighed.
    case spell_berserker_rage: return !monster_should_go_berserk(monster, false);
    case SPELL_CORONA: return corona_useless(monster);
    case SPELL_TELEPORT_OTHER: return teleport_other_useless(monster, foe);
    case SPELL_SLOW: case SPELL_PARALYSE: case SPELL_CONFUSE: case SPELL_PAIN: case SPELL_BANISHMENT:
    case SPELL_DISINTEGRATE:
        return resisted_anyway(monster, spell, foe);
    // An empty slot lands here too and counts as not useless, so callers test for SPELL_NO_SPELL
    // themselves.
    default: return false;
    }
}

}  // namespace

bool monster_has_offensive_spells(const monsters& monster) {
    if (!monster_type_flag(monster.type, mf_spellcaster))
        return false;
    for (int spell : monster.spells)
        if (spell != SPELL_NO_SPELL && !self_help(spell))
            return true;
    return false;
}

bool monster_has_wizard_spells(const monsters& monster) {
    if (!monster_type_flag(monster.type, mf_actual_spells))
        return false;
    for (int spell : monster.spells)
        if (spell != SPELL_NO_SPELL)
            return true;
    return false;
}

bool monster_has_smite_spells(const monsters& monster) {
    if (monster.type == MONS_FIEND)
        return true;
    for (int spell : monster.spells)
        if (spell == SPELL_SMITING || spell == SPELL_SYMBOL_OF_TORMENT || spell == SPELL_HELLFIRE_BURST)
            return true;
    return false;
}

bool monster_has_ranged_spell(const monsters& monster) {
    for (int spell : monster.spells)
        if (spell_aimed_at_foe(spell))
            return true;
    // Smiting, torment and hellfire burst count as ranged even where no slot holds a spell aimed
    // at the foe.
    return monster_has_smite_spells(monster);
}

bool monster_should_go_berserk(const monsters& monster, bool check_spells) {
    if (!monster.berserk_possible() || monster_has_enchantment(monster, ench_haste) ||
        monster_has_enchantment(monster, ench_teleport) || monster_foe_distance(monster) > 3)
        return false;
    // With check_spells, one spell other than the rage itself is enough to hold the monster back.
    if (check_spells)
        for (int spell : monster.spells)
            if (spell != SPELL_NO_SPELL && spell != spell_berserker_rage)
                return false;
    return true;
}

bool monster_spell_useless(const monsters& monster, int spell) {
    foe_resistance foe(monster);
    return spell_useless(monster, spell, foe);
}

bool strike_useless_slots(const monsters& monster, int (&slots)[6]) {
    // Shared by all six slots, so the foe's resistance is looked up at most once.
    foe_resistance foe(monster);
    bool any_left = false;
    // Runs through every slot even after one survives, as each must be tested; the draws therefore
    // follow slot order.
    for (int& spell : slots) {
        if (spell_useless(monster, spell, foe))
            spell = SPELL_NO_SPELL;
        any_left = any_left || spell != SPELL_NO_SPELL;
    }
    return any_left;
}

bool spell_is_escape(const monsters&, int spell) { return spell == SPELL_TELEPORT_SELF || spell == SPELL_BLINK; }

bool spell_is_summoning(int spell) {
    const spell_def* def = get_spell_def(spell);
    // A spell without a definition is simply no summoning.
    return def && (def->schools & SCHOOL_SUMMONING) != 0;
}

bool spell_is_good_for_emergency(const monsters& monster, int spell) {
    const actor* foe = monster_foe(monster);
    // Without a foe this is false, which rules out both blinks below but lets summonings through.
    const bool beside_foe = foe && cells_adjacent(monster.x, monster.y, foe->position().x, foe->position().y);
    switch (spell) {
    case SPELL_TELEPORT_SELF: case SPELL_TELEPORT_OTHER: case SPELL_LESSER_HEALING: return true;
    case SPELL_BLINK: case SPELL_BLINK_OTHER: return beside_foe;
    case SPELL_NO_SPELL: return false;
    default: return !beside_foe && spell_is_summoning(spell);
    }
}

bool spell_is_good_out_of_combat(const monsters& monster, int spell) {
    // Comes first and may draw, so a hostile spell can use up rolls here before being turned down
    // below.
    if (monster_spell_useless(monster, spell))
        return false;
    if (spell == SPELL_INVISIBILITY || spell == SPELL_HASTE || spell == SPELL_LESSER_HEALING ||
        spell == SPELL_ANIMATE_DEAD)
        return true;
    // The roll is made only for summonings, which pass one time in four.
    return spell_is_summoning(spell) && one_chance_in(4);
}
