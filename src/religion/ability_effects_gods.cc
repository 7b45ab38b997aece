// The god powers of Zin, the Shining One, Kikubaaqudgha, Yredelemnul, Okawaru, Sif Muna, Trog,
// Elyvilon, Nemelex Xobeh and Beogh, and Renounce Religion.
#include <algorithm>
#include <optional>

#include "combat/monster_enchantment_bolts.h"
#include "combat/zap_table.h"
#include "core/random.h"
#include "items/deck_drawing.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/charm_spells.h"
#include "magic/corpse_spells.h"
#include "magic/healing_spells.h"
#include "magic/recall_allies.h"
#include "magic/self_enchantments.h"
#include "magic/spell_casting.h"
#include "magic/spell_dispatch.h"
#include "magic/summoning_spells.h"
#include "magic/torment.h"
#include "magic/touch_spells.h"
#include "magic/view_spells.h"
#include "monsters/monster_setup.h"
#include "names/ability_type.h"
#include "names/skill_names.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/player_berserk.h"
#include "player/player_helpers.h"
#include "player/skills.h"
#include "player/stat_restore.h"
#include "player/transformation_type.h"
#include "player/transformations.h"
#include "religion/ability_effect_groups.h"
#include "religion/altars.h"
#include "religion/penance.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// These numbers select the spell in dispatch_spell, for powers that work by casting one.
constexpr int spell_smiting = 45;
constexpr int spell_selective_amnesia = 43;
constexpr int spell_rotting = 196;

// The result of a power that always counts once it was tried, after its practice.
bool practised(int times) {
    practise_invocations(times);
    return true;
}

// Cancelling the aim returns before any practice, so it costs nothing. The caller has already
// worked out times by then, so its random roll is used up even when the player cancels.
bool aimed_and_practised(int zap, int power, int times) {
    if (!aim_and_zap(zap, power))
        return false;
    return practised(times);
}

// Only SPELL_ABORTED is free; any other outcome of the spell counts as a use and is practised.
bool cast_and_practised(int spell, int power, int times) {
    if (dispatch_spell(spell, power, false) == SPELL_ABORTED)
        return false;
    return practised(times);
}

// Cancelled costs nothing; practised only when something was healed or tried.
bool healing_power(int base, int times) {
    const int result = cast_healing(base);
    if (result == 0)
        return false;
    // A negative result falls between the two: it returns true, so the costs are due, but gives no
    // practice.
    if (result > 0)
        practise_invocations(times);
    return true;
}

// Piety sets the strength of the repelling, while Invocations only lengthens the aura that follows
// it.
bool repel_undead() {
    cast_repel_undead(you.piety);
    int& aura = you.duration[DURATION_REPEL_UNDEAD];
    // Must be tested before the aura is lengthened, so that the message comes only when a new aura
    // starts and not when a running one is extended.
    if (aura == 0)
        mpr("You feel a holy aura protecting you.");
    // Repeated use adds to the time left but never takes it above 50: an aura at 45 gains at least
    // 8 and ends at 50.
    aura = std::min(50, aura + 8 + dice_roll_sum(2, 2 * invocations_level()));
    return practised(1);
}

// A call that brings nothing is still practised and paid for; only the extra message differs.
bool pestilence() {
    mpr("You call forth a swarm of pestilential beasts!");
    if (!cast_summon_swarm(8 * invocations_level(), false, true))
        mpr("Nothing seems to have answered your call.");
    return practised(2 + random2(4));
}

// Always counts, whatever comes of the summoning.
bool servant(int power, int type, int times) {
    cast_summon_creature(power, type, true);
    return practised(times);
}

// Power comes from skill_bump and not from the plain Invocations level that most powers here use:
// a bump of 10 gives 6 x 10 + 12 = 72.
bool smiting() {
    if (dispatch_spell(spell_smiting, 6 * skill_bump(SKILL_INVOCATIONS) + 12, false) == SPELL_ABORTED)
        return false;
    return practised(coinflip() ? 3 : 2);
}

bool potion_power(int potion, int power, int times) {
    apply_potion_effect(potion, power);
    return practised(times);
}

bool channel_energy() {
    mpr("You channel some magical energy.");
    // The + 2 keeps the argument of random2 at 2 or more even without any skill. At Invocations 12
    // it is 12 / 4 + 2 = 5, and the leading 1 is gained on top of the roll.
    gain_magic_points(1 + random2(invocations_level() / 4 + 2));
    return practised(1 + random2(3));
}

