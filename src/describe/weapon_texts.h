// The texts of the weapon descriptions: one per weapon kind, fixed artefact and brand.
#pragma once

#include <string>

constexpr int FIRST_WEAPON_BRAND_TEXT = 1;
constexpr int LAST_WEAPON_BRAND_TEXT = 18;

// Kinds 0 to 47; null for any other kind.
const char* weapon_kind_text(int kind);
// Fixed artefacts 181 to 195; null for any other number.
const char* fixed_artefact_text(int special);
// Brands 1 to 18 as a launcher or a melee weapon shows them; a launcher's extra damage names
// the missile it fires. Empty for any other brand.
std::string weapon_brand_text(int brand, bool launcher, const std::string& ammo_name);
