// How long a shot from a launcher takes, and how much a worn shield slows it.
#pragma once

#include "world/item_record.h"

// Tenths of the launcher's speed units (110 for a bow at no skill); shield null for none.
// Skill, strength and dexterity are the player's.
int launcher_fire_delay(const item_record& launcher, const item_record* shield);
// Percent, 100 without a shield; bigger shields and two-handed launchers cost more, and
// Shields skill wins part of it back.
int shield_fire_penalty(const item_record& launcher, const item_record* shield);
