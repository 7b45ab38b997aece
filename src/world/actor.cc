// The shared defaults of the creature interface.
#include "world/actor.h"

// Supplies the fallback bodies a creature has unless its class overrides them: the actions do
// nothing and the plain queries give fixed answers. The two computed queries call other virtual
// operations, so they follow whatever the derived class reports.
void actor::set_position(const coord_def&) {}

int actor::current_hunger_state() const { return 8; }

void actor::change_hunger(int, bool) {}

void actor::reduce_stat(int, int) {}

bool actor::has_light_armour(bool) const { return true; }

int actor::skill_level(int, bool) const { return 0; }

void actor::train_skill(int, int) {}

void actor::note_shield_block() {}

// Paralysis brings down a creature in FL_FLY but not a levitating one.
bool actor::is_airborne() const {
    return is_levitating() || (flight_mode() == FL_FLY && !is_paralysed());
}

bool actor::is_asleep() const { return false; }

void actor::report_conduct(int, int) {}

bool actor::is_incapacitated() const { return is_paralysed() || is_confused() || is_caught(); }

int actor::holy_aura_strength() const { return 0; }

int actor::warding_strength() const { return 0; }

bool actor::perceptible_to_player() const { return true; }
