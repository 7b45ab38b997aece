// Gaining a level of a mutation: the refusals, the opposites that cancel, the side effects.
#include "player/mutations.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/mutation_defs.h"
#include "names/species.h"
#include "player/death_type.h"
#include "player/damage.h"
#include "player/equipment_removal.h"
#include "player/hit_points.h"
#include "player/mutation_choice.h"
#include "player/player_equipment.h"
#include "player/player_resistances.h"
#include "player/species_genus.h"
#include "player/stat_modify.h"
#include "records/notes.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int ability_spit_poison = 1;
constexpr int ability_breathe_poison = 8;
// A named mutation grows to this many levels whatever its table maximum.
constexpr int named_level_cap = 3;
constexpr int attribute_level_cap = 14;

// Returns false so that a caller can pass the refusal straight on; resisted negates it to report
// true.
bool refuse(bool fail_message) {
    if (fail_message)
        mpr("You feel odd for a moment.", MSGCH_MUTATION);
    return false;
}

bool has(int m) { return you.mutation[m] > 0; }

bool draconian() { return species_in_genus(GENPC_DRACONIAN, SPECIES_UNKNOWN); }

// The undead body rots rather than mutates.
bool decompose(bool fail_message) {
    // Without the amulet the body decomposes in 55 of 100 cases: half by the coin, and a tenth of
    // the other half. With the amulet only the one chance in ten is left.
    if (!((!amulet_effect_active(AMU_RESIST_MUTATION, true) && coinflip()) || one_chance_in(10)))
        return refuse(fail_message);
    mpr("Your body decomposes!", MSGCH_MUTATION);
    // Either a little damage with some rot of the maximum hit points, or one point off a random
    // attribute, but not both.
    if (coinflip()) {
        damage_player(3, NO_MONSTER, KILLED_BY_ROTTING);
        rot_max_hit_points(dice_roll_sum(1, 3));
    } else {
        you.reduce_stat(STAT_RANDOM, 1);
    }
    xom_react_to_interest(64);
    return true;
}

bool resisted(bool fail_message) {
    // The amulet stops nine gains in ten. One that slips through must still pass the player's own
    // resistance below.
    if (amulet_effect_active(AMU_RESIST_MUTATION, true) && !one_chance_in(10))
        return !refuse(fail_message);
    const int resistance = you.mutation[MUT_MUTATION_RESISTANCE];
    // Levels 1 and 2 protect alike, stopping two gains in three; level 3 stops each one.
    if (resistance == 3 || ((resistance == 1 || resistance == 2) && !one_chance_in(3)))
        return !refuse(fail_message);
    return false;
}

// The mutation chosen for which, or 86 when the choice gave up or may not grow.
int chosen_mutation(int which) {
    switch (which) {
    case RANDOM_MUTATION: return choose_random_mutation();
    case RANDOM_BAD_MUTATION: return choose_bad_mutation();
    case RANDOM_GOOD_MUTATION: return choose_weighted_mutation(1, 500);
    default:
        if (which < 0 || which >= NUM_MUTATION_TYPES)
            return NUM_MUTATION_TYPES;
        // Attribute mutations are exempt because they run on to the higher cap that gain_mutation
        // checks.
        if (you.mutation[which] >= named_level_cap && !is_attribute_mutation(which))
            return NUM_MUTATION_TYPES;
        return which;
    }
}

// The body or species will not take the mutation (no message).
bool body_refuses(int m, bool force) {
    const int species = you.species;
    // A Naga begins with a coverage of 1, so two levels of skin or scales fill it. Force skips
    // this limit.
    if (!force && is_body_covering_mutation(m) && scale_coverage() >= 3)
        return true;
    switch (m) {
    case MUT_SPIT_POISON: return species == SPECIES_NAGA && coinflip();
    // The opposed pairs here are not symmetrical. A forced regeneration is let in and
    // apply_effects then strips the slow metabolism, while slow metabolism is refused beside
    // regeneration even when forced. Acute eyesight and blurry vision follow the same pattern.
    case MUT_REGENERATION: return !force && has(MUT_SLOW_METABOLISM);
    case MUT_SLOW_METABOLISM: return has(MUT_REGENERATION);
    case MUT_ACUTE_EYESIGHT: return !force && has(MUT_BLURRY_VISION);
    case MUT_BLURRY_VISION: return has(MUT_ACUTE_EYESIGHT);
    case MUT_STINGER: return species != SPECIES_NAGA && !draconian();
    case MUT_HOOVES:
        // The last test holds hooves to a single level, also for a forced gain.
        return species == SPECIES_NAGA || species == SPECIES_KENKU || draconian() || has(MUT_HOOVES);
    case MUT_SHARP_TEETH: return species == SPECIES_KENKU;
    case MUT_EXHALE_POISON: return species != SPECIES_NAGA;
    case MUT_LARGE_WINGS: return !draconian();
    default: return false;
    }
}

