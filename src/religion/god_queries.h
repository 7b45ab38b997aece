// Questions about the player's god and standing.
#pragma once

#include <string>

int piety_for_power(int index);
int piety_star_count(int piety);
std::string piety_description();
bool player_walks_on_water();
bool player_over_deep_water();
int random_undead_servant_type();
bool god_accepts_item_offerings(int god);
