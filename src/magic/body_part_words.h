// The words for the player's body parts in the current form.
#pragma once

#include <string>

// "hand", "claw", "front leg", "scythe-like blade", "foreclaw" or "misty tendril" by the
// form, with "s" when plural.
std::string your_hand(bool plural);
// The form's word with the claw test passed in; what your_hand asks.
std::string hand_word_for(int transformation, bool claws, bool plural);
