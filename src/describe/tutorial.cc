// The tutorial's hints, as the rest of the game raises them.
#include "describe/tutorial.h"

#include "world/monster_species.h"
#include "options/option_values.h"

void tutorial_event(int hint, int, int) {
    if (hint < 0 || hint >= NUM_TUTORIAL_EVENTS || !current_options.tutorial_events[hint])
        return;
    // TODO: the hint texts, the once-per-cycle flag, clearing the hint and counting it off.
}

void tutorial_first_item(const item_record&) {
    // TODO: the hint's text with the item's glyph and colour, with the tutorial's hints.
    tutorial_event(0);
}

void tutorial_death_advice() {
    // TODO: the death advice, with the tutorial.
}

bool tutorial_active() { return current_options.tutorial_left != 0; }

bool tutorial_feature_worth_a_look(int feature) {
    return (feature >= 180 && feature <= 193) || (feature >= 110 && feature <= 126) || feature == 7 ||
           feature == 21 || feature == 75 || feature == 76 || (feature >= 82 && feature <= 89);
}

bool tutorial_monster_worth_a_look(int monster_type) {
    return monster_type == MONS_PLAYER_GHOST || monster_type_is_unique(monster_type);
}
