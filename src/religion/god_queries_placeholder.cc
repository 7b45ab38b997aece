#include "religion/god_queries.h"

int piety_for_power(int index) { return 30 + 20 * index; }
int piety_star_count(int) { return 0; }
std::string piety_description() { return ""; }
bool player_over_deep_water() { return false; }
int random_undead_servant_type() { return 0; }
bool god_accepts_item_offerings(int god) {
    return god == 1 || god == 3 || god == 7 || god == 8 || god == 9 || god == 10 || god == 11;
}
