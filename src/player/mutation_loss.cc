// Losing a level of a mutation: the attribute and dexterity changes undone, texts and notes.
#include "player/mutations.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "names/mutation_defs.h"
#include "names/species.h"
#include "player/hit_points.h"
#include "player/mutation_choice.h"
#include "player/stat_modify.h"
#include "records/notes.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int ability_spit_poison = 1;
constexpr int ability_breathe_poison = 8;

// Level 1 gives no protection against a loss, level 2 stops half of them and level 3 all that are
// not forced.
bool resists_removal() {
    const int resistance = you.mutation[MUT_MUTATION_RESISTANCE];
    return resistance == 3 || (resistance == 2 && coinflip());
}

// The dexterity heavy scales took back as they shrink from level.
int scale_dexterity_refund(int m, int level) {
    switch (m) {
    case MUT_THICK_BLACK_SCALES: case MUT_BONE_PLATES: return 1;
    case MUT_RIDGED_GREY_SCALES: return level == 2 ? 0 : 1;
    case MUT_METALLIC_SCALES: return level == 1 ? 2 : 1;
    case MUT_YELLOW_SCALES: case MUT_KNOBBLY_RED_SCALES: return level == 1 ? 0 : 1;
    default: return 0;
    }
}

// Must follow undo_effects, which needs the old level; the note records the level that is left.
void drop_level(int m) {
    --you.mutation[m];
    record_note(note_record(nk_mutation_lost, m, you.mutation[m]));
}

// The lose text of the level, after the mutation's own attribute changes.
std::string undo_effects(int m, int level) {
    const mutation_def& row = mutation_defs[m];
    switch (m) {
    case MUT_STRONG: case MUT_CLEVER: case MUT_AGILE:
        modify_stat(attribute_of_mutation(m), -1, true);
        return row.lose[0];
    case MUT_WEAK: case MUT_DOPEY: case MUT_CLUMSY:
        modify_stat(attribute_of_mutation(m), 1, false);
        return "";
    case MUT_STRONG_STIFF:
        // Takes back exactly what the gain did, with both signs turned round.
        modify_stat(STAT_STRENGTH, -1, true);
        modify_stat(STAT_DEXTERITY, 1, true);
        return row.lose[0];
    case MUT_FLEXIBLE_WEAK:
        modify_stat(STAT_STRENGTH, 1, true);
        modify_stat(STAT_DEXTERITY, -1, true);
        return row.lose[0];
    case MUT_CLAWS:
        if (you.species == SPECIES_TROLL) {
            constexpr const char* troll[] = {"Your claws look duller.", "Your claws look duller.", "Your claws feel softer."};
            // There are three texts, so the level must be from 1 to 3 here.
            return troll[level - 1];
        }
        // Claws of any other species fall through to the table's text below the switch.
        break;
    case MUT_EXHALE_POISON:
        // Letters that called up the poison breath go back to spitting, so they do not point at an
        // ability that the Naga is losing.
        if (you.species == SPECIES_NAGA)
            for (int i = 0; i < ENDOFPACK; ++i)
                if (you.ability_letter_table[i] == ability_breathe_poison)
                    you.ability_letter_table[i] = ability_spit_poison;
        break;
    default:
        if (const int refund = scale_dexterity_refund(m, level))
            modify_stat(STAT_DEXTERITY, refund, true);
        break;
    }
    // The lowest level uses text 0, and level 3 and above share text 2.
    return row.lose[std::min(level, 3) - 1];
}

}  // namespace

// gain_mutation calls this as well, before it branches, so a cancelled opposite refreshes the
// display just as a real growth does.
void mark_mutation_redraws() {
    you.redraw_hit_points = you.redraw_magic_points = you.redraw_armour_class = true;
    you.redraw_evasion = you.redraw_experience = you.redraw_gold = true;
}

bool lose_mutation(int which, bool force) {
    // Force skips only the resistance; the innate levels tested further down stay protected.
    if (!force && resists_removal()) {
        mpr("You feel rather odd for a moment.", MSGCH_MUTATION);
        return false;
    }
    // The chooser may come back with the value for none, which the range test below turns into
    // false before any lookup.
    if (which == RANDOM_MUTATION)
        which = choose_mutation_to_lose();
    if (which < 0 || which >= NUM_MUTATION_TYPES || you.mutation[which] == 0 ||
        you.mutation[which] <= you.demon_pow[which])
        return false;
    const int level = you.mutation[which];
    // Only the hit point maximum depends on these two here, so the level is dropped first and the
    // maximum worked out afterwards.
    if (which == MUT_FRAIL || which == MUT_ROBUST) {
        mpr(mutation_defs[which].lose[0], MSGCH_MUTATION);
        drop_level(which);
        recalc_max_hit_points();
        return true;
    }
    // Called while the old level is still stored, since the refund and the text are chosen by it.
    const std::string message = undo_effects(which, level);
    if (!message.empty())
        mpr(message, MSGCH_MUTATION);
    mark_mutation_redraws();
    drop_level(which);
    return true;
}
