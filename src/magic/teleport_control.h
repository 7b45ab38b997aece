// Where teleport control may work, and the tests of the level and the pack that rule reads.
#pragma once

// False in a labyrinth or the Abyss, on the Elven Halls' last level while a sparkling fountain
// stands there, in the Slime Pits while the royal jelly lives, in the Tomb and on the last level
// of each Hell without its rune, and on Vav's last level until the Orb is taken. Unless quiet, a
// player who has teleport control hears that it is refused.
bool allow_control_teleport(bool quiet);

// Some monster slot of the level holds that type.
bool monster_type_on_level(int type);
// The pack holds a rune (runes are numbered by branch) of that number.
bool player_has_rune(int rune);
