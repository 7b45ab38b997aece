/*
 * Turns a magical mishap into a school and a severity, then runs that school's table. A random
 * school is settled first; the strength then comes from level and margin, and unless the caller
 * fixed a severity it decides whether the miscast fizzles and how bad it is. The final severity
 * also sets the god's interest and the noise. Schools are single bits whose position indexes the
 * table, so the two orders must agree.
 */
#include "magic/miscast.h"

#include <algorithm>

#include "core/place.h"
#include "core/random.h"
#include "magic/miscast_schools.h"
#include "magic/spell_schools.h"
#include "monsters/monster_reactions.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

using school_table = void (*)(int severity, const std::string& cause);

// In the order of the school bits, Conjuration first.
constexpr school_table school_tables[NUM_MISCAST_SCHOOLS] = {
    miscast_conjuration, miscast_enchantment, miscast_fire,       miscast_ice,
    miscast_transmigration, miscast_necromancy, miscast_summoning, miscast_divination,
    miscast_translocation, miscast_poison,     miscast_earth,      miscast_air,
};

constexpr int noise_per_severity = 25;

unsigned resolve_school(unsigned school_bits) {
    if (school_bits != SCHOOL_RANDOM)
        return school_bits;
    return 1u << random2(NUM_MISCAST_SCHOOLS);
}

// Exactly one of the twelve bits, or -1.
int school_index(unsigned school_bits) {
    for (int i = 0; i < NUM_MISCAST_SCHOOLS; ++i)
        if (school_bits == 1u << i)
            return i;
    return -1;
}

// Both rolls must clear the strength for a computed miscast to come to nothing.
bool fizzles(int strength) {
    // A strength of 39 or more can never fizzle. At 19 each roll clears it half the time, so one
    // miscast in four comes to nothing.
    const bool first = random2(40) > strength;
    return first && random2(40) > strength;
}

// The thirteen bits a spell may hold, Holy the last.
constexpr int spell_school_count = 13;

}  // namespace

int miscast_school_for_spell(int spell_school_bits) {
    int owned = 0;
    for (int i = 0; i < spell_school_count; ++i)
        owned += (spell_school_bits >> i) & 1;
    if (owned == 0)
        return static_cast<int>(SCHOOL_RANDOM);
    // Counts down over the bits that are set: with bits 0 and 2 set and a pick of 1, bit 0 brings
    // the pick to 0 and bit 2 is returned as 4.
    int pick = random2(owned);
    for (int i = 0; i < spell_school_count; ++i)
        if (((spell_school_bits >> i) & 1) && pick-- == 0)
            return 1 << i;
    return static_cast<int>(SCHOOL_RANDOM);
}

// Integer arithmetic, rounded down at each division: level 8 and margin 40 give 5760 / 7 = 822,
// then 1233.
int miscast_strength(int level, int margin) {
    return level * margin * (level + 10) / 7 * 150 / 100;
}

// A strength of 1233 rolls 0 to 11, so severities 0, 1 and 2 come up once in twelve each and 3 the
// other nine times.
int miscast_severity(int strength) {
    return std::clamp(random2(strength / 100), 0, 3);
}

void miscast_effect(int school_bits, int level, int margin, int severity, const std::string& cause) {
    const unsigned school = resolve_school(static_cast<unsigned>(school_bits));
    const int strength = miscast_strength(level, margin);
    int chosen = severity;
    if (severity == MISCAST_SEVERITY_COMPUTED) {
        if (fizzles(strength)) {
            mpr("Nothing appears to happen.");
            return;
        }
        chosen = miscast_severity(strength);
    }
    // A mix of bits, or Holy alone, has no table; the god's reaction and the noise still follow.
    if (const int index = school_index(school); index >= 0)
        school_tables[index](chosen, cause);
    xom_react_to_interest(chosen);
    alert_nearby_monsters(noise_per_severity * (chosen + 1));
}

// False means the player was already in the Abyss and stays there, with only a message.
bool miscast_banish(const std::string& cause) {
    if (you.level_type == LEVEL_ABYSS) {
        mpr("The world appears momentarily distorted.");
        return false;
    }
    you.banish(cause);
    return true;
}
