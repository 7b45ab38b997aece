// The carrying capacity of the player.
#include "player/player_burden.h"

#include "world/player.h"

int carrying_capacity(int burden_state) {
    // Being airborne adds before the fractions apply. Strength 10 on the ground gives 4500, with
    // limits of 3750 and 4125.
    const int capacity = you.strength * 100 + 3500 + (you.is_airborne() ? 1000 : 0);
    if (burden_state == BS_UNENCUMBERED)
        return capacity * 5 / 6;
    if (burden_state == BS_BURDENED)
        return capacity * 11 / 12;
    return capacity;
}
