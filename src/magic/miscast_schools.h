// The tables of wild magic, one per school: severity 0 a harmless sensation up to 3 serious
// harm; each severity draws one outcome from its short list. cause names what did it (empty
// for nothing) in the player's cause of death.
#pragma once

#include <string>

// The index of each school's bit, as the tables count them.
enum miscast_school : int {
    MISCAST_CONJURATION = 0,
    MISCAST_ENCHANTMENT = 1,
    MISCAST_FIRE = 2,
    MISCAST_ICE = 3,
    MISCAST_TRANSMIGRATION = 4,
    MISCAST_NECROMANCY = 5,
    MISCAST_SUMMONING = 6,
    MISCAST_DIVINATION = 7,
    MISCAST_TRANSLOCATION = 8,
    MISCAST_POISON = 9,
    MISCAST_EARTH = 10,
    MISCAST_AIR = 11,
    NUM_MISCAST_SCHOOLS = 12,
};

// Severities outside 0 to 3 do nothing.
void miscast_conjuration(int severity, const std::string& cause);
void miscast_fire(int severity, const std::string& cause);
void miscast_ice(int severity, const std::string& cause);
void miscast_earth(int severity, const std::string& cause);
void miscast_air(int severity, const std::string& cause);

void miscast_enchantment(int severity, const std::string& cause);
void miscast_transmigration(int severity, const std::string& cause);
void miscast_necromancy(int severity, const std::string& cause);
void miscast_poison(int severity, const std::string& cause);

void miscast_summoning(int severity, const std::string& cause);
void miscast_divination(int severity, const std::string& cause);
void miscast_translocation(int severity, const std::string& cause);
