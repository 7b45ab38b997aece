// Making one good item that suits the player: the scroll of acquirement, the card of
// acquisition and the gifts of the gods.
#pragma once

// Who gives the item: the scroll, the card, or else a god's number.
constexpr int ACQUIRE_AGENT_SCROLL = 0;
constexpr int ACQUIRE_AGENT_CARD = 100;
// The class that makes acquirement ask the player.
constexpr int ACQUIRE_ASK = 255;

// One item of the class (or of the class the player picks) at the player's feet. True when it
// was made, or lost at once because the player stands on lava or deep water; false when 40
// tries made nothing.
bool acquirement(int force_class, int agent);

// The kind to make of the class, chosen for the player; 255 lets the item maker choose. The
// quantity is set for food and left alone otherwise.
int choose_acquirement_kind(int force_class, int& quantity);
