// Wild magic that works on the body and its belongings: Enchantment, Transmigration,
// Necromancy and Poison.
#include "magic/miscast_schools.h"
#include "magic/random_uselessness.h"
#include "magic/stat_loss.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/pack_curses.h"
#include "items/potion_effects.h"
#include "magic/miscast_harm.h"
#include "magic/torment.h"
#include "monsters/monster_family_pickers.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "player/damage.h"
#include "player/mutations.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "player/player_rot.h"
#include "player/player_species.h"
#include "religion/god_queries.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// The god of death's second power shields from death magic.
constexpr int kikubaaqudgha_shield_power = 1;

// The first argument is 2 to 8.
void useless_effect() { random_uselessness(2 + random2(7), 0); }

void lose_random_stat(int amount) { lose_stat(-1, amount, false); }

// The cause is unnamed in the steps that deal no direct damage, but the parameter must stay for
// them to fit miscast_step.
void enchantment_mild(const std::string&) {
    if (random2(2) == 0)
        apply_potion_effect(POT_LEVITATION, 20);
    else
        useless_effect();
}

void enchantment_strong(const std::string&) {
    // Out of seven, three rolls curse an item, three slow the player and one brings on berserk
    // rage.
    const int roll = random2(7);
    if (roll <= 2) {
        mpr("You sense a malignant aura.");
        curse_an_item(false);
    } else if (roll <= 5) {
        apply_potion_effect(POT_SLOWING, 10);
    } else {
        apply_potion_effect(POT_BERSERK_RAGE, 10);
    }
}

void enchantment_severe(const std::string&) {
    switch (random2(4)) {
    case 0:
        // Curses at least once, then goes on with two chances in three each time, which makes
        // three calls on average. The message waits until the last of them.
        do
            curse_an_item(false);
        while (!one_chance_in(3));
        mpr("You sense an overwhelmingly malignant aura!");
        break;
    case 1: apply_potion_effect(POT_PARALYSIS, 10); break;
    case 2: apply_potion_effect(POT_CONFUSION, 10); break;
    default: saturate_with_energy(random2avg(19, 3)); break;
    }
}

void transmigration_mild(const std::string& cause) {
    // Half of these miscasts are only a useless effect; the other half hurt.
    if (random2(2) != 0) {
        useless_effect();
        return;
    }
    mpr("Your body is twisted painfully.");
    miscast_hurt(1 + random2avg(11, 2), cause);
}

void transmigration_strong(const std::string& cause) {
    switch (random2(4)) {
    case 0:
        mpr("Your body is twisted very painfully!");
        miscast_hurt(3 + random2avg(23, 2), cause);
        break;
    case 1: saturate_with_energy(random2avg(19, 3)); break;
    case 2: apply_potion_effect(POT_PARALYSIS, 10); break;
    default: apply_potion_effect(POT_CONFUSION, 10); break;
    }
}

void transmigration_severe(const std::string& cause) {
    switch (random2(3)) {
    case 0:
        mpr("Your body is flooded with distortional energies!");
        // Contamination is added by the silent helper, because this outcome has already printed
        // its own message.
        raise_contamination(random2avg(35, 3));
        miscast_hurt(3 + random2avg(18, 2), cause);
        break;
    case 1:
        mpr("You feel very strange.");
        lose_mutation(RANDOM_MUTATION, false);
        miscast_hurt(5 + random2avg(23, 2), cause);
        break;
    default: {
        mpr("Your body is distorted in a weirdly horrible way!");
        const bool first = add_bad_mutation(false, true);
        // The second mutation comes on a coin flip, and its last argument is true only when the
        // first call returned false. The damage below follows either way.
        if (coinflip())
            add_bad_mutation(false, !first);
        miscast_hurt(5 + random2avg(23, 2), cause);
        break;
    }
    }
}

// A devout follower of the god of death is spared, whatever the severity.
bool necromancy_spared() {
    // The roll is made only for a follower without penance who has enough piety. At piety 100, 101
    // of the 150 rolls spare the player; from 149 up, all of them do.
    return you.religion == GOD_KIKUBAAQUDGHA && you.penance[GOD_KIKUBAAQUDGHA] == 0 &&
           you.piety >= piety_for_power(kikubaaqudgha_shield_power) && random2(150) <= you.piety;
}

// Checks for undeath itself, so callers can use it as their fallback without testing first. A
// living player faces a base of at least 15 damage.
void convulse(const std::string& cause) {
    if (!player_is_living()) {
        mpr("You feel weird for a moment.");
        return;
    }
    mpr("You convulse helplessly as pain tears through your body!");
    miscast_hurt(15 + random2avg(23, 2), cause);
}

void shadows() {
    mpr("Flickering shadows surround you.");
    miscast_summon(MONS_SHADOW, 2);
    // Tries for one shadow half the time, and for two or three a quarter of the time each. A
    // summon that fails does not stop the later tries.
    if (coinflip()) {
        miscast_summon(MONS_SHADOW, 2);
        if (coinflip())
            miscast_summon(MONS_SHADOW, 2);
    }
}

