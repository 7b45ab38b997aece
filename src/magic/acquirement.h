// Acquirement: an item of the player's choosing, or of a god's, made to suit the player.
#pragma once

// force_class 255 asks the player; agent 0 the scroll, 100 the card, else a god number.
bool acquirement(int force_class, int agent);
int choose_acquirement_kind(int force_class, int& quantity);
