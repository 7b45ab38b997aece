// The artefact part of the names of rings, amulets, armour and weapons.
#pragma once

#include <string>

#include "world/item_record.h"

// The same text on every call for one item; the game's random sequence is left untouched.
std::string jewellery_artefact_name(const item_record& item);
std::string armour_artefact_name(const item_record& item);
std::string weapon_artefact_name(const item_record& item);
