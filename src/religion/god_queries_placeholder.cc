#include "religion/god_queries.h"

int piety_for_power(int index) { return 30 + 20 * index; }
int piety_star_count(int) { return 0; }
std::string piety_description() { return ""; }
bool player_walks_on_water() { return false; }
bool player_over_deep_water() { return false; }
int random_undead_servant_type() { return 0; }
