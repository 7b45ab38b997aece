// Monsters coming into the player's view: the set the view fills while it places them, the
// main loop's report of them to the activity system, and an orc's reaction to a follower
// of its god.
#pragma once

#include <bitset>
#include <cstddef>

#include "world/level_state.h"

class monsters;

// A set of monster slots: one bit a slot, as the view adds to it for every monster it places.
class monster_slot_set {
public:
    // Unchecked: callers pass monster slots.
    void insert(int slot) { slots[static_cast<std::size_t>(slot)] = true; }
    std::size_t count(int slot) const { return slots.test(static_cast<std::size_t>(slot)) ? 1 : 0; }
    bool empty() const { return slots.none(); }
    void clear() { slots.reset(); }

private:
    std::bitset<MAX_MONSTERS> slots;
};

// Monster flag this unit keeps.
constexpr unsigned MF_WAS_IN_VIEW = 0x1000;

// Slots of the monsters placed as visible by view redraws since the last check.
extern monster_slot_set monsters_seen_set;
void reset_monsters_seen_set();

// For each live monster in view that the player sees (or that the view placed) and that is
// not submerged: interrupts the current activity unless it is safe, inanimate or a mimic,
// notes its first sighting and marks it as in view. Every other slot loses the mark. Then
// the set is emptied.
void note_monsters_in_view();

// Only for a hill orc player: an orc that sees a follower of Beogh may be converted once;
// a god-gift orc of an apostate may desert.
void orc_reaction_on_sight(monsters& monster, bool quiet);
