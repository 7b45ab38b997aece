// The warnings about a worn shield that hampers what the player wields.
#pragma once

#include <optional>
#include <string>

#include "world/item_record.h"

// Above 160 "severely ", above 130 "significantly ", 111 to 130 empty; none below 111.
std::optional<std::string> penalty_degree_word(int percent);
// "buckler" for a buckler, "shield" for every other shield.
std::string shield_word(const item_record& shield);
// The rate-of-fire warning for delays with and without the shield; empty when the shield
// costs less than 11 percent.
std::string shield_fire_penalty_text(const item_record& shield, int delay_with, int delay_without);
// The rod warning for a casting divisor in percent; empty when it is below 111.
std::string shield_rod_penalty_text(const item_record& shield, int divisor_percent);

// With a shield worn: a wielded rod or launcher gets its warning on the warning channel.
void warn_shield_after_wield();
void warn_shield_fire_penalty(const item_record& launcher);
void warn_shield_rod_penalty();
