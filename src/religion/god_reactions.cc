// What the player's god makes of deeds and of the player's plight.
#include "religion/god_reactions.h"

void god_conduct(int, int, const monsters*) {
    // TODO: piety and penance by god and conduct, with religion.
}

void xom_react_to_interest(int) {
    // TODO: the chaos god's moods, with religion.
}