// Trog's powers give no Invocations practice, so this one returns true directly. The hunger
// refusal comes first and is free.
bool trog_berserk() {
    if (refused_for_hunger("You're too hungry to berserk."))
        return false;
    start_berserk(true);
    return true;
}

// Counts and is practised even when there was nothing to restore, unlike mummy_restoration, which
// compares before and after.
bool elyvilon_restoration() {
    restore_stat(RESTORE_ALL_STATS, false);
    restore_rotted_hit_points(100);
    return practised(4 + random2(6));
}

bool call_torment() {
    // Any undead state other than 0 is refused before the torment starts, so the refusal costs
    // nothing and gives no practice.
    if (you.undead_state != 0) {
        mpr("The unliving cannot use this ability.");
        return false;
    }
    torment(torment_by_player, you.grid_pos.x, you.grid_pos.y);
    return practised(2 + random2(4));
}

// Both skill and experience feed the power: Invocations 10 at level 15 gives 30 + 30 + 10 = 70.
bool serpent_form() {
    start_transformation(3 * invocations_level() + 2 * you.experience_level + 10, TRAN_SERPENT_OF_HELL);
    return practised(6 + random2(9));
}

bool renounce_religion() {
    // The second question is asked only after a yes to the first, and the faith is left only after
    // a yes to both.
    if (ask_yes_no("Really renounce your faith, foregoing its fabulous benefits?", false, 'n', true, true)
        && ask_yes_no("Are you sure you won't change your mind later?", false, 'n', true, true))
        excommunicate();
    else
        mpr("Okay, then.");
    return true;
}

// No value means that the ability belongs to another group; false means that it was recognised but
// cancelled or refused. The default case must therefore stay nullopt, or the later groups would
// never be asked.
std::optional<bool> holy_power(int ability) {
    switch (ability) {
    case ABIL_ZIN_REPEL_UNDEAD: case ABIL_TSO_REPEL_UNDEAD: return repel_undead();
    case ABIL_ZIN_PESTILENCE: return pestilence();
    case ABIL_ZIN_HOLY_WORD: cast_holy_word(8 * invocations_level(), false); return practised(3 + random2(5));
    case ABIL_ZIN_SUMMON_GUARDIAN: return servant(4 * invocations_level(), MONS_ANGEL, 8 + random2(10));
    case ABIL_TSO_SMITING: case ABIL_BEOGH_SMITING: return smiting();
    case ABIL_TSO_ANNIHILATE_UNDEAD:
        return aimed_and_practised(zap_dispel_undead, 6 * invocations_level(), 2 + random2(4));
    case ABIL_TSO_CLEANSING_FLAME:
        return aimed_and_practised(zap_golden_flame, 6 * invocations_level() + 20, 3 + random2(6));
    case ABIL_TSO_SUMMON_DAEVA: return servant(4 * invocations_level(), MONS_DAEVA, 8 + random2(10));
    // The healing powers differ in base and practice only. At Invocations 12 this one and the
    // lesser healing have base 12 / 6 + 3 = 5, the middle one 12 / 3 + 10 = 14 and the greater one
    // 24 + 20 = 44.
    case ABIL_ZIN_HEALING: return healing_power(invocations_level() / 6 + 3, 1 + random2(3));
    case ABIL_ELYVILON_LESSER_HEALING: return healing_power(invocations_level() / 6 + 3, 1);
    case ABIL_ELYVILON_HEALING: return healing_power(invocations_level() / 3 + 10, 3 + random2(5));
    case ABIL_ELYVILON_GREATER_HEALING: return healing_power(2 * invocations_level() + 20, 6 + random2(10));
    // The function's own answer is passed on, with no Invocations practice added here.
    case ABIL_ELYVILON_DESTROY_WEAPONS: return elyvilon_destroy_weapons();
    case ABIL_ELYVILON_PURIFICATION: cast_purification(); return practised(2 + random2(3));
    case ABIL_ELYVILON_RESTORATION: return elyvilon_restoration();
    default: return std::nullopt;
    }
}