void necromancy_mild(const std::string& cause) {
    switch (random2(3)) {
    case 0:
        // The undead feel no pain here and get the message alone.
        if (!player_is_living()) {
            mpr("You feel weird for a moment.");
            break;
        }
        mpr("Pain shoots through your body!");
        miscast_hurt(5 + random2avg(15, 2), cause);
        break;
    case 1:
        mpr("You feel horribly lethargic.");
        apply_potion_effect(POT_SLOWING, 15);
        break;
    default:
        // The rot depends on the sense of smell as the message does; without it this outcome
        // passes in silence.
        if (has_sense_of_smell()) {
            mpr("You smell decay.");
            you.rotting += 1;
        }
        break;
    }
}

void necromancy_strong(const std::string& cause) {
    switch (random2(3)) {
    case 0: shadows(); break;
    case 1:
        // Resistance is tested first, so the one-in-three roll is made only for a player with
        // none. Such a player is drained in one strong miscast out of nine; everyone else who
        // lands here convulses.
        if (player_negative_energy_resistance(true) == 0 && one_chance_in(3))
            drain_experience(true);
        else
            convulse(cause);
        break;
    default: convulse(cause); break;
    }
}

void necromancy_severe(const std::string& cause) {
    switch (random2(6)) {
    case 0:
        // Only the living are tormented, on their own cell; the undead get a joke instead.
        if (player_is_living()) {
            torment_square(you.grid_pos.x, you.grid_pos.y, 0, torment_by_player);
        } else {
            mpr("Something just walked over your grave. No, really!");
        }
        break;
    case 1:
        mpr("You are engulfed in negative energy!");
        // Unlike the strong step, this drains every player without resistance, with no further
        // roll. A resistant player convulses instead, and if undead merely feels weird.
        if (player_negative_energy_resistance(true) == 0)
            drain_experience(true);
        else
            convulse(cause);
        break;
    case 2: lose_random_stat(1 + random2avg(7, 2)); break;
    case 3: rot_player_flesh(1 + random2avg(7, 2)); break;
    case 4:
        // The warning is printed only when the summon arrived, so a failed one leaves no trace.
        // The reaper below works the same way.
        if (miscast_summon(MONS_SOUL_EATER, 4))
            mpr("Something reaches out for you...");
        break;
    default:
        if (miscast_summon(MONS_REAPER, 4))
            mpr("Death has come for you...");
        break;
    }
}

// Poison resistance turns each poisoning outcome into nothing.
bool poison_resisted() {
    // Prints as well as tests, so call it once per outcome and only where the poison would
    // otherwise take effect.
    if (player_poison_resistance(true) <= 0)
        return false;
    mpr("Nothing appears to happen.");
    return true;
}

void poison_player(const char* message, int amount) {
    mpr(message);
    add_player_poison(amount, false);
}

void poison_mild(const std::string&) {
    // Resistance is asked about only for direct poisoning, 2 to 4 here. The fumes in the other
    // half are placed without that check, as are the cloud outcomes of the stronger steps.
    if (random2(2) == 0) {
        if (!poison_resisted())
            poison_player("You feel sick.", 2 + random2(3));
        return;
    }
    hands_message("Noxious gasses pour from your ", "!");
    // The mild step fills just the player's own cell; the strong one spreads over 8 to 12 cells
    // and the severe one over 7 to 13.
    place_cloud(CLOUD_NOXIOUS_FUMES, you.grid_pos.x, you.grid_pos.y, 2 + random2(4), 0);
}

void poison_strong(const std::string&) {
    switch (random2(3)) {
    case 0:
        if (!poison_resisted())
            poison_player("You feel very sick.", 3 + random2avg(9, 2));
        break;
    case 1:
        mpr("Noxious gasses pour from your hands!");
        miscast_cloud_patch(CLOUD_NOXIOUS_FUMES, 8 + random2(5));
        break;
    default:
        // The stat loss counts as poisoning too, so resistance prevents it here and in the severe
        // step.
        if (!poison_resisted())
            lose_random_stat(1);
        break;
    }
}

void poison_severe(const std::string&) {
    switch (random2(3)) {
    case 0:
        if (!poison_resisted())
            poison_player("You feel incredibly sick.", 10 + random2avg(19, 2));
        break;
    case 1:
        hands_message("Venomous gasses pour from your ", "!");
        miscast_cloud_patch(CLOUD_POISON_GASES, 7 + random2(7));
        break;
    default:
        if (!poison_resisted())
            lose_random_stat(1 + random2avg(5, 2));
        break;
    }
}

}  // namespace

void miscast_enchantment(int severity, const std::string& cause) {
    // The three functions fill miscast_steps by position, mild to severe. They share one
    // signature, so a swapped pair would still compile.
    run_miscast_severity(MISCAST_ENCHANTMENT, severity, cause,
                         {enchantment_mild, enchantment_strong, enchantment_severe});
}

void miscast_transmigration(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_TRANSMIGRATION, severity, cause,
                         {transmigration_mild, transmigration_strong, transmigration_severe});
}

void miscast_necromancy(int severity, const std::string& cause) {
    // Must stay ahead of the sparing test: a severity out of range has to do nothing at all, and
    // without this check a spared follower would still see a message.
    if (severity < 0 || severity > 3)
        return;
    // Tested before the dispatch, so it also replaces the harmless sensation of severity 0.
    if (necromancy_spared()) {
        mpr("Nothing appears to happen.");
        return;
    }
    run_miscast_severity(MISCAST_NECROMANCY, severity, cause, {necromancy_mild, necromancy_strong, necromancy_severe});
}

void miscast_poison(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_POISON, severity, cause, {poison_mild, poison_strong, poison_severe});
}
