/*
 * Builds the list of abilities the player can use at this moment by asking each source in turn:
 * species, breath and flight, mutations, god, form and equipment. Each source tests its own
 * conditions and hands an ability to add_talent, which has get_talent fill in the letter, failure
 * chance and heading and drops the entry if confusion rules it out. Letters live in the player's
 * ability letter table, so they outlast the list, which is rebuilt on each call. The pass over
 * talents still without a letter must come last, because it needs to see every letter in use.
 */
#include "religion/talents.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "names/ability_type.h"
#include "names/god_powers.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/player_checks.h"
#include "player/player_equipment.h"
#include "player/player_surroundings.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "religion/ability_failure.h"
#include "religion/ability_table.h"
#include "religion/ability_use.h"
#include "religion/god_queries.h"
#include "world/player.h"

namespace {

int form() { return you.attribute[ATTR_TRANSFORMATION]; }
bool has_mutation(int which) { return you.mutation[which] > 0; }
bool silenced_here() { return in_silence_radius(you.grid_pos); }

void add_species_talents(std::vector<talent>& list, bool check_confused) {
    const int level = you.experience_level;
    if (you.species == SPECIES_MUMMY && level >= 13)
        add_talent(list, ABIL_MUMMY_RESTORATION, check_confused);
    // The two elven species differ only in the level needed, 5 against 15; any transformation
    // takes the ability away from both.
    if (((you.species == SPECIES_GREY_ELF && level >= 5) || (you.species == SPECIES_HIGH_ELF && level >= 15)) &&
        form() == TRAN_NONE)
        add_talent(list, ABIL_GLAMOUR, check_confused);
    // A naga gets exactly one poison attack, at any level: the exhaling mutation replaces spitting
    // with breath. Other species need the spitting mutation and get nothing without it.
    if (you.species != SPECIES_NAGA) {
        if (has_mutation(MUT_SPIT_POISON))
            add_talent(list, ABIL_SPIT_POISON, check_confused);
    } else {
        add_talent(list, has_mutation(MUT_EXHALE_POISON) ? ABIL_BREATHE_POISON : ABIL_SPIT_POISON, check_confused);
    }
}

// Yields ABIL_NON_ABILITY for any species without a case here, including one of the draconian
// genus; the caller must test for that before offering the breath.
int draconian_breath() {
    switch (you.species) {
    case SPECIES_GREEN_DRACONIAN: return ABIL_BREATHE_POISON;
    case SPECIES_RED_DRACONIAN: return ABIL_BREATHE_FIRE;
    case SPECIES_WHITE_DRACONIAN: return ABIL_BREATHE_FROST;
    case SPECIES_YELLOW_DRACONIAN: return ABIL_SPIT_ACID;
    case SPECIES_BLACK_DRACONIAN: return ABIL_BREATHE_LIGHTNING;
    case SPECIES_PURPLE_DRACONIAN: return ABIL_BREATHE_POWER;
    case SPECIES_PALE_DRACONIAN: return ABIL_BREATHE_STEAM;
    case SPECIES_MOTTLED_DRACONIAN: return ABIL_BREATHE_STICKY_FLAME;
    default: return ABIL_NON_ABILITY;
    }
}

void add_breath_and_flight(std::vector<talent>& list, bool check_confused) {
    const bool draconian = species_in_genus(GENPC_DRACONIAN, you.species);
    // The genus test is wider than the table in draconian_breath, so the result is checked too.
    // This keeps ABIL_NON_ABILITY from reaching get_talent, which would look up a slot and a
    // failure chance for it.
    if (draconian && you.experience_level >= 7 && draconian_breath() != ABIL_NON_ABILITY)
        add_talent(list, draconian_breath(), check_confused);
    if (you.species == SPECIES_VAMPIRE && you.experience_level >= 3 && form() != TRAN_BAT)
        add_talent(list, ABIL_BAT_FORM, check_confused);
    // Flight is offered only from the ground and with no controlled flight running. The else below
    // means a player gets at most one of the two flying abilities here.
    if (you.duration[DURATION_CONTROLLED_FLIGHT] == 0 && !you.is_airborne()) {
        if (you.species == SPECIES_KENKU && you.experience_level >= 5)
            add_talent(list, ABIL_FLY, check_confused);
        else if (draconian && has_mutation(MUT_LARGE_WINGS))
            add_talent(list, ABIL_FLY_II, check_confused);
    }
}

struct mutation_ability {
    int mutation;
    int ability;
};
// The row order is the order in the player's list, and also the order in which these abilities are
// first looked up for a letter.
constexpr mutation_ability demonic_abilities[] = {
    {MUT_SUMMON_MINOR_DEMONS, ABIL_SUMMON_MINOR_DEMON}, {MUT_SUMMON_DEMONS, ABIL_SUMMON_DEMONS},
    {MUT_HURL_HELLFIRE, ABIL_HELLFIRE},                {MUT_CALL_TORMENT, ABIL_TORMENT},
    {MUT_RAISE_DEAD, ABIL_RAISE_DEAD},                 {MUT_CONTROL_DEMONS, ABIL_CONTROL_DEMON},
    {MUT_PANDEMONIUM_TRAVEL, ABIL_TO_PANDEMONIUM},     {MUT_CHANNEL_HELL, ABIL_CHANNELING},
    {MUT_THROW_FLAMES, ABIL_THROW_FLAME},              {MUT_THROW_FROST, ABIL_THROW_FROST},
    {MUT_SMITE, ABIL_BOLT_OF_DRAINING},
};

void add_mutation_talents(std::vector<talent>& list, bool check_confused) {
    if (has_mutation(MUT_SENSE_SURROUNDINGS))
        add_talent(list, ABIL_MAPPING, check_confused);
    for (const mutation_ability& row : demonic_abilities)
        if (has_mutation(row.mutation))
            add_talent(list, row.ability, check_confused);
    if (you.duration[DURATION_TRANSFORMATION] > 0)
        add_talent(list, ABIL_END_TRANSFORMATION, check_confused);
    if (has_mutation(MUT_SHORT_TRANSLOCATION))
        add_talent(list, ABIL_BLINK, check_confused);
    if (has_mutation(MUT_TELEPORT_AT_WILL))
        add_talent(list, ABIL_TELEPORTATION, check_confused);
}

void add_god_talents(std::vector<talent>& list, bool check_confused) {
    // These two stand outside the penance and silence test below, so they remain on offer when the
    // god's other powers are withheld.
    if (you.religion == GOD_ELYVILON)
        add_talent(list, ABIL_ELYVILON_DESTROY_WEAPONS, check_confused);
    else if (you.religion == GOD_TROG)
        add_talent(list, ABIL_TROG_BURN_BOOKS, check_confused);
    // A god number from a save indexes the table only inside its rows.
    const bool known_god = you.religion > GOD_NONE && you.religion < god_ability_table_gods;
    if (known_god && !player_under_penance() && !silenced_here()) {
        // Each rank is judged on its own: an empty cell is skipped rather than ending the search,
        // so a god may have gaps between powers.
        for (int level = 0; level < god_power_ranks; ++level) {
            const int power = god_ability_table[you.religion][level];
            if (power != ABIL_NON_ABILITY && you.piety >= piety_for_power(level))
                add_talent(list, power, check_confused);
        }
    }
    // Penance does not block leaving a god, but silence does.
    if (you.religion != GOD_NONE && !silenced_here())
        add_talent(list, ABIL_RENOUNCE_RELIGION, check_confused);
}

void add_form_talents(std::vector<talent>& list, bool check_confused) {
    // One breath at most comes from here: the serpent form wins over the flame mutation, and a
    // dragon with that mutation still gets a single entry.
    if (form() == TRAN_SERPENT_OF_HELL)
        add_talent(list, ABIL_BREATHE_HELLFIRE, check_confused);
    else if (form() == TRAN_DRAGON || has_mutation(MUT_BREATHE_FLAMES))
        add_talent(list, ABIL_BREATHE_FIRE, check_confused);
    if (you.attribute[ATTR_DIVINE_CHARGE] != 0)
        add_talent(list, ABIL_DELAYED_FIREBALL, check_confused);
}

// The total over the equipment has to be above zero, so a zero or negative sum grants nothing.
bool equipment_gives(int property) { return sum_artefact_property(property, true) > 0; }

void add_equipment_talents(std::vector<talent>& list, bool check_confused) {
    if (equipment_gives(ARTP_BLINK))
        add_talent(list, ABIL_EVOKE_BLINK, check_confused);
    if (count_worn_subtype(EQ_AMULET, AMU_RAGE, true) > 0 || equipment_gives(ARTP_BERSERK))
        add_talent(list, ABIL_EVOKE_BERSERK, check_confused);
    if (equipment_gives(ARTP_MAPPING))
        add_talent(list, ABIL_EVOKE_MAPPING, check_confused);
    // Several sources of the same power still give one entry, because they are joined in one
    // condition. The running duration then decides whether the entry switches the effect on or
    // off.
    if (count_worn_subtype(WORN_RINGS, RING_INVISIBILITY, true) > 0 ||
        count_worn_ego(WORN_ARMOUR, SPARM_DARKNESS) > 0 || equipment_gives(ARTP_INVISIBLE))
        add_talent(list, you.duration[DURATION_INVISIBLE] > 0 ? ABIL_EVOKE_TURN_VISIBLE : ABIL_EVOKE_TURN_INVISIBLE,
                   check_confused);
    if (count_worn_subtype(WORN_RINGS, RING_LEVITATION, true) > 0 || count_worn_ego(EQ_BOOTS, SPARM_LEVITATION) > 0 ||
        equipment_gives(ARTP_LEVITATE))
        add_talent(list, you.duration[DURATION_LEVITATION] > 0 ? ABIL_EVOKE_STOP_LEVITATING : ABIL_EVOKE_LEVITATE,
                   check_confused);
    if (count_worn_subtype(WORN_RINGS, RING_TELEPORTATION, true) > 0 || equipment_gives(ARTP_CAN_TELEPORT))
        add_talent(list, ABIL_EVOKE_TELEPORTATION, check_confused);
}

bool hotkey_taken(const std::vector<talent>& list, int letter) {
    return std::any_of(list.begin(), list.end(), [letter](const talent& t) { return t.hotkey == letter; });
}

// A talent whose ability found no free slot takes the highest letter no talent uses.
void letter_leftover_talents(std::vector<talent>& list) {
    // Works on the finished list and writes each letter into it at once, so the next leftover
    // talent sees it as taken and gets a different one.
    for (talent& entry : list) {
        if (entry.hotkey != 0)
            continue;
        // If every letter is in use the loop runs out and the hotkey stays 0, leaving the talent
        // listed without a letter.
        for (int slot = ENDOFPACK - 1; slot >= 0; --slot) {
            const int letter = index_to_letter(slot);
            if (!hotkey_taken(list, letter)) {
                entry.hotkey = letter;
                // Overwrites whatever ability held this slot. That ability is not in the current
                // list under this letter, so nothing on offer loses its key.
                you.ability_letter_table[slot] = static_cast<short>(entry.which);
                break;
            }
        }
    }
}

}  // namespace

