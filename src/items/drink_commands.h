// Drinking: potions from the pack and water from a fountain under the player.
#pragma once

// The quaff command: a fountain first when the player stands on one, then a potion.
void drink_command();
// On a clear or sparkling fountain, when the player agrees and is not levitating: drinks,
// may dry the fountain up, ends the turn and answers true.
bool drink_from_fountain();
// The potion kind a sparkling fountain gives, drawn by the fountain's weights (one draw per
// entry).
int sparkling_fountain_potion();
