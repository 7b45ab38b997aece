// Raising and lowering one of the player's attributes with its message.
#pragma once

enum stat_type : int {
    STAT_STRENGTH = 0,
    STAT_DEXTERITY = 1,
    STAT_INTELLIGENCE = 2,
    // As the stat of modify_stat: one of the three, drawn with random2 (3).
    STAT_RANDOM = 255,
};

// Nothing for amount 0. A loss interrupts the activity (attribute loss). Unless quiet, "You
// feel stronger." (weaker, agile, clumsy, clever, stupid) on the gain or warning channel. The
// attribute and its maximum change by amount as bytes; a strength change recomputes the burden.
void modify_stat(int stat, int amount, bool quiet);
