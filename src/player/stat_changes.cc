// Changes to the player's strength, intelligence and dexterity.
#include "player/stat_changes.h"

#include "world/player.h"

namespace {

// Value and maximum move by the same amount, so a loss made here leaves no gap for restore_stat to
// close. An amount of 0 leaves even the redraw flag untouched.
void add(signed char& stat, signed char& maximum, int amount, bool& redraw) {
    if (amount == 0)
        return;
    stat = static_cast<signed char>(stat + amount);
    maximum = static_cast<signed char>(maximum + amount);
    redraw = true;
}

}  // namespace

void modify_all_stats(int strength, int intelligence, int dexterity) {
    add(you.strength, you.max_strength, strength, you.redraw_strength);
    add(you.intel, you.max_intel, intelligence, you.redraw_intelligence);
    add(you.dex, you.max_dex, dexterity, you.redraw_dexterity);
}
