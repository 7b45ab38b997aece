// Whether the player has claws to fight and tear with.
#pragma once

// Dragon or serpent form; or, untransformed or in statue or lich form, a Troll, a Ghoul or the
// claws mutation.
bool has_natural_claws();
// No gloves worn and natural claws.
bool claws_usable();