// Answers like holy_power. Most cases here act first and then count as used; the aimed, cast and
// charm powers can still be cancelled, and torment refused.
std::optional<bool> dark_power(int ability) {
    switch (ability) {
    case ABIL_KIKU_RECALL_UNDEAD_SLAVES: recall_allies(RECALL_UNDEAD); return practised(1);
    case ABIL_YRED_RECALL_UNDEAD: recall_allies(RECALL_UNDEAD); return practised(2 + random2(4));
    case ABIL_BEOGH_RECALL_ORCISH_FOLLOWERS: recall_allies(RECALL_ORCISH_FOLLOWERS); return practised(1);
    case ABIL_KIKU_ENSLAVE_UNDEAD:
        return aimed_and_practised(zap_enslave_undead, 8 * invocations_level(), 5 + random2(5));
    case ABIL_KIKU_INVOKE_DEATH: return servant(3 * invocations_level() + 20, MONS_REAPER, 10 + random2(14));
    case ABIL_YRED_ANIMATE_CORPSE:
        mpr("You call on the dead to walk for you...");
        // Works on the player's own cell alone, so it needs no power; animate_dead below is given
        // one.
        animate_corpses_at(you.grid_pos.x, you.grid_pos.y, beh_friendly, you.pet_target, false);
        return practised(2 + random2(4));
    case ABIL_YRED_ANIMATE_DEAD:
        mpr("You call on the dead to walk for you...");
        // The + 1 keeps the power above 0 for a player without Invocations.
        animate_dead(invocations_level() + 1, beh_friendly, you.pet_target, true);
        return practised(2 + random2(4));
    case ABIL_YRED_DRAIN_LIFE: drain_life(invocations_level()); return practised(2 + random2(4));
    case ABIL_YRED_CONTROL_UNDEAD:
        mass_enchantment(ench_charm, 8 * invocations_level(), FOE_PLAYER);
        return practised(3 + random2(4));
    case ABIL_TORMENT_II: return call_torment();
    case ABIL_CHARM_SNAKE:
        // Only a result below 0 is a free cancel; 0 counts as a use and is practised.
        if (cast_charm_snake(3 * invocations_level() + 2 * you.experience_level) < 0)
            return false;
        return practised(2 + random2(4));
    case ABIL_TRAN_SERPENT_OF_HELL: return serpent_form();
    case ABIL_ROTTING:
        return cast_and_practised(spell_rotting, 3 * invocations_level() + 2 * you.experience_level, 2 + random2(4));
    default: return std::nullopt;
    }
}

// A deck power that did something practises Evocations.
bool deck_power(bool done, int practice) {
    // The deck action has already run when this body starts, because it is the argument for done.
    // The practice amount is rolled beside it, even if done turns out false and the roll is thrown
    // away.
    if (done)
        exercise_skill(SKILL_EVOCATIONS, practice);
    return done;
}

// Mixes three kinds of practice: Okawaru and channelling train Invocations, the deck powers train
// Evocations through deck_power, and the rest train nothing here.
std::optional<bool> warrior_power(int ability) {
    switch (ability) {
    case ABIL_OKAWARU_MIGHT: return potion_power(POT_MIGHT, 8 * invocations_level(), 1 + random2(3));
    case ABIL_OKAWARU_HASTE: return potion_power(POT_SPEED, 8 * invocations_level(), 3 + random2(7));
    case ABIL_SIF_MUNA_CHANNEL_ENERGY: return channel_energy();
    // Aborting the spell is the free case; its power is 0, so no skill plays a part.
    case ABIL_SIF_MUNA_FORGET_SPELL: return dispatch_spell(spell_selective_amnesia, 0, false) != SPELL_ABORTED;
    case ABIL_TROG_BURN_BOOKS: return trog_burn_books();
    case ABIL_TROG_BERSERK: return trog_berserk();
    // Strength comes from piety, not from a skill: piety 100 gives power 50.
    case ABIL_TROG_REGENERATION: cast_regeneration(you.piety / 2); return true;
    case ABIL_TROG_BROTHERS_IN_ARMS: summon_berserker(); return true;
    case ABIL_NEMELEX_PEEK: return deck_power(deck_peek(), 2 + random2(2));
    case ABIL_NEMELEX_DRAW_CARD: return deck_power(deck_draw_command(), 1 + random2(2));
    case ABIL_NEMELEX_TRIPLE_DRAW: return deck_power(deck_triple_draw(), 3 + random2(3));
    case ABIL_NEMELEX_STACK_DECK: return deck_power(deck_stack(), 5 + random2(5));
    case ABIL_RENOUNCE_RELIGION: return renounce_religion();
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<bool> perform_god_power(int ability) {
    // No ability has a case in two of these groups, so their order does not affect the result.
    for (auto group : {holy_power, dark_power, warrior_power}) {
        const std::optional<bool> done = group(ability);
        if (done)
            return done;
    }
    // Lets perform_ability_effect go on to the groups after this one.
    return std::nullopt;
}
