// The three tutorial characters, starting a tutorial with one of them, and the options a
// tutorial game plays with.
#include "describe/tutorial_characters.h"

#include "describe/tutorial.h"
#include "items/item_kinds.h"
#include "names/species.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

struct tutorial_character {
    int species;
    int cls;
    const char* description;
};

// The index is the kind stored in tutorial_kind, and the hints and the death advice test for the
// same numbers, so the rows must keep their order.
constexpr tutorial_character characters[num_tutorial_kinds] = {
    {SPECIES_MINOTAUR, CLASS_BERSERKER, "(Melee oriented character with divine support)"},
    {SPECIES_DEEP_ELF, CLASS_CONJURER, "(Magic oriented character)"},
    {SPECIES_CENTAUR, CLASS_HUNTER, "(Ranged fighter)"},
};
// Stands in for a kind out of range, so the three lookups below need no error result.
constexpr tutorial_character erroneous = {SPECIES_KENKU, CLASS_NECROMANCER, "(erroneous character)"};

const tutorial_character& character(int kind) {
    return kind >= 0 && kind < num_tutorial_kinds ? characters[kind] : erroneous;
}

}  // namespace

int tutorial_species(int kind) { return character(kind).species; }
int tutorial_class(int kind) { return character(kind).cls; }
const char* tutorial_description(int kind) { return character(kind).description; }

void start_tutorial(int kind) {
    if (kind < 0 || kind >= num_tutorial_kinds)
        return;
    tutorial_state& s = current_options.tutorial;
    // The reset wipes the whole state, counters included, so it has to come before the assignments
    // below.
    s = tutorial_state();
    s.tutorial_kind = kind;
    s.tutorial_hints_pending.fill(true);
    // Matches the number of flags just set; each hint shown takes one off both. From here on
    // tutorial_active is true.
    s.tutorial_hints_left = NUM_TUTORIAL_HINTS;
    s.tutorial_explore_pending = true;
    s.tutorial_stash_search_pending = true;
    s.tutorial_travel_pending = true;
    you.species = tutorial_species(kind);
    you.char_class = tutorial_class(kind);
    current_options.weapon = WPN_HAND_AXE;
    current_options.random_pick = true;
}

void init_tutorial_options() {
    // Depends on the count of hints left, so before start_tutorial or a restore this call changes
    // nothing.
    if (!tutorial_active())
        return;
    current_options.delay_message_clear = false;
    current_options.auto_list = true;
}
