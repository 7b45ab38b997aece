// How a game ended; the score file writes each as its keyword.
#pragma once

enum death_type : int {
    KILLED_BY_MONSTER = 0, KILLED_BY_POISON = 1, KILLED_BY_CLOUD = 2, KILLED_BY_BEAM = 3,
    KILLED_BY_DEATHS_DOOR = 4, KILLED_BY_LAVA = 5, KILLED_BY_WATER = 6,
    KILLED_BY_STUPIDITY = 7, KILLED_BY_WEAKNESS = 8, KILLED_BY_CLUMSINESS = 9,
    KILLED_BY_TRAP = 10, KILLED_BY_LEAVING = 11, KILLED_BY_WINNING = 12,
    KILLED_BY_QUITTING = 13, KILLED_BY_DRAINING = 14, KILLED_BY_STARVATION = 15,
    KILLED_BY_FREEZING = 16, KILLED_BY_BURNING = 17, KILLED_BY_WILD_MAGIC = 18,
    KILLED_BY_XOM = 19, KILLED_BY_STATUE = 20, KILLED_BY_ROTTING = 21,
    KILLED_BY_TARGETING = 22, KILLED_BY_SPORE = 23, KILLED_BY_TSO_SMITING = 24,
    KILLED_BY_PETRIFICATION = 25, KILLED_BY_UNKNOWN = 26, KILLED_BY_SOMETHING = 27,
    KILLED_BY_FALLING_DOWN_STAIRS = 28, KILLED_BY_ACID = 29, KILLED_BY_CURARE = 30,
    KILLED_BY_MELTING = 31, KILLED_BY_BLEEDING = 32, KILLED_BY_BEOGH_SMITING = 33,
    NUM_DEATH_TYPES = 34,
};

// The score file's keyword ("mon", "pois", ...); "unknown" outside the table.
const char* death_type_keyword(int type);

// Leaving, winning and quitting end a game without a death.
constexpr bool death_type_is_death(int type) {
    return type != KILLED_BY_LEAVING && type != KILLED_BY_WINNING && type != KILLED_BY_QUITTING;
}

// An amount at or below this kills at once; callers pass -9999.
constexpr int INSTANT_DEATH = -9000;
