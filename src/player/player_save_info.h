// The summary of a saved character that a new game offers.
#pragma once

#include <string>

class player;

struct player_save_info {
    std::string name;
    int experience = 0;
    int experience_level = 0;
    bool wizard = false;
    int species = 0;
    std::string class_name;

    // By experience points, then by name.
    bool operator<(const player_save_info& other) const;
};

player_save_info make_player_save_info(const player& p);
