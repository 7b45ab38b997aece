// Summons made from what the player wields: Tukima's Dance and Simulacrum.
#pragma once

// The wielded weapon flies off and fights as a dancing weapon, hostile when it is cursed or
// force_hostile. False, with a message, when nothing suitable is wielded or it found no room.
bool cast_dancing_weapon(int power, bool force_hostile);
// Icy copies of the wielded flesh's monster, one piece of flesh each.
void cast_simulacrum(int power);
