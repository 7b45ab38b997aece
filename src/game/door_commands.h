// Opening and closing doors, and the attack without moving that the door command gives.
#pragma once

#include "core/hex_geometry.h"

// The open-door command toward a direction: an attack on a monster (or freeing it from a net),
// disarming a trap, or opening a door. from_command lets confusion turn the direction; false
// when a move walks into a closed door. The zero vector asks for the direction.
void open_door_command(hex_vec direction, bool from_command);
// After the direction was asked: a closed door there is opened, anything else is refused.
void open_door_in_chosen_direction(const hex_vec& direction);

// Asks for the direction and closes the door there.
void close_door_command();
// The close-door command once the direction is known.
void close_door_toward(const hex_vec& direction);
