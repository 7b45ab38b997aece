// The summary of a saved character that a new game offers.
#include "player/player_save_info.h"

#include <cstring>

#include "world/player.h"

// Level, species and class take no part, so records with the same experience and name rank as
// equivalent.
bool player_save_info::operator<(const player_save_info& other) const {
    if (experience != other.experience)
        return experience < other.experience;
    return name < other.name;
}

player_save_info make_player_save_info(const player& p) {
    player_save_info info;
    // The length is bounded by the array size, so a name that fills the array without a closing
    // zero is still read within it.
    info.name.assign(p.player_name, strnlen(p.player_name, sizeof p.player_name));
    info.experience = p.experience;
    info.experience_level = p.experience_level;
    info.wizard = p.wizard;
    info.species = p.species;
    info.class_name.assign(p.class_name_text, strnlen(p.class_name_text, sizeof p.class_name_text));
    return info;
}
