// Raising and lowering one of the player's statistics with its message.
#pragma once

enum stat_type : int {
    STAT_STRENGTH = 0,
    STAT_DEXTERITY = 1,
    STAT_INTELLIGENCE = 2,
};

// The stat and its maximum change by amount; unless quiet a non-zero amount says "You feel
// stronger." (or weaker, agile, clumsy, clever, stupid).
void modify_stat(int stat, int amount, bool quiet);