talent get_talent(int ability, bool check_confused) {
    talent result;
    // Returns the default talent, whose which is -1, before any slot is looked up; an ability
    // barred by confusion therefore claims no letter.
    if (check_confused && you.duration[DURATION_CONFUSED] > 0 &&
        (get_ability_def(ability).flags & ABFLAG_CONFUSION_OK) == 0)
        return result;
    result.which = ability;
    const int slot = find_ability_slot(ability);
    // A negative slot means none was found; 0 marks the talent for letter_leftover_talents.
    result.hotkey = slot >= 0 ? index_to_letter(slot) : 0;
    result.fail = ability_failure_chance(ability);
    // Relies on the numbering of the abilities: everything from ABIL_ZIN_REPEL_UNDEAD upward
    // counts as an invocation, with bat form the one exception. An ability added above that number
    // lands under the same heading.
    result.is_invocation = ability >= ABIL_ZIN_REPEL_UNDEAD && ability != ABIL_BAT_FORM;
    return result;
}

// The pointer leads into the caller's vector and is good only until that vector is changed or
// destroyed. A letter of 0 would match the first talent that has no letter.
const talent* talent_with_hotkey(const std::vector<talent>& list, int letter) {
    for (const talent& entry : list)
        if (entry.hotkey == letter)
            return &entry;
    return nullptr;
}

void add_talent(std::vector<talent>& list, int ability, bool check_confused) {
    const talent entry = get_talent(ability, check_confused);
    if (entry.which != ABIL_NON_ABILITY)
        list.push_back(entry);
}

std::vector<talent> check_ability_usable(bool check_confused) {
    std::vector<talent> list;
    // The order of these calls fixes the order of the list and, as a first lookup assigns a
    // letter, which new ability gets first pick of the free slots.
    add_species_talents(list, check_confused);
    add_breath_and_flight(list, check_confused);
    add_mutation_talents(list, check_confused);
    add_god_talents(list, check_confused);
    add_form_talents(list, check_confused);
    add_equipment_talents(list, check_confused);
    letter_leftover_talents(list);
    return list;
}
