// The warning that the wielded weapon wants more strength or more dexterity than the player has.
#pragma once

#include <string>

// Only for a wielded weapon that is no launcher, and only when its stat penalty is below -3;
// the weapon is "this <kind>" when is_new, else "your <kind>". On the warning channel.
void warn_weapon_stat_penalty(bool is_new);

// The warning's text for a penalty, the two attributes and the named weapon; empty for a
// penalty of -3 or more.
std::string weapon_stat_warning_text(int penalty, int strength, int dexterity, const std::string& weapon);