// Runs after apply_effects, which works from the old level; the note then records the new one.
void add_level(int m) {
    ++you.mutation[m];
    record_note(note_record(nk_mutation_gained, m, you.mutation[m]));
}

// The mutation that a gain of m cancels a level of instead, or 86.
int cancelled_opposite(int m) {
    switch (m) {
    case MUT_STRONG: return MUT_WEAK;
    case MUT_WEAK: return MUT_STRONG;
    case MUT_CLEVER: return MUT_DOPEY;
    case MUT_DOPEY: return MUT_CLEVER;
    case MUT_AGILE: return MUT_CLUMSY;
    case MUT_CLUMSY: return MUT_AGILE;
    case MUT_STRONG_STIFF: return MUT_FLEXIBLE_WEAK;
    case MUT_FLEXIBLE_WEAK: return MUT_STRONG_STIFF;
    case MUT_CARNIVOROUS: return MUT_HERBIVOROUS;
    case MUT_HERBIVOROUS: return MUT_CARNIVOROUS;
    case MUT_FAST_METABOLISM: return MUT_SLOW_METABOLISM;
    case MUT_SLOW_METABOLISM: return MUT_FAST_METABOLISM;
    case MUT_FRAIL: return MUT_ROBUST;
    case MUT_ROBUST: return MUT_FRAIL;
    default: return NUM_MUTATION_TYPES;
    }
}

// The dexterity heavy scales cost as they grow from level.
int scale_dexterity_cost(int m, int level) {
    switch (m) {
    case MUT_THICK_BLACK_SCALES: case MUT_BONE_PLATES: return 1;
    case MUT_RIDGED_GREY_SCALES: return level == 1 ? 0 : 1;
    case MUT_METALLIC_SCALES: return level == 0 ? 2 : 1;
    case MUT_YELLOW_SCALES: case MUT_KNOBBLY_RED_SCALES: return level == 0 ? 0 : 1;
    default: return 0;
    }
}

bool helmet_blocks_horns() {
    const item_record* helmet = player_equipped_item(EQ_HELMET);
    // Styles 2 and 3 can stay on over horns; a helmet of any other style has to come off.
    return helmet && helmet_style(*helmet) != 2 && helmet_style(*helmet) != 3;
}

// The side effects of growing from level; the text to print.
std::string apply_effects(int m, int level) {
    // The level is the one before the gain, so the first level takes text 0. Attribute mutations
    // can go past three levels, hence the stop at 2.
    const std::string text = mutation_defs[m].gain[std::min(level, 2)];
    switch (m) {
    case MUT_STRONG: case MUT_CLEVER: case MUT_AGILE:
        modify_stat(attribute_of_mutation(m), 1, false);
        // An empty text tells gain_mutation that there is nothing left to print.
        return "";
    case MUT_WEAK: case MUT_DOPEY: case MUT_CLUMSY:
        modify_stat(attribute_of_mutation(m), -1, true);
        return mutation_defs[m].gain[0];
    case MUT_STRONG_STIFF: case MUT_FLEXIBLE_WEAK: {
        // The two mutations are exact opposites: the stiff one trades a point of dexterity for
        // strength, the flexible one the reverse.
        const int sign = m == MUT_STRONG_STIFF ? 1 : -1;
        modify_stat(STAT_STRENGTH, sign, true);
        modify_stat(STAT_DEXTERITY, -sign, true);
        return mutation_defs[m].gain[0];
    }
    case MUT_REGENERATION:
        // Each pass takes one level, forced so that resistance cannot stop it. The loop ends when
        // lose_mutation returns false, at level 0 or at the innate levels.
        while (lose_mutation(MUT_SLOW_METABOLISM, true)) {
        }
        return text;
    case MUT_ACUTE_EYESIGHT:
        while (lose_mutation(MUT_BLURRY_VISION, true)) {
        }
        return text;
    case MUT_HORNS:
        // Printed here and not by the caller, so that the message about the growth comes before
        // the removal of the equipment.
        mpr(text, MSGCH_MUTATION);
        if (helmet_blocks_horns())
            remove_one_equipment(EQ_HELMET);
        return "";
    case MUT_CLAWS: {
        constexpr const char* troll[] = {"Your claws sharpen.", "Your claws sharpen.", "Your claws steel!"};
        mpr(you.species == SPECIES_TROLL ? troll[std::min(level, 2)] : text, MSGCH_MUTATION);
        // The level is still the old one, so the gloves come off only on growing from level 2 to
        // 3.
        if (level > 1)
            remove_one_equipment(EQ_GLOVES);
        return "";
    }
    case MUT_HOOVES:
        mpr(text, MSGCH_MUTATION);
        remove_one_equipment(EQ_BOOTS);
        return "";
    default:
        if (const int cost = scale_dexterity_cost(m, level))
            modify_stat(STAT_DEXTERITY, -cost, true);
        return text;
    }
}

}  // namespace

