#include "monsters/monster_reactions.h"

#include "monsters/monster.h"

void monster_react_event(monsters&, int, int, int, int) {
    // TODO: the reactions of the monster behaviour (waking, seeking, turning on the source and
    // re-evaluating fear and confusion), once the monster turn is built.
}

bool change_monster_type(monsters&, int, int) {
    // TODO: polymorph with its announcement texts, once monster placement is built. Until then
    // no monster changes type.
    return false;
}
