// What the player's god makes of deeds and of the player's plight.
#pragma once

class monsters;

// The player's god reacts to a deed (piety, penance, messages); victim may be null.
void god_conduct(int conduct, int level, const monsters* victim = nullptr);
// The chaos god's reaction to something interesting, with its mood message.
void xom_react_to_interest(int interest);