bool gain_mutation(int which, bool fail_message, bool force, bool demonic) {
    // A demonic grant counts as forced too, so it skips resistance; it is also the one kind of
    // gain that mutates an undead player.
    force = force || demonic;
    if (you.undead_state != 0 && !demonic)
        return decompose(fail_message);
    if (!force && resisted(fail_message))
        return false;
    // The more mutations the player has, the likelier a random gain turns on them: a count of 6
    // does so in 6 of 15 cases, 15 or more each time. Unforced, two thirds of those end with
    // nothing. The rest try to take a mutation away, so true can then mean a loss.
    if ((which == RANDOM_MUTATION || which == RANDOM_BAD_MUTATION) && random2(15) < count_mutations()) {
        if (!force && !one_chance_in(3))
            return false;
        return lose_mutation(RANDOM_MUTATION, false);
    }
    const int m = chosen_mutation(which);
    if (m == NUM_MUTATION_TYPES)
        return false;
    // In practice this holds for attribute mutations, since an unforced gain of any other named
    // one already stopped at the lower cap.
    if (!force && you.mutation[m] >= attribute_level_cap)
        return false;
    if (body_refuses(m, force))
        return false;
    if (m == MUT_SPIT_POISON && you.species == SPECIES_NAGA)
        for (int i = 0; i < ENDOFPACK; ++i)
            if (you.ability_letter_table[i] == ability_spit_poison)
                you.ability_letter_table[i] = ability_breathe_poison;
    mark_mutation_redraws();
    const int opposite = cancelled_opposite(m);
    // The gain is used up in cancelling: the opposite loses a level, the new mutation does not
    // grow, and no gain is noted.
    if (opposite != NUM_MUTATION_TYPES && has(opposite)) {
        lose_mutation(opposite, true);
        return true;
    }
    const int level = you.mutation[m];
    // These two change no attribute, so they skip apply_effects. The level is stored before the
    // hit points are recalculated, so that the new maximum can take it in.
    if (m == MUT_FRAIL || m == MUT_ROBUST) {
        mpr(mutation_defs[m].gain[0], MSGCH_MUTATION);
        add_level(m);
        recalc_max_hit_points();
        return true;
    }
    // Must come before add_level, because the texts, the dexterity costs and the glove test all go
    // by the old level.
    const std::string text = apply_effects(m, level);
    if (!text.empty())
        mpr(text, MSGCH_MUTATION);
    add_level(m);
    xom_react_to_interest(mutation_interest(m));
    return true;
}

bool add_bad_mutation(bool force, bool fail_message) {
    constexpr int bad[] = {MUT_FRAIL,  MUT_BLURRY_VISION, MUT_DETERIORATION, MUT_FORGETFUL,
                           MUT_DEFORMED, MUT_SPACE_DISTORTION, MUT_CLUMSY, MUT_DOPEY,
                           MUT_WEAK, MUT_FAST_METABOLISM, MUT_HERBIVOROUS, MUT_CARNIVOROUS};
    // Each of the twelve is equally likely, whatever its rarity. Being named, the pick also avoids
    // the chance of turning into a loss. The 12 must match the list.
    return gain_mutation(bad[random2(12)], fail_message, force, false);
}

// Asks for up to three single gains and counts those that succeed. The body can still refuse one,
// so fewer levels than asked may be granted.
bool grant_innate_mutation(int which, int levels) {
    if (which < 0 || which >= NUM_MUTATION_TYPES)
        return false;
    int granted = gain_mutation(which, false, true, true) ? 1 : 0;
    if (std::min<int>(levels, mutation_defs[which].levels) >= 2 && gain_mutation(which, false, true, true))
        ++granted;
    if (levels > 2 && gain_mutation(which, false, true, true))
        ++granted;
    // The count replaces the earlier innate level. It is the floor below which lose_mutation will
    // not go.
    you.demon_pow[which] = static_cast<unsigned char>(granted);
    return granted > 0;
}
